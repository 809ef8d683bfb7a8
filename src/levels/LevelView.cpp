/*
 * Turns bytes of the loaded image into the level view and the column picker, and writes picks
 * back. A level position is two bytes, a column number and an attribute-set number; drawing turns
 * them into record offsets, renders the column into one shared bitmap and copies that to the level
 * image before the next render overwrites it. A picker click leaves its number as text in the
 * editor state; a level click parses that text, writes one byte and redraws from the image bytes.
 * Door markers and enemy sprites are painted over finished columns, so they must follow a full
 * column pass.
 */
#include "LevelView.h"

#include <algorithm>
#include <cstdio>

#include "gfx/BlockDrawing.h"
#include "gfx/SubPaletteColours.h"
#include "ui/Convert.h"

namespace levels {

namespace {

constexpr ui::TColor kMarkerColour = ui::clWhite;
constexpr int kFieldSize = 512;

ui::TRect ToTRect(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The shared column bitmap at the size a renderer draws; what it held stays at the top left.
ui::TBitmap& SizedColumnBitmap(gfx::EditorState& s, int width, int height) {
    // One bitmap serves both sizes, 64 x 384 for the level view and 32 x 192 for the picker, so a
    // returned reference shows its column only until the next render.
    s.ColumnBitmap.SetHeight(height);
    s.ColumnBitmap.SetWidth(width);
    return s.ColumnBitmap;
}

}  // namespace

// Text that is no number becomes -1 and fails the same range test as a number too large: "07"
// gives 7, "102" gives -1.
int PickedNumber(const std::string& selectionText) {
    const int n = ui::StrToIntDef(selectionText, -1);
    return n >= 0 && n < kPickerImages ? n : -1;
}

LevelView::LevelView(gfx::Editor& editor, LevelLinks& links) : ed_(editor), links_(links) {
    QWidget* page = ed_.Frames.ScrollBox[3]->Content();
    for (int i = 1; i <= kLevelImages; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Level%02d", i);
        auto* image = new ui::TImage(page, name, LevelImageLeft(i), 3, 64, 384);
        // The image number is captured by value, because the loop variable is gone by the time a
        // click arrives.
        image->OnClick = [this, i] { LevelClick(i); };
        levels_[static_cast<std::size_t>(i - 1)] = image;
    }
    QWidget* picker = ed_.Frames.ScrollBox[6]->Content();
    for (int n = 0; n < kPickerImages; ++n) {
        // Image 20, for example, is third in the second row: left 48 * (20 % 18) = 96, top 217.
        auto* image = new ui::TImage(picker, PickerName(n).c_str(), PickerLeft(n), PickerTop(n), 32, 192);
        image->OnClick = [this, n] { ColumnClick(n); };
        pickers_[static_cast<std::size_t>(n)] = image;
    }
}

std::array<ui::TColor, 4> LevelView::SubPaletteColours() const {
    return links_.SubPaletteColours ? links_.SubPaletteColours() : gfx::kStartSubPaletteColours;
}

void LevelView::FillUnreadable(ui::TCanvas& canvas, const Rect& r) {
    canvas.BrushColor = gfx::kUnreadableColor;
    canvas.FillRect(ToTRect(r));
}

void LevelView::DrawBlock(ui::TCanvas& canvas, int number, Point cell, int tilePitch) {
    gfx::EditorState& s = ed_.State;
    std::array<ui::TRect, 4> rects;
    // Tile rectangles go in quadrant order. With a cell at (32, 64) and a pitch of 16, tile 3
    // becomes (48, 80, 63, 95).
    for (int q = 0; q < 4; ++q) rects[static_cast<std::size_t>(q)] = ToTRect(TileRect(cell, q, tilePitch));
    // A block number of 135 or more, or one that could not be read, names no record.
    gfx::DrawBlockRecord(s, canvas, gfx::BlockRecordOffset(s.EditMode, s.BlockTableOffset, number), rects);
}

int LevelView::ReadAttributeByte(int at) {
    gfx::EditorState& s = ed_.State;
    const int attribute = s.ReadRomByte(at);
    // Two bits per quadrant, lowest pair first: 0xE4 gives 1, 2, 3, 4 for top left, top right,
    // bottom left and bottom right.
    if (attribute >= 0)
        for (int q = 0; q < 4; ++q) s.QuadrantPalette[static_cast<std::size_t>(q)] = SubPaletteNumber(attribute, q);
    return attribute;
}

void LevelView::DrawAttributeSwatches(ui::TCanvas& canvas, int setOffset, Rect (*place)(int k, int q)) {
    const auto colours = SubPaletteColours();
    for (int k = 0; k < kAttributeSetSize; ++k) {
        // Readability has to be kept apart from the quadrant numbers: after a failed read
        // QuadrantPalette still holds the numbers of an earlier byte, which must not colour this
        // one.
        const bool readable = ReadAttributeByte(setOffset + k) >= 0;
        const auto& quadrants = ed_.State.QuadrantPalette;
        for (int q = 0; q < 4; ++q) {
            canvas.BrushColor = readable ? colours[static_cast<std::size_t>(quadrants[static_cast<std::size_t>(q)] - 1)]
                                         : gfx::kUnreadableColor;
            canvas.FillRect(ToTRect(place(k, q)));
        }
    }
}

ui::TBitmap& LevelView::RenderLevelColumn(int columnOffset, int attributeSetOffset) {
    gfx::EditorState& s = ed_.State;
    ui::TBitmap& bmp = SizedColumnBitmap(s, 64, 384);
    ui::TCanvas& c = bmp.Canvas();
    // Left half top to bottom, then the right half: each block in its quadrant's sub-palette.
    for (int block = 0; block < kColumnRecordSize; ++block) {
        const Point cell = BlockCell(block, 32);
        // QuadrantPalette holds one attribute byte at a time, so it is read anew for each block.
        // Block 17 lies at cell (32, 160), takes attribute byte 2 and there quadrant 3, the bottom
        // right.
        if (ReadAttributeByte(attributeSetOffset + AttributeByteOfBlock(block)) < 0) {
            for (int q = 0; q < 4; ++q) FillUnreadable(c, TileRect(cell, q, 16));
            continue;
        }
        // Sub-palette numbers run 1..4, while the override counts from 0.
        s.PaletteOverride = s.QuadrantPalette[static_cast<std::size_t>(QuadrantOfBlock(block))] - 1;
        DrawBlock(c, s.ReadRomByte(columnOffset + block), cell, 16);
    }
    // Markers come after the blocks, which would otherwise paint over them.
    if (s.ShowPaletteMarkers) DrawAttributeSwatches(c, attributeSetOffset, MarkerRect);
    return bmp;
}

void LevelView::DrawLevelView() {
    gfx::EditorState& s = ed_.State;
    {
        // Cleared again even if drawing throws: tiles drawn elsewhere take PreviewPalette.
        gfx::Restore<std::uint8_t> drawing(s.DrawingLevelView);
        s.DrawingLevelView = 1;
        for (int i = 1; i <= kLevelImages; ++i) {
            ui::TImage* image = Level(i);
            if (!ui::Visible(image)) continue;
            // Scroll counts bytes, two to an image: at LevelScroll 16, image 3 reads its column
            // number at LevelDataOffset + 20 and its attribute set at + 21.
            const int at = s.LevelDataOffset + s.LevelScroll + kPositionSize * (i - 1);
            const int c = s.ReadRomByte(at), a = s.ReadRomByte(at + 1);
            // An unreadable number names a record outside every table: drawn as unreadable.
            const int columnOffset = c < 0 ? -1 : s.ColumnTableOffset + kColumnRecordSize * SignedByte(c);
            // Numbers are signed here as for columns: 0xFF is -1, the set six bytes before the
            // table start.
            const int attributeOffset = a < 0 ? -1 : s.AttributeTableOffset + kAttributeSetSize * SignedByte(a);
            s.RenderedBitmap = &RenderLevelColumn(columnOffset, attributeOffset);
            image->Canvas().Draw(0, 0, *s.RenderedBitmap);
        }
    }
    // The guard above puts back the value found on entry; this makes it zero whatever that was,
    // before the overlays draw.
    s.DrawingLevelView = 0;
    if (s.ShowDoors) DrawDoorMarkers();
    if (s.ShowEnemies) DrawLevelEnemies();
}

void LevelView::SetPickerCount(int count) {
    // A count of -1, which PickerCount gives for a code of no level, hides them all.
    for (int n = 0; n < kPickerImages; ++n) ui::SetVisible(Picker(n), n < count);
}

ui::TBitmap& LevelView::RenderColumnBitmap(int pos) {
    gfx::EditorState& s = ed_.State;
    ui::TBitmap& bmp = SizedColumnBitmap(s, 32, 192);
    ui::TCanvas& c = bmp.Canvas();
    // The meaning of `pos` follows the mode: the start of an attribute set while PaletteEditing is
    // set, otherwise the start of a column record.
    if (s.PaletteEditing) {
        DrawAttributeSwatches(c, pos, SwatchRect);
        return bmp;
    }
    for (int block = 0; block < kColumnRecordSize; ++block)
        DrawBlock(c, s.ReadRomByte(pos + block), BlockCell(block, 16), 8);
    return bmp;
}

void LevelView::DrawColumnPicker() {
    gfx::EditorState& s = ed_.State;
    const bool attributes = s.PaletteEditing != 0;
    const int base = attributes ? s.AttributeTableOffset : s.ColumnTableOffset;
    const int stride = attributes ? kAttributeSetSize : kColumnRecordSize;
    for (int n = 0; n < kPickerImages; ++n) {
        ui::TImage* image = Picker(n);
        if (!ui::Visible(image)) continue;
        // Picker numbers are used unsigned, yet agree with the level view: they end at 101, below
        // the 128 where SignedByte turns a number negative.
        s.RenderedBitmap = &RenderColumnBitmap(base + stride * n);
        image->Canvas().Draw(0, 0, *s.RenderedBitmap);
    }
}

void LevelView::ShowSelectedColumn(int pos) {
    gfx::EditorState& s = ed_.State;
    ui::TImage* selection = ed_.Frames.SelectionColumn;
    ui::SetVisible(selection, true);
    s.RenderedBitmap = &RenderColumnBitmap(pos);
    selection->Canvas().Draw(0, 0, *s.RenderedBitmap);
}

void LevelView::ColumnClick(int n) {
    gfx::EditorState& s = ed_.State;
    if (s.EditMode != 2) return;
    s.SelectionText = PickText(n);
    ShowSelectedColumn(s.PaletteEditing ? s.AttributeTableOffset + kAttributeSetSize * n
                                        : s.ColumnTableOffset + kColumnRecordSize * n);
}

void LevelView::LevelClick(int image) {
    gfx::EditorState& s = ed_.State;
    if (s.SelectionText == "-1") return;
    const int picked = PickedNumber(s.SelectionText);
    // Only a picker image sets the pick on this page; any other text names nothing to place.
    if (picked < 0) return;
    // One byte of the pair changes. For image 2 at scroll 16 that is offset 18 for a column, or 19
    // for an attribute set while PaletteEditing is set.
    s.WriteRomByte(PlacementOffset(s.LevelDataOffset, s.LevelScroll, image, s.PaletteEditing != 0), picked);
    DrawLevelView();
}

void LevelView::DrawDoorMarkers() {
    gfx::EditorState& s = ed_.State;
    // A level image is two bytes and two block columns wide, so a scroll in bytes is also one in
    // block columns. In room 2 at scroll 2 the window starts at 18, and a door at X 21 falls in
    // the right half of image 2.
    const int start = s.LevelScroll + DoorWindowOffset(s.AreaCode);
    const int count = std::clamp(s.DoorCount, 0, rom::MaxDoors);
    for (int i = 0; i < count; ++i) {
        const auto place = DoorMarkerPlace(s.DoorX[static_cast<std::size_t>(i)], s.DoorY[static_cast<std::size_t>(i)], start);
        if (!place) continue;
        ui::TCanvas& c = Level(place->image)->Canvas();
        const int left = place->corner.x, top = place->corner.y;
        c.BrushColor = kMarkerColour;
        c.FrameRect({left, top, left + 32, top + 64});
        c.FrameRect({left + 1, top + 1, left + 31, top + 63});
        c.Font = s.LabelFont;
        const std::string number = ui::IntToStr(i + 1);
        // The marker spans two blocks of 32 pixels, and the number is written once in each.
        c.TextOut(left + 12, top + 6, number);
        c.TextOut(left + 12, top + 38, number);
    }
}

std::optional<LevelView::ColumnEnemy> LevelView::ReadColumnEnemy(int position) {
    gfx::EditorState& s = ed_.State;
    if (s.RoundEnemyTableOffset < 0) return std::nullopt;
    const int v = s.ReadRomByte(s.RoundEnemyTableOffset + position + s.LevelScroll);
    // Zero means no enemy in this column, and a negative value is a byte that could not be read.
    if (v <= 0) return std::nullopt;
    // Table values count from 1, so value 1 is the round's first preset; with a first preset of
    // 10, value 3 gives preset 12.
    const int preset = s.RoundFirstPreset + v - 1;
    const int type = s.ReadRomByte(rom::PresetOffset(preset));
    const int b = s.ReadRomByte(rom::PresetOffset(preset) + 1);
    if (type < 0 || b < 0) return std::nullopt;
    s.ColumnEnemyRow = rom::PresetRow(b);
    return ColumnEnemy{type, rom::PresetRow(b), rom::PresetItem(b)};
}

const ui::TBitmap* LevelView::DrawWithWorkshop(WorkshopSprite sprite) {
    gfx::EditorState& s = ed_.State;
    // The workshop colours sprites only in its own mode; the level page's mode comes back
    // whatever happens while it draws.
    gfx::Restore<int> mode(s.EditMode);
    s.EditMode = 6;
    // The link is called untested: SelectSprite checks it first, and the closing call in
    // DrawLevelEnemies needs a lastDrawn that is set only after a successful drawing.
    return links_.DrawWorkshopSprite(sprite.sheet, sprite.sprite);
}

const QImage* LevelView::SelectSprite(OverlayPass& pass, std::optional<WorkshopSprite> sprite) {
    if (!sprite || !links_.DrawWorkshopSprite) return nullptr;
    for (const auto& [drawn, field] : pass.fields)
        if (drawn == *sprite) {
            // A reused copy advances lastDrawn but not workshopAt; that difference tells
            // DrawLevelEnemies to bring the workshop up to date at the end.
            pass.lastDrawn = sprite;
            return &field;
        }
    const ui::TBitmap* field = DrawWithWorkshop(*sprite);
    // Recorded before the field is tested, since the workshop has been asked to draw this sprite
    // even if nothing usable came back.
    pass.workshopAt = sprite;
    if (!field || field->Empty()) return nullptr;
    pass.lastDrawn = sprite;
    // A shared copy: the workshop's next drawing leaves this one as it is.
    pass.fields.emplace_back(*sprite, field->Image());
    return &pass.fields.back().second;
}

void LevelView::OverlayField(int image, const QImage* field, Point at) {
    if (!field) return;
    ui::TBitmap& overlay = ed_.State.OverlayBitmap;
    // Only the part of the 511 x 511 copy that lands on the 64 x 384 image is copied.
    const int fieldWidth = std::min(kFieldSize - 1, field->width()), fieldHeight = std::min(kFieldSize - 1, field->height());
    // For half 1 and row 3 the corner is (-208, -144), so field columns 208..271 and rows 144..510
    // are copied.
    const int left = std::max(0, -at.x), right = std::min(fieldWidth, 64 - at.x);
    const int top = std::max(0, -at.y), bottom = std::min(fieldHeight, 384 - at.y);
    if (right <= left || bottom <= top) return;
    QImage& to = overlay.Image();
    for (int y = top; y < bottom; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(field->constScanLine(y)) + left, right - left,
                    reinterpret_cast<QRgb*>(to.scanLine(y)) + left);
    overlay.Changed();
    // Transparent: the level shows through the field's maroon ground; the image clips the rest.
    Level(image)->Canvas().Draw(at.x, at.y, overlay);
}

void LevelView::DrawLevelEnemies() {
    gfx::EditorState& s = ed_.State;
    ui::TBitmap& overlay = s.OverlayBitmap;
    overlay.Transparent = true;
    overlay.TransparentColor = ui::clMaroon;
    if (overlay.Width() != kFieldSize || overlay.Height() != kFieldSize) {
        overlay.SetHeight(kFieldSize);
        overlay.SetWidth(kFieldSize);
        // Its last row and column are never copied into: kept transparent.
        overlay.Canvas().BrushColor = ui::clMaroon;
        overlay.Canvas().FillRect({0, 0, kFieldSize, kFieldSize});
    }
    // The workshop switches CHR and palette set for each sprite; the level's come back.
    gfx::Restore<int> tiles(s.TileSetOffset);
    // Both guards last until the method returns, so they also undo what the closing workshop
    // drawing changes.
    gfx::Restore<int> palette(s.PaletteSetOffset);
    OverlayPass pass;
    // Room for 8 images, 2 halves and 2 sprites, 32 in all, so adding a field never moves one that
    // SelectSprite has handed out.
    pass.fields.reserve(2 * 2 * kLevelImages);
    for (int image = 1; image <= kLevelImages; ++image) {
        if (!ui::Visible(Level(image))) continue;
        for (int half = 0; half < 2; ++half) {
            // Positions count block columns across the view: the right half of image 3 is position
            // 5.
            const auto enemy = ReadColumnEnemy(2 * (image - 1) + half);
            if (!enemy) continue;
            // A type that names no enemy has no sprite of its own: nothing is drawn for it.
            OverlayField(image, SelectSprite(pass, EnemySprite(enemy->typeByte)), EnemyOverlayAt(half, enemy->row));
            // The item follows its enemy so that it lies on top where the two overlap.
            OverlayField(image, SelectSprite(pass, ItemSprite(enemy->item)), ItemOverlayAt(half, enemy->row));
        }
    }
    // The workshop is left on the sprite drawn last, as if each had been drawn anew.
    if (pass.lastDrawn && pass.workshopAt != pass.lastDrawn) DrawWithWorkshop(*pass.lastDrawn);
}

}  // namespace levels
