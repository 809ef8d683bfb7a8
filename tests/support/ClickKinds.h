// The kinds of control a click reaches, each in a window of its own with a neighbour just after it,
// and the ways a double click or a quick second click comes to it: one table for the tests that
// send the window system's events themselves and for those that send them through a real X server.
// Each control stands where the routing of device pixels has to correct Qt's rounding.
#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStringListModel>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Wait.h"
#include "ui/Controls.h"
#include "ui/DevicePixels.h"
#include "ui/InputRules.h"

namespace testing_support::clicks {

// A control of one kind in a window of its own, with a neighbour (a panel) just after it.
struct Subject {
    QWidget* control = nullptr;
    // Where, in the control's own logical pixels, a click acts: all of it, or its arrow, or its
    // indicator and caption. Its last column is the control's last.
    QRect acts;
    // How often the control has acted so far.
    std::function<int()> acted;
    // Whether it is left pressed: drawn down, or held (a scroll bar's arrow that goes on stepping).
    std::function<bool()> held;
    // Whether it shows what a click opens (a list's popup).
    std::function<bool()> open = [] { return false; };
    // What is left to close once a case is done.
    std::function<void()> settle = [] {};
};

struct Kind {
    const char* name;
    Subject (*make)(QWidget* window);
    // How often the control acts on a double click, as at scale 1.
    int onDoubleClick;
    // Whether a click leaves open what it opens, as a list's arrow leaves its popup.
    bool opens = false;
};

// The panel and the picture act on release, so once for each click of a double click.
inline Subject Panel(QWidget* window) {
    auto* panel = new ui::TPanel(window, "Panel", 0, 10, 41, 21, "down", ui::clMaroon);
    auto clicks = std::make_shared<int>(0);
    panel->OnClick = [clicks] { ++*clicks; };
    return {panel, panel->rect(), [clicks] { return *clicks; }, [] { return false; }};
}

inline Subject Picture(QWidget* window) {
    auto* image = new ui::TImage(window, "Picture", 0, 10, 32, 32);
    image->Canvas().BrushColor = ui::clYellow;
    image->Canvas().FillRect({0, 0, 32, 32});
    auto clicks = std::make_shared<int>(0);
    image->OnClick = [clicks] { ++*clicks; };
    return {image, image->rect(), [clicks] { return *clicks; }, [] { return false; }};
}

inline Subject PushButton(QWidget* window) {
    auto* button = new QPushButton("OK", window);
    button->setGeometry(0, 10, 75, 23);
    auto clicks = std::make_shared<int>(0);
    QObject::connect(button, &QPushButton::clicked, [clicks] { ++*clicks; });
    return {button, button->rect(), [clicks] { return *clicks; }, [button] { return button->isDown(); }};
}

// The radio button's caption fills the rectangle it is placed at, so that a click on its last
// column checks it.
inline Subject RadioButton(QWidget* window) {
    const auto make = [window](int width) { return new ui::TRadioButton(window, "Radio", 0, 10, width, 17, "Tile 1"); };
    ui::TRadioButton* probe = make(200);
    QStyleOptionButton option;
    option.initFrom(probe);
    option.text = probe->text();
    const int reach = probe->mapToParent(probe->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, probe).topRight()).x();
    delete probe;
    ui::TRadioButton* radio = make(reach + 1);
    auto clicks = std::make_shared<int>(0);
    radio->OnClick = [clicks] { ++*clicks; };
    const QRect acts(radio->mapFromParent(QPoint(0, 10)), radio->mapFromParent(QPoint(reach, 26)));
    return {radio, acts, [clicks] { return *clicks; }, [radio] { return radio->isDown(); }};
}

// A scroll bar's arrow steps it on press and, held, steps it on by itself after a while: it acts as
// often as it has stepped.
inline Subject ScrollBarArrow(QWidget* window) {
    auto* bar = new QScrollBar(Qt::Vertical, window);
    bar->setGeometry(0, 10, 17, 120);
    bar->setRange(0, 100);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = 0;
    option.maximum = 100;
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar);
    // Held, the arrow steps again within its repeat delay; a bar that is still for longer than that
    // after the release has no arrow held.
    const auto held = [bar] {
        const int value = bar->value();
        return QTest::qWaitFor([&] { return bar->value() != value; }, 2 * QApplication::doubleClickInterval() + 1000);
    };
    return {bar, arrow, [bar] { return bar->value() / bar->singleStep(); }, held};
}

// A list's arrow opens its popup on press; a press in the popup outside its entries closes it. It
// acts as often as the popup has opened.
inline Subject ListArrow(QWidget* window) {
    auto* list = new ui::TComboBox(window, "List", 0, 10, 137, 21);
    list->SetItems({"Normal", "No Jump", "Short Infinite Jump"});
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.subControls = QStyle::SC_All;
    const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    auto opened = std::make_shared<int>(0);
    QWidget* popup = list->view()->window();
    struct Count : QObject {
        std::shared_ptr<int> opened;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) ++*opened;
            return false;
        }
    };
    auto* count = new Count;
    count->setParent(list);
    count->opened = opened;
    popup->installEventFilter(count);
    return {list, arrow.intersected(list->rect()), [opened] { return *opened; }, [] { return false; },
            [list] { return list->view()->isVisible(); }, [list] { list->hidePopup(); }};
}

// An entry of a list of files, as Qt's file dialogs show theirs: a press on it is one act, and a
// double click on the entry pressed is another (it opens a folder there).
inline Subject ItemViewEntry(QWidget* window) {
    auto* view = new QListView(window);
    view->setGeometry(0, 10, 120, 60);
    view->setModel(new QStringListModel({QStringLiteral("folder"), QStringLiteral("image.nes")}, view));
    auto acts = std::make_shared<int>(0);
    QObject::connect(view, &QAbstractItemView::pressed, [acts] { ++*acts; });
    QObject::connect(view, &QAbstractItemView::doubleClicked, [acts] { ++*acts; });
    const QRect entry = view->visualRect(view->model()->index(0, 0)).translated(view->viewport()->pos());
    return {view, entry.intersected(view->viewport()->geometry()), [acts] { return *acts; }, [] { return false; }};
}

inline const Kind kKinds[] = {
    {"a panel", Panel, 2},
    {"a picture", Picture, 2},
    {"a push button", PushButton, 2},
    {"a radio button", RadioButton, 2},
    {"a scroll bar's arrow", ScrollBarArrow, 2},
    // The double click, in the popup the press opened, closes it.
    {"a list's arrow", ListArrow, 1, true},
    {"an entry of a list of files", ItemViewEntry, 2},
};

enum class Way { DoubleClick, DoubleClickAtTheEdge, NeighbourThenControl };

struct Case {
    Kind kind;
    Way way;
};

inline void PrintTo(const Case& c, std::ostream* os) {
    const char* way = c.way == Way::DoubleClick            ? "a double click"
                      : c.way == Way::DoubleClickAtTheEdge ? "a double click on its last device column"
                                                           : "a click soon after one on its neighbour";
    *os << way << " on " << c.kind.name;
}

inline std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Kind& kind : kKinds)
        for (Way way : {Way::DoubleClick, Way::DoubleClickAtTheEdge, Way::NeighbourThenControl})
            cases.push_back({kind, way});
    return cases;
}

// Whether Qt, rounding a device pixel's position to a whole logical pixel, hands the last device
// column before logical edge `edge` to what lies after the edge.
inline bool RoundedPast(int edge, double ratio) {
    const int last = ui::DeviceEdge(edge, ratio) - 1;
    return qRound(last / ratio) >= edge;
}

// A device pixel that lies within a logical one, near `device`, where the scale has such pixels:
// the routing, not Qt's rounding, decides where an event there goes.
inline int WithinALogicalPixel(int device, double ratio) {
    for (const int d : {device, device + 1, device - 1})
        if (std::abs(d / ratio - std::round(d / ratio)) > 1e-6) return d;
    return device;
}

// A kind's control and its neighbour in a window of their own, shown, and the device pixels of the
// window a case clicks: the control's middle, its last column, and the neighbour's first column.
struct Stage {
    explicit Stage(const Kind& kind) {
        window->setObjectName("DoubleClicks");
        window->resize(400, 200);
        s = kind.make(window.get());
        neighbour = new ui::TPanel(window.get(), "Neighbour", 0, 0, 41, 21, "next", ui::clSilver);
        neighbour->OnClick = [this] { ++neighbourClicks; };
    }

    // Places the control, once the window is shown at `ratio`, where its last column is one Qt's
    // rounding hands to what lies after it, where the scale has such columns, and the neighbour two
    // logical pixels after it, well within the distance of a double click. A factor in quarters
    // rounds its edges alike every four logical pixels: where eight give no such column, none will.
    void Place(double ratio) {
        constexpr int kFarthest = 8;
        const int first = 20 + s.acts.translated(s.control->pos()).right() + 1;
        int shift = 0;
        ASSERT_TRUE(ratio == 1 ||
                    RepeatUntil([&] { return RoundedPast(first + shift, ratio); }, [&] { ++shift; }, kFarthest))
            << "searched the edges " << first << " to " << first + kFarthest << " at scale " << ratio
            << " for one where Qt's rounding hands the last device column before it to what lies after it: none";
        s.control->move(s.control->pos() + QPoint(20 + shift, 0));
        const QRect at = s.acts.translated(s.control->pos());
        neighbour->move(at.right() + 3, at.center().y() - neighbour->height() / 2);
        QApplication::processEvents();
        const int row = WithinALogicalPixel(static_cast<int>(std::floor((at.center().y() + 0.5) * ratio)), ratio);
        middle = {WithinALogicalPixel(static_cast<int>(std::floor((at.center().x() + 0.5) * ratio)), ratio), row};
        edge = {ui::DeviceEdge(at.right() + 1, ratio) - 1, row};
        next = {ui::DeviceEdge(neighbour->x(), ratio), row};
        EXPECT_EQ(ui::LogicalPixelOf(edge.x(), ratio), at.right()) << "the last device column is the control's";
    }

    std::string Where() const {
        return "device pixels " + std::to_string(middle.x()) + " / " + std::to_string(edge.x()) + ", row " +
               std::to_string(middle.y());
    }

    // Plays case `c` with `click(pixel, soon)`, a click at a device pixel of the window soon after the
    // one before or far from it, and judges what the control and its neighbour did. Where a double
    // click leaves a list's popup open hangs on the platform, as at scale 1: Qt's X11 platform hands
    // the second click to the popup that holds the pointer, which stays open; without a window system
    // the double click on the arrow closes it.
    template <class Click>
    void Play(const Case& c, Click click, bool doubleClickLeavesPopupOpen = false) {
        int expected = c.kind.onDoubleClick;
        switch (c.way) {
            case Way::DoubleClick:
                click(middle, false);
                click(middle, true);
                break;
            case Way::DoubleClickAtTheEdge:
                click(edge, false);
                click(edge, true);
                break;
            case Way::NeighbourThenControl:
                click(next, false);
                click(edge, true);
                EXPECT_EQ(neighbourClicks, 1) << "the neighbour, clicked first, acts once";
                expected = 1;
                break;
        }
        EXPECT_EQ(s.acted(), expected) << "how often the control acted";
        EXPECT_FALSE(s.held()) << "left pressed";
        const bool open = c.way == Way::NeighbourThenControl || doubleClickLeavesPopupOpen;
        EXPECT_EQ(s.open(), c.kind.opens && open) << "left open";
        if (c.way != Way::NeighbourThenControl) {
            EXPECT_EQ(neighbourClicks, 0) << "the neighbour acted";
        }
        s.settle();
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Subject s;
    ui::TPanel* neighbour = nullptr;
    int neighbourClicks = 0;
    QPoint middle, edge, next;
};

}  // namespace testing_support::clicks
