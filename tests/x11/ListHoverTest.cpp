// Runs at each scale factor, in a real X server with no window manager: a list is drawn with its
// hover shade exactly while the pointer is over it, whatever the user did with it before (its
// popup opened and closed with the pointer, its text clicked, its frame's thumb dragged onto it,
// its page left and opened again), whatever moves under a resting pointer (a page shown by the
// menu bar's walk, a frame scrolled by the wheel or Tab, the window itself), and however the
// pointer then goes: away in one jump, out of the window, or resting while the lists are drawn
// again. What counts is what the X server shows, not a picture painted for the asking. The
// pointer, clicks and keys go through the X server, as a user's do.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "support/Wait.h"
#include "ui/InputRules.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

// What the user does with the list first: nothing, the pointer only coming to rest on it, or where
// it stands while another page is shown, there also on its last row of device pixels; a click on
// its arrow, its popup then closed by Escape with the pointer still on the arrow, over another
// entry of the popup, or gone from the popup onto another list of the page, or by a click on that
// entry; or a click on its text part, as to type; or the thumb of the list's frame dragged, the
// pointer gone out of the window past the bar as the frame scrolls and then onto the list, where
// the button is released.
enum class Use {
    PointerRests,
    PointerRestsWhileAway,
    PointerRestsOnItsLastRowWhileAway,
    ArrowEscape,
    ArrowEscapeOverEntry,
    ArrowEscapeOverAnotherList,
    ArrowPick,
    TextClick,
    ThumbDragged
};
// What then changes under the pointer, which stays where the use left it: nothing; the list's
// page shown again after another page (or after the one the pointer came to rest over), by the
// menu bar's walk by keys (for a page that a top item opens) or by its menu item; the page shown
// again at once by the walk, with no other between; or the list's frame scrolled, by two turns of
// the wheel, or by Tab walking the keyboard on down the page until the frame follows it.
enum class Change { None, ByWalk, ByMenuItem, SamePageByWalk, Wheel, Tab };
// What the pointer does last: one jump to the page beside the list, a jump out of the window, or
// resting where the use left it while the lists there are drawn again.
enum class Then { JumpBeside, JumpOutOfTheWindow, Rest };

struct Case {
    const char* name;
    const char* page;  // the menu item that opens the list's page
    const char* list;
    Use use;
    Change change;
    Then then;
};

const Case kCases[] = {
    {"Brask's Lab, Escape, walk, jump beside", "BrasksLab1", "CrawLeftA", Use::ArrowEscape, Change::ByWalk,
     Then::JumpBeside},
    {"Brask's Lab, a pick, walk, out of the window", "BrasksLab1", "CrawLeftA", Use::ArrowPick, Change::ByWalk,
     Then::JumpOutOfTheWindow},
    {"Enemy:, Escape, walk, out of the window", "Enemies1", "EnemySelection", Use::ArrowEscape, Change::ByWalk,
     Then::JumpOutOfTheWindow},
    {"Enemy:, a pick, walk, jump beside", "Enemies1", "EnemySelection", Use::ArrowPick, Change::ByWalk,
     Then::JumpBeside},
    {"Enemy:, Escape over an entry, walk, jump beside", "Enemies1", "EnemySelection", Use::ArrowEscapeOverEntry,
     Change::ByWalk, Then::JumpBeside},
    {"Brask's Lab, text clicked, walk, jump beside", "BrasksLab1", "CrawLeftA", Use::TextClick, Change::ByWalk,
     Then::JumpBeside},
    {"Enemy:, text clicked, walk, jump beside", "Enemies1", "EnemySelection", Use::TextClick, Change::ByWalk,
     Then::JumpBeside},
    {"Brask's Lab, text clicked, walk, out of the window", "BrasksLab1", "CrawLeftA", Use::TextClick,
     Change::ByWalk, Then::JumpOutOfTheWindow},
    {"Brask's Lab, text clicked, walk, resting", "BrasksLab1", "CrawLeftA", Use::TextClick, Change::ByWalk,
     Then::Rest},
    {"Enemy:, Escape, resting", "Enemies1", "EnemySelection", Use::ArrowEscape, Change::None, Then::Rest},
    {"Enemy:, Escape over another list, resting", "Enemies1", "EnemySelection", Use::ArrowEscapeOverAnotherList,
     Change::None, Then::Rest},
    {"colour list, Escape over an entry, jump beside", "Round14", "ColorBox1", Use::ArrowEscapeOverEntry,
     Change::None, Then::JumpBeside},
    {"colour list, a pick, menu item, out of the window", "Round14", "ColorBox2", Use::ArrowPick,
     Change::ByMenuItem, Then::JumpOutOfTheWindow},
    {"colour list, Escape, menu item, resting", "Round14", "ColorBox3", Use::ArrowEscape, Change::ByMenuItem,
     Then::Rest},
    // The page moves under the resting pointer: the list there is shaded, one that left it not.
    {"Brask's Lab, resting while away, walk, resting", "BrasksLab1", "CrawLeftA", Use::PointerRestsWhileAway,
     Change::ByWalk, Then::Rest},
    {"Brask's Lab, resting on its last row while away, walk, resting", "BrasksLab1", "CrawLeftA",
     Use::PointerRestsOnItsLastRowWhileAway, Change::ByWalk, Then::Rest},
    {"Brask's Lab, resting, the wheel, resting", "BrasksLab1", "CrawLeftA", Use::PointerRests, Change::Wheel,
     Then::Rest},
    {"Brask's Lab, text clicked, Tab, resting", "BrasksLab1", "CrawLeftA", Use::TextClick, Change::Tab, Then::Rest},
    {"Brask's Lab, the thumb dragged onto the list, walk, resting", "BrasksLab1", "JumpSwingA", Use::ThumbDragged,
     Change::ByWalk, Then::Rest},
    {"Brask's Lab, text clicked, the same page by the walk, jump beside", "BrasksLab1", "CrawLeftA", Use::TextClick,
     Change::SamePageByWalk, Then::JumpBeside},
    {"workshop, text clicked, the same page by the walk, jump beside", "SpriteWorkshop1", "SpriteTile01Mode",
     Use::TextClick, Change::SamePageByWalk, Then::JumpBeside},
};

// Sees where the pointer moves over a window or enters it, its leaving it, and the wheel's turns, as
// the window takes them in.
class PointerSeen : public QObject {
public:
    explicit PointerSeen(QWindow* window) : window_(window) { window_->installEventFilter(this); }
    ~PointerSeen() override { window_->removeEventFilter(this); }
    // Whether a move or an entry to the logical pixel of the window that covers device pixel `at`
    // of the window has come. The window is counted from its own device origin: at a fractional
    // ratio it stands at a fraction of a logical pixel on the screen, so a point of the screen
    // in logical pixels is no pixel of its own.
    bool MovedTo(QPoint at) const {
        const double ratio = window_->devicePixelRatio();
        const auto cell = [&](QPointF device) {
            return QPoint(ui::LogicalPixelOf(qRound(device.x()), ratio), ui::LogicalPixelOf(qRound(device.y()), ratio));
        };
        return std::any_of(moves_.begin(), moves_.end(), [&](QPointF p) { return cell(p * ratio) == cell(at); });
    }
    bool Left() const { return left_; }
    int Turns() const { return turns_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)
            moves_.append(static_cast<QSinglePointEvent*>(e)->position());
        left_ |= e->type() == QEvent::Leave;
        turns_ += e->type() == QEvent::Wheel;
        return false;
    }

private:
    QWindow* window_;
    QList<QPointF> moves_;
    bool left_ = false;
    int turns_ = 0;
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

// The thumb of a scroll bar, in the bar's pixels.
QRect ThumbOf(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

// The list at `at`, a point of the screen in logical pixels, in `window`; none where none is there.
QComboBox* ListAt(QWidget& window, QPoint at) {
    QWidget* w = window.childAt(window.mapFromGlobal(at));
    while (w && w != &window && !qobject_cast<QComboBox*>(w)) w = w->parentWidget();
    return qobject_cast<QComboBox*>(w);
}

// The frame `w` is scrolled in, the innermost; none where it stands in none.
QScrollArea* FrameOf(QWidget* w) {
    for (QWidget* a = w->parentWidget(); a; a = a->parentWidget())
        if (auto* frame = qobject_cast<QScrollArea*>(a)) return frame;
    return nullptr;
}

class ListHover : public RealX {
protected:
    // The walk by keys to the top item named `page`, which opens its page at once, and Return: the
    // page is shown in place of the one before, or `again` where it is the one shown, and the walk
    // has ended.
    void WalkTo(Editor& ed, const char* page, bool again = false) {
        QMenuBar* bar = ed.Window().menuBar();
        const QList<QAction*> top = bar->actions();
        const int item = static_cast<int>(top.indexOf(bar->findChild<QAction*>(QString::fromLatin1(page))));
        ASSERT_GT(item, 0) << "no top item named " << page;
        const int was = ed.State().EditMode;
        x.Press(XServer::Key::F10);
        ASSERT_TRUE(WaitFor([&] { return Walked(bar) == top[0]; }, "F10 to start the walk"));
        for (int step = 0; step < item; ++step) x.Press(XServer::Key::Right);
        ASSERT_TRUE(WaitFor([&] { return Walked(bar) == top[item]; }, "Right to walk to item " + std::to_string(item)));
        x.Press(XServer::Key::Return);
        ASSERT_TRUE(WaitFor([&] { return (again || ed.State().EditMode != was) && !Walked(bar); },
                            std::string("Return to open ") + page));
    }

    // The pointer moved to `at` of `w` (`below` device pixels further down), or out of the window
    // where `w` is null, and the window has taken the move in, with all it does in answer.
    void MoveTo(QWidget* window, const QWidget* w, QPoint at, int below = 0) {
        PointerSeen seen(window->windowHandle());
        if (w) {
            const QPoint p = OnScreen(w, at) + QPoint(0, below);
            x.MoveTo(p.x(), p.y());
            ASSERT_TRUE(WaitFor([&] { return seen.MovedTo(p - x.OnScreen(window->winId()).topLeft()); },
                                "the window to take in the pointer's move to " + std::to_string(at.x()) + "," +
                                    std::to_string(at.y()) + " of " + w->objectName().toStdString()));
        } else {
            x.MoveTo(0, 0);
            ASSERT_TRUE(WaitFor([&] { return seen.Left(); }, "the window to take in the pointer's leaving it"));
        }
        QApplication::processEvents();
    }

    // The list as the server shows it with the pointer on it and beside it, the pointer passing
    // over it slowly: to `on` (from just above it where `fromAbove`, else from where it is), then
    // just above it.
    struct Looks {
        QImage shaded, plain;
    };
    void PassOver(QWidget* window, QComboBox* list, QPoint on, bool fromAbove, Looks& looks) {
        QWidget* in = list->parentWidget();
        const QPoint by(list->x() + list->width() / 2, list->y() - 2);
        ASSERT_EQ(in->childAt(by), nullptr) << "the page shows nothing just above the list";
        if (fromAbove) {
            ASSERT_NO_FATAL_FAILURE(MoveTo(window, in, by));
        }
        ASSERT_NO_FATAL_FAILURE(MoveTo(window, list, on));
        ASSERT_TRUE(list->underMouse());
        looks.shaded = Shown(list);
        ASSERT_NO_FATAL_FAILURE(MoveTo(window, in, by));
        ASSERT_FALSE(list->underMouse());
        looks.plain = Shown(list);
        ASSERT_NE(Differing(looks.shaded, looks.plain), 0) << "a list the pointer rests on is drawn as one it is not on";
    }
};

// Each case in a window of its own. The list, and the one a scrolled frame brings under the
// pointer, are drawn as the X server shows them with the pointer where the case leaves it; each is
// then compared with itself as the server shows it once the pointer has passed over it slowly:
// resting on it, and gone beside it.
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
        ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &window; },
                            "a click in the page to make the window the active one"));
        const QImage before = Shown(list);

        // Where the pointer rests on the list after its use, if it does, or on another list it went to.
        const QPoint arrow(list->width() - 6, list->height() / 2);
        const QPoint text(5, list->height() / 2);
        QPoint on = arrow;
        const QComboBox* restsOn = list;
        const bool away = c.use == Use::PointerRestsWhileAway || c.use == Use::PointerRestsOnItsLastRowWhileAway;
        if (c.use == Use::PointerRests || away) {
            on = text;
            int below = 0;
            if (c.use == Use::PointerRestsOnItsLastRowWhileAway) {
                // The last device pixel of the list's last logical row: above scale 1 the pointer's
                // place in logical pixels rounds to the row beside the list.
                on.setY(list->height() - 1);
                below = x.Covers(list, QRect(on, QSize(1, 1))).height() - 1;
            }
            if (away) ed.Menu("AlterDoorways1");
            ASSERT_NO_FATAL_FAILURE(MoveTo(&window, list, on, below));
        } else if (c.use == Use::ThumbDragged) {
            QScrollBar* bar = FrameOf(list)->verticalScrollBar();
            const QPoint thumb = bar->mapTo(&window, ThumbOf(bar).center());
            ASSERT_NO_FATAL_FAILURE(MoveTo(&window, &window, thumb));
            x.Hold(true);
            ASSERT_TRUE(WaitFor([&] { return bar->isSliderDown(); }, "the button held on the frame's thumb"));
            // Out of the window past the bar, within the distance the drag keeps the thumb.
            const int down = 30;
            ASSERT_NO_FATAL_FAILURE(MoveTo(&window, &window, QPoint(window.width() + 10, thumb.y() + down)));
            ASSERT_GT(bar->value(), 0) << "the frame to scroll as the thumb is dragged";
            // Back in, over the list's column, on until the list lies under the pointer.
            QPoint at(list->mapTo(&window, QPoint(list->width() - 5, 0)).x(), thumb.y() + down);
            ASSERT_NO_FATAL_FAILURE(MoveTo(&window, &window, at));
            for (int i = 0; i < 200 && ListAt(window, window.mapToGlobal(at)) != list; ++i) {
                at.ry() += list->mapTo(&window, QPoint(0, list->height() / 2)).y() > at.y() ? 1 : -1;
                ASSERT_NO_FATAL_FAILURE(MoveTo(&window, &window, at));
            }
            ASSERT_EQ(ListAt(window, window.mapToGlobal(at)), list) << "the drag to bring the list under the pointer";
            on = list->mapFrom(&window, at);
            x.Hold(false);
            ASSERT_TRUE(WaitFor([&] { return !bar->isSliderDown(); }, "the button released"));
        } else if (c.use == Use::TextClick) {
            on = text;
            ClickAt(list, text);
            ASSERT_TRUE(WaitFor([&] { return list->hasFocus(); }, "a click on the text to give the list the keyboard"));
            if (QApplication::activePopupWidget()) x.Press(XServer::Key::Escape);
        } else {
            ClickAt(list, arrow);
            QAbstractItemView* view = list->view();
            ASSERT_TRUE(WaitFor([&] { return view->isVisible() && QApplication::activePopupWidget(); },
                                "a click on the arrow to open the list's popup"));
            if (c.use == Use::ArrowEscape) {
                x.Press(XServer::Key::Escape);
            } else if (c.use == Use::ArrowEscapeOverAnotherList) {
                // The first other list of the page that the popup leaves wholly in sight, with
                // nothing just above it for the pointer to pass over.
                const QRect popup = view->window()->frameGeometry();
                for (QComboBox* other : page->findChildren<QComboBox*>())
                    if (restsOn == list && other != list && ListAt(window, other->mapToGlobal(text)) == other &&
                        !popup.intersects(QRect(other->mapToGlobal(QPoint()), other->size())) &&
                        !page->childAt(other->x() + other->width() / 2, other->y() - 2))
                        restsOn = other;
                ASSERT_NE(restsOn, list) << "the popup leaves no other list of the page in sight";
                // On its last row of device pixels, where Qt's own rounding of the pointer's
                // place takes it beside the list above scale 1.
                on = QPoint(text.x(), restsOn->height() - 1);
                const int below = x.Covers(restsOn, QRect(on, QSize(1, 1))).height() - 1;
                ASSERT_NO_FATAL_FAILURE(MoveTo(view->window(), restsOn, on, below));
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
        ASSERT_TRUE(WaitFor([&] { return !QApplication::activePopupWidget(); }, "the popup to close"));
        QScrollBar* bar = FrameOf(list) ? FrameOf(list)->verticalScrollBar() : nullptr;
        const int scroll = bar ? bar->value() : 0;
        switch (c.change) {
        case Change::None:
            break;
        case Change::ByWalk:
            if (!away) {
                ASSERT_NO_FATAL_FAILURE(WalkTo(ed, "AlterDoorways1"));
            }
            ASSERT_NO_FATAL_FAILURE(WalkTo(ed, c.page));
            break;
        case Change::ByMenuItem:
            ed.Menu("AlterDoorways1");
            ed.Menu(c.page);
            break;
        case Change::SamePageByWalk:
            ASSERT_NO_FATAL_FAILURE(WalkTo(ed, c.page, true));
            break;
        case Change::Wheel: {
            ASSERT_NE(bar, nullptr) << "the list stands in no frame";
            PointerSeen seen(window.windowHandle());
            x.Turn(2);
            ASSERT_TRUE(WaitFor([&] { return seen.Turns() == 2; }, "the window to take in two turns of the wheel"));
            QApplication::processEvents();
            break;
        }
        case Change::Tab:
            ASSERT_NE(bar, nullptr) << "the list stands in no frame";
            for (int i = 0; i < 40 && bar->value() == scroll; ++i) {
                const QWidget* was = QApplication::focusWidget();
                x.Press(XServer::Key::Tab);
                ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() != was; }, "Tab to move the keyboard on"));
                QApplication::processEvents();
            }
            break;
        }
        ASSERT_TRUE(list->isVisible());
        // The list the pointer now rests on, if any: the one at the logical pixel of the window whose
        // paint covers the pointer's device pixel. In a frame scrolled, another than the one used,
        // or at a fractional factor the one used, where the pointer comes to its last device row.
        const QPoint device = x.Pointer() - x.OnScreen(window.winId()).topLeft();
        const double ratio = window.windowHandle()->devicePixelRatio();
        const QPoint rest(ui::LogicalPixelOf(device.x(), ratio), ui::LogicalPixelOf(device.y(), ratio));
        QComboBox* under = ListAt(window, window.mapToGlobal(rest));
        ASSERT_TRUE(c.use != Use::ArrowEscapeOverAnotherList || under == restsOn) << "the pointer on the other list";
        if (c.change == Change::Wheel || c.change == Change::Tab) {
            ASSERT_NE(bar->value(), scroll) << "the frame to scroll";
        }
        // Each list judged: the one used, and the one the pointer rests on if another. The pointer
        // leaves the one it rests on, unless it rests on to the end.
        struct Judged {
            QComboBox* list;
            QPoint on;  // where the pointer passes over it
            bool underPointer;
            QImage shown, redrawn;
        };
        std::vector<Judged> judged = {{list, on, c.then == Then::Rest && under == list, {}, {}}};
        if (c.then == Then::Rest && under && under != list)
            judged.push_back({under, under->mapFrom(&window, rest), true, {}, {}});
        // The user sees the page before the pointer moves.
        for (Judged& j : judged) j.shown = Shown(j.list);

        if (c.then == Then::Rest) {
            for (Judged& j : judged) {
                PaintsSeen paints(j.list);
                j.list->update();
                ASSERT_TRUE(WaitFor([&] { return paints.count > 0; }, "the list to be drawn again"));
                j.redrawn = Shown(j.list);
            }
        } else {
            ASSERT_NO_FATAL_FAILURE(MoveTo(&window, c.then == Then::JumpBeside ? page : nullptr, beside));
            judged[0].shown = Shown(list);
        }

        for (Judged& j : judged) {
            SCOPED_TRACE(j.list->objectName().toStdString());
            // The pointer passes over the list slowly: it rests where it rested, then goes beside it.
            Looks looks;
            ASSERT_NO_FATAL_FAILURE(PassOver(&window, j.list, j.on, c.then == Then::Rest, looks));
            const QImage& want = j.underPointer ? looks.shaded : looks.plain;
            EXPECT_EQ(Differing(j.shown, want), 0)
                << "pixels that differ from the list with the pointer " << (j.underPointer ? "on it" : "away");
            if (c.then == Then::Rest) {
                EXPECT_EQ(Differing(j.redrawn, want), 0)
                    << "pixels that differ from the list with the pointer " << (j.underPointer ? "on it" : "away")
                    << ", once it is drawn again";
            }
        }
        // Picking an entry changes what the list shows; else, once the keyboard has left it (its
        // page opened again, or Tab gone on), it looks as before it was used: where it stood then,
        // as at a fractional factor its place decides the device pixels it covers, and with the
        // pointer just above it.
        if (c.use != Use::ArrowPick && c.change != Change::None) {
            if (bar && bar->value() != scroll) {
                bar->setValue(scroll);
                ASSERT_NO_FATAL_FAILURE(MoveTo(&window, page, beside));
            }
            EXPECT_EQ(Differing(Shown(list), before), 0) << "pixels that differ from before its use";
        }
    }
}

// A window moved under a resting pointer, with no move of the pointer: by the X server at another
// client's asking, as a window manager moves it, or placing itself. The list that comes under the
// pointer is drawn with its hover shade, and the one it rested on before is not.
TEST_F(ListHover, AWindowMovedUnderARestingPointerShadesTheListThatComesUnderIt) {
    enum class By { TheServer, Itself };
    for (const By mover : {By::TheServer, By::Itself}) {
        SCOPED_TRACE(mover == By::TheServer ? "moved by the server" : "placing itself");
        Editor ed;
        ed.LoadImage(MakeSyntheticRom());
        QWidget& window = ed.Window();
        ASSERT_TRUE(WaitShown(&window));
        x.MoveTo(0, 0);
        ed.Menu("BrasksLab1");
        // The pointer rests on the list below `comes`; the window then moves down by as much as
        // lies between them, which brings `comes` under the pointer.
        auto* rested = ed.Control<QComboBox>("CrawLeftB");
        auto* comes = ed.Control<QComboBox>("CrawLeftA");
        ASSERT_TRUE(rested && comes);
        const QPoint text(5, rested->height() / 2);
        QWidget* page = rested->parentWidget();
        ClickAt(page, QPoint(rested->x() + rested->width() / 2, rested->y() - 2));
        ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &window; },
                            "a click in the page to make the window the active one"));
        ASSERT_NO_FATAL_FAILURE(MoveTo(&window, rested, text));
        ASSERT_TRUE(rested->underMouse());

        const QPoint pointer = x.Pointer();
        const QRect was = x.OnScreen(window.winId());
        const QPoint wasInQt = window.pos();
        if (mover == By::TheServer) {
            // Another client's request, carried out by the server alone: Qt learns of the move
            // only as the server tells it.
            const QPoint to = was.topLeft() + OnScreen(rested, text) - OnScreen(comes, text);
            const Blocking answer("the X server to move the window at another client's asking");
            xcb_connection_t* c = xcb_connect(nullptr, nullptr);
            ASSERT_EQ(xcb_connection_has_error(c), 0) << "a connection of the test's own to the X server";
            const uint32_t place[] = {static_cast<uint32_t>(to.x()), static_cast<uint32_t>(to.y())};
            xcb_configure_window(c, static_cast<xcb_window_t>(window.winId()),
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
            free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            xcb_disconnect(c);
        } else {
            window.move(window.pos() + rested->mapTo(&window, text) - comes->mapTo(&window, text));
        }
        // The window's own place changes as Qt tells it of the move, so the look at the pointer
        // that the move calls for is queued by then.
        ASSERT_TRUE(WaitFor([&] { return x.OnScreen(window.winId()) != was && window.pos() != wasInQt; },
                            "the window to be moved on the screen, and Qt to know it"));
        ASSERT_EQ(x.Pointer(), pointer) << "the pointer moved";
        const QPoint device = pointer - x.OnScreen(window.winId()).topLeft();
        const double ratio = window.windowHandle()->devicePixelRatio();
        const QPoint rest(ui::LogicalPixelOf(device.x(), ratio), ui::LogicalPixelOf(device.y(), ratio));
        ASSERT_EQ(ListAt(window, window.mapToGlobal(rest)), comes) << "the move to bring the list under the pointer";
        // Each list drawn again after that look: Qt draws the hover shade at the list's next
        // paint, which comes in its own time.
        QImage comesShown, restedShown;
        for (auto [list, shown] : {std::pair{comes, &comesShown}, std::pair{rested, &restedShown}}) {
            PaintsSeen paints(list);
            list->update();
            ASSERT_TRUE(WaitFor([&] { return paints.count > 0; }, "the list to be drawn again"));
            *shown = Shown(list);
        }

        struct Judged {
            QComboBox* list;
            const QImage& shown;
            bool underPointer;
        };
        for (const Judged& j : {Judged{comes, comesShown, true}, Judged{rested, restedShown, false}}) {
            SCOPED_TRACE(j.list->objectName().toStdString());
            Looks looks;
            ASSERT_NO_FATAL_FAILURE(PassOver(&window, j.list, text, true, looks));
            EXPECT_EQ(Differing(j.shown, j.underPointer ? looks.shaded : looks.plain), 0)
                << "pixels that differ from the list with the pointer " << (j.underPointer ? "on it" : "away");
        }
    }
}

// What lies under the pointer is looked at again as the walk's menu closes. A pointer resting on
// another item of the bar meanwhile is no move of the user's: the walk stays on the item the keys
// put it on, and goes on from there.
TEST_F(ListHover, AMenuClosedOverAPointerRestingOnTheBarLeavesTheWalkWhereTheKeysPutIt) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    ed.Menu("BrasksLab1");
    QWidget* page = ed.Window().centralWidget();
    ClickAt(page, page->rect().center());
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &window; },
                        "a click in the page to make the window the active one"));
    QMenuBar* bar = ed.Window().menuBar();
    const QList<QAction*> top = bar->actions();
    ASSERT_GT(top.size(), 4);
    ASSERT_NE(top[1]->menu(), nullptr);
    ASSERT_NO_FATAL_FAILURE(MoveTo(&window, bar, bar->actionGeometry(top[4]).center()));

    x.Press(XServer::Key::F10);
    x.Press(XServer::Key::Right);
    x.Press(XServer::Key::Down);
    ASSERT_TRUE(WaitFor([&] { return top[1]->menu()->isVisible(); }, "F10, Right and Down to open the menu"));
    x.Press(XServer::Key::Escape);
    ASSERT_TRUE(WaitFor([&] { return !QApplication::activePopupWidget(); }, "Escape to close the menu"));
    QApplication::processEvents();
    ASSERT_EQ(top.indexOf(Walked(bar)), 1) << "the walk's item once its menu has closed";
    x.Press(XServer::Key::Right);
    EXPECT_TRUE(WaitFor([&] { return Walked(bar) == top[2]; }, "Right to walk on to the next item"));
    x.Press(XServer::Key::Escape);
    EXPECT_TRUE(WaitFor([&] { return !Walked(bar); }, "Escape to end the walk"));
}

}  // namespace
