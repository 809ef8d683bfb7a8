#include "Style.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QResizeEvent>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

#include "DevicePixels.h"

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

// Where the focus ring lies on a control, in the device pixels of the picture it is painted in. Qt
// places a widget there at its logical place in its window times the ratio, and clips its paint to
// the pixels between its edges so placed, each rounded to the nearest pixel: at a fractional ratio
// a control covers a pixel more or fewer than its size times the ratio, hanging on where it stands,
// and the ring is laid out in the pixels it really covers.
struct Ring {
    QRect pixels;  // the device pixels the control covers
    QRectF rim;    // where Qt's style draws the control's rim, in device pixels
    int depth = 0; // two logical pixels
    // How deep the outer band lies, alike on every side so that the ring reads the same all round:
    // the whole device pixels in a logical pixel, the fewest that the control's outline, the logical
    // pixel along its rim, shows at the control's edge wherever that edge falls. Qt's style draws
    // the outline from the control's first pixel, and on a far side, where the edge falls within a
    // device pixel, a pixel further in or cut short: the outer band lies over the outline alone, and
    // the inner band over the face or, where the outline reaches further, over its dark innermost
    // pixels, which the outer band beside it stands out from.
    int outer = 0;
};

// The ring of a control of `size` logical pixels that covers `pixels`, at `ratio`. Qt's style draws
// a control's rim into a picture of its own, at the control's size times the ratio, and lays the
// picture on whole pixels: from the control's first one.
Ring RingOf(const QRect& pixels, QSize size, qreal ratio) {
    constexpr double kSlack = 1e-6;
    Ring r;
    r.pixels = pixels;
    r.rim = QRectF(pixels.topLeft(), QSizeF(size) * ratio);
    r.depth = qRound(kRingDepth * ratio);
    // One pixel of each band at least.
    r.outer = std::clamp(static_cast<int>(std::floor(ratio + kSlack)), 1, std::max(1, r.depth - 1));
    return r;
}

// The device pixels that `logical` covers where `toDevice` places it: Qt clips a widget's paint so,
// each edge rounded to the nearest pixel.
QRect PixelsOf(const QRect& logical, const QTransform& toDevice) {
    return DevicePixels(toDevice.mapRect(QRectF(logical)));
}

// The widest rectangle of a control of `size`, in its logical pixels, whose device pixels all lie
// inside the ring wherever the control stands in its window: a child there (a list's typing field),
// or a part drawn there, leaves it whole. A child's edges are rounded as the control's are, so that
// an inset of n logical pixels leaves at least floor(n * ratio) device pixels before them, whatever
// the fraction the control's edge falls on: n is the fewest that leave the ring's depth.
QRect InsideRing(QSize size, qreal ratio) {
    constexpr double kSlack = 1e-6;
    const int inset = static_cast<int>(std::ceil(qRound(kRingDepth * ratio) / ratio - kSlack));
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
    const int across = r.pixels.width(), down = r.pixels.height(), depth = r.depth, edge = r.outer;
    fill(0, 0, across, edge, outer);
    fill(0, down - edge, across, down, outer);
    fill(0, edge, edge, down - edge, outer);
    fill(across - edge, edge, across, down - edge, outer);
    fill(edge, edge, across - edge, depth, inner);
    fill(edge, down - depth, across - edge, down - edge, inner);
    fill(edge, depth, depth, down - depth, inner);
    fill(across - depth, depth, across - edge, down - depth, inner);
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
                    const bool innerBand = std::min(i, j) < depth && std::min(i, j) >= edge;
                    if (innerBand && dx < kRimCentre && dy < kRimCentre &&
                        std::hypot(kRimCentre - dx, kRimCentre - dy) > kRimFace)
                        fill(x, y, x + 1, y + 1, outer);
                }
    p->restore();
}

// The controls a keyboard user walks to, as Qt draws each whole, with what the ring's inner band
// lies over: the face the control draws, or, for a button that stands on the page with its
// indicator, the page; and the kind of widget that is so drawn.
struct ComplexStop {
    QStyle::ComplexControl control;
    QPalette::ColorRole under;
    const QMetaObject* kind;
};
constexpr ComplexStop kComplexStops[] = {{QStyle::CC_ComboBox, QPalette::Button, &QComboBox::staticMetaObject},
                                         {QStyle::CC_ToolButton, QPalette::Button, &QToolButton::staticMetaObject}};

struct Stop {
    QStyle::ControlElement element;
    QPalette::ColorRole under;
    const QMetaObject* kind;
};
constexpr Stop kStops[] = {
    {QStyle::CE_PushButton, QPalette::Button, &QPushButton::staticMetaObject},
    {QStyle::CE_RadioButton, QPalette::Window, &QRadioButton::staticMetaObject},
    {QStyle::CE_CheckBox, QPalette::Window, &QCheckBox::staticMetaObject}};

// Whether `w` is of a kind the style rings.
bool Ringed(const QWidget* w) {
    if (!w) return false;
    const auto is = [&](const auto& stop) { return w->metaObject()->inherits(stop.kind); };
    return std::any_of(std::begin(kComplexStops), std::end(kComplexStops), is) ||
           std::any_of(std::begin(kStops), std::end(kStops), is);
}

// Whether `w` is an item view that has the keyboard and no current entry in sight to show it by the
// ring around: none (the places of Qt's file dialog, a folder just opened in its file list), or one
// scrolled wholly out of sight, whose ring Qt paints nowhere. It shows it by the ring along its own
// edge.
bool NoCurrentEntryInSight(const QWidget* w) {
    const auto* view = qobject_cast<const QAbstractItemView*>(w);
    if (!view || !view->hasFocus()) return false;
    const QModelIndex current = view->currentIndex();
    return !current.isValid() || !view->visualRect(current).intersects(view->viewport()->rect());
}

// The name of an item view's note of whether its edge, the frame around its contents, was last
// painted whole with the ring along it. The style's notes on widgets share one prefix.
constexpr char kEdgeRinged[] = "drovnikRingAlongEdge";

// A button drawn as an indicator beside its caption: the size Qt asks of it, and the parts Qt's
// style lays it out in.
struct IndicatorButton {
    QStyle::ControlElement whole;
    QStyle::ContentsType size;
    QStyle::SubElement parts[4];
};
constexpr IndicatorButton kIndicatorButtons[] = {
    {QStyle::CE_RadioButton, QStyle::CT_RadioButton,
     {QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonFocusRect,
      QStyle::SE_RadioButtonClickRect}},
    {QStyle::CE_CheckBox, QStyle::CT_CheckBox,
     {QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxFocusRect,
      QStyle::SE_CheckBoxClickRect}},
};

// The indicator button of `part`, one of the parts it is laid out in, or null.
const IndicatorButton* ButtonOfPart(QStyle::SubElement part) {
    for (const IndicatorButton& b : kIndicatorButtons)
        if (std::find(std::begin(b.parts), std::end(b.parts), part) != std::end(b.parts)) return &b;
    return nullptr;
}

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
    if (const auto* o = qstyleoption_cast<const QStyleOptionToolButton*>(option)) return unfocused(o);
    if (const auto* o = qstyleoption_cast<const QStyleOptionButton*>(option)) return unfocused(o);
    draw(option);
}

// The marker of a button that keeps the ring's room, which the style reads: set by KeepRingRoom alone.
constexpr char kKeepsRingRoom[] = "drovnikRingRoom";

bool KeepsRingRoom(const QWidget* w) { return w && w->property(kKeepsRingRoom).toBool(); }

// While no ring shows, a button's room is the page's, as it was before the ring: a press or the
// pointer there reaches what lies beneath. The ring shows exactly while the button has the focus.
void FitRoom(QWidget* button) {
    if (button->hasFocus())
        button->clearMask();
    else
        button->setMask(QRegion(button->rect().marginsRemoved(kRingRoom)));
}

// Keeps a button's room masked off whenever its size or its focus changes.
class RoomMask : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::Resize || t == QEvent::FocusIn || t == QEvent::FocusOut) FitRoom(static_cast<QWidget*>(o));
        return QObject::eventFilter(o, e);
    }
};

// `option`, that of `w`, a button, with the rectangle inside the ring's room where `w` keeps it,
// handed to `use`: Qt's style lays out and draws the button there as a button of that rectangle, its
// indicator and caption where it draws them on a button placed there, and leaves the room around
// them to the ring. Qt's own buttons keep none.
template <class Use>
auto InRoom(const QStyleOption* option, const QWidget* w, Use use) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option); button && KeepsRingRoom(w)) {
        QStyleOptionButton inside = *button;
        inside.rect = inside.rect.marginsRemoved(kRingRoom);
        return use(&inside);
    }
    return use(option);
}

class EditorStyle : public QProxyStyle {
public:
    explicit EditorStyle(QStyle* qt) : QProxyStyle(qt) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* w) const override {
        // The ring shows the focus on the kinds it is drawn on; an item view shows it by the ring
        // where Qt draws its faint frame (around the current entry, or along the view's edge while
        // it has none in sight); every other kind shows Qt's own frame.
        if (element == PE_FrameFocusRect && Ringed(w)) return;
        if (element == PE_FrameFocusRect && qobject_cast<const QAbstractItemView*>(w))
            return PaintRing(option, p, QPalette::Base);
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
        // A control drawn flat, raised only under the pointer (a tool button of Qt's dialogs), shows
        // the page where its face would be.
        PaintRing(option, p, option->state & State_AutoRaise ? QPalette::Window : stop->under);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* w) const override {
        const Stop* stop = Find(kStops, element, &Stop::element);
        if (!stop) {
            QProxyStyle::drawControl(element, option, p, w);
            if (element == CE_ShapedFrame && NoCurrentEntryInSight(w)) {
                QStyleOptionFocusRect frame;
                frame.QStyleOption::operator=(*option);
                proxy()->drawPrimitive(PE_FrameFocusRect, &frame, p, w);
            }
            return;
        }
        WithoutFocus(option, [&](const QStyleOption* o) {
            if (!Find(kIndicatorButtons, element, &IndicatorButton::whole))
                return QProxyStyle::drawControl(element, o, p, w);
            InRoom(o, w, [&](const QStyleOption* inside) { QProxyStyle::drawControl(element, inside, p, w); });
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
        if (!ButtonOfPart(element)) return QProxyStyle::subElementRect(element, option, w);
        return InRoom(option, w, [&](const QStyleOption* inside) {
            return QProxyStyle::subElementRect(element, inside, w);
        });
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* w) const override {
        const QSize qt = QProxyStyle::sizeFromContents(type, option, size, w);
        return Find(kIndicatorButtons, type, &IndicatorButton::size) && KeepsRingRoom(w) ? qt.grownBy(kRingRoom) : qt;
    }

    void polish(QWidget* w) override {
        QProxyStyle::polish(w);
        if (qobject_cast<QComboBox*>(w)) w->installEventFilter(this);
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            view->installEventFilter(this);
            view->viewport()->installEventFilter(this);
        }
    }
    using QProxyStyle::polish;

    void unpolish(QWidget* w) override {
        if (qobject_cast<QComboBox*>(w)) w->removeEventFilter(this);
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            view->removeEventFilter(this);
            view->viewport()->removeEventFilter(this);
        }
        QProxyStyle::unpolish(w);
    }
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) FollowCurrentEntry(o, static_cast<QPaintEvent*>(e));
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

private:
    // The ring along an item view's edge is painted by the view itself, but when its current entry
    // or its root changes, or its contents scroll the current entry into sight or out, only its
    // viewport is painted again: each paint of the viewport, which every such change leads to, has
    // the view painted again where the ring's answer has changed since the view was last painted
    // whole.
    static void FollowCurrentEntry(QObject* o, const QPaintEvent* e) {
        if (auto* view = qobject_cast<QAbstractItemView*>(o)) {
            if (QRegion(view->rect()).subtracted(view->contentsRect()).subtracted(e->region()).isEmpty())
                view->setProperty(kEdgeRinged, NoCurrentEntryInSight(view));
            return;
        }
        auto* view = qobject_cast<QAbstractItemView*>(o->parent());
        if (view && view->viewport() == o && view->property(kEdgeRinged).toBool() != NoCurrentEntryInSight(view))
            view->update();
    }
};

}  // namespace

void KeepRingRoom(QWidget* button) {
    // The style lays out only a button drawn as an indicator beside its caption in the room; a
    // second call would grow the button by the room again and mask it twice.
    Q_ASSERT_X(qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button), "ui::KeepRingRoom",
               "only a radio button or a check box keeps the ring's room");
    Q_ASSERT_X(!KeepsRingRoom(button), "ui::KeepRingRoom", "a button keeps the ring's room once");
    // Marked first: the size it asks of the style takes the room in from the start.
    button->setProperty(kKeepsRingRoom, true);
    button->setGeometry(button->geometry().marginsAdded(kRingRoom));
    button->installEventFilter(new RoomMask(button));
    FitRoom(button);
}

void InstallStyle() {
    QApplication::setStyle(new EditorStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace ui
