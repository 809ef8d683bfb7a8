// Runs at each scale factor, in a real X server with no window manager: a list whose popup the
// user opened with the pointer, and whose page was then left and opened again by the menu bar's
// walk by keys, is drawn exactly as a list never used once the pointer has gone elsewhere, never
// passing over it again. The pointer, clicks and keys go through the X server, as a user's do.
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/ListPick.h"
#include "support/SyntheticRom.h"
#include "ui/Controls.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

// Long enough for anything the X server and Qt do in answer to a move, a click or a key.
const int kWaitMs = BusyLimit();

// How the user closes the list's popup: Escape with the pointer still over the list, or over an
// entry of the popup; a click on that entry.
enum class Close { Escape, EscapeOverEntry, Pick };
// Where the pointer goes once the page is open again: over another part of the page, or out of the
// window.
enum class Away { OverThePage, OutOfTheWindow };

struct Case {
    const char* name;
    const char* page;  // the top item of the menu bar that opens the list's page
    const char* list;
    Close close;
    Away away;
};

const Case kCases[] = {
    {"Brask's Lab, Escape, pointer over the page", "BrasksLab1", "CrawLeftA", Close::Escape,
     Away::OverThePage},
    {"Brask's Lab, a pick, pointer out of the window", "BrasksLab1", "CrawLeftA", Close::Pick,
     Away::OutOfTheWindow},
    {"Enemy:, Escape, pointer out of the window", "Enemies1", "EnemySelection", Close::Escape,
     Away::OutOfTheWindow},
    {"Enemy:, a pick, pointer over the page", "Enemies1", "EnemySelection", Close::Pick,
     Away::OverThePage},
    {"Enemy:, Escape over an entry, pointer over the page", "Enemies1", "EnemySelection",
     Close::EscapeOverEntry, Away::OverThePage},
};

// Sees where the pointer moves over a window, and its leaving it, as the window takes them in.
class PointerSeen : public QObject {
public:
    explicit PointerSeen(QWindow* window) : window_(window) { window_->installEventFilter(this); }
    ~PointerSeen() override { window_->removeEventFilter(this); }
    // Whether a move to `at`, a point of the screen in logical pixels, has come.
    bool MovedTo(QPoint at) const { return moves_.contains(at); }
    bool Left() const { return left_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove) moves_.append(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        left_ |= e->type() == QEvent::Leave;
        return false;
    }

private:
    QWindow* window_;
    QList<QPoint> moves_;
    bool left_ = false;
};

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
        ASSERT_TRUE(QTest::qWaitFor([&] { return Walked(bar) == top[0]; }, kWaitMs)) << "F10 to start the walk";
        for (int step = 0; step < item; ++step) x.Press(XServer::Key::Right);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Walked(bar) == top[item]; }, kWaitMs))
            << "Right to walk to item " << item;
        x.Press(XServer::Key::Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ed.State().EditMode != was && !Walked(bar); }, kWaitMs))
            << "Return to open " << page;
    }
};

// Each case in a window of its own: the list's popup opened by a click on its arrow and closed as
// the case says; another page and the list's page again by the walk; the pointer moved away. The list looks as a list made now that shows the same entry, and
// after Escape as it looked before its popup opened.
TEST_F(ListHover, AListThePointerLeftLooksAsAListNeverUsed) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Editor ed;
        ed.LoadImage(MakeSyntheticRom());
        ASSERT_EQ(ed.errors.size(), 0u);
        ASSERT_TRUE(WaitShown(&ed.Window()));
        // The pointer starts out of the window, at the screen's first pixel.
        const QPoint outside(0, 0);
        ASSERT_FALSE(ed.Window().frameGeometry().contains(outside));
        x.MoveTo(outside.x(), outside.y());
        ed.Menu(c.page);
        const int mode = ed.State().EditMode;
        auto* list = ed.Control<ui::TComboBox>(c.list);
        ASSERT_NE(list, nullptr);
        // A click in the page away from the list gives the window the keyboard.
        QWidget* page = list->parentWidget();
        const QPoint aside(list->x() + list->width() / 2, list->y() - 2);
        ASSERT_EQ(page->childAt(aside), nullptr) << "the page shows nothing just above the list";
        ClickAt(page, aside);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &ed.Window(); }, kWaitMs))
            << "a click in the page to make the window the active one";
        const QImage before = list->grab().toImage();

        // The arrow clicked with the pointer; the popup closed as the case says.
        ClickAt(list, QPoint(list->width() - 6, list->height() / 2));
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible() && QApplication::activePopupWidget(); }, kWaitMs))
            << "a click on the arrow to open the list's popup";
        int picked = list->ItemIndex();
        if (c.close == Close::Escape) {
            x.Press(XServer::Key::Escape);
        } else {
            // An entry the popup shows whole, other than the one in effect.
            QModelIndex entry;
            for (int i = 0; i < list->Count() && !entry.isValid(); ++i) {
                const QModelIndex at = view->model()->index(i, 0);
                if (i != picked && view->viewport()->rect().contains(view->visualRect(at))) entry = at;
            }
            ASSERT_TRUE(entry.isValid()) << "the popup shows no other entry whole";
            const QPoint p = OnScreen(view->viewport(), view->visualRect(entry).center());
            if (c.close == Close::Pick) {
                picked = entry.row();
                x.Click(p.x(), p.y());
            } else {
                x.MoveTo(p.x(), p.y());
                x.Press(XServer::Key::Escape);
            }
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }, kWaitMs))
            << "the popup to close";
        ASSERT_EQ(list->ItemIndex(), picked);

        // Another page and the list's page again, by keys; then the pointer goes elsewhere.
        ASSERT_NO_FATAL_FAILURE(WalkTo(ed, "AlterDoorways1"));
        ASSERT_NO_FATAL_FAILURE(WalkTo(ed, c.page));
        ASSERT_EQ(ed.State().EditMode, mode);
        ASSERT_TRUE(list->isVisible());
        PointerSeen seen(ed.Window().windowHandle());
        if (c.away == Away::OverThePage) {
            const QPoint p = OnScreen(page, aside);
            x.MoveTo(p.x(), p.y());
            ASSERT_TRUE(QTest::qWaitFor([&] { return seen.MovedTo(page->mapToGlobal(aside)); }, kWaitMs))
                << "the window to take in the pointer's move over the page beside the list";
        } else {
            x.MoveTo(outside.x(), outside.y());
            ASSERT_TRUE(QTest::qWaitFor([&] { return seen.Left(); }, kWaitMs))
                << "the window to take in the pointer's leaving it";
        }
        // What the window does in answer is done.
        QApplication::processEvents();

        const QImage shown = list->grab().toImage();
        EXPECT_TRUE(shown == NeverUsedLook(list)) << "drawn otherwise than a list never used";
        if (c.close != Close::Pick) {
            EXPECT_TRUE(shown == before) << "drawn otherwise than before its popup opened";
        }
    }
}

}  // namespace
