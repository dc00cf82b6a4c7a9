#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// Holds a parameter's edit box to the character rules of its input kind for every change
// the user makes other than typing a key, which the page's key filter judges before the
// box sees it: pasting (shortcut, context menu, middle button), dropping, an input
// method's text, undo and redo. A change that brings in a character the rules refuse is
// taken back at once, with the rule's message where it has one. Changes made by the
// program (a value read from the device or a file) are not judged.
class CInputRuleGuard : public QObject {
    Q_OBJECT
public:
    // Puts the rules of `inputKind` on `edit`: a read-only kind makes it read-only, a
    // kind that filters characters gets a guard (owned by the edit), any other nothing.
    static void Apply(QLineEdit* edit, int inputKind);

private:
    CInputRuleGuard(QLineEdit* edit, int inputKind);
    void OnTextEdited(const QString& text);

    QLineEdit* m_edit;
    int m_inputKind;
    QString m_textBefore;  // the text before the change the box reports
};
