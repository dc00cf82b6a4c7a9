/*
 * Appends log lines, drops the oldest beyond kMaxLines, and selects and scrolls to the newest.
 */
#include "CMyListBox.h"

CMyListBox::CMyListBox(QWidget* parent) : QListWidget(parent) {}

void CMyListBox::AddLine(const QString& text)
{
    addItem(text);
    while (count() > kMaxLines)
        delete takeItem(0);
    setCurrentRow(count() - 1);
    scrollToItem(currentItem());
}
