#include <memory>

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/ColorBox.h"

namespace {

TEST(ColorBox, ListsTheStandardColoursAndFiresOnlyOnAUsersChoice) {
    QWidget parent;
    auto* box = new ui::TColorBox(&parent, "ColorBox9", 10, 20, 145, 22, 0x800080);
    EXPECT_EQ(box->objectName(), "ColorBox9");
    EXPECT_EQ(box->geometry(), QRect(10, 20, 145, 22));
    ASSERT_EQ(box->Count(), 16);
    EXPECT_EQ(box->Item(0), "Black");
    EXPECT_EQ(box->Item(15), "White");
    EXPECT_EQ(box->Selected(), 0x800080u);
    EXPECT_EQ(box->Item(box->currentIndex()), "Purple");
    EXPECT_EQ(box->IndexOf(0x00FFFF), 11);
    EXPECT_EQ(box->IndexOf(0x123456), -1);

    int changes = 0;
    box->OnChange = [&] { ++changes; };
    box->SetSelected(0x008000);  // from code: no event
    EXPECT_EQ(box->Selected(), 0x008000u);
    EXPECT_EQ(changes, 0);
    box->UserPick(box->IndexOf(0x00FFFF));
    EXPECT_EQ(box->Selected(), 0x00FFFFu);
    EXPECT_EQ(changes, 1);
    for (int outside : {-1, 16}) box->UserPick(outside);
    EXPECT_EQ(box->Selected(), 0x00FFFFu);
    EXPECT_EQ(changes, 1);

    // A colour that is not listed is added, so that the box can still show it.
    box->SetSelected(0x123456);
    EXPECT_EQ(box->Count(), 17);
    EXPECT_EQ(box->Selected(), 0x123456u);
    EXPECT_EQ(changes, 1);
}

// One notch of the wheel over the box, downwards.
void WheelDown(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Scrolling the page past a colour box leaves its colour alone; once the user has put the focus
// on it, the wheel chooses as a pick does.
TEST(ColorBox, TheWheelChangesOnlyAFocusedBox) {
    QWidget parent;
    auto* box = new ui::TColorBox(&parent, "ColorBox9", 10, 20, 145, 22, 0x008000);
    int changes = 0;
    box->OnChange = [&] { ++changes; };
    parent.show();
    ASSERT_FALSE(box->hasFocus());
    WheelDown(box);
    EXPECT_EQ(box->Selected(), 0x008000u);
    EXPECT_EQ(changes, 0);

    parent.activateWindow();
    box->setFocus();
    QApplication::processEvents();
    if (!box->hasFocus()) GTEST_SKIP() << "the platform gives no focus";
    WheelDown(box);
    EXPECT_EQ(box->Selected(), ui::TColorBox::StandardColors()[3].color);
    EXPECT_EQ(changes, 1);
}

}  // namespace
