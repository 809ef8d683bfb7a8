// Runs at each scale factor a screen may have: in the sprite workshop the checked "Tile n" button,
// the record the shift buttons move, stays in the frame's view whatever key moves the check, and
// the shift, add and remove buttons bring the checked row into view as they act.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include "rom/SpriteSheets.h"
#include "sprites/SpriteFixtures.h"
#include "support/KeyboardWindow.h"

using namespace testing_support;
using sprite_fixtures::Record;

namespace {

constexpr int kSheet = 23;  // room for a sprite of many records, and a budget that offers "Add"
constexpr int kRows = 30;   // the records of its sprite 0: more than two frames' views of rows

std::string Name(Qt::Key key) { return QTest::toString(key); }

}  // namespace

// The workshop open on a sprite of kRows records, in the active window; the keyboard on no control.
class WorkshopKeys : public ::testing::Test {
protected:
    void SetUp() override {
        sprite_fixtures::SpriteRom world;
        std::vector<Record> records;
        for (int i = 0; i < kRows; ++i)
            records.push_back({static_cast<std::uint8_t>(0x90 + i), static_cast<std::uint8_t>(0xA0 + i),
                               static_cast<std::uint8_t>(i), 0});
        world.sheets[kSheet][0] = {records};
        ed.LoadImage(world.Build());
        ASSERT_TRUE(WaitActive(&window));
        Open();
        QApplication::processEvents();
        ASSERT_TRUE(Radio(kRows)->isVisible());
        ASSERT_FALSE(Radio(kRows + 1)->isVisible());
        // A page of rows: as many as the frame's view shows, at least one.
        page = std::max(1, frame->viewport()->height() / (Radio(2)->y() - Radio(1)->y()));
        ASSERT_LT(2 * page, kRows);
    }

    // The workshop opened from another page, so that no control has the keyboard, on the sheet.
    void Open() {
        ed.Menu("Round11");
        ed.Menu("SpriteWorkshop1");
        ed.Control<ui::TComboBox>("SpriteSheet")->UserPick(kSheet);
    }
    ui::TRadioButton* Radio(int k) { return ed.Control<ui::TRadioButton>("RadioButton" + std::to_string(k)); }
    QWidget* Image(int k) {
        char name[16];
        std::snprintf(name, sizeof name, "SpriteTile%02d", k);
        return ed.Control(name);
    }
    ui::TComboBox* Mode(int k) {
        char name[24];
        std::snprintf(name, sizeof name, "SpriteTile%02dMode", k);
        return ed.Control<ui::TComboBox>(name);
    }
    int Checked() {
        for (int k = 1; k <= 40; ++k)
            if (Radio(k)->Checked()) return k;
        return 0;
    }
    // Whether the user sees all of row `k`'s button and its tile.
    bool RowInView(int k) { return ShownWhole(Radio(k)) && ShownWhole(Image(k)); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    // Tab to the checked tile where no tile button has the keyboard, then Down or Up to tile `k`.
    void KeysTo(int k) {
        for (int i = 0; i < 10 && QApplication::focusWidget() != Radio(Checked()); ++i) Press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Radio(Checked()));
        for (int i = 0; i < 40 && Checked() != k; ++i) Press(Checked() < k ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(Checked(), k);
    }
    // The first byte of record `k` of the sprite shown.
    std::size_t RecordAt(int k) { return static_cast<std::size_t>(ed.State().SpriteOffset + 4 * (k - 1) + 1); }

    // The frame turned with the wheel over its rows, notch by notch, to its top or its bottom.
    void WheelTo(bool bottom) {
        QWindow* handle = window.windowHandle();
        const QPoint at = frame->viewport()->mapTo(&window, QPoint(20, frame->viewport()->height() / 2));
        for (int i = 0; i < 100 && frame->VertPosition() != (bottom ? Bar()->maximum() : 0); ++i) {
            QWheelEvent wheel(at, handle->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, bottom ? -120 : 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(handle, &wheel);
        }
    }
    // The same with clicks on the scroll bar's trough.
    void BarTo(bool bottom) {
        for (int i = 0; i < 100 && frame->VertPosition() != (bottom ? Bar()->maximum() : 0); ++i) {
            QStyleOptionSlider option;
            option.initFrom(Bar());
            option.orientation = Qt::Vertical;
            option.minimum = Bar()->minimum();
            option.maximum = Bar()->maximum();
            option.sliderPosition = option.sliderValue = Bar()->value();
            option.pageStep = Bar()->pageStep();
            option.singleStep = Bar()->singleStep();
            option.subControls = QStyle::SC_All;
            const QRect trough = Bar()->style()->subControlRect(
                QStyle::CC_ScrollBar, &option, bottom ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage, Bar());
            QTest::mouseClick(Bar(), Qt::LeftButton, {}, trough.center());
        }
    }
    QScrollBar* Bar() { return frame->verticalScrollBar(); }

    Editor ed;
    QWidget& window = ed.Window();
    ui::TScrollBox* frame = ed.Window().Frames.ScrollBox[9];
    int page = 0;
};

// Tab to "Tile 1", Down five times, then Page Down: the check moves a page of rows to a tile the
// frame shows, and "up" moves that tile's record and nothing else. Page Up likewise, from further
// down. The keypad's Page Down and Page Up (NumLock off) do as the plain keys do.
TEST_F(WorkshopKeys, PageKeysMoveTheCheckAPageAndShiftMovesTheTileShown) {
    const struct {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } cases[] = {
        {6, Qt::Key_PageDown, Qt::NoModifier, 6 + page},
        {21, Qt::Key_PageUp, Qt::NoModifier, 21 - page},
        {6, Qt::Key_PageDown, Qt::KeypadModifier, 6 + page},
        {21, Qt::Key_PageUp, Qt::KeypadModifier, 21 - page},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.key) + (c.modifiers ? " of the keypad" : ""));
        Open();
        KeysTo(c.from);
        Press(c.key, c.modifiers);
        ASSERT_EQ(Checked(), c.to);
        EXPECT_EQ(QApplication::focusWidget(), Radio(c.to));
        EXPECT_TRUE(RowInView(c.to));

        rom::RomImage want = ed.State().RomImage;
        want[RecordAt(c.to)] = static_cast<std::uint8_t>(want[RecordAt(c.to)] - 1);
        QTest::mouseClick(ed.Control("Panel100"), Qt::LeftButton);
        EXPECT_TRUE(ed.State().RomImage == want);
        EXPECT_TRUE(RowInView(c.to));
    }
    EXPECT_TRUE(ed.errors.empty());
}

// Every key that moves among the tile buttons, from the first, the last and tiles between: the
// checked tile is the one the key leads to, it has the focus and its row is wholly in view; a key
// that moves no check leaves the frame where it stands; no key changes a byte.
TEST_F(WorkshopKeys, EveryKeyLeavesTheCheckedTileInView) {
    const struct {
        Qt::Key key;
        int step;  // rows, or 0: the check stays
    } keys[] = {
        {Qt::Key_Down, 1},          {Qt::Key_Up, -1},   {Qt::Key_PageDown, page},
        {Qt::Key_PageUp, -page},    {Qt::Key_Home, 0},  {Qt::Key_End, 0},
    };
    const rom::RomImage before = ed.State().RomImage;
    for (int from : {1, 6, 20, kRows - 3, kRows})
        for (const auto& k : keys) {
            SCOPED_TRACE(Name(k.key) + " from Tile " + std::to_string(from));
            KeysTo(from);
            const int scrolled = frame->VertPosition();
            Press(k.key);
            const int want = std::clamp(from + k.step, 1, kRows);
            ASSERT_EQ(Checked(), want);
            EXPECT_EQ(QApplication::focusWidget(), Radio(want));
            EXPECT_TRUE(RowInView(want));
            if (want == from) {
                EXPECT_EQ(frame->VertPosition(), scrolled);
            }
        }
    EXPECT_TRUE(ed.State().RomImage == before);
}

// In windows of the editor's starting height and lower, where the page's frame and the window may
// leave only part of the tile rows' view, Page Down pressed from the first tile on to the last, and
// Page Up from the last to the first: each step goes to the farthest tile within the height the
// user saw of the tile rows before it, at least to the next one, and passes no row that the user
// sees neither before nor after it; the tile it checks has the focus and its row is seen whole. At
// the far end the key leaves the check where it is. Among the heights are those where the user sees
// a whole number of rows from the first tile, so that a tile lies exactly a page away.
TEST_F(WorkshopKeys, PageKeysStepByTheRowsTheUserSees) {
    const QSize size = window.size();
    const int pitch = Radio(2)->y() - Radio(1)->y();
    struct Height {
        int height;
        bool wholeRows;  // seen from "Tile 1"
    };
    std::vector<Height> heights = {{807, false}, {650, false}, {500, false}};
    // Where the window cuts the tile rows' view, each pixel more of the window shows one more of the
    // view: the three highest windows that show a whole number of rows and still cut the view.
    window.resize(size.width(), 650);
    Open();
    QApplication::processEvents();
    KeysTo(1);
    const int cut = SeenInWindow(frame->viewport()).height(), view = frame->viewport()->height();
    ASSERT_LT(cut, view) << "650 high, the window cuts the tile rows' view";
    for (int rows = (view - 1) / pitch; rows > (view - 1) / pitch - 3; --rows)
        heights.push_back({650 + rows * pitch - cut, true});
    for (const Height& h : heights)
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
            const bool down = key == Qt::Key_PageDown;
            const int step = down ? 1 : -1, end = down ? kRows : 1;
            window.resize(size.width(), h.height);
            Open();
            QApplication::processEvents();
            KeysTo(down ? 1 : kRows);
            for (int presses = 0;; ++presses) {
                const int from = Checked();
                const std::string what = std::to_string(h.height) + " high, " + Name(key) + " from Tile " +
                                         std::to_string(from);
                ASSERT_LE(presses, kRows) << what << ": the key never reached the far end";
                const int seen = SeenInWindow(frame->viewport()).height();
                if (h.wholeRows && down && presses == 0) {
                    ASSERT_EQ(seen % pitch, 0) << what << ": rows of " << pitch;
                }
                std::vector<bool> seenBefore(kRows + 1);
                for (int k = 1; k <= kRows; ++k)
                    seenBefore[static_cast<std::size_t>(k)] = !SeenInWindow(Image(k)).isEmpty();
                const auto span = [&](int k) { return std::abs(Radio(k)->y() - Radio(from)->y()); };
                int want = from == end ? from : from + step;
                while (want != end && span(want + step) <= seen) want += step;

                Press(key);
                ASSERT_EQ(Checked(), want) << what << ", " << seen << " pixels of the tile rows seen";
                EXPECT_EQ(QApplication::focusWidget(), Radio(want)) << what;
                EXPECT_TRUE(RowInView(want)) << what;
                if (want == end && from == end) break;
                for (int k = from + step; k != want; k += step)
                    EXPECT_TRUE(seenBefore[static_cast<std::size_t>(k)] || RowInView(k))
                        << what << " to Tile " << want << ": Tile " << k << " passed, seen neither before nor after";
            }
        }
    window.resize(size);
    EXPECT_TRUE(ed.errors.empty());
}

// The frame scrolled away from the checked tile with the wheel or the scroll bar: "up" moves that
// tile's record and brings its row into view; "Add" and "Remove" check "Tile 1" and show its row.
// The keys then go on from the checked tile.
TEST_F(WorkshopKeys, ShiftAddAndRemoveBringTheCheckedRowIntoView) {
    const struct {
        const char* panel;
        int from;
        bool wheel, bottom;  // how and where the frame is scrolled before the click
        int checked;         // the tile checked after it
        int rows;            // the records after it
    } cases[] = {
        {"Panel100", 25, true, false, 25, kRows}, {"Panel100", 3, false, true, 3, kRows},
        {"Panel104", 5, true, true, 1, kRows + 1}, {"Panel104", 2, false, true, 1, kRows + 1},
        {"Panel105", 4, false, true, 1, kRows - 1}, {"Panel105", 12, true, true, 1, kRows - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " on Tile " + std::to_string(c.from) + (c.wheel ? ", wheel" : ", bar"));
        ed.Menu("LoadROM2");  // the image as loaded
        Open();
        KeysTo(c.from);
        if (c.wheel) WheelTo(c.bottom);
        else BarTo(c.bottom);
        ASSERT_EQ(frame->VertPosition(), c.bottom ? Bar()->maximum() : 0);
        ASSERT_FALSE(RowInView(c.from));

        const rom::RomImage before = ed.State().RomImage;
        QTest::mouseClick(ed.Control(c.panel), Qt::LeftButton);
        ASSERT_FALSE(ed.State().RomImage == before);
        EXPECT_EQ(ed.State().RomImage[static_cast<std::size_t>(ed.State().SpriteOffset)], c.rows);
        if (std::string(c.panel) == "Panel100") {
            EXPECT_EQ(ed.State().RomImage[RecordAt(c.from)], 0x90 + c.from - 1 - 1);
        }
        ASSERT_EQ(Checked(), c.checked);
        EXPECT_TRUE(RowInView(c.checked));

        Press(Qt::Key_Down);
        EXPECT_EQ(Checked(), c.checked + 1);
        EXPECT_TRUE(RowInView(c.checked + 1));
    }
    EXPECT_TRUE(ed.errors.empty());
}

// In a window lower than the page, a key for a tile row's list that the page's frame cuts acts, and
// both frames then show the list whole; a key for one that the tile rows' frame was scrolled away
// from only brings it into view, and so does a key for one past the edge of a window narrowed over
// it: the window scrolls sideways to it, and no byte changes.
TEST_F(WorkshopKeys, AtAnyHeightAKeyActsOnlyOnAListTheUserSees) {
    enum class At { CutByPage, CutByTopOfPage, TileRowsAway, PastWindow };
    const struct {
        const char* how;
        At at;
        bool writes, shown;  // the key writes one byte; the list is shown whole afterwards
    } rows[] = {
        {"cut by the page frame's bottom edge", At::CutByPage, true, true},
        {"cut by the page frame's top edge", At::CutByTopOfPage, true, true},
        {"the tile rows' frame scrolled away from it", At::TileRowsAway, false, true},
        {"past the right edge of a window narrowed over it", At::PastWindow, false, true},
    };
    ui::TScrollBox* pageFrame = ed.Window().Frames.ScrollBox[8];
    const QSize size = window.size();
    for (int height : {650, 600, 400}) {
        window.resize(size.width(), height);
        Open();
        QApplication::processEvents();
        ASSERT_GT(pageFrame->verticalScrollBar()->maximum(), 0) << height << ": the page is lower than its frame";
        const int view = pageFrame->viewport()->height();
        // The first draw-mode list that the page frame's bottom edge cuts or lies before, both frames
        // at their start; the first one of all for the frame's top edge, which its bar reaches.
        ui::TComboBox* below = nullptr;
        for (int k = 1; k <= kRows && !below; ++k)
            if (Mode(k)->mapTo(pageFrame->Content(), QPoint()).y() + Mode(k)->height() > view) below = Mode(k);
        ASSERT_NE(below, nullptr) << height;
        for (const auto& row : rows) {
            ui::TComboBox* list = row.at == At::CutByTopOfPage ? Mode(1) : below;
            const std::string what = std::to_string(height) + " high, " + Name(list) + " " + row.how;
            window.resize(size.width(), height);
            QApplication::processEvents();
            list->setFocus(Qt::MouseFocusReason);
            list->UserPick(0);
            frame->SetVertPosition(0);
            const int top = list->mapTo(pageFrame->Content(), QPoint()).y();
            const int shown = list->height() / 2 - 1;
            switch (row.at) {
            case At::CutByPage: pageFrame->SetVertPosition(top + shown - view); break;
            case At::CutByTopOfPage: pageFrame->SetVertPosition(top + list->height() - shown); break;
            case At::TileRowsAway: frame->SetVertPosition(Bar()->maximum()); break;
            case At::PastWindow:
                window.resize(list->mapTo(&window, QPoint()).x(), height);
                QApplication::processEvents();
                break;
            }
            if (row.at == At::CutByPage || row.at == At::CutByTopOfPage) {
                const QRect seen = QRect(list->mapTo(pageFrame->viewport(), QPoint()), list->size())
                                       .intersected(pageFrame->viewport()->rect());
                ASSERT_TRUE(seen.height() > 0 && seen.height() < list->height()) << what << ": " << seen.height();
            }
            const rom::RomImage before = ed.State().RomImage;
            Press(Qt::Key_Down);
            int changed = 0;
            for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != ed.State().RomImage[i];
            EXPECT_EQ(changed, row.writes ? 1 : 0) << what;
            EXPECT_EQ(list->ItemIndex(), row.writes ? 1 : 0) << what;
            EXPECT_EQ(ShownWhole(list), row.shown) << what;
            EXPECT_EQ(QApplication::focusWidget() == list, row.shown) << what;
        }
    }
    window.resize(size);
}
