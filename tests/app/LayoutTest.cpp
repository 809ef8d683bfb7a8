/*
 * Opens each entry of the menu table on a synthetic ROM and measures the widgets then shown, so
 * that a covered control or a cut caption fails the test with the names involved. The test hands
 * the window's central widget to Inspect, which compares the shown siblings under one parent,
 * measures their texts, and then calls itself on each sibling. Findings gather as strings in one
 * list per page. Overlaps that the design intends are filtered out through a table of name
 * patterns.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include "app/MenuTable.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "ui/Controls.h"

using namespace testing_support;

namespace {

// Controls that the window's design itself lays over each other, each with why it may.
struct Allowed { const char* a; const char* b; const char* why; };
// Each name is a regular expression that must match the whole object name, and a pair counts in
// either order, on every page. So "Panel12[45]" covers Panel124 and Panel125, while
// "Panel[0-9a-f]{2}" takes Panel3f but not Panel121.
const Allowed kAllowed[] = {
    {"GroupBox2", "GroupBox3", "the tile and selection boxes share a pixel column"},
    {"Beginning", "Previous", "the paging panels share a pixel column"},
    {"Next", "End", "the paging panels share a pixel column"},
    {"Memo33", "Panel121", "\"Revert Palette\" stands one row into the palette help"},
    {"End", "Panel12[45]", "\"Shift Up\" and \"Shift Down\" stand one column into \"End\""},
    {"Panel[0-9a-f]{2}", "Panel[0-9a-f]{2}", "a static screen's block panels stand at a pitch of 64"},
};

// Anchoring keeps a short pattern such as "End" from excusing a longer name that merely contains
// it.
bool Matches(const char* pattern, const std::string& name) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)))
        .match(QString::fromStdString(name))
        .hasMatch();
}

bool IsAllowed(const std::string& a, const std::string& b) {
    for (const Allowed& x : kAllowed)
        if ((Matches(x.a, a) && Matches(x.b, b)) || (Matches(x.a, b) && Matches(x.b, a))) return true;
    return false;
}

// Inspect neither measures nor descends into a widget refused here, so a new control type must be
// added before its captions are checked. Colour boxes are known by the start of their object name,
// not by type.
bool Ours(const QObject* o) {
    return dynamic_cast<const ui::TImage*>(o) || dynamic_cast<const ui::TPaintBox*>(o) ||
           dynamic_cast<const ui::TPanel*>(o) || dynamic_cast<const ui::TLabel*>(o) ||
           dynamic_cast<const ui::TGroupBox*>(o) || dynamic_cast<const ui::TScrollBox*>(o) ||
           dynamic_cast<const ui::TComboBox*>(o) || dynamic_cast<const ui::TRadioButton*>(o) ||
           dynamic_cast<const ui::TMemo*>(o) || (o->objectName().startsWith("ColorBox"));
}

// What a user sees that is cut or covered, on the page now open: a list of plain findings.
void Inspect(QWidget* parent, std::vector<std::string>& found) {
    std::vector<QWidget*> shown;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isHidden() || !Ours(w)) continue;
        shown.push_back(w);
    }
    const QRect room = parent->rect();
    // Across, a page shows only what every frame around it shows: a frame that stands out past
    // its group box's edge hides what lies there.
    int left = room.left(), right = room.right();
    // Each ancestor's left edge is mapped into the parent's coordinates. If the parent starts 10
    // pixels left of an ancestor's edge, x is 10 and columns 0 to 9 count as hidden. Both bounds
    // are inclusive, hence the - 1.
    for (QWidget* a = parent->parentWidget(); a && !a->isWindow(); a = a->parentWidget()) {
        const int x = parent->mapFrom(a, QPoint(0, 0)).x();
        left = std::max(left, x);
        right = std::min(right, x + a->width() - 1);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        QWidget* a = shown[i];
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            QWidget* b = shown[j];
            // Siblings share one coordinate system, so their geometries intersect directly.
            // Controls that only touch give an empty rectangle, and an overlap outside the parent
            // is dropped.
            const QRect both = a->geometry() & b->geometry() & room;
            if (both.isEmpty()) continue;
            const std::string na = a->objectName().toStdString(), nb = b->objectName().toStdString();
            if (!IsAllowed(na, nb)) found.push_back(na + " overlaps " + nb);
        }
        const std::string name = a->objectName().toStdString();
        const QFontMetrics m(a->font());
        if ((dynamic_cast<ui::TLabel*>(a) || dynamic_cast<ui::TMemo*>(a)) &&
            (a->x() < left || a->x() + a->width() - 1 > right))
            found.push_back(name + " runs past the edge of what its frame shows");
        if (auto* l = dynamic_cast<ui::TLabel*>(a)) {
            // A wrapped caption is laid out at the label's width in a very tall rectangle, so only
            // its height can be too great; an unwrapped one is compared by width.
            const bool cut = l->wordWrap()
                                 ? m.boundingRect(QRect(0, 0, l->width(), 1 << 20), Qt::TextWordWrap, l->text()).height() >
                                       l->height()
                                 : m.horizontalAdvance(l->text()) > l->width();
            if (cut) found.push_back(name + " cuts its caption");
        } else if (auto* p = dynamic_cast<ui::TPanel*>(a)) {
            // A panel's caption is measured with the panel's own Font, not the widget font used
            // for the others. A panel 64 wide may hold 62 pixels of text.
            const QFontMetrics pm(ui::ToQFont(p->Font));
            if (pm.horizontalAdvance(QString::fromStdString(p->Caption())) > p->width() - 2)
                found.push_back(name + " cuts its caption");
        } else if (auto* r = dynamic_cast<ui::TRadioButton*>(a)) {
            QStyleOptionButton opt;
            opt.initFrom(r);
            const int indicator = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, r) +
                                  r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, r);
            if (indicator + m.horizontalAdvance(r->text()) > r->width()) found.push_back(name + " cuts its caption");
        } else if (auto* memo = dynamic_cast<ui::TMemo*>(a)) {
            // The text as the memo really lays it out when painted, line by line.
            memo->grab();
            // This comparison has to follow the grab, since it judges the text that painting left
            // in the document.
            if (memo->toPlainText() != memo->Text()) found.push_back(name + " does not show its text when painted");
            qreal height = 2 * memo->document()->documentMargin();
            for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
                height += memo->document()->documentLayout()->blockBoundingRect(b).height();
            if (height > memo->viewport()->height() || memo->verticalScrollBar()->isVisible())
                found.push_back(name + " does not fit its text");
        } else if (auto* g = dynamic_cast<ui::TGroupBox*>(a)) {
            if (m.horizontalAdvance(g->title()) + 12 > g->width()) found.push_back(name + " cuts its caption");
        }
        // A scroll box's direct children are Qt's viewport and scroll bars, which Ours refuses, so
        // the walk goes on from Content.
        if (auto* s = dynamic_cast<ui::TScrollBox*>(a))
            Inspect(s->Content(), found);
        else
            Inspect(a, found);
    }
}

}  // namespace

TEST(Layout, OnEveryPageNothingCoversOrCutsACaption) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget* client = ed.Window().centralWidget();
    std::set<std::string> reported;
    for (const app::MenuEntry& e : app::MenuEntries) {
        ed.Menu(e.name);
        QApplication::processEvents();
        std::vector<std::string> found;
        Inspect(client, found);
        // The key holds no page name: a finding that recurs on several pages fails once, under the
        // first page that shows it.
        for (const std::string& f : found)
            if (reported.insert(f).second) ADD_FAILURE() << e.name << ": " << f;
    }
}
