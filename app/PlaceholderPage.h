#pragma once

#include <QWidget>

// Stands in for a workspace whose pages do not exist yet; it carries the workspace's
// class name so that the tab strip and the flows can already address it.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    PlaceholderPage(const QString& className, QWidget* parent = nullptr);
};
