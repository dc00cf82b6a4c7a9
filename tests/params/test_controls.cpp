/*
 * Tests three custom widgets on their own: the progress bar's equal-share stepping over 0..32767,
 * the list box's cap of 100 lines, and the slider's set-up and drag mapping. Mouse events are
 * built by hand and sent synchronously, so the slider's own press and move handling runs before
 * each check.
 */
#include "CMyListBox.h"
#include "CMyProgressCtrl.h"
#include "CMySliderCtrl.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

TEST(ProgressCtrl, StepsOfAnEqualShareAndNeverPastFull)
{
    CMyProgressCtrl progress;
    progress.StartProgress(3);
    EXPECT_EQ(progress.minimum(), 0);
    EXPECT_EQ(progress.maximum(), 32767);
    // 32768 / 3 = 10922; three steps reach 32766, one short of full, and CompleteProgress closes
    // the gap.
    EXPECT_EQ(progress.Step(), 10922);
    for (int i = 0; i < 3; ++i)
        progress.StepIt();
    EXPECT_EQ(progress.value(), 32766);
    progress.CompleteProgress();
    EXPECT_EQ(progress.value(), 32767);

    // One parameter: its single step (32768) is one more than the range; the bar is full.
    progress.StartProgress(1);
    EXPECT_EQ(progress.value(), 0);
    progress.StepIt();
    EXPECT_EQ(progress.value(), 32767);
}

TEST(ProgressCtrl, CountOfZeroDoesNotDivideByZero)
{
    CMyProgressCtrl progress;
    progress.StartProgress(0);
    // A count of zero gets the same step as a count of one, 32768, so a single step fills the bar.
    EXPECT_EQ(progress.Step(), 32768);
    EXPECT_EQ(progress.value(), 0);
    progress.StepIt();
    EXPECT_EQ(progress.value(), 32767);
}

TEST(ListBox, KeepsTheNewestHundredLinesWithTheNewestSelected)
{
    CMyListBox list;
    for (int i = 0; i < 150; ++i)
        list.AddLine(QStringLiteral("line %1").arg(i));
    ASSERT_EQ(list.count(), 100);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("line 50"));
    EXPECT_EQ(list.item(99)->text(), QStringLiteral("line 149"));
    EXPECT_EQ(list.currentRow(), 99);
    EXPECT_TRUE(list.item(99)->isSelected());
}

TEST(SliderCtrl, SetupAndDragFormula)
{
    CMySliderCtrl slider;
    slider.SetupSlider();
    EXPECT_EQ(slider.minimum(), 3000);
    EXPECT_EQ(slider.maximum(), 22000);
    EXPECT_EQ(slider.value(), 20000);
    EXPECT_EQ(slider.singleStep(), 1);
    EXPECT_EQ(slider.Ticks(), (QList<int>{4000, 8000, 12000, 16000, 20000}));

    struct Case { int x, width, expected; };
    // Each case maps an x within a width onto 3000..22000: 100 of 200 gives 13000, 10 of 190 gives
    // 4000, and 4 of 190 gives 3000, so results land on whole thousands.
    for (const Case& c : {Case{100, 200, 13000}, Case{101, 201, 13000}, Case{0, 200, 3000},
                          Case{200, 200, 22000}, Case{10, 190, 4000}, Case{4, 190, 3000}})
        EXPECT_EQ(CMySliderCtrl::PositionForDrag(c.x, c.width, 3000, 22000), c.expected) << c.x << "/" << c.width;
}

namespace {

// Events land at mid-height; presses and releases name the left button, moves name none, and
// buttons gives the held state.
void SendMouse(QWidget& widget, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    const QPointF local(x, widget.height() / 2);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, widget.mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(SliderCtrl, ClicksDoNotMoveTheThumbDraggingDoes)
{
    CMySliderCtrl slider;
    slider.SetupSlider();
    slider.resize(200, 30);

    // A click at x = 10 would map to 4000 if it moved the thumb; the value stays at 20000.
    SendMouse(slider, QEvent::MouseButtonPress, 10, Qt::LeftButton);
    SendMouse(slider, QEvent::MouseButtonRelease, 10, Qt::NoButton);
    EXPECT_EQ(slider.value(), 20000);

    // A move with no held button does nothing; after a press, a move to 100 of width 200 gives
    // 13000, and moves past either end clamp to 3000 and 22000.
    SendMouse(slider, QEvent::MouseMove, 100, Qt::NoButton);
    EXPECT_EQ(slider.value(), 20000);
    SendMouse(slider, QEvent::MouseButtonPress, 150, Qt::LeftButton);
    SendMouse(slider, QEvent::MouseMove, 100, Qt::LeftButton);
    EXPECT_EQ(slider.value(), 13000);
    SendMouse(slider, QEvent::MouseMove, -50, Qt::LeftButton);
    EXPECT_EQ(slider.value(), 3000);
    SendMouse(slider, QEvent::MouseMove, 400, Qt::LeftButton);
    EXPECT_EQ(slider.value(), 22000);
}
