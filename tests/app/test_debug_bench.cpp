// The debug workspace in the whole main window on the bench: the tab, the pages model
// selection builds, an upload from the simulated device and a judgement of its output.
#include "CConfigObjProcess.h"
#include "CDebugMapleCalculatorDlg.h"
#include "CMyDebugGetParaDlgST.h"
#include "CMyTabCtrl.h"
#include "CTesselDlg.h"
#include "DebugDlg.h"
#include "DemoBench.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(DebugBench, AMapleIsolatorsCalibrationIsReadBackAndItsOutputJudged)
{
    DemoBench bench;
    ASSERT_TRUE(bench.Start(DemoBench::Family::Maple, QStringLiteral("Maple 温度隔离器"), QStringLiteral("MPL-R11")));
    CTesselDlg& main = bench.Main();
    main.SwitchPage(main.PageIndex(QStringLiteral("DebugDlg")));
    DebugDlg* workspace = main.DebugPage();
    ASSERT_NE(workspace, nullptr);
    ASSERT_TRUE(workspace->isVisibleTo(&main));

    CMyDebugGetParaDlgST* readBack = workspace->ReadBackPage();
    ASSERT_NE(readBack, nullptr);
    readBack->uploadButton->click();
    QStringList values;
    for (const CConfigObjProcess* row : readBack->pageInfo.objects)
        values << row->editCtrl->text();
    EXPECT_EQ(values, (QStringList{"3001.04", "4.000", "20.000"}));

    auto* calculator = qobject_cast<CDebugMapleCalculatorDlg*>(workspace->CalculatorPage());
    ASSERT_NE(calculator, nullptr);
    calculator->uploadButton->click();
    EXPECT_EQ(calculator->inputUpperEdit->text(), QStringLiteral("100"));
    EXPECT_EQ(calculator->absoluteEdit->text(), QStringLiteral("0.20"));
    calculator->standardEdit->setText(QStringLiteral("12"));
    calculator->actualEdit->setText(QStringLiteral("12.05"));
    calculator->calculateButton->click();
    // 0.05 mA of 3.8 to 20.5 mA is 0.299 ℃ of 0 to 100 ℃; allowed 0.2 ℃ x 0.8.
    EXPECT_EQ(calculator->resultLabel->text(), QStringLiteral("不合格：0.299%/0.299℃"));
    EXPECT_TRUE(bench.messages.Messages().isEmpty()) << bench.messages.Texts().join(QLatin1Char('\n')).toStdString();
}
