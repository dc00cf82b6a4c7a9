#pragma once

#include <QString>

class CConfigObjProcess;
class CMyDlgST;
class QGridLayout;
class QWidget;

// What a page states about one of its parameters: its key (the element name in parameter
// files), its captions and the input kind of its value control.
struct ParamDescription {
    const char* key;
    const char* chinese;
    const char* english;
    unsigned char inputKind;
};

enum class ParamControl { Edit, Combo, Date };

// Lays a configuration page out as one row per parameter: the tick box carrying the
// parameter's name, its value control, its unit caption (if it has one) and the mark of
// a successful write. The controls belong to the page; the parameter only points at them.
// Every edit box and date picker tells the page when its content changes, so that the
// workspace tree follows what the user types; a page watches its combo boxes itself.
class ParamRowGrid {
public:
    explicit ParamRowGrid(CMyDlgST& page);

    // Names the parameter and gives it its row; `unit` empty means no unit caption.
    void AddRow(CConfigObjProcess& object, ParamControl control, const ParamDescription& description,
                const QString& unit = {});

private:
    QWidget* MakeValueControl(CConfigObjProcess& object, ParamControl control);

    CMyDlgST& m_page;
    QGridLayout* m_grid;
    int m_rows = 0;
};
