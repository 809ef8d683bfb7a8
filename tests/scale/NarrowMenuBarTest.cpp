// Runs at each scale factor: the menu bar of a window too narrow for all its items, walked by keys.
// The items the bar has no room for stand in the list behind Qt's "»" button; wherever the walk
// stands, the user sees the item highlighted, on the bar or in that list, and Return opens it.
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "support/Highlight.h"
#include "support/KeyboardWindow.h"

using namespace testing_support;

namespace {

// The menu a walk opened for an item, if it is open: the top popup.
QMenu* OpenMenu(QAction* item) {
    return item->menu() && QApplication::activePopupWidget() == item->menu() ? item->menu() : nullptr;
}

// What a page shows once it is open: the edit mode, the first group box's caption and its frame.
struct Page {
    int mode;
    const char* caption;
    int frame;
};

// The page each top item opens, or for an item with a menu the page of its menu's first entry; Files
// opens none (its first entry loads an image).
const struct {
    const char* item;
    Page page;
} kOpens[] = {
    {"Files", {-1, "", 0}},
    {"Change Levels", {2, "Level Data", 3}},
    {"Change Column Arrangements", {3, "Columns", 5}},
    {"Change Block Arrangements", {1, "Block Arrangement", 2}},
    {"Change Palette Arrangements", {4, "Pallettes", 5}},
    {"Alter Doorways", {5, "Doorways", 7}},
    {"Sprite Workshop", {6, "Doorways", 8}},
    {"Brask's Lab", {7, "", 10}},
    {"Enemies", {8, "", 11}},
    {"Change Static Screen", {9, "Static Screen Setup", 2}},
};

// The window widths tried, each with the fewest top items the bar has no room for there.
const struct {
    int width;
    int fewestHidden;
} kWidths[] = {{800, 1}, {480, 4}};

}  // namespace

class NarrowMenuBar : public KeyboardWindow {
protected:
    void SetUp() override {
        KeyboardWindow::SetUp();
        bar = window.findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        top = bar->actions();
        ASSERT_EQ(top.size(), std::size(kOpens));
        for (qsizetype i = 0; i < top.size(); ++i) ASSERT_EQ(top[i]->text(), kOpens[i].item);
        button = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        ASSERT_NE(button, nullptr);
    }

    // The window made `width` wide, where the bar has no room for `fewestHidden` items or more.
    void Narrow(int width, int fewestHidden) {
        window.resize(width, 450);
        QApplication::processEvents();
        ASSERT_TRUE(button->isVisible());
        ASSERT_NE(button->menu(), nullptr);
        list = button->menu();
        ASSERT_GE(list->actions().size(), fewestHidden);
        // The bar's order: the items it has no room for are its last ones.
        ASSERT_EQ(list->actions(), top.mid(top.size() - list->actions().size()));
    }

    bool Hidden(int i) const { return list->actions().contains(top[i]); }

    void PressKey(Qt::Key key) { testing_support::PressKey(window, key); }

    // What the user sees of the walk: the items the bar draws highlighted, the "»" button drawn
    // highlighted, and the items drawn highlighted in the list behind it, if it is open where the
    // screen shows it.
    std::string Seen() const {
        std::string seen;
        const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        for (qsizetype i = 0; i < top.size(); ++i)
            if (!list->actions().contains(top[i]) && Lit(shot, bar->actionGeometry(top[i]), highlight))
                seen += "bar[" + top[i]->text().toStdString() + "] ";
        if (Lit(shot, button->geometry(), button->palette().color(QPalette::Highlight))) seen += ">> ";
        if (list->isVisible()) {
            seen += "list";
            if (!list->screen()->geometry().contains(list->geometry())) seen += "(off screen)";
            const QImage rows = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (QAction* a : list->actions())
                if (Lit(rows, list->actionGeometry(a), list->palette().color(QPalette::Highlight)))
                    seen += "[" + a->text().toStdString() + "]";
            seen += " ";
        }
        return seen;
    }

    // What the user should see with the walk on item `i`.
    std::string Shows(int i) const {
        const std::string text = top[i]->text().toStdString();
        return Hidden(i) ? ">> list[" + text + "] " : "bar[" + text + "] ";
    }

    // The first entry of a menu the walk opened is drawn highlighted.
    static bool FirstEntryLit(QMenu* menu) {
        const QImage shot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return Lit(shot, menu->actionGeometry(menu->actions().front()), menu->palette().color(QPalette::Highlight));
    }

    // Closes what a walk left open and gives the window the keyboard back.
    void EndWalk() {
        while (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
        if (Walked(bar)) PressKey(Qt::Key_Escape);
        Reactivate();
        ASSERT_EQ(Walked(bar), nullptr);
    }

    QMenuBar* bar = nullptr;
    QList<QAction*> top;
    QToolButton* button = nullptr;
    QMenu* list = nullptr;
};

// F10 then Right round all the items and Left back round: each step shows its item alone
// highlighted, on the bar or, for an item the bar has no room for, in the open list behind the
// highlighted "»" button; no key reaches the list that had the keyboard, which has it again after
// Escape. Return then opens the item the walk stands on: its page, or its menu with the first entry
// highlighted, whose page Return opens.
TEST_F(NarrowMenuBar, EveryItemIsSeenWhereTheWalkStandsAndOpensByKeys) {
    const int n = static_cast<int>(top.size());
    for (const auto& w : kWidths) {
        SCOPED_TRACE("width " + std::to_string(w.width));
        ASSERT_NO_FATAL_FAILURE(Narrow(w.width, w.fewestHidden));
        ed.Menu("BrasksLab1");
        auto* focused = ed.Control<ui::TComboBox>("CrawLeftA");
        ClickText(focused);
        Reactivate();
        ASSERT_EQ(QApplication::focusWidget(), focused);
        const rom::RomImage before = ed.State().RomImage;

        PressKey(Qt::Key_F10);
        EXPECT_EQ(Seen(), Shows(0));
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            for (int step = 1; step <= n; ++step) {
                PressKey(key);
                const int at = ((key == Qt::Key_Right ? step : -step) + n) % n;
                EXPECT_EQ(Seen(), Shows(at)) << QTest::toString(key) << " step " << step;
                // No menu opens on the way, the hidden item's own neither.
                EXPECT_EQ(OpenMenu(top[at]), nullptr) << "step " << step;
            }
        }
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(Seen(), "");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), focused);
        EXPECT_EQ(ed.State().EditMode, 7);
        EXPECT_EQ(ed.State().RomImage, before);

        for (int i = 0; i < n; ++i) {
            const std::string item = top[i]->text().toStdString();
            SCOPED_TRACE(item);
            PressKey(Qt::Key_F10);
            for (int step = 0; step < i; ++step) PressKey(Qt::Key_Right);
            ASSERT_EQ(Seen(), Shows(i));
            PressKey(Qt::Key_Return);
            if (top[i]->menu()) {
                // The menu opens with its first entry highlighted; a hidden item stays highlighted
                // in the list beside it.
                QMenu* menu = OpenMenu(top[i]);
                ASSERT_NE(menu, nullptr);
                EXPECT_TRUE(FirstEntryLit(menu));
                EXPECT_EQ(Seen(), Shows(i));
                if (kOpens[i].page.mode < 0) {
                    EndWalk();
                    continue;
                }
                PressKey(Qt::Key_Return);
            }
            const Page& page = kOpens[i].page;
            EXPECT_EQ(ed.State().EditMode, page.mode);
            EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox1")->Caption(), page.caption);
            EXPECT_TRUE(ui::Visible(ed.Control("ScrollBox" + std::to_string(page.frame))));
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(Walked(bar), nullptr);
            EXPECT_EQ(Seen(), "");
            EndWalk();
        }
    }
}

// A walk that comes from an open menu opens the menu of each item it reaches, the menus of items
// the bar has no room for as well: beside the list, which shows the item highlighted. Escape there
// closes the menu and leaves the walk on its item, from where Left and Right only highlight, and
// the next Escape ends the walk, as a click elsewhere does.
TEST_F(NarrowMenuBar, FromAnOpenMenuTheWalkOpensTheMenusOfHiddenItems) {
    const int n = static_cast<int>(top.size());
    for (const auto& w : kWidths) {
        SCOPED_TRACE("width " + std::to_string(w.width));
        ASSERT_NO_FATAL_FAILURE(Narrow(w.width, w.fewestHidden));
        PressKey(Qt::Key_F10);
        PressKey(Qt::Key_Down);
        ASSERT_NE(OpenMenu(top[0]), nullptr);
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
            for (int step = 1; step <= n; ++step) {
                PressKey(key);
                const int at = ((key == Qt::Key_Right ? step : -step) + n) % n;
                EXPECT_EQ(Seen(), Shows(at)) << QTest::toString(key) << " step " << step;
                if (top[at]->menu()) {
                    QMenu* menu = OpenMenu(top[at]);
                    ASSERT_NE(menu, nullptr) << "step " << step;
                    EXPECT_TRUE(FirstEntryLit(menu)) << "step " << step;
                } else {
                    EXPECT_EQ(QApplication::activePopupWidget(), Hidden(at) ? list : nullptr) << "step " << step;
                }
            }
        }
        const int last = n - 1;
        ASSERT_TRUE(Hidden(last) && top[last]->menu());
        PressKey(Qt::Key_Left);
        ASSERT_NE(OpenMenu(top[last]), nullptr);
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(OpenMenu(top[last]), nullptr);
        EXPECT_EQ(Seen(), Shows(last));
        // From there Left and Right only highlight, as after Escape in a menu of the bar.
        PressKey(Qt::Key_Right);
        EXPECT_EQ(Seen(), Shows(0));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        PressKey(Qt::Key_Left);
        EXPECT_EQ(Seen(), Shows(last));
        EXPECT_EQ(QApplication::activePopupWidget(), list);
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(Seen(), "");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EndWalk();

        // A click elsewhere in the window ends a walk that stands in the list, as it does on the bar.
        PressKey(Qt::Key_F10);
        PressKey(Qt::Key_Left);
        ASSERT_EQ(Seen(), Shows(last));
        QTest::mouseClick(ed.Control("GroupBox2"), Qt::LeftButton, {}, QPoint(50, 50));
        EXPECT_EQ(Seen(), "");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Walked(bar), nullptr);
        EndWalk();
    }
}
