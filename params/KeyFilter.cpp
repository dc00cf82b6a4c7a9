/*
 * Decides which characters a parameter's value control accepts. A table maps the input kind and
 * the character class to a rule, and the text-dependent rules look for a sign or a dot already in
 * the text. Key presses go through TypedCharacter and FilterTypedCharacter. Pasted or dropped text
 * goes character by character through FilterInsertedText, which grows a copy of the text as it
 * goes.
 */
#include "KeyFilter.h"

#include "Language.h"
#include "MessageSeam.h"

#include <QKeyEvent>

namespace {

enum CharClass { kDigit, kSign, kDot, kOther, kCharClassCount };

enum class Rule { Allow, Block, AllowWithoutSign, AllowWithoutDot, BlockIntegerOnly };

// Rows: no filter, then input kinds 1 to 4. Columns: CharClass.
constexpr Rule kRules[][kCharClassCount] = {
    {Rule::Allow, Rule::Allow, Rule::Allow, Rule::Allow},
    {Rule::Block, Rule::Block, Rule::Block, Rule::Block},
    {Rule::Allow, Rule::AllowWithoutSign, Rule::BlockIntegerOnly, Rule::Block},
    {Rule::Allow, Rule::AllowWithoutSign, Rule::AllowWithoutDot, Rule::Block},
    {Rule::Allow, Rule::Block, Rule::Block, Rule::Block},
};

CharClass Classify(QChar c)
{
    if ((c >= u'0' && c <= u'9') || c == u'\b')
        return kDigit;
    if (c == u'+' || c == u'-')
        return kSign;
    if (c == u'.')
        return kDot;
    return kOther;
}

int RuleRow(int inputKind)
{
    // Any kind outside 1..4, 7 or a negative one for instance, uses row 0 and allows every
    // character.
    return inputKind >= kInputReadOnly && inputKind <= kInputDigits ? inputKind : 0;
}

} // namespace

KeyVerdict FilterTypedCharacter(int inputKind, QStringView currentText, QChar typed)
{
    switch (kRules[RuleRow(inputKind)][Classify(typed)]) {
    case Rule::Allow:
        return {true, {}};
    case Rule::Block:
        return {false, {}};
    case Rule::AllowWithoutSign:
        return {!currentText.contains(u'+') && !currentText.contains(u'-'), {}};
    case Rule::AllowWithoutDot:
        return {!currentText.contains(u'.'), {}};
    case Rule::BlockIntegerOnly:
        return {false, Tr("Interger Only！", "此参数只能输入整数！")};
    }
    // Reached only by a rule value outside the enumerators, which the table does not hold.
    return {true, {}};
}

KeyVerdict FilterInsertedText(int inputKind, QStringView keptText, QStringView inserted)
{
    QString text = keptText.toString();
    // Example: pasting "1.2.3" into an empty decimal control passes "1", "." and "2", then refuses
    // the second dot, because the copy is "1.2" by then.
    for (QChar c : inserted) {
        // Backspace passes as the key that erases; inserted, it would be a control
        // character in the value.
        if (c == u'\b' && RuleRow(inputKind) != 0)
            return {false, {}};
        const KeyVerdict verdict = FilterTypedCharacter(inputKind, text, c);
        if (!verdict.allow)
            return verdict;
        text.append(c);
    }
    return {true, {}};
}

std::optional<QChar> TypedCharacter(const QKeyEvent& event)
{
    // Checked before the modifiers, so Backspace with Ctrl held still erases and is filtered as a
    // digit.
    if (event.key() == Qt::Key_Backspace)
        return QChar(u'\b');
    // A shortcut (Ctrl or Meta held) types nothing, whatever letter the platform gives its
    // event; Ctrl with Alt is AltGr on Windows, which types.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier))
        return std::nullopt;
    const QString text = event.text();
    if (text.size() != 1 || text[0].category() == QChar::Other_Control)
        return std::nullopt;
    return text[0];
}

bool SwallowTypedKey(int inputKind, QStringView currentText, const QKeyEvent& event, QWidget* owner)
{
    const std::optional<QChar> typed = TypedCharacter(event);
    if (!typed)
        return false;
    const KeyVerdict verdict = FilterTypedCharacter(inputKind, currentText, *typed);
    if (!verdict.message.isEmpty())
        ShowMessage(owner, verdict.message, QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Error);
    return !verdict.allow;
}
