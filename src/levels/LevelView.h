#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "LevelLinks.h"
#include "LevelRules.h"
#include "gfx/Editor.h"
#include "ui/Controls.h"

namespace levels {

// The picker image a pick names (0..101), or -1: a pick as the level page keeps it is a picker
// literal, and any other text names nothing.
int PickedNumber(const std::string& selectionText);

// The level view (Level01..Level08 in ScrollBox3) and the column picker (Column00..Column101
// in ScrollBox6): drawing from the image, picks, placement, door markers and the enemy overlay.
class LevelView {
public:
    LevelView(gfx::Editor& editor, LevelLinks& links);

    ui::TImage* Level(int image) const { return levels_[static_cast<std::size_t>(image - 1)]; }
    ui::TImage* Picker(int n) const { return pickers_[static_cast<std::size_t>(n)]; }

    // Redraws every visible level image from the image bytes, then the door markers while
    // ShowDoors is set and the enemy overlay while ShowEnemies is set.
    void DrawLevelView();
    // One level position at double size into ColumnBitmap (64 x 384).
    ui::TBitmap& RenderLevelColumn(int columnOffset, int attributeSetOffset);

    // Shows picker images 0..count - 1 and hides the rest.
    void SetPickerCount(int count);
    // Every visible picker image: column n, or attribute set n while PaletteEditing is set.
    void DrawColumnPicker();
    // One column (or attribute set while PaletteEditing is set) into ColumnBitmap (32 x 192).
    ui::TBitmap& RenderColumnBitmap(int pos);
    void ShowSelectedColumn(int pos);

    // Column00Click .. Column101Click.
    void ColumnClick(int n);
    // Level01Click .. Level08Click.
    void LevelClick(int image);

    void DrawDoorMarkers();
    void DrawLevelEnemies();

    // The enemy standing at view position 0..15, as its preset gives it; sets ColumnEnemyRow.
    struct ColumnEnemy {
        int typeByte;
        int row;
        int item;
    };
    std::optional<ColumnEnemy> ReadColumnEnemy(int position);

private:
    std::array<ui::TColor, 4> SubPaletteColours() const;
    // The four tiles of block number `number` into its cell's quadrants.
    void DrawBlock(ui::TCanvas& canvas, int number, Point cell, int tilePitch);
    void FillUnreadable(ui::TCanvas& canvas, const Rect& r);
    // Reads the attribute byte at `at` and splits it into QuadrantPalette; -1 for a byte outside
    // the image, which leaves QuadrantPalette as it was.
    int ReadAttributeByte(int at);
    // The six attribute bytes at `setOffset` as sub-palette swatches, quadrant q of byte k
    // filling place(k, q) in its sub-palette's display colour.
    void DrawAttributeSwatches(ui::TCanvas& canvas, int setOffset, Rect (*place)(int k, int q));
    // What one overlay pass has had the workshop draw. The image does not change during a
    // pass, so a sprite met again is copied from its first drawing instead of drawn anew.
    struct OverlayPass {
        std::vector<std::pair<WorkshopSprite, QImage>> fields;
        std::optional<WorkshopSprite> workshopAt;  // the sprite the workshop drew last
        std::optional<WorkshopSprite> lastDrawn;   // the sprite the overlay drew last
    };
    // The workshop's field with the sprite of an enemy type or a carried item drawn in it;
    // nullptr for a type that names no enemy, item code 0, or no workshop to draw with.
    const QImage* SelectSprite(OverlayPass& pass, std::optional<WorkshopSprite> sprite);
    const ui::TBitmap* DrawWithWorkshop(WorkshopSprite sprite);
    // The part of `field` that lands on level image `image` when the field's corner is at `at`.
    void OverlayField(int image, const QImage* field, Point at);

    gfx::Editor& ed_;
    LevelLinks& links_;
    std::array<ui::TImage*, kLevelImages> levels_{};
    std::array<ui::TImage*, kPickerImages> pickers_{};
};

}  // namespace levels
