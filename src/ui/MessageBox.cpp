#include "MessageBox.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QShowEvent>
#include <QTextBoundaryFinder>

namespace ui {

QStringList WrappedLines(const QString& text, const QFont& font, qreal width, const QPaintDevice* device) {
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const auto reach = [&metrics](const QString& line) {
        return std::max(metrics.horizontalAdvance(line), metrics.boundingRect(line).right());
    };
    const QChar blank = QLatin1Char(' ');
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString rest = paragraph;
        bool broken = false;
        while (!rest.isEmpty() && reach(rest) > width) {
            broken = true;
            // The most whole characters from the start that fit, one at least.
            std::vector<int> ends;
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, rest);
            for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary())
                ends.push_back(static_cast<int>(at));
            const auto past = std::partition_point(ends.begin() + 1, ends.end(),
                                                   [&](int end) { return reach(rest.left(end)) <= width; });
            const int full = *(past - 1);
            // The last blank or slash within that ends the line there instead.
            int cut = full;
            bool atBlank = false;
            for (int i = full; i > 0; --i) {
                if (i < rest.size() && rest.at(i) == blank) {
                    int end = i;
                    while (end > 0 && rest.at(end - 1) == blank) --end;
                    if (end == 0) break;
                    cut = end;
                    atBlank = true;
                    break;
                }
                if (rest.at(i - 1) == QLatin1Char('/') && i < rest.size()) {
                    cut = i;
                    break;
                }
            }
            lines << rest.left(cut);
            int next = cut;
            if (atBlank)
                while (next < rest.size() && rest.at(next) == blank) ++next;
            rest = rest.mid(next);
        }
        // A paragraph's last line, or the empty line of an empty paragraph.
        if (!rest.isEmpty() || !broken) lines << rest;
    }
    return lines;
}

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                       QWidget* parent)
    : QMessageBox(icon, title, QString(), buttons, parent), message_(text) {
    setTextFormat(Qt::PlainText);
    setText(message_);
}

void MessageBox::showEvent(QShowEvent* e) {
    // Qt sizes the box for the whole message again: the width it takes is the widest the box is.
    if (text() != message_) setText(message_);
    QMessageBox::showEvent(e);
    preferred_ = width();
    // A box shown again by the window system keeps the room it had; one the program shows is given
    // its room as it is placed.
    if (e->spontaneous() && room_.isValid()) TakeRoom(room_);
}

bool MessageBox::event(QEvent* e) {
    const bool done = QMessageBox::event(e);
    // Qt sizes the box anew from the label's text whenever the layout asks (a font or style
    // changed): the box takes its room again.
    if (e->type() == QEvent::LayoutRequest && isVisible() && room_.isValid()) TakeRoom(room_);
    return done;
}

void MessageBox::TakeRoom(QSize room) {
    room_ = room;
    const int widest = std::min(preferred_ > 0 ? preferred_ : width(), room.width());
    Wrap(widest);
    if (height() > room.height() && widest < room.width()) Wrap(room.width());
}

void MessageBox::Wrap(int width) {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QLayout* grid = layout();
    if (!label || !grid) return;
    grid->activate();
    grid->setGeometry(contentsRect());
    // The label stands right of the icon's column, whatever the box's width, and reaches to the
    // layout's right margin.
    const int right = this->width() - 1 - contentsRect().right() + grid->contentsMargins().right();
    const int labelWidth = width - label->x() - right;
    const int inset = label->width() - label->contentsRect().width() + 2 * label->margin();
    label->setWordWrap(false);
    // The label measures its text in whole pixels: where that makes it wider than its room, the
    // lines are made narrower by as much.
    qreal lineWidth = labelWidth - inset;
    for (int tries = 0; tries < 4; ++tries) {
        label->setText(WrappedLines(message_, label->font(), lineWidth, label).join(QLatin1Char('\n')));
        const int over = label->sizeHint().width() - labelWidth;
        if (over <= 0) break;
        lineWidth -= over;
    }
    grid->activate();
    const QSize least = grid->totalMinimumSize();
    const int boxWidth = std::max(width, least.width());
    setFixedSize(boxWidth, grid->hasHeightForWidth() ? grid->totalHeightForWidth(boxWidth) : least.height());
    // The new text asked the layout to be done again, and Qt would size the box anew for it.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

}  // namespace ui
