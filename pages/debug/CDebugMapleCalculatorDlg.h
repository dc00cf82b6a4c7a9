#pragma once

#include "CMyCalculatorST.h"

#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
struct GraduationRecord;

// Where the calculator finds a device's ranges and input type: the register map of the
// Maple isolators, of the Cedar transmitters or of the Birch splitters (which have no
// input type with accuracy figures).
enum class CalculatorSource { Maple, Cedar, Birch };

// The accuracy calculator: "上传信息" reads the device's input and output ranges and the
// accuracy figures of its input type; the user types the standard and the actual output;
// "计算" shows whether the output error, taken back to input units, is within the accuracy.
// Every field can also be typed. All its texts are Chinese.
class CDebugMapleCalculatorDlg : public CMyCalculatorST {
    Q_OBJECT
public:
    CDebugMapleCalculatorDlg(CCommManager* manager, CalculatorSource source, QWidget* parent = nullptr);

    // Fills the model, the accuracy figures and the ranges; false when a read failed (the
    // fields read so far keep their new values).
    bool UploadInformation();
    // "上传信息": UploadInformation as a device operation of its own.
    void OnUploadInformation();
    // "计算": refuses an empty required field, a field that is no number and a zero span
    // with a message; otherwise shows the verdict. True when a verdict was shown.
    bool Calculate() override;

    QLineEdit* modelEdit;
    QLineEdit* absoluteEdit;
    QLineEdit* coefficientEdit;
    QLineEdit* relativeEdit;
    QLineEdit* coldJunctionEdit;
    QLineEdit* inputUpperEdit;
    QLineEdit* inputLowerEdit;
    QLineEdit* outputUpperEdit;
    QLineEdit* outputLowerEdit;
    QLineEdit* standardEdit;
    QLineEdit* actualEdit;
    QLabel* resultLabel;
    QPushButton* uploadButton;
    QPushButton* calculateButton;

private:
    bool UploadFromMaple();
    bool UploadFromCedar();
    bool UploadFromBirch();
    // The figures of the entry, or empty fields (the coefficient shows `unknownCoefficient`)
    // when the device's input type has none.
    void ShowAccuracy(const GraduationRecord* entry, const QString& unknownCoefficient = {});

    struct WordField {
        QLineEdit* edit;
        int address;
    };
    // Reads the Regular words into their fields in order, each shown by `text`; one progress
    // step each. Stops at the first failed read.
    template <class Text>
    bool ReadWords(std::initializer_list<WordField> fields, Text text);
    bool RefuseField(const QString& message);

    CalculatorSource m_source;
    bool m_accuracyFound = false;
};
