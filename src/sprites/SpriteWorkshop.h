#pragma once
#include <array>

#include "SpriteRules.h"
#include "gfx/Editor.h"
#include "rom/SpriteData.h"
#include "ui/Controls.h"

namespace sprites {

// The sprite workshop (ScrollBox8): the sprites of the 24 sheets, one tile row per record in
// ScrollBox9, the sprite at twice its size on the 512 x 512 SpriteField, record editing, and
// adding or removing records with the sheet's data moved in place.
class SpriteWorkshop {
public:
    explicit SpriteWorkshop(gfx::Editor& editor);

    // "Sprite Workshop" (SpriteWorkshop1Click): opens on the sheet SpriteSheet shows.
    void Open();
    // OnChange of SpriteSheet: loads the sheet chosen there. Text that names no sheet keeps the
    // sheet loaded last; that sheet, never the list's index, is the one every edit works on, and
    // it is drawn in its own CHR and palette sets whatever another page set meanwhile.
    void SpriteSheetChange();
    // OnChange of SpriteNumber: the chosen sprite or trailing part with its sets, drawn. Text
    // that names no entry changes nothing.
    void SpriteNumberChange();
    // "Add a tile to this sprite", "Remove a tile from this sprite".
    void Panel104Click();
    void Panel105Click();
    // "Toggle Palettes": the tile sheet steps through the four sprite palettes.
    void Panel106Click();
    // "Toggle Tilesheet": two CHR sets on (not for sheets 22 and 23), and the sprite redrawn.
    void Panel111Click();
    // SpriteTile01Click .. SpriteTile40Click, row 1..40: the picked tile into the record.
    void SpriteTileClick(int row);
    // SpriteTile01ModeChange / SpriteTile01PalChange .. row 40: the attribute from both lists.
    void SpriteTileAttributeChange(int row);
    // The eight shift panels, by their place in the shift table (UP UP, up, down, DDown,
    // LLeft, left, right, RRight).
    void ShiftClick(int button);
    // The selected tile row's number - 1, or -1 when no row is selected.
    int SelectedSpriteTile() const;

    // For the level view's enemy overlay. Loads sheet `sheet` (0..23) and draws its sprite
    // `sprite` (0 .. the sheet's sprite count - 1) as the workshop does, and returns SpriteField's
    // picture: 512 x 512, the sprite at twice its size with its origin at (256, 256) on clMaroon.
    // The workshop is left on that sheet and sprite (its lists, rows and labels); the tile sheet,
    // hidden behind the level page, is left as it was and drawn afresh by the page that shows it
    // next. What the drawing sets for itself is put back, also when something throws: EditMode
    // (6 meanwhile, for the sprite colours), TileSetOffset, PaletteSetOffset, PaletteOverride,
    // RenderedBitmap, the flip flags.
    // For a sheet or sprite that does not exist it changes nothing and returns nullptr.
    const ui::TBitmap* DrawWorkshopSprite(int sheet, int sprite);
    // DrawWorkshopSprite, then the picture drawn onto `target` with the sprite's origin at
    // (x, y) and its clMaroon pixels left out. False, drawing nothing, where it returns nullptr.
    bool DrawSpriteOn(int sheet, int sprite, ui::TCanvas& target, int x, int y);

    ui::TImage* SpriteField() const { return field_; }
    // The sheet last loaded, -1 before the first.
    int LoadedSheet() const { return loadedSheet_; }

private:
    struct TileRow {
        ui::TRadioButton* radio = nullptr;
        ui::TImage* image = nullptr;
        ui::TComboBox* mode = nullptr;
        ui::TComboBox* pal = nullptr;
    };

    void BuildTileRows();
    void BuildButtons();
    // The sheet's lists, SpriteNumber's entries and the two labels, from a fresh scan.
    void Rescan();
    void SelectSpriteGraphics();
    // SpriteOffset for the chosen entry, the two buttons, the drawing, and row 1 selected in place
    // of a selected row that the sprite hides.
    void ResolveAndDraw();
    // The sprite whose count byte is at `entry`, with `count` records.
    void DrawSprite(int entry, int count);
    void DrawRecord(int entry, int row);
    // Ends an add or remove: lists again, the same entry drawn, row 1 selected.
    void Rebuild();
    void ReportRefusal(rom::SpriteEdit result);
    // What the adds and removes of the image now loaded remember between them.
    rom::SpriteEditMemory& EditMemory();
    // The selected row when it is shown, else -1.
    int SelectedShownRow() const;
    const rom::SpriteSheet& LoadedSheetRow() const;
    // The count byte of the sprite or trailing part that SpriteNumber names, in the loaded sheet
    // as the image holds it now; -1 while the list names none (typed text), or before a sheet is
    // loaded. The one place where the sprite shown, edited, added to or removed from is found.
    int ChosenEntryOffset() const;
    // The first byte of record `row` (1..40) of that sprite, or -1 when the list names no sprite
    // or the row is none of its records. Every record editor writes through it and nowhere else,
    // so nothing is written into a sprite that is not shown.
    int RecordOffset(int row);
    // RecordOffset of a row the user acted on; a shown row without a record redraws the page and
    // says so.
    int ShownRecordOffset(int row);
    void SetRowShown(int row, bool shown);
    // Row `row` (1..40) checked, and the whole row in its frame's view.
    void CheckRow(int row);
    // The frame scrolled to show the whole of row `row`: a row the page acts on is one the user sees.
    void ShowRow(int row);

    gfx::Editor& ed_;
    ui::TImage* field_ = nullptr;
    ui::TComboBox* spriteSheet_ = nullptr;
    ui::TComboBox* spriteNumber_ = nullptr;
    ui::TLabel* tilesInUse_ = nullptr;
    ui::TLabel* tileBudget_ = nullptr;
    ui::TPanel* add_ = nullptr;
    ui::TPanel* remove_ = nullptr;
    std::array<TileRow, kTileRows> rows_{};
    int loadedSheet_ = -1;
    rom::SpriteEditMemory memory_;
    int memoryOfLoad_ = -1;  // the complete load memory_ belongs to
    // Set while the level view has a sprite drawn: the tile sheet is hidden behind the level
    // page then, and every page that shows it draws it afresh when it opens.
    bool forOverlay_ = false;
    void RedrawTileSheet();
};

}  // namespace sprites
