// Runs at each scale factor a screen may have (QT_SCALE_FACTOR is set before the application
// starts): a picture answers a click for exactly the device pixels it covers on the screen.
#include <cstdlib>
#include <ostream>
#include <string>

#include <QImage>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"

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

// A press and a release at one device pixel of the window, as the platform reports them: the
// position is the device pixel divided by the scale.
void ClickDevicePixel(QWindow* window, QPoint device) {
    static int time = 0;
    time += 10000;  // far apart: never a double click
    const double ratio = window->devicePixelRatio();
    const QPointF local(device.x() / ratio, device.y() / ratio);
    const QPointF global = local + QPointF(window->mapToGlobal(QPoint(0, 0)));
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, time);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, time + 1);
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
