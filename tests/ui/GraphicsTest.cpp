#include <gtest/gtest.h>

#include <set>
#include <string>

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>
#include <QtMath>

#include "ui/Graphics.h"

namespace {

using ui::TBitmap;
using ui::TColor;

constexpr TColor kBack = 0x00102030;
constexpr TColor kInk = 0x00405060;

void Fill(TBitmap& b, TColor c) {
    b.Canvas().BrushColor = c;
    b.Canvas().FillRect({0, 0, b.Width(), b.Height()});
}

// A source whose every pixel names its own position.
TColor Mark(int x, int y) { return 0x00010000u | static_cast<TColor>(y << 8 | x); }

void FillMarked(TBitmap& b) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.Canvas().SetPixel(x, y, Mark(x, y));
}

TEST(Bitmap, PixelsAreKeptExactly) {
    TBitmap b(4, 1);
    const TColor colors[] = {0x00000001, 0x00FEFDFC, ui::clMaroon, 0x00808081};
    for (int x = 0; x < 4; ++x) b.Canvas().SetPixel(x, 0, colors[x]);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Pixel(x, 0), colors[x]);
    EXPECT_EQ(qRed(b.Image().pixel(2, 0)), 128);
}

TEST(Canvas, FillRectExcludesRightAndBottom) {
    TBitmap b(32, 32);
    Fill(b, kBack);
    b.Canvas().BrushColor = kInk;
    b.Canvas().FillRect({0, 0, 31, 31});
    int painted = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool inside = x < 31 && y < 31;
            EXPECT_EQ(b.Pixel(x, y), inside ? kInk : kBack) << x << "," << y;
            painted += b.Pixel(x, y) == kInk;
        }
    EXPECT_EQ(painted, 31 * 31);
}

TEST(Canvas, FillRectPaintsNothingForEmptyOrInvertedRects) {
    for (ui::TRect r : {ui::TRect{5, 5, 5, 9}, ui::TRect{5, 5, 9, 5}, ui::TRect{9, 2, 3, 8},
                        ui::TRect{2, 9, 8, 3}}) {
        TBitmap b(12, 12);
        Fill(b, kBack);
        b.Canvas().BrushColor = kInk;
        b.Canvas().FillRect(r);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) ASSERT_EQ(b.Pixel(x, y), kBack) << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
    }
}

TEST(Canvas, FillRectIsClippedToTheBitmap) {
    TBitmap b(4, 4);
    Fill(b, kBack);
    b.Canvas().BrushColor = kInk;
    b.Canvas().FillRect({-3, 2, 100, 100});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Pixel(x, y), y >= 2 ? kInk : kBack);
}

TEST(Canvas, FrameRectOutlinesInTheBrushColour) {
    TBitmap b(16, 12);
    Fill(b, kBack);
    b.Canvas().BrushColor = kInk;
    b.Canvas().FrameRect({2, 3, 10, 8});
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inBox = x >= 2 && x < 10 && y >= 3 && y < 8;
            const bool edge = inBox && (x == 2 || x == 9 || y == 3 || y == 7);
            EXPECT_EQ(b.Pixel(x, y), edge ? kInk : kBack) << x << "," << y;
        }
    EXPECT_EQ(b.Canvas().BrushColor, kInk);
}

// Source index along one axis for each destination pixel, worked out by hand:
// source = floor(dest * 8 / size).
struct StretchCase {
    int size;
    std::string sourceOf;
};

// Nine target pixels for each source pixel: wider than a tile's few columns.
std::string NineEach() {
    std::string s;
    for (char c = '0'; c <= '7'; ++c) s += std::string(9, c);
    return s;
}

TEST(Canvas, StretchDrawIsNearestNeighbourRoundingDown) {
    const StretchCase cases[] = {
        {32, "00001111222233334444555566667777"},
        {31, "0000111122223333444455556666777"},
        {15, "001122334455667"},
        {7, "0123456"},
        {8, "01234567"},
        {3, "025"},
        {1, "0"},
        {72, NineEach()},
    };
    TBitmap src(8, 8);
    FillMarked(src);
    const int ox = 3, oy = 2;
    for (const StretchCase& c : cases) {
        SCOPED_TRACE("8 -> " + std::to_string(c.size));
        ASSERT_EQ(c.sourceOf.size(), static_cast<size_t>(c.size));
        TBitmap dest(c.size + 6, c.size + 5);
        Fill(dest, kBack);
        dest.Canvas().StretchDraw({ox, oy, ox + c.size, oy + c.size}, src);
        for (int y = 0; y < dest.Height(); ++y)
            for (int x = 0; x < dest.Width(); ++x) {
                const int dx = x - ox, dy = y - oy;
                const bool inside = dx >= 0 && dy >= 0 && dx < c.size && dy < c.size;
                const TColor want =
                    inside ? Mark(c.sourceOf[dx] - '0', c.sourceOf[dy] - '0') : kBack;
                ASSERT_EQ(dest.Pixel(x, y), want) << x << "," << y;
            }
    }
}

TEST(Canvas, StretchDrawClippedKeepsTheMapping) {
    TBitmap src(8, 8);
    FillMarked(src);
    TBitmap dest(10, 10);
    Fill(dest, kBack);
    // Only the lower right part of a 31-pixel picture lands on the bitmap.
    dest.Canvas().StretchDraw({-21, -21, 10, 10}, src);
    const char* sourceOf = "0000111122223333444455556666777";
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(dest.Pixel(x, y), Mark(sourceOf[x + 21] - '0', sourceOf[y + 21] - '0'));
    // At its own size, hanging over the left and top edges by three pixels.
    Fill(dest, kBack);
    dest.Canvas().Draw(-3, -3, src);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(dest.Pixel(x, y), x < 5 && y < 5 ? Mark(x + 3, y + 3) : kBack) << x << "," << y;
}

TEST(Canvas, DrawSkipsTheTransparentColourOnlyWhenAsked) {
    const struct {
        bool transparent;
        TColor key;
    } cases[] = {{true, ui::clMaroon}, {false, ui::clMaroon}, {true, kInk}};
    for (const auto& c : cases) {
        TBitmap src(3, 2);
        // Row 0: maroon, ink, white; row 1: ink, maroon, ink.
        const TColor px[2][3] = {{ui::clMaroon, kInk, ui::clWhite}, {kInk, ui::clMaroon, kInk}};
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) src.Canvas().SetPixel(x, y, px[y][x]);
        src.Transparent = c.transparent;
        src.TransparentColor = c.key;

        TBitmap dest(6, 5);
        Fill(dest, kBack);
        dest.Canvas().Draw(2, 1, src);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                TColor want = kBack;
                if (x >= 2 && x < 5 && y >= 1 && y < 3) {
                    const TColor s = px[y - 1][x - 2];
                    if (!(c.transparent && s == c.key)) want = s;
                }
                EXPECT_EQ(dest.Pixel(x, y), want)
                    << x << "," << y << " transparent=" << c.transparent << " key=" << c.key;
            }
    }
}

TEST(Canvas, TextOutPaintsAnOpaqueBoxBehindTheText) {
    TBitmap b(80, 30);
    Fill(b, kBack);
    ui::TCanvas& c = b.Canvas();
    c.BrushColor = ui::clYellow;
    c.Font.Color = ui::clMaroon;
    c.TextOut(3, 4, "Hi");

    std::set<TColor> seen;
    int left = 1000, top = 1000, right = -1, bottom = -1;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const TColor p = b.Pixel(x, y);
            seen.insert(p);
            if (p == kBack) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    // Only the three colours: no smoothing.
    EXPECT_EQ(seen, (std::set<TColor>{kBack, ui::clYellow, ui::clMaroon}));
    EXPECT_EQ(left, 3);
    EXPECT_EQ(top, 4);
    EXPECT_EQ(right - left, c.TextWidth("Hi"));
    EXPECT_GT(bottom - top, 5);
    // The box's top left corner is above the letters: brush, not background.
    EXPECT_EQ(b.Pixel(3, 4), ui::clYellow);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) EXPECT_NE(b.Pixel(x, y), kBack) << x << "," << y;
}

TEST(Bitmap, ResizingKeepsPixelsAtTheTopLeft) {
    TBitmap b(3, 2);
    FillMarked(b);
    b.SetWidth(5);
    b.SetHeight(4);
    ASSERT_EQ(b.Width(), 5);
    ASSERT_EQ(b.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(b.Pixel(x, y), x < 3 && y < 2 ? Mark(x, y) : TBitmap::NewPixelColor)
                << x << "," << y;

    b.SetWidth(2);
    b.SetHeight(1);
    b.SetWidth(4);
    b.SetHeight(2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(b.Pixel(x, y), x < 2 && y < 1 ? Mark(x, y) : TBitmap::NewPixelColor)
                << x << "," << y;
}

TEST(Bitmap, EmptyBitmapDrawsNothing) {
    TBitmap empty;
    EXPECT_TRUE(empty.Empty());
    TBitmap flat(0, 5);
    EXPECT_TRUE(flat.Empty());
    TBitmap wide;
    wide.SetWidth(6);  // no height yet: still empty
    EXPECT_TRUE(wide.Empty());

    TBitmap dest(8, 8);
    Fill(dest, kBack);
    int changes = 0;
    dest.OnChange = [&] { ++changes; };
    for (TBitmap* src : {&empty, &flat, &wide}) {
        dest.Canvas().Draw(0, 0, *src);
        dest.Canvas().StretchDraw({0, 0, 8, 8}, *src);
    }
    EXPECT_EQ(changes, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(dest.Pixel(x, y), kBack);

    // Drawing onto an empty bitmap is harmless too.
    empty.Canvas().FillRect({0, 0, 4, 4});
    empty.Canvas().TextOut(0, 0, "x");
    empty.Canvas().Draw(0, 0, dest);
    EXPECT_TRUE(empty.Empty());
}

}  // namespace

// A height set in pixels is kept exactly; sizes in points turn into pixels as at 96 an inch.
TEST(Font, HeightsInPixelsAndPoints) {
    struct Case { int size; int setHeight; int height; };
    const Case cases[] = {{8, 0, -11}, {5, 0, -7}, {28, 0, -37}, {8, -14, -14}, {8, 19, -19}, {8, -11, -11}};
    for (const Case& c : cases) {
        ui::TFont f;
        f.Size = c.size;
        if (c.setHeight) f.SetHeight(c.setHeight);
        EXPECT_EQ(f.Height(), c.height) << c.size << " " << c.setHeight;
        EXPECT_EQ(ui::ToQFont(f).pixelSize(), -c.height);
    }
}

namespace {

// Captions are measured from letter widths: never narrower than the font draws them, so nothing is
// cut, and wider only by what pairs of letters drawn closer save.
TEST(TextMeasure, WidthsAndLinesNeverFallShortOfWhatIsDrawn) {
    const QFont font = ui::ToQFont(ui::TFont{});
    const QFontMetrics m(font);
    const char* captions[] = {"AVATAR", "Ty Wa r. LT", "Fried Food Boss Hack [K]:", "Shot Origin Y Adjustment:",
                              "# Of Bosses:", "caf\u00e9 \u00bd", "", "  two  blanks  "};
    for (const char* c : captions) {
        const QString t = QString::fromUtf8(c);
        const int drawn = m.horizontalAdvance(t);
        EXPECT_GE(ui::TextWidth(font, t), drawn) << c;
        EXPECT_LE(ui::TextWidth(font, t), drawn + drawn / 8 + 2) << c;
    }
    const QString help = QStringLiteral(
        "The floating bat ghost moves up and down as part of it's movement.  You can control how the "
        "motion behaves below.\nA verylongwordthatcannotbreakanywhereatall runs on.");
    for (int width : {60, 150, 241, 397, 905}) {
        const int drawn = m.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::TextWrapAnywhere, help)
                              .height() / m.lineSpacing();
        EXPECT_GE(ui::WrappedLines(font, help, width), drawn) << width;
        EXPECT_LE(ui::WrappedLines(font, help, width), drawn + 2) << width;
    }
}

}  // namespace

namespace {

// Which device pixel columns of `text` carry ink, drawn in `font` on a picture of device pixel
// ratio `scale`, as a window under that scale factor draws it.
std::vector<bool> InkColumns(const QFont& font, const QString& text, qreal scale) {
    const int width = ui::TextWidth(font, text) + 8, height = QFontMetrics(font).height() + 4;
    QImage picture(qCeil(width * scale), qCeil(height * scale), QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(2, 2, width, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    std::vector<bool> ink(static_cast<std::size_t>(picture.width()), false);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != QColor(Qt::white).rgb()) ink[static_cast<std::size_t>(x)] = true;
    return ink;
}

int LastInk(const std::vector<bool>& ink) {
    for (int x = static_cast<int>(ink.size()) - 1; x >= 0; --x)
        if (ink[static_cast<std::size_t>(x)]) return x;
    return -1;
}

// A word reads as one when no letter stands off from the next: the blank columns after each "w"
// (whose advance the font's hinting once stretched) are no wider than the widest gap that follows
// any other letter of the word, at every scale factor a screen may use.
TEST(TextMeasure, WordsHoldTogetherAtEveryScale) {
    const QFont font = ui::ToQFont(ui::TFont{});
    for (qreal scale : {1.0, 1.5, 2.0}) {
        for (const char* w : {"Alter Doorways", "Crawling Left Hack", "knows", "down"}) {
            const QString word = QString::fromLatin1(w);
            const std::vector<bool> whole = InkColumns(font, word, scale);
            int widestW = 0, widestOther = 0;
            for (int i = 0; i + 1 < word.size(); ++i) {
                if (word[i] == QLatin1Char(' ') || word[i + 1] == QLatin1Char(' ')) continue;
                // The ink of the first i + 1 letters ends where letter i ends in the whole word.
                const int end = LastInk(InkColumns(font, word.left(i + 1), scale));
                int next = end + 1;
                while (next < static_cast<int>(whole.size()) && !whole[static_cast<std::size_t>(next)]) ++next;
                const int gap = next - end - 1;
                int& widest = word[i] == QLatin1Char('w') ? widestW : widestOther;
                widest = std::max(widest, gap);
            }
            EXPECT_LE(widestW, widestOther) << w << " at scale " << scale;
        }
    }
}

}  // namespace

// The panel bevel is drawn by our own fast route; it must give exactly the style's pixels, at
// every scale a screen may have and for every panel size the pages use, and fall back where it
// could not.
TEST(Bevel, SameDevicePixelsAsTheStyleAtEveryScale) {
    const QPalette pal;
    const QColor light = pal.light().color(), dark = pal.dark().color();
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        for (int w = 3; w <= 80; ++w) {
            for (int h : {3, 4, 5, 25, 33, 41, 65, 66, 131}) {
                const QSize device(qCeil(w * ratio) + 2, qCeil(h * ratio) + 2);
                QImage style(device, QImage::Format_RGB32), ours(device, QImage::Format_RGB32);
                for (QImage* img : {&style, &ours}) {
                    img->fill(Qt::black);
                    img->setDevicePixelRatio(ratio);
                }
                {
                    QPainter p(&style);
                    qDrawShadePanel(&p, 0, 0, w, h, pal, false, 1, nullptr);
                }
                QPainter p(&ours);
                ASSERT_TRUE(ui::DrawRaisedBevel(p, w, h, ratio, light, dark));
                p.end();
                ASSERT_EQ(ours, style) << "scale " << ratio << ", " << w << " x " << h;
            }
        }
    }
}

TEST(Bevel, LeavesToTheStyleWhatItCouldDrawOtherwise) {
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(Qt::black);
    const QImage before = img;
    QPainter p(&img);
    const struct {
        int w, h;
        qreal ratio;
    } cases[] = {{2, 40, 1}, {40, 2, 1}, {0, 0, 2}, {40, 40, 1.1}, {40, 40, 1.33}};
    for (const auto& c : cases) EXPECT_FALSE(ui::DrawRaisedBevel(p, c.w, c.h, c.ratio, Qt::white, Qt::gray));
    p.end();
    EXPECT_EQ(img, before);
}
