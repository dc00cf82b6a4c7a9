#pragma once

#include "BirchSignalType.h"
#include "BirchSignalTypes.h"
#include "CBirchSignalPage.h"
#include "CSignalRangeEdit.h"

// Outputs of a Birch splitter: the signal type and range of each output channel. Only the
// channels of the model (numOfCH) are on the page; the others take part in nothing. Range
// ends are words of thousandths, unsigned in either unit.
class CfgBirchOutputInfoDlg : public CBirchSignalPage {
    Q_OBJECT
public:
    static constexpr int kChannels = 4;

    template <int Channel>
    class CObjOutputTypeCH : public BirchSignalType {
    public:
        CObjOutputTypeCH() : BirchSignalType(BirchSignalTypes::OutputBit(Channel)) {}
    };

    template <int Channel>
    class CObjOutHighCH : public CSignalRangeEdit {
    public:
        CObjOutHighCH();
    };

    template <int Channel>
    class CObjOutLowCH : public CSignalRangeEdit {
    public:
        CObjOutLowCH();
    };

    using CObjOutputTypeCH1 = CObjOutputTypeCH<1>;
    using CObjOutputTypeCH2 = CObjOutputTypeCH<2>;
    using CObjOutputTypeCH3 = CObjOutputTypeCH<3>;
    using CObjOutputTypeCH4 = CObjOutputTypeCH<4>;
    using CObjOutHighCH1 = CObjOutHighCH<1>;
    using CObjOutHighCH2 = CObjOutHighCH<2>;
    using CObjOutHighCH3 = CObjOutHighCH<3>;
    using CObjOutHighCH4 = CObjOutHighCH<4>;
    using CObjOutLowCH1 = CObjOutLowCH<1>;
    using CObjOutLowCH2 = CObjOutLowCH<2>;
    using CObjOutLowCH3 = CObjOutLowCH<3>;
    using CObjOutLowCH4 = CObjOutLowCH<4>;

    explicit CfgBirchOutputInfoDlg(CCommManager* manager, QWidget* parent = nullptr);

private:
    CObjOutputTypeCH1 m_outputTypeCH1;
    CObjOutHighCH1 m_outHighCH1;
    CObjOutLowCH1 m_outLowCH1;
    CObjOutputTypeCH2 m_outputTypeCH2;
    CObjOutHighCH2 m_outHighCH2;
    CObjOutLowCH2 m_outLowCH2;
    CObjOutputTypeCH3 m_outputTypeCH3;
    CObjOutHighCH3 m_outHighCH3;
    CObjOutLowCH3 m_outLowCH3;
    CObjOutputTypeCH4 m_outputTypeCH4;
    CObjOutHighCH4 m_outHighCH4;
    CObjOutLowCH4 m_outLowCH4;
};
