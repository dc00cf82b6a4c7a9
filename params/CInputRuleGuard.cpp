#include "CInputRuleGuard.h"

#include "KeyFilter.h"
#include "MessageSeam.h"

#include <QLineEdit>

#include <algorithm>

namespace {

bool FiltersCharacters(int inputKind)
{
    return inputKind == kInputInteger || inputKind == kInputDecimal || inputKind == kInputDigits;
}

// Where `after` differs from `before`: the length of their common start and of their
// common end, not overlapping.
std::pair<qsizetype, qsizetype> CommonEnds(const QString& before, const QString& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return {start, end};
}

} // namespace

void CInputRuleGuard::Apply(QLineEdit* edit, int inputKind)
{
    if (!edit)
        return;
    if (inputKind == kInputReadOnly)
        edit->setReadOnly(true);
    else if (FiltersCharacters(inputKind))
        new CInputRuleGuard(edit, inputKind);
}

CInputRuleGuard::CInputRuleGuard(QLineEdit* edit, int inputKind)
    : QObject(edit), m_edit(edit), m_inputKind(inputKind), m_textBefore(edit->text())
{
    // The box reports a user's change (textEdited) before it reports every change
    // (textChanged), so the text before the change is still at hand when it is judged.
    connect(edit, &QLineEdit::textEdited, this, &CInputRuleGuard::OnTextEdited);
    connect(edit, &QLineEdit::textChanged, this, [this] { m_textBefore = m_edit->text(); });
}

void CInputRuleGuard::OnTextEdited(const QString& text)
{
    const QString before = m_textBefore;
    const auto [start, end] = CommonEnds(before, text);
    const QStringView inserted = QStringView(text).mid(start, text.size() - start - end);
    if (inserted.isEmpty())
        return;
    const QString kept = before.left(start) + before.right(end);
    const KeyVerdict verdict = FilterInsertedText(m_inputKind, kept, inserted);
    if (verdict.allow)
        return;
    m_edit->setText(before);
    m_edit->setCursorPosition(static_cast<int>(start));
    if (!verdict.message.isEmpty())
        ShowMessage(m_edit->window(), verdict.message, QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Error);
}
