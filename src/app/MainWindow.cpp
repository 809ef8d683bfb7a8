#include "MainWindow.h"

#include <algorithm>

#include <QDir>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "gfx/ChoiceListBinding.h"
#include "ui/Application.h"
#include "ui/ImageChoices.h"
#include "ui/InputRules.h"
#include "ui/MenuBar.h"
#include "ui/WindowPlace.h"

namespace app {

TForm1* Form1 = nullptr;
OverFlowEditing OverFlow;

namespace {

// The window's first place and size: the design's (242, 53, 1133 by 807) where the free area of
// the screen Qt opens it on takes them whole; else moved toward the area, then shrunk to it, along
// each axis, so that every part of the window, its menu bar included, can be reached. The heights
// then follow the window by the layout rule; what a smaller window cuts off is scrolled to. No
// window manager has framed the window yet: its frame is fitted in once it has (showEvent).
QRect FirstPlace() {
    const QRect wanted(242, 53, 1133, 807);
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return wanted;
    // Qt opens a window on the screen under its centre, trying the primary first.
    QList<QScreen*> screens{primary};
    for (QScreen* s : primary->virtualSiblings())
        if (s != primary) screens.append(s);
    return ui::FitOn(*ui::ScreenFor(wanted, screens), wanted);
}

// What a view shows at the least: one list whole with its caption, a line of 13 pixels that stands
// 3 above the list where it does not stand beside it (the Sprite Workshop's lists).
constexpr int kCaptionedList = 13 + 3 + gfx::kChoiceListHeight;

// The widest list of any page: the palette pages' list of sets.
constexpr int kWidestList = palettes::kSetListWidth;

}  // namespace

TForm1::TForm1() {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Drovnik 2.0"));
    setGeometry(FirstPlace());
    BuildFrames();
    Swatches = std::make_unique<gfx::PaletteSwatches>(State, Frames);
    Sheet = std::make_unique<gfx::TileSheet>(State, Frames, *Swatches);
    Shared = std::make_unique<gfx::Editor>(gfx::Editor{State, Frames, *Sheet, *Swatches});
    Columns = std::make_unique<columns::ColumnPage>(*Shared);
    Blocks = std::make_unique<blocks::BlockPage>(*Shared);
    Levels = std::make_unique<levels::LevelPage>(*Shared);
    Palettes = std::make_unique<palettes::PalettePage>(*Shared, *Columns);
    // The level view's markers and swatches take the sub-palette colours the palette page's
    // colour boxes choose, copied into its colour panels first.
    Levels->Links().SubPaletteColours = [this] { return Palettes->SubPaletteColours(); };
    Sprites = std::make_unique<sprites::SpriteWorkshop>(*Shared);
    // The level view's enemy overlay draws its sprites through the workshop.
    Levels->Links().DrawWorkshopSprite = [this](int sheet, int sprite) {
        return Sprites->DrawWorkshopSprite(sheet, sprite);
    };
    Hacks = std::make_unique<hacks::PlayerHacksPage>(*Shared);
    Enemies = std::make_unique<enemies::EnemiesPage>(*Shared);
    BuildMenu();
    DrawStartPicture();

    // The state's own initial values stand in its declaration; these follow the window.
    State.EditMode = -1;
    State.SelectionText = "-1";
    State.StudentJumpTableOffset = 0x14455;
    State.ProgramFolder = QDir::currentPath().toStdString();
    State.PreviewPalette = 0;
    // The window is the editor's run: its file dialogs start where the settings say.
    ui::BeginDialogFolderRun();
    ui::TApplication::Instance().SetOnIdle([this](bool& done) { ApplicationIdle(done); });
}

TForm1::~TForm1() {
    ui::TApplication::Instance().SetOnIdle(nullptr);
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildFrames() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    ui::SetColor(client, ui::clMaroon);
    client->setFont(ui::ToQFont(ui::TFont{}));
    setCentralWidget(client);
    // The client area shows no sign of the focus and takes no key: it holds the keyboard while no
    // control the user sees does, such as when a page has just opened.
    ui::SetFocusRest(client);
    // The client area scrolls where the window is smaller than what it shows, one more frame
    // around every page: sideways where the window is narrower than the page, its bar along the
    // bottom coming and going with the width; down only where the window is lower than the least
    // height the layout rule serves (FormResize), since above it the heights follow the window.
    // Shift with the wheel scrolls it sideways, as desktop programs do, whatever it shows down.
    // Its view is never lower than a captioned list, with the bar across showing, nor narrower
    // than the widest list, with the bar down showing (KeepLeastWidth), so that Tab and the keys
    // show every list they reach whole at any window size.
    scroll_ = new ui::TScrollBox(client, "Form1Scroll", 0, 0, client->width(), client->height());
    scroll_->SetShiftWheelAcross(true);
    scroll_->setMinimumHeight(kCaptionedList + scroll_->horizontalScrollBar()->sizeHint().height());
    KeepLeastWidth();
    auto* fill = new QVBoxLayout(client);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroll_);
    QWidget* area = scroll_->Content();

    Image1 = new ui::TImage(area, "Image1", 0, 0, 1073, 641);
    auto& f = Frames;
    f.GroupBox1 = new ui::TGroupBox(area, "GroupBox1", 0, 0, 1113, 529, "Level Arrangement", ui::clMaroon, false);
    f.GroupBox2 = new ui::TGroupBox(area, "GroupBox2", 0, 528, 913, 217, "Tiles", ui::clMaroon, false);
    f.GroupBox3 = new ui::TGroupBox(area, "GroupBox3", 912, 528, 201, 217, "Selection", ui::clMaroon, false);

    // Created in this order so that, where several show at once, the later lies over the earlier.
    struct FrameRow { int n; ui::TGroupBox* parent; int left, top, width, height; bool visible; };
    const FrameRow rows[] = {
        {3, f.GroupBox1, 0, 8, 1113, 521, false},  {7, f.GroupBox1, 0, 8, 1113, 521, false},
        {8, f.GroupBox1, 0, 8, 1113, 521, true},   {10, f.GroupBox1, -6, 8, 1119, 513, true},
        {11, f.GroupBox1, 0, 8, 1113, 521, true},  {5, f.GroupBox1, 0, 8, 1113, 521, true},
        {2, f.GroupBox1, 0, 16, 1113, 521, true},  {4, f.GroupBox2, 0, 16, 905, 201, true},
        {6, f.GroupBox2, 0, 16, 905, 201, true},   {1, f.GroupBox2, 0, 16, 905, 201, true},
    };
    for (const FrameRow& r : rows) {
        const std::string name = "ScrollBox" + std::to_string(r.n);
        f.ScrollBox[static_cast<std::size_t>(r.n)] =
            new ui::TScrollBox(r.parent, name.c_str(), r.left, r.top, r.width, r.height, r.visible);
    }
    f.ScrollBox[9] = new ui::TScrollBox(f.ScrollBox[8]->Content(), "ScrollBox9", 520, 88, 353, 417);
    f.ScrollBox[1]->SetVertBarStyle(ui::clSilver, 10);
    f.ScrollBox[6]->SetVertBarStyle(ui::clSilver, 10);

    f.SelectionImage = new ui::TImage(f.GroupBox3, "SelectionImage", 48, 72, 105, 105);
    f.PaintBoxSelection = new ui::TPaintBox(f.GroupBox3, "PaintBoxSelection", 65, 85, 64, 64, ui::clMaroon);
    f.SelectionColumn = new ui::TImage(f.GroupBox3, "SelectionColumn", 81, 13, 32, 192, false);
}

void TForm1::BuildMenu() {
    auto* bar = new ui::TMainMenu(this);
    setMenuBar(bar);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The window's small menu font, so that all ten items fit its width.
    bar->setFont(ui::ToQFont(ui::TFont{}));
    bar->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 4px; margin: 0px; }"));
    QMenu* files = bar->addMenu(QStringLiteral("Files"));
    files->setObjectName(QStringLiteral("LoadROM1"));
    QAction* load = files->addAction(QStringLiteral("Load ROM"));
    load->setObjectName(QStringLiteral("LoadROM2"));
    // A menu command leaves any list the user was typing into: that typing is decided first.
    connect(load, &QAction::triggered, this, [this] { ui::Dispatch([this] { ui::LeaveTyping(); LoadROM2Click(); }); });
    QAction* save = files->addAction(QStringLiteral("Save ROM"));
    save->setObjectName(QStringLiteral("SaveROM1"));
    connect(save, &QAction::triggered, this, [this] { ui::Dispatch([this] { ui::LeaveTyping(); SaveROM1Click(); }); });

    auto bind = [this](QAction* a, const MenuEntry& e) {
        a->setObjectName(QString::fromLatin1(e.name));
        connect(a, &QAction::triggered, this, [this, &e] { ui::Dispatch([this, &e] { ui::LeaveTyping(); OpenPage(e); }); });
    };
    for (const TopMenu& top : TopMenus) {
        // Captions are shown as they stand: "Brask's Lab" has no accelerator.
        const QString caption = QString::fromLatin1(top.caption);
        QMenu* menu = nullptr;
        if (!top.direct) {
            menu = bar->addMenu(caption);
            menu->setObjectName(QString::fromLatin1(top.name));
        }
        for (const MenuEntry& e : MenuEntries) {
            if (e.kind != top.kind) continue;
            bind(menu ? menu->addAction(QString::fromLatin1(e.caption)) : bar->addAction(caption), e);
        }
    }
}

void TForm1::DrawStartPicture() {
    // A picture of the editor's own making: maroon, a band of the NES colours and the name.
    ui::TCanvas& c = Image1->Canvas();
    c.BrushColor = ui::clMaroon;
    c.FillRect({0, 0, Image1->width(), Image1->height()});
    static constexpr ui::TColor band[] = {0x3078FF, 0x00A0FF, 0x20D0E8, 0x00E898, 0x40F070,
                                         0xE0D060, 0xFFA060, 0xFF60F0, 0xB060FF};
    int x = 96;
    for (ui::TColor colour : band) {
        c.BrushColor = colour;
        c.FillRect({x, 300, x + 64, 364});
        x += 72;
    }
    c.BrushColor = ui::clMaroon;
    c.Font = ui::TFont{"MS Sans Serif", 28, ui::clYellow};
    c.TextOut(96, 200, "Drovnik 2.0");
    c.Font = ui::TFont{"MS Sans Serif", 12, ui::clSilver};
    c.TextOut(96, 400, "Files > Load ROM opens a Monster Party image.");
}

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (frameAwaited_) return;
    frameAwaited_ = true;
    FollowScreen(windowHandle()->screen());
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) { FollowScreen(screen); });
    // The frame a window manager draws takes room of the free area too.
    ui::FitOnceFramed(*this, [this] { KeepLeastWidth(); });
}

void TForm1::FollowScreen(QScreen* screen) {
    disconnect(screenWatch_);
    if (screen) screenWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { KeepLeastWidth(); });
    KeepLeastWidth();
}

void TForm1::KeepLeastWidth() {
    // As the least height shows a captioned list, the least width shows the widest list whole
    // beside the bar down, so that the window's sideways scroll brings every list whole into view
    // and no list is ever cut at both edges; with room for a step of the bar's arrows but a pixel,
    // so that stepping along brings it whole wherever it stands. A screen whose free area is
    // narrower holds the window as wide as it can: the window then still lies whole within the
    // area, frame included.
    const int wanted = kWidestList + scroll_->horizontalScrollBar()->singleStep() - 1 +
                       scroll_->verticalScrollBar()->sizeHint().width();
    scroll_->setMinimumWidth(std::max(1, ui::WidthWithin(*this, wanted)));
    // A shown window takes its new least size at once, not once the event loop runs, for the fit
    // that may follow; a window not yet shown takes it as it is first shown.
    if (!isVisible()) return;
    centralWidget()->layout()->activate();
    layout()->activate();
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (e->size().height() != e->oldSize().height()) FormResize();
}

void TForm1::FormResize() {
    // The layout's least height: there the upper group box's lowest frame, 16 pixels into the box
    // and reaching its foot, shows a captioned list above its bar across, which shows once its bar
    // down takes the width its page needs. Below it the frames would show no list whole: the
    // window keeps the layout of that height and scrolls down to it, as it scrolls sideways.
    const int across = scroll_->horizontalScrollBar()->sizeHint().height();
    const int h = std::max(height(), 284 + 16 + kCaptionedList + across);
    auto& f = Frames;
    f.GroupBox2->move(f.GroupBox2->x(), h - 284);
    f.GroupBox3->move(f.GroupBox3->x(), h - 284);
    f.GroupBox1->resize(f.GroupBox1->width(), h - 284);
    // Every page frame follows its group box: 15 pixels short of the box's height, and never
    // reaching below it, so that the end of every page can be scrolled into view.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) {
        ui::TScrollBox* frame = f.ScrollBox[static_cast<std::size_t>(n)];
        const int box = frame->parentWidget()->height();
        frame->resize(frame->width(), std::max(0, std::min(box - 15, box - frame->y())));
    }
    // The window's bar down follows the group boxes at once, not once the event loop runs: a
    // window made higher shows no bar down, even for a moment, where the layout fits.
    scroll_->UpdateRange();
}

void TForm1::ApplicationIdle(bool& done) {
    OverFlow.RedrawBlockPicker();
    (void)done;  // left true: the next pass waits for the next burst of messages
}

void TForm1::LoadROM2Click() {
    if (auto name = ui::AppServices().OpenFileName()) OpenDialog1CanClose(*name);
}

void TForm1::OpenDialog1CanClose(const std::string& fileName) {
    const rom::LoadResult r = rom::LoadRomFile(fileName, State.RomImage);
    if (r.ok) {
        ui::RememberDialogFolder(fileName);
        State.RomLoaded = 1;
        ++State.CompleteLoads;
        // The shared work bitmap is never cleared between drawings, and the seams its users
        // leave unpainted would show pixels drawn from the image before: it starts anew.
        State.ColumnBitmap.SetSize(0, 0);
        // What a page keeps between its entries that names the image before goes, whichever page
        // is on screen now: the next entry shows what a first entry shows.
        ui::ForgetImageChoices(this);
    }
    if (State.RomLoaded) {
        ui::SetVisible(Frames.GroupBox1, true);
        ui::SetVisible(Frames.GroupBox2, true);
        ui::SetVisible(Frames.GroupBox3, true);
        ui::SetVisible(Image1, false);
    }
    if (!r.ok) ui::AppServices().ShowError(r.error);
    // The page on screen is opened afresh, as its menu item opens it: nothing it shows or writes
    // comes from the image loaded before. A refused load leaves it as it was.
    if (r.ok && openEntry_) OpenPage(*openEntry_);
    if (State.RomLoaded && !listPagesPrepared_) {
        listPagesPrepared_ = true;
        QMetaObject::invokeMethod(this, [this] { ui::Dispatch([this] { PrepareListPages(); }); },
                                  Qt::QueuedConnection);
    }
}

void TForm1::PrepareListPages() {
    // Their frames lie under the frames made after them, so nothing of this shows.
    Enemies->Prepare();
    Hacks->Lists();
    // The help texts a first opening shows at once; the others wait for their first paint.
    for (int frame : {10, 11}) Frames.ScrollBox[static_cast<std::size_t>(frame)]->PrepareMemosInView();
}

void TForm1::SaveROM1Click() {
    if (!State.RomLoaded) return;
    if (auto name = ui::AppServices().SaveFileName()) SaveDialog1CanClose(*name);
}

void TForm1::SaveDialog1CanClose(const std::string& fileName) {
    const rom::LoadResult r = rom::SaveRomFile(fileName, State.RomImage);
    if (r.ok)
        ui::RememberDialogFolder(fileName);
    else
        ui::AppServices().ShowError(r.error);
}

void TForm1::OpenPage(const MenuEntry& entry) {
    if (!State.RomLoaded) return;
    const ui::PageLayoutHold hold;
    openEntry_ = &entry;
    // The window's scroll belongs to no page: each page opens at the window's top left corner,
    // while its own frames keep their scroll.
    scroll_->horizontalScrollBar()->setValue(0);
    scroll_->verticalScrollBar()->setValue(0);
    switch (entry.kind) {
    case PageKind::Level:
        Levels->OpenLevelPage(entry.index);
        return;
    case PageKind::Columns:
        Columns->OpenColumnPage(entry.index);
        return;
    case PageKind::Blocks:
        Blocks->OpenBlockPage(entry.index);
        return;
    case PageKind::Palette:
        Palettes->OpenPalettePage(entry.index);
        return;
    case PageKind::StaticScreen:
        Blocks->OpenStaticScreen(entry.index);
        return;
    case PageKind::Doorways:
        Levels->OpenDoorways();
        return;
    case PageKind::SpriteWorkshop:
        Sprites->Open();
        return;
    case PageKind::PlayerHacks:
        Hacks->Open();
        return;
    case PageKind::Enemies:
        Enemies->Open();
        return;
    }
}

void OverFlowEditing::RedrawBlockPicker() {
    if (Form1 && Form1->Columns) Form1->Columns->RedrawBlockPicker();
}

void OverFlowEditing::ShowTileSheetImages() {
    if (Form1 && Form1->Sheet) Form1->Sheet->ShowTileSheetImages();
}

void OverFlowEditing::LoadLabSettings() {
    if (Form1 && Form1->Hacks) Form1->Hacks->LoadLabSettings();
}

void OverFlowEditing::LoadEnemySettings() {
    if (Form1 && Form1->Enemies) Form1->Enemies->Hacks().LoadEnemySettings();
}

}  // namespace app
