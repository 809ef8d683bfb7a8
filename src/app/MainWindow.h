#pragma once
#include <memory>

#include <QMainWindow>

#include "MenuTable.h"
#include "blocks/BlockPage.h"
#include "columns/ColumnPage.h"
#include "enemies/EnemiesPage.h"
#include "hacks/PlayerHacksPage.h"
#include "levels/LevelPage.h"
#include "palettes/PalettePage.h"
#include "sprites/SpriteWorkshop.h"
#include "gfx/Editor.h"
#include "gfx/EditorState.h"
#include "gfx/Frames.h"
#include "ui/Controls.h"

namespace app {

class TForm1 : public QMainWindow {
public:
    TForm1();
    ~TForm1() override;

    gfx::EditorState State;
    gfx::Frames Frames;
    ui::TImage* Image1 = nullptr;
    std::unique_ptr<gfx::PaletteSwatches> Swatches;
    std::unique_ptr<gfx::TileSheet> Sheet;
    std::unique_ptr<gfx::Editor> Shared;
    std::unique_ptr<blocks::BlockPage> Blocks;
    std::unique_ptr<columns::ColumnPage> Columns;
    std::unique_ptr<levels::LevelPage> Levels;
    std::unique_ptr<palettes::PalettePage> Palettes;
    std::unique_ptr<sprites::SpriteWorkshop> Sprites;
    std::unique_ptr<hacks::PlayerHacksPage> Hacks;
    std::unique_ptr<enemies::EnemiesPage> Enemies;

    // Files
    void LoadROM2Click();
    void OpenDialog1CanClose(const std::string& fileName);
    void SaveROM1Click();
    void SaveDialog1CanClose(const std::string& fileName);

    void FormResize();
    void ApplicationIdle(bool& done);

    // Every page entry of the menu runs this with its row; a complete load runs it again with the
    // row of the page on screen.
    void OpenPage(const MenuEntry& entry);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Makes the controls of the two pages of many lists once the first image is in, when the
    // window is idle, so that their first opening is as quick as every later one.
    void PrepareListPages();
    bool listPagesPrepared_ = false;
    // The menu entry of the page on screen; none before the first.
    const MenuEntry* openEntry_ = nullptr;
    // A window manager frames the window (borders, title bar) only once asked to show it: when the
    // window is first on the screen, the frame is fitted within the free area as the window was.
    bool frameAwaited_ = false;
    // The window's least width: its view as wide as the widest list beside the bar down, no wider
    // than the free area of its screen holds; set anew as the screen or its free area changes.
    void KeepLeastWidth();
    void FollowScreen(QScreen* screen);
    QMetaObject::Connection screenWatch_;
    // The client area's frame, which scrolls it sideways where the window is narrower than the page,
    // and down where it is lower than the least height of the layout.
    ui::TScrollBox* scroll_ = nullptr;
    void BuildFrames();
    void BuildMenu();
    void DrawStartPicture();
};

// The one main window, from the start of its construction to its end.
extern TForm1* Form1;

// Routines that act on the main window without data of their own.
class OverFlowEditing {
public:
    void RedrawBlockPicker();
    void ShowTileSheetImages();
    void LoadLabSettings();
    void LoadEnemySettings();
};
extern OverFlowEditing OverFlow;

}  // namespace app
