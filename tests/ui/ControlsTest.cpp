#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QWheelEvent>
#include <QScrollBar>
#include <QMouseEvent>
#include <QTest>

#include "support/Driver.h"
#include "support/ListPick.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Convert.h"
#include "ui/InputRules.h"

namespace {

using testing_support::Click;

// Errors shown while a test runs are kept instead of opening a message box.
class KeptErrors {
public:
    KeptErrors() : saved_(ui::AppServices().ShowError) {
        ui::AppServices().ShowError = [this](const std::string& m) { messages.push_back(m); };
    }
    ~KeptErrors() { ui::AppServices().ShowError = saved_; }
    std::vector<std::string> messages;

private:
    std::function<void(const std::string&)> saved_;
};

void RightClick(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

TEST(Control, VisibleIsTheOwnFlag) {
    QWidget parent;  // never shown
    auto* shown = new ui::TPanel(&parent, "Shown", 0, 0, 10, 10, "", ui::clGray);
    auto* hidden = new ui::TPanel(&parent, "Hidden", 0, 0, 10, 10, "", ui::clGray, false);
    EXPECT_TRUE(ui::Visible(shown));
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(ui::Visible(hidden));

    ui::SetVisible(hidden, true);
    EXPECT_TRUE(ui::Visible(hidden));
    ui::SetVisible(shown, false);
    EXPECT_FALSE(ui::Visible(shown));

    parent.show();
    parent.hide();
    EXPECT_TRUE(ui::Visible(hidden));
    EXPECT_FALSE(ui::Visible(shown));
}

TEST(Control, BoundsAreInTheParentsPixels) {
    QWidget parent;
    auto* img = new ui::TImage(&parent, "Img", 7, 9, 33, 21);
    EXPECT_EQ(img->objectName(), "Img");
    EXPECT_EQ(img->geometry(), QRect(7, 9, 33, 21));
}

// The content reaches every shown child, and the bar scrolls over exactly the rest.
TEST(ScrollBox, RangeFollowsTheShownChildren) {
    QWidget top;
    ui::TScrollBox box(&top, "Box", 0, 0, 200, 100);
    top.show();
    ui::TImage near(box.Content(), "Near", 10, 10, 32, 32);
    ui::TImage far(box.Content(), "Far", 20, 300, 32, 32);
    QScrollBar* bar = box.verticalScrollBar();
    EXPECT_EQ(box.Content()->height(), 332);
    EXPECT_EQ(bar->maximum(), 332 - box.viewport()->height());
    ui::SetVisible(&far, false);
    QCoreApplication::sendPostedEvents();  // shrinking waits for the event loop
    EXPECT_EQ(box.Content()->height(), 42);
    EXPECT_EQ(bar->maximum(), 0);
    far.move(20, 500);
    ui::SetVisible(&far, true);
    EXPECT_EQ(box.Content()->height(), 532);
    box.SetVertPosition(100);
    EXPECT_EQ(box.VertPosition(), 100);
}

// A bar shows once the content outgrows the view that way and hides once it fits again; the view
// gives the bar its room. However many controls a page moves, the bars are laid out once.
TEST(ScrollBox, BarsShowWhileTheContentOutgrowsTheViewLaidOutOnce) {
    QWidget top;
    ui::TScrollBox box(&top, "Box", 0, 0, 200, 100);
    top.show();
    // What the box is sent from the event loop: each layout it queues for later arrives so.
    int queued = 0;
    struct QueuedCount : QObject {
        int& n;
        explicit QueuedCount(int& count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MetaCall) ++n;
            return false;
        }
    } count(queued);
    box.installEventFilter(&count);
    std::vector<std::unique_ptr<ui::TImage>> cells;
    struct Case {
        const char* what;
        QPoint farthest;  // where the last of the controls lies
        bool vertical, horizontal;
    };
    for (const Case& c : {Case{"taller", {10, 400}, true, false}, Case{"wider", {400, 10}, false, true},
                          Case{"both", {400, 400}, true, true}, Case{"fits", {10, 10}, false, false}}) {
        cells.clear();
        QCoreApplication::sendPostedEvents();
        queued = 0;
        // Forty controls, each farther than the one before, each growing the content.
        for (int k = 1; k <= 40; ++k)
            cells.push_back(std::make_unique<ui::TImage>(box.Content(), "Cell", c.farthest.x() * k / 40,
                                                         c.farthest.y() * k / 40, 32, 32));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(box.verticalScrollBar()->isVisibleTo(&box), c.vertical) << c.what;
        EXPECT_EQ(box.horizontalScrollBar()->isVisibleTo(&box), c.horizontal) << c.what;
        const int barWidth = box.verticalScrollBar()->sizeHint().width();
        const int barHeight = box.horizontalScrollBar()->sizeHint().height();
        EXPECT_EQ(box.viewport()->size(), QSize(200 - (c.vertical ? barWidth : 0), 100 - (c.horizontal ? barHeight : 0)))
            << c.what;
        // The content's exact range once, and the bars' layout once.
        EXPECT_LE(queued, 2) << c.what;
    }
}

// A frame's own colour is its ground only: what it holds keeps the window colours, so a list
// clicked into, its popup and a memo read black on white as in the original.
TEST(ScrollBox, WhatItHoldsKeepsTheWindowColours) {
    QWidget top;
    top.resize(300, 200);
    ui::SetColor(&top, ui::clMaroon);
    ui::TScrollBox box(&top, "Box", 0, 0, 300, 200);
    auto* list = new ui::TComboBox(box.Content(), "List", 10, 10, 150, 22);
    list->SetItems({"One", "Two"});
    list->SetItemIndex(0);
    auto* memo = new ui::TMemo(box.Content(), "Memo", 10, 60, 150, 60, "Help");
    top.show();
    ASSERT_TRUE(testing_support::WaitShown(&top));
    const QRgb white = qRgb(255, 255, 255);
    // What the user sees: the ground under the list's text, the popup's and the memo's.
    EXPECT_EQ(top.grab().toImage().pixel(100, 5), qRgb(128, 0, 0));
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(40, 11));
    ASSERT_NE(list->lineEdit(), nullptr);
    EXPECT_EQ(list->lineEdit()->grab().toImage().pixel(list->lineEdit()->width() - 3, 3), white);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 6, 11));
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    const QRect second = view->visualRect(view->model()->index(1, 0));
    EXPECT_EQ(view->viewport()->grab().toImage().pixel(second.right() - 3, second.center().y()), white);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(memo->viewport()->grab().toImage().pixel(memo->viewport()->width() - 3, 30), white);
}

// The help texts a box shows where it stands are laid out ahead, while the window is idle; the
// others wait for their first paint. Laid out early or late, a memo shows the same pixels.
TEST(ScrollBox, LaysOutAheadOnlyTheMemosItShows) {
    QWidget top;
    top.resize(300, 200);
    ui::TScrollBox box(&top, "Box", 0, 0, 300, 200);
    auto* inView = new ui::TMemo(box.Content(), "InView", 10, 10, 150, 60, "Shown at once");
    auto* edge = new ui::TMemo(box.Content(), "Edge", 10, 190, 150, 60, "Its top row shows");
    auto* below = new ui::TMemo(box.Content(), "Below", 10, 400, 150, 60, "Scrolled to later");
    auto* hidden = new ui::TMemo(box.Content(), "Hidden", 10, 80, 150, 60, "Not shown", false);
    auto* twin = new ui::TMemo(&top, "Twin", 0, 0, 150, 60, "Shown at once");
    ui::SetVisible(twin, false);
    box.PrepareMemosInView();
    const struct {
        ui::TMemo* memo;
        bool laidOut;
    } rows[] = {{inView, true}, {edge, true}, {below, false}, {hidden, false}};
    for (const auto& r : rows)
        EXPECT_EQ(r.memo->document()->toPlainText().isEmpty(), !r.laidOut) << r.memo->objectName().toStdString();
    top.show();
    ASSERT_TRUE(testing_support::WaitShown(&top));
    EXPECT_TRUE(below->document()->toPlainText().isEmpty());
    box.SetVertPosition(300);
    top.repaint();
    EXPECT_EQ(below->document()->toPlainText(), "Scrolled to later") << "a memo scrolled into view takes its text in";
    ui::SetVisible(twin, true);
    twin->move(inView->mapTo(&top, QPoint()));
    EXPECT_EQ(twin->grab().toImage(), inView->grab().toImage());
}

// A help text clicked has the keyboard for Ctrl+C and Ctrl+A only: it has no scroll bars, so no
// key moves its text, even a text longer than the memo shows, nor the frame it stands in.
TEST(Memo, NoKeyScrollsAClickedHelpTextOrItsFrame) {
    QWidget top;
    top.resize(300, 200);
    ui::TScrollBox box(&top, "Box", 0, 0, 300, 200);
    new ui::TMemo(box.Content(), "Below", 10, 600, 150, 40, "Makes the frame taller than its view.");
    auto* memo = new ui::TMemo(box.Content(), "Memo", 10, 60, 150, 40,
                               "A help text far longer than the memo that shows it, so that even with its letters "
                               "narrowed its last lines lie below the memo's bottom, where no scroll bar reaches.");
    top.show();
    ASSERT_TRUE(testing_support::WaitActive(&top));
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(memo->hasFocus());
    ASSERT_GT(memo->verticalScrollBar()->maximum(), 0) << "the text fits: nothing to scroll";
    const int frameAt = box.VertPosition();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Down, {}},  {Qt::Key_PageDown, {}}, {Qt::Key_End, {}}, {Qt::Key_Space, {}},
                {Qt::Key_End, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_X, {}}};
    for (const auto& k : keys) {
        QTest::keyClick(top.windowHandle(), k.key, k.modifiers);
        EXPECT_EQ(memo->verticalScrollBar()->value(), 0) << "key " << k.key;
        EXPECT_EQ(box.VertPosition(), frameAt) << "key " << k.key;
    }
    EXPECT_EQ(memo->textCursor().selectedText().toStdString(), memo->Text().toStdString()) << "Ctrl+A selects it all";
}

TEST(Control, OnClickOnlyForALeftClickOfAShownControl) {
    using Make = std::function<std::pair<QWidget*, ui::Clickable*>(QWidget*, bool)>;
    const std::vector<std::pair<const char*, Make>> kinds = {
        {"panel",
         [](QWidget* p, bool v) {
             auto* c = new ui::TPanel(p, "C", 0, 0, 20, 20, "x", ui::clGray, v);
             return std::pair<QWidget*, ui::Clickable*>{c, c};
         }},
        {"image",
         [](QWidget* p, bool v) {
             auto* c = new ui::TImage(p, "C", 0, 0, 20, 20, v);
             return std::pair<QWidget*, ui::Clickable*>{c, c};
         }},
        {"paint box",
         [](QWidget* p, bool v) {
             auto* c = new ui::TPaintBox(p, "C", 0, 0, 20, 20, ui::clGray, v);
             return std::pair<QWidget*, ui::Clickable*>{c, c};
         }},
        {"label",
         [](QWidget* p, bool v) {
             auto* c = new ui::TLabel(p, "C", 0, 0, 20, 20, "x", v);
             return std::pair<QWidget*, ui::Clickable*>{c, c};
         }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        QWidget window;
        window.resize(40, 40);
        window.show();
        auto [shown, shownClick] = make(&window, true);
        auto [hidden, hiddenClick] = make(&window, false);
        int shownClicks = 0, hiddenClicks = 0;
        shownClick->OnClick = [&] { ++shownClicks; };
        hiddenClick->OnClick = [&] { ++hiddenClicks; };

        Click(shown);
        EXPECT_EQ(shownClicks, 1);
        RightClick(shown);
        EXPECT_EQ(shownClicks, 1);
        Click(hidden);
        EXPECT_EQ(hiddenClicks, 0);
    }
}

TEST(Control, ADevicePixelBelongsToTheLogicalPixelPaintedOnIt) {
    // Logical pixel L is painted from device pixel L x ratio on, a half rounded up: at 1.5 logical
    // pixel 1 takes device pixel 2 only, at 1.25 device pixels 1 and 2.
    const struct {
        double ratio;
        int device, logical;
    } rows[] = {
        {1, 0, 0},    {1, 7, 7},    {1, -1, -1},  {2, 0, 0},    {2, 1, 0},    {2, 2, 1},    {2, 3, 1},
        {2, -1, -1},  {2, -2, -1},  {1.5, 0, 0},  {1.5, 1, 0},  {1.5, 2, 1},  {1.5, 3, 2},  {1.5, 4, 2},
        {1.5, 5, 3},  {1.5, 7, 4},  {1.5, 8, 5},  {1.25, 0, 0}, {1.25, 1, 1}, {1.25, 2, 1}, {1.25, 3, 2},
        {1.25, 4, 3}, {1.25, 5, 4},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ui::LogicalPixelOf(r.device, r.ratio), r.logical) << "device pixel " << r.device << " at " << r.ratio;
}

TEST(Control, ImageShowsItsPictureExactlyFromTheTopLeft) {
    QWidget window;
    window.resize(40, 40);
    auto* img = new ui::TImage(&window, "Img", 0, 0, 6, 4);
    img->Picture().SetSize(8, 8);  // larger than the control: clipped
    img->Canvas().BrushColor = ui::clMaroon;
    img->Canvas().FillRect({0, 0, 8, 8});
    img->Canvas().SetPixel(0, 0, 0x00123456);
    img->Canvas().SetPixel(5, 3, 0x00FEDCBA);
    window.show();
    const QImage shot = img->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(6, 4));
    EXPECT_EQ(ui::FromQRgb(shot.pixel(0, 0)), 0x00123456u);
    EXPECT_EQ(ui::FromQRgb(shot.pixel(5, 3)), 0x00FEDCBAu);
    EXPECT_EQ(ui::FromQRgb(shot.pixel(2, 2)), ui::clMaroon);
}

TEST(Control, PanelCaptionIsDrawnWithoutSmoothing) {
    QWidget window;
    auto* panel = new ui::TPanel(&window, "P", 0, 0, 60, 24, "Wg", ui::clSilver);
    panel->Font.Color = ui::clMaroon;
    window.show();
    const QImage shot = panel->grab().toImage();
    std::set<ui::TColor> inside;
    for (int y = 2; y < shot.height() - 2; ++y)
        for (int x = 2; x < shot.width() - 2; ++x) inside.insert(ui::FromQRgb(shot.pixel(x, y)));
    EXPECT_EQ(inside, (std::set<ui::TColor>{ui::clSilver, ui::clMaroon}));
}

TEST(Dispatch, AThrowingHandlerShowsItsMessageAndTheCallerGoesOn) {
    KeptErrors errors;
    EXPECT_NO_THROW(ui::Dispatch([] { throw std::runtime_error("cannot read"); }));
    EXPECT_EQ(errors.messages, std::vector<std::string>{"cannot read"});

    EXPECT_NO_THROW(ui::Dispatch([] { throw 42; }));
    EXPECT_EQ(errors.messages.size(), 2u);
    ui::Dispatch([] {});
    ui::Dispatch(nullptr);
    EXPECT_EQ(errors.messages.size(), 2u);
}

TEST(Dispatch, ClickAndChangeHandlersRunThroughIt) {
    KeptErrors errors;
    QWidget window;
    window.show();
    auto* panel = new ui::TPanel(&window, "P", 0, 0, 20, 20, "", ui::clGray);
    int clicks = 0;
    panel->OnClick = [&] {
        ++clicks;
        throw std::runtime_error("click failed");
    };
    Click(panel);
    Click(panel);
    EXPECT_EQ(clicks, 2);

    auto* combo = new ui::TComboBox(&window, "C", 0, 30, 60, 20);
    combo->SetItems({"a", "b"});
    combo->OnChange = [] { throw ui::EConvertError("bad value"); };
    combo->UserPick(1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(errors.messages,
              (std::vector<std::string>{"click failed", "click failed", "bad value"}));
}

class ComboBox : public ::testing::Test {
protected:
    ComboBox() {
        window.resize(200, 60);
        combo = new ui::TComboBox(&window, "Combo", 0, 0, 150, 22);
        combo->OnChange = [this] { changes.push_back(combo->ItemIndex()); };
        window.show();
    }
    void ExpectNothingChosen() {
        EXPECT_EQ(combo->ItemIndex(), -1);
        EXPECT_EQ(combo->Text(), "");
        EXPECT_EQ(combo->currentText(), "");
    }
    QWidget window;
    ui::TComboBox* combo;
    std::vector<int> changes;  // ItemIndex seen by each OnChange
};

TEST_F(ComboBox, FillingFromCodeSelectsNothingAndStaysSilent) {
    combo->AddItem("Alpha");
    ExpectNothingChosen();
    combo->AddItem("Beta");
    ExpectNothingChosen();

    combo->SetItemIndex(1);
    combo->SetItems({"One", "Two", "Three"});
    EXPECT_EQ(combo->Count(), 3);
    ExpectNothingChosen();

    combo->SetItemIndex(2);
    combo->Clear();
    EXPECT_EQ(combo->Count(), 0);
    ExpectNothingChosen();

    EXPECT_TRUE(changes.empty());
}

TEST_F(ComboBox, SettingItemIndexFromCodeIsSilent) {
    combo->SetItems({"One", "Two", "Three"});
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "Three");
    combo->AddItem("Four");  // keeps the chosen entry
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "Three");
    combo->SetItemIndex(-1);
    ExpectNothingChosen();
    combo->SetItemIndex(0);
    combo->SetItemIndex(9);
    ExpectNothingChosen();
    EXPECT_TRUE(changes.empty());
}

TEST_F(ComboBox, ChoosingAgainAfterTypingShowsTheEntry) {
    combo->SetItems({"One", "Two"});
    combo->SetItemIndex(1);
    combo->UserType("Tw");
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), "Two");

    combo->UserType("x");
    combo->UserPick(1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "Two");
}

TEST_F(ComboBox, AddingItemsKeepsTypedText) {
    combo->SetItems({"One"});
    QTest::keyClicks(combo, "Two");
    combo->AddItem("Two");
    EXPECT_EQ(combo->Text(), "Two");
    combo->LeaveTyping();  // the text names the new entry now
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(ComboBox, UserPickFiresOnce) {
    combo->SetItems({"One", "Two", "Three"});
    combo->UserPick(1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "Two");
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(ComboBox, TypedTextChoosesOnlyAnExactMatch) {
    combo->SetItems({"Alpha", "Beta", "Beta Two", "gamma"});
    const struct {
        const char* typed;
        int index;
    } cases[] = {
        {"Beta", 1},  {"Beta Two", 2}, {"gamma", 3},   {"beta", -1}, {"Gamma", -1},
        {"Bet", -1},  {"Beta ", -1},   {" Beta", -1},  {"", -1},     {"Alpha", 0},
    };
    for (const auto& c : cases) {
        combo->SetItemIndex(2);
        changes.clear();
        combo->UserType(c.typed);
        // Text that names no entry chooses nothing: the entry in effect shows again.
        const int chosen = c.index >= 0 ? c.index : 2;
        EXPECT_EQ(combo->ItemIndex(), chosen) << '"' << c.typed << '"';
        EXPECT_EQ(combo->Text(), combo->Item(chosen));
        EXPECT_EQ(changes, c.index >= 0 ? std::vector<int>{c.index} : std::vector<int>{}) << '"' << c.typed << '"';
    }
    // With no entry in effect, none shows again.
    combo->SetItemIndex(-1);
    combo->UserType("Bet");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
}

TEST_F(ComboBox, KeyboardTypingFiresOnlyWhenTheUserLeavesTheList) {
    combo->SetItems({"ab", "abc"});
    // The edit field is made when the user first types into the list. "ab" on the way to "abc"
    // is no choice of its own.
    for (char key : std::string("abc")) {
        QTest::keyClick(combo, key);
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(combo->ItemIndex(), -1);
    }
    EXPECT_EQ(combo->Text(), "abc");
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST_F(ComboBox, TextSetFromCodeShowsWithNoEntryChosen) {
    combo->SetItems({"One", "Two"});
    combo->SetText("Pick one");
    EXPECT_EQ(combo->Text(), "Pick one");
    EXPECT_EQ(combo->ItemIndex(), -1);
    QTest::keyClicks(combo, "x");  // the edit field takes the shown text over, then the typing
    EXPECT_EQ(combo->Text(), "Pick onex");
    combo->LeaveTyping();  // names no entry: the page's text shows again
    EXPECT_EQ(combo->Text(), "Pick one");
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), "Two");
    combo->SetItemIndex(-1);
    EXPECT_EQ(combo->Text(), "");
    EXPECT_TRUE(changes.empty());
}

// A list that shows a page's text, an entry chosen and then none again, draws no entry: Qt itself
// would choose its first entry when the shown text is emptied on the way.
TEST_F(ComboBox, NoEntryChosenDrawsNoEntryWhateverTextItShowedBefore) {
    combo->SetItems({"One", "Two"});
    combo->SetText("Pick one");
    testing_support::ClickText(combo);  // Qt's list filled
    combo->UserPick(1);
    window.setFocus();
    ASSERT_FALSE(combo->isEditable());
    combo->SetItemIndex(-1);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    combo->SetText("Pick one");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->Text(), "Pick one");
    combo->SetText("");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ComboBox, APickOnlyListTakesNoTyping) {
    combo->SetItems({"ab", "abc"});
    combo->SetPickOnly(true);
    combo->UserPick(1);
    QTest::keyClicks(combo, "zz");
    combo->UserType("ab");
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(ComboBox, DuplicateTextsAreSeparateEntries) {
    combo->SetItems({"Same", "Other", "Same"});
    EXPECT_EQ(combo->Count(), 3);
    combo->UserPick(2);
    EXPECT_EQ(combo->ItemIndex(), 2);
    combo->UserType("Same");
    EXPECT_EQ(combo->ItemIndex(), 0);
    combo->AddItem("Other");
    EXPECT_EQ(combo->Count(), 4);
}

TEST_F(ComboBox, TextsAreShownLiterally) {
    const std::vector<std::string> texts = {"Up & Down", "&Open", "  two  blanks  ", "&&"};
    combo->SetItems(texts);
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        EXPECT_EQ(combo->Item(i), texts[i]);
        combo->SetItemIndex(i);
        EXPECT_EQ(combo->Text(), texts[i]);
        EXPECT_EQ(combo->currentText().toStdString(), texts[i]);
    }
    combo->UserType("Up & Down");
    EXPECT_EQ(combo->ItemIndex(), 0);
    // Once the edit field exists, choosing from code shows the entry's text in it.
    combo->SetItemIndex(3);
    EXPECT_EQ(combo->lineEdit()->text().toStdString(), texts[3]);
}

}  // namespace

namespace {

// What a user does to a list after typing into it, through Qt's own event path.
enum class Step { Down, Up, WheelDown, WheelUp, PopupDownReturn };

void Send(ui::TComboBox* combo, Step step) {
    const auto wheel = [combo](int delta) {
        const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
        QWheelEvent e(at, combo->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &e);
    };
    switch (step) {
    case Step::Down: QTest::keyClick(combo, Qt::Key_Down); break;
    case Step::Up: QTest::keyClick(combo, Qt::Key_Up); break;
    case Step::WheelDown: wheel(-120); break;
    case Step::WheelUp: wheel(120); break;
    case Step::PopupDownReturn: {
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(view->isVisible());
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        break;
    }
    }
}

// A list of the numbers 0 to 255 showing entry 17, as a position list of the Enemies page would.
class NumberList : public ComboBox {
protected:
    NumberList() {
        std::vector<std::string> texts;
        for (int i = 0; i < 256; ++i) texts.push_back(std::to_string(i));
        combo->SetItems(texts);
        combo->SetItemIndex(17);
        window.activateWindow();
        combo->setFocus();
        EXPECT_TRUE(testing_support::WaitActive(&window));
    }
};

TEST_F(NumberList, KeysWheelAndPopupGoOnFromTheTypedEntry) {
    const struct {
        const char* typed;
        Step step;
        std::vector<int> changes;  // the step's own: the keystrokes on the way choose nothing
    } cases[] = {
        {"200", Step::Down, {201}},
        {"200", Step::Up, {199}},
        {"200", Step::WheelDown, {201}},
        {"200", Step::WheelUp, {199}},
        {"200", Step::PopupDownReturn, {201}},
        // Text that names no entry leaves none current: the next step down takes the first.
        {"zz", Step::Down, {0}},
        {"zz", Step::PopupDownReturn, {0}},
        {"300", Step::Down, {0}},
    };
    for (const auto& c : cases) {
        combo->SetItemIndex(17);
        ASSERT_NE(combo->lineEdit(), nullptr);  // made when the list took the focus
        combo->lineEdit()->selectAll();         // typing replaces what the list shows
        changes.clear();
        QTest::keyClicks(combo, c.typed);
        Send(combo, c.step);
        EXPECT_EQ(changes, c.changes) << c.typed << " then step " << static_cast<int>(c.step);
        const int last = c.changes.back();
        EXPECT_EQ(combo->ItemIndex(), last);
        EXPECT_EQ(combo->currentIndex(), last);
        EXPECT_EQ(combo->Text(), std::to_string(last));
    }
}

TEST_F(NumberList, TypedTextKeepsItsCursorAndNamesNoEntryUntilItMatches) {
    changes.clear();
    QLineEdit* edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setText("25");
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, "1");  // "125": an entry, typed at the front
    EXPECT_EQ(combo->Text(), "125");
    EXPECT_EQ(edit->cursorPosition(), 1);
    QTest::keyClicks(edit, "9");  // "1925": none
    EXPECT_EQ(combo->Text(), "1925");
    EXPECT_EQ(edit->cursorPosition(), 2);
    EXPECT_EQ(combo->currentIndex(), -1);
    // Return chooses nothing that was not typed exactly, and the entry in effect shows again.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(combo->ItemIndex(), 17);
    EXPECT_EQ(combo->Text(), "17");
}

// A focused list's picture is the same whenever it is taken: its text cursor stands still, as the
// tests' main sets it, so that comparing two pictures never depends on when each was taken. Three
// pictures 300 ms apart would catch a cursor blinking at any period from 0.6 s to 1.2 s (Qt's
// default is 1 s) in one of the two gaps.
TEST_F(NumberList, AFocusedListLooksTheSameWheneverItsPictureIsTaken) {
    ASSERT_TRUE(combo->hasFocus());
    ASSERT_NE(combo->lineEdit(), nullptr);
    QTest::keyClick(combo->lineEdit(), Qt::Key_End);
    const QImage first = combo->grab().toImage();
    for (int i = 1; i <= 2; ++i) {
        QTest::qWait(300);
        EXPECT_EQ(combo->grab().toImage(), first) << "picture " << i + 1 << ", " << 300 * i << " ms after the first";
    }
}

// Typing is one edit, decided by the text the list is left with, however the user leaves it; a
// control that takes no focus sees the list already decided when its click acts.
TEST_F(NumberList, TypingIsDecidedWhenTheUserLeavesTheList) {
    auto* panel = new ui::TPanel(&window, "Button", 160, 0, 40, 22, "Go", ui::clMaroon);
    auto* other = new ui::TComboBox(&window, "Other", 0, 30, 150, 22);
    other->SetItems({"a", "b"});
    panel->show();
    other->show();
    std::vector<int> seenByClick;
    panel->OnClick = [&] { seenByClick.push_back(combo->ItemIndex()); };
    enum class Leave { Return, KeypadEnter, Tab, ClickPanel, ClickList };
    const auto leave = [&](Leave how) {
        switch (how) {
        case Leave::Return: QTest::keyClick(combo, Qt::Key_Return); break;
        case Leave::KeypadEnter: QTest::keyClick(combo, Qt::Key_Enter, Qt::KeypadModifier); break;
        case Leave::Tab: QTest::keyClick(combo, Qt::Key_Tab); break;
        case Leave::ClickPanel: QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 5)); break;
        case Leave::ClickList: QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(5, 5)); break;
        }
    };
    for (Leave how : {Leave::Return, Leave::KeypadEnter, Leave::Tab, Leave::ClickPanel, Leave::ClickList}) {
        for (const char* typed : {"300", "200"}) {
            other->hidePopup();
            combo->setFocus();
            combo->SetItemIndex(17);
            combo->lineEdit()->selectAll();
            changes.clear();
            seenByClick.clear();
            for (const char* k = typed; *k; ++k) QTest::keyClick(combo, *k);
            EXPECT_TRUE(changes.empty()) << typed;  // "3", "30", "2", "20" chose nothing
            EXPECT_EQ(combo->ItemIndex(), 17);
            leave(how);
            const int chosen = std::string(typed) == "200" ? 200 : 17;
            EXPECT_EQ(changes, chosen == 200 ? std::vector<int>{200} : std::vector<int>{})
                << typed << " left by " << static_cast<int>(how);
            EXPECT_EQ(combo->ItemIndex(), chosen);
            EXPECT_EQ(combo->Text(), std::to_string(chosen));
            if (how == Leave::ClickPanel) {
                EXPECT_EQ(seenByClick, std::vector<int>{chosen});
            }
        }
    }
}

// Switching to another window of the desktop in mid-typing leaves nothing: the user comes back to
// the text as it was, types on, and leaving the list then decides.
TEST_F(NumberList, AnotherWindowTakingTheKeyboardDecidesNothing) {
    QWidget elsewhere;
    elsewhere.setGeometry(300, 0, 100, 60);
    elsewhere.show();
    combo->lineEdit()->selectAll();
    changes.clear();
    QTest::keyClick(combo, '2');  // on the way to "200": entry 2, which must not be written
    elsewhere.activateWindow();
    ASSERT_TRUE(testing_support::WaitActive(&elsewhere));
    EXPECT_FALSE(combo->hasFocus());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(combo->ItemIndex(), 17);
    EXPECT_EQ(combo->Text(), "2");
    window.activateWindow();
    ASSERT_TRUE(testing_support::WaitActive(&window));
    ASSERT_TRUE(combo->hasFocus());
    QTest::keyClick(combo, '0');
    QTest::keyClick(combo, '0');
    EXPECT_TRUE(changes.empty());
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(changes, std::vector<int>{200});
    EXPECT_EQ(combo->Text(), "200");
}

TEST_F(NumberList, TheWheelTurnsOnlyAFocusedList) {
    auto* other = new ui::TComboBox(&window, "Other", 0, 30, 150, 22);
    other->SetItems({"a", "b"});
    other->SetItemIndex(0);
    int otherChanges = 0;
    other->OnChange = [&] { ++otherChanges; };
    other->show();
    const QPointF at(5, 5);
    QWheelEvent e(at, other->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(other, &e);
    EXPECT_EQ(other->ItemIndex(), 0);
    EXPECT_EQ(otherChanges, 0);
    Send(combo, Step::WheelDown);
    EXPECT_EQ(changes, std::vector<int>{18});
}

}  // namespace

namespace {

// A list set from code, never touched: the first click opens a popup holding every entry, with
// the one shown highlighted, and a pick from it writes through OnChange.
TEST_F(ComboBox, AListSetFromCodeOffersEveryEntryAtTheFirstClick) {
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i) texts.push_back("Entry " + std::to_string(i));
    combo->SetItems(texts);
    combo->SetItemIndex(7);
    EXPECT_EQ(combo->Text(), "Entry 7");
    EXPECT_EQ(combo->Count(), 40);
    EXPECT_EQ(combo->Item(39), "Entry 39");
    ASSERT_TRUE(testing_support::WaitShown(&window));
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 8, combo->height() / 2));
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    EXPECT_EQ(view->model()->rowCount(), 40);
    EXPECT_EQ(view->currentIndex().row(), 7);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(changes, std::vector<int>{8});
    EXPECT_EQ(combo->Text(), "Entry 8");
    // Set again from code after it was opened: shows and offers the new entries.
    combo->SetItems({"a", "b", "c"});
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text(), "c");
    EXPECT_EQ(combo->currentText(), "c");
}

}  // namespace

namespace {

// The editor's lists, one a user types into and one a user only picks from, each beside a plain Qt
// list of the same kind and the same entries: more of them than a popup shows at once.
class PopupKeys : public ::testing::Test {
protected:
    static constexpr int kEntries = 40;
    PopupKeys() {
        window.resize(340, 60);
        typing = new ui::TComboBox(&window, "Typing", 0, 0, 150, 22);
        pickOnly = new ui::TComboBox(&window, "PickOnly", 0, 30, 150, 22);
        pickOnly->SetPickOnly(true);
        plainTyping = new QComboBox(&window);
        plainTyping->setGeometry(170, 0, 150, 22);
        plainTyping->setEditable(true);
        plainPickOnly = new QComboBox(&window);
        plainPickOnly->setGeometry(170, 30, 150, 22);
        std::vector<std::string> texts;
        for (int i = 0; i < kEntries; ++i) texts.push_back("Entry " + std::to_string(i));
        for (ui::TComboBox* list : {typing, pickOnly}) {
            list->SetItems(texts);
            list->OnChange = [this, list] { changes.push_back(list->ItemIndex()); };
        }
        for (QComboBox* plain : {plainTyping, plainPickOnly})
            for (const std::string& t : texts) plain->addItem(QString::fromStdString(t));
        window.show();
        window.activateWindow();
        EXPECT_TRUE(testing_support::WaitActive(&window));
    }

    // The keyboard as it sends a key: to the popup while one is open, else to the window.
    void Press(Qt::Key key) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup->windowHandle() : window.windowHandle(), key);
    }

    // Typed over what `list` shows, as a user types: a click on its text, the text selected, one key
    // at a time.
    void TypeOver(QComboBox* list, const std::string& text) {
        testing_support::ClickText(list);
        ASSERT_TRUE(list->hasFocus()) << list->objectName().toStdString();
        ASSERT_NE(list->lineEdit(), nullptr);
        list->lineEdit()->selectAll();
        for (char c : text) QTest::keyClick(window.windowHandle(), c);
        ASSERT_EQ(list->currentText().toStdString(), text);
    }

    // The popup of `list` opened by a click on its arrow, `key` pressed in it and Return: the entry
    // the list then shows.
    int KeyThenReturn(QComboBox* list, Qt::Key key) {
        const QPoint arrow = list->mapTo(&window, QPoint(list->width() - 6, list->height() / 2));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, arrow);
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_TRUE(popup && popup == list->view()->window()) << "the click on the arrow to open the popup";
        if (!popup) return -2;
        Press(key);
        Press(Qt::Key_Return);
        EXPECT_FALSE(list->view()->isVisible()) << "Return to close the popup with a choice";
        return list->currentIndex();
    }

    QWidget window;
    ui::TComboBox* typing;
    ui::TComboBox* pickOnly;
    QComboBox* plainTyping;
    QComboBox* plainPickOnly;
    std::vector<int> changes;  // ItemIndex seen by each OnChange
};

// Each key in a list's open popup, then Return, chooses the entry a plain Qt list showing the same
// chooses: with an entry shown, and with none (nothing chosen, or typed text that names no entry),
// where Qt's popup goes on from its first entry, so that End and Page Down go down the list. Down
// with no entry shown takes the first entry, where Qt's own takes the second: its popup makes the
// first current without showing it.
TEST_F(PopupKeys, EachKeyChoosesWhereAPlainListGoes) {
    constexpr int kShown = 17;
    enum class Shows { Entry, Nothing, TypedNothing };
    // Where the key goes: from the entry shown, or from the first where none is shown. A page up or
    // down goes where the plain list's does, and up or down from there.
    enum class Goes { First, Last, Previous, Next, PageUp, PageDown };
    const struct Row {
        Qt::Key key;
        Shows shows;
        Goes goes;
        bool mended;  // the editor's own answer, not Qt's
    } rows[] = {
        {Qt::Key_Down, Shows::Entry, Goes::Next, false},
        {Qt::Key_Up, Shows::Entry, Goes::Previous, false},
        {Qt::Key_End, Shows::Entry, Goes::Last, false},
        {Qt::Key_Home, Shows::Entry, Goes::First, false},
        {Qt::Key_PageDown, Shows::Entry, Goes::PageDown, false},
        {Qt::Key_PageUp, Shows::Entry, Goes::PageUp, false},
        {Qt::Key_Down, Shows::Nothing, Goes::First, true},
        {Qt::Key_Up, Shows::Nothing, Goes::First, false},
        {Qt::Key_End, Shows::Nothing, Goes::Last, false},
        {Qt::Key_Home, Shows::Nothing, Goes::First, false},
        {Qt::Key_PageDown, Shows::Nothing, Goes::PageDown, false},
        {Qt::Key_PageUp, Shows::Nothing, Goes::First, false},
        {Qt::Key_Down, Shows::TypedNothing, Goes::First, true},
        {Qt::Key_Up, Shows::TypedNothing, Goes::First, false},
        {Qt::Key_End, Shows::TypedNothing, Goes::Last, false},
        {Qt::Key_Home, Shows::TypedNothing, Goes::First, false},
        {Qt::Key_PageDown, Shows::TypedNothing, Goes::PageDown, false},
        {Qt::Key_PageUp, Shows::TypedNothing, Goes::First, false},
    };
    const struct Kind {
        const char* name;
        ui::TComboBox* list;
        QComboBox* plain;
    } kinds[] = {{"a list typed into", typing, plainTyping}, {"a list only picked from", pickOnly, plainPickOnly}};
    for (const Kind& kind : kinds)
        for (const Row& row : rows) {
            if (row.shows == Shows::TypedNothing && kind.list == pickOnly) continue;
            SCOPED_TRACE(std::string(kind.name) + ", " + QKeySequence(row.key).toString().toStdString() + ", " +
                         (row.shows == Shows::Entry ? "an entry shown" :
                          row.shows == Shows::Nothing ? "nothing chosen" : "typed text that names nothing"));
            const int shown = row.shows == Shows::Entry ? kShown : -1;
            kind.plain->setCurrentIndex(shown);
            if (row.shows == Shows::TypedNothing) TypeOver(kind.plain, "zz");
            const int plainChose = KeyThenReturn(kind.plain, row.key);

            kind.list->SetItemIndex(shown);
            if (row.shows == Shows::TypedNothing) TypeOver(kind.list, "zz");
            changes.clear();
            const int chose = KeyThenReturn(kind.list, row.key);
            EXPECT_EQ(changes, std::vector<int>{chose});
            EXPECT_EQ(kind.list->ItemIndex(), chose);
            EXPECT_EQ(kind.list->Text(), "Entry " + std::to_string(chose));

            const int from = std::max(shown, 0);
            switch (row.goes) {
            case Goes::First: EXPECT_EQ(chose, 0); break;
            case Goes::Last: EXPECT_EQ(chose, kEntries - 1); break;
            case Goes::Previous: EXPECT_EQ(chose, from - 1); break;
            case Goes::Next: EXPECT_EQ(chose, from + 1); break;
            case Goes::PageUp: EXPECT_LT(chose, from); break;
            case Goes::PageDown: EXPECT_GT(chose, from); break;
            }
            if (!row.mended) {
                EXPECT_EQ(chose, plainChose) << "the plain list's choice";
            }
        }
}

}  // namespace

namespace {

// A popup shows its entries whole, however narrow the list, also beside the scroll bar of a list
// with more entries than the popup shows at once.
TEST_F(ComboBox, ThePopupShowsItsLongestEntryWhole) {
    const QString longest = QStringLiteral("X/Y-Mirror & Background Priority");
    combo->setFixedWidth(60);
    ASSERT_TRUE(testing_support::WaitShown(&window));
    for (const int entries : {2, 40}) {
        std::vector<std::string> texts = {"Draw Normal", longest.toStdString()};
        while (static_cast<int>(texts.size()) < entries) texts.push_back(std::to_string(texts.size()));
        combo->SetItems(texts);
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(view->isVisible());
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), entries > combo->maxVisibleItems()) << entries;
        // The longest entry's letters as drawn, from its first inked column to its last: all of
        // them, not cut short where the view ends.
        const QImage shot = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal scale = shot.devicePixelRatio();
        const QRect row = view->visualRect(view->model()->index(1, 0));
        const QRgb ground = view->palette().color(QPalette::Base).rgb();
        int first = shot.width(), last = -1;
        for (int y = static_cast<int>(row.top() * scale); y < static_cast<int>((row.bottom() + 1) * scale); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != ground) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        const int ink = view->fontMetrics().tightBoundingRect(longest).width();
        EXPECT_GE((last - first + 1) / scale, ink - 1) << entries << " entries";
        EXPECT_LT(last, shot.width() - 1) << entries << " entries";
        combo->hidePopup();
    }
}

}  // namespace
