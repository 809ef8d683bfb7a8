#include "ColumnPage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "rom/AreaTable.h"
#include "rom/RomImage.h"
#include "ui/Convert.h"

namespace columns {

namespace {

// Tops of the twelve rows of cells on a column panel; cell N + 12 stands beside cell N.
constexpr std::array<int, 12> kRowTop = {0, 33, 66, 99, 131, 163, 195, 227, 260, 292, 324, 356};
constexpr int kRightHalfLeft = 33;

// A block in a 32-pixel column cell: each tile 15 x 15, the lines at 15 and 31 left alone.
constexpr std::array<ui::TRect, 4> kCellQuadrants = {{
    {0, 0, 15, 15}, {16, 0, 31, 15}, {0, 16, 15, 31}, {16, 16, 31, 31}}};
// A block in a 64-pixel chooser box: the last pixel column and row stay unpainted.
constexpr int kBoxPainted = 63;
constexpr std::array<ui::TRect, 4> kBoxQuadrants = {{
    {0, 0, 32, 32}, {32, 0, 63, 32}, {0, 32, 32, 63}, {32, 32, 63, 63}}};

constexpr ui::TColor kPagingColor = 0x404000;

struct PagingPanel {
    const char* name;
    int left, width;
    PageMove move;
};
constexpr std::array<PagingPanel, 4> kPagingPanels = {{
    {"Beginning", 56, 81, PageMove::Beginning},
    {"Previous", 136, 89, PageMove::Previous},
    {"Next", 456, 89, PageMove::Next},
    {"End", 544, 81, PageMove::End},
}};

bool SameRegion(const QImage& a, const QImage& b, int width, int height) {
    if (a.width() < width || a.height() < height || b.width() < width || b.height() < height) return false;
    for (int y = 0; y < height; ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), sizeof(QRgb) * static_cast<std::size_t>(width)) != 0)
            return false;
    return true;
}

}  // namespace

ColumnPage::ColumnPage(gfx::Editor& editor) : ed_(editor), scratch_(kBoxPainted, kBoxPainted) {
    gfx::Frames& f = ed_.Frames;
    QWidget* frame = f.ScrollBox[5]->Content();

    for (std::size_t i = 0; i < kPagingPanels.size(); ++i) {
        const PagingPanel& p = kPagingPanels[i];
        auto* panel = new ui::TPanel(frame, p.name, p.left, 8, p.width, 385, p.name, kPagingColor, false);
        panel->Font.SetHeight(-14);
        panel->OnClick = [this, move = p.move] { Page(move); };
        paging_[i] = panel;
    }

    for (int k = 1; k <= kPanels; ++k) {
        char name[24];
        std::snprintf(name, sizeof name, "ColPanel%02d", k);
        auto* panel = new ui::TPanel(frame, name, 240 + 72 * (k - 1), 8, 65, 385, "", ui::clMaroon);
        for (int n = 1; n <= kCellsPerPanel; ++n) {
            std::snprintf(name, sizeof name, "ColPan%02d_Img%02d", k, n);
            const int left = n <= 12 ? 0 : kRightHalfLeft;
            auto* cell = new ui::TImage(panel, name, left, kRowTop[static_cast<std::size_t>((n - 1) % 12)], 32, 32);
            cell->OnClick = [this, k, n] { ColumnCellClick(k, n); };
            cells_[static_cast<std::size_t>(CellIndex(k, n))] = cell;
        }
    }

    toggle_ = new ui::TPanel(frame, "Panel8", 640, 304, 89, 41, "Toggle Palettes", ui::clBlack, false);
    toggle_->Font.SetHeight(-11);
    toggle_->Font.Color = ui::clMaroon;
    toggle_->OnClick = [this] { Panel8Click(); };

    QWidget* chooser = f.ScrollBox[4]->Content();
    for (int k = 0; k < kBlockNumbers; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "PaintBox%02x", k);
        auto* box = new ui::TPaintBox(chooser, name, 32 + 80 * (k % 8), 8 + 80 * (k / 8), 64, 64, ui::clMaroon, false);
        box->OnClick = [this, k] { PaintBoxClick(k); };
        boxes_[static_cast<std::size_t>(k)] = box;
    }

    // PaintBoxSelection stays hidden on this page, yet the picked block shows at its place.
    // This surface lies there beneath the other selection displays, so that whichever of them
    // a page shows covers it; every page entry's repaint of GroupBox3 clears it.
    picked_ = new ui::TPaintBox(f.GroupBox3, "PickedBlock", 65, 85, 64, 64, ui::clMaroon);
    picked_->lower();
}

void ColumnPage::OpenColumnPage(int area) {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded || area < 0 || area >= rom::AreaCount) return;
    const rom::Area& a = rom::Areas[static_cast<std::size_t>(area)];
    s.EditMode = 3;
    s.AreaCode = a.columnAreaCode;
    s.BlockTableOffset = a.blockTableOffset;
    s.ColumnTableOffset = a.columnTableOffset();
    s.ColumnScroll = 0;
    s.ColumnScrollMax = a.columnScrollMax();
    s.TileSetOffset = a.tileSetOffset();
    s.PaletteSetOffset = a.paletteSetOffset();
    gfx::ApplyPageRule(s, ed_.Frames, {"Columns", "Blocks", {5, 4}, false});
    ui::SetVisible(toggle_, true);
    if (paletteEditor_) paletteEditor_->HidePaletteEditor();
    for (ui::TPanel* p : paging_) ui::SetVisible(p, true);
    for (int k = 0; k < kBlockNumbers; ++k) ui::SetVisible(Box(k), k < a.blockCount);
    DrawColumnPanels();
}

void ColumnPage::DrawColumnPanels() {
    gfx::EditorState& s = ed_.State;
    // One cell is composed at a time in the shared column bitmap; the lines the quadrants
    // leave out keep what that bitmap held.
    s.ColumnBitmap.SetHeight(32);
    s.ColumnBitmap.SetWidth(32);
    for (int i = 0; i < kCells; ++i) {
        const int number = s.ReadRomByte(ColumnCellOffset(s.ColumnTableOffset, s.ColumnScroll, i));
        gfx::DrawBlockRecord(s, s.ColumnBitmap.Canvas(), BlockRecordOffset(s.EditMode, s.BlockTableOffset, number),
                             kCellQuadrants);
        cells_[static_cast<std::size_t>(i)]->Canvas().Draw(0, 0, s.ColumnBitmap);
    }
}

void ColumnPage::RefreshBlockPicture(ui::TPaintBox& box, int record) {
    gfx::DrawBlockRecord(ed_.State, scratch_.Canvas(), record, kBoxQuadrants);
    if (SameRegion(box.Picture().Image(), scratch_.Image(), kBoxPainted, kBoxPainted)) return;
    box.Canvas().Draw(0, 0, scratch_);
}

std::optional<int> ColumnPage::PickedRecord() const {
    const std::string& pick = ed_.State.SelectionText;
    // Text that is no number names a record outside every table.
    if (pick == "-1") return std::nullopt;
    return ui::StrToIntDef(pick, -1);
}

void ColumnPage::TakeChooserStamp(ChooserStamp& stamp) {
    gfx::EditorState& s = ed_.State;
    stamp.selection = s.SelectionText;
    stamp.blockTableOffset = s.BlockTableOffset;
    stamp.tileSetOffset = s.TileSetOffset;
    stamp.imageSize = s.RomImage.size();
    stamp.look = gfx::CurrentTileLook(s);
    for (int k = 0; k < kBlockNumbers; ++k) stamp.shown[static_cast<std::size_t>(k)] = ui::Visible(Box(k));
    TakePictureKeys(stamp);
    // The image bytes a pass can read, cut to the image; the offsets above say where they lie.
    stamp.bytes.clear();
    const auto append = [&](long long from, long long length) {
        const long long size = static_cast<long long>(s.RomImage.size());
        const long long first = std::clamp(from, 0LL, size), last = std::clamp(from + length, 0LL, size);
        stamp.bytes.insert(stamp.bytes.end(), s.RomImage.begin() + first, s.RomImage.begin() + last);
    };
    append(s.BlockTableOffset, 4LL * kBlockNumbers);
    append(s.TileSetOffset, 16LL * 256);
    if (const auto picked = PickedRecord()) append(*picked, 4);
}

void ColumnPage::TakePictureKeys(ChooserStamp& stamp) const {
    // A picture's key changes with every change of its pixels, whoever makes it.
    for (int k = 0; k < kBlockNumbers; ++k)
        stamp.pictures[static_cast<std::size_t>(k)] = Box(k)->Picture().Image().cacheKey();
    stamp.pictures[kBlockNumbers] = picked_->Picture().Image().cacheKey();
}

void ColumnPage::RedrawBlockPicker() {
    gfx::EditorState& s = ed_.State;
    if (s.EditMode != 3) return;
    TakeChooserStamp(now_);
    if (drawn_ == now_) return;
    if (const auto picked = PickedRecord()) RefreshBlockPicture(*picked_, *picked);
    for (int k = 0; k < kBlockNumbers; ++k)
        if (now_.shown[static_cast<std::size_t>(k)]) RefreshBlockPicture(*Box(k), s.BlockTableOffset + 4 * k);
    // What this pass drew from is what it read above; only the pictures have moved since.
    TakePictureKeys(now_);
    drawn_ = now_;
}

void ColumnPage::PaintBoxClick(int box) {
    gfx::EditorState& s = ed_.State;
    if (s.EditMode != 3) return;
    s.SelectionText = ui::IntToStr(s.BlockTableOffset + 4 * box);
    DrawSelectedBlockFromFiles();
}

void ColumnPage::DrawSelectedBlockFromFiles() {
    // Nothing to do on the column page: the picked block is drawn from the image by the next
    // idle pass. The editor reads no file but the image, so no tile is ever taken from a folder.
}

void ColumnPage::ColumnCellClick(int panel, int cell) {
    gfx::EditorState& s = ed_.State;
    if (s.SelectionText == "-1") return;
    switch (s.EditMode) {
    case 3: {
        const int block = SelectedBlockNumber(s.EditMode, s.SelectionText, s.BlockTableOffset);
        // Only a chooser box sets the pick here; anything else names no block to place.
        if (block < 0) return;
        s.WriteRomByte(ColumnCellOffset(s.ColumnTableOffset, s.ColumnScroll, CellIndex(panel, cell)), block);
        DrawColumnPanels();
        return;
    }
    case 4:
    case 11:
        PaintAttributeQuadrant(panel, cell);
        return;
    default:
        return;
    }
}

void ColumnPage::Page(PageMove move) {
    gfx::EditorState& s = ed_.State;
    switch (s.EditMode) {
    case 3:
        s.ColumnScroll = MovePage(move, s.ColumnScroll, kColumnPageStep, s.ColumnScrollMax);
        DrawColumnPanels();
        return;
    case 4:
    case 11:
        s.AttributeScroll = MovePage(move, s.AttributeScroll, AttributePageStep(s.EditMode), s.AttributeScrollMax);
        DrawAttributePanels();
        return;
    default:
        return;
    }
}

void ColumnPage::Panel8Click() {
    gfx::EditorState& s = ed_.State;
    s.PreviewPalette = s.PreviewPalette + 1 > 3 ? 0 : s.PreviewPalette + 1;
    DrawColumnPanels();
}

}  // namespace columns
