#pragma once
#include <array>
#include <string>
#include <vector>

#include <QImage>
#include <QRegion>

#include "gfx/EditorState.h"
#include "ui/Controls.h"

namespace blocks {

// The block panels and their tile pictures painted as one surface, above them: a full screen is
// then one paint instead of 640. The panels and pictures stay where they are, named, shown and
// clickable; the surface lets every click through to them. It is used where its pixels are
// exactly theirs, at whole-number scales; elsewhere it stays hidden and they paint themselves.
class PanelGrid : public QWidget {
public:
    PanelGrid(ui::TScrollBox* box, const std::array<ui::TPanel*, 135>& panels,
              const std::array<std::array<ui::TImage*, 4>, 135>& cells);
    // Covers the panels shown now, after they moved, showed or hid.
    void Follow();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // A panel's ground, bevel and all but its pictures, at a whole-number `ratio`, drawn once for
    // every panel of its size and colours; null where the panel must draw itself.
    const QImage* FaceOf(const ui::TPanel& panel, int ratio);
    struct FaceKey {
        QSize size;
        int ratio;
        QRgb ground, light, dark;
        bool operator==(const FaceKey&) const = default;
    };
    struct Face {
        FaceKey key;
        QImage image;
    };
    std::vector<Face> faces_;
    ui::TScrollBox* box_;
    QRegion ground_;  // where no shown panel lies, in the surface's own coordinates
    const std::array<ui::TPanel*, 135>& panels_;
    const std::array<std::array<ui::TImage*, 4>, 135>& cells_;
};

// The block page's drawing surface on ScrollBox2: the 135 block panels Panel00..Panel86 with
// their tile images ImageKK_00..ImageKK_03, and the eight block-type picks Panel113..Panel120
// with their legend Label358..Label365.
class BlockPanels {
public:
    BlockPanels(gfx::EditorState& s, ui::TScrollBox* scrollBox2);

    ui::TPanel* Panel(int k) const { return panels_[static_cast<std::size_t>(k)]; }
    ui::TImage* Cell(int k, int q) const { return cells_[static_cast<std::size_t>(k)][static_cast<std::size_t>(q)]; }
    ui::TPanel* TypePick(int code) const { return picks_[static_cast<std::size_t>(code)]; }

    // Places the panels that EditMode 1, 9 or 10 uses; other modes move nothing.
    void LayoutBlockPanels();
    // The picks and their legend follow ShowBlockTypes.
    void ShowBlockTypePicks();
    // Redraws every visible panel from the image, with block-type labels while ShowBlockTypes is
    // set. `base` is the block table or tile map; `folder` is taken and not used.
    void DrawBlockPanels(int base, const std::string& folder);
    // Panel00 .. the first `count` visible, the rest hidden.
    void ShowFirstPanels(int count);

private:
    gfx::EditorState& s_;
    std::array<ui::TPanel*, 135> panels_{};
    std::array<std::array<ui::TImage*, 4>, 135> cells_{};
    std::array<ui::TPanel*, 8> picks_{};
    std::array<ui::TLabel*, 8> legend_{};
    PanelGrid* grid_ = nullptr;
};

}  // namespace blocks
