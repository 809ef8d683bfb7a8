#include "BlockPanels.h"

#include <cstdio>

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "BlockCells.h"
#include "gfx/Selection.h"
#include "gfx/TileDecoder.h"

namespace blocks {

namespace {

struct QuadrantPlace {
    int left, top;
};
constexpr QuadrantPlace kQuadrants[4] = {{0, 1}, {33, 1}, {0, 34}, {33, 34}};
// From Panel1f on, the bottom-left image is one pixel wider and covers the gap column.
constexpr int kFirstWideBottomLeft = 0x1f;

struct LegendRow {
    const char* caption;
    int left, width;
};
constexpr LegendRow kLegend[8] = {
    {"= no block property", 1016, 91}, {"= water", 1018, 35},  {"= platform", 1018, 46},
    {"= ladder", 1018, 38},            {"= solid", 1018, 30},  {"= spikes", 1018, 39},
    {"= regular doorway", 1018, 84},   {"= round end door", 1018, 81},
};

}  // namespace

PanelGrid::PanelGrid(ui::TScrollBox* box, const std::array<ui::TPanel*, 135>& panels,
                     const std::array<std::array<ui::TImage*, 4>, 135>& cells)
    : QWidget(box->Content()), box_(box), panels_(panels), cells_(cells) {
    setObjectName(QStringLiteral("PanelGrid"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    for (const auto& panel : cells_)
        for (ui::TImage* cell : panel) cell->SetCover(this);
}

void PanelGrid::Follow() {
    QRect covered;
    QRegion panels;
    for (ui::TPanel* panel : panels_)
        if (!panel->isHidden()) {
            covered |= panel->geometry();
            panels += panel->geometry();
        }
    if (covered.isEmpty() || !ui::WholeRatio(this)) {
        hide();
        return;
    }
    setGeometry(covered);
    // The frame's ground shows only between the panels; painting it beneath them too would
    // double the pixels a full screen fills.
    ground_ = (QRegion(covered) - panels).translated(-covered.topLeft());
    show();
}

void PanelGrid::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect dirty = e->rect();
    // What shows between the panels: the frame's own ground.
    const QColor ground = box_->viewport()->palette().color(QPalette::Window);
    for (const QRect& r : ground_ & dirty) p.fillRect(r, ground);
    const qreal ratio = devicePixelRatioF();
    const bool exact = ui::WholeRatio(this);
    if (!exact) {
        // The window went to a screen of another scale: the panels draw themselves this once,
        // and the surface steps aside for the frames after.
        QMetaObject::invokeMethod(this, [this] { Follow(); }, Qt::QueuedConnection);
    }
    for (std::size_t k = 0; k < panels_.size(); ++k) {
        ui::TPanel* panel = panels_[k];
        if (panel->isHidden()) continue;
        const QRect at = panel->geometry().translated(-pos());
        if (!at.intersects(dirty)) continue;
        if (exact) {
            if (const QImage* face = FaceOf(*panel, static_cast<int>(ratio))) {
                // As the panel paints itself: its ground and face, then its pictures over them,
                // each cut to its control and the panel.
                p.setClipping(false);
                p.drawImage(at.topLeft(), *face);
                for (ui::TImage* cell : cells_[k]) {
                    const QImage* shown = cell->isHidden() ? nullptr : cell->Shown(ratio);
                    if (!shown) continue;
                    const QRect part = cell->geometry() & QRect(QPoint(), at.size());
                    if (part.isEmpty()) continue;
                    const qreal d = shown->devicePixelRatio();
                    const QRectF source(QPointF(part.topLeft() - cell->pos()) * d, QSizeF(part.size()) * d);
                    p.drawImage(QPointF(at.topLeft() + part.topLeft()), *shown, source);
                }
                continue;
            }
        }
        // Where only the style draws the panel exactly, or the panel has a caption, the panel
        // draws itself, pictures and all.
        p.setClipRect(at);
        panel->render(&p, at.topLeft(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
}

const QImage* PanelGrid::FaceOf(const ui::TPanel& panel, int ratio) {
    // Block panels have no caption; one that had would be drawn by the panel itself.
    if (!panel.Caption().empty()) return nullptr;
    const QPalette& pal = panel.palette();
    const FaceKey key{panel.size(), ratio, pal.color(QPalette::Window).rgb(), pal.light().color().rgb(),
                      pal.dark().color().rgb()};
    for (const Face& f : faces_)
        if (f.key == key) return f.image.isNull() ? nullptr : &f.image;
    // The faces of a grid come in a size or two; a handful is kept.
    if (faces_.size() >= 8) faces_.clear();
    Face made{key, {}};
    made.image = QImage(panel.size() * ratio, QImage::Format_RGB32);
    made.image.setDevicePixelRatio(ratio);
    made.image.fill(pal.color(QPalette::Window));
    QPainter painter(&made.image);
    const bool drawn = panel.PaintFace(painter, ratio);
    painter.end();
    if (!drawn) made.image = QImage();
    faces_.push_back(std::move(made));
    return faces_.back().image.isNull() ? nullptr : &faces_.back().image;
}

BlockPanels::BlockPanels(gfx::EditorState& s, ui::TScrollBox* scrollBox2) : s_(s) {
    QWidget* parent = scrollBox2->Content();
    char name[16];
    for (int k = 0; k < BlockPanelCount; ++k) {
        std::snprintf(name, sizeof name, "Panel%02x", k);
        auto* panel = new ui::TPanel(parent, name, 0, 0, 65, 65, "", ui::clGray, false);
        panels_[static_cast<std::size_t>(k)] = panel;
        for (int q = 0; q < 4; ++q) {
            std::snprintf(name, sizeof name, "Image%02x_0%d", k, q);
            const int width = (q == 2 && k >= kFirstWideBottomLeft) ? 33 : 32;
            const QuadrantPlace& at = kQuadrants[q];
            cells_[static_cast<std::size_t>(k)][static_cast<std::size_t>(q)] =
                new ui::TImage(panel, name, at.left, at.top, width, 32);
        }
    }
    // Above the panels, beneath the picks, their legend and the page's buttons.
    grid_ = new PanelGrid(scrollBox2, panels_, cells_);
    ui::TFont pickFont{"MS Sans Serif", 8, ui::clYellow};
    pickFont.SetHeight(19);
    for (int code = 0; code < 8; ++code) {
        std::snprintf(name, sizeof name, "Panel%d", 113 + code);
        // The pick's caption is the abbreviation its type is drawn with.
        auto* pick = new ui::TPanel(parent, name, 976, 104 + 40 * code, 33, 33,
                                    gfx::BlockTypeAbbreviation(s_, -(1000 + code)), ui::clMaroon, false);
        pick->Font = pickFont;
        picks_[static_cast<std::size_t>(code)] = pick;
        std::snprintf(name, sizeof name, "Label%d", 358 + code);
        const LegendRow& row = kLegend[code];
        legend_[static_cast<std::size_t>(code)] =
            new ui::TLabel(parent, name, row.left, 112 + 40 * code, row.width, 13, row.caption, false);
    }
}

void BlockPanels::LayoutBlockPanels() {
    for (int k = 0; k < BlockPanelCount; ++k) {
        const PanelPlace place = BlockPanelPlace(s_.EditMode, k);
        if (place.moves) Panel(k)->move(place.left, place.top);
    }
    grid_->Follow();
}

void BlockPanels::ShowBlockTypePicks() {
    const bool shown = s_.ShowBlockTypes != 0;
    for (ui::TPanel* pick : picks_) ui::SetVisible(pick, shown);
    for (ui::TLabel* label : legend_) ui::SetVisible(label, shown);
}

void BlockPanels::ShowFirstPanels(int count) {
    for (int k = 0; k < BlockPanelCount; ++k) ui::SetVisible(Panel(k), k < count);
    grid_->Follow();
}

void BlockPanels::DrawBlockPanels(int base, const std::string&) {
    ShowBlockTypePicks();
    const ui::TRect target{0, 0, 32, 32};
    // Only a full screen scrolls; any other redraw starts the next full screen at its top.
    if (s_.EditMode != 9) s_.StaticScreenScroll = 0;
    for (int k = 0; k < BlockPanelCount; ++k) {
        // A hidden panel keeps its pictures and is not read.
        if (!ui::Visible(Panel(k))) continue;
        for (int q = 0; q < 4; ++q) {
            ui::TCanvas& canvas = Cell(k, q)->Canvas();
            const int t = s_.ReadRomByte(BlockCellOffset(s_.EditMode, base, s_.StaticScreenScroll, k, q));
            if (t < 0) {
                canvas.BrushColor = gfx::kUnreadableColor;
                canvas.FillRect(target);
            } else {
                s_.RenderedBitmap = &gfx::DecodeChrTile(s_, s_.TileSetOffset + 16 * t);
                canvas.StretchDraw(target, *s_.RenderedBitmap);
            }
            if (q == 0 && s_.ShowBlockTypes) {
                canvas.BrushColor = ui::clMaroon;
                canvas.Font = s_.SmallFont;
                canvas.TextOut(0, 0, gfx::BlockTypeAbbreviation(s_, s_.BlockTypeTableOffset + k));
            }
        }
    }
}

}  // namespace blocks
