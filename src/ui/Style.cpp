#include "Style.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {

namespace {

// WCAG's contrast ratio of two colours: 1 for none, 21 for black on white.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Of `choices`, the colour that stands out most from `ground`.
QColor StandsOutMost(const QColor& ground, std::initializer_list<QColor> choices) {
    return *std::max_element(choices.begin(), choices.end(), [&](const QColor& a, const QColor& b) {
        return Contrast(a, ground) < Contrast(b, ground);
    });
}

// The inner band's two blues. The dark one stands 5:1 or more from every shade of a list's face it
// lies over, the blend of the outline into the face where the outline ends within a device pixel
// among them (15.6:1 from the face itself); the light one stands 8:1 from the maroon page.
const QColor kDarkBlue(0x00, 0x00, 0x60);
const QColor kLightBlue(0xC0, 0xE0, 0xFF);

// The ring's depth in logical pixels.
constexpr int kRingLogical = 2;

// Where the focus ring lies on a control, in the device pixels of the picture it is painted in. Qt
// places a widget there at its logical place in its window times the ratio, and clips its paint to
// the pixels between its edges so placed, each rounded to the nearest pixel: at a fractional ratio
// a control covers a pixel more or fewer than its size times the ratio, hanging on where it stands,
// and the ring is laid out in the pixels it really covers.
struct Ring {
    QRect pixels;  // the device pixels the control covers
    QRectF rim;    // where Qt's style draws the control's rim, in device pixels
    int depth = 0; // two logical pixels
    // How deep the outer band lies on each side: the device pixels that the control's outline, the
    // logical pixel along its rim, covers more than half of. At a fractional scale an outline may
    // end within a device pixel that the control still covers.
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The ring of a control of `size` logical pixels that covers `pixels`, at `ratio`. Qt's style draws
// a control's rim into a picture of its own, at the control's size times the ratio, and lays the
// picture on whole pixels: from the control's first one.
Ring RingOf(const QRect& pixels, QSize size, qreal ratio) {
    constexpr double kSlack = 1e-6;
    Ring r;
    r.pixels = pixels;
    r.rim = QRectF(pixels.topLeft(), QSizeF(size) * ratio);
    r.depth = qRound(kRingLogical * ratio);
    const auto band = [&](int d) { return std::clamp(d, 1, std::max(1, r.depth - 1)); };
    // From a near edge at `edge`, first pixel `first`: the pixels before edge + ratio - 1/2. From a
    // far edge, last pixel `last`: the pixels after edge - ratio - 1/2.
    const auto nearSide = [&](double edge, int first) {
        return band(static_cast<int>(std::ceil(edge + ratio - 0.5 - kSlack)) - first);
    };
    const auto farSide = [&](double edge, int last) {
        return band(last - static_cast<int>(std::floor(edge - ratio - 0.5 + kSlack)));
    };
    r.left = nearSide(r.rim.left(), pixels.left());
    r.top = nearSide(r.rim.top(), pixels.top());
    r.right = farSide(r.rim.right(), pixels.right());
    r.bottom = farSide(r.rim.bottom(), pixels.bottom());
    return r;
}

// The device pixels that `logical` covers where `toDevice` places it: Qt clips a widget's paint so,
// each edge rounded to the nearest pixel.
QRect PixelsOf(const QRect& logical, const QTransform& toDevice) {
    const QRectF edges = toDevice.mapRect(QRectF(logical));
    return QRect(QPoint(qRound(edges.left()), qRound(edges.top())),
                 QPoint(qRound(edges.right()) - 1, qRound(edges.bottom()) - 1));
}

// The widest rectangle of a control of `size`, in its logical pixels, whose device pixels all lie
// inside the ring wherever the control stands in its window: a child there (a list's typing field),
// or a part drawn there, leaves it whole. A child's edges are rounded as the control's are, so that
// an inset of n logical pixels leaves at least floor(n * ratio) device pixels before them, whatever
// the fraction the control's edge falls on: n is the fewest that leave the ring's depth.
QRect InsideRing(QSize size, qreal ratio) {
    constexpr double kSlack = 1e-6;
    const int inset = static_cast<int>(std::ceil(qRound(kRingLogical * ratio) / ratio - kSlack));
    return QRect(inset, inset, std::max(0, size.width() - 2 * inset), std::max(0, size.height() - 2 * inset));
}

qreal RatioOf(const QWidget* w) { return w ? w->devicePixelRatioF() : qApp->devicePixelRatio(); }

// A rounded corner of a control's rim, as Qt's style draws a list's: the outline, a logical pixel
// wide, curves about a centre two and a half logical pixels in from either edge, and the face it
// holds reaches a logical pixel and a half from that centre.
constexpr double kRimCentre = 2.5, kRimFace = 1.5;

// Draws the ring over the control `option` draws, whose inner band lies over the colour of `under`,
// in the device pixels the control covers where the painter stands.
void PaintRing(const QStyleOption* option, QPainter* p, QPalette::ColorRole under) {
    const QTransform toDevice = p->deviceTransform();
    const qreal ratio = toDevice.m11();
    const Ring r = RingOf(PixelsOf(option->rect, toDevice), option->rect.size(), ratio);
    const QTransform fromDevice = toDevice.inverted();
    const QColor outer = StandsOutMost(option->palette.color(QPalette::Window), {Qt::white, Qt::black});
    const QColor inner = StandsOutMost(option->palette.color(under), {kDarkBlue, kLightBlue});
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    // Device pixels x0 to x1 and y0 to y1, counted from the control's first.
    const auto fill = [&](int x0, int y0, int x1, int y1, const QColor& colour) {
        const QRectF pixels(r.pixels.left() + x0, r.pixels.top() + y0, x1 - x0, y1 - y0);
        p->fillRect(fromDevice.mapRect(pixels), colour);
    };
    const int across = r.pixels.width(), down = r.pixels.height(), depth = r.depth;
    fill(0, 0, across, r.top, outer);
    fill(0, down - r.bottom, across, down, outer);
    fill(0, r.top, r.left, down - r.bottom, outer);
    fill(across - r.right, r.top, across, down - r.bottom, outer);
    fill(r.left, r.top, across - r.right, depth, inner);
    fill(r.left, down - depth, across - r.right, down - r.bottom, inner);
    fill(r.left, depth, depth, down - depth, inner);
    fill(across - depth, depth, across - r.right, down - depth, inner);
    // Where the rim is rounded, the inner band lies over the rim's dark curve as much as over the face:
    // a pixel of it whose centre lies beyond the face's rounding takes the outer band's colour.
    const int reach = static_cast<int>(std::ceil(kRimCentre * ratio));
    for (const bool left : {true, false})
        for (const bool top : {true, false})
            for (int i = 0; i < reach; ++i)
                for (int j = 0; j < reach; ++j) {
                    // The pixel i across and j down from the corner, and its centre's distances in
                    // logical pixels from the control's two edges there.
                    const int x = left ? i : across - 1 - i, y = top ? j : down - 1 - j;
                    const double cx = r.pixels.left() + x + 0.5, cy = r.pixels.top() + y + 0.5;
                    const double dx = (left ? cx - r.rim.left() : r.rim.right() - cx) / ratio;
                    const double dy = (top ? cy - r.rim.top() : r.rim.bottom() - cy) / ratio;
                    const bool innerBand = std::min(i, j) < depth && i >= (left ? r.left : r.right) &&
                                           j >= (top ? r.top : r.bottom);
                    if (innerBand && dx < kRimCentre && dy < kRimCentre &&
                        std::hypot(kRimCentre - dx, kRimCentre - dy) > kRimFace)
                        fill(x, y, x + 1, y + 1, outer);
                }
    p->restore();
}

// The controls a keyboard user walks to, as Qt draws each whole, with what the ring's inner band
// lies over: the face the control draws, or, for a button that stands on the page with its
// indicator, the page.
struct ComplexStop {
    QStyle::ComplexControl control;
    QPalette::ColorRole under;
};
constexpr ComplexStop kComplexStops[] = {{QStyle::CC_ComboBox, QPalette::Button}};

struct Stop {
    QStyle::ControlElement element;
    QPalette::ColorRole under;
};
constexpr Stop kStops[] = {
    {QStyle::CE_PushButton, QPalette::Button}, {QStyle::CE_RadioButton, QPalette::Window},
    {QStyle::CE_CheckBox, QPalette::Window}};

// A button drawn as an indicator beside its caption, by the parts Qt's style draws it from.
struct IndicatorButton {
    QStyle::ControlElement whole;
    QStyle::SubElement indicator, contents, focus, click;
    QStyle::PrimitiveElement mark;
    QStyle::ControlElement label;
};
constexpr IndicatorButton kIndicatorButtons[] = {
    {QStyle::CE_RadioButton, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents,
     QStyle::SE_RadioButtonFocusRect, QStyle::SE_RadioButtonClickRect, QStyle::PE_IndicatorRadioButton,
     QStyle::CE_RadioButtonLabel},
    {QStyle::CE_CheckBox, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxFocusRect,
     QStyle::SE_CheckBoxClickRect, QStyle::PE_IndicatorCheckBox, QStyle::CE_CheckBoxLabel},
};

// The row of `table` for `kind`, or null.
template <class Row, std::size_t N, class Kind>
const Row* Find(const Row (&table)[N], Kind kind, Kind Row::*field) {
    for (const Row& row : table)
        if (row.*field == kind) return &row;
    return nullptr;
}

// `option` as it is without the focus: Qt's style draws the control so, and the ring alone shows
// the focus. Handed to `draw`.
template <class Draw>
void WithoutFocus(const QStyleOption* option, Draw draw) {
    const auto unfocused = [&](const auto* typed) {
        auto copy = *typed;
        copy.state &= ~QStyle::State_HasFocus;
        draw(&copy);
    };
    if (const auto* o = qstyleoption_cast<const QStyleOptionComboBox*>(option)) return unfocused(o);
    if (const auto* o = qstyleoption_cast<const QStyleOptionButton*>(option)) return unfocused(o);
    draw(option);
}

class EditorStyle : public QProxyStyle {
public:
    explicit EditorStyle(QStyle* qt) : QProxyStyle(qt) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* w) const override {
        // The ring shows the focus; Qt's own frame for it is drawn nowhere.
        if (element == PE_FrameFocusRect) return;
        QProxyStyle::drawPrimitive(element, option, p, w);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* w) const override {
        const ComplexStop* stop = Find(kComplexStops, control, &ComplexStop::control);
        if (!stop || !(option->state & State_HasFocus))
            return QProxyStyle::drawComplexControl(control, option, p, w);
        WithoutFocus(option, [&](const QStyleOption* o) {
            QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o), p, w);
        });
        PaintRing(option, p, stop->under);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* w) const override {
        const Stop* stop = Find(kStops, element, &Stop::element);
        if (!stop) return QProxyStyle::drawControl(element, option, p, w);
        WithoutFocus(option, [&](const QStyleOption* o) {
            // Qt's own style places a button's indicator and caption by its own rectangles, not by
            // the ones given here: the button is drawn from its parts.
            const IndicatorButton* b = Find(kIndicatorButtons, element, &IndicatorButton::whole);
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(o);
            if (!b || !button) return QProxyStyle::drawControl(element, o, p, w);
            QStyleOptionButton part = *button;
            part.rect = subElementRect(b->indicator, button, w);
            proxy()->drawPrimitive(b->mark, &part, p, w);
            part.rect = subElementRect(b->contents, button, w);
            proxy()->drawControl(b->label, &part, p, w);
        });
        if (option->state & State_HasFocus) PaintRing(option, p, stop->under);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* w) const override {
        QRect r = QProxyStyle::subControlRect(control, option, part, w);
        const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        // The typing field is a control of its own, drawn over the list's ring: it keeps inside it.
        if (control == CC_ComboBox && part == SC_ComboBoxEditField && list && list->editable)
            r &= InsideRing(option->rect.size(), RatioOf(w)).translated(option->rect.topLeft());
        return r;
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* w) const override {
        for (const IndicatorButton& b : kIndicatorButtons) {
            if (element != b.indicator && element != b.contents && element != b.focus && element != b.click) continue;
            const QRect inside = InsideRing(option->rect.size(), RatioOf(w)).translated(option->rect.topLeft());
            const QRect qtIndicator = QProxyStyle::subElementRect(b.indicator, option, w);
            const QRect qtContents = QProxyStyle::subElementRect(b.contents, option, w);
            // The indicator at the left inside the ring, as large as Qt draws it where the ring leaves
            // room, centred in the height the ring leaves. The ring takes two logical pixels off the
            // caption's right end, and the caption moves by as many into the gap Qt leaves before it,
            // so that a caption Qt draws whole ("Tile 40") still ends inside the ring.
            const int side = std::min({qtIndicator.width(), qtIndicator.height(), inside.height()});
            const QRect indicator(inside.left(), inside.top() + (inside.height() - side) / 2, side, side);
            const int shift = -kRingLogical;
            QRect contents = qtContents.translated(shift, 0);
            contents.setLeft(std::max(contents.left(), indicator.right() + 1));
            contents.setRight(std::min(contents.right(), inside.right()));
            if (element == b.indicator) return indicator;
            if (element == b.contents) return contents;
            const QRect focus = QProxyStyle::subElementRect(b.focus, option, w).translated(shift, 0) & inside;
            return element == b.focus ? focus : indicator | focus;
        }
        return QProxyStyle::subElementRect(element, option, w);
    }

    void polish(QWidget* w) override {
        QProxyStyle::polish(w);
        if (qobject_cast<QComboBox*>(w)) w->installEventFilter(this);
    }
    using QProxyStyle::polish;

    void unpolish(QWidget* w) override {
        if (qobject_cast<QComboBox*>(w)) w->removeEventFilter(this);
        QProxyStyle::unpolish(w);
    }
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The typing field's rectangle is counted in device pixels: on a screen of another scale Qt
        // keeps the field where it was, and the list lays it out anew as after a resize.
        bool moved = e->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        moved = moved || e->type() == QEvent::DevicePixelRatioChange;
#endif
        if (auto* list = qobject_cast<QComboBox*>(o); moved && list && list->lineEdit()) {
            QResizeEvent again(list->size(), list->size());
            QCoreApplication::sendEvent(list, &again);
        }
        return QProxyStyle::eventFilter(o, e);
    }
};

}  // namespace

void InstallStyle() {
    QApplication::setStyle(new EditorStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace ui
