#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

class QKeyEvent;
class QWidget;

// Input kinds of a parameter's value control: which typed characters it accepts.
enum InputKind : unsigned char {
    kInputAny = 0,       // every value outside 1..4 accepts everything
    kInputReadOnly = 1,
    kInputInteger = 2,
    kInputDecimal = 3,
    kInputDigits = 4,
};

struct KeyVerdict {
    bool allow;
    QString message;  // shown (caption "Error") when a refused character deserves an explanation
};

// Decides on one typed character from the input kind and the control's current text.
// Backspace counts as a digit; where the caret stands is not considered.
KeyVerdict FilterTypedCharacter(int inputKind, QStringView currentText, QChar typed);

// Decides on text that a change other than typing (a paste, a drop, an input method)
// puts into a control: each character in turn as if typed, into `keptText` (the
// control's text without the part the change replaces) followed by the characters
// before it. The verdict of the first refused character, or allow.
KeyVerdict FilterInsertedText(int inputKind, QStringView keptText, QStringView inserted);

// The character a key press types, as a character message would carry it: backspace, or one
// printable character. Navigation keys, control characters and shortcuts (copy, paste,
// undo) type nothing and are never filtered here; what a shortcut inserts is judged by
// CInputRuleGuard.
std::optional<QChar> TypedCharacter(const QKeyEvent& event);

// Applies FilterTypedCharacter to a key press; shows the refusal message over `owner`.
// Returns true when the key press must be swallowed.
bool SwallowTypedKey(int inputKind, QStringView currentText, const QKeyEvent& event, QWidget* owner);
