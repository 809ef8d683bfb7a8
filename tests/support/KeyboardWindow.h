// The main window as a keyboard user has it: an image loaded, the window active and idle, and the
// helpers that say where the focus is and what a frame shows.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/ListPick.h"
#include "support/SyntheticRom.h"
#include "ui/Controls.h"

namespace testing_support {

// A key pressed and released as the window receives it: it goes wherever the focus is.
inline void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// The order in which the window's controls were made: every widget as it joins its parent. A
// widget deleted since (a list's edit field, made anew each time the user comes to the list) is
// left out.
class MadeOrder : public QObject {
public:
    MadeOrder() { qApp->installEventFilter(this); }
    ~MadeOrder() override { qApp->removeEventFilter(this); }
    std::vector<QPointer<QObject>> made;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(e)->child();
            if (child->isWidgetType() && seen_.emplace(child, made.size()).second) {
                made.push_back(child);
                connect(child, &QObject::destroyed, this, [this](QObject* gone) { seen_.erase(gone); });
            }
        }
        return false;
    }

private:
    std::unordered_map<QObject*, std::size_t> seen_;
};

// The page frames shown now.
inline std::vector<ui::TScrollBox*> ShownFrames(Editor& ed) {
    std::vector<ui::TScrollBox*> frames;
    for (ui::TScrollBox* f : ed.Window().Frames.ScrollBox)
        if (f && f->isVisible()) frames.push_back(f);
    return frames;
}

inline bool InShownFrame(Editor& ed, const QWidget* w) {
    for (ui::TScrollBox* f : ShownFrames(ed))
        if (f->isAncestorOf(w)) return true;
    return false;
}

// What the user sees of `w`, in the window's coordinates: its rectangle clipped by every control it
// stands in, up to the window, the views of its frames and the window among them; nothing where it
// is not shown.
inline QRect SeenInWindow(const QWidget* w) {
    if (!w->isVisible()) return {};
    const QWidget* window = w->window();
    QRect seen = QRect(w->mapTo(window, QPoint(0, 0)), w->size()) & window->rect();
    for (const QWidget* a = w->parentWidget(); a && a != window; a = a->parentWidget())
        seen &= QRect(a->mapTo(window, QPoint(0, 0)), a->size());
    return seen;
}

// Whether the user sees all of `w`. Every test that claims the user sees a control asks this.
inline bool ShownWhole(const QWidget* w) { return SeenInWindow(w).size() == w->size(); }

// Whether the window's width takes in all of `w`: its left and right edges lie inside the window.
inline bool AcrossTheWindow(const QWidget* w) {
    const int left = w->mapTo(w->window(), QPoint(0, 0)).x();
    return left >= 0 && left + w->width() <= w->window()->width();
}

// The innermost frame `w` stands in.
inline ui::TScrollBox* FrameOf(const QWidget* w) {
    for (QWidget* a = w->parentWidget(); a; a = a->parentWidget())
        if (auto* box = dynamic_cast<ui::TScrollBox*>(a)) return box;
    return nullptr;
}

// The window's own frame, which scrolls the client area sideways where the window is narrower
// than the page and down where it is lower than the layout's least height, and its bars.
inline ui::TScrollBox* SidewaysFrame(QWidget& window) { return window.findChild<ui::TScrollBox*>("Form1Scroll"); }
inline QScrollBar* SidewaysBar(QWidget& window) { return SidewaysFrame(window)->horizontalScrollBar(); }
inline QScrollBar* DownBar(QWidget& window) { return SidewaysFrame(window)->verticalScrollBar(); }

inline std::string Name(const QWidget* w) { return w ? w->objectName().toStdString() : std::string("(none)"); }

// The window with an image loaded, active, and idle long enough to have made the pages it makes
// ahead; `rest` is its client area, which holds the focus while no control does.
class KeyboardWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ed.LoadImage(MakeSyntheticRom());
        ASSERT_TRUE(ed.WaitActive());
    }
    void Reactivate() { ed.Reactivate(); }
    MadeOrder order;  // made before the window, to see every control it makes
    Editor ed;
    QWidget& window = ed.Window();
    QWidget* rest = ed.Window().centralWidget();
};

}  // namespace testing_support
