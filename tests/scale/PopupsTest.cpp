// Runs at each scale factor. A list's popup follows its list: where the list goes out of sight (the
// window narrowed or lowered over it, its frame or the window's sideways scroll taken away from it,
// its page hidden) the popup
// closes without a choice, and the keys and the click meant for the popup change no byte. F10, or
// Alt pressed and released alone, in an open popup closes it without a choice and starts the menu
// bar's walk; Alt with another key or a click does not, nor one pressed in a popup closed since.
// Every kind of list alike: the lists and the colour lists.
#include <algorithm>
#include <functional>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/KeyboardWindow.h"
#include "ui/ColorBox.h"
#include "ui/InputRules.h"
#include "ui/MenuBar.h"

using namespace testing_support;

namespace {

enum class Change { Narrow, Lower, Scroll, ScrollWindow, HidePage };
enum class Finish { Keys, Click };

struct Row {
    const char* how;
    const char* page;  // the menu item that opens the list's page
    const char* list;
    Change change;
    int size;  // the window's new width or height; the window's width while it scrolls sideways
};
const Row kRows[] = {
    {"the Lab's window narrowed to 800", "BrasksLab1", "BertAttackA", Change::Narrow, 800},
    {"the workshop's window narrowed to 500", "SpriteWorkshop1", "SpriteTile01Mode", Change::Narrow, 500},
    {"the Lab's window lowered to 350", "BrasksLab1", "JumpL", Change::Lower, 350},
    {"its frame scrolled away from it", "BrasksLab1", "JumpL", Change::Scroll, 0},
    {"its page hidden by another page's menu item", "BrasksLab1", "BertAttackA", Change::HidePage, 0},
    {"the palette page's window narrowed to 900", "Round14", "ColorBox1", Change::Narrow, 900},
    {"the palette page's window lowered to 300", "Round14", "ColorBox4", Change::Lower, 300},
    {"the palette page hidden by another page's menu item", "Round14", "ColorBox2", Change::HidePage, 0},
    {"the Lab's window, 800 wide, scrolled sideways away from it", "BrasksLab1", "BertAttackA", Change::ScrollWindow, 800},
    {"the Enemies page's window, 640 wide, scrolled sideways away from it", "Enemies1", "BossLife",
     Change::ScrollWindow, 640},
    {"the palette page's window, 900 wide, scrolled sideways away from it", "Round14", "ColorBox1",
     Change::ScrollWindow, 900},
};

// What a user does with a list, and what it shows, for every kind of list.
ui::TComboBox* AsTextList(QComboBox* list) { return dynamic_cast<ui::TComboBox*>(list); }
int Chosen(QComboBox* list) {
    ui::TComboBox* t = AsTextList(list);
    return t ? t->ItemIndex() : list->currentIndex();
}
std::string Shows(QComboBox* list) {
    ui::TComboBox* t = AsTextList(list);
    return t ? t->Text() : list->currentText().toStdString();
}
void UserPick(QComboBox* list, int i) {
    if (ui::TComboBox* t = AsTextList(list))
        t->UserPick(i);
    else
        dynamic_cast<ui::TColorBox&>(*list).UserPick(i);
}

// Where the user's keyboard and mouse go: to the popup while one is open, else to the window the
// desktop shows at that place (none beside the window).
QWindow* WindowAt(QPoint global) {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->frameGeometry().contains(global))
            return w->windowHandle();
    return nullptr;
}

// A key as the keyboard sends it: to the popup while one is open, at once, else to the window.
void Key(QWidget& window, Qt::Key key) {
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, key);
    else
        PressKey(window, key);
}

// Where the keyboard sends a key now: to the popup while one is open, else to the window.
QWindow* KeyboardIn(QWidget& window) {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->windowHandle() : window.windowHandle();
}

// The scroll bar the open popup shows; none where it shows none.
QScrollBar* PopupScrollBar() {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return nullptr;
    for (QScrollBar* bar : popup->findChildren<QScrollBar*>())
        if (bar->isVisible()) return bar;
    return nullptr;
}

// Opens the popup of `list` by a click on its arrow, as a user opens it.
void OpenByArrow(QWidget& window, QComboBox* list) {
    const QPoint arrow = list->mapTo(&window, QPoint(list->width() - 6, list->height() / 2));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, arrow);
}

// Where entry `i` of the open popup of `list` stands on the screen.
QPoint EntryAt(QComboBox* list, int i) {
    QAbstractItemView* view = list->view();
    return view->viewport()->mapToGlobal(view->visualRect(view->model()->index(i, 0)).center());
}

}  // namespace

using PopupOfAListOutOfSight = KeyboardWindow;
using MenuBarWalkFromAPopup = KeyboardWindow;

// Each row's change is made with the popup of its list open (opened by a click on the list's
// arrow), then the user goes on as in the popup: Down, Down, Return, or a click where the popup
// showed the entry those keys reach. Each at once, before the window has gone idle after the
// change, and once it has: either way the popup is closed, no byte changes and the list shows the
// entry it showed. (Qt itself closes the popup of a list hidden with its page.)
TEST_F(PopupOfAListOutOfSight, ClosesWithoutAChoice) {
    const QSize full = window.size();
    for (const Row& row : kRows)
        for (const Finish finish : {Finish::Keys, Finish::Click})
            for (const bool idle : {true, false}) {
                const std::string what = std::string(row.list) + ", " + row.how + ", then " +
                                         (finish == Finish::Keys ? "Down, Down, Return" : "a click on an entry") +
                                         (idle ? " once idle" : " at once");
                SCOPED_TRACE(what);
                window.resize(full);
                ed.Menu(row.page);
                Reactivate();
                auto* list = ed.Control<QComboBox>(row.list);
                ASSERT_NE(list, nullptr);
                // Every frame it stands in at its top, where the full window shows the list whole.
                for (QWidget* a = list->parentWidget(); a; a = a->parentWidget())
                    if (auto* frame = dynamic_cast<ui::TScrollBox*>(a)) frame->SetVertPosition(0);
                // A window narrower than the page scrolled sideways to show the list whole.
                if (row.change == Change::ScrollWindow) {
                    window.resize(row.size, full.height());
                    QApplication::processEvents();
                    ui::ScrollIntoView(list);
                }
                ASSERT_TRUE(ui::InSight(list) && ShownWhole(list));
                UserPick(list, 0);  // from the first entry, Down, Down reach another
                OpenByArrow(window, list);
                QAbstractItemView* view = list->view();
                ASSERT_TRUE(view->isVisible()) << "the popup opened";
                const int index = Chosen(list);
                const std::string text = Shows(list);
                ASSERT_EQ(index, 0);
                const QPoint at = EntryAt(list, std::min(2, list->count() - 1));
                const rom::RomImage before = ed.State().RomImage;

                switch (row.change) {
                case Change::Narrow: window.resize(row.size, full.height()); break;
                case Change::Lower: window.resize(full.width(), row.size); break;
                case Change::Scroll: {
                    ui::TScrollBox* frame = FrameOf(list);
                    const int top = list->mapTo(frame->Content(), QPoint(0, 0)).y();
                    frame->SetVertPosition(top > frame->viewport()->height() ? 0 : top + list->height() + 10);
                    break;
                }
                case Change::ScrollWindow: SidewaysBar(window)->setValue(0); break;
                case Change::HidePage: ed.Menu("Round11"); break;
                }
                if (row.change == Change::Narrow || row.change == Change::Lower) {
                    ASSERT_EQ(window.size(), row.change == Change::Narrow ? QSize(row.size, full.height())
                                                                         : QSize(full.width(), row.size));
                }
                if (idle) {
                    QApplication::processEvents();
                    EXPECT_FALSE(view->isVisible()) << "the popup closed by the time the window went idle";
                }
                ASSERT_TRUE(ui::SeenNow(list) == ui::Seen::Nothing || !ui::InSight(list)) << "the list went out of sight";

                // The list a click lands on where the popup has closed: the window's scroll may have
                // brought another list there, and a click on a list opens its own popup.
                QComboBox* other = nullptr;
                if (finish == Finish::Keys) {
                    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) Key(window, key);
                } else if (QWindow* target = WindowAt(at)) {
                    for (QWidget* w = QApplication::widgetAt(at); w && !other; w = w->parentWidget())
                        if (auto* l = qobject_cast<QComboBox*>(w); l && l != list) other = l;
                    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(at));
                }
                QApplication::processEvents();
                EXPECT_FALSE(view->isVisible()) << "the popup closed";
                if (other)
                    EXPECT_EQ(QApplication::activePopupWidget(), other->view()->window())
                        << "the click opened the popup of " << other->objectName().toStdString() << ", which it landed on";
                else
                    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
                EXPECT_TRUE(ed.State().RomImage == before) << "a byte was written";
                EXPECT_EQ(Chosen(list), index);
                EXPECT_EQ(Shows(list), text);
                ASSERT_TRUE(ClosePopups());
            }
    window.resize(full);
}

// A list that the window's edge cuts keeps its popup open while the window shows some of the list,
// also through a resize, and a click on an entry chooses it, as for a list its frame cuts: the
// window scrolls sideways to it. Once the window shows nothing of the list, narrowed over it or its
// sideways scroll taken away from it, the popup closes without a choice.
TEST_F(PopupOfAListOutOfSight, OnACutListClosesOnlyWhenNothingOfItShows) {
    const QSize full = window.size();
    ed.Menu("BrasksLab1");
    Reactivate();
    auto* list = ed.Control<ui::TComboBox>("BertAttackA");
    ASSERT_NE(list, nullptr);
    list->UserPick(0);
    const int left = list->mapTo(&window, QPoint(0, 0)).x();
    window.resize(left + list->width() - 2, full.height());
    QApplication::processEvents();
    ASSERT_EQ(ui::SeenNow(list), ui::Seen::Part);
    OpenByArrow(window, list);
    ASSERT_TRUE(list->view()->isVisible()) << "the popup opened";
    window.resize(left + list->width() - 3, full.height());
    QApplication::processEvents();
    EXPECT_TRUE(list->view()->isVisible()) << "still open where the window shows some of the list";
    const rom::RomImage before = ed.State().RomImage;
    const QPoint at = EntryAt(list, 1);
    QWindow* popup = list->view()->window()->windowHandle();
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->mapFromGlobal(at));
    EXPECT_EQ(list->ItemIndex(), 1) << "the entry clicked is chosen";
    EXPECT_FALSE(ed.State().RomImage == before) << "and its byte written";

    // The window `width` wide, scrolled sideways to show the list whole, its popup open, then `away`.
    const auto closesWithoutAChoice = [&](const char* how, int width, const std::function<void()>& away) {
        SCOPED_TRACE(how);
        window.resize(width, full.height());
        QApplication::processEvents();
        ui::ScrollIntoView(list);
        ASSERT_TRUE(ShownWhole(list));
        OpenByArrow(window, list);
        ASSERT_TRUE(list->view()->isVisible()) << "the popup opened";
        away();
        QApplication::processEvents();
        ASSERT_EQ(ui::SeenNow(list), ui::Seen::Nothing);
        EXPECT_FALSE(list->view()->isVisible()) << "closed once the window shows nothing of the list";
        const rom::RomImage seen = ed.State().RomImage;
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) Key(window, key);
        EXPECT_TRUE(ed.State().RomImage == seen) << "a byte was written";
        EXPECT_EQ(list->ItemIndex(), 1);
        ASSERT_TRUE(ClosePopups());
    };
    closesWithoutAChoice("the window narrowed over the list", left + list->width() - 2, [&] {
        SidewaysBar(window)->setValue(0);
        window.resize(left, full.height());
    });
    closesWithoutAChoice("the window's sideways scroll taken away from the list", left - 10,
                         [&] { SidewaysBar(window)->setValue(0); });
    window.resize(full);
}

// F10, or Alt pressed and released alone, with a list's popup open closes the popup without a choice
// and starts the menu bar's walk on "Files", as anywhere else; the walk's keys then go to the walk:
// Right goes on to the next item, and Return opens its menu. Alt held with another key or with a
// click of the mouse (on the popup's scroll bar, where it has one), or an Alt pressed in a popup
// that closed before its release (a switch to another window), is no such Alt: the popup open then
// stays open, and no walk starts. No byte is written on the way.
TEST_F(MenuBarWalkFromAPopup, OnlyF10OrAltAloneClosesThePopupAndStartsTheWalk) {
    struct Row {
        const char* page;
        const char* list;
        bool scrolls;  // its popup shows a scroll bar
    };
    const Row rows[] = {{"BrasksLab1", "CrawLeftA", false}, {"Enemies1", "EnemySelection", true},
                        {"SpriteWorkshop1", "SpriteTile01Mode", false}, {"Round14", "ColorBox1", false}};
    // What the user does with the popup open, one key at a time, each where the keyboard is then.
    struct Act {
        const char* name;
        void (*does)(QWidget& window);
        bool walks;
        bool onTheBar = false;  // only for a popup with a scroll bar
    };
    const Act acts[] = {
        {"F10", [](QWidget& w) { QTest::keyClick(KeyboardIn(w), Qt::Key_F10); }, true},
        {"Alt", [](QWidget& w) { QTest::keyClick(KeyboardIn(w), Qt::Key_Alt); }, true},
        {"Ctrl+Alt", [](QWidget& w) { QTest::keyClick(KeyboardIn(w), Qt::Key_Alt, Qt::ControlModifier); }, false},
        {"Alt+End, then Alt let go", [](QWidget& w) { QTest::keyClick(KeyboardIn(w), Qt::Key_End, Qt::AltModifier); },
         false},
        {"Alt pressed, the popup closed by a switch to another window, then Alt+Down and Alt let go",
         [](QWidget& w) {
             QTest::keyPress(KeyboardIn(w), Qt::Key_Alt);
             // Leaving the application closes its popups, as Qt does; the Alt let go in the other
             // window is not seen here.
             QApplication::activePopupWidget()->close();
             QTest::keyPress(KeyboardIn(w), Qt::Key_Down, Qt::AltModifier);
             QTest::keyRelease(KeyboardIn(w), Qt::Key_Down, Qt::AltModifier);
         },
         false},
        {"Alt pressed, a click on the popup's scroll bar, then Alt let go",
         [](QWidget& w) {
             QTest::keyPress(KeyboardIn(w), Qt::Key_Alt);
             // Below its thumb, which stands at the top: the click pages the popup on.
             QScrollBar* scroll = PopupScrollBar();
             const int was = scroll->value();
             QTest::mouseClick(KeyboardIn(w), Qt::LeftButton, Qt::AltModifier,
                               scroll->mapTo(scroll->window(), QPoint(scroll->width() / 2, scroll->height() * 3 / 4)));
             EXPECT_GT(scroll->value(), was) << "the click paged the popup on";
             QTest::keyRelease(KeyboardIn(w), Qt::Key_Alt);
         },
         false, true},
    };
    auto* bar = window.findChild<ui::TMainMenu*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> top = bar->actions();
    ASSERT_GE(top.size(), 2);
    for (const Row& row : rows)
        for (const Act& act : acts) {
            if (act.onTheBar && !row.scrolls) continue;
            SCOPED_TRACE(std::string(row.list) + ", " + act.name);
            ed.Menu(row.page);
            Reactivate();
            auto* list = ed.Control<QComboBox>(row.list);
            ASSERT_NE(list, nullptr);
            ui::ScrollIntoView(list);
            OpenByArrow(window, list);
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_TRUE(popup && list->view()->isVisible()) << "the popup opened";
            ASSERT_EQ(PopupScrollBar() != nullptr, row.scrolls) << "a scroll bar in the popup";
            const int index = Chosen(list);
            const rom::RomImage before = ed.State().RomImage;
            act.does(window);
            QApplication::processEvents();
            if (act.walks) {
                EXPECT_FALSE(list->view()->isVisible()) << "the popup closed";
                EXPECT_EQ(Walked(bar), top[0]) << "the walk stands on Files";
                PressKey(window, Qt::Key_Right);
                EXPECT_EQ(Walked(bar), top[1]) << "Right went on to the next item";
                PressKey(window, Qt::Key_Return);
                QWidget* menu = QApplication::activePopupWidget();
                EXPECT_TRUE(menu && menu == top[1]->menu()) << "Return opened the item's menu";
            } else {
                EXPECT_TRUE(list->view()->isVisible()) << "the popup is open";
                EXPECT_EQ(Walked(bar), nullptr) << "a walk started";
            }
            ASSERT_TRUE(ClosePopups());
            bar->EndWalk();
            EXPECT_TRUE(ed.State().RomImage == before) << "a byte was written";
            EXPECT_EQ(Chosen(list), index);
        }
}
