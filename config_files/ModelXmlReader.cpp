/*
 * Parses the model catalogue as three nested levels, series, model and version, under the root
 * element. One working record per level is reused across the whole file. Each version takes its
 * binding names from attributes, then looks for one child element per family block and reads it
 * through the matching row of kFamilyBlocks. After each append only the working record's child
 * list is cleared. Anything an element omits therefore carries over from the previous element of
 * the same level, even across series. ModelVersionAttributes exposes the version attribute table.
 */
#include "ModelXmlReader.h"

#include "XmlField.h"

namespace {

// Only these two attributes are taken for a series; its models come from child elements.
const XmlField<SeriesRecord> kSeriesAttributes[] = {
    {"SeriesName", &SeriesRecord::SeriesName},
    {"SeriesBitmap", &SeriesRecord::SeriesBitmap},
};

const XmlField<ModelRecord> kModelAttributes[] = {
    {"modelName", &ModelRecord::modelName},
    {"modelBitmap", &ModelRecord::modelBitmap},
};

// Each name is the attribute looked up in the file, so the "seiralPortType" spelling has to match
// the catalogue.
const XmlField<ModelVersionRecord> kVersionAttributes[] = {
    {"version", &ModelVersionRecord::version},
    {"typeDlgDevInfo", &ModelVersionRecord::typeDlgDevInfo},
    {"typeDlgInput", &ModelVersionRecord::typeDlgInput},
    {"typeDlgOutput", &ModelVersionRecord::typeDlgOutput},
    {"typeDlgSetCalibrate", &ModelVersionRecord::typeDlgSetCalibrate},
    {"typeDlgDebugGetPara", &ModelVersionRecord::typeDlgDebugGetPara},
    {"typeDlgDebugCalculator", &ModelVersionRecord::typeDlgDebugCalculator},
    {"typeDlgMonitorOutput", &ModelVersionRecord::typeDlgMonitorOutput},
    {"typeFeature", &ModelVersionRecord::typeFeature},
    {"seiralPortType", &ModelVersionRecord::seiralPortType},
    {"autoSetFlow", &ModelVersionRecord::autoSetFlow},
};

using Maple = SMapleZorvBlock;
// These settings are attributes of the SMapleZorv element; the numbers in kMapleZorvTexts are its
// child elements.
const XmlField<Maple> kMapleZorvAttributes[] = {
    {"inputType", &Maple::inputType},   {"solutionMCU", &Maple::solutionMCU}, {"numOfCH", &Maple::numOfCH},
    {"TableGroup", &Maple::TableGroup}, {"isLoopPower", &Maple::isLoopPower},
};
const XmlField<Maple> kMapleZorvTexts[] = {
    {"mVOffset", &Maple::mVOffset},
    {"rtdOffset", &Maple::rtdOffset},
    {"mVCoef", &Maple::mVCoef},
    {"rtdCoef", &Maple::rtdCoef},
    {"CaliLimitMVMax", &Maple::CaliLimitMVMax},
    {"CaliLimitMVMin", &Maple::CaliLimitMVMin},
    {"CaliLimitRtdMax", &Maple::CaliLimitRtdMax},
    {"CaliLimitRtdMin", &Maple::CaliLimitRtdMin},
    {"CaliLimit4mAMax", &Maple::CaliLimit4mAMax},
    {"CaliLimit4mAMin", &Maple::CaliLimit4mAMin},
    {"CaliLimit20mAMax", &Maple::CaliLimit20mAMax},
    {"CaliLimit20mAMin", &Maple::CaliLimit20mAMin},
};

using Cedar = SCedarBlock;
const XmlField<Cedar> kCedarAttributes[] = {
    {"inputType", &Cedar::inputType},
    {"numOfCH", &Cedar::numOfCH},
};
const XmlField<Cedar> kCedarTexts[] = {
    {"mVOffset", &Cedar::mVOffset},
    {"rtdOffset", &Cedar::rtdOffset},
    {"mVCoef", &Cedar::mVCoef},
    {"rtdCoef", &Cedar::rtdCoef},
    {"CaliLimitMVMax", &Cedar::CaliLimitMVMax},
    {"CaliLimitMVMin", &Cedar::CaliLimitMVMin},
    {"CaliLimitRtdMax", &Cedar::CaliLimitRtdMax},
    {"CaliLimitRtdMin", &Cedar::CaliLimitRtdMin},
    {"CaliLimit4mAMax", &Cedar::CaliLimit4mAMax},
    {"CaliLimit4mAMin", &Cedar::CaliLimit4mAMin},
    {"CaliLimit20mAMax", &Cedar::CaliLimit20mAMax},
    {"CaliLimit20mAMin", &Cedar::CaliLimit20mAMin},
    {"CaliLimitVcc12VMax", &Cedar::CaliLimitVcc12VMax},
    {"CaliLimitVcc12VMin", &Cedar::CaliLimitVcc12VMin},
    {"CaliLimitVcc3VMax", &Cedar::CaliLimitVcc3VMax},
    {"CaliLimitVcc3VMin", &Cedar::CaliLimitVcc3VMin},
    {"PasswordAA", &Cedar::PasswordAA},
    {"Password55", &Cedar::Password55},
};

using Birch = SBirchBlock;
const XmlField<Birch> kBirchAttributes[] = {
    {"numOfCH", &Birch::numOfCH},
};
// No row fills the 1 V output limits. Nothing else in this reader writes them either, so every
// version read here carries the working record's initial 0.0.
const XmlField<Birch> kBirchTexts[] = {
    {"CaliLimitInput20mAMax", &Birch::CaliLimitInput20mAMax},
    {"CaliLimitInput20mAMin", &Birch::CaliLimitInput20mAMin},
    {"CaliLimitInput10VMax", &Birch::CaliLimitInput10VMax},
    {"CaliLimitInput10VMin", &Birch::CaliLimitInput10VMin},
    {"CaliLimitOutput20mAMax", &Birch::CaliLimitOutput20mAMax},
    {"CaliLimitOutput20mAMin", &Birch::CaliLimitOutput20mAMin},
    {"CaliLimitOutput10VMax", &Birch::CaliLimitOutput10VMax},
    {"CaliLimitOutput10VMin", &Birch::CaliLimitOutput10VMin},
    {"CaliLimitOutput4mAMax", &Birch::CaliLimitOutput4mAMax},
    {"CaliLimitOutput4mAMin", &Birch::CaliLimitOutput4mAMin},
};

// Only the Type child text of SModbusVesk is read, straight into the version's SModbusVeskType.
const XmlField<ModelVersionRecord> kModbusVeskTexts[] = {
    {"Type", &ModelVersionRecord::SModbusVeskType},
};

using Alder = SAlderBlock;
// Alder takes attributes only; child elements of SAlder are ignored.
const XmlField<Alder> kAlderAttributes[] = {
    {"inputType", &Alder::inputType},
    {"outputType", &Alder::outputType},
    {"numOfCH", &Alder::numOfCH},
};

template <class Block, class Attributes, class Texts>
void ReadBlock(const TiXmlElement& element, Block& block, const Attributes& attributes, const Texts& texts)
{
    ReadXmlAttributes(element, block, attributes);
    ReadXmlChildTexts(element, block, texts);
}

// Pairs the name of a version's child element with the function that reads it into that version.
struct FamilyBlock {
    const char* element;
    void (*read)(const TiXmlElement& element, ModelVersionRecord& version);
};

// A block element without attributes is read like any other: its attribute fields keep
// their values and its child texts are taken.
const FamilyBlock kFamilyBlocks[] = {
    {"SMapleZorv", [](const TiXmlElement& e, ModelVersionRecord& v) { ReadBlock(e, v.SMapleZorv, kMapleZorvAttributes, kMapleZorvTexts); }},
    {"SCedar", [](const TiXmlElement& e, ModelVersionRecord& v) { ReadBlock(e, v.SCedar, kCedarAttributes, kCedarTexts); }},
    {"SBirch", [](const TiXmlElement& e, ModelVersionRecord& v) { ReadBlock(e, v.SBirch, kBirchAttributes, kBirchTexts); }},
    {"SModbusVesk", [](const TiXmlElement& e, ModelVersionRecord& v) { ReadXmlChildTexts(e, v, kModbusVeskTexts); }},
    {"SAlder", [](const TiXmlElement& e, ModelVersionRecord& v) { ReadXmlAttributes(e, v.SAlder, kAlderAttributes); }},
};

void ReadVersion(const TiXmlElement& element, ModelVersionRecord& version)
{
    ReadXmlAttributes(element, version, kVersionAttributes);
    // Only the first child element of each name is read. A family absent from this version keeps
    // the block the previous version left. Example: a version with only SCedar, after one with
    // SMapleZorv, still carries that Maple block.
    for (const FamilyBlock& block : kFamilyBlocks) {
        if (const TiXmlElement* blockElement = element.FirstChildElement(block.element))
            block.read(*blockElement, version);
    }
}

bool HasAttributes(const TiXmlElement& element)
{
    return element.FirstAttribute() != nullptr;
}

} // namespace

bool ReadModelXml(const QString& path, QList<SeriesRecord>& seriesList)
{
    seriesList.clear();
    TiXmlDocument document;
    if (!LoadXmlFile(path, document))
        return false;
    const TiXmlElement* root = document.RootElement();
    // A document without a root element reads as an empty catalogue and succeeds.
    if (!root)
        return true;

    SeriesRecord series;
    ModelRecord model;
    ModelVersionRecord version;
    // Every child element of the root counts as a series, whatever its name; the same holds for
    // models and versions below it.
    for (const TiXmlElement* s = root->FirstChildElement(); s; s = s->NextSiblingElement()) {
        if (!HasAttributes(*s))
            return RejectXml(path, *s, "a series without attributes");
        ReadXmlAttributes(*s, series, kSeriesAttributes);
        for (const TiXmlElement* m = s->FirstChildElement(); m; m = m->NextSiblingElement()) {
            if (!HasAttributes(*m))
                return RejectXml(path, *m, "a model without attributes");
            ReadXmlAttributes(*m, model, kModelAttributes);
            for (const TiXmlElement* v = m->FirstChildElement(); v; v = v->NextSiblingElement()) {
                if (!HasAttributes(*v))
                    return RejectXml(path, *v, "a model version without attributes");
                ReadVersion(*v, version);
                // A copy of the working version is appended. The working record is not reset, so
                // the next version starts from these values.
                model.versions.append(version);
            }
            series.models.append(model);
            // Clearing the versions but not the names lets a model without modelBitmap take the
            // previous model's bitmap.
            model.versions.clear();
        }
        seriesList.append(series);
        series.models.clear();
    }
    return true;
}

std::span<const XmlField<ModelVersionRecord>> ModelVersionAttributes()
{
    // The span views a static table, so it stays valid for the whole run.
    return kVersionAttributes;
}
