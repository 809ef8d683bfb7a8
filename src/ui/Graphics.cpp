#include "Graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace ui {

namespace {

// A rectangle with Right <= Left or Bottom <= Top covers nothing. QRect would swap the edges of
// such a rectangle when intersecting, so it is turned away before.
QRect Clip(const TRect& r, const QImage& img) {
    if (r.Right <= r.Left || r.Bottom <= r.Top) return {};
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)).intersected(img.rect());
}

}  // namespace

QFont ToQFont(const TFont& f) {
    // The Windows fonts the layout was made with are not here; a plain sans font of the same
    // pixel height stands in, drawn without smoothing and fully hinted so that text pixels are
    // exact colours and stems sharp. Arimo has the widths of the original's sans fonts, so
    // captions fit the widths the layout gives them, and its hinting keeps every letter's
    // designed advance: letters spaced to whole pixels at the size asked stay evenly spaced when a
    // scaled window draws them larger. (Liberation Sans, of the same widths, hints "w" two pixels
    // wider at 11 pixels, so words fell apart after it.) The others serve where it is missing.
    QFont q(QStringLiteral("Arimo"));
    q.setFamilies({QStringLiteral("Arimo"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    q.setPixelSize(std::max(1, -f.Height()));
    if (f.Name == "System") {
        // "System" is a raster font of one fixed size, heavy, that draws far larger than a small
        // size asks: a bold letter of its height stands in, so that short labels stay legible.
        q.setPixelSize(SystemFontPixels);
        q.setBold(true);
    }
    q.setStyleStrategy(QFont::NoAntialias);
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

namespace {

// The widths of the printable ASCII letters of one font, looked up once.
const std::array<int, 128>& AsciiWidths(const QFont& font) {
    static std::unordered_map<QString, std::array<int, 128>> tables;
    const QString key = font.key();
    auto it = tables.find(key);
    if (it == tables.end()) {
        std::array<int, 128> widths{};
        const QFontMetrics m(font);
        for (int c = 32; c < 127; ++c) widths[static_cast<std::size_t>(c)] = m.horizontalAdvance(QChar(c));
        it = tables.emplace(key, widths).first;
    }
    return it->second;
}

bool PlainAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 32 || c.unicode() > 126) return false;
    return true;
}

}  // namespace

int TextWidth(const QFont& font, const QString& text) {
    if (!PlainAscii(text)) return QFontMetrics(font).horizontalAdvance(text);
    const std::array<int, 128>& widths = AsciiWidths(font);
    int w = 0;
    for (QChar c : text) w += widths[c.unicode()];
    return w;
}

int WrappedLines(const QFont& font, const QString& text, int width) {
    if (!PlainAscii(QString(text).remove(QLatin1Char('\n')))) {
        const QRect r = QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
        return std::max(1, r.height() / std::max(1, QFontMetrics(font).lineSpacing()));
    }
    const std::array<int, 128>& widths = AsciiWidths(font);
    const int space = widths[' '];
    int lines = 0;
    int used = -1;  // -1: the line holds nothing yet
    int word = 0;
    // Greedy filling, word by word; blanks at the end of a line take no room, and a word longer
    // than a line is broken wherever it has to be.
    const auto place = [&] {
        if (used >= 0 && used + space + word <= width) {
            used += space + word;
        } else {
            if (used >= 0) lines += 1;
            used = word;
            while (used > width && width > 0) {
                lines += 1;
                used -= width;
            }
        }
        word = 0;
    };
    for (QChar c : text) {
        if (c == QLatin1Char(' ')) {
            place();
        } else if (c == QLatin1Char('\n')) {
            place();
            lines += 1;
            used = -1;
        } else {
            word += widths[c.unicode()];
        }
    }
    place();
    return lines + 1;
}

bool DrawRaisedBevel(QPainter& p, int width, int height, qreal ratio, const QColor& light, const QColor& dark) {
    if (width < 3 || height < 3 || ratio * 4 != std::floor(ratio * 4)) return false;
    // In device pixels, with the edges rounded and the line width scaled as the style does.
    const int w = qRound(ratio * width), h = qRound(ratio * height), lw = qRound(ratio);
    p.save();
    p.scale(1 / ratio, 1 / ratio);
    // Each of the style's lines, both ends included, in either order.
    const auto line = [&p](int x1, int y1, int x2, int y2, const QColor& c) {
        p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))), c);
    };
    for (int i = 0; i < lw; ++i) line(0, i, w - 2 - i, i, light);                  // top
    for (int i = 0; i < lw; ++i) line(i, h - 2, i, lw - i, light);                 // left
    for (int i = 0; i < lw; ++i) line(i, h - 1 - i, w - 1, h - 1 - i, dark);       // bottom
    for (int i = 0; i < lw; ++i) line(w - 1 - i, i, w - 1 - i, h - lw - 1, dark);  // right
    p.restore();
    return true;
}

const QImage& DevicePicture::Of(const QImage& picture, qreal ratio) {
    const int k = static_cast<int>(ratio);
    if (k < 2 || k != ratio || picture.isNull()) return picture;
    // The key changes with every write to the picture's pixels, whoever makes it, so the copy is
    // never stale. Making it and drawing it unscaled costs less than Qt's scaled drawing, even for
    // a picture painted only once.
    const qint64 key = picture.cacheKey();
    if (key == copied_ && device_.devicePixelRatio() == k) return device_;
    const int w = picture.width(), h = picture.height();
    if (device_.width() != w * k || device_.height() != h * k || device_.format() != picture.format())
        device_ = QImage(w * k, h * k, picture.format());
    device_.setDevicePixelRatio(k);
    uchar* const bits = device_.bits();
    const qsizetype stride = device_.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * k * stride);
        if (k == 2) {
            // The common high-density scale, in a loop the compiler can widen.
            for (int x = 0; x < w; ++x) out[2 * x] = out[2 * x + 1] = in[x];
        } else {
            for (int x = 0; x < w; ++x)
                for (int i = 0; i < k; ++i) out[x * k + i] = in[x];
        }
        for (int j = 1; j < k; ++j)
            std::copy_n(out, static_cast<qsizetype>(w) * k,
                        reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(out) + j * stride));
    }
    copied_ = key;
    return device_;
}

void TBitmap::SetSize(int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    if (w == Width() && h == Height()) return;
    width_ = w;
    height_ = h;
    QImage next;
    if (w > 0 && h > 0) {
        next = QImage(w, h, QImage::Format_RGB32);
        next.fill(ToQRgb(NewPixelColor));
        const int cw = std::min(w, image_.width()), ch = std::min(h, image_.height());
        for (int y = 0; y < ch; ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), cw,
                        reinterpret_cast<QRgb*>(next.scanLine(y)));
    }
    image_ = std::move(next);
    Changed();
}

TColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0xFFFFFFFFu;
    return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void TCanvas::FillRect(const TRect& r) {
    QImage& img = target_.Image();
    const QRect c = Clip(r, img);
    if (c.isEmpty()) return;
    const QRgb v = ToQRgb(BrushColor);
    for (int y = c.top(); y <= c.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(img.scanLine(y)) + c.left(), c.width(), v);
    target_.Changed();
}

void TCanvas::FrameRect(const TRect& r) {
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    const TColor keep = BrushColor;
    TBitmap& t = target_;
    QImage& img = t.Image();
    const QRgb v = ToQRgb(BrushColor);
    auto put = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
            reinterpret_cast<QRgb*>(img.scanLine(y))[x] = v;
    };
    for (int x = r.Left; x < r.Right; ++x) {
        put(x, r.Top);
        put(x, r.Bottom - 1);
    }
    for (int y = r.Top; y < r.Bottom; ++y) {
        put(r.Left, y);
        put(r.Right - 1, y);
    }
    BrushColor = keep;
    t.Changed();
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& source) {
    if (source.Empty()) return;
    const int dw = r.Right - r.Left, dh = r.Bottom - r.Top;
    if (dw <= 0 || dh <= 0) return;
    QImage& img = target_.Image();
    const QImage& src = source.Image();
    const int sw = src.width(), sh = src.height();
    const QRect c = Clip(r, img);
    if (c.isEmpty()) return;
    const bool skip = source.Transparent;
    const QRgb key = ToQRgb(source.TransparentColor);
    // Every page draws hundreds of tiles at once: the rows are reached through the images' bits,
    // fetched once, and a target row that takes the same source row as the one above is a copy.
    uchar* const bits = img.bits();
    const qsizetype outStride = img.bytesPerLine();
    const uchar* const inBits = src.constBits();
    const qsizetype inStride = src.bytesPerLine();
    // The source column of each target column, worked out once for the whole drawing.
    // A picture drawn unstretched across needs none: its rows are copied as they are.
    const bool across = !skip && sw == dw;
    thread_local std::vector<int> columns;
    const std::size_t n = static_cast<std::size_t>(c.width());
    if (!across) {
        columns.resize(n);
        for (int x = c.left(); x <= c.right(); ++x)
            columns[static_cast<std::size_t>(x - c.left())] =
                static_cast<int>(static_cast<long long>(x - r.Left) * sw / dw);
    }
    int lastRow = -1;
    const QRgb* lastOut = nullptr;
    for (int y = c.top(); y <= c.bottom(); ++y) {
        const int sy = static_cast<int>(static_cast<long long>(y - r.Top) * sh / dh);
        QRgb* out = reinterpret_cast<QRgb*>(bits + y * outStride) + c.left();
        if (!skip && sy == lastRow) {
            std::copy_n(lastOut, n, out);
        } else {
            const QRgb* in = reinterpret_cast<const QRgb*>(inBits + sy * inStride);
            if (across) {
                std::copy_n(in + (c.left() - r.Left), n, out);
            } else if (skip) {
                for (std::size_t i = 0; i < n; ++i) {
                    const QRgb p = in[columns[i]];
                    if (p != key) out[i] = p;
                }
            } else {
                for (std::size_t i = 0; i < n; ++i) out[i] = in[columns[i]];
            }
        }
        lastRow = sy;
        lastOut = out;
    }
    target_.Changed();
}

void TCanvas::Draw(int x, int y, const TBitmap& source) {
    StretchDraw({x, y, x + source.Width(), y + source.Height()}, source);
}

void TCanvas::CopyRect(const TRect& dest, const TBitmap& source, const TRect& src) {
    if (source.Empty()) return;
    const int dw = dest.Right - dest.Left, dh = dest.Bottom - dest.Top;
    const int sw = src.Right - src.Left, sh = src.Bottom - src.Top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    QImage& img = target_.Image();
    const QRect c = Clip(dest, img);
    for (int y = c.top(); y <= c.bottom(); ++y) {
        const int sy = src.Top + static_cast<int>(static_cast<long long>(y - dest.Top) * sh / dh);
        if (sy < 0 || sy >= source.Height()) continue;
        QRgb* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        const QRgb* in = reinterpret_cast<const QRgb*>(source.Image().constScanLine(sy));
        for (int x = c.left(); x <= c.right(); ++x) {
            const int sx = src.Left + static_cast<int>(static_cast<long long>(x - dest.Left) * sw / dw);
            if (sx >= 0 && sx < source.Width()) out[x] = in[sx];
        }
    }
    target_.Changed();
}

int TCanvas::TextWidth(const std::string& text) const {
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(text));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    QImage& img = target_.Image();
    if (img.isNull()) return;
    const QFont f = ToQFont(Font);
    const QFontMetrics m(f);
    const QString s = QString::fromStdString(text);
    const QRect box(x, y, m.horizontalAdvance(s), m.height());
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.fillRect(box, QColor::fromRgb(ToQRgb(BrushColor)));
        p.setFont(f);
        p.setPen(QColor::fromRgb(ToQRgb(Font.Color)));
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
    }
    target_.Changed();
}

void TCanvas::SetPixel(int x, int y, TColor c) {
    QImage& img = target_.Image();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    reinterpret_cast<QRgb*>(img.scanLine(y))[x] = ToQRgb(c);
    target_.Changed();
}

TColor TCanvas::Pixel(int x, int y) const { return target_.Pixel(x, y); }

}  // namespace ui
