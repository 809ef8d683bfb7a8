// The looks the application's style gives every control of a kind: a control a keyboard user walks to
// shows that it has the keyboard, also a kind the editor has no code for: the ring along its edge, or
// in an item view (of Qt's dialogs) around its current entry and along its edge only while it has
// none; every control rests as Qt's own style draws it, the indicator and caption of a radio button or
// check box that keeps the ring's room where Qt draws them in the rectangle placed, and Qt's own
// buttons, which keep none, as Qt lays them out; the ring covers nothing of what it shows; and a
// list's typing field stands inside the mark, laid out again when the list comes to a screen of
// another scale. Run at each scale factor.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/FocusMark.h"
#include "support/FocusSign.h"
#include "support/Wait.h"
#include "ui/ColorBox.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DevicePixels.h"
#include "ui/Style.h"

using namespace testing_support;

namespace {

// A maroon page, as the editor's, in an active window, with a field the focus starts from: Tab
// there gives it to the control made first after it.
class FocusRing : public ::testing::Test {
protected:
    void SetUp() override {
        page.resize(400, 100);
        ui::SetColor(&page, ui::clMaroon);
        from->setGeometry(0, 80, 20, 20);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(WaitActive(&page));
    }

    // `w`, the control made first since the page, given the keyboard by Tab, as a user gives it.
    void TabTo(QWidget* w) {
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, Qt::Key_Tab);
        ASSERT_TRUE(w->hasFocus());
    }

    // What is wrong with the mark `w` shows once Tab has given it the keyboard and `then` has run.
    std::string MarkFault(QWidget* w, const std::function<void()>& then = [] {}) {
        const QImage unfocused = w->grab().toImage();
        TabTo(w);
        then();
        const qreal ratio = w->devicePixelRatioF();
        const QImage focused = w->grab().toImage();
        return FocusMarkFault(focused, unfocused, focused.rect(), ratio, ui::ToQRgb(ui::clMaroon), FieldOf(w, ratio));
    }

    QWidget page;
    QLineEdit* from = new QLineEdit(&page);
};

// A control of a kind, made on `page` showing what it shows in `at`.
using Make = std::function<QWidget*(QWidget* page, QRect at)>;

QWidget* Placed(QWidget* w, QRect at) {
    w->setGeometry(at);
    return w;
}

// A tool button as Qt's file dialogs show theirs: raised only under the pointer.
QWidget* toolButton(QWidget* page, QRect at) {
    auto* b = new QToolButton(page);
    b->setText(QStringLiteral("Up"));
    b->setAutoRaise(true);
    return Placed(b, at);
}

// A check box whose indicator and caption show in `at`, keeping the ring's room around them.
QWidget* CheckBoxKeepingRoom(QWidget* page, QRect at) {
    QWidget* box = Placed(new QCheckBox(QStringLiteral("Tile 40"), page), at);
    ui::KeepRingRoom(box);
    return box;
}

}  // namespace

// A push button, a check box keeping the ring's room and a tool button, which the editor has none of,
// are ringed as its lists and radio buttons are; an item view, which Qt's file dialogs hold, shows one
// plain sign: around its current entry, or along its edge while it has none.
TEST_F(FocusRing, EveryKindOfTabStopShowsThatItHasTheKeyboard) {
    const auto itemView = [](QStringList entries) {
        return [entries](QWidget* p, QRect at) -> QWidget* {
            auto* v = new QListView(p);
            v->setModel(new QStringListModel(entries, v));
            return Placed(v, at);
        };
    };
    const struct {
        const char* kind;
        bool ringed;  // else Qt's own sign shows
        QRect at;
        Make make;
    } kinds[] = {
        {"push button", true, {10, 10, 61, 25},
         [](QWidget* p, QRect at) { return Placed(new QPushButton(QStringLiteral("Apply"), p), at); }},
        {"check box", true, {10, 10, 61, 17}, CheckBoxKeepingRoom},
        {"tool button", true, {10, 10, 25, 23}, toolButton},
        {"item view", false, {10, 10, 120, 60}, itemView({QStringLiteral("image.nes"), QStringLiteral("other.nes")})},
        {"item view with no entry", false, {10, 10, 120, 60}, itemView({})},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        std::unique_ptr<QWidget> w(kind.make(&page, kind.at));
        // A kind of Qt's dialogs stands on their ground.
        if (!kind.ringed) w->setPalette(QApplication::palette());
        w->show();
        if (kind.ringed) {
            EXPECT_EQ(MarkFault(w.get()), "");
            continue;
        }
        const QImage unfocused = w->grab().toImage();
        ASSERT_NO_FATAL_FAILURE(TabTo(w.get()));
        const QImage focused = w->grab().toImage();
        const qreal ratio = w->devicePixelRatioF();
        const QRect where = SignArea(w.get(), w.get(), ratio);
        EXPECT_GE(SignPixels(focused, unfocused, where), RingsWorth(where)) << "shows no plain sign with the keyboard";
        // One sign: an item view's current entry shows the keyboard, and its edge then shows none.
        const auto* view = qobject_cast<const QAbstractItemView*>(w.get());
        if (view && view->currentIndex().isValid()) {
            EXPECT_EQ(EdgePixels(focused, unfocused, w.get(), view, ratio), 0) << "its edge shows a sign beside its entry's";
        }
    }
}

// Each Tab stop the editor has, and a check box, beside the same control drawn by Qt's own style
// where it shows what it shows: the two look alike unfocused, and focused the ring adds its band
// along the control's edge and changes nothing else. A radio button's and a check box's own
// rectangle is the ring's room larger than where its indicator and caption show.
TEST_F(FocusRing, EveryKindRestsAsQtDrawsItAndItsRingCoversNothingItShows) {
    const std::unique_ptr<QStyle> qt(
        QStyleFactory::create(qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle()->name()));
    ASSERT_NE(qt, nullptr);
    const auto list = [](bool pickOnly) {
        return [pickOnly](QWidget* p, QRect at) -> QWidget* {
            auto* l = new ui::TComboBox(p, "List", at.x(), at.y(), at.width(), at.height());
            l->SetPickOnly(pickOnly);
            l->SetItems({"Entry", "Another"});
            l->SetItemIndex(0);
            return l;
        };
    };
    const struct {
        const char* kind;
        QRect at;
        Make make;
    } kinds[] = {
        {"list picked from only", {10, 10, 145, 21}, list(true)},
        {"list to type in", {10, 10, 145, 21}, list(false)},
        {"colour list", {10, 10, 97, 22},
         [](QWidget* p, QRect at) -> QWidget* {
             return new ui::TColorBox(p, "ColorBox", at.x(), at.y(), at.width(), at.height(), ui::clYellow);
         }},
        {"push button", {10, 10, 61, 25},
         [](QWidget* p, QRect at) { return Placed(new QPushButton(QStringLiteral("Apply"), p), at); }},
        {"tool button", {10, 10, 25, 23}, toolButton},
        {"check box", {10, 10, 61, 17}, CheckBoxKeepingRoom},
        {"radio button", {8, 8, 61, 17},
         [](QWidget* p, QRect at) -> QWidget* {
             auto* b = new ui::TRadioButton(p, "Radio", at.x(), at.y(), at.width(), at.height(), "Tile 40");
             b->SetChecked(true);
             return b;
         }},
    };
    // Qt's pictures stand this far to the right: four logical pixels are whole device pixels at
    // every scale factor, so both fall alike on the device pixels.
    constexpr int kBeside = 160;
    // The pictures take in the pixels around the control too.
    constexpr QMargins kAround(4, 4, 4, 4);
    const QRgb maroon = ui::ToQRgb(ui::clMaroon);
    // Qt's pictures stand on a part of the page of their own, as a group of radio buttons of its own.
    auto* beside = new QWidget(&page);
    beside->setGeometry(kBeside, 0, page.width() - kBeside, page.height());
    beside->show();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        std::unique_ptr<QWidget> w(kind.make(&page, kind.at));
        std::unique_ptr<QWidget> qts(kind.make(beside, kind.at));
        qts->setStyle(qt.get());
        qts->setGeometry(kind.at);
        w->show();
        qts->show();
        // Qt's own picture is of the whole control: the room a button keeps for the ring is masked
        // off only where the ring is drawn, and Qt's button has none.
        qts->clearMask();
        const QRect seen = w->geometry().marginsAdded(kAround);
        const QImage qtPicture = page.grab(seen.translated(kBeside, 0)).toImage();
        EXPECT_TRUE(page.grab(seen).toImage() == qtPicture) << "unfocused, not drawn as Qt's own style draws it";

        ASSERT_NO_FATAL_FAILURE(TabTo(w.get()));
        const qreal ratio = page.devicePixelRatioF();
        const QImage focused = page.grab(seen).toImage();
        const QPoint origin = (QPointF(kAround.left(), kAround.top()) * ratio).toPoint();
        const QRect control(origin, (QSizeF(w->size()) * ratio).toSize());
        const QRect field = FieldOf(w.get(), ratio, QPoint(kAround.left(), kAround.top()));
        EXPECT_EQ(FocusMarkFault(focused, qtPicture, control, ratio, maroon, field), "");
        // Inside the ring's band, what Qt draws, to the pixel; a list's typing field is a control of
        // its own.
        if (!field.isEmpty()) continue;
        const int depth = static_cast<int>(std::lround(2 * ratio));
        const QRect inside = control.adjusted(depth, depth, -depth, -depth);
        int changed = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (focused.pixel(x, y) != qtPicture.pixel(x, y)) ++changed;
        EXPECT_EQ(changed, 0) << "pixels inside the ring drawn otherwise than Qt's own style draws them";
    }
}

// However the typing field stood before, the list lays it out inside the ring when Qt tells it that
// it stands on another screen: the field's rectangle is counted in the new screen's device pixels.
TEST_F(FocusRing, AListOnAScreenOfAnotherScaleKeepsItsTypingFieldInsideIt) {
    ui::TComboBox list(&page, "List", 10, 10, 145, 21);
    list.SetItems({"Entry", "Another"});
    list.SetItemIndex(0);
    const auto toAnotherScreen = [&] {
        ASSERT_NE(list.lineEdit(), nullptr);
        list.lineEdit()->setGeometry(list.rect());
        QEvent moved(QEvent::ScreenChangeInternal);
        QApplication::sendEvent(&list, &moved);
    };
    EXPECT_EQ(MarkFault(&list, toAnotherScreen), "");
}

// A radio button whose caption runs past its rectangle, at places whose edges fall on every fraction
// of a device pixel, beside a neighbour three logical pixels after it (as a tile image stands in the
// Sprite Workshop): with the focus, nothing changes in the rectangle it is given nor on the
// neighbour (which the button lies over, so that a ring reaching into it would show there); the ring
// stands in the room around them.
TEST_F(FocusRing, ARadioButtonsRingLeavesItsRectangleAndItsNeighbourWhole) {
    const qreal ratio = page.devicePixelRatioF();
    for (const int x : {8, 9, 10, 11})
        for (const int y : {8, 9, 10, 11}) {
            SCOPED_TRACE("at " + std::to_string(x) + "," + std::to_string(y));
            const QRect given(x, y, 61, 17);
            // Made first, so that the button lies over it.
            auto neighbour = std::make_unique<ui::TImage>(&page, "Tile", given.right() + 4, y - 8, 32, 32);
            neighbour->Canvas().BrushColor = ui::clYellow;
            neighbour->Canvas().FillRect({0, 0, 32, 32});
            std::unique_ptr<QWidget> b(std::make_unique<ui::TRadioButton>(&page, "Radio", x, y, given.width(),
                                                                          given.height(), "Tile 40 Tile 40 Tile 40"));
            b->show();
            const QImage unfocused = page.grab().toImage();
            ASSERT_NO_FATAL_FAILURE(TabTo(b.get()));
            const QImage focused = page.grab().toImage();
            for (const auto& [what, area] : {std::pair{"its rectangle", given}, {"its neighbour", neighbour->geometry()}}) {
                const QRect pixels = ui::DevicePixels(area, ratio);
                int changed = 0;
                std::string first;
                for (int py = pixels.top(); py <= pixels.bottom(); ++py)
                    for (int px = pixels.left(); px <= pixels.right(); ++px)
                        if (focused.pixel(px, py) != unfocused.pixel(px, py) && changed++ == 0)
                            first = std::to_string(px - pixels.left()) + "," + std::to_string(py - pixels.top());
                EXPECT_EQ(changed, 0) << "pixels of " << what << " changed by the ring, first at " << first
                                      << " of " << pixels.width() << "x" << pixels.height();
            }
        }
}

// The ring's outer and inner bands, read across the middle of each side of a control in its
// window's picture, at places whose edges fall on every fraction of a device pixel: the same widths
// on all four sides, together the ring's depth; the outer band, over the control's outline, as many
// device pixels as a logical pixel holds whole, so that the outline shows it whole wherever the edge
// falls, and the inner band the rest.
TEST_F(FocusRing, TheRingsBandsSplitItsDepthAlikeOnEverySide) {
    const struct {
        qreal ratio;
        int outer;
    } kOuterBands[] = {{1, 1}, {1.25, 1}, {1.5, 1}, {1.75, 1}, {2, 2}};
    const struct {
        const char* kind;
        QSize size;
        Make make;
    } kinds[] = {
        {"list", {145, 21},
         [](QWidget* p, QRect at) -> QWidget* {
             auto* l = new ui::TComboBox(p, "List", at.x(), at.y(), at.width(), at.height());
             l->SetItems({"Entry"});
             l->SetItemIndex(0);
             return l;
         }},
        {"push button", {61, 25},
         [](QWidget* p, QRect at) { return Placed(new QPushButton(QStringLiteral("Apply"), p), at); }},
        {"radio button", {61, 17},
         [](QWidget* p, QRect at) -> QWidget* {
             return new ui::TRadioButton(p, "Radio", at.x(), at.y(), at.width(), at.height(), "Tile 40");
         }},
    };
    const qreal ratio = page.devicePixelRatioF();
    const int depth = static_cast<int>(std::lround(2 * ratio));
    const auto band = std::find_if(std::begin(kOuterBands), std::end(kOuterBands),
                                   [&](const auto& b) { return qFuzzyCompare(b.ratio, ratio); });
    ASSERT_NE(band, std::end(kOuterBands)) << "no outer band's width known at scale " << ratio;
    for (const auto& kind : kinds)
        for (const QPoint at : {QPoint(10, 10), QPoint(11, 12), QPoint(12, 13), QPoint(13, 11)}) {
            SCOPED_TRACE(std::string(kind.kind) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            std::unique_ptr<QWidget> w(kind.make(&page, QRect(at, kind.size)));
            w->show();
            ASSERT_NO_FATAL_FAILURE(TabTo(w.get()));
            const QImage focused = page.grab().toImage();
            const QRect pixels = ui::DevicePixels(w->geometry(), ratio);
            const QPoint middle = pixels.center();
            // From a side's edge pixel inwards, one step at a time: the outer band's run of its
            // colour, then the inner band's.
            const auto bands = [&](QPoint from, QPoint step) {
                const auto run = [&](QPoint& p) {
                    const QRgb c = focused.pixel(p);
                    int n = 0;
                    for (; pixels.contains(p) && focused.pixel(p) == c; p += step) ++n;
                    return n;
                };
                QPoint p = from;
                const int outer = run(p);
                return std::to_string(outer) + "+" + std::to_string(run(p));
            };
            const std::string sides[] = {bands({pixels.left(), middle.y()}, {1, 0}),
                                         bands({middle.x(), pixels.top()}, {0, 1}),
                                         bands({pixels.right(), middle.y()}, {-1, 0}),
                                         bands({middle.x(), pixels.bottom()}, {0, -1})};
            const std::string seen = "left " + sides[0] + ", top " + sides[1] + ", right " + sides[2] +
                                     ", bottom " + sides[3];
            for (const std::string& side : sides) EXPECT_EQ(side, sides[0]) << seen;
            const int outer = std::stoi(sides[0]), inner = std::stoi(sides[0].substr(sides[0].find('+') + 1));
            EXPECT_EQ(outer + inner, depth) << seen;
            EXPECT_EQ(outer, band->outer) << "the outer band's width, " << seen;
            EXPECT_GE(inner, 1) << seen;
        }
}

// Qt's own check box and radio button, which keep no room for the ring, placed by their rectangle
// and by a layout: unfocused, laid out and drawn to the pixel as Qt's own style lays them out and
// draws them.
TEST_F(FocusRing, QtsOwnCheckBoxAndRadioButtonRestAsQtDrawsThem) {
    const std::unique_ptr<QStyle> qt(
        QStyleFactory::create(qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle()->name()));
    ASSERT_NE(qt, nullptr);
    // Qt's pictures stand this far to the right, whole device pixels at every scale factor.
    constexpr int kBeside = 160;
    const auto make = [&](QRect area, bool qts) {
        auto* part = new QWidget(&page);
        part->setGeometry(area);
        const auto own = [&](QWidget* w) {
            if (qts) w->setStyle(qt.get());
            return w;
        };
        own(new QCheckBox(QStringLiteral("Tile 40"), part))->setGeometry(10, 8, 61, 17);
        own(new QRadioButton(QStringLiteral("Tile 41"), part))->setGeometry(10, 30, 61, 17);
        auto* laidOut = new QWidget(part);
        laidOut->setGeometry(80, 0, 80, 80);
        auto* layout = new QVBoxLayout(laidOut);
        layout->addWidget(own(new QCheckBox(QStringLiteral("Tile 42"))));
        layout->addWidget(own(new QRadioButton(QStringLiteral("Tile 43"))));
        layout->addStretch();
        part->show();
        return std::unique_ptr<QWidget>(part);
    };
    const QRect area(0, 0, kBeside, 80);
    const auto ours = make(area, false);
    const auto qts = make(area.translated(kBeside, 0), true);
    const auto boxes = ours->findChildren<QAbstractButton*>(), qtBoxes = qts->findChildren<QAbstractButton*>();
    ASSERT_EQ(boxes.size(), qtBoxes.size());
    const auto text = [](const QWidget* w) {
        const QRect r = w->geometry();
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    for (qsizetype k = 0; k < boxes.size(); ++k)
        EXPECT_EQ(text(boxes[k]), text(qtBoxes[k])) << boxes[k]->text().toStdString() << " laid out otherwise";
    EXPECT_TRUE(page.grab(area).toImage() == page.grab(area.translated(kBeside, 0)).toImage())
        << "not drawn as Qt's own style draws them";
}
