#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QWidget>

#include "Graphics.h"

namespace ui {

using TNotifyEvent = std::function<void()>;

// Geometry and the control's own visibility flag, which stays true under a hidden parent.
void SetBounds(QWidget* w, int left, int top, int width, int height);
inline bool Visible(const QWidget* w) { return !w->isHidden(); }
void SetVisible(QWidget* w, bool visible);
void SetColor(QWidget* w, TColor c);
TColor Color(const QWidget* w);

// Shared by every clickable control: a left click of a shown control runs OnClick through
// the application's dispatcher.
class Clickable {
public:
    TNotifyEvent OnClick;

protected:
    void PressAt(QWidget* self, QMouseEvent* e);
    void ReleaseAt(QWidget* self, QMouseEvent* e);

private:
    bool pressed_ = false;
};

// Holds a persistent picture, created at the control's size on first use of its canvas,
// drawn unscaled from the top left and clipped.
class TImage : public QWidget, public Clickable {
public:
    TImage(QWidget* parent, const char* name, int left, int top, int width, int height,
           bool visible = true);
    TBitmap& Picture();
    TCanvas& Canvas() { return Picture().Canvas(); }
    bool HasPicture() const { return !picture_.Empty(); }
    // The picture as the screen shows it at `ratio`; null before anything was drawn.
    const QImage* Shown(qreal ratio);
    // A control above this one that paints it as part of its own picture: it repaints whenever
    // this picture changes.
    void SetCover(QWidget* cover) { cover_ = cover; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override { PressAt(this, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { ReleaseAt(this, e); }

private:
    void KeepOpacity();
    TBitmap picture_;
    DevicePicture shown_;
    QWidget* cover_ = nullptr;
};

// Draws onto a backing picture that keeps what was drawn until its parent group box repaints.
class TPaintBox : public QWidget, public Clickable {
public:
    TPaintBox(QWidget* parent, const char* name, int left, int top, int width, int height,
              TColor color, bool visible = true);
    TCanvas& Canvas();
    const TBitmap& Picture() const { return picture_; }
    // Back to the paint box's colour, as when its parent is repainted.
    void Clear();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { PressAt(this, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { ReleaseAt(this, e); }

private:
    void Ensure();
    TBitmap picture_;
    DevicePicture shown_;
    TColor color_;
};

// A button or a container, with a centred caption and a raised one-pixel bevel.
class TPanel : public QFrame, public Clickable {
public:
    TPanel(QWidget* parent, const char* name, int left, int top, int width, int height,
           const std::string& caption, TColor color, bool visible = true);
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    TFont Font;
    // Draws what the panel draws over its ground, its bevel and caption, with `p` in the panel's
    // own coordinates at `ratio`; false, drawing nothing, where only the style draws the bevel
    // exactly. A surface that paints panels for them draws them with this too.
    bool PaintFace(QPainter& p, qreal ratio) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { PressAt(this, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { ReleaseAt(this, e); }

private:
    void PaintCaption(QPainter& p) const;
    std::string caption_;
};

class TLabel : public QLabel, public Clickable {
public:
    TLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
           const std::string& caption, bool visible = true);
    std::string Caption() const { return text().toStdString(); }
    // A label is as wide as its caption needs, never narrower than it was made.
    void SetCaption(const std::string& c);
    // Narrows the caption's letters until it fits between left and right, keeping its right edge
    // or its left one.
    void NarrowInto(int left, int right, bool keepRight);

protected:
    void mousePressEvent(QMouseEvent* e) override { PressAt(this, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { ReleaseAt(this, e); }

private:
    int minWidth_;
};

// Where a caption laid out for the original's font runs into a neighbour on its page, its letters
// are narrowed so that it gives way on that side.
void MakeRoomForCaptions(QWidget* page);

class TGroupBox : public QGroupBox {
public:
    TGroupBox(QWidget* parent, const char* name, int left, int top, int width, int height,
              const std::string& caption, TColor color, bool visible = true);
    std::string Caption() const { return title().toStdString(); }
    void SetCaption(const std::string& c) { setTitle(QString::fromStdString(c)); }
    // Clears what paint boxes drew on it and repaints it with the next frame. Not at once: an
    // immediate repaint paints everything the window has dirty so far, in the middle of a page
    // change, and the frame after the handler paints it all again.
    void Repaint();

protected:
    void paintEvent(QPaintEvent*) override;
};

// Children live in content coordinates; the content grows to reach every shown child.
class TScrollBox : public QScrollArea {
public:
    TScrollBox(QWidget* parent, const char* name, int left, int top, int width, int height,
               bool visible = true);
    QWidget* Content() const { return content_; }
    int VertPosition() const;
    void SetVertPosition(int p);
    void SetVertBarStyle(TColor color, int width);
    // Shift with the wheel, which no control inside the frame took, scrolls it sideways, as the
    // same turn over its bar across does; without, Shift pages it up and down, as Qt's frames do.
    void SetShiftWheelAcross(bool across) { shiftWheelAcross_ = across; }
    // The colour the frame paints its whole area in.
    void SetColor(TColor c);
    // The content's exact size; it follows the children by itself, growing at once and
    // shrinking once the event loop runs.
    void UpdateRange();
    // Lays out now the help texts this box shows where it stands, which would otherwise be laid
    // out at their first paint, and paints ahead those on the screen: work an idle window can do
    // ahead of a page's first opening.
    void PrepareMemosInView();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    // A direction the frame shows no scroll bar for does not scroll: the turn goes on to the frame
    // it stands in. One it scrolls along keeps the turn, also at its end.
    void wheelEvent(QWheelEvent* e) override;

private:
    void Grow(QWidget* child);
    // Runs `work` once from the event loop, however often it is asked for before then.
    void Once(bool& pending, void (TScrollBox::*work)());
    void ScheduleRange();
    void ScheduleBarLayout();
    void LayOutBars();
    QWidget* content_;
    bool updating_ = false;
    bool rangePending_ = false;
    bool barLayoutPending_ = false;
    bool shiftWheelAcross_ = false;
};

// A drop-down list. ItemIndex -1 is no entry. Only a user's choice fires OnChange: a pick from the
// list, or typing. Typing is one edit, decided by the text the user leaves the list with (Return,
// Tab, a click anywhere else, a menu): text that equals an entry's text chooses that entry; any
// other text chooses nothing, and the list shows again the entry in effect. Until then ItemIndex
// stays the entry in effect and nothing fires.
class TComboBox : public QComboBox {
public:
    TComboBox(QWidget* parent, const char* name, int left, int top, int width, int height,
              bool visible = true);
    ~TComboBox() override;
    TNotifyEvent OnChange;

    int ItemIndex() const { return index_; }
    void SetItemIndex(int i);
    std::string Text() const;
    // The shown text with no entry chosen, as a page sets it from code.
    void SetText(const std::string& text);
    // A list whose text cannot be typed: the user only picks from it.
    void SetPickOnly(bool pickOnly) { pickOnly_ = pickOnly; }
    int Count() const { return static_cast<int>(texts_.size()); }
    void Clear();
    void AddItem(const std::string& text);
    void SetItems(const std::vector<std::string>& texts);
    std::string Item(int i) const;

    // What a user does, for the window and for tests. UserType types `text` over the list's
    // text and leaves the list.
    void UserPick(int i);
    void UserType(const std::string& text);
    // Decides the typing in progress, as leaving the list does.
    void LeaveTyping();
    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // A key pressed in the open popup `v`, before the popup takes it.
    void KeyInPopup(QAbstractItemView* v, const QKeyEvent* key);
    // Shows a keystroke's text; Qt's current entry follows it.
    void Typed(const QString& text);
    void DropTyping();
    // The first entry whose text is exactly `text`, -1 for none.
    int IndexOfText(const QString& text) const;
    void MakeEditable();
    void DropEditField();
    void ShowText(const QString& text);
    void FireChange();
    // Qt's own list takes every entry in only once the user comes to it.
    void Fill();
    void ShowChosen();
    std::vector<QString> texts_;
    bool filled_ = true;
    int index_ = -1;
    bool pickOnly_ = false;
    bool typing_ = false;
};

// Decides the typing in progress in whichever list has it; a handler about to act on the image
// from elsewhere calls it first.
void LeaveTyping();
// The list whose typing is not decided yet, if any.
TComboBox* ListBeingTyped();

// Its indicator and caption show in the rectangle it is placed at, as Qt's style draws a radio
// button of that rectangle; the widget itself keeps the focus ring's room around it (KeepRingRoom).
class TRadioButton : public QRadioButton {
public:
    TRadioButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                 const std::string& caption, bool visible = true);
    TNotifyEvent OnClick;
    bool Checked() const { return isChecked(); }
    // Checks the button, and its frame shows it. The keys go on from it as from a button the user
    // checked: it becomes its group's Tab stop, and where another button of the group has the
    // focus, the focus follows the check.
    void SetChecked(bool c);

protected:
    // In a frame, Page Down and Page Up move through the group as the arrow keys do, a page at a
    // time: to the farthest button at most one view height further, at least to the next one.
    void keyPressEvent(QKeyEvent* e) override;
};

// Whether `w` lies on a screen of a whole-number scale, where each logical pixel is a square of
// device pixels and a picture kept at device size shows exactly what painting it anew would.
bool WholeRatio(const QWidget* w);

class TMemo : public QPlainTextEdit {
public:
    TMemo(QWidget* parent, const char* name, int left, int top, int width, int height,
          const std::string& text, bool visible = true);
    // The ground and the text colour, as the help memos of the hack pages use them.
    void SetColors(TColor ground, TColor text);
    // The height the text takes, word-wrapped at the memo's width, in `font`.
    int TextHeight(const QFont& font) const;
    const QString& Text() const { return text_; }
    // Takes the text in and lays it out, if not done yet.
    void LayOut();
    // Keeps a picture of what the memo shows now, which its paints then copy for as long as
    // nothing it shows changes.
    void PaintAhead();

protected:
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // All that decides the memo's pixels.
    struct Look {
        QSize size;
        qreal ratio = 0;
        int revision = -1, top = 0, left = 0, selectionStart = 0, selectionEnd = 0;
        qint64 palette = 0;
        QString font;
        bool enabled = false, focus = false, active = false;
        bool operator==(const Look&) const = default;
    };
    Look Now() const;
    void FitText();
    QString text_;
    bool laidOut_ = false;
    QImage picture_;
    Look pictured_;
    bool picturePending_ = false;
    bool rendering_ = false;
};

}  // namespace ui
