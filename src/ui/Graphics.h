#pragma once
#include <functional>
#include <string>

#include <QFont>
#include <QImage>

#include "Colors.h"

class QPainter;

namespace ui {

// Left, Top, Right, Bottom; Right and Bottom are exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// A font by size in points, as at 96 pixels an inch, or by character height in pixels. A height
// that was set is kept exactly: 14 pixels is no whole number of points.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8;
    TColor Color = clWindowText;
    int PixelHeight = 0;  // 0: follows Size

    // The character height in pixels, negative as the platform gives it.
    int Height() const { return PixelHeight > 0 ? -PixelHeight : -((Size * 96 + 36) / 72); }
    void SetHeight(int h) {
        PixelHeight = h < 0 ? -h : h;
        Size = (PixelHeight * 72 + 48) / 96;
    }
};

// The pixel height that the raster font "System" draws at, whatever size is asked.
constexpr int SystemFontPixels = 13;

// The Qt font a control or canvas draws with: no smoothing, so text pixels are exact colours.
QFont ToQFont(const TFont& f);

// The width of a caption on one line: the sum of its letters' widths. Never less than what the
// font really draws (pairs drawn closer only make it wider, by a pixel or two), and far cheaper to
// work out for the hundreds of captions a page makes at once.
int TextWidth(const QFont& font, const QString& text);
// How many lines `text` takes, word-wrapped at `width` pixels; never fewer than the font draws.
int WrappedLines(const QFont& font, const QString& text, int width);

// The raised one-pixel bevel of a panel, light along the top and left, dark along the bottom and
// right, exactly as the style draws it, but as rectangles in device pixels: the style's line
// drawing costs many times as much, and a page shows over a hundred panels. Returns false, drawing
// nothing, where the pixels could differ from the style's (a panel under 3 pixels, or a scale
// that is no whole number of quarters); the caller then has the style draw it.
bool DrawRaisedBevel(QPainter& p, int width, int height, qreal ratio, const QColor& light, const QColor& dark);

class TBitmap;

// A picture as a screen shows it. At a whole-number scale above 1 each pixel is a square of
// device pixels: the picture is drawn from a copy at that size, made again only when the picture
// changes, which is a plain copy where scaling it at every paint costs several times as much. At
// other scales the picture itself is drawn, as Qt places it.
class DevicePicture {
public:
    const QImage& Of(const QImage& picture, qreal ratio);

private:
    QImage device_;
    qint64 copied_ = 0;   // the picture the copy is of
};

// Draws into one bitmap. Every change reports to the bitmap's owner so that a control can repaint.
class TCanvas {
public:
    explicit TCanvas(TBitmap& target) : target_(target) {}

    TColor BrushColor = clWhite;
    TFont Font;

    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    // Nearest neighbour: source pixel = floor(dest * srcSize / destSize).
    void StretchDraw(const TRect& r, const TBitmap& source);
    // Unscaled, at (x, y); a transparent source skips its transparent colour.
    void Draw(int x, int y, const TBitmap& source);
    void CopyRect(const TRect& dest, const TBitmap& source, const TRect& src);
    // Text over an opaque box in the brush colour, in the font's colour.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    void SetPixel(int x, int y, TColor c);
    TColor Pixel(int x, int y) const;

private:
    TBitmap& target_;
};

class TBitmap {
public:
    // The colour that pixels gained by growing a bitmap get.
    static constexpr TColor NewPixelColor = clWhite;

    TBitmap() : canvas_(*this) {}
    TBitmap(int w, int h) : canvas_(*this) { SetSize(w, h); }
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return image_.isNull(); }
    // Changing a side keeps the existing pixels at the top left.
    void SetWidth(int w) { SetSize(w, Height()); }
    void SetHeight(int h) { SetSize(Width(), h); }
    void SetSize(int w, int h);

    bool Transparent = false;
    TColor TransparentColor = clMaroon;

    TCanvas& Canvas() { return canvas_; }
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    TColor Pixel(int x, int y) const;

    // Called after every drawing operation on this bitmap.
    std::function<void()> OnChange;
    void Changed() {
        if (OnChange) OnChange();
    }

private:
    QImage image_;
    int width_ = 0, height_ = 0;  // kept apart: a bitmap may be 0 wide and 8 high for a while
    TCanvas canvas_;
};

}  // namespace ui
