// Runs at each scale factor. Nothing changes that the user cannot see or did not choose: a key
// meant for a list scrolled out of view only brings it back, a page opened again by the menu walk
// has no list focused, and a frame stays where the user scrolled it when the window gets the
// keyboard back.
#include <functional>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/KeyboardWindow.h"
#include "ui/Seen.h"

using namespace testing_support;

namespace {

// The frame scrolled so that it shows nothing of `w`, as the wheel or the bar leaves it.
void ScrollAway(const QWidget* w) {
    ui::TScrollBox* frame = FrameOf(w);
    const int top = w->mapTo(frame->Content(), QPoint(0, 0)).y();
    const int view = frame->viewport()->height();
    frame->SetVertPosition(top > view ? 0 : top + w->height() + 10);
    ASSERT_TRUE(QRect(w->mapTo(frame->viewport(), QPoint(0, 0)), w->size())
                    .intersected(frame->viewport()->rect())
                    .isEmpty());
}

// The Tab stop after `w` in the order the controls were made.
QWidget* NextStop(QWidget* w) {
    QWidget* next = w->nextInFocusChain();
    while (next != w && !(next->isVisible() && (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()))
        next = next->nextInFocusChain();
    return next;
}

struct ListRow {
    const char* page;
    const char* list;
};
const ListRow kLists[] = {{"BrasksLab1", "JumpA"}, {"BrasksLab1", "CrawLeftA"}, {"Enemies1", "EnemyFrameSprite"}};

}  // namespace

using KeysStayInSight = KeyboardWindow;

// Whatever key comes for a focused list its frame shows nothing of, the image stays as it was and
// the frame scrolls to show the list, with the margin a Tab step leaves; the next key acts as usual,
// and Tab goes on from that list.
TEST_F(KeysStayInSight, AKeyForAListScrolledOutOfViewOnlyBringsItIntoView) {
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up,     Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home,
                            Qt::Key_A,    Qt::Key_7,      Qt::Key_Return,   Qt::Key_Space, Qt::Key_Delete};
    for (const ListRow& row : kLists) {
        ed.Menu(row.page);
        auto* list = ed.Control<ui::TComboBox>(row.list);
        ASSERT_NE(list, nullptr);
        ui::TScrollBox* frame = FrameOf(list);
        for (Qt::Key key : keys) {
            const std::string what = std::string(row.list) + ", key " + QTest::toString(key);
            ClickText(list);
            Reactivate();
            ASSERT_EQ(QApplication::focusWidget(), list) << what;
            ScrollAway(list);
            const rom::RomImage before = ed.State().RomImage;
            const int index = list->ItemIndex();
            PressKey(window, key);
            EXPECT_EQ(ed.State().RomImage, before) << what;
            EXPECT_EQ(list->ItemIndex(), index) << what;
            EXPECT_EQ(QApplication::focusWidget(), list) << what;
            EXPECT_TRUE(ShownWhole(list)) << what;
            const QRect at(list->mapTo(frame->viewport(), QPoint(0, 0)), list->size());
            EXPECT_TRUE(frame->viewport()->rect().adjusted(0, 50, 0, -50).intersects(at))
                << what << ": shown with some of what lies around it";
        }
        // In view, the next key acts.
        list->SetItemIndex(0);
        ScrollAway(list);
        PressKey(window, Qt::Key_Down);
        ASSERT_EQ(list->ItemIndex(), 0);
        PressKey(window, Qt::Key_Down);
        EXPECT_EQ(list->ItemIndex(), 1) << row.list;
        // Tab goes on from the list, not from the start of the page.
        ScrollAway(list);
        QWidget* after = NextStop(list);
        PressKey(window, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after) << row.list;
        EXPECT_TRUE(ShownWhole(after)) << row.list;
    }
}

// However a page is opened again while one of its lists has the focus (the mouse, the menu walked
// by keys to an item of the bar itself or to an entry of a menu), it opens with no list focused,
// and no key changes a byte.
TEST_F(KeysStayInSight, APageOpenedAgainOpensWithNoListFocused) {
    QMenuBar* bar = window.findChild<QMenuBar*>();
    const auto walkTo = [&](const QString& item) {
        PressKey(window, Qt::Key_F10);
        ASSERT_TRUE(RepeatUntil([&] { return Walked(bar) && Walked(bar)->text() == item; },
                                [&] { PressKey(window, Qt::Key_Right); }, 12))
            << "F10 and Right never walked to " << item.toStdString();
    };
    const struct {
        const char* page;   // the menu item
        const char* list;   // a list of its page
        const char* how;
        std::function<void()> open;
    } ways[] = {
        {"BrasksLab1", "CrawLeftA", "the walk to Brask's Lab, Return", [&] { walkTo("Brask's Lab"); PressKey(window, Qt::Key_Return); }},
        {"Enemies1", "EnemySelection", "the walk to Enemies, Return", [&] { walkTo("Enemies"); PressKey(window, Qt::Key_Return); }},
        {"AlterDoorways1", "RSelect", "the walk to Alter Doorways, Return",
         [&] { walkTo("Alter Doorways"); PressKey(window, Qt::Key_Return); }},
        {"SpriteWorkshop1", "SpriteSheet", "the walk to Sprite Workshop, Return",
         [&] { walkTo("Sprite Workshop"); PressKey(window, Qt::Key_Return); }},
        {"BrasksLab1", "CrawLeftA", "a click on Brask's Lab",
         [&] {
             QAction* item = nullptr;
             for (QAction* a : bar->actions())
                 if (a->text() == "Brask's Lab") item = a;
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
         }},
        {"Round13", "PSelect", "the walk to a menu's entry, Return",
         [&] {
             walkTo("Change Column Arrangements");
             PressKey(window, Qt::Key_Down);
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(menu, nullptr);
             const auto onRound13 = [menu] {
                 return menu->activeAction() && menu->activeAction()->objectName() == "Round13";
             };
             ASSERT_TRUE(RepeatUntil(onRound13, [menu] { QTest::keyClick(menu, Qt::Key_Down); },
                                     static_cast<int>(menu->actions().size())))
                 << "Down never reached Round13's entry";
             QTest::keyClick(menu, Qt::Key_Return);
         }},
    };
    for (const auto& way : ways) {
        ed.Menu(way.page);
        QWidget* list = ed.Control(way.list);
        // Tab from the rest round the page's stops, back to the rest at the latest.
        PressKey(window, Qt::Key_Tab);
        ASSERT_TRUE(RepeatUntil([&] { return QApplication::focusWidget() == list || QApplication::focusWidget() == rest; },
                                [&] { PressKey(window, Qt::Key_Tab); }, 1000))
            << way.how << ": Tab neither reached " << way.list << " nor came back to the window";
        ASSERT_EQ(QApplication::focusWidget(), list) << way.how;
        const rom::RomImage before = ed.State().RomImage;
        way.open();
        Reactivate();
        EXPECT_EQ(QApplication::focusWidget(), rest) << way.how;
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_7}) PressKey(window, key);
        EXPECT_EQ(ed.State().RomImage, before) << way.how;
    }
}

// A frame stays where the user scrolled it, away from the focused list, when the window gets the
// keyboard back: after a file dialog or a message box, after another window was used, after the
// window was minimized and restored, after a walk of the menu bar begun and left, after a menu
// opened by a click and left by Escape twice. The list keeps the focus all the same.
TEST_F(KeysStayInSight, AFrameStaysWhereScrolledWhenTheWindowGetsTheKeyboardBack) {
    QMenuBar* bar = window.findChild<QMenuBar*>();
    const auto walkBegunAndLeft = [&](Qt::Key start, Qt::KeyboardModifiers modifiers) {
        PressKey(window, start, modifiers);
        EXPECT_TRUE(bar->hasFocus() && Walked(bar)) << "no walk began";
        PressKey(window, Qt::Key_Escape);
    };
    const struct {
        const char* how;
        std::function<void()> act;
    } ways[] = {
        {"a dialog shown and closed",
         [&] {
             QDialog dialog(&window);
             dialog.show();
             QApplication::setActiveWindow(&dialog);
             QApplication::processEvents();
             dialog.hide();
         }},
        {"a message box shown and closed",
         [&] {
             QMessageBox box(QMessageBox::Warning, "Drovnik 2.0", "message", QMessageBox::Ok, &window);
             box.show();
             QApplication::setActiveWindow(&box);
             QApplication::processEvents();
             box.hide();
         }},
        {"another window used",
         [&] {
             QWidget other;
             other.show();
             QApplication::setActiveWindow(&other);
             QApplication::processEvents();
         }},
        {"minimized and restored",
         [&] {
             window.showMinimized();
             QApplication::processEvents();
             window.showNormal();
         }},
        {"F10 then Escape", [&] { walkBegunAndLeft(Qt::Key_F10, Qt::NoModifier); }},
        {"Alt pressed and released then Escape", [&] { walkBegunAndLeft(Qt::Key_Alt, Qt::AltModifier); }},
        {"a menu opened by a click on the bar, then Escape and Escape",
         [&] {
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
             QWidget* menu = QApplication::activePopupWidget();
             ASSERT_NE(menu, nullptr) << "no menu opened";
             QTest::keyClick(menu, Qt::Key_Escape);
             EXPECT_TRUE(bar->hasFocus() && Walked(bar)) << "the walk did not stay on the menu's item";
             PressKey(window, Qt::Key_Escape);
         }},
    };
    ed.Menu("BrasksLab1");
    QWidget* list = ed.Control("JumpA");
    ui::TScrollBox* frame = FrameOf(list);
    for (const auto& way : ways) {
        ClickText(list);
        Reactivate();
        ASSERT_EQ(QApplication::focusWidget(), list) << way.how;
        ScrollAway(list);
        const int scrolled = frame->VertPosition();
        way.act();
        Reactivate();
        EXPECT_EQ(QApplication::focusWidget(), list) << way.how;
        EXPECT_EQ(frame->VertPosition(), scrolled) << way.how;
    }
}

// Tab to a list that lies just below what the frame shows scrolls the frame only until the list
// and its margin show, not by a screen; in a window that is not the active one (a desktop without
// a window manager sends it keys all the same), every Tab stop still comes into view.
TEST_F(KeysStayInSight, TabScrollsJustEnoughAlsoInAnInactiveWindow) {
    ed.Menu("BrasksLab1");
    QWidget* first = ed.Control("CrawLeftA");
    ui::TScrollBox* frame = FrameOf(first);
    const int view = frame->viewport()->height();
    ClickText(first);
    Reactivate();
    // Walk on until the next stop lies below the view, then place it just below.
    const auto nextBelow = [&] {
        return NextStop(QApplication::focusWidget())->mapTo(frame->Content(), QPoint(0, 0)).y() > view;
    };
    ASSERT_TRUE(RepeatUntil(nextBelow, [&] { PressKey(window, Qt::Key_Tab); }, 200))
        << "Tab never came to a stop whose next one lies below the frame's view";
    QWidget* next = NextStop(QApplication::focusWidget());
    const int top = next->mapTo(frame->Content(), QPoint(0, 0)).y();
    frame->SetVertPosition(top - view + 1);  // its first row just out of view
    const int bottom = top + next->height();
    PressKey(window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(frame->VertPosition(), bottom + 50 - view) << "scrolled until the list and its margin show";

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    ASSERT_FALSE(window.isActiveWindow());
    frame->SetVertPosition(0);
    for (int i = 0; i < 40; ++i) {
        PressKey(window, Qt::Key_Tab);
        QWidget* at = window.focusWidget();
        ASSERT_NE(at, nullptr);
        EXPECT_TRUE(ShownWhole(at)) << Name(at) << " out of view in the inactive window";
    }
}

// A key for a focused list that its frame cuts acts at once, and the frame then shows the list
// whole with the margin a Tab step leaves; a list the frame shows nothing of is only brought into
// view by the first key; a list shown whole stays where it is, also where less than that margin
// lies between it and the frame's edge. A window narrowed until its right edge cuts the focused
// list, or lies before it, keeps the keyboard on the list, as a frame does: a key for the list cut
// acts, one for the list past the edge only brings it into view, and the window scrolls sideways
// to show it whole with that margin; a list whose right edge is the window's is shown whole and acts.
// So does a window too low for the page, scrolled down until its top edge cuts the list or lies past
// it: the window scrolls back to show the list whole, its frame where it was.
TEST_F(KeysStayInSight, AKeyForAListShownInPartActsAndShowsItWhole) {
    enum class At { CutBottom, CutTop, Away, Middle, NearBottom, NearTop, CutByWindow, PastWindow, WindowsEdge,
                    CutByWindowsTop, AboveWindow };
    const struct {
        const char* how;
        At at;
        bool writes;
    } rows[] = {
        {"cut by the frame's bottom edge", At::CutBottom, true},
        {"cut by the frame's top edge", At::CutTop, true},
        {"wholly out of view", At::Away, false},
        {"shown whole", At::Middle, true},
        {"shown whole, near the frame's bottom edge", At::NearBottom, true},
        {"shown whole, near the frame's top edge", At::NearTop, true},
        {"cut by the right edge of a window narrowed over it", At::CutByWindow, true},
        {"past the right edge of a window narrowed over it", At::PastWindow, false},
        {"shown whole, its right edge the window's", At::WindowsEdge, true},
        {"cut by the top edge of a low window scrolled down", At::CutByWindowsTop, true},
        {"above the top edge of a low window scrolled down", At::AboveWindow, false},
    };
    ed.Menu("BrasksLab1");
    ui::TScrollBox* frame = ed.Control<ui::TScrollBox>("ScrollBox10");
    const int view = frame->viewport()->height();
    const int width = window.width(), height = window.height();
    // A list far enough down the page for the frame to cut it at either edge, in the page's last
    // column, which a narrower window cuts.
    ui::TComboBox* list = nullptr;
    for (ui::TComboBox* l : frame->Content()->findChildren<ui::TComboBox*>())
        if (!l->isHidden() && l->mapTo(frame->Content(), QPoint(0, 0)).y() > view + 60 &&
            l->mapTo(&window, QPoint(0, 0)).x() > 800) {
            list = l;
            break;
        }
    ASSERT_NE(list, nullptr);
    const int left = list->mapTo(&window, QPoint(0, 0)).x();
    ASSERT_LE(left + list->width(), width) << "the window at first shows the list whole";
    const int top = list->mapTo(frame->Content(), QPoint(0, 0)).y();
    const int shown = list->height() / 2 - 1;  // the rows of the list the cut leaves in view
    const int near = 10;                       // what lies between a list shown near an edge and that edge
    for (const auto& row : rows) {
        ClickText(list);
        Reactivate();
        ASSERT_EQ(QApplication::focusWidget(), list) << row.how;
        list->UserPick(0);
        switch (row.at) {
        case At::CutBottom: frame->SetVertPosition(top + shown - view); break;
        case At::CutTop: frame->SetVertPosition(top + list->height() - shown); break;
        case At::Away: ScrollAway(list); break;
        case At::Middle: frame->SetVertPosition(top - view / 2); break;
        case At::NearBottom: frame->SetVertPosition(top + list->height() + near - view); break;
        case At::NearTop: frame->SetVertPosition(top - near); break;
        case At::CutByWindow:
        case At::PastWindow:
        case At::WindowsEdge: frame->SetVertPosition(top - view / 2); break;
        case At::CutByWindowsTop:
        case At::AboveWindow: break;
        }
        const bool byWindow = row.at == At::CutByWindow || row.at == At::PastWindow || row.at == At::WindowsEdge;
        const bool lowered = row.at == At::CutByWindowsTop || row.at == At::AboveWindow;
        const bool whole =
            row.at == At::Middle || row.at == At::NearBottom || row.at == At::NearTop || byWindow || lowered;
        if (lowered) {
            // A window 200 high, its frame showing the list whole, scrolled down over the list.
            window.resize(width, 200);
            QApplication::processEvents();
            ASSERT_EQ(window.height(), 200) << row.how;
            frame->SetVertPosition(top - (frame->viewport()->height() - list->height()) / 2);
            QScrollBar* down = DownBar(window);
            const int y = list->mapTo(SidewaysFrame(window)->Content(), QPoint(0, 0)).y();
            down->setValue(row.at == At::CutByWindowsTop ? y + list->height() - shown : down->maximum());
            QApplication::processEvents();
            ASSERT_EQ(ui::SeenNow(list), row.at == At::CutByWindowsTop ? ui::Seen::Part : ui::Seen::Nothing) << row.how;
            EXPECT_EQ(QApplication::focusWidget(), list) << row.how << ": the keyboard after the window was lowered";
        }
        if (byWindow) {
            const int narrow = row.at == At::CutByWindow ? left + list->width() - 1
                               : row.at == At::PastWindow ? left
                                                          : left + list->width();
            window.resize(narrow, window.height());
            QApplication::processEvents();
            ASSERT_EQ(window.width(), narrow) << row.how;
            EXPECT_EQ(QApplication::focusWidget(), list) << row.how << ": the keyboard after the window narrowed";
        }
        const int scrolled = frame->VertPosition();
        const QRect before(list->mapTo(frame->viewport(), QPoint(0, 0)), list->size());
        const int seen = before.intersected(frame->viewport()->rect()).height();
        ASSERT_EQ(seen, row.at == At::Away ? 0 : whole ? list->height() : shown) << row.how;
        if (row.at == At::NearBottom) {
            ASSERT_EQ(view - before.bottom() - 1, near) << row.how;
        } else if (row.at == At::NearTop) {
            ASSERT_EQ(before.top(), near) << row.how;
        }
        const rom::RomImage image = ed.State().RomImage;
        PressKey(window, Qt::Key_Down);
        int changed = 0;
        for (std::size_t i = 0; i < image.size(); ++i) changed += image[i] != ed.State().RomImage[i];
        EXPECT_EQ(changed, row.writes ? 1 : 0) << row.how;
        EXPECT_EQ(list->ItemIndex(), row.writes ? 1 : 0) << row.how;
        // The frames, the window's sideways scroll among them, show the list whole after the key.
        EXPECT_TRUE(ShownWhole(list)) << row.how;
        if (row.at == At::CutByWindow || row.at == At::PastWindow) {
            const QWidget* client = ed.Window().centralWidget();
            const QRect seen(list->mapTo(client, QPoint(0, 0)), list->size());
            EXPECT_TRUE(client->rect().adjusted(50, 0, -50, 0).contains(seen))
                << row.how << ": the window shows the list with the margin a Tab step leaves";
        }
        const QRect after(list->mapTo(frame->viewport(), QPoint(0, 0)), list->size());
        if (whole)
            EXPECT_EQ(frame->VertPosition(), scrolled) << row.how << ": the frame does not move";
        else
            EXPECT_TRUE(frame->viewport()->rect().adjusted(0, 50, 0, -50).contains(after))
                << row.how << ": shown with the margin a Tab step leaves";
        if (byWindow || lowered) {
            EXPECT_EQ(QApplication::focusWidget(), list) << row.how << ": after the key";
            window.resize(width, height);
        }
    }
}
