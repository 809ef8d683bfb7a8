// Runs at each scale factor, in a real X server with no window manager: a list is drawn with its
// hover shade exactly while the pointer is over it, whatever the user did with it before (its
// popup opened and closed with the pointer, its text clicked, its page left and opened again), and
// however the pointer then goes: away in one jump, out of the window, or resting on it while it is
// drawn again. What counts is what the X server shows, not a picture painted for the asking. The
// pointer, clicks and keys go through the X server, as a user's do.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

// What the user does with the list first: a click on its arrow, its popup then closed by Escape
// with the pointer still on the arrow, or over another entry of the popup, or by a click on that
// entry; or a click on its text part, as to type.
enum class Use { ArrowEscape, ArrowEscapeOverEntry, ArrowPick, TextClick };
// How the list's page is shown again afterwards: not at all, by the menu bar's walk by keys (for a
// page that a top item opens), or by its menu item.
enum class Reopen { No, ByWalk, ByMenuItem };
// What the pointer does last: one jump to the page beside the list, a jump out of the window, or
// resting where the use left it, on the list, while the list is drawn again.
enum class Then { JumpBeside, JumpOutOfTheWindow, Rest };

struct Case {
    const char* name;
    const char* page;  // the menu item that opens the list's page
    const char* list;
    Use use;
    Reopen reopen;
    Then then;
};

const Case kCases[] = {
    {"Brask's Lab, Escape, walk, jump beside", "BrasksLab1", "CrawLeftA", Use::ArrowEscape, Reopen::ByWalk,
     Then::JumpBeside},
    {"Brask's Lab, a pick, walk, out of the window", "BrasksLab1", "CrawLeftA", Use::ArrowPick, Reopen::ByWalk,
     Then::JumpOutOfTheWindow},
    {"Enemy:, Escape, walk, out of the window", "Enemies1", "EnemySelection", Use::ArrowEscape, Reopen::ByWalk,
     Then::JumpOutOfTheWindow},
    {"Enemy:, a pick, walk, jump beside", "Enemies1", "EnemySelection", Use::ArrowPick, Reopen::ByWalk,
     Then::JumpBeside},
    {"Enemy:, Escape over an entry, walk, jump beside", "Enemies1", "EnemySelection", Use::ArrowEscapeOverEntry,
     Reopen::ByWalk, Then::JumpBeside},
    {"Brask's Lab, text clicked, walk, jump beside", "BrasksLab1", "CrawLeftA", Use::TextClick, Reopen::ByWalk,
     Then::JumpBeside},
    {"Enemy:, text clicked, walk, jump beside", "Enemies1", "EnemySelection", Use::TextClick, Reopen::ByWalk,
     Then::JumpBeside},
    {"Brask's Lab, text clicked, walk, out of the window", "BrasksLab1", "CrawLeftA", Use::TextClick,
     Reopen::ByWalk, Then::JumpOutOfTheWindow},
    {"Brask's Lab, text clicked, walk, resting", "BrasksLab1", "CrawLeftA", Use::TextClick, Reopen::ByWalk,
     Then::Rest},
    {"Enemy:, Escape, resting", "Enemies1", "EnemySelection", Use::ArrowEscape, Reopen::No, Then::Rest},
    {"colour list, Escape over an entry, jump beside", "Round14", "ColorBox1", Use::ArrowEscapeOverEntry,
     Reopen::No, Then::JumpBeside},
    {"colour list, a pick, menu item, out of the window", "Round14", "ColorBox2", Use::ArrowPick,
     Reopen::ByMenuItem, Then::JumpOutOfTheWindow},
    {"colour list, Escape, menu item, resting", "Round14", "ColorBox3", Use::ArrowEscape, Reopen::ByMenuItem,
     Then::Rest},
};

// Sees where the pointer moves over a window or enters it, and its leaving it, as the window takes
// them in.
class PointerSeen : public QObject {
public:
    explicit PointerSeen(QWindow* window) : window_(window) { window_->installEventFilter(this); }
    ~PointerSeen() override { window_->removeEventFilter(this); }
    // Whether a move or an entry to `at`, a point of the screen in logical pixels, has come.
    bool MovedTo(QPoint at) const { return moves_.contains(at); }
    bool Left() const { return left_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)
            moves_.append(static_cast<QSinglePointEvent*>(e)->globalPosition().toPoint());
        left_ |= e->type() == QEvent::Leave;
        return false;
    }

private:
    QWindow* window_;
    QList<QPoint> moves_;
    bool left_ = false;
};

// Counts the paints a widget gets.
class PaintsSeen : public QObject {
public:
    explicit PaintsSeen(QWidget* w) : w_(w) { w_->installEventFilter(this); }
    ~PaintsSeen() override { w_->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget* w_;
};

// How many pixels two pictures of one size differ in.
int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

class ListHover : public RealX {
protected:
    // The walk by keys to the top item named `page`, which opens its page at once, and Return: the
    // page is shown in place of the one before, and the walk has ended.
    void WalkTo(Editor& ed, const char* page) {
        QMenuBar* bar = ed.Window().menuBar();
        const QList<QAction*> top = bar->actions();
        const int item = static_cast<int>(top.indexOf(bar->findChild<QAction*>(QString::fromLatin1(page))));
        ASSERT_GT(item, 0) << "no top item named " << page;
        const int was = ed.State().EditMode;
        x.Press(XServer::Key::F10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Walked(bar) == top[0]; }, BusyLimit())) << "F10 to start the walk";
        for (int step = 0; step < item; ++step) x.Press(XServer::Key::Right);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Walked(bar) == top[item]; }, BusyLimit()))
            << "Right to walk to item " << item;
        x.Press(XServer::Key::Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ed.State().EditMode != was && !Walked(bar); }, BusyLimit()))
            << "Return to open " << page;
    }

    // The pointer moved to `at` of `w`, or out of the window where `w` is null, and the window has
    // taken the move in, with all it does in answer.
    void MoveTo(QWidget* window, const QWidget* w, QPoint at) {
        PointerSeen seen(window->windowHandle());
        if (w) {
            const QPoint p = OnScreen(w, at);
            x.MoveTo(p.x(), p.y());
            ASSERT_TRUE(QTest::qWaitFor([&] { return seen.MovedTo(w->mapToGlobal(at)); }, BusyLimit()))
                << "the window to take in the pointer's move to " << at.x() << "," << at.y() << " of "
                << w->objectName().toStdString();
        } else {
            x.MoveTo(0, 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return seen.Left(); }, BusyLimit()))
                << "the window to take in the pointer's leaving it";
        }
        QApplication::processEvents();
    }
};

// Each case in a window of its own. The list is drawn as the X server shows it, with the pointer
// where the case leaves it; it is then compared with the list as the server shows it once the
// pointer has passed over it slowly: resting on it, and gone beside it.
TEST_F(ListHover, TheShadeShowsExactlyWhileThePointerIsOverTheList) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Editor ed;
        ed.LoadImage(MakeSyntheticRom());
        ASSERT_EQ(ed.errors.size(), 0u);
        QWidget& window = ed.Window();
        ASSERT_TRUE(WaitShown(&window));
        // The pointer starts out of the window, at the screen's first pixel.
        ASSERT_FALSE(window.frameGeometry().contains(QPoint(0, 0)));
        x.MoveTo(0, 0);
        ed.Menu(c.page);
        auto* list = ed.Control<QComboBox>(c.list);
        ASSERT_NE(list, nullptr);
        // A click in the page away from the list gives the window the keyboard.
        QWidget* page = list->parentWidget();
        const QPoint beside(list->x() + list->width() / 2, list->y() - 2);
        ASSERT_EQ(page->childAt(beside), nullptr) << "the page shows nothing just above the list";
        ClickAt(page, beside);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, BusyLimit()))
            << "a click in the page to make the window the active one";
        const QImage before = Shown(list);

        // Where the pointer rests on the list after its use, if it does.
        const QPoint arrow(list->width() - 6, list->height() / 2);
        const QPoint text(5, list->height() / 2);
        QPoint on = arrow;
        if (c.use == Use::TextClick) {
            on = text;
            ClickAt(list, text);
            ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, BusyLimit())) << "a click on the text";
            if (QApplication::activePopupWidget()) x.Press(XServer::Key::Escape);
        } else {
            ClickAt(list, arrow);
            QAbstractItemView* view = list->view();
            ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible() && QApplication::activePopupWidget(); },
                                        BusyLimit()))
                << "a click on the arrow to open the list's popup";
            if (c.use == Use::ArrowEscape) {
                x.Press(XServer::Key::Escape);
            } else {
                // An entry the popup shows at its full height, other than the one in effect.
                QModelIndex entry;
                for (int i = 0; i < list->count() && !entry.isValid(); ++i) {
                    const QModelIndex at = view->model()->index(i, 0);
                    const QRect r = view->visualRect(at);
                    if (i != list->currentIndex() && r.top() >= 0 && r.bottom() < view->viewport()->height())
                        entry = at;
                }
                ASSERT_TRUE(entry.isValid()) << "the popup shows no other entry at its full height";
                const QPoint p = OnScreen(view->viewport(), view->visualRect(entry).center());
                if (c.use == Use::ArrowPick) {
                    x.Click(p.x(), p.y());
                } else {
                    x.MoveTo(p.x(), p.y());
                    x.Press(XServer::Key::Escape);
                }
            }
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }, BusyLimit()))
            << "the popup to close";

        // Another page and the list's page again.
        if (c.reopen == Reopen::ByWalk) {
            ASSERT_NO_FATAL_FAILURE(WalkTo(ed, "AlterDoorways1"));
            ASSERT_NO_FATAL_FAILURE(WalkTo(ed, c.page));
        } else if (c.reopen == Reopen::ByMenuItem) {
            ed.Menu("AlterDoorways1");
            ed.Menu(c.page);
        }
        ASSERT_TRUE(list->isVisible());
        // The user sees the page before the pointer moves.
        const QImage reopened = Shown(list);

        QImage shown, redrawn;
        if (c.then == Then::Rest) {
            shown = reopened;
            PaintsSeen paints(list);
            list->update();
            ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, BusyLimit())) << "the list to be drawn again";
            redrawn = Shown(list);
        } else {
            ASSERT_NO_FATAL_FAILURE(MoveTo(&window, c.then == Then::JumpBeside ? page : nullptr, beside));
            shown = Shown(list);
        }

        // The pointer passes over the list slowly: it rests where it rested, then goes beside it.
        if (c.then == Then::Rest) {
            ASSERT_NO_FATAL_FAILURE(MoveTo(&window, page, beside));
        }
        ASSERT_NO_FATAL_FAILURE(MoveTo(&window, list, on));
        ASSERT_TRUE(list->underMouse());
        const QImage shaded = Shown(list);
        ASSERT_NO_FATAL_FAILURE(MoveTo(&window, page, beside));
        ASSERT_FALSE(list->underMouse());
        const QImage plain = Shown(list);
        ASSERT_NE(Differing(shaded, plain), 0) << "a list the pointer rests on is drawn as one it is not on";

        if (c.then == Then::Rest) {
            EXPECT_EQ(Differing(shown, shaded), 0) << "pixels that differ from the list with the pointer on it";
            EXPECT_EQ(Differing(redrawn, shaded), 0)
                << "pixels that differ from the list with the pointer on it, once it is drawn again";
        } else {
            EXPECT_EQ(Differing(shown, plain), 0) << "pixels that differ from the list with the pointer away";
        }
        // Picking an entry changes what the list shows; else, once its page is opened again (the
        // keyboard no longer in it), it looks as before it was used.
        if (c.use != Use::ArrowPick && c.reopen != Reopen::No) {
            EXPECT_EQ(Differing(plain, before), 0) << "pixels that differ from before its use";
        }
    }
}

}  // namespace
