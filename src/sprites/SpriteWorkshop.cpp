#include "SpriteWorkshop.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/TileDecoder.h"
#include "ui/Application.h"
#include "ui/Convert.h"
#include "ui/InputRules.h"

namespace sprites {

namespace {

constexpr ui::TColor kRed = 0x0000FF;
constexpr ui::TColor kOpaqueKey = 0x00FFFF;  // a tile bitmap's transparent colour while it is opaque
constexpr int kFieldSize = 512;
constexpr int kRowPitch = 33;

// A record's four bytes, from its first.
enum RecordByte { kY = 0, kX = 1, kTile = 2, kAttribute = 3 };
enum class Axis { Y = kY, X = kX };  // the record byte a shift button moves

struct ShiftButton {
    const char* name;
    const char* caption;
    int left, top;
    Axis axis;
    int step;
};

// A cross under "Shift Selected Tile:": the vertical arm top to bottom, the horizontal arm
// left to right, clear of the tile rows' box on its left.
constexpr std::array<ShiftButton, 8> kShiftButtons = {{
    {"Panel107", "UP UP", 960, 116, Axis::Y, -10},
    {"Panel100", "up", 960, 140, Axis::Y, -1},
    {"Panel101", "down", 960, 188, Axis::Y, 1},
    {"Panel108", "DDown", 960, 212, Axis::Y, 10},
    {"Panel109", "LLeft", 876, 164, Axis::X, -10},
    {"Panel102", "left", 918, 164, Axis::X, -1},
    {"Panel103", "right", 1002, 164, Axis::X, 1},
    {"Panel110", "RRight", 1044, 164, Axis::X, 10},
}};

// Setting a list's entry or a label's caption makes Qt lay out its text again; where nothing
// changes, nothing is set.
void ShowEntry(ui::TComboBox* list, int index) {
    if (list->ItemIndex() != index) list->SetItemIndex(index);
}
void ShowCaption(ui::TLabel* label, const std::string& caption) {
    if (label->Caption() != caption) label->SetCaption(caption);
}

std::string RowName(const char* prefix, int row, const char* suffix = "") {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d%s", prefix, row, suffix);
    return name;
}

ui::TPanel* MakePanel(QWidget* parent, const char* name, int left, int top, int width, int height,
                      const char* caption, ui::TColor colour) {
    return new ui::TPanel(parent, name, left, top, width, height, caption, colour);
}

}  // namespace

SpriteWorkshop::SpriteWorkshop(gfx::Editor& editor) : ed_(editor) {
    QWidget* page = ed_.Frames.ScrollBox[8]->Content();
    field_ = new ui::TImage(page, "SpriteField", 0, 0, kFieldSize, kFieldSize);

    new ui::TLabel(page, "Label11", 520, 8, 66, 13, "Sprite Sheet:");
    spriteSheet_ = new ui::TComboBox(page, "SpriteSheet", 520, 24, 185, 21);
    std::vector<std::string> sheets;
    for (const rom::SpriteSheet& sheet : rom::SpriteSheetTable) sheets.emplace_back(sheet.name);
    spriteSheet_->SetItems(sheets);
    spriteSheet_->SetItemIndex(0);
    spriteSheet_->OnChange = [this] { SpriteSheetChange(); };

    new ui::TLabel(page, "Label12", 712, 8, 77, 13, "Sprite Number:");
    spriteNumber_ = new ui::TComboBox(page, "SpriteNumber", 712, 24, 145, 21);
    spriteNumber_->OnChange = [this] { SpriteNumberChange(); };

    tilesInUse_ = new ui::TLabel(page, "Label13", 520, 52, 225, 13, "Total Number Of Tiles Currently Being Used: 0");
    tileBudget_ = new ui::TLabel(page, "Label14", 520, 68, 215, 13, "Maximum Number Of Tiles Which Can Be Used: 0");

    BuildButtons();
    BuildTileRows();
}

void SpriteWorkshop::BuildButtons() {
    QWidget* page = ed_.Frames.ScrollBox[8]->Content();
    add_ = MakePanel(page, "Panel104", 880, 24, 145, 17, "Add a tile to this sprite", kRed);
    add_->OnClick = [this] { Panel104Click(); };
    remove_ = MakePanel(page, "Panel105", 880, 48, 145, 17, "Remove a tile from this sprite", kRed);
    remove_->OnClick = [this] { Panel105Click(); };

    new ui::TLabel(page, "Label15", 888, 96, 96, 13, "Shift Selected Tile:");
    for (std::size_t i = 0; i < kShiftButtons.size(); ++i) {
        const ShiftButton& b = kShiftButtons[i];
        ui::TPanel* panel = MakePanel(page, b.name, b.left, b.top, 41, 21, b.caption, kRed);
        panel->OnClick = [this, i] { ShiftClick(static_cast<int>(i)); };
    }

    struct Toggle {
        const char* name;
        const char* caption;
        int left;
        void (SpriteWorkshop::*click)();
    };
    for (const Toggle& t : {Toggle{"Panel106", "Toggle Palettes", 880, &SpriteWorkshop::Panel106Click},
                            Toggle{"Panel111", "Toggle Tilesheet", 976, &SpriteWorkshop::Panel111Click}}) {
        ui::TPanel* panel = MakePanel(page, t.name, t.left, 272, 89, 41, t.caption, ui::clBlack);
        panel->Font.SetHeight(-11);
        panel->Font.Color = ui::clMaroon;
        panel->OnClick = [this, click = t.click] { (this->*click)(); };
    }
}

void SpriteWorkshop::BuildTileRows() {
    QWidget* box = ed_.Frames.ScrollBox[9]->Content();
    const std::vector<std::string> modes(kModeItems.begin(), kModeItems.end());
    const std::vector<std::string> pals(kPaletteItems.begin(), kPaletteItems.end());
    for (int k = 1; k <= kTileRows; ++k) {
        TileRow& r = rows_[static_cast<std::size_t>(k - 1)];
        const int top = kRowPitch * (k - 1);
        const std::string radio = "RadioButton" + std::to_string(k);
        r.radio = new ui::TRadioButton(box, radio.c_str(), 4, top + 8, 61, 17, "Tile " + std::to_string(k));
        r.image = new ui::TImage(box, RowName("SpriteTile", k).c_str(), 68, top, 32, 32);
        r.image->OnClick = [this, k] { SpriteTileClick(k); };
        r.mode = new ui::TComboBox(box, RowName("SpriteTile", k, "Mode").c_str(), 106, top + 5, 137, 21);
        r.pal = new ui::TComboBox(box, RowName("SpriteTile", k, "Pal").c_str(), 247, top + 5, 83, 21);
        r.mode->SetItems(modes);
        r.pal->SetItems(pals);
        r.mode->OnChange = [this, k] { SpriteTileAttributeChange(k); };
        r.pal->OnChange = [this, k] { SpriteTileAttributeChange(k); };
    }
}

// ---- page entry, sheets and sprites

void SpriteWorkshop::Open() {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded) return;
    s.EditMode = 6;
    s.AreaCode = 2;
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"Doorways", "", {8, 1}});
    ed_.Sheet.ShowTileSheetImages();
    SpriteSheetChange();
}

void SpriteWorkshop::SpriteSheetChange() {
    gfx::EditorState& s = ed_.State;
    const int k = spriteSheet_->ItemIndex();
    if (k >= 0 && k < rom::SpriteSheetCount) loadedSheet_ = k;
    if (loadedSheet_ < 0) return;  // nothing loaded yet and nothing named: nothing to show
    // Text that names no sheet keeps the sheet loaded last, and that sheet is drawn in its own
    // sets: another page may have set its own since.
    const rom::SpriteSheet& sheet = LoadedSheetRow();
    s.TileSetOffset = sheet.tileSetOffset();
    s.PaletteSetOffset = sheet.paletteSetOffset();
    s.SpritePointerTableOffset = sheet.pointerTableOffset;
    s.SpriteCount = sheet.spriteCount;
    s.TileBudget = sheet.tileBudget;
    Rescan();
    RedrawTileSheet();
    CheckRow(1);
    spriteNumber_->SetItemIndex(0);
    SpriteNumberChange();
}

void SpriteWorkshop::Rescan() {
    gfx::EditorState& s = ed_.State;
    const rom::SheetLayout layout = rom::ScanSheet(s.RomImage, LoadedSheetRow());

    // The editor's fixed lists keep the first 20 of each; the workshop itself works from the
    // whole scan, so a sheet with more is still listed and moved correctly.
    s.TrailingPartOffset.fill(-1);
    s.TrailingPartOwner.fill(-1);
    s.EmbeddedPointerOffset.fill(-1);
    const std::size_t parts = std::min(layout.parts.size(), s.TrailingPartOffset.size());
    for (std::size_t i = 0; i < parts; ++i) {
        s.TrailingPartOffset[i] = layout.parts[i].offset;
        s.TrailingPartOwner[i] = layout.parts[i].owner + 1;
    }
    const std::size_t pointers = std::min(layout.embeddedPointers.size(), s.EmbeddedPointerOffset.size());
    std::copy_n(layout.embeddedPointers.begin(), pointers, s.EmbeddedPointerOffset.begin());
    s.TrailingPartCount = static_cast<int>(parts);
    s.EmbeddedPointerCount = static_cast<int>(pointers);

    std::vector<std::string> items;
    for (std::size_t m = 0; m < layout.spriteOffsets.size(); ++m) items.push_back(ui::IntToStr(static_cast<int>(m)));
    for (std::size_t c = 1; c <= layout.parts.size(); ++c) items.push_back(ui::IntToStr(-static_cast<int>(c)));
    bool same = spriteNumber_->Count() == static_cast<int>(items.size());
    for (std::size_t i = 0; same && i < items.size(); ++i) same = spriteNumber_->Item(static_cast<int>(i)) == items[i];
    if (same)
        spriteNumber_->SetItemIndex(-1);
    else
        spriteNumber_->SetItems(items);

    s.TilesInUse = layout.tilesInUse;
    ShowCaption(tileBudget_, "Maximum Number Of Tiles Which Can Be Used: " + ui::IntToStr(s.TileBudget));
    ShowCaption(tilesInUse_, "Total Number Of Tiles Currently Being Used: " + ui::IntToStr(s.TilesInUse));
}

void SpriteWorkshop::SpriteNumberChange() {
    if (ChosenEntryOffset() < 0) return;
    SelectSpriteGraphics();
    ResolveAndDraw();
}

const rom::SpriteSheet& SpriteWorkshop::LoadedSheetRow() const {
    return rom::SpriteSheetTable[static_cast<std::size_t>(loadedSheet_)];
}

int SpriteWorkshop::ChosenEntryOffset() const {
    const int item = spriteNumber_->ItemIndex();
    if (loadedSheet_ < 0 || item < 0) return -1;
    // Found by the same scan that adding and removing records start from, in the image as it
    // is now: what is drawn, edited and moved is always the same sprite.
    return rom::ScanSheet(ed_.State.RomImage, LoadedSheetRow()).EntryOffset(item);
}

int SpriteWorkshop::RecordOffset(int row) {
    const int entry = ChosenEntryOffset();
    if (entry < 0 || row < 1 || row > kTileRows || row > ed_.State.ReadRomByte(entry)) return -1;
    return entry + 4 * (row - 1) + 1;
}

int SpriteWorkshop::ShownRecordOffset(int row) {
    const int record = RecordOffset(row);
    const int entry = ChosenEntryOffset();
    if (record >= 0 || entry < 0 || row < 1 || row > kTileRows ||
        !ui::Visible(rows_[static_cast<std::size_t>(row - 1)].radio))
        return record;
    // A row on screen is an offer: rather than ignore the click, the page says why it cannot act
    // and is drawn again from the image. Row 1 stands on the page also for a sprite whose count
    // byte is 0, which has no record at all.
    if (row == 1 && ed_.State.ReadRomByte(entry) == 0) {
        ui::AppServices().ShowError("This sprite has no tiles, so it has no tile to change. Nothing was changed.");
    } else {
        // Otherwise a shown row outlives its record only if the image changed under the page
        // without the page being drawn again (a load opens it afresh).
        ui::AppServices().ShowError("Tile " + ui::IntToStr(row) +
                                    " of this sprite is not in the image loaded now; the sprite is shown again as "
                                    "the image holds it. Nothing was changed.");
    }
    Rebuild();
    return record;
}

void SpriteWorkshop::SelectSpriteGraphics() {
    gfx::EditorState& s = ed_.State;
    SpriteGraphics g{};
    if (!SpriteGraphicsFor(loadedSheet_, spriteNumber_->ItemIndex(), g)) return;
    s.TileSetOffset = g.tileSetOffset;
    s.PaletteSetOffset = g.paletteSetOffset;
    if (g.redrawTileSheet) RedrawTileSheet();
}

void SpriteWorkshop::RedrawTileSheet() {
    if (!forOverlay_) ed_.Sheet.DrawTileSheet();
}

void SpriteWorkshop::ResolveAndDraw() {
    gfx::EditorState& s = ed_.State;
    const int entry = ChosenEntryOffset();
    if (entry < 0) return;
    s.SpriteOffset = entry;
    const int count = std::max(0, s.ReadRomByte(entry));
    ui::SetVisible(remove_, OffersRemove(count));
    ui::SetVisible(add_, OffersAdd(count, s.TilesInUse, s.TileBudget));
    DrawSprite(entry, count);
    // A selected row that this sprite hides gives way to row 1, so that every button on the page
    // acts on a record that is shown.
    if (SelectedShownRow() < 0) CheckRow(1);
}

// ---- drawing

void SpriteWorkshop::SetRowShown(int row, bool shown) {
    const TileRow& r = rows_[static_cast<std::size_t>(row - 1)];
    for (QWidget* w : {static_cast<QWidget*>(r.radio), static_cast<QWidget*>(r.image),
                       static_cast<QWidget*>(r.mode), static_cast<QWidget*>(r.pal)})
        ui::SetVisible(w, shown);
}

void SpriteWorkshop::CheckRow(int row) {
    rows_[static_cast<std::size_t>(row - 1)].radio->SetChecked(true);
    ShowRow(row);
}

void SpriteWorkshop::ShowRow(int row) {
    // The tile image spans the row's whole height.
    ui::ScrollIntoView(rows_[static_cast<std::size_t>(row - 1)].image);
}

void SpriteWorkshop::DrawSprite(int entry, int count) {
    gfx::EditorState& s = ed_.State;
    ui::TCanvas& field = field_->Canvas();
    field.BrushColor = ui::clMaroon;
    field.FillRect({0, 0, kFieldSize, kFieldSize});
    // The flags colour and mirror every tile decoded meanwhile; they end cleared whatever happens.
    gfx::Restore<std::uint8_t> drawing(s.DrawingSprite), flipH(s.FlipHorizontal), flipV(s.FlipVertical);
    s.DrawingSprite = 1;
    // Rows 1..count show, row 1 always.
    for (int k = 1; k <= kTileRows; ++k) SetRowShown(k, k == 1 || k <= count);
    // From the last record to the first, so that record 1 lies on top.
    for (int k = std::max(1, std::min(count, kTileRows)); k >= 1; --k) DrawRecord(entry, k);
}

void SpriteWorkshop::DrawRecord(int entry, int row) {
    gfx::EditorState& s = ed_.State;
    const TileRow& r = rows_[static_cast<std::size_t>(row - 1)];
    const int at = entry + 4 * row;  // the record's attribute byte
    auto byte = [&s](int x) { return std::max(0, s.ReadRomByte(x)); };
    s.TileDrawX = ReadTileOffset(byte(at - 2));
    s.TileDrawY = ReadTileOffset(byte(at - 3));
    const int attribute = byte(at);
    s.PaletteOverride = TilePalette(attribute) + 4;
    ShowEntry(r.pal, TilePalette(attribute));
    const int mode = TileDrawMode(attribute);
    ShowEntry(r.mode, mode);
    s.FlipHorizontal = ModeFlipsHorizontal(mode) ? 1 : 0;
    s.FlipVertical = ModeFlipsVertical(mode) ? 1 : 0;
    const int tile = s.ReadRomByte(at - 1);
    // A tile byte that cannot be read decodes from outside the image: one fixed colour.
    ui::TBitmap& bitmap = gfx::DecodeChrTile(s, tile < 0 ? -1 : s.TileSetOffset + 16 * tile);
    s.RenderedBitmap = &bitmap;
    r.image->Canvas().StretchDraw({0, 0, 32, 32}, bitmap);
    bitmap.Transparent = true;
    bitmap.TransparentColor = ui::clMaroon;
    const int x = 2 * s.TileDrawX, y = 2 * s.TileDrawY;
    field_->Canvas().StretchDraw({x, y, x + 16, y + 16}, bitmap);
    bitmap.Transparent = false;
    bitmap.TransparentColor = kOpaqueKey;
}

// ---- toggles

void SpriteWorkshop::Panel106Click() {
    gfx::EditorState& s = ed_.State;
    s.PreviewPalette = s.PreviewPalette + 1 > 3 ? 0 : s.PreviewPalette + 1;
    ed_.Sheet.DrawTileSheet();
    ed_.DrawSelection();
}

void SpriteWorkshop::Panel111Click() {
    gfx::EditorState& s = ed_.State;
    const rom::SpriteSheet* sheet = loadedSheet_ < 0 ? nullptr : &LoadedSheetRow();
    // The sheets of bank 4 keep their one CHR set.
    if (sheet && sheet->bank != 4) {
        s.TileSetOffset += 2 * rom::ChrSetSize;
        if (s.TileSetOffset > rom::ChrDataOffset + 30 * rom::ChrSetSize) s.TileSetOffset = rom::ChrDataOffset;
    }
    ed_.Sheet.DrawTileSheet();
    if (sheet) ResolveAndDraw();
}

// ---- record editing

int SpriteWorkshop::SelectedSpriteTile() const {
    for (int k = 0; k < kTileRows; ++k)
        if (rows_[static_cast<std::size_t>(k)].radio->Checked()) return k;
    return -1;
}

int SpriteWorkshop::SelectedShownRow() const {
    const int i = SelectedSpriteTile();
    return i >= 0 && ui::Visible(rows_[static_cast<std::size_t>(i)].radio) ? i : -1;
}

void SpriteWorkshop::SpriteTileClick(int row) {
    gfx::EditorState& s = ed_.State;
    if (s.SelectionText == "-1") return;
    const int tile = ui::StrToIntDef(s.SelectionText, -1);
    if (tile < 0) return;
    const int record = ShownRecordOffset(row);
    if (record < 0) return;
    s.WriteRomByte(record + kTile, tile & 0xFF);
    SpriteNumberChange();
}

void SpriteWorkshop::SpriteTileAttributeChange(int row) {
    gfx::EditorState& s = ed_.State;
    const TileRow& r = rows_[static_cast<std::size_t>(row - 1)];
    const int attribute = ComposeTileAttribute(r.mode->ItemIndex(), r.pal->ItemIndex());
    const int record = attribute >= 0 ? ShownRecordOffset(row) : RecordOffset(row);
    if (attribute >= 0 && record >= 0) s.WriteRomByte(record + kAttribute, attribute);
    // Drawn again either way, so that a list left without a written entry shows the byte's again.
    SpriteNumberChange();
}

void SpriteWorkshop::ShiftClick(int button) {
    gfx::EditorState& s = ed_.State;
    if (button < 0 || button >= static_cast<int>(kShiftButtons.size())) return;
    const ShiftButton& b = kShiftButtons[static_cast<std::size_t>(button)];
    const int row = SelectedShownRow() + 1;
    const int record = ShownRecordOffset(row);
    if (record < 0) return;
    const int at = record + static_cast<int>(b.axis);
    const int value = s.ReadRomByte(at);
    if (value < 0) return;
    s.WriteRomByte(at, ShiftTileByte(value, b.step));
    SpriteNumberChange();
    ShowRow(row);
}

// ---- adding and removing records

void SpriteWorkshop::Panel104Click() {
    if (ChosenEntryOffset() < 0 || SelectedShownRow() < 0) return;
    const rom::SpriteEdit result =
        rom::AddSpriteRecord(ed_.State.RomImage, loadedSheet_, spriteNumber_->ItemIndex(), &EditMemory());
    if (result != rom::SpriteEdit::Done) return ReportRefusal(result);
    Rebuild();
}

void SpriteWorkshop::Panel105Click() {
    const int i = SelectedShownRow();
    if (ShownRecordOffset(i + 1) < 0) return;
    const rom::SpriteEdit result =
        rom::RemoveSpriteRecord(ed_.State.RomImage, loadedSheet_, spriteNumber_->ItemIndex(), i, &EditMemory());
    if (result != rom::SpriteEdit::Done) return ReportRefusal(result);
    Rebuild();
}

rom::SpriteEditMemory& SpriteWorkshop::EditMemory() {
    // What the sheets' growth took is known of the image it was taken from only.
    if (memoryOfLoad_ != ed_.State.CompleteLoads) {
        memory_ = {};
        memoryOfLoad_ = ed_.State.CompleteLoads;
    }
    return memory_;
}

namespace {

std::string Hex(int offset) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%05X", offset);
    return text;
}

// Why a move was refused, one text a cause. Entries and records that do not exist are no
// request at all: the page never asks for them.
struct Refusal {
    rom::SpriteEdit cause;
    const char* text;
};
constexpr std::array<Refusal, 10> kRefusals = {{
    {rom::SpriteEdit::FullSprite, "This sprite already has 40 tiles, the most a sprite can have."},
    {rom::SpriteEdit::BudgetUsed, "This sheet already holds as many tiles as it may use."},
    {rom::SpriteEdit::TooFew, "A sprite keeps at least one tile."},
    {rom::SpriteEdit::OutOfOrder,
     "The sprites of this sheet do not lie one behind another in the order of its pointer table, "
     "so its data cannot be moved safely."},
    {rom::SpriteEdit::PointerWouldTurn,
     "Moving this sheet's data would correct an embedded pointer so that its first byte reads as "
     "the tile count of a trailing part."},
    {rom::SpriteEdit::BankEnd, "There is no room for one more tile behind this sheet's data in its bank."},
    {rom::SpriteEdit::OtherSheet, "Moving this sheet's data would overwrite the sprites of another sheet."},
    {rom::SpriteEdit::PointerTable,
     "Moving this sheet's data would overwrite a sprite pointer table or a repeat of one of its entries."},
    {rom::SpriteEdit::OtherPage, "Moving this sheet's data would overwrite bytes that another page uses."},
    {rom::SpriteEdit::ShortImage, "The image ends before the bank that holds this sheet's sprites."},
}};

}  // namespace

void SpriteWorkshop::ReportRefusal(rom::SpriteEdit result) {
    const auto found = std::find_if(kRefusals.begin(), kRefusals.end(),
                                    [result](const Refusal& r) { return r.cause == result; });
    if (found == kRefusals.end()) return;
    std::string text = found->text;
    // Bytes of another page are named with their page.
    if (const rom::RomRegion* region = memory_.reached; result == rom::SpriteEdit::OtherPage && region)
        text = std::string("Moving this sheet's data would overwrite ") + region->contents + " (" +
               Hex(region->first) + " to " + Hex(region->end - 1) + "), which " +
               (region->pages ? "belong to " + rom::EditingPageNames(region->pages) : "every page reads") + ".";
    ui::AppServices().ShowError(text + " Nothing was changed.");
}

void SpriteWorkshop::Rebuild() {
    const int item = spriteNumber_->ItemIndex();
    Rescan();
    spriteNumber_->SetItemIndex(item);
    SpriteNumberChange();
    CheckRow(1);
}

// ---- the level view's enemy overlay

const ui::TBitmap* SpriteWorkshop::DrawWorkshopSprite(int sheet, int sprite) {
    if (sheet < 0 || sheet >= rom::SpriteSheetCount) return nullptr;
    if (sprite < 0 || sprite >= rom::SpriteSheetTable[static_cast<std::size_t>(sheet)].spriteCount) return nullptr;
    gfx::EditorState& s = ed_.State;
    gfx::Restore<int> mode(s.EditMode), tiles(s.TileSetOffset), palette(s.PaletteSetOffset),
        override_(s.PaletteOverride);
    gfx::Restore<ui::TBitmap*> rendered(s.RenderedBitmap);
    gfx::Restore<bool> overlay(forOverlay_);
    forOverlay_ = true;
    // Sprite colours: colour 0 in clMaroon and the sprite palettes.
    s.EditMode = 6;
    spriteSheet_->SetItemIndex(sheet);
    SpriteSheetChange();
    spriteNumber_->SetItemIndex(sprite);
    SpriteNumberChange();
    return &field_->Picture();
}

bool SpriteWorkshop::DrawSpriteOn(int sheet, int sprite, ui::TCanvas& target, int x, int y) {
    if (!DrawWorkshopSprite(sheet, sprite)) return false;
    ui::TBitmap& picture = field_->Picture();
    gfx::Restore<bool> transparent(picture.Transparent);
    gfx::Restore<ui::TColor> key(picture.TransparentColor);
    picture.Transparent = true;
    picture.TransparentColor = ui::clMaroon;
    target.Draw(x - kFieldSize / 2, y - kFieldSize / 2, picture);
    return true;
}

}  // namespace sprites
