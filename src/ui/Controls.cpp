#include "Controls.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QWheelEvent>

#include "Application.h"
#include "InputRules.h"
#include "Style.h"

namespace ui {

void SetBounds(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

void SetVisible(QWidget* w, bool visible) { w->setVisible(visible); }

void SetColor(QWidget* w, TColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(ToQRgb(c)));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

TColor Color(const QWidget* w) { return FromQRgb(w->palette().color(QPalette::Window).rgb()); }

static void Init(QWidget* w, const char* name, int left, int top, int width, int height,
                 bool visible) {
    w->setObjectName(QString::fromLatin1(name));
    SetBounds(w, left, top, width, height);
    // Always set the own flag explicitly: a child then follows it once its parent shows.
    w->setVisible(visible);
}

void Clickable::PressAt(QWidget*, QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
}

void Clickable::ReleaseAt(QWidget* self, QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton &&
                       self->rect().contains(e->position().toPoint()) && Visible(self);
    pressed_ = false;
    if (click && OnClick) {
        const TNotifyEvent handler = OnClick;
        Dispatch(handler);
    }
}

TImage::TImage(QWidget* parent, const char* name, int left, int top, int width, int height,
               bool visible)
    : QWidget(parent) {
    Init(this, name, left, top, width, height, visible);
    picture_.OnChange = [this] {
        KeepOpacity();
        update();
        // The cover paints all it covers in one go, so any change repaints all of it: a page
        // redraws all its pictures at once, and one region is far cheaper to keep than hundreds.
        if (cover_) cover_->update();
    };
}

const QImage* TImage::Shown(qreal ratio) {
    if (picture_.Empty()) return nullptr;
    return &shown_.Of(picture_.Image(), ratio);
}

void TImage::KeepOpacity() {
    // A picture that covers the whole control paints all of it: what lies beneath need not be
    // painted first, and Qt then leaves it alone when the picture alone changes.
    const bool covers = picture_.Width() >= width() && picture_.Height() >= height();
    if (covers != testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void TImage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    KeepOpacity();
}

TBitmap& TImage::Picture() {
    if (picture_.Empty()) {
        picture_.SetSize(width(), height());
        picture_.Canvas().BrushColor = clWhite;
        picture_.Canvas().FillRect({0, 0, width(), height()});
    }
    return picture_;
}

void TImage::paintEvent(QPaintEvent*) {
    const QImage* shown = Shown(devicePixelRatioF());
    if (!shown) return;
    QPainter p(this);
    p.drawImage(0, 0, *shown);
}

TPaintBox::TPaintBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                     TColor color, bool visible)
    : QWidget(parent), color_(color) {
    Init(this, name, left, top, width, height, visible);
    // It paints its whole area, from its picture or in its colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.OnChange = [this] { update(); };
}

void TPaintBox::Ensure() {
    if (picture_.Width() != width() || picture_.Height() != height()) {
        picture_.SetSize(width(), height());
        Clear();
    }
}

TCanvas& TPaintBox::Canvas() {
    Ensure();
    return picture_.Canvas();
}

void TPaintBox::Clear() {
    if (picture_.Empty()) return;
    const TColor keep = picture_.Canvas().BrushColor;
    picture_.Canvas().BrushColor = color_;
    picture_.Canvas().FillRect({0, 0, picture_.Width(), picture_.Height()});
    picture_.Canvas().BrushColor = keep;
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture_.Empty())
        p.fillRect(rect(), QColor::fromRgb(ToQRgb(color_)));
    else
        p.drawImage(0, 0, shown_.Of(picture_.Image(), devicePixelRatioF()));
}

TPanel::TPanel(QWidget* parent, const char* name, int left, int top, int width, int height,
               const std::string& caption, TColor color, bool visible)
    : QFrame(parent), caption_(caption) {
    Init(this, name, left, top, width, height, visible);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    SetColor(this, color);
}

void TPanel::SetCaption(const std::string& c) {
    caption_ = c;
    update();
}

bool TPanel::PaintFace(QPainter& p, qreal ratio) const {
    const QPalette& pal = palette();
    if (!DrawRaisedBevel(p, width(), height(), ratio, pal.light().color(), pal.dark().color())) return false;
    PaintCaption(p);
    return true;
}

void TPanel::PaintCaption(QPainter& p) const {
    if (caption_.empty()) return;
    p.setFont(ToQFont(Font));
    p.setPen(QColor::fromRgb(ToQRgb(Font.Color)));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(caption_));
}

void TPanel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (PaintFace(p, devicePixelRatioF())) return;
    p.end();
    QFrame::paintEvent(e);
    if (caption_.empty()) return;
    p.begin(this);
    PaintCaption(p);
}

TLabel::TLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
               const std::string& caption, bool visible)
    : QLabel(parent), minWidth_(width) {
    Init(this, name, left, top, width, height, visible);
    setTextFormat(Qt::PlainText);
    setFont(ToQFont(TFont{}));
    SetCaption(caption);
}

void TLabel::SetCaption(const std::string& c) {
    setText(QString::fromStdString(c));
    // The widths the layout gives were measured in the original's font; a wider stand-in font
    // must not cut the caption short.
    resize(std::max(minWidth_, TextWidth(font(), text()) + 1), height());
}

void TLabel::NarrowInto(int left, int right, bool keepRight) {
    constexpr int kWidest = 99, kNarrowest = 75;
    QFont f = font();
    const auto need = [this](QFont& font, int stretch) {
        font.setStretch(stretch);
        return TextWidth(font, text()) + 1;
    };
    const int room = right - left;
    const int full = TextWidth(f, text()) + 1;
    if (full > room) {
        // Letters narrow in proportion to the stretch: start from the one that should just fit.
        int stretch = std::clamp(100 * room / full, kNarrowest, kWidest);
        if (need(f, stretch) <= room) {
            while (stretch < kWidest && need(f, stretch + 1) <= room) ++stretch;
        } else {
            while (stretch > kNarrowest && need(f, stretch - 1) > room) --stretch;
            if (stretch > kNarrowest) --stretch;
        }
        f.setStretch(stretch);
        setFont(f);
    }
    const int w = TextWidth(font(), text()) + 1;
    minWidth_ = w;
    setGeometry(keepRight ? right - w : left, y(), w, height());
}

void MakeRoomForCaptions(QWidget* page) {
    std::vector<QWidget*> shown;
    for (QObject* o : page->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) shown.push_back(w);
    // What of the page shows across: a frame standing out past its group box's edge hides what
    // lies there, and a caption reaching into that strip gives way as before a neighbour.
    int shownLeft = std::numeric_limits<int>::min(), shownRight = std::numeric_limits<int>::max();
    for (QWidget* a = page->parentWidget(); a && !a->isWindow(); a = a->parentWidget()) {
        const int x = page->mapFrom(a, QPoint(0, 0)).x();
        shownLeft = std::max(shownLeft, x);
        shownRight = std::min(shownRight, x + a->width());
    }
    for (QWidget* w : shown) {
        auto* label = dynamic_cast<TLabel*>(w);
        if (!label) continue;
        // A caption that runs into a neighbour gives way on that side and keeps the other.
        int left = std::max(label->x(), shownLeft), right = std::min(label->x() + label->width(), shownRight);
        bool fromLeft = left != label->x();
        for (QWidget* other : shown) {
            if (other == w || !other->geometry().intersects(label->geometry())) continue;
            const QRect o = other->geometry();
            if (o.center().x() < label->geometry().center().x()) {
                left = std::max(left, o.right() + 2);
                fromLeft = true;
            } else {
                right = std::min(right, o.left() - 1);
            }
        }
        if (left != label->x() || right != label->x() + label->width()) label->NarrowInto(left, right, fromLeft);
    }
}

TGroupBox::TGroupBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                     const std::string& caption, TColor color, bool visible)
    : QGroupBox(parent) {
    Init(this, name, left, top, width, height, visible);
    setTitle(QString::fromStdString(caption));
    SetColor(this, color);
}

void TGroupBox::paintEvent(QPaintEvent*) {
    // Painted by hand, as the original's group box: its whole area in its own colour, an etched
    // frame from half the caption's height down, and the caption on an opaque box at the top
    // left. Qt's own styles tint the interior and place the title elsewhere.
    QPainter p(this);
    const QColor ground = palette().color(QPalette::Window);
    p.fillRect(rect(), ground);
    const QFontMetrics m(font());
    const int top = m.height() / 2;
    const int w = width(), h = height();
    if (w >= 2 && h - top >= 2) {
        p.setPen(QColor::fromRgb(ToQRgb(clGray)));
        p.drawRect(0, top, w - 2, h - top - 2);
        p.setPen(QColor::fromRgb(ToQRgb(clWhite)));
        p.drawLine(1, top + 1, w - 3, top + 1);
        p.drawLine(1, top + 1, 1, h - 3);
        p.drawLine(0, h - 1, w - 1, h - 1);
        p.drawLine(w - 1, top, w - 1, h - 1);
    }
    const QString caption = title();
    if (caption.isEmpty()) return;
    const QRect box(8, 0, m.horizontalAdvance(caption) + 4, m.height());
    p.fillRect(box, ground);
    p.setPen(QColor::fromRgb(ToQRgb(clWindowText)));
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

void TGroupBox::Repaint() {
    // Our controls carry no meta-object of their own, so the type is checked by dynamic_cast.
    for (QObject* o : children())
        if (auto* b = dynamic_cast<TPaintBox*>(o)) b->Clear();
    update();
}

TScrollBox::TScrollBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                       bool visible)
    : QScrollArea(parent), content_(new QWidget) {
    Init(this, name, left, top, width, height, visible);
    setFrameShape(QFrame::NoFrame);
    // A frame shows no sign of the focus, so it is no Tab stop; its bars and the wheel scroll it.
    setFocusPolicy(Qt::NoFocus);
    content_->setObjectName(QStringLiteral("%1Content").arg(objectName()));
    setWidget(content_);
    setWidgetResizable(false);
    // A frame is opaque in its own colour, which it takes from its parent as the original's
    // did, so that a frame made later hides the ones beneath it.
    content_->setAutoFillBackground(false);
    SetColor(parent ? Color(parent) : clMaroon);
    content_->installEventFilter(this);
    content_->resize(viewport()->size());
    // Scroll bars drawn as the original's windows drew them: flat bevels and arrows. The default
    // style draws gradients, which at a large scale cost a millisecond or more for each bar that
    // shows, every time a page with one opens.
    static QStyle* const classic = [] {
        QStyle* s = QStyleFactory::create(QStringLiteral("Windows"));
        if (s) s->setParent(qApp);
        return s;
    }();
    if (classic) {
        verticalScrollBar()->setStyle(classic);
        horizontalScrollBar()->setStyle(classic);
    }
    // Qt lays out the bars and the view again after every change of a bar's range, each time
    // from the event loop: a page that moves and shows hundreds of controls would queue hundreds
    // of layouts. One, after the last change, lays them out the same.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        QObject::disconnect(bar, SIGNAL(rangeChanged(int, int)), this, SLOT(_q_showOrHideScrollBars()));
        connect(bar, &QScrollBar::rangeChanged, this, [this] { ScheduleBarLayout(); });
    }
}

void TScrollBox::Once(bool& pending, void (TScrollBox::*work)()) {
    if (pending) return;
    pending = true;
    QMetaObject::invokeMethod(
        this,
        [this, &pending, work] {
            pending = false;
            (this->*work)();
        },
        Qt::QueuedConnection);
}

bool TScrollBox::focusNextPrevChild(bool next) {
    // The window's own rules choose the next Tab stop and scroll to it, whichever way the focus
    // moves; Qt's scroll area would scroll to a control the focus only passed through.
    if (MoveFocus(window(), next)) return true;
    return QWidget::focusNextPrevChild(next);
}

void TScrollBox::wheelEvent(QWheelEvent* e) {
    const bool across = std::abs(e->angleDelta().x()) > std::abs(e->angleDelta().y());
    if (!across && (e->modifiers() & Qt::ShiftModifier) && shiftWheelAcross_ &&
        horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        QScrollBar* bar = horizontalScrollBar();
        QWheelEvent turn(e->position(), e->globalPosition(), e->pixelDelta(), e->angleDelta(), e->buttons(),
                         e->modifiers() & ~Qt::ShiftModifier, e->phase(), e->inverted(), e->source());
        QCoreApplication::sendEvent(bar, &turn);
        e->setAccepted(bar->maximum() > bar->minimum());
        return;
    }
    if ((across ? horizontalScrollBarPolicy() : verticalScrollBarPolicy()) == Qt::ScrollBarAlwaysOff) {
        e->ignore();
        return;
    }
    QScrollArea::wheelEvent(e);
    // A frame that scrolls keeps the turns made over it also at its end: the frame it stands in
    // moves only under a pointer over that frame's own part of the page.
    const QScrollBar* bar = across ? horizontalScrollBar() : verticalScrollBar();
    if (bar->maximum() > bar->minimum()) e->accept();
}

void TScrollBox::ScheduleBarLayout() { Once(barLayoutPending_, &TScrollBox::LayOutBars); }

void TScrollBox::LayOutBars() {
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
}

bool TScrollBox::eventFilter(QObject* o, QEvent* e) {
    if (o == content_) {
        if (e->type() == QEvent::ChildAdded) {
            if (auto* c = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
                c->installEventFilter(this);
        }
        // The scroll area itself follows the content's size through this filter.
        return QScrollArea::eventFilter(o, e);
    }
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
        Grow(static_cast<QWidget*>(o));
        ScheduleRange();
        break;
    case QEvent::HideToParent:
        ScheduleRange();
        break;
    default:
        break;
    }
    return false;
}

void TScrollBox::Grow(QWidget* child) {
    // A page moves and shows hundreds of controls at once: growing to take in one is cheap and
    // happens at once, while the exact range, which may shrink, is worked out once afterwards.
    if (child->isHidden()) return;
    const QSize now = content_->size();
    const QSize want(std::max(now.width(), child->x() + child->width()),
                     std::max(now.height(), child->y() + child->height()));
    if (want != now) content_->resize(want);
}

void TScrollBox::ScheduleRange() { Once(rangePending_, &TScrollBox::UpdateRange); }

void TScrollBox::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    UpdateRange();
}

void TScrollBox::PrepareMemosInView() {
    // The box itself bounds what it shows; a hidden box has not sized its view yet.
    const QRect view(-content_->pos(), size());
    for (QPlainTextEdit* edit : content_->findChildren<QPlainTextEdit*>()) {
        auto* memo = dynamic_cast<TMemo*>(edit);
        if (memo && memo->isVisibleTo(content_) &&
            QRect(memo->mapTo(content_, QPoint()), memo->size()).intersects(view)) {
            memo->LayOut();
            if (memo->isVisible()) memo->PaintAhead();
        }
    }
}

void TScrollBox::UpdateRange() {
    if (updating_) return;
    updating_ = true;
    int w = 0, h = 0;
    for (QObject* o : content_->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isHidden()) continue;
        w = std::max(w, c->x() + c->width());
        h = std::max(h, c->y() + c->height());
    }
    const QSize want(std::max(w, 1), std::max(h, 1));
    if (content_->size() != want) content_->resize(want);
    updating_ = false;
}

void TScrollBox::SetColor(TColor c) {
    // The colour is the frame's ground only. The viewport paints its Window role instead of Base,
    // so Base stays the window colour that lists, their popups and memos inside inherit.
    ui::SetColor(this, c);
    ui::SetColor(viewport(), c);
    viewport()->setBackgroundRole(QPalette::Window);
}

int TScrollBox::VertPosition() const { return verticalScrollBar()->value(); }
void TScrollBox::SetVertPosition(int p) { verticalScrollBar()->setValue(p); }

void TScrollBox::SetVertBarStyle(TColor color, int width) {
    const QColor c = QColor::fromRgb(ToQRgb(color));
    verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: %1; width: %2px; }").arg(c.name()).arg(width));
}

TComboBox::TComboBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                     bool visible)
    : QComboBox(parent) {
    Init(this, name, left, top, width, height, visible);
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    setCurrentIndex(-1);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) { UserPick(i); });
}

void TComboBox::MakeEditable() {
    // The edit field costs far more to make than the list itself, and the pages hold hundreds
    // of lists: it is made only when the user comes to the list, and goes when they leave it.
    if (isEditable() || pickOnly_) return;
    const QSignalBlocker block(this);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Return would otherwise choose an entry whose text matches in another case; only the
    // exact text chooses, and it already has at each keystroke.
    setDuplicatesEnabled(true);
    if (index_ < 0) setEditText(placeholderText());
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { Typed(t); });
}

void TComboBox::Fill() {
    // A page makes hundreds of lists and thousands of entries; Qt's own list takes them in only
    // when the user first comes to the list. Until then it holds just the entry shown.
    if (filled_) return;
    const QSignalBlocker block(this);
    const QString shown = isEditable() ? lineEdit()->text() : QString();
    clear();
    QStringList all;
    all.reserve(static_cast<qsizetype>(texts_.size()));
    for (const QString& t : texts_) all.push_back(t);
    addItems(all);
    filled_ = true;
    setCurrentIndex(index_);
    if (index_ < 0 && isEditable()) setEditText(shown);
}

void TComboBox::ShowChosen() {
    if (filled_) {
        setCurrentIndex(index_);
        return;
    }
    if (index_ < 0) {
        if (count() > 0) clear();
        setCurrentIndex(-1);
        return;
    }
    const QString& text = texts_[static_cast<std::size_t>(index_)];
    if (count() == 0)
        addItem(text);
    else if (itemText(0) != text)
        setItemText(0, text);
    setCurrentIndex(0);
}

std::string TComboBox::Item(int i) const {
    return i >= 0 && i < Count() ? texts_[static_cast<std::size_t>(i)].toStdString() : std::string();
}

void TComboBox::focusInEvent(QFocusEvent* e) {
    Fill();
    MakeEditable();
    QComboBox::focusInEvent(e);
}

void TComboBox::keyPressEvent(QKeyEvent* e) {
    Fill();
    MakeEditable();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) LeaveTyping();
    QComboBox::keyPressEvent(e);
}

void TComboBox::SetItemIndex(int i) {
    // What the page sets from code takes over from any typing.
    DropTyping();
    if (i < -1 || i >= Count()) i = -1;
    const QSignalBlocker block(this);
    index_ = i;
    ShowChosen();
    if (i < 0) ShowText(QString());
}

void TComboBox::SetText(const std::string& text) {
    DropTyping();
    const QSignalBlocker block(this);
    ShowText(QString::fromStdString(text));
}

void TComboBox::ShowText(const QString& text) {
    // With no entry chosen a list still shows a text: in the edit field once there is one,
    // before that as the list's placeholder.
    setPlaceholderText(text);
    // A placeholder emptied while no entry is chosen makes Qt choose its first entry.
    if (index_ < 0 && currentIndex() >= 0) setCurrentIndex(-1);
    if (isEditable()) setEditText(text);
}

std::string TComboBox::Text() const {
    if (!isEditable() && index_ < 0) return placeholderText().toStdString();
    return currentText().toStdString();
}

void TComboBox::Clear() {
    DropTyping();
    const QSignalBlocker block(this);
    texts_.clear();
    filled_ = true;
    clear();
    index_ = -1;
    ShowText(QString());
}

void TComboBox::AddItem(const std::string& text) {
    const QSignalBlocker block(this);
    // The first item of an empty list would become the current one; with no entry chosen,
    // the list keeps showing what it showed (empty, or what the user typed).
    texts_.push_back(QString::fromStdString(text));
    if (!filled_) return;
    const QString shown = isEditable() ? lineEdit()->text() : QString();
    addItem(texts_.back());
    if (index_ < 0) {
        setCurrentIndex(-1);
        if (isEditable()) setEditText(shown);
    }
}

void TComboBox::SetItems(const std::vector<std::string>& texts) {
    DropTyping();
    const QSignalBlocker block(this);
    texts_.clear();
    texts_.reserve(texts.size());
    for (const auto& t : texts) texts_.push_back(QString::fromStdString(t));
    index_ = -1;
    filled_ = false;
    clear();
    setCurrentIndex(-1);
    ShowText(QString());
    if (hasFocus()) Fill();
}

void TComboBox::UserPick(int i) {
    // A pick (the popup, an arrow key, the wheel) ends any typing: the entry picked is the edit.
    DropTyping();
    {
        const QSignalBlocker block(this);
        index_ = (i >= 0 && i < Count()) ? i : -1;
        ShowChosen();
    }
    FireChange();
}

namespace {

// The one list whose typing is not decided yet.
TComboBox* typingList = nullptr;  // cleared when the list goes

}  // namespace

TComboBox* ListBeingTyped() { return typingList; }

void LeaveTyping() {
    if (typingList) typingList->LeaveTyping();
}

void TComboBox::Typed(const QString& t) {
    if (pickOnly_) return;  // nothing can be typed into it
    const int found = IndexOfText(t);
    Fill();
    MakeEditable();
    {
        // Qt's current entry follows the typed text, so that the arrow keys, the wheel and the
        // popup go on from what the list shows; text that names no entry leaves none current,
        // and the next step down then takes the first entry.
        const QSignalBlocker block(this);
        QLineEdit* edit = lineEdit();
        const int cursor = edit->text() == t ? edit->cursorPosition() : static_cast<int>(t.size());
        if (currentIndex() != found) setCurrentIndex(found);
        if (edit->text() != t) edit->setText(t);
        edit->setCursorPosition(cursor);
    }
    if (typingList && typingList != this) typingList->LeaveTyping();
    typing_ = true;
    typingList = this;
}

TComboBox::~TComboBox() { DropTyping(); }

int TComboBox::IndexOfText(const QString& text) const {
    const auto at = std::find(texts_.begin(), texts_.end(), text);
    return at == texts_.end() ? -1 : static_cast<int>(at - texts_.begin());
}

void TComboBox::DropTyping() {
    typing_ = false;
    if (typingList == this) typingList = nullptr;
}

void TComboBox::UserType(const std::string& text) {
    Typed(QString::fromStdString(text));
    LeaveTyping();
}

void TComboBox::LeaveTyping() {
    if (!typing_) return;
    DropTyping();
    const QString t = lineEdit() ? lineEdit()->text() : QString();
    const int found = IndexOfText(t);
    {
        const QSignalBlocker block(this);
        if (found >= 0) index_ = found;
        // Text that names no entry changes nothing: the entry in effect shows again.
        ShowChosen();
        if (index_ < 0) ShowText(placeholderText());
    }
    if (found >= 0) FireChange();
}

void TComboBox::FireChange() {
    if (OnChange) {
        const TNotifyEvent handler = OnChange;
        Dispatch(handler);
    }
}

void TComboBox::showPopup() {
    Fill();
    // Entries longer than the list is wide are shown whole: the popup grows to the widest.
    QAbstractItemView* v = view();
    v->setMinimumWidth(v->sizeHintForColumn(0) + 2 * v->frameWidth() +
                       (count() > maxVisibleItems() ? v->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0));
    QComboBox::showPopup();
    // With no entry shown (none chosen, or typed text that names none) the popup highlights
    // none, so that a step down takes the first.
    if (currentIndex() < 0 && view()->selectionModel()) {
        view()->selectionModel()->clearSelection();
        view()->selectionModel()->clearCurrentIndex();
    }
    // The list sees each key of its popup before the popup takes it (KeyInPopup); installed
    // again at each opening, it is still installed once.
    v->installEventFilter(this);
}

bool TComboBox::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress)
        if (auto* v = qobject_cast<QAbstractItemView*>(o)) KeyInPopup(v, static_cast<const QKeyEvent*>(e));
    return QComboBox::eventFilter(o, e);
}

void TComboBox::KeyInPopup(QAbstractItemView* v, const QKeyEvent* key) {
    // A popup with no entry current (showPopup) goes on from the first entry, as Qt's own popup
    // does: End and Page Down go down from there, Up, Home and Page Up stay at it. Down alone takes
    // the first entry itself, where Qt's popup, whose first entry is current but not shown, would
    // take the second.
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: break;
    default: return;
    }
    QItemSelectionModel* selection = v->selectionModel();
    if (!selection || v->currentIndex().isValid() || !v->model() || v->model()->rowCount(v->rootIndex()) == 0) return;
    selection->setCurrentIndex(v->model()->index(0, modelColumn(), v->rootIndex()), QItemSelectionModel::NoUpdate);
}

void TComboBox::focusOutEvent(QFocusEvent* e) {
    // The list's own popup taking the focus is no leaving of the list, and nor is another window
    // of the desktop: the user comes back to the text as it was.
    const bool ownPopup = QApplication::activePopupWidget() == view()->window();
    const bool left = !ownPopup && e->reason() != Qt::ActiveWindowFocusReason;
    if (left) LeaveTyping();
    QComboBox::focusOutEvent(e);
    if (left) DropEditField();
}

void TComboBox::DropEditField() {
    // Only the list the keyboard is in looks like an edit field: a list left is drawn again as
    // one never used, and makes its field anew when the user comes back to it.
    if (!isEditable()) return;
    // Qt deletes the field later, and a field going takes the focus off the list it stands in for
    // as its focus proxy: by then the user may be back in the list.
    lineEdit()->setFocusProxy(nullptr);
    const QSignalBlocker block(this);
    setEditable(false);
}

void TComboBox::wheelEvent(QWheelEvent* e) {
    if (hasFocus() && WheelTurns(this)) {
        Fill();
        QComboBox::wheelEvent(e);
    }
    else
        e->ignore();
}

TRadioButton::TRadioButton(QWidget* parent, const char* name, int left, int top, int width,
                           int height, const std::string& caption, bool visible)
    : QRadioButton(QString::fromStdString(caption), parent) {
    // The indicator and the caption show in the rectangle given, and the focus ring around them.
    Init(this, name, left, top, width, height, visible);
    KeepRingRoom(this);
    connect(this, &QRadioButton::clicked, this, [this] {
        if (OnClick) Dispatch(OnClick);
    });
}

namespace {

// The buttons of `b`'s group, `b` among them: the auto-exclusive buttons of its parent, those that
// Qt checks one at a time and that its arrow keys move through.
std::vector<TRadioButton*> GroupOf(TRadioButton* b) {
    if (!b->parentWidget() || !b->autoExclusive() || b->group()) return {b};
    std::vector<TRadioButton*> group;
    for (QObject* o : b->parentWidget()->children())
        if (auto* r = dynamic_cast<TRadioButton*>(o); r && r->autoExclusive() && !r->group()) group.push_back(r);
    return group;
}

TScrollBox* FrameOf(const QWidget* w) {
    for (QWidget* a = w->parentWidget(); a && !a->isWindow(); a = a->parentWidget())
        if (auto* box = dynamic_cast<TScrollBox*>(a)) return box;
    return nullptr;
}

}  // namespace

void TRadioButton::SetChecked(bool c) {
    const QSignalBlocker block(this);
    setChecked(c);
    if (!c || isHidden()) return;
    // Qt makes a group's Tab stop the button that last took the focus; the page acts on the
    // checked one, so the keys go on from there.
    QWidget* focus = window()->focusWidget();
    bool groupFocused = false;
    for (TRadioButton* b : GroupOf(this)) {
        const int policy = b == this ? b->focusPolicy() | Qt::TabFocus : b->focusPolicy() & ~Qt::TabFocus;
        b->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
        groupFocused = groupFocused || (b == focus && b != this);
    }
    if (groupFocused && isVisible()) setFocus(Qt::OtherFocusReason);
    // The button checked is the one the page acts on: its frame shows it.
    ScrollIntoView(this);
}

void TRadioButton::keyPressEvent(QKeyEvent* e) {
    const bool down = e->key() == Qt::Key_PageDown;
    TScrollBox* frame = FrameOf(this);
    const std::vector<TRadioButton*> group = GroupOf(this);
    if ((!down && e->key() != Qt::Key_PageUp) || (e->modifiers() & ~Qt::KeypadModifier) || !frame ||
        group.size() < 2)
        return QRadioButton::keyPressEvent(e);
    // The frame's own page step would scroll the buttons away from the one the keys are on.
    e->accept();
    // A page is what the user sees of the frame's view, where the frame around it and the window
    // leave only part of it, measured before the step scrolls anything: a longer step would pass
    // buttons the user never saw.
    const int page = SeenPart(frame->viewport()).height();
    TRadioButton* to = nullptr;
    int best = 0;
    for (TRadioButton* b : group) {
        const int d = down ? b->y() - y() : y() - b->y();
        if (d <= 0 || b->isHidden() || !b->isEnabled()) continue;
        // The farthest within a page, else the nearest beyond it.
        if (!to || (d <= page ? best > page || d > best : best > page && d < best)) {
            to = b;
            best = d;
        }
    }
    if (!to) return;
    // As Qt's arrow keys: the check moves with the focus only from the checked button.
    if (isChecked()) to->click();
    to->setFocus(down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ScrollIntoView(to);
}

TMemo::TMemo(QWidget* parent, const char* name, int left, int top, int width, int height,
             const std::string& text, bool visible)
    : QPlainTextEdit(parent) {
    Init(this, name, left, top, width, height, visible);
    setReadOnly(true);
    // A help text shows no caret, so Tab passes it by; a click gives it the keyboard, so that
    // Ctrl+C copies what the mouse selected in it and Ctrl+A selects it all, as its menu offers.
    setFocusPolicy(Qt::ClickFocus);
    // As the original's memos: word-wrapped, no scroll bars, a pixel around the text.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    text_ = QString::fromStdString(text);
    FitText();
}

void TMemo::keyPressEvent(QKeyEvent* e) {
    // The text has no scroll bars and takes no typing: any other key changes nothing, neither
    // the text's place nor, passed on, its frame's.
    if (e == QKeySequence::Copy || e == QKeySequence::SelectAll)
        QPlainTextEdit::keyPressEvent(e);
    else
        e->accept();
}

bool WholeRatio(const QWidget* w) {
    const qreal ratio = w->devicePixelRatioF();
    return ratio == std::floor(ratio);
}

bool TMemo::viewportEvent(QEvent* e) {
    if (e->type() != QEvent::Paint || rendering_) return QPlainTextEdit::viewportEvent(e);
    // Laying a help text out costs more than making the memo; a page holds dozens of them, most
    // beyond what its frame shows, so a memo takes its text in when it is first painted.
    LayOut();
    // Drawing the text again at every page entry costs more than copying the picture of it.
    if (!picture_.isNull() && pictured_ == Now()) {
        QPainter p(viewport());
        p.drawImage(0, 0, picture_);
        return true;
    }
    picture_ = QImage();
    if (!picturePending_ && WholeRatio(viewport())) {
        picturePending_ = true;
        QMetaObject::invokeMethod(this, [this] {
            picturePending_ = false;
            if (isVisible()) PaintAhead();
        }, Qt::QueuedConnection);
    }
    return QPlainTextEdit::viewportEvent(e);
}

TMemo::Look TMemo::Now() const {
    const QTextCursor cursor = textCursor();
    return Look{viewport()->size(),
                viewport()->devicePixelRatioF(),
                document()->revision(),
                verticalScrollBar()->value(),
                horizontalScrollBar()->value(),
                cursor.selectionStart(),
                cursor.selectionEnd(),
                palette().cacheKey(),
                font().key(),
                isEnabled(),
                hasFocus(),
                isActiveWindow()};
}

void TMemo::PaintAhead() {
    QWidget* view = viewport();
    // Only where the picture's device pixels are the memo's own: at a fractional scale the text
    // may fall on other device pixels than in the window.
    if (!WholeRatio(view)) return;
    LayOut();
    const Look now = Now();
    if (!picture_.isNull() && pictured_ == now) return;
    QImage picture(view->size() * now.ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(now.ratio);
    rendering_ = true;
    view->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    rendering_ = false;
    picture_ = std::move(picture);
    pictured_ = now;
}

void TMemo::LayOut() {
    if (laidOut_) return;
    laidOut_ = true;
    setPlainText(text_);
}

int TMemo::TextHeight(const QFont& font) const {
    const int margin = static_cast<int>(document()->documentMargin());
    const int inner = std::max(1, width() - 2 * frameWidth() - 2 * margin);
    return WrappedLines(font, text_, inner) * QFontMetrics(font).lineSpacing() + 2 * margin;
}

void TMemo::FitText() {
    // The stand-in font runs a little wider than the original's, which could push a help text
    // past the memo's bottom: its letters are narrowed just enough to keep it all in view.
    const int room = height() - 2 * frameWidth();
    QFont f = font();
    for (int stretch = 99; stretch >= 80 && TextHeight(f) > room; --stretch) f.setStretch(stretch);
    if (f != font()) setFont(f);
}

}  // namespace ui

namespace ui {

void TMemo::SetColors(TColor ground, TColor text) {
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(ToQRgb(ground)));
    p.setColor(QPalette::Base, QColor::fromRgb(ToQRgb(ground)));
    p.setColor(QPalette::Text, QColor::fromRgb(ToQRgb(text)));
    setPalette(p);
    setAutoFillBackground(true);
}

}  // namespace ui
