#pragma once

#include <QWidget>

class CCommManager;

// Base of the accuracy calculator pages. The pages do their own work from their buttons;
// the base only carries the device manager.
class CMyCalculatorST : public QWidget {
    Q_OBJECT
public:
    explicit CMyCalculatorST(CCommManager* manager, QWidget* parent = nullptr);

    CCommManager* manager;

    // The page's calculation; the base has nothing to calculate.
    virtual bool Calculate();
};
