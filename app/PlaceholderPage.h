#pragma once

#include "CWorkspace.h"

#include <QWidget>

// Stands in for a workspace whose pages do not exist yet; it carries the workspace's
// class name so that the tab strip and the flows can already address it, and takes part
// in every start of communication like a workspace that has no pages for any model.
class PlaceholderPage : public QWidget, public CWorkspace {
    Q_OBJECT
public:
    PlaceholderPage(const QString& className, QWidget* parent = nullptr);

    void BuildModelPages() override {}
    void ClearModelPages() override {}
};
