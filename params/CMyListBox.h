#pragma once

#include <QListWidget>

// A log list that keeps the newest 100 lines and always shows the newest selected.
class CMyListBox : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 100;

    explicit CMyListBox(QWidget* parent = nullptr);

    void AddLine(const QString& text);
};
