#pragma once

#include "CPageFeedback.h"

#include <QWidget>

class CCommManager;

// Base of the accuracy calculator pages. The pages do their own work from their buttons
// and report an upload on their own progress bar and status line.
class CMyCalculatorST : public QWidget {
    Q_OBJECT
public:
    explicit CMyCalculatorST(CCommManager* manager, QWidget* parent = nullptr);

    CCommManager* manager;
    CPageFeedback feedback;  // the page binds its progress bar and status line

    // The page's calculation; the base has nothing to calculate.
    virtual bool Calculate();
};
