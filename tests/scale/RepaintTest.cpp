// Runs at each scale factor a screen may have: what the window paints bit by bit, as the event loop
// repaints what each action made dirty, is what its controls draw when painted whole; and a
// picture painted again shows the same device pixels as when it was painted anew.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextCursor>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MenuTable.h"
#include "rom/AreaTable.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "ui/Controls.h"

using namespace testing_support;

namespace {

// The event loop's own repaint: what was posted, then the paint of what is dirty.
void RepaintDirty(QWidget& window) {
    QCoreApplication::sendPostedEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

// The device pixels that differ between two pictures of the window.
int Differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++n;
    return n;
}

QImage Whole(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

TEST(Repaint, TheWindowShowsWhatItsControlsDrawAfterEveryStep) {
    Editor ed;
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    // The window's own pixels, where this platform keeps them.
    const auto shownPixels = [&window]() -> QImage {
        auto* store = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
        return store ? store->convertToFormat(QImage::Format_RGB32) : QImage();
    };
    if (shownPixels().isNull()) GTEST_SKIP() << "this platform keeps the window's pixels out of reach";
    rom::RomImage other = MakeSyntheticRom();
    for (std::size_t i = 0x10; i < other.size(); i += 7) other[i] ^= 0x5A;

    // Page entries of every kind, each from a page that shows other frames, toggles that redraw
    // hundreds of pictures at once, and loads that change what every page draws.
    const struct {
        const char* what;
        std::function<void()> act;
    } steps[] = {
        {"load", [&] { ed.LoadImage(MakeSyntheticRom()); }},
        {"blocks of round 8", [&] { ed.Menu("Round82"); }},
        {"Toggle Palettes", [&] { ed.Click("Panel7"); }},
        {"level of round 7", [&] { ed.Menu("Round74"); }},
        {"columns of round 8", [&] { ed.Menu("Round83"); }},
        {"palette of round 7", [&] { ed.Menu("Round71"); }},
        {"sprite workshop", [&] { ed.Menu("SpriteWorkshop1"); }},
        {"Brask's Lab", [&] { ed.Menu("BrasksLab1"); }},
        {"Enemies", [&] { ed.Menu("Enemies1"); }},
        // Controls that lay outside the frame when the page showed come into view.
        {"Enemies scrolled down", [&] { ed.Window().Frames.ScrollBox[11]->SetVertPosition(900); }},
        {"Enemies scrolled to the end", [&] { ed.Window().Frames.ScrollBox[11]->SetVertPosition(100000); }},
        {"a boss chosen", [&] { ed.Control<ui::TComboBox>("BossSelection")->UserPick(3); }},
        {"Enemies scrolled back", [&] { ed.Window().Frames.ScrollBox[11]->SetVertPosition(0); }},
        {"blocks of round 8 again", [&] { ed.Menu("Round82"); }},
        {"another image", [&] { ed.LoadImage(other); }},
        {"level of round 1", [&] { ed.Menu("Round12"); }},
        {"title screen", [&] { ed.Menu("TitleScreen1"); }},
    };
    for (const auto& step : steps) {
        step.act();
        RepaintDirty(window);
        EXPECT_EQ(Differences(shownPixels(), Whole(window)), 0) << "after " << step.what;
    }
}

TEST(Repaint, APicturePaintedAgainShowsTheSameDevicePixels) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("Round82");
    QWidget& window = ed.Window();
    const QImage first = Whole(window);   // every picture painted anew
    const QImage second = Whole(window);  // the same pictures painted again
    EXPECT_EQ(Differences(first, second), 0);

    // A picture changed after it was painted twice shows its new pixels, and again the same.
    auto* cell = ed.Control<ui::TImage>("Image1b_02");
    ASSERT_NE(cell, nullptr);
    ui::TCanvas& canvas = cell->Canvas();
    canvas.BrushColor = 0x1E3C5A;
    canvas.FillRect({0, 0, cell->width(), cell->height()});
    const QImage changed = Whole(window);
    // What of the cell its panel and its frame show. (Not Qt's visible region: the panels' surface
    // covers the cell in Qt's eyes, while showing the cell's pixels.)
    QRect seen(cell->mapTo(&window, QPoint(0, 0)), cell->size());
    for (QWidget* around = cell->parentWidget(); around && !around->isWindow(); around = around->parentWidget())
        if (around->objectName() != "ScrollBox2Content")
            seen &= QRect(around->mapTo(&window, QPoint(0, 0)), around->size());
    ASSERT_FALSE(seen.isEmpty());
    const double ratio = window.devicePixelRatioF();
    const QRect device(QPoint(qRound(seen.left() * ratio), qRound(seen.top() * ratio)),
                       QPoint(qRound((seen.right() + 1) * ratio) - 1, qRound((seen.bottom() + 1) * ratio) - 1));
    // The cell's inner device pixels, a pixel in from each edge where a fractional scale rounds.
    for (int y = device.top() + 1; y < device.bottom(); ++y)
        for (int x = device.left() + 1; x < device.right(); ++x)
            ASSERT_EQ(ui::FromQRgb(changed.pixel(x, y)), 0x1E3C5Au) << "at " << x << "," << y;
    EXPECT_GT(Differences(first, changed), 0);
    EXPECT_EQ(Differences(changed, Whole(window)), 0);
}

// The block panels and their pictures are painted as one surface where its pixels are exactly
// theirs: on every block page and screen, and after the steps that redraw them, the frame shows
// what the panels and pictures draw one by one; and a click on a picture still reaches it.
TEST(Repaint, ThePanelGridShowsWhatItsPanelsDraw) {
    Editor ed;
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    ed.LoadImage(MakeSyntheticRom());
    auto* grid = ed.Control("PanelGrid");
    auto* view = ed.Control<ui::TScrollBox>("ScrollBox2")->viewport();
    ASSERT_NE(grid, nullptr);
    const qreal ratio = window.devicePixelRatioF();
    const bool whole = ratio == std::floor(ratio);
    const auto compare = [&](const std::string& what) {
        RepaintDirty(window);
        EXPECT_EQ(grid->isVisible(), whole) << what << ": the surface is used at whole-number scales only";
        if (!grid->isVisible()) return;
        const QImage asOne = view->grab().toImage();
        grid->hide();
        const QImage oneByOne = view->grab().toImage();
        grid->show();
        EXPECT_EQ(Differences(asOne, oneByOne), 0) << what;
    };
    for (const app::MenuEntry& e : app::MenuEntries) {
        if (e.kind != app::PageKind::Blocks && e.kind != app::PageKind::StaticScreen) continue;
        ed.Menu(e.name);
        compare(e.name);
    }
    const struct {
        const char* what;
        std::function<void()> act;
    } steps[] = {
        {"blocks of round 8", [&] { ed.Menu("Round82"); }},
        {"block types shown", [&] { ed.Click("Panel112"); }},
        {"Toggle Palettes", [&] { ed.Click("Panel7"); }},
        {"a tile put into a cell", [&] { ed.Click("Image5a"); ed.Click("Image1b_02"); }},
        {"a full screen", [&] { ed.Menu("TitleScreen1"); }},
        {"the full screen scrolled down", [&] { ed.Click("Panel123"); }},
        {"a text screen", [&] { ed.Menu("PasswordScreen1"); }},
    };
    for (const auto& step : steps) {
        step.act();
        compare(step.what);
    }

    // A real click, through the window, on a picture the surface covers: it reaches the picture.
    ed.Menu("Round82");
    ed.Click("Image5a");
    RepaintDirty(window);
    auto* cell = ed.Control<ui::TImage>("Image03_01");
    ASSERT_NE(cell, nullptr);
    const QPoint at = cell->mapTo(&window, QPoint(cell->width() / 2, cell->height() / 2));
    EXPECT_EQ(window.childAt(at), cell);
    const int offset = rom::Areas[14].blockTableOffset + 4 * 3 + 1;
    ed.State().RomImage[static_cast<std::size_t>(offset)] = 0;
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(ed.State().RomImage[static_cast<std::size_t>(offset)], 0x5A);
}

// A help text shown again is copied from a picture of it: the picture shows what the memo draws,
// and whatever changes the memo's look (a selection, its colours, being disabled, its size, the
// text scrolled) is drawn anew, never copied stale.
TEST(Repaint, AHelpTextCopiedFromItsPictureShowsWhatItDraws) {
    QWidget top;
    top.resize(420, 220);
    const std::string text =
        "Choose a boss above, then its projectile and how fast it moves.\nThe lists below follow the boss.";
    using Change = std::function<void(ui::TMemo&)>;
    const struct {
        const char* what;
        Change change;
    } steps[] = {
        {"as made", [](ui::TMemo&) {}},
        {"a word selected",
         [](ui::TMemo& m) {
             QTextCursor c = m.textCursor();
             c.setPosition(7);
             c.setPosition(12, QTextCursor::KeepAnchor);
             m.setTextCursor(c);
         }},
        {"other colours", [](ui::TMemo& m) { m.SetColors(ui::clMaroon, ui::clYellow); }},
        {"disabled", [](ui::TMemo& m) { m.setEnabled(false); }},
        {"narrower", [](ui::TMemo& m) { m.resize(120, 100); }},
        {"shorter", [](ui::TMemo& m) { m.resize(120, 40); }},
        {"scrolled to its end",
         [](ui::TMemo& m) {
             QCoreApplication::sendPostedEvents();
             ASSERT_GT(m.verticalScrollBar()->maximum(), 0);
             m.verticalScrollBar()->setValue(m.verticalScrollBar()->maximum());
         }},
    };
    auto* pictured = new ui::TMemo(&top, "Pictured", 10, 10, 190, 100, text);
    top.show();
    ASSERT_TRUE(WaitShown(&top));
    std::vector<Change> sofar;
    for (const auto& step : steps) {
        step.change(*pictured);
        sofar.push_back(step.change);
        QCoreApplication::sendPostedEvents();
        const QImage before = pictured->grab().toImage();  // drawn anew where the look changed
        pictured->PaintAhead();
        // A memo made now, with every change so far, draws itself at its first paint.
        ui::TMemo fresh(&top, "Fresh", 210, 10, 190, 100, text);
        fresh.LayOut();
        for (const Change& c : sofar) c(fresh);
        fresh.show();
        const QImage drawn = fresh.grab().toImage();
        EXPECT_EQ(pictured->grab().toImage(), drawn) << step.what;
        EXPECT_EQ(before, drawn) << step.what;
    }
}

// A help text's selection follows a mouse drag from where the button went down, growing as the
// pointer moves away and shrinking as it comes back; the window shows each step's highlight, never
// a picture of the step before.
TEST(Repaint, AHelpTextsHighlightFollowsTheDrag) {
    QWidget top;
    top.resize(420, 140);
    auto* memo = new ui::TMemo(&top, "Dragged", 10, 10, 390, 100,
                               "Choose a boss above, then its projectile and how fast it moves.");
    top.show();
    ASSERT_TRUE(WaitShown(&top));
    memo->PaintAhead();
    // The window's own pixels, where this platform keeps them; a paint may make them anew.
    const auto shown = [&top]() -> QImage {
        auto* store = dynamic_cast<QImage*>(top.backingStore()->paintDevice());
        return store ? store->convertToFormat(QImage::Format_RGB32) : QImage();
    };
    if (shown().isNull()) GTEST_SKIP() << "this platform keeps the window's pixels out of reach";
    QWidget* view = memo->viewport();
    const QColor highlight = memo->palette().color(memo->hasFocus() ? QPalette::Active : QPalette::Inactive,
                                                   QPalette::Highlight);
    // The highlighted device pixels the window shows of the memo.
    const auto lit = [&] {
        RepaintDirty(top);
        const QImage pixels = shown();
        const double ratio = top.devicePixelRatioF();
        const QRect r(memo->mapTo(&top, QPoint(0, 0)) * ratio, memo->size() * ratio);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += pixels.pixel(x, y) == highlight.rgb();
        return n;
    };
    const auto at = [&](int position) {
        QTextCursor c(memo->document());
        c.setPosition(position);
        return memo->cursorRect(c).center();
    };
    ASSERT_EQ(lit(), 0);
    QTest::mousePress(view, Qt::LeftButton, {}, at(7));
    int before = 0;
    // Away from where the button went down, then back towards it.
    const int path[] = {12, 20, 33, 45, 33, 20, 12};
    for (std::size_t i = 0; i < std::size(path); ++i) {
        QTest::mouseMove(view, at(path[i]));
        const QTextCursor c = memo->textCursor();
        EXPECT_EQ(c.selectionStart(), 7) << "step " << i;
        EXPECT_EQ(c.selectionEnd(), path[i]) << "step " << i;
        const int now = lit();
        if (i < 4)
            EXPECT_GT(now, before) << "step " << i << ": the highlight does not grow with the selection";
        else
            EXPECT_LT(now, before) << "step " << i << ": the highlight does not shrink with the selection";
        before = now;
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, at(path[std::size(path) - 1]));
    EXPECT_EQ(lit(), before);
}
