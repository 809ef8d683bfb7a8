#include "PalettePage.h"

#include <string>
#include <vector>

#include <QSignalBlocker>

#include "PaletteTables.h"
#include "gfx/HelpMemo.h"
#include "gfx/NesColors.h"
#include "gfx/SubPaletteColours.h"
#include "ui/Convert.h"
#include "ui/ImageChoices.h"

namespace palettes {

namespace {

// Swatches and picker colours leave their last pixel column and row unpainted.
constexpr ui::TRect kSwatch{0, 0, 31, 31};
constexpr int kPickerColours = 64;

// The face colour of a panel that was given none.
constexpr ui::TColor kPanelFace = 0xF0F0F0;

// The colour boxes start on gfx::kStartSubPaletteColours. The panels take the boxes' colours at
// each page entry; until then the first is black and the others have the plain panel face.
constexpr std::array<ui::TColor, 4> kStartPanelColours = {ui::clBlack, kPanelFace, kPanelFace, kPanelFace};

constexpr const char* kHelp =
    "Choosing a palette in the list below puts it in place of the palette shown above, so that you can "
    "alter it. It stays there until you choose another one or leave this page. The button to the left of "
    "the list brings back the area's own palette. The palette of the ending and the credits is kept in "
    "another way and cannot be altered here.";

// The black buttons with maroon captions.
struct ButtonRow {
    const char* name;
    const char* caption;
    int left, top, width, height;
    bool visible;
};
constexpr ButtonRow kRevert{"Panel121", "Revert Palette", 160, 464, 89, 41, true};
constexpr ButtonRow kShiftUp{"Panel124", "Shift Up", 624, 224, 57, 17, false};
constexpr ButtonRow kShiftDown{"Panel125", "Shift Down", 624, 256, 57, 17, false};

ui::TPanel* MakeButton(QWidget* parent, const ButtonRow& r, ui::TNotifyEvent onClick) {
    auto* p = new ui::TPanel(parent, r.name, r.left, r.top, r.width, r.height, r.caption, ui::clBlack, r.visible);
    p->Font.Color = ui::clMaroon;
    p->OnClick = std::move(onClick);
    return p;
}

std::string Digit(int n) { return ui::IntToStr(n); }

}  // namespace

PalettePage::PalettePage(gfx::Editor& editor, columns::AttributePanels& panels) : ed_(editor), panels_(panels) {
    QWidget* frame = ed_.Frames.ScrollBox[5]->Content();

    // The swatches are the palette page's entry picks.
    for (const gfx::PaletteSwatches::Swatch& sw : ed_.Swatches.Swatches())
        sw.image->OnClick = [this, entry = sw.byte] { PalClick(entry); };

    label1_ = new ui::TLabel(frame, "Label1", 928, 280, 105, 13, "Background Pallettes:", false);
    for (int n = 1; n <= 4; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const std::string box = "ColorBox" + Digit(n);
        colorBoxes_[i] = new ui::TColorBox(frame, box.c_str(), 912, 296 + 24 * (n - 1), 145, 22,
                                           gfx::kStartSubPaletteColours[i], false);
        colorBoxes_[i]->OnChange = [this, n] { ColorBoxChange(n); };
        const std::string panel = "ColorPanel" + Digit(n);
        colorPanels_[i] = new ui::TPanel(frame, panel.c_str(), 640 + 56 * (n - 1), 352, 49, 41, Digit(n),
                                         kStartPanelColours[i], false);
        colorPanels_[i]->OnClick = [this, n] { ColorPanelClick(n); };
    }
    shiftUp_ = MakeButton(frame, kShiftUp, [this] { Panel124Click(); });
    shiftDown_ = MakeButton(frame, kShiftDown, [this] { Panel125Click(); });

    gfx::MakeHelpMemo(frame, {"Memo33", 120, 400, 905, 65, kHelp});
    MakeButton(frame, kRevert, [this] { Panel121Click(); });

    pselect_ = new ui::TComboBox(frame, "PSelect", 272, 472, kSetListWidth, 21);
    pselect_->SetItems(std::vector<std::string>(PaletteSetNames.begin(), PaletteSetNames.end()));
    {
        const QSignalBlocker block(pselect_);
        pselect_->SetText("Select a pallette");
    }
    // The set chosen stays named between entries, but it is a set of the image loaded.
    ui::NamesTheImage(pselect_);
    pselect_->OnChange = [this] { PSelectChange(); };
    panels_.SetPaletteEditor(this);
}

PalettePage::~PalettePage() { panels_.SetPaletteEditor(nullptr); }

void PalettePage::ShowPaletteEditor(bool shown) {
    ui::SetVisible(label1_, shown);
    for (ui::TLabel* label : ed_.Swatches.Labels()) ui::SetVisible(label, shown);
    for (ui::TColorBox* box : colorBoxes_) ui::SetVisible(box, shown);
    for (ui::TPanel* panel : colorPanels_) ui::SetVisible(panel, shown);
    for (const gfx::PaletteSwatches::Swatch& sw : ed_.Swatches.Swatches()) ui::SetVisible(sw.image, shown);
}

void PalettePage::HidePaletteEditor() { ShowPaletteEditor(false); }

ui::TColor PalettePage::SubPaletteColour(int subPalette) const {
    if (subPalette < 1 || subPalette > 4) return ui::clBlack;
    return ui::Color(colorPanels_[static_cast<std::size_t>(subPalette - 1)]);
}

std::array<ui::TColor, 4> PalettePage::SubPaletteColours() {
    std::array<ui::TColor, 4> colours{};
    for (int n = 1; n <= 4; ++n) {
        ColorBoxChange(n);
        colours[static_cast<std::size_t>(n - 1)] = SubPaletteColour(n);
    }
    return colours;
}

void PalettePage::OpenPalettePage(int item) {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded || item < 0 || item >= PaletteEntryCount) return;
    const PaletteEntry& e = PaletteEntries[static_cast<std::size_t>(item)];
    s.EditMode = e.editMode();
    s.AreaCode = 15;
    s.AttributeTableOffset = e.attributeTable();
    s.AttributeScroll = 0;
    s.AttributeScrollMax = e.scrollMax();
    s.PaletteSetOffset = e.paletteSetOffset();
    s.AreaPaletteSetOffset = s.PaletteSetOffset;
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"Pallettes", "", {5, 1}});
    const bool screen = e.editMode() == 11;
    ui::SetVisible(shiftUp_, screen);
    ui::SetVisible(shiftDown_, screen);
    panels_.ShowAttributePaging();

    ShowPaletteEditor(true);

    ed_.Swatches.DrawPaletteSwatches();
    for (std::size_t i = 0; i < colorPanels_.size(); ++i) ui::SetColor(colorPanels_[i], colorBoxes_[i]->Selected());
    panels_.DrawAttributePanels();
    DrawNesColorPicker();
}

void PalettePage::DrawNesColorPicker() {
    gfx::TileSheet& sheet = ed_.Sheet;
    for (int n = 0; n < kPickerColours; ++n) {
        ui::TCanvas& c = sheet.Image(n)->Canvas();
        c.BrushColor = gfx::NesColorToColor(n);
        c.FillRect(kSwatch);
    }
    for (int n = 0; n < kPickerColours; ++n) ui::SetVisible(sheet.Image(n), true);
    for (int n = kPickerColours; n < 256; ++n) ui::SetVisible(sheet.Image(n), false);
}

void PalettePage::PalClick(int entry) {
    gfx::EditorState& s = ed_.State;
    ed_.Swatches.SwatchClick(entry);
    ui::TCanvas& c = ed_.Frames.SelectionImage->Canvas();
    c.BrushColor = gfx::NesColorToColor(s.ReadRomByte(s.PaletteSetOffset + entry));
    c.FillRect(kSwatch);
    ui::SetVisible(ed_.Frames.SelectionImage, true);
}

void PalettePage::ColorPanelClick(int subPalette) {
    gfx::EditorState& s = ed_.State;
    s.SelectionText = Digit(subPalette);
    ui::TCanvas& c = ed_.Frames.SelectionImage->Canvas();
    c.BrushColor = ui::Color(colorPanels_[static_cast<std::size_t>(subPalette - 1)]);
    c.FillRect(kSwatch);
    c.Font = s.LabelFont;
    c.TextOut(8, 8, s.SelectionText);
    ui::SetVisible(ed_.Frames.SelectionImage, true);
}

void PalettePage::ColorBoxChange(int subPalette) {
    const std::size_t i = static_cast<std::size_t>(subPalette - 1);
    ui::SetColor(colorPanels_[i], colorBoxes_[i]->Selected());
}

void PalettePage::PSelectChange() {
    // Typed text that names no set chooses nothing, and the set in use stays where it is: a set
    // before the table would take colour writes into the bytes in front of it.
    const int offset = ChosenPaletteSetOffset(pselect_->ItemIndex());
    if (offset < 0) return;
    ed_.State.PaletteSetOffset = offset;
    ed_.Swatches.DrawPaletteSwatches();
}

void PalettePage::Panel121Click() {
    gfx::EditorState& s = ed_.State;
    // Only the palette page entries store an area's own set; before the first of them there is
    // none to go back to, and offset 0 would send colour writes into the file's header.
    if (s.AreaPaletteSetOffset == 0) return;
    s.PaletteSetOffset = s.AreaPaletteSetOffset;
    ed_.Swatches.DrawPaletteSwatches();
}

void PalettePage::ShiftRows(int step) {
    gfx::EditorState& s = ed_.State;
    if (s.EditMode != 11) return;
    s.AttributeRowShift = ShiftAttributeRows(s.AttributeRowShift, step);
    panels_.DrawAttributePanels();
}

}  // namespace palettes
