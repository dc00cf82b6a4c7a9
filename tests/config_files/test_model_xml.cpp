/*
 * Tests ReadModelXml. The root holds series, each series holds models, and each model holds
 * versions. Version attributes name dialog types, a serial port type and a flow. Family child
 * blocks fill nested structs from their attributes and from the text of their child elements. An
 * element that leaves something out takes it from the previous element at the same level, even
 * across parents, but each series and model starts with an empty child list. An element without
 * any attribute fails the read and keeps only the series that were completed before it.
 */
#include "ConfigFileFixture.h"
#include "ModelXmlReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Holds the output list and reads one file per call; the list is passed to the reader unchanged.
struct ModelFile {
    QTemporaryDir dir;
    QList<SeriesRecord> series;
    bool Read(const QString& xml)
    {
        const QString path = dir.path() + QStringLiteral("/ModelXml.xml");
        WriteAnsiFile(path, QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n") + xml);
        return ReadModelXml(path, series);
    }
};

} // namespace

TEST(ModelXml, ReadsSeriesModelsVersionsAndEveryFamilyBlock)
{
    ModelFile file;
    // Unknown attributes and the Extra child are ignored. Each family block reads only the
    // children it knows.
    ASSERT_TRUE(file.Read(QStringLiteral(R"xml(
<Root>
  <S SeriesName="温度变送器" SeriesBitmap="pic/s.bmp" Unknown="x">
    <M modelName="TT-100" modelBitmap="pic/m.png">
      <V version="2.1" typeDlgDevInfo="DevInfo_Maple_Zorv" typeDlgInput="Input_Maple_Zorv" typeDlgOutput="Output_Maple_Zorv"
         typeDlgSetCalibrate="SetCalibrate_Maple_Zorv" typeDlgDebugGetPara="DebugGetPara_Maple_Zorv"
         typeDlgDebugCalculator="DebugCalculator_Maple_Zorv" typeDlgMonitorOutput="Monitor_Maple_Zorv"
         typeFeature="Feature_Maple_Zorv" seiralPortType="COMforRegular" autoSetFlow="MapleFlow">
        <SMapleZorv inputType="RTD" solutionMCU="C8051F350" numOfCH="2In2Out" TableGroup="G1" isLoopPower="Looppower">
          <mVOffset>-12</mVOffset><rtdOffset>7</rtdOffset><mVCoef>1.25</mVCoef><rtdCoef> 0.5x</rtdCoef>
          <CaliLimitMVMax>10.5</CaliLimitMVMax><CaliLimitMVMin>-10.5</CaliLimitMVMin>
          <CaliLimitRtdMax>1</CaliLimitRtdMax><CaliLimitRtdMin>2</CaliLimitRtdMin>
          <CaliLimit4mAMax>3</CaliLimit4mAMax><CaliLimit4mAMin>4</CaliLimit4mAMin>
          <CaliLimit20mAMax>5</CaliLimit20mAMax><CaliLimit20mAMin>6</CaliLimit20mAMin>
          <Extra>ignored</Extra>
        </SMapleZorv>
        <SCedar inputType="TC" numOfCH="1In1Out">
          <mVOffset>1</mVOffset><rtdOffset>2</rtdOffset><mVCoef>3.5</mVCoef><rtdCoef>4.5</rtdCoef>
          <CaliLimitVcc12VMax>12.5</CaliLimitVcc12VMax><CaliLimitVcc3VMin>2.9</CaliLimitVcc3VMin>
          <PasswordAA>426</PasswordAA><Password55>-1</Password55>
        </SCedar>
        <SBirch numOfCH="3">
          <CaliLimitInput20mAMax>21.7</CaliLimitInput20mAMax><CaliLimitInput10VMin>-3</CaliLimitInput10VMin>
          <CaliLimitOutput20mAMax>20.5</CaliLimitOutput20mAMax><CaliLimitOutput4mAMin>3.5</CaliLimitOutput4mAMin>
        </SBirch>
        <SModbusVesk><Type>Gorn</Type></SModbusVesk>
        <SAlder inputType="mA" outputType="V" numOfCH="1"/>
      </V>
    </M>
  </S>
</Root>)xml")));
    ASSERT_EQ(file.series.size(), 1);
    const SeriesRecord& s = file.series[0];
    EXPECT_EQ(s.SeriesName, QStringLiteral("温度变送器"));
    EXPECT_EQ(s.SeriesBitmap, QStringLiteral("pic/s.bmp"));
    ASSERT_EQ(s.models.size(), 1);
    EXPECT_EQ(s.models[0].modelName, QStringLiteral("TT-100"));
    EXPECT_EQ(s.models[0].modelBitmap, QStringLiteral("pic/m.png"));
    ASSERT_EQ(s.models[0].versions.size(), 1);
    const ModelVersionRecord& v = s.models[0].versions[0];
    EXPECT_EQ(v.version, QStringLiteral("2.1"));
    EXPECT_EQ(v.typeDlgDevInfo, QStringLiteral("DevInfo_Maple_Zorv"));
    EXPECT_EQ(v.typeDlgMonitorOutput, QStringLiteral("Monitor_Maple_Zorv"));
    EXPECT_EQ(v.typeFeature, QStringLiteral("Feature_Maple_Zorv"));
    EXPECT_EQ(v.seiralPortType, QStringLiteral("COMforRegular"));
    EXPECT_EQ(v.autoSetFlow, QStringLiteral("MapleFlow"));

    EXPECT_EQ(v.SMapleZorv.inputType, QStringLiteral("RTD"));
    EXPECT_EQ(v.SMapleZorv.solutionMCU, QStringLiteral("C8051F350"));
    EXPECT_EQ(v.SMapleZorv.numOfCH, QStringLiteral("2In2Out"));
    EXPECT_EQ(v.SMapleZorv.TableGroup, QStringLiteral("G1"));
    EXPECT_EQ(v.SMapleZorv.isLoopPower, QStringLiteral("Looppower"));
    EXPECT_EQ(v.SMapleZorv.mVOffset, -12);
    EXPECT_EQ(v.SMapleZorv.rtdOffset, 7);
    EXPECT_DOUBLE_EQ(v.SMapleZorv.mVCoef, 1.25);
    // " 0.5x" reads as 0.5, so a leading blank and trailing characters are ignored.
    EXPECT_DOUBLE_EQ(v.SMapleZorv.rtdCoef, 0.5);
    EXPECT_DOUBLE_EQ(v.SMapleZorv.CaliLimitMVMin, -10.5);
    EXPECT_DOUBLE_EQ(v.SMapleZorv.CaliLimit20mAMin, 6.0);

    EXPECT_EQ(v.SCedar.inputType, QStringLiteral("TC"));
    EXPECT_DOUBLE_EQ(v.SCedar.CaliLimitVcc12VMax, 12.5);
    EXPECT_DOUBLE_EQ(v.SCedar.CaliLimitVcc3VMin, 2.9);
    EXPECT_EQ(v.SCedar.PasswordAA, 170);  // 426 modulo 256
    EXPECT_EQ(v.SCedar.Password55, 255);  // low eight bits of -1

    EXPECT_EQ(v.SBirch.numOfCH, QStringLiteral("3"));
    // "21.7" gives 21, so this limit drops the fraction rather than rounding it.
    EXPECT_EQ(v.SBirch.CaliLimitInput20mAMax, 21);  // an integer limit
    EXPECT_EQ(v.SBirch.CaliLimitInput10VMin, -3);
    EXPECT_DOUBLE_EQ(v.SBirch.CaliLimitOutput20mAMax, 20.5);
    EXPECT_DOUBLE_EQ(v.SBirch.CaliLimitOutput4mAMin, 3.5);
    // Not present in the file, and this is the first version read, so it stays 0.
    EXPECT_EQ(v.SBirch.CaliLimitOutput1VMax, 0.0);

    // The Type child of SModbusVesk fills a flat string field on the version, not a nested struct.
    EXPECT_EQ(v.SModbusVeskType, QStringLiteral("Gorn"));
    // SAlder is read from its attributes alone.
    EXPECT_EQ(v.SAlder.inputType, QStringLiteral("mA"));
    EXPECT_EQ(v.SAlder.outputType, QStringLiteral("V"));
    EXPECT_EQ(v.SAlder.numOfCH, QStringLiteral("1"));
}

// A later element states only what differs: the rest carries over from the element of
// the same level before it, but every series and model starts with an empty child list.
TEST(ModelXml, WhatAnElementDoesNotGiveCarriesOver)
{
    ModelFile file;
    // The second V gives only typeDlgOutput and inherits everything else, including the whole
    // SCedar block. The third V's SCedar adds numOfCH and empties mVCoef, but it keeps inputType
    // and the passwords.
    ASSERT_TRUE(file.Read(QStringLiteral(R"xml(
<Root>
  <S SeriesName="A" SeriesBitmap="a.bmp">
    <M modelName="A1" modelBitmap="a1.png">
      <V version="1" typeDlgInput="InputInfo_Cedar" typeDlgOutput="OutputInfo_Cedar" seiralPortType="COMforCedar">
        <SCedar inputType="TC"><mVCoef>2.5</mVCoef><PasswordAA>170</PasswordAA><Password55>85</Password55></SCedar>
      </V>
      <V typeDlgOutput="OutputInfo_Larch"/>
      <V version="3"><SCedar numOfCH="2"><mVCoef></mVCoef></SCedar></V>
    </M>
    <M modelName="A2"/>
  </S>
  <S SeriesName="B">
    <M modelBitmap="b1.png"><V version="9"/></M>
  </S>
</Root>)xml")));
    ASSERT_EQ(file.series.size(), 2);
    const QList<ModelRecord>& a = file.series[0].models;
    ASSERT_EQ(a.size(), 2);
    ASSERT_EQ(a[0].versions.size(), 3);

    const ModelVersionRecord& second = a[0].versions[1];
    EXPECT_EQ(second.version, QStringLiteral("1"));
    EXPECT_EQ(second.typeDlgInput, QStringLiteral("InputInfo_Cedar"));
    EXPECT_EQ(second.typeDlgOutput, QStringLiteral("OutputInfo_Larch"));
    EXPECT_EQ(second.seiralPortType, QStringLiteral("COMforCedar"));
    EXPECT_EQ(second.SCedar.inputType, QStringLiteral("TC"));
    EXPECT_EQ(second.SCedar.PasswordAA, 170);
    EXPECT_EQ(second.SCedar.Password55, 85);

    const ModelVersionRecord& third = a[0].versions[2];
    EXPECT_EQ(third.SCedar.inputType, QStringLiteral("TC"));
    EXPECT_EQ(third.SCedar.numOfCH, QStringLiteral("2"));
    // An element present but empty sets the value to 0 rather than leaving the inherited 2.5.
    EXPECT_EQ(third.SCedar.mVCoef, 0.0);  // present without text
    EXPECT_EQ(third.SCedar.PasswordAA, 170);

    // A model without versions has none (not the previous model's).
    EXPECT_EQ(a[1].modelName, QStringLiteral("A2"));
    // A2 gives no bitmap and takes a1.png from A1, yet it gets no versions.
    EXPECT_EQ(a[1].modelBitmap, QStringLiteral("a1.png"));
    EXPECT_TRUE(a[1].versions.isEmpty());

    // Series B inherits SeriesBitmap from A. Its model inherits the name A2 from the last model
    // read in series A. Its version inherits typeDlgOutput from the last version of A1.
    const SeriesRecord& b = file.series[1];
    EXPECT_EQ(b.SeriesBitmap, QStringLiteral("a.bmp"));
    ASSERT_EQ(b.models.size(), 1);
    EXPECT_EQ(b.models[0].modelName, QStringLiteral("A2"));
    EXPECT_EQ(b.models[0].modelBitmap, QStringLiteral("b1.png"));
    ASSERT_EQ(b.models[0].versions.size(), 1);
    EXPECT_EQ(b.models[0].versions[0].typeDlgOutput, QStringLiteral("OutputInfo_Larch"));
    EXPECT_EQ(b.models[0].versions[0].version, QStringLiteral("9"));
}

// Unlike series, models and versions, a family block needs no attributes for its children to be
// read.
TEST(ModelXml, ABlockWithoutAttributesStillGivesItsChildren)
{
    ModelFile file;
    ASSERT_TRUE(file.Read(QStringLiteral(
        R"(<R><S SeriesName="A"><M modelName="M"><V version="1"><SBirch><CaliLimitInput20mAMax>5</CaliLimitInput20mAMax></SBirch></V></M></S></R>)")));
    EXPECT_EQ(file.series[0].models[0].versions[0].SBirch.CaliLimitInput20mAMax, 5);
}

// A series is appended only after all its models and versions have been read. A failure inside
// series B drops B and keeps A, and a failure inside A's version leaves nothing.
TEST(ModelXml, ElementsWithoutAnyAttributeFailTheFileButKeepTheSeriesReadBefore)
{
    const struct {
        const char* xml;
        qsizetype seriesKept;
    } cases[] = {
        {R"(<R><S SeriesName="A"/><S/></R>)", 1},
        {R"(<R><S SeriesName="A"/><S SeriesName="B"><M/></S></R>)", 1},
        {R"(<R><S SeriesName="A"><M modelName="M"><V/></M></S></R>)", 0},
    };
    for (const auto& c : cases) {
        ModelFile file;
        EXPECT_FALSE(file.Read(QString::fromUtf8(c.xml))) << c.xml;
        EXPECT_EQ(file.series.size(), c.seriesKept) << c.xml;
    }
}

// An empty file, a bare root, text only and a comment only all succeed. Each clears the series
// that was placed in the list beforehand.
TEST(ModelXml, AnEmptyCatalogueReadsAsEmpty)
{
    for (const char* xml : {"", "<Root/>", "<Root>text only</Root>", "<!-- nothing -->"}) {
        ModelFile file;
        file.series.append(SeriesRecord{});
        EXPECT_TRUE(file.Read(QString::fromUtf8(xml))) << xml;
        EXPECT_TRUE(file.series.isEmpty()) << xml;
    }
}
