// Runs at each scale factor a screen may have: every page frame lies inside its group box at any
// window height, and the wheel scrolls the long pages to their ends, in view; the workshop's tile
// rows' frame keeps its height inside the page, its bar whole once the page is at its end.
#include <string>
#include <vector>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/MenuTable.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "ui/Controls.h"

using namespace testing_support;

namespace {

constexpr int kPageFrames[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11};

// One notch of the wheel over a point of a control, as the platform hands it to the window.
void WheelOver(QWidget* w, QPoint at, int angle) {
    QWidget* top = w->window();
    const QPointF local = w->mapTo(top, at);
    QWheelEvent wheel(local, top->mapToGlobal(local), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(top->windowHandle(), &wheel);
}

// A control's rows in the coordinates of `box`.
struct Rows {
    int top, bottom;
};
Rows RowsIn(QWidget* w, QWidget* box) {
    const int top = w->mapTo(box, QPoint(0, 0)).y();
    return {top, top + w->height() - 1};
}

// The shown control of a page that reaches lowest.
QWidget* LowestControl(ui::TScrollBox* frame) {
    QWidget* lowest = nullptr;
    for (QObject* o : frame->Content()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isHidden() && (!lowest || w->geometry().bottom() > lowest->geometry().bottom())) lowest = w;
    }
    return lowest;
}

}  // namespace

TEST(Frames, EveryPageFrameLiesInsideItsGroupBoxAtAnyHeight) {
    Editor ed;
    ASSERT_TRUE(WaitShown(&ed.Window()));
    ed.LoadImage(MakeSyntheticRom());
    for (int height : {807, 650, 600, 400}) {
        SCOPED_TRACE("window height " + std::to_string(height));
        ed.Window().resize(1133, height);
        ASSERT_EQ(ed.Window().height(), height);
        // Each page kind by its first menu entry.
        for (const app::TopMenu& top : app::TopMenus) {
            const app::MenuEntry* first = nullptr;
            for (const app::MenuEntry& e : app::MenuEntries)
                if (!first && e.kind == top.kind) first = &e;
            ASSERT_NE(first, nullptr);
            ed.Menu(first->name);
            QApplication::processEvents();
            int shown = 0;
            for (int n : kPageFrames) {
                auto* frame = ed.Control<ui::TScrollBox>("ScrollBox" + std::to_string(n));
                if (frame->isHidden()) continue;
                ++shown;
                QWidget* box = frame->parentWidget();
                EXPECT_GE(frame->y(), 0) << first->name << ": ScrollBox" << n;
                EXPECT_LE(frame->y() + frame->height(), box->height()) << first->name << ": ScrollBox" << n;
            }
            EXPECT_GT(shown, 0) << first->name;
        }

        // The wheel brings the end of each long page into view, inside the group box.
        for (const auto& [entry, n] :
             {std::pair{"BrasksLab1", 10}, std::pair{"Enemies1", 11}, std::pair{"SpriteWorkshop1", 8}}) {
            ed.Menu(entry);
            QApplication::processEvents();
            auto* frame = ed.Control<ui::TScrollBox>("ScrollBox" + std::to_string(n));
            QScrollBar* bar = frame->verticalScrollBar();
            ASSERT_GT(bar->maximum(), 0) << entry;
            bar->setValue(0);
            const QPoint over(frame->viewport()->width() - 30, frame->viewport()->height() / 2);
            for (int notch = 0; notch < 5000 && bar->value() < bar->maximum(); ++notch)
                WheelOver(frame->viewport(), over, -120);
            ASSERT_EQ(bar->value(), bar->maximum()) << entry;
            QWidget* box = ed.Control("GroupBox1");
            QWidget* last = LowestControl(frame);
            ASSERT_NE(last, nullptr);
            const Rows control = RowsIn(last, box), view = RowsIn(frame->viewport(), box);
            // All of it, or its foot where it is taller than the view.
            if (control.bottom - control.top <= view.bottom - view.top) {
                EXPECT_GE(control.top, view.top) << entry << ": " << last->objectName().toStdString();
            }
            EXPECT_LE(control.bottom, view.bottom) << entry << ": " << last->objectName().toStdString();
            EXPECT_LT(view.bottom, box->height()) << entry;
            // The bar's down arrow, at its foot, is inside the group box too.
            EXPECT_LT(RowsIn(bar, box).bottom, box->height()) << entry;
            // A frame inside the page keeps its height, and the page's end shows its foot, with the
            // down arrow at the foot of its bar.
            for (auto* inner : frame->Content()->findChildren<ui::TScrollBox*>()) {
                EXPECT_EQ(inner->height(), 417) << entry << ": " << inner->objectName().toStdString();
                const Rows foot = RowsIn(inner->verticalScrollBar(), box);
                EXPECT_LE(foot.bottom, view.bottom) << entry << ": " << inner->objectName().toStdString();
                EXPECT_GE(foot.bottom, view.top) << entry << ": " << inner->objectName().toStdString();
            }
        }
    }
}
