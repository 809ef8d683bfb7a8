// Runs at each scale factor a screen may have (QT_SCALE_FACTOR is set before the application
// starts): a picture answers a click for exactly the device pixels it covers on the screen, an
// entry of a list's popup for the device rows it is painted on, and a list the wheel for its own; a
// tap of a touch screen reaches a picture still saying that a touch made it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/PlatformMouse.h"
#include "support/SyntheticRom.h"
#include "ui/DevicePixels.h"
#include "ui/InputRules.h"

using namespace testing_support;

namespace {

struct PictureRow {
    const char* menu;     // the page entry that shows it
    const char* picture;  // one member of the family
};

const PictureRow kPictures[] = {
    {"Round11", "Image13"},         // tile sheet
    {"Round14", "Image2a"},         // NES colour picker
    {"Round14", "Pal02Col03"},      // palette swatch
    {"Round11", "Image1b_02"},      // block panel cell
    {"Round13", "ColPan02_Img14"},  // column panel cell
    {"Round13", "PaintBox0a"},      // block chooser
    {"Round12", "Level02"},         // level view
    {"Round12", "Column92"},        // column picker
};

void PrintTo(const PictureRow& row, std::ostream* os) { *os << row.picture << " on " << row.menu; }

// A colour nothing else in the window has.
constexpr ui::TColor kMarker = 0x1E3C5A;

ui::TCanvas& CanvasOf(QWidget* picture) {
    if (auto* image = dynamic_cast<ui::TImage*>(picture)) return image->Canvas();
    return dynamic_cast<ui::TPaintBox&>(*picture).Canvas();
}

// One notch of the wheel at one device pixel, as the application hands the platform's wheel event
// to the window: spontaneous, so that a turn a control leaves goes on to its parents, and far apart
// in time from the one before, a gesture of its own.
void WheelAtDevicePixel(QWindow* window, QPoint device, int angle) {
    static quint64 time = 0;
    const Reported at = ReportedAt(window, device);
    QWheelEvent wheel(at.local, at.global, QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    wheel.setTimestamp(time += kApart);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window, &wheel);
}

// A mouse event at one device pixel that a touch made, as Qt hands the window system's event to the
// window: spontaneous, with the source the window system gives it (Qt::MouseEventSynthesizedBySystem,
// as X gives a touch screen's). Qt's test functions (qt_handleMouseEvent) take no source.
void TouchAtDevicePixel(QWindow* window, QPoint device, QEvent::Type type, Qt::MouseButtons buttons) {
    const Reported at = ReportedAt(window, device);
    QMouseEvent touch(type, at.local, at.local, at.global, Qt::LeftButton, buttons, Qt::NoModifier,
                      Qt::MouseEventSynthesizedBySystem);
    QSpontaneKeyEvent::setSpontaneous(&touch);
    qApp->notify(window, &touch);
}

// The device pixels of a window that `change` paints differently.
QRect ChangedPixels(QWidget* window, const std::function<void()>& change) {
    const QImage before = window->grab().toImage();
    change();
    const QImage after = window->grab().toImage();
    EXPECT_EQ(before.size(), after.size());
    QRect changed;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    return changed;
}

class EdgeClicks : public ::testing::TestWithParam<PictureRow> {};

}  // namespace

TEST_P(EdgeClicks, APictureAnswersForTheDevicePixelsItCovers) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu(GetParam().menu);
    QWidget* picture = ed.Control(GetParam().picture);
    ASSERT_NE(picture, nullptr);
    QWindow* window = ed.Window().windowHandle();
    ASSERT_NE(window, nullptr);
    const double ratio = window->devicePixelRatio();

    // The device pixels it covers are where the window shows its picture.
    ui::TCanvas& canvas = CanvasOf(picture);
    canvas.BrushColor = kMarker;
    canvas.FillRect({0, 0, picture->width(), picture->height()});
    const QImage shown = ed.Window().grab().toImage();
    ASSERT_EQ(shown.width(), qRound(ed.Window().width() * ratio));
    QRect covered;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (ui::FromQRgb(shown.pixel(x, y)) == kMarker) covered |= QRect(x, y, 1, 1);
    ASSERT_FALSE(covered.isEmpty());
    EXPECT_LE(std::abs(covered.width() - picture->width() * ratio), 1.0);
    for (int y = covered.top(); y <= covered.bottom(); ++y)
        for (int x = covered.left(); x <= covered.right(); ++x)
            ASSERT_EQ(ui::FromQRgb(shown.pixel(x, y)), kMarker) << "covered in part at " << x << "," << y;

    int clicks = 0;
    auto& clickable = dynamic_cast<ui::Clickable&>(*picture);
    clickable.OnClick = [&clicks] { ++clicks; };
    const QPoint middle = covered.center();
    const struct {
        const char* where;
        QPoint device;
        bool lands;
    } probes[] = {
        {"first column", {covered.left(), middle.y()}, true},
        {"last column", {covered.right(), middle.y()}, true},
        {"first row", {middle.x(), covered.top()}, true},
        {"last row", {middle.x(), covered.bottom()}, true},
        {"column before", {covered.left() - 1, middle.y()}, false},
        {"column after", {covered.right() + 1, middle.y()}, false},
        {"row above", {middle.x(), covered.top() - 1}, false},
        {"row below", {middle.x(), covered.bottom() + 1}, false},
    };
    for (const auto& probe : probes) {
        clicks = 0;
        ClickDevicePixel(window, probe.device);
        EXPECT_EQ(clicks, probe.lands ? 1 : 0)
            << probe.where << " (device pixel " << probe.device.x() << "," << probe.device.y() << ") at scale "
            << ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, EdgeClicks, ::testing::ValuesIn(kPictures));

namespace {

// "Jump Hack [A]" of Brask's Lab: its entries in order and the byte each writes.
constexpr std::size_t kJumpAOffset = 0x10425;
struct JumpEntry {
    const char* text;
    std::uint8_t byte;
};
const JumpEntry kJumpA[] = {
    {"Normal", 0x10}, {"No Jump", 0x60}, {"Short Infinite Jump", 0x11}, {"Tall Infinite Jump", 0x18},
    {"Sorta Double-Jump", 0x1D},
};
constexpr int kJumpACount = static_cast<int>(std::size(kJumpA));

class JumpList : public ::testing::Test {
protected:
    JumpList() {
        ed.LoadImage(MakeSyntheticRom());
        ed.Menu("BrasksLab1");
        list = ed.Control<ui::TComboBox>("JumpA");
    }
    void SetUp() override {
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Count(), kJumpACount);
        for (int i = 0; i < kJumpACount; ++i) ASSERT_EQ(list->Item(i), kJumpA[i].text);
    }
    const rom::RomImage& Image() { return ed.State().RomImage; }
    static rom::RomImage With(rom::RomImage image, int entry) {
        image[kJumpAOffset] = kJumpA[entry].byte;
        return image;
    }

    Editor ed;
    ui::TComboBox* list = nullptr;
};

}  // namespace

// The first and the last device row each entry of the popup is painted on: a move there highlights
// that entry, and a click there chooses it and writes its byte. The popup is opened by a click on
// the list's arrow, as a user opens it: a list the user has come to takes typing, and its popup
// shows rows as high as a line of text.
TEST_F(JumpList, APopupEntryAnswersOnItsFirstAndLastDeviceRow) {
    QWindow* main = ed.Window().windowHandle();
    ASSERT_NE(main, nullptr);
    const double ratio = main->devicePixelRatio();
    const QPointF onArrow = list->mapTo(&ed.Window(), QPointF(list->width() - 6, list->height() / 2.0));
    const QPoint arrow = (onArrow * ratio).toPoint();
    QApplication::setActiveWindow(&ed.Window());
    for (int entry = 0; entry < kJumpACount; ++entry) {
        for (const bool last : {false, true}) {
            SCOPED_TRACE(std::string(last ? "last" : "first") + " row of " + kJumpA[entry].text);
            const int shown = (entry + 1) % kJumpACount;
            list->UserPick(shown);
            const rom::RomImage before = Image();
            ClickDevicePixel(main, arrow);
            QAbstractItemView* view = list->view();
            ASSERT_TRUE(view->isVisible());
            QWidget* popup = view->window();
            QWindow* window = popup->windowHandle();
            ASSERT_NE(window, nullptr);
            SCOPED_TRACE("scale " + QString::number(window->devicePixelRatio()).toStdString());

            // The entry is painted on the device rows its highlight changes.
            const auto highlight = [&](int row) {
                view->setCurrentIndex(row < 0 ? QModelIndex() : view->model()->index(row, 0));
                if (row < 0) view->selectionModel()->clearSelection();
            };
            highlight(-1);
            QImage highlighted;
            const QRect painted = ChangedPixels(popup, [&] {
                highlight(entry);
                highlighted = popup->grab().toImage();
            });
            ASSERT_FALSE(painted.isEmpty());
            highlight(shown);
            const QPoint device(painted.center().x(), last ? painted.bottom() : painted.top());

            MoveToDevicePixel(window, device);
            EXPECT_EQ(view->currentIndex().row(), entry) << "highlighted after a move";
            EXPECT_TRUE(popup->grab().toImage() == highlighted) << "shown after a move";
            ClickDevicePixel(window, device);
            EXPECT_FALSE(view->isVisible()) << "closed by the click";
            list->hidePopup();
            EXPECT_EQ(list->ItemIndex(), entry) << "chosen by the click";
            EXPECT_TRUE(Image() == With(before, entry)) << "the entry's byte written";
        }
    }
}

// A click on the arrow soon after one that opened the popup, which a key has closed meanwhile, is
// the second of a double click: the popup opens again and stays open. The press that makes a
// double click is no press of its own; the double click that follows it is.
TEST_F(JumpList, TheArrowClickedAgainSoonOpensThePopupAgain) {
    QWindow* main = ed.Window().windowHandle();
    ASSERT_NE(main, nullptr);
    const QPointF onArrow = list->mapTo(&ed.Window(), QPointF(list->width() - 6, list->height() / 2.0));
    const QPoint arrow = (onArrow * main->devicePixelRatio()).toPoint();
    QApplication::setActiveWindow(&ed.Window());
    QAbstractItemView* view = list->view();
    MouseAt(main, arrow, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    MouseAt(main, arrow, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 1);
    ASSERT_TRUE(view->isVisible()) << "opened by the first click";
    QTest::keyClick(view, Qt::Key_Escape);
    ASSERT_FALSE(view->isVisible()) << "closed by Escape";
    MouseAt(main, arrow, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 100);
    MouseAt(main, arrow, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 1);
    EXPECT_TRUE(view->isVisible()) << "opened by the second click, 101 ms after the first";
    list->hidePopup();
}

// A focused list steps on a notch of the wheel over the first and the last device row it is
// painted on, and the scroll box it stands in stays where it is; over the row below, the page, the
// box scrolls. Scrolled a pixel at a time, the list's edges fall on every fraction of a device
// pixel a scale in quarters gives.
TEST_F(JumpList, TheWheelStepsAFocusedListOnItsFirstAndLastDeviceRow) {
    QWidget& main = ed.Window();
    QWindow* window = main.windowHandle();
    ASSERT_NE(window, nullptr);
    auto* box = ed.Control<ui::TScrollBox>("ScrollBox10");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isAncestorOf(list));
    // Filled in a colour of its own, every device pixel of the list shows where it stands.
    ui::SetColor(list, kMarker);
    QApplication::setActiveWindow(&main);
    for (const int scrolled : {0, 1, 2, 3}) {
        box->SetVertPosition(scrolled);
        ASSERT_EQ(box->VertPosition(), scrolled);
        list->clearFocus();  // hidden with the focus, it would hand it to the next list
        const QRect painted = ChangedPixels(&main, [&] { list->hide(); });
        list->show();
        ASSERT_FALSE(painted.isEmpty());
        const struct {
            const char* where;
            int row;
            bool onList;
        } probes[] = {
            {"first row", painted.top(), true},
            {"last row", painted.bottom(), true},
            {"row below", painted.bottom() + 1, false},  // last: the box scrolls
        };
        for (const auto& probe : probes) {
            SCOPED_TRACE(std::string(probe.where) + ", scrolled by " + std::to_string(scrolled) + ", scale " +
                         QString::number(window->devicePixelRatio()).toStdString());
            list->setFocus();
            ASSERT_TRUE(list->hasFocus());
            list->UserPick(1);
            const rom::RomImage before = Image();
            WheelAtDevicePixel(window, {painted.center().x(), probe.row}, -120);
            EXPECT_EQ(list->ItemIndex(), probe.onList ? 2 : 1);
            EXPECT_TRUE(Image() == (probe.onList ? With(before, 2) : before));
            if (probe.onList)
                EXPECT_EQ(box->VertPosition(), scrolled) << "the box stays";
            else
                EXPECT_GT(box->VertPosition(), scrolled) << "the box scrolls";
        }
    }
}

namespace {

// The sources of the presses and releases that reach a control.
class SourcesReaching : public QObject {
public:
    explicit SourcesReaching(QWidget* w) { w->installEventFilter(this); }
    std::vector<Qt::MouseEventSource> presses, releases;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) presses.push_back(static_cast<QMouseEvent*>(e)->source());
        if (e->type() == QEvent::MouseButtonRelease) releases.push_back(static_cast<QMouseEvent*>(e)->source());
        return false;
    }
};

}  // namespace

// A tap of a touch screen on a picture, at a device pixel within a logical one wherever the scale
// has such pixels, so that the routing corrects where it goes: the press and the release reach the
// picture still saying that a touch made them, as Qt's controls read it, and the picture acts once.
TEST(TouchClicks, ReachAPictureAsATouchMadeThem) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("Round11");
    QWidget* picture = ed.Control("Image13");
    ASSERT_NE(picture, nullptr);
    QWindow* window = ed.Window().windowHandle();
    ASSERT_NE(window, nullptr);
    const double ratio = window->devicePixelRatio();
    SCOPED_TRACE("scale " + std::to_string(ratio));
    const QRect pixels = ui::DevicePixels(QRect(picture->mapTo(&ed.Window(), QPoint()), picture->size()), ratio);
    // The middle, or the next device pixel along where that one begins a logical pixel.
    const auto within = [&](int device) { return std::floor(device / ratio) == device / ratio ? device + 1 : device; };
    const QPoint device(within(pixels.center().x()), within(pixels.center().y()));
    ASSERT_TRUE(pixels.contains(device));
    if (ratio != 1) {
        const QPointF cell(ui::LogicalPixelOf(device.x(), ratio), ui::LogicalPixelOf(device.y(), ratio));
        ASSERT_NE(cell, ReportedAt(window, device).local) << "a place the routing leaves as it is";
    }
    int clicks = 0;
    dynamic_cast<ui::Clickable&>(*picture).OnClick = [&clicks] { ++clicks; };
    SourcesReaching reaching(picture);
    TouchAtDevicePixel(window, device, QEvent::MouseButtonPress, Qt::LeftButton);
    TouchAtDevicePixel(window, device, QEvent::MouseButtonRelease, Qt::NoButton);
    const std::vector<Qt::MouseEventSource> touch{Qt::MouseEventSynthesizedBySystem};
    // A source of 0 is Qt::MouseEventNotSynthesized: the mouse's own.
    EXPECT_EQ(reaching.presses, touch) << "the presses' sources";
    EXPECT_EQ(reaching.releases, touch) << "the releases' sources";
    EXPECT_EQ(clicks, 1);
}
