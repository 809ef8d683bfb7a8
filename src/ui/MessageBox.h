// The editor's message box: Qt's, with its text always shown whole, however long a name it holds.
#pragma once
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "WindowPlace.h"

class QFont;
class QPaintDevice;

namespace ui {

// `text` in lines that reach no further than `width` logical pixels in `font` as drawn on `device`
// (where the next character would stand, or the last glyph's ink where that reaches further). A
// line ends at the last blank, or after the last slash, that lets it fit, so a path wraps between
// its folders; a word or name too long for a line of its own is cut where the line is full. Blanks
// where a line ends are dropped, the text's own line breaks kept, and a line holds one character
// at least however narrow the width.
QStringList WrappedLines(const QString& text, const QFont& font, qreal width, const QPaintDevice* device = nullptr);

// A message box that shows its text whole: as wide as Qt makes it, or as the free area allows
// where that is narrower, its text broken into lines that fit that width (WrappedLines) and the box
// as high as they need; wider, up to the free area's width, where it would be higher than the free
// area. Qt's own box wraps at blanks and slashes only, and one as wide as the longest name in it:
// a long name reached past the box's edge, and the box past the screen's. The text is plain text,
// a file name shown as it is named.
class MessageBox : public QMessageBox, public TakesRoom {
public:
    MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent);

    void TakeRoom(QSize room) override;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The box `width` wide, its text wrapped to the label's width there, and as high as it needs.
    void Wrap(int width);

    QString message_;
    // The width Qt gives the box for the whole message, and the room it last took.
    int preferred_ = 0;
    QSize room_;
};

}  // namespace ui
