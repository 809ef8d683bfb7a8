// A frame inside a frame, in a window lower and narrower than both: what the user sees of a list
// is its rectangle clipped by every frame it stands in and by the window, and that alone decides
// Tab's stops, which key acts, and how far each frame scrolls.
#include <string>
#include <vector>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/KeyboardWindow.h"
#include "support/Wait.h"
#include "ui/Controls.h"
#include "ui/InputRules.h"

using testing_support::ShownWhole;
using testing_support::WaitActive;

namespace {

// The window shows the outer frame's view down to 200 of its 300 rows; the inner frame stands at
// 100 in the outer one's content and runs 300 rows, past the window's foot. The outer frame's bar
// reaches 200 rows down its content of 500, so the window can show its content down to row 400.
class NestedFrames : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 200);
        // The outer frame's content 500 rows long, the inner frame's 600.
        (new QWidget(outer->Content()))->setGeometry(0, 499, 10, 1);
        (new QWidget(inner->Content()))->setGeometry(0, 599, 10, 1);
        window.show();
        ASSERT_TRUE(WaitActive(&window));
        ui::SetFocusRest(rest);
        outer->UpdateRange();
        inner->UpdateRange();
        QApplication::processEvents();
        ASSERT_EQ(outer->verticalScrollBar()->maximum(), 200);
        ASSERT_EQ(inner->verticalScrollBar()->maximum(), 300);
    }
    ui::TComboBox* List(QWidget* parent, const char* name, int left, int top) {
        auto* list = new ui::TComboBox(parent, name, left, top, 100, 21);
        list->SetItems({"zero", "one", "two"});
        list->SetItemIndex(0);
        list->OnChange = [this, list] { changed.push_back(list); };
        return list;
    }
    void Press(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

    QWidget window;
    QWidget* rest = new QWidget(&window);
    ui::TScrollBox* outer = new ui::TScrollBox(&window, "Outer", 0, 0, 250, 300);
    ui::TScrollBox* inner = new ui::TScrollBox(outer->Content(), "Inner", 0, 100, 200, 300);
    // Made in this order, which is Tab's.
    ui::TComboBox* near = List(inner->Content(), "Near", 10, 90);        // the window's foot cuts it
    ui::TComboBox* deep = List(inner->Content(), "Deep", 10, 400);       // both frames scroll to it
    ui::TComboBox* beyond = List(outer->Content(), "Beyond", 10, 470);   // past what the window can show
    ui::TComboBox* cut = List(&window, "Cut", 350, 10);                  // the window's right edge cuts it
    std::vector<ui::TComboBox*> changed;
};

}  // namespace

// Tab stops on the lists some scroll can show whole, each then shown whole by its frames, inner
// then outer; a list that no scroll brings into the window's view, and one the window's edge cuts
// outside any frame, are no stops.
TEST_F(NestedFrames, TabStopsOnlyOnWhatTheFramesCanShowWhole) {
    const std::vector<ui::TComboBox*> want = {near, deep, near};
    for (std::size_t i = 0; i < want.size(); ++i) {
        Press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), want[i]) << "stop " << i;
        EXPECT_TRUE(ShownWhole(want[i])) << "stop " << i << ": " << want[i]->objectName().toStdString();
    }
    EXPECT_GT(inner->VertPosition(), 0) << "the inner frame did not scroll to Deep";
    EXPECT_TRUE(changed.empty());
}

// A key for a focused list shown in part acts, and the frames then show it whole; one for a list
// the frames show nothing of only brings it into view; one for a list no scroll can show, or that
// the window's edge cuts outside any frame, reaches nothing and the keyboard goes to the rest.
TEST_F(NestedFrames, AKeyActsOnWhatTheUserSeesAndShowsItWhole) {
    const struct {
        const char* how;
        ui::TComboBox* list;
        int outerAt, innerAt;
        bool acts, kept;  // the key changes the list; the list keeps the keyboard
    } rows[] = {
        {"cut by the window's foot", near, 0, 0, true, true},
        {"cut by the window's foot inside the inner frame's view", deep, 100, 210, true, true},
        {"cut by the inner frame's foot", deep, 200, 110, true, true},
        {"cut by the outer frame's top", near, 200, 0, true, true},
        {"scrolled out of the inner frame's view", deep, 200, 0, false, true},
        {"past what the window can show", beyond, 200, 0, false, false},
        {"cut by the window's right edge", cut, 0, 0, false, false},
    };
    for (const auto& row : rows) {
        row.list->setFocus(Qt::OtherFocusReason);
        row.list->SetItemIndex(0);
        changed.clear();
        outer->SetVertPosition(row.outerAt);
        inner->SetVertPosition(row.innerAt);
        ASSERT_EQ(outer->VertPosition(), row.outerAt) << row.how;
        ASSERT_EQ(inner->VertPosition(), row.innerAt) << row.how;
        ASSERT_FALSE(ShownWhole(row.list)) << row.how;
        Press(Qt::Key_Down);
        EXPECT_EQ(changed.size(), row.acts ? 1u : 0u) << row.how;
        EXPECT_EQ(row.list->ItemIndex(), row.acts ? 1 : 0) << row.how;
        EXPECT_EQ(QApplication::focusWidget() == row.list, row.kept) << row.how;
        if (row.kept) {
            EXPECT_TRUE(ShownWhole(row.list)) << row.how;
        }
    }
}
