#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MenuTable.h"
#include "rom/AreaTable.h"
#include "support/Driver.h"
#include "support/Highlight.h"
#include "support/ListPick.h"
#include "support/SyntheticRom.h"

using namespace testing_support;

TEST(MainWindow, StartsWithItsFrameAndState) {
    Editor ed;
    EXPECT_EQ(ed.Window().windowTitle().toStdString(), "Drovnik 2.0");
    const gfx::EditorState& s = ed.State();
    EXPECT_EQ(s.EditMode, -1);
    EXPECT_EQ(s.SelectionText, "-1");
    EXPECT_EQ(s.AreaCode, -1);
    EXPECT_EQ(s.RomLoaded, 0);
    EXPECT_EQ(s.StudentJumpTableOffset, 0x14455);
    EXPECT_EQ(s.EnemyPresetTableOffset, 0x1F60D);
    EXPECT_EQ(s.ArcMotionTableOffset, 0x16F59);
    EXPECT_EQ(s.DownMotionTableOffset, 0x16FC5);
    EXPECT_EQ(s.RomImage.size(), static_cast<std::size_t>(rom::RomSize));
    EXPECT_EQ(s.SmallFont.Color, ui::clYellow);
    EXPECT_EQ(s.LabelFont.Color, ui::clBlack);
    EXPECT_FALSE(s.ProgramFolder.empty());

    EXPECT_TRUE(ui::Visible(ed.Control("Image1")));
    for (const char* g : {"GroupBox1", "GroupBox2", "GroupBox3"}) EXPECT_FALSE(ui::Visible(ed.Control(g))) << g;
    EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox1")->Caption(), "Level Arrangement");
    EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox2")->Caption(), "Tiles");
    EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox3")->Caption(), "Selection");
    // The start picture needs no file: it is drawn, not blank.
    auto* start = ed.Control<ui::TImage>("Image1");
    ASSERT_TRUE(start->HasPicture());
    EXPECT_NE(start->Picture().Pixel(100, 320), start->Picture().Pixel(5, 5));
    // The controls of the frame stand where the window's design puts them (heights that follow
    // the window are checked with the layout).
    struct Frame { const char* name; int left, top, width, height; bool visible; };
    const Frame frames[] = {
        {"Image1", 0, 0, 1073, 641, true},
        {"GroupBox1", 0, 0, 1113, -1, false},        {"GroupBox2", 0, 523, 913, 217, false},
        {"GroupBox3", 912, 523, 201, 217, false},
        {"ScrollBox2", 0, 16, 1113, -1, true},       {"ScrollBox3", 0, 8, 1113, -1, false},
        {"ScrollBox5", 0, 8, 1113, -1, true},        {"ScrollBox7", 0, 8, 1113, -1, false},
        {"ScrollBox8", 0, 8, 1113, -1, true},        {"ScrollBox10", -6, 8, 1119, -1, true},
        {"ScrollBox11", 0, 8, 1113, -1, true},      {"ScrollBox1", 0, 16, 905, -1, true},
        {"ScrollBox4", 0, 16, 905, -1, true},        {"ScrollBox6", 0, 16, 905, -1, true},
        {"ScrollBox9", 520, 88, 353, 417, true},
        {"SelectionImage", 48, 72, 105, 105, true},  {"PaintBoxSelection", 65, 85, 64, 64, true},
        {"SelectionColumn", 81, 13, 32, 192, false},
    };
    for (const Frame& f : frames) {
        QWidget* w = ed.Control(f.name);
        EXPECT_EQ(w->x(), f.left) << f.name;
        EXPECT_EQ(w->y(), f.top) << f.name;
        EXPECT_EQ(w->width(), f.width) << f.name;
        if (f.height >= 0) {
            EXPECT_EQ(w->height(), f.height) << f.name;
        }
        EXPECT_EQ(ui::Visible(w), f.visible) << f.name;
    }
    // The layout rule has already run for the starting height of 807, without being asked: the
    // tests' screen holds the window at its starting place and size.
    EXPECT_EQ(ed.Window().geometry(), QRect(242, 53, 1133, 807));
    EXPECT_EQ(ed.Control("GroupBox1")->height(), 523);
    EXPECT_EQ(ed.Control("ScrollBox2")->height(), 507);
    EXPECT_EQ(ed.Control("ScrollBox11")->height(), 508);
    EXPECT_EQ(ed.Control("ScrollBox1")->height(), 201);
    // The tile sheet's images wait, hidden, for a page that shows them.
    for (const char* name : {"Image00", "Image34", "Imageff"}) EXPECT_FALSE(ui::Visible(ed.Control(name))) << name;
}

TEST(MainWindow, LayoutFollowsTheHeightOnly) {
    Editor ed;
    // The page frames end 15 pixels short of their group box's height, and never below it; below a
    // height of 353 the window keeps that height's layout, where the lowest frame shows a list whole
    // with its caption above its bar across, and scrolls down to it.
    struct Case { int height; int top2; int frames1; int frames2; };
    const Case cases[] = {{600, 316, 301, 201}, {900, 616, 601, 201}, {807, 523, 508, 201}, {353, 69, 54, 201},
                          {352, 69, 54, 201},   {300, 69, 54, 201},   {100, 69, 54, 201}};
    // The window runs its layout rule itself whenever its height changes.
    for (const Case& c : cases) {
        ed.Window().resize(1133, c.height);
        EXPECT_EQ(ed.Control("GroupBox2")->y(), c.top2);
        EXPECT_EQ(ed.Control("GroupBox3")->y(), c.top2);
        EXPECT_EQ(ed.Control("GroupBox1")->height(), c.top2);
        EXPECT_EQ(ed.Control("GroupBox2")->height(), 217);
        for (const char* f : {"ScrollBox3", "ScrollBox5", "ScrollBox7", "ScrollBox8", "ScrollBox10", "ScrollBox11"})
            EXPECT_EQ(ed.Control(f)->height(), c.frames1) << f << " at " << c.height;
        // The block page's frame stands 8 pixels lower and reaches to the box's foot.
        EXPECT_EQ(ed.Control("ScrollBox2")->height(), c.frames1 - 1) << c.height;
        for (const char* f : {"ScrollBox1", "ScrollBox4", "ScrollBox6"})
            EXPECT_EQ(ed.Control(f)->height(), c.frames2) << f;
        EXPECT_EQ(ed.Control("ScrollBox9")->height(), 417);
    }
    // A change of width alone moves nothing.
    ed.Window().resize(1133, 807);
    const QRect before = ed.Control("GroupBox2")->geometry();
    ed.Window().resize(900, 807);
    EXPECT_EQ(ed.Control("GroupBox2")->geometry(), before);
    EXPECT_EQ(ed.Control("GroupBox1")->width(), 1113);
}

// After the first load and before any page, the frames of pages not yet opened lie under the last
// one made, which shows nothing yet: the three group boxes show their ground, frame and caption only.
TEST(MainWindow, AfterALoadNoPageShowsThrough) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QApplication::processEvents();
    EXPECT_FALSE(ui::Visible(ed.Control("Image1")));
    QWidget* client = ed.Window().centralWidget();
    const QImage shot = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb maroon = qRgb(128, 0, 0);
    struct Box { const char* name; const char* caption; int captionBottom; };
    // GroupBox1's frames stand at 8, over the lower half of its caption, as the window's design
    // places them; those of the other two stand below theirs.
    const Box boxes[] = {{"GroupBox1", "Level Arrangement", 8}, {"GroupBox2", "Tiles", 13},
                         {"GroupBox3", "Selection", 13}};
    for (const Box& b : boxes) {
        auto* box = ed.Control<ui::TGroupBox>(b.name);
        EXPECT_EQ(box->Caption(), b.caption);
        const QRect r = box->geometry();
        int off = 0;
        for (int y = r.top() + 16; y < r.bottom() - 3; ++y)
            for (int x = r.left() + 3; x < r.right() - 3; ++x) off += shot.pixel(x, y) != maroon;
        EXPECT_EQ(off, 0) << b.name << ": pixels other than the maroon ground inside the frame";
        int ink = 0;
        const int width = QFontMetrics(box->font()).horizontalAdvance(QString::fromLatin1(b.caption));
        for (int y = r.top(); y < r.top() + b.captionBottom; ++y)
            for (int x = r.left() + 8; x < r.left() + 12 + width; ++x) ink += shot.pixel(x, y) == qRgb(0, 0, 0);
        EXPECT_GT(ink, 10) << b.name << ": its caption is not drawn";
    }
    // The window's ground below the group boxes is the form's own colour.
    EXPECT_EQ(shot.pixel(500, client->height() - 3), maroon);
}

// A key pressed and released where a user's keys go: to the open menu, else to the control with
// the focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    QTest::keyClick(to, key, modifiers);
}

// The offscreen platform hands activation to the walk's menus late; a desktop gives it back.
void ActivateAgain(QWidget& window) {
    QApplication::processEvents();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    ASSERT_TRUE(window.isActiveWindow());
}

// The mouse moved, no button held, to a point of a control.
void MoveMouse(QWidget* w, QPoint at) {
    QTest::mouseMove(w->window()->windowHandle(), w->mapTo(w->window(), at));
}

// The menu bar walked by keys after a click inside the window, which leaves a list with the focus.
TEST(MainWindow, TheMenuBarIsWalkedByKeysWhateverHasTheFocus) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("BrasksLab1");
    ASSERT_TRUE(WaitActive(&ed.Window()));
    QWidget* list = ed.Control("CrawLeftA");
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(QApplication::focusWidget(), list);
    const rom::RomImage before = ed.State().RomImage;

    QMenuBar* bar = ed.Window().menuBar();
    const QList<QAction*> top = bar->actions();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top[0]).center());
    ASSERT_EQ(Walked(bar), top[0]);
    const auto walk = [&](Qt::Key key, int from) {
        for (int step = 1; step <= top.size(); ++step) {
            PressKey(key);
            const int at = static_cast<int>((from + (key == Qt::Key_Right ? step : -step) + 2 * top.size()) % top.size());
            ASSERT_EQ(Walked(bar), top[at]) << "step " << step << " from " << from;
            // An item with a menu opens it; an item without one is highlighted only.
            EXPECT_EQ(QApplication::activePopupWidget() != nullptr, top[at]->menu() != nullptr) << at;
        }
    };
    walk(Qt::Key_Right, 0);
    walk(Qt::Key_Left, 0);
    EXPECT_EQ(ed.State().EditMode, 7);

    // Return on an item without a menu opens its page.
    ASSERT_TRUE(RepeatUntil([&] { return Walked(bar) == top[8]; }, [] { PressKey(Qt::Key_Right); }, 10))
        << "Right never took the walk to the ninth item";
    ASSERT_EQ(top[8]->text(), "Enemies");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(ed.State().EditMode, 8);
    EXPECT_EQ(Walked(bar), nullptr);
    // No key of the walk reached the list that had the focus.
    EXPECT_EQ(ed.State().RomImage, before);

    // The walk leaves the bar as a click would have. A mouse passing over it opens no menu and
    // takes no key from the list being typed into; a click on "Files" then opens that menu.
    ActivateAgain(ed.Window());
    auto* boss = ed.Control<ui::TComboBox>("BossX");
    QTest::mouseClick(boss, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_NE(boss->lineEdit(), nullptr);
    boss->lineEdit()->selectAll();
    QTest::keyClicks(boss, "12");
    MoveMouse(bar, bar->actionGeometry(top[1]).center());
    MoveMouse(bar, bar->actionGeometry(top[0]).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    PressKey(Qt::Key_Left);
    QTest::keyClicks(boss, "3");
    EXPECT_EQ(boss->Text(), "132");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top[0]).center());
    EXPECT_EQ(QApplication::activePopupWidget(), top[0]->menu());
    PressKey(Qt::Key_Escape);
    PressKey(Qt::Key_Escape);
    MoveMouse(ed.Control("GroupBox2"), QPoint(50, 50));

    // A click in the window ends a walk that stands on such an item.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top[4]).center());
    PressKey(Qt::Key_Right);
    ASSERT_EQ(Walked(bar), top[5]);
    QTest::mouseClick(ed.Control("GroupBox2"), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(Walked(bar), nullptr);
}

// The top items of the menu bar drawn highlighted: those whose pixels differ from the bar's look
// with no item highlighted, each of them filled with the highlight colour round its text.
std::vector<int> HighlightedItems(QMenuBar* bar, const QImage& plain) {
    const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    const qreal scale = shot.devicePixelRatio();
    const QList<QAction*> top = bar->actions();
    std::vector<int> lit;
    for (int i = 0; i < top.size(); ++i) {
        const QRect item = bar->actionGeometry(top[i]);
        const QRect r(item.topLeft() * scale, item.size() * scale);
        int changed = 0;
        int filled = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                changed += shot.pixel(x, y) != plain.pixel(x, y);
                filled += shot.pixel(x, y) == highlight;
            }
        if (changed == 0) continue;
        EXPECT_GT(filled, r.width() * r.height() / 4) << "item " << i << " is changed but not highlighted";
        lit.push_back(i);
    }
    return lit;
}

// The presses of one key that reach a control.
class PressesReaching : public QObject {
public:
    PressesReaching(QWidget* control, Qt::Key key) : key_(key) { control->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == key_) ++count;
        return false;
    }

private:
    Qt::Key key_;
};

// Alt (pressed and released) and F10 alone start a walk of the menu bar by keys from a focused list;
// the item the keyboard stands on is drawn highlighted at every step, and no key of the walk
// reaches the list. F10 with Shift (the desktop's context-menu key) or Ctrl starts nothing and goes
// to the list.
TEST(MainWindow, TheMenuBarShowsWhereTheKeyboardIs) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("BrasksLab1");
    ASSERT_TRUE(WaitActive(&ed.Window()));
    auto* list = ed.Control<ui::TComboBox>("CrawLeftA");
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(QApplication::focusWidget(), list);
    const int shown = list->ItemIndex();
    const rom::RomImage before = ed.State().RomImage;
    QMenuBar* bar = ed.Window().menuBar();
    const QList<QAction*> top = bar->actions();
    const int n = static_cast<int>(top.size());
    const QImage plain = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::vector<int> none;

    PressesReaching reaching(list, Qt::Key_F10);
    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        bool walks;
    } f10s[] = {
        {"F10", Qt::NoModifier, true},
        {"Shift+F10", Qt::ShiftModifier, false},
        {"Ctrl+F10", Qt::ControlModifier, false},
        {"Ctrl+Shift+F10", Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const auto& f : f10s) {
        SCOPED_TRACE(f.name);
        reaching.count = 0;
        PressKey(Qt::Key_F10, f.modifiers);
        EXPECT_EQ(Walked(bar), f.walks ? top[0] : nullptr);
        EXPECT_EQ(HighlightedItems(bar, plain), f.walks ? std::vector<int>{0} : none);
        EXPECT_EQ(reaching.count, f.walks ? 0 : 1);
        // Escape ends a walk, also one that should not have begun, and the keyboard is the list's.
        if (Walked(bar)) PressKey(Qt::Key_Escape);
        ASSERT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    // F10 then Down opens the first menu; the list that had the keyboard takes neither key.
    PressKey(Qt::Key_F10);
    PressKey(Qt::Key_Down);
    EXPECT_EQ(QApplication::activePopupWidget(), top[0]->menu());
    EXPECT_EQ(list->ItemIndex(), shown);
    EXPECT_EQ(ed.State().RomImage, before);
    PressKey(Qt::Key_Escape);
    PressKey(Qt::Key_Escape);
    ActivateAgain(ed.Window());

    struct Start { const char* name; Qt::Key key; Qt::KeyboardModifiers modifiers; };
    const Start starts[] = {{"Alt", Qt::Key_Alt, Qt::AltModifier}, {"F10", Qt::Key_F10, Qt::NoModifier}};
    for (const Start& s : starts) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(QApplication::focusWidget(), list);
        PressKey(s.key, s.modifiers);
        ASSERT_EQ(Walked(bar), top[0]);
        EXPECT_EQ(HighlightedItems(bar, plain), std::vector<int>{0});
        // Right walks every item once round, Left back round; each step highlights its item alone
        // and opens no menu.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            for (int step = 1; step <= n; ++step) {
                PressKey(key);
                const int at = ((key == Qt::Key_Right ? step : -step) + n) % n;
                ASSERT_EQ(Walked(bar), top[at]) << "step " << step;
                EXPECT_EQ(HighlightedItems(bar, plain), std::vector<int>{at}) << "step " << step;
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            }
        }
        // Keys that would change a list do nothing on an item without a menu; on "Files", Down
        // opens its menu, and Escape goes back to the bar, still highlighting "Files".
        ASSERT_TRUE(RepeatUntil([&] { return Walked(bar) == top[5]; }, [] { PressKey(Qt::Key_Right); }, 10))
            << "Right never took the walk to the sixth item";
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home}) PressKey(key);
        EXPECT_EQ(HighlightedItems(bar, plain), std::vector<int>{5});
        ASSERT_TRUE(RepeatUntil([&] { return Walked(bar) == top[0]; }, [] { PressKey(Qt::Key_Left); }, 10))
            << "Left never took the walk to the first item";
        PressKey(Qt::Key_Down);
        EXPECT_EQ(QApplication::activePopupWidget(), top[0]->menu());
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(HighlightedItems(bar, plain), std::vector<int>{0});
        ActivateAgain(ed.Window());
        // Escape ends the walk: nothing highlighted, the keyboard back with the list, which shows
        // what it showed, and the image as it was.
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(Walked(bar), nullptr);
        EXPECT_EQ(HighlightedItems(bar, plain), none);
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->ItemIndex(), shown);
        EXPECT_EQ(ed.State().RomImage, before);
        // A mouse passing over the bar afterwards opens no menu and highlights nothing.
        MoveMouse(bar, bar->actionGeometry(top[1]).center());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(HighlightedItems(bar, plain), none);
        MoveMouse(ed.Control("GroupBox2"), QPoint(50, 50));
    }

    // A click elsewhere in the window ends the walk, as Escape does.
    PressKey(Qt::Key_F10);
    PressKey(Qt::Key_Right);
    ASSERT_EQ(Walked(bar), top[1]);
    QTest::mouseClick(ed.Control("GroupBox2"), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(Walked(bar), nullptr);
    EXPECT_EQ(HighlightedItems(bar, plain), none);
    // F10 a second time ends the walk as Alt does; Return on an item without a menu opens it.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(5, 5));
    PressKey(Qt::Key_F10);
    PressKey(Qt::Key_F10);
    EXPECT_EQ(Walked(bar), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), list);
    PressKey(Qt::Key_F10);
    ASSERT_TRUE(RepeatUntil([&] { return Walked(bar) == top[8]; }, [] { PressKey(Qt::Key_Right); }, 10))
        << "Right never took the walk to the ninth item";
    PressKey(Qt::Key_Return);
    EXPECT_EQ(ed.State().EditMode, 8);
    EXPECT_EQ(Walked(bar), nullptr);
    EXPECT_NE(QApplication::focusWidget(), bar);
    EXPECT_EQ(ed.State().RomImage, before);
}

// The keys on the item the walk stands on do what they do on Qt's own menu bar: on an item with a
// menu, Up, Down, Return, Enter and Space open its menu; on an item that opens a page, Return, Enter
// and Space open the page, and Up and Down do nothing. The same holds whether the walk came to the
// item along the bar (Alt or F10, then Right) or from an open menu.
TEST(MainWindow, MenuBarKeysOpenAMenuOrAPageAsQtsOwnBarDoes) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("BrasksLab1");
    ASSERT_TRUE(WaitActive(&ed.Window()));
    QMenuBar* bar = ed.Window().menuBar();
    const QList<QAction*> top = bar->actions();
    int opened = 0;
    for (QAction* a : top)
        if (!a->menu()) QObject::connect(a, &QAction::triggered, &ed.Window(), [&] { ++opened; });
    const auto leave = [&] {
        ASSERT_TRUE(ClosePopups()) << "a popup stayed open after ten Escapes";
        if (Walked(bar)) PressKey(Qt::Key_Escape);
        ActivateAgain(ed.Window());
        ASSERT_EQ(Walked(bar), nullptr);
    };
    const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    for (const bool fromMenu : {false, true}) {
        for (int i = 0; i < top.size(); ++i) {
            // Reached from an open menu, an item with a menu has opened it already.
            if (fromMenu && top[i]->menu()) continue;
            for (const Qt::Key key : keys) {
                const std::string what = top[i]->text().toStdString() + (fromMenu ? ", from a menu" : "") +
                                         ", key " + QTest::toString(key);
                PressKey(Qt::Key_F10);
                if (fromMenu) PressKey(Qt::Key_Down);
                for (int step = 0; step < i; ++step) PressKey(Qt::Key_Right);
                ASSERT_EQ(Walked(bar), top[i]) << what;
                ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << what;
                opened = 0;
                PressKey(key);
                const bool enters = key != Qt::Key_Up && key != Qt::Key_Down;
                if (top[i]->menu()) {
                    EXPECT_EQ(QApplication::activePopupWidget(), top[i]->menu()) << what;
                } else {
                    EXPECT_EQ(opened, enters ? 1 : 0) << what;
                    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << what;
                    EXPECT_EQ(Walked(bar), enters ? nullptr : top[i]) << what;
                }
                leave();
            }
        }
    }
}

TEST(MainWindow, MenuHoldsEveryEntryWithItsCaption) {
    Editor ed;
    QMenuBar* bar = ed.Window().menuBar();
    QStringList top;
    for (QAction* a : bar->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"Files", "Change Levels", "Change Column Arrangements", "Change Block Arrangements",
                                "Change Palette Arrangements", "Alter Doorways", "Sprite Workshop", "Brask's Lab",
                                "Enemies", "Change Static Screen"}));
    struct Sub { const char* menu; int count; const char* first; const char* last; };
    const Sub subs[] = {
        {"ChangeLevels1", 37, "Round 1", "Final Room"},
        {"ChangeColumnArrangements1", 16, "Round 1", "Round 8 - Rooms"},
        {"ChangeBlockArrangements1", 16, "Round 1", "Round 8 - Rooms"},
        {"ChangePalletteArrangements1", 22, "Round 1", "Game Over"},
        {"ChangeStaticScreen1", 18, "Title Screen", "Game Over"},
    };
    for (const Sub& s : subs) {
        auto* m = ed.Window().findChild<QMenu*>(s.menu);
        ASSERT_NE(m, nullptr) << s.menu;
        ASSERT_EQ(m->actions().size(), s.count) << s.menu;
        EXPECT_EQ(m->actions().front()->text().toStdString(), s.first);
        EXPECT_EQ(m->actions().back()->text().toStdString(), s.last);
    }
    for (const char* name : {"Round12", "Round85", "PharoahRoom1", "Riund2Rooms1", "Round1AfterChange1",
                             "AlterDoorways1", "SpriteWorkshop1", "BrasksLab1", "Enemies1", "Ending81", "GameOver2"})
        EXPECT_NE(ed.Window().findChild<QAction*>(name), nullptr) << name;
}

// Every page entry does nothing before a complete load; afterwards each follows the page rule with
// its own EditMode, AreaCode, captions and frames, in the order of its menu.
TEST(MainWindow, PageRuleBeforeAndAfterLoad) {
    Editor ed;
    for (const app::MenuEntry& e : app::MenuEntries) {
        ed.Menu(e.name);
        ASSERT_EQ(ed.State().EditMode, -1) << e.name;
        ASSERT_EQ(ed.State().AreaCode, -1) << e.name;
    }
    EXPECT_TRUE(ui::Visible(ed.Control("Image1")));
    EXPECT_FALSE(ui::Visible(ed.Control("GroupBox1")));

    ed.LoadImage(MakeSyntheticRom());
    struct Look { const char* caption1; const char* caption2; std::vector<int> frames; };
    const std::map<int, Look> looks = {
        {1, {"Block Arrangement", "Tiles", {2, 1}}},  {2, {"Level Data", "Columns", {3, 6}}},
        {3, {"Columns", "Blocks", {5, 4}}},           {4, {"Pallettes", "", {5, 1}}},
        {5, {"Doorways", "", {7}}},                   {6, {"Doorways", "", {8, 1}}},
        {7, {"", "", {10}}},                          {8, {"", "", {11}}},
        {9, {"Static Screen Setup", "Tiles", {2, 1}}}, {10, {"Static Screen Setup", "Tiles", {2, 1}}},
        {11, {"Pallettes", "", {5, 1}}},
    };
    struct Menu { const char* menu; std::vector<const char*> items; std::vector<int> areas; std::vector<int> modes; };
    const std::vector<int> text(13, 10);
    const Menu menus[] = {
        {"ChangeLevels1",
         {"Round12", "Round1EmptyRoom1", "Round1PlantRoom1", "Round1DeadThingRoom1", "Round1PumpkinRoom1", "Round22",
          "Round2EmptyRoom1", "Round2MedusaRoom1", "Round2WishingWellRoom1", "Round2FriedFoodRoom1", "Round34",
          "Round3EmptyRoom1", "Round3MonotaurRoom1", "Round3SphinxRoom1", "Round3SpiderRoom1", "Round44",
          "Round4EmptyRoom1", "Round4CatRoom1", "Round4PunkRoom1", "Round4SlowpokeRoom1", "Round54", "Round5EmptyRoom1",
          "Round5ZombieRoom1", "Round5JavelinRoom1", "Round64", "Round6Room1", "Round74", "Round7EmptyRoom1",
          "Round7RoyceRoom1", "Round7ReaperRoom1", "Round7SpiderRoom1", "Round84", "Round8EmptyRoom1",
          "Round8DragonRoom1", "PharoahRoom1", "Round85", "FinalRoom1"},
         {2, 4, 5, 6, 7, 9, 11, 12, 13, 14, 21, 24, 25, 26, 27, 30, 33, 34, 35, 36, 39, 41, 42, 43, 46, 49, 52, 55, 56,
          57, 58, 61, 64, 65, 66, 67, 68},
         std::vector<int>(37, 2)},
        {"ChangeColumnArrangements1",
         {"Round13", "Round1Rooms2", "Round23", "Round2Rooms1", "Round32", "Round3Rooms2", "Round42", "Round4Rooms2",
          "Round53", "Round5Rooms3", "Round63", "Round6Rooms3", "Round73", "Round7Rooms3", "Round83", "Round8Rooms3"},
         {15, 16, 17, 18, 20, 23, 29, 32, 38, 32, 45, 48, 51, 54, 60, 63},
         std::vector<int>(16, 3)},
        {"ChangeBlockArrangements1",
         {"Round11", "Round1Rooms1", "Round21", "Riund2Rooms1", "Round31", "Round3Rooms1", "Round41", "Round4Rooms1",
          "Round52", "Round5Rooms2", "Round62", "Round6Rooms2", "Round72", "Round7Rooms2", "Round82", "Round8Rooms2"},
         {1, 3, 8, 10, 19, 22, 28, 31, 37, 40, 44, 47, 50, 53, 59, 62},
         std::vector<int>(16, 1)},
        {"ChangePalletteArrangements1",
         {"Round14", "Round1AfterChange1", "Round1Rooms3", "Round24", "Round2Rooms2", "Round33", "Round3Rooms3",
          "Round43", "Round4Rooms3", "Round51", "Round5Rooms1", "Round61", "Round6Rooms1", "Round71", "Round7Rooms1",
          "Round81", "Round8Rooms1", "TitleScreen2", "PasswordScreen2", "IntroBackground2", "RoundStart2", "GameOver2"},
         std::vector<int>(22, 15),
         {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 11, 11, 11, 11, 11}},
        {"ChangeStaticScreen1",
         {"TitleScreen1", "PasswordScreen1", "IntroBackground1", "RoundStart1", "Intro21", "Intro31", "Intro41",
          "Intro51", "Intro61", "Ending11", "Ending21", "Ending31", "Ending41", "Ending51", "Ending61", "Ending71",
          "Ending81", "GameOver1"},
         std::vector<int>(18, 1),
         {9, 9, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9}},
        {nullptr, {"AlterDoorways1", "SpriteWorkshop1", "BrasksLab1", "Enemies1"}, {2, 2, 2, 2}, {5, 6, 7, 8}},
    };
    int entries = 0;
    for (const Menu& m : menus) {
        if (m.menu) {
            // The submenu holds exactly these items, in this order.
            auto* menu = ed.Window().findChild<QMenu*>(m.menu);
            ASSERT_NE(menu, nullptr) << m.menu;
            std::vector<std::string> shown;
            for (QAction* a : menu->actions()) shown.push_back(a->objectName().toStdString());
            EXPECT_EQ(shown, std::vector<std::string>(m.items.begin(), m.items.end())) << m.menu;
        }
        for (std::size_t i = 0; i < m.items.size(); ++i, ++entries) {
            const std::string item = m.items[i];
            ed.State().SelectionText = "42";
            QWidget* preview = ed.Control("SelectionImage");
            preview->resize(105, 105);
            ui::SetVisible(preview, true);
            ui::SetVisible(ed.Control("SelectionColumn"), true);
            ui::SetVisible(ed.Control("PaintBoxSelection"), true);
            ed.Menu(item);
            const int mode = m.modes[i];
            ASSERT_EQ(ed.State().EditMode, mode) << item;
            EXPECT_EQ(ed.State().AreaCode, m.areas[i]) << item;
            EXPECT_EQ(ed.State().SelectionText, "-1") << item;
            EXPECT_FALSE(ui::Visible(preview)) << item;
            EXPECT_FALSE(ui::Visible(ed.Control("PaintBoxSelection"))) << item;
            EXPECT_FALSE(ui::Visible(ed.Control("SelectionColumn"))) << item;
            // The level and column pages leave the preview's size alone; every other page makes it 32x32.
            const int side = mode == 2 || mode == 3 ? 105 : 32;
            EXPECT_EQ(preview->size(), QSize(side, side)) << item;
            const Look& look = looks.at(mode);
            EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox1")->Caption(), look.caption1) << item;
            EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox2")->Caption(), look.caption2) << item;
            for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) {
                const bool want = std::find(look.frames.begin(), look.frames.end(), n) != look.frames.end();
                EXPECT_EQ(ui::Visible(ed.Control("ScrollBox" + std::to_string(n))), want) << item << " ScrollBox" << n;
            }
            for (const char* g : {"GroupBox1", "GroupBox2", "GroupBox3"}) EXPECT_TRUE(ui::Visible(ed.Control(g)));
        }
    }
    EXPECT_EQ(entries, 113);
}

TEST(RomFile, LoadsCompleteImagesOnly) {
    Editor ed;
    const rom::RomImage image = MakeSyntheticRom();
    // Short, empty or missing files load nothing and say so.
    for (std::size_t length : {std::size_t{0}, std::size_t{rom::RomSize - 1}}) {
        const std::string path = TempPath("short" + std::to_string(length) + ".nes");
        WriteFile(path, image, length);
        ed.openAnswer = path;
        ed.Menu("LoadROM2");
    }
    // Missing, and unreadable (a folder opens but cannot be read).
    for (const std::string& path : {TempPath("missing.nes"), TempPath("")}) {
        ed.openAnswer = path;
        ed.Menu("LoadROM2");
    }
    ASSERT_EQ(ed.errors.size(), 4u);
    EXPECT_EQ(ed.errors[1],
              "Cannot open \"" + TempPath("short262159.nes") + "\": it holds 262,159 bytes; a ROM image has 262,160.");
    EXPECT_EQ(ed.errors[2], "Cannot open \"" + TempPath("missing.nes") + "\": the file does not exist.");
    EXPECT_EQ(ed.errors[3], "Cannot open \"" + TempPath("") + "\": it is a folder.");
    EXPECT_EQ(ed.State().RomLoaded, 0);
    EXPECT_FALSE(ui::Visible(ed.Control("GroupBox1")));
    ed.saveAnswer = TempPath("never.nes");
    ed.Menu("SaveROM1");  // nothing loaded: no dialog, no file
    EXPECT_FALSE(std::filesystem::exists(*ed.saveAnswer));

    // A longer file loads its first bytes.
    const std::string longer = TempPath("long.nes");
    WriteFile(longer, image, rom::RomSize + 100);
    ed.openAnswer = longer;
    ed.Menu("LoadROM2");
    EXPECT_EQ(ed.State().RomLoaded, 1);
    EXPECT_EQ(ed.State().RomImage, image);
    EXPECT_TRUE(ui::Visible(ed.Control("GroupBox1")));
    EXPECT_TRUE(ui::Visible(ed.Control("GroupBox3")));
    EXPECT_FALSE(ui::Visible(ed.Control("Image1")));

    // A failed load after a good one leaves the image as it was.
    rom::RomImage other = image;
    other[0x100] ^= 0xFF;
    const std::string shortOther = TempPath("short-other.nes");
    WriteFile(shortOther, other, rom::RomSize - 10);
    ed.openAnswer = shortOther;
    ed.Menu("LoadROM2");
    EXPECT_EQ(ed.State().RomImage, image);
    EXPECT_EQ(ed.State().RomLoaded, 1);
    EXPECT_EQ(ed.errors.size(), 5u);

    // A complete load replaces the image and opens the page on screen afresh: the same page, its
    // pick dropped, as its menu item opens it.
    ed.Menu("Round12");
    ed.State().SelectionText = "42";
    const std::string full = TempPath("other.nes");
    WriteFile(full, other, other.size());
    ed.openAnswer = full;
    ed.Menu("LoadROM2");
    EXPECT_EQ(ed.State().RomImage, other);
    EXPECT_EQ(ed.State().EditMode, 2);
    EXPECT_EQ(ed.State().AreaCode, 2);
    EXPECT_EQ(ed.State().SelectionText, "-1");
    EXPECT_EQ(ed.errors.size(), 5u);
}

TEST(RomFile, SavesByteForByteAndNeverDamagesOnFailure) {
    Editor ed;
    rom::RomImage image = MakeSyntheticRom();
    image[3] = 0x77;  // the header is carried unchanged
    ed.LoadImage(image);
    ed.State().RomImage[0x2000] = 0xAB;  // an edit goes with the save
    image[0x2000] = 0xAB;

    const std::string out = TempPath("saved.nes");
    WriteFile(out, MakeSyntheticRom(), 5);  // an existing file is replaced without a question
    ed.saveAnswer = out;
    ed.Menu("SaveROM1");
    EXPECT_TRUE(ed.errors.empty());
    EXPECT_EQ(ReadFile(out), image);

    // A save that cannot be completed (the file size limit stops the write half way, which stops
    // root too): the old file stays whole and the failure is reported.
    const std::string kept = TempPath("kept.nes");
    WriteFile(kept, image, image.size());
    ed.State().RomImage[0x10] ^= 0xFF;
    ed.saveAnswer = kept;
    const std::set<std::string> before = Names(std::filesystem::path(kept).parent_path());
    {
        struct rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        ed.Menu("SaveROM1");
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_EQ(ReadFile(kept), image);
    ASSERT_EQ(ed.errors.size(), 1u);
    EXPECT_EQ(Names(std::filesystem::path(kept).parent_path()), before) << "no temporary file is left behind";

    ed.saveAnswer = TempPath("no-such-folder/x.nes");
    ed.Menu("SaveROM1");
    EXPECT_EQ(ed.errors.size(), 2u);
}

// Save ROM takes a name as long as the file system takes, 255 bytes (in letters of two bytes here),
// and the file saved loads again; a name a byte longer is refused with a message that says so, and
// nothing is left in the folder.
TEST(RomFile, SaveTakesANameAsLongAsTheFileSystemTakes) {
    Editor ed;
    rom::RomImage image = MakeSyntheticRom();
    image[0x2345] ^= 0xFF;
    ed.LoadImage(image);
    const auto named = [](int letters, const char* end) {
        std::string name;
        for (int i = 0; i < letters; ++i) name += "\xC3\xA9";  // é
        return name + end;
    };
    struct Case {
        std::string name;
        std::string said;  // the message, none where the file is saved
    };
    const std::string folder = TempPath("long-names");
    std::filesystem::create_directories(folder);
    const Case cases[] = {
        {named(125, "a.nes"), ""},
        {named(126, ".nes"), "the name is too long"},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.name;
        SCOPED_TRACE(std::to_string(c.name.size()) + " bytes");
        const std::set<std::string> before = Names(folder);
        ed.errors.clear();
        ed.saveAnswer = path;
        ed.Menu("SaveROM1");
        if (c.said.empty()) {
            EXPECT_TRUE(ed.errors.empty()) << ed.errors.front();
            EXPECT_EQ(ReadFile(path), image);
            ed.LoadImage(MakeSyntheticRom());
            ed.openAnswer = path;
            ed.Menu("LoadROM2");
            EXPECT_TRUE(ed.State().RomImage == image);
            std::set<std::string> after = before;
            after.insert(c.name);
            EXPECT_EQ(Names(folder), after) << "the folder holds the file saved and nothing else";
        } else {
            ASSERT_EQ(ed.errors.size(), 1u);
            EXPECT_EQ(ed.errors[0], "Cannot save \"" + path + "\": " + c.said + ".");
            EXPECT_EQ(Names(folder), before);
        }
    }
}

// Opening a menu or saving leaves the list being typed into: what its text names is in the image
// before the menu acts, and text that names no entry never reaches the file.
TEST(RomFile, MenusDecideTheTypingInProgress) {
    Editor ed;
    const rom::RomImage image = MakeSyntheticRom();
    ed.LoadImage(image);
    ed.Menu("Enemies1");
    PickText(ed.Control<ui::TComboBox>("BossSelection"), "Pumpkin Boss");
    auto* bossX = ed.Control<ui::TComboBox>("BossX");
    const std::string shown = bossX->Text();
    constexpr int kPumpkinX = 0x1502F + 2;
    QMenuBar* bar = ed.Window().menuBar();
    const QRect files = bar->actionGeometry(bar->actions()[0]);
    struct Case {
        const char* typed;
        bool byMenuBarClick;  // else Files > Save ROM alone
        int byte;
    };
    const Case cases[] = {{"300", false, image[kPumpkinX]}, {"300", true, image[kPumpkinX]}, {"30", false, 30},
                          {"31", true, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeInto(bossX, c.typed);
        if (c.byMenuBarClick) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, files.center());
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(ed.State().RomImage[kPumpkinX], c.byte);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        }
        const std::string out = TempPath("typed.nes");
        ed.saveAnswer = out;
        ed.Menu("SaveROM1");
        EXPECT_EQ(ReadFile(out)[kPumpkinX], c.byte);
        EXPECT_EQ(bossX->Text(), c.byte == image[kPumpkinX] ? shown : std::string(c.typed));
    }
}

// Save ROM over a file its owner made read-only keeps the file and says why; the image stays
// loaded and can be saved elsewhere.
TEST(RomFile, SaveKeepsAReadOnlyFileAndSaysSo) {
    Editor ed;
    const rom::RomImage image = MakeSyntheticRom();
    ed.LoadImage(image);
    ed.State().RomImage[0x2000] ^= 0xFF;
    const std::string path = TempPath("protected.nes");
    WriteFile(path, image, image.size());
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ed.saveAnswer = path;
    ed.Menu("SaveROM1");
    ASSERT_EQ(ed.errors.size(), 1u);
    EXPECT_NE(ed.errors[0].find("read-only"), std::string::npos) << ed.errors[0];
    EXPECT_TRUE(ReadFile(path) == image);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);

    ed.saveAnswer = TempPath("elsewhere.nes");
    ed.Menu("SaveROM1");
    EXPECT_EQ(ed.errors.size(), 1u);
    EXPECT_TRUE(ReadFile(*ed.saveAnswer) == ed.State().RomImage);
}

// Save ROM to a new name makes a file of mode 0666 less the umask, which its owner loads again.
TEST(RomFile, SaveToANewNameGivesTheUsualMode) {
    Editor ed;
    rom::RomImage image = MakeSyntheticRom();
    image[0x3000] ^= 0xFF;
    ed.LoadImage(image);
    struct Case { mode_t umask; mode_t mode; };
    const Case cases[] = {{022, 0644}, {077, 0600}, {002, 0664}, {0, 0666}};
    for (const Case& c : cases) {
        const std::string path = TempPath("new" + std::to_string(c.umask) + ".nes");
        const mode_t old = ::umask(c.umask);
        ed.saveAnswer = path;
        ed.Menu("SaveROM1");
        ::umask(old);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode) << std::oct << c.umask;
        EXPECT_EQ(st.st_uid, ::geteuid());

        ed.LoadImage(MakeSyntheticRom());
        ed.openAnswer = path;
        ed.Menu("LoadROM2");
        EXPECT_TRUE(ed.State().RomImage == image) << std::oct << c.umask;
    }
    EXPECT_TRUE(ed.errors.empty());
}

// The keys of a walk once a menu is open, step by step as a user presses them: Right and Left go
// along the bar and open each menu they reach, also past the items that open a page, until Escape
// closes the menu; then they only highlight again. In an open menu Space does nothing, and Return
// and the keypad's Enter open the entry chosen.
TEST(MainWindow, AnOpenMenuKeepsTheWalkOpeningMenusUntilEscape) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("Round12");
    ASSERT_TRUE(WaitActive(&ed.Window()));
    QMenuBar* bar = ed.Window().menuBar();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* item;   // the item highlighted after it, "" for none
        const char* menu;   // the menu open after it, "" for none
        const char* entry;  // the entry chosen in that menu
    };
    const Step steps[] = {
        {Qt::Key_F10, {}, "Files", "", ""},
        {Qt::Key_Right, {}, "Change Levels", "", ""},
        {Qt::Key_Right, {}, "Change Column Arrangements", "", ""},
        {Qt::Key_Down, {}, "Change Column Arrangements", "Change Column Arrangements", "Round 1"},
        {Qt::Key_Space, {}, "Change Column Arrangements", "Change Column Arrangements", "Round 1"},
        {Qt::Key_Right, {}, "Change Block Arrangements", "Change Block Arrangements", "Round 1"},
        {Qt::Key_Right, {}, "Change Palette Arrangements", "Change Palette Arrangements", "Round 1"},
        {Qt::Key_Right, {}, "Alter Doorways", "", ""},
        {Qt::Key_Right, {}, "Sprite Workshop", "", ""},
        {Qt::Key_Right, {}, "Brask's Lab", "", ""},
        {Qt::Key_Right, {}, "Enemies", "", ""},
        {Qt::Key_Right, {}, "Change Static Screen", "Change Static Screen", "Title Screen"},
        {Qt::Key_Right, {}, "Files", "Files", "Load ROM"},
        {Qt::Key_Left, {}, "Change Static Screen", "Change Static Screen", "Title Screen"},
        {Qt::Key_Left, {}, "Enemies", "", ""},
        {Qt::Key_Left, {}, "Brask's Lab", "", ""},
        {Qt::Key_Left, {}, "Sprite Workshop", "", ""},
        {Qt::Key_Left, {}, "Alter Doorways", "", ""},
        {Qt::Key_Left, {}, "Change Palette Arrangements", "Change Palette Arrangements", "Round 1"},
        {Qt::Key_Escape, {}, "Change Palette Arrangements", "", ""},
        {Qt::Key_Left, {}, "Change Block Arrangements", "", ""},
        {Qt::Key_Down, {}, "Change Block Arrangements", "Change Block Arrangements", "Round 1"},
        {Qt::Key_Down, {}, "Change Block Arrangements", "Change Block Arrangements", "Round 1 - Rooms"},
        {Qt::Key_Space, {}, "Change Block Arrangements", "Change Block Arrangements", "Round 1 - Rooms"},
        {Qt::Key_Down, {}, "Change Block Arrangements", "Change Block Arrangements", "Round 2"},
        {Qt::Key_Up, {}, "Change Block Arrangements", "Change Block Arrangements", "Round 1 - Rooms"},
        {Qt::Key_Enter, Qt::KeypadModifier, "", "", ""},
    };
    int n = 0;
    for (const Step& s : steps) {
        const std::string what = "step " + std::to_string(++n) + ", " + QTest::toString(s.key);
        PressKey(s.key, s.modifiers);
        EXPECT_EQ(Walked(bar) ? Walked(bar)->text().toStdString() : "", s.item) << what;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_EQ(menu ? menu->title().toStdString() : "", s.menu) << what;
        EXPECT_EQ(menu && menu->activeAction() ? menu->activeAction()->text().toStdString() : "", s.entry) << what;
        // The page of the menu's entry opens only at the last key.
        EXPECT_EQ(ed.Window().Frames.GroupBox1->title().toStdString(),
                  n == static_cast<int>(std::size(steps)) ? "Block Arrangement" : "Level Data") << what;
    }
    EXPECT_EQ(ed.State().BlockTableOffset, rom::Areas[rom::Round1Rooms].blockTableOffset) << "Round 1 - Rooms";
    ActivateAgain(ed.Window());
}

// In a window too narrow for all the items, the mouse moving the highlight in the list behind "»"
// moves the walk: Return then opens the item the pointer chose. With the walk in the menu of an
// item behind "»", opened beside the list, the mouse moving onto another entry of the list closes
// that menu and moves the walk there, which goes on from there as it went: opening menus.
TEST(MainWindow, TheWalkGoesOnFromWhereTheMouseMovedTheHiddenItemsHighlight) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("BrasksLab1");
    ASSERT_TRUE(WaitActive(&ed.Window()));
    ed.Window().resize(480, 450);
    QApplication::processEvents();
    QMenuBar* bar = ed.Window().menuBar();
    const QList<QAction*> top = bar->actions();
    QAction* enemies = top[top.size() - 2];
    ASSERT_EQ(enemies->text(), "Enemies");
    // The pointer rests away from where the list opens; Qt takes a pointer that has not left the
    // place it stood then for one that did not move.
    MoveMouse(ed.Control("GroupBox2"), QPoint(5, 5));
    PressKey(Qt::Key_F10);
    PressKey(Qt::Key_Left);
    auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Walked(bar), top.back());
    const QPoint at = list->actionGeometry(enemies).center();
    MoveMouse(list, at - QPoint(0, 2));
    MoveMouse(list, at);
    EXPECT_EQ(Walked(bar), enemies);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(ed.State().EditMode, 8);
    EXPECT_EQ(Walked(bar), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    ActivateAgain(ed.Window());
    ed.Menu("BrasksLab1");
    MoveMouse(ed.Control("GroupBox2"), QPoint(5, 5));
    PressKey(Qt::Key_F10);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Left);
    QMenu* statics = top.back()->menu();
    ASSERT_EQ(QApplication::activePopupWidget(), statics);
    ASSERT_TRUE(list->isVisible());
    MoveMouse(list, at - QPoint(0, 2));
    MoveMouse(list, at);
    // Qt closes the menu of the entry the pointer left, after its delay for submenus.
    EXPECT_TRUE(WaitFor([&] { return !statics->isVisible(); }, "the menu of the item left to close"));
    EXPECT_EQ(Walked(bar), enemies);
    EXPECT_EQ(SeenOnBar(bar), ShowsOnBar(bar, enemies));
    EXPECT_EQ(QApplication::activePopupWidget(), list);
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Walked(bar), top.back());
    ASSERT_EQ(QApplication::activePopupWidget(), statics);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(ed.State().EditMode, 9);
    EXPECT_EQ(Walked(bar), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
