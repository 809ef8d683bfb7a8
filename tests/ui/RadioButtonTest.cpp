// A group of radio buttons in a frame: Page Down and Page Up move through it as the arrow keys do,
// a page at a time, and a check set from code is where the group's keys go on from.
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/KeyboardWindow.h"
#include "support/Wait.h"
#include "ui/Controls.h"
#include "ui/InputRules.h"
#include "ui/Style.h"

namespace {

constexpr int kPitch = 30;

// Twelve buttons 30 pixels apart in a frame whose view is 100 pixels high, so a page is three
// buttons; the last is hidden. Each click is noted. The window keeps its focus on what it shows
// and its frame scrolls to the focus, as the editor's window does.
class RadioGroup : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 140);
        other->move(210, 0);
        for (int k = 1; k <= 12; ++k) {
            auto* b = new ui::TRadioButton(frame->Content(), std::string("R").append(std::to_string(k)).c_str(), 4,
                                           ui::kRingRoom.top() + kPitch * (k - 1), 61, 17, "Tile " + std::to_string(k),
                                           k != 12);
            b->OnClick = [this, k] { clicks.push_back(k); };
            buttons.push_back(b);
        }
        window.show();
        ASSERT_TRUE(testing_support::WaitActive(&window));
        // The window's focus rules in force, as in the editor's window.
        ui::SetFocusRest(new QWidget(&window));
        frame->UpdateRange();
        ASSERT_EQ(frame->viewport()->height(), 100);
    }
    ui::TRadioButton* B(int k) { return buttons[static_cast<std::size_t>(k - 1)]; }
    int Checked() {
        for (int k = 1; k <= 12; ++k)
            if (B(k)->Checked()) return k;
        return 0;
    }

    QWidget window;
    ui::TScrollBox* frame = new ui::TScrollBox(&window, "Frame", 0, 0, 200, 100);
    QLineEdit* other = new QLineEdit(&window);
    std::vector<ui::TRadioButton*> buttons;
    std::vector<int> clicks;
};

}  // namespace

// From the checked button a key checks the button it moves to, as a user's click does; from a
// button that is not checked it moves the focus only. At the group's end nothing moves, not even
// the frame.
TEST_F(RadioGroup, PageKeysMoveAPageAsTheArrowKeysMoveOne) {
    const struct {
        int checked, focused;
        Qt::Key key;
        int to;  // the button the focus goes to, or 0: it stays
    } cases[] = {
        {1, 1, Qt::Key_Down, 2},     {1, 1, Qt::Key_PageDown, 4}, {9, 9, Qt::Key_PageDown, 11},
        {11, 11, Qt::Key_PageDown, 0}, {6, 6, Qt::Key_PageUp, 3},  {2, 2, Qt::Key_PageUp, 1},
        {1, 1, Qt::Key_PageUp, 0},   {1, 5, Qt::Key_Down, 6},     {1, 5, Qt::Key_PageDown, 8},
        {1, 5, Qt::Key_PageUp, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from R" + std::to_string(c.focused) + " with R" + std::to_string(c.checked) + " checked, " +
                     QTest::toString(c.key));
        B(c.checked)->SetChecked(true);
        B(c.focused)->setFocus(Qt::OtherFocusReason);
        clicks.clear();
        const int scrolled = frame->VertPosition();
        QTest::keyClick(window.windowHandle(), c.key);
        const int at = c.to ? c.to : c.focused;
        EXPECT_EQ(QApplication::focusWidget(), B(at));
        EXPECT_TRUE(testing_support::ShownWhole(B(at)));
        const bool fromChecked = c.checked == c.focused;
        EXPECT_EQ(Checked(), fromChecked ? at : c.checked);
        EXPECT_EQ(clicks, fromChecked && c.to ? std::vector<int>{c.to} : std::vector<int>{});
        if (!c.to) {
            EXPECT_EQ(frame->VertPosition(), scrolled);
        }
    }
}

// A check set from code makes that button the group's one Tab stop; where another button of the
// group has the focus the focus follows it, and nowhere else.
TEST_F(RadioGroup, ACheckFromCodeIsWhereTheKeysGoOn) {
    B(3)->SetChecked(true);
    B(3)->setFocus(Qt::OtherFocusReason);
    B(9)->SetChecked(true);
    EXPECT_EQ(QApplication::focusWidget(), B(9));
    EXPECT_TRUE(testing_support::ShownWhole(B(9)));
    for (int k = 1; k <= 12; ++k) EXPECT_EQ((B(k)->focusPolicy() & Qt::TabFocus) != 0, k == 9) << k;

    other->setFocus(Qt::OtherFocusReason);
    B(2)->SetChecked(true);
    EXPECT_EQ(QApplication::focusWidget(), other);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ((B(k)->focusPolicy() & Qt::TabFocus) != 0, k == 2) << k;
}

// The room kept around a button for its focus ring is the page's while no ring shows there: a
// click in it reaches no button, as before the ring had room. A click on the button's rectangle
// gives it the keyboard, and on its indicator or caption checks it; with the ring shown, a click
// on the ring leaves the check.
TEST_F(RadioGroup, TheRoomForTheRingTakesNoClickWhileNoRingShowsThere) {
    const struct {
        const char* where;
        QPoint at;  // from the top left of the rectangle the button's indicator and caption show in
        bool focuses, checks;
    } cases[] = {
        {"left of the indicator", {-2, 8}, false, false}, {"above the caption", {30, -2}, false, false},
        {"below the caption", {30, 18}, false, false},    {"right of the rectangle", {62, 8}, false, false},
        {"on the indicator", {6, 8}, true, true},         {"on the caption", {30, 8}, true, true},
        {"past the caption's end", {58, 8}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        B(1)->SetChecked(true);
        other->setFocus(Qt::OtherFocusReason);
        clicks.clear();
        const QPoint at = B(3)->mapTo(&window, QPoint(ui::kRingRoom.left(), ui::kRingRoom.top()) + c.at);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_EQ(QApplication::focusWidget() == B(3), c.focuses);
        EXPECT_EQ(Checked(), c.checks ? 3 : 1);
    }
    // Focused, the ring shows in the room: a click on it is the button's, and checks nothing.
    B(1)->SetChecked(true);
    B(3)->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, B(3)->mapTo(&window, QPoint(1, 10)));
    EXPECT_EQ(QApplication::focusWidget(), B(3));
    EXPECT_EQ(Checked(), 1);
}
