#include "MenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace ui {

namespace {

class MenuBarWalker : public QObject {
public:
    explicit MenuBarWalker(QMenuBar* bar) : QObject(bar), bar_(bar) {
        qApp->installEventFilter(this);
        // The mouse taking the highlight elsewhere ends a walk.
        connect(bar, &QMenuBar::hovered, this, [this](QAction* a) {
            if (a != walked_) walked_ = nullptr;
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            return Key(static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress:
            // A click anywhere but on the bar ends a walk over items without a menu.
            if (Walking() && o != bar_) Leave();
            return false;
        default:
            return false;
        }
    }

private:
    QMenu* OpenPopup() const {
        QAction* a = bar_->activeAction();
        return a && a->menu() && a->menu()->isVisible() ? a->menu() : nullptr;
    }

    bool Key(QKeyEvent* e) {
        QAction* current = bar_->activeAction();
        if (!current) return false;
        // The bar is being walked while one of its menus is open or it highlights an item
        // without one that the walk reached.
        QMenu* popup = OpenPopup();
        if (!popup && !Walking()) return false;
        if (e->modifiers() & ~Qt::KeypadModifier) return false;
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (popup && popup->activeAction() && popup->activeAction()->menu()) return false;
            Move(current, e->key() == Qt::Key_Right ? 1 : -1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (popup) return false;
            Leave();
            current->trigger();
            return true;
        case Qt::Key_Escape:
            if (popup) return false;
            Leave();
            return true;
        default:
            return !popup;  // nothing else reaches the focused control while the bar is walked
        }
    }

    void Move(QAction* from, int step) {
        const QList<QAction*> items = bar_->actions();
        const qsizetype n = items.size();
        qsizetype i = items.indexOf(from);
        for (qsizetype tries = 0; tries < n; ++tries) {
            i = (i + step + n) % n;
            if (items[i]->isVisible() && items[i]->isEnabled() && !items[i]->isSeparator()) break;
        }
        QAction* to = items[i];
        if (QMenu* open = OpenPopup()) open->hide();
        walked_ = to->menu() ? nullptr : to;
        bar_->setActiveAction(to);
        if (QMenu* m = to->menu()) {
            // The menu opens with its first item chosen, as a walk by keys opens it.
            if (!m->actions().isEmpty()) m->setActiveAction(m->actions().front());
        }
    }

    // An item without a menu that the walk reached and the bar still highlights; once the mouse
    // has moved the bar elsewhere, keys are the focused control's again.
    bool Walking() const { return walked_ && bar_->activeAction() == walked_; }

    void Leave() {
        walked_ = nullptr;
        // Leaving by Qt's own Escape also ends the bar's popup state, which a highlight set from
        // outside leaves behind: the next mouse passing over the bar would otherwise open a menu.
        if (!bar_->activeAction()) return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar_, &escape);
    }

    QPointer<QMenuBar> bar_;
    QPointer<QAction> walked_;
};

}  // namespace

void WalkMenuBarByKeys(QMenuBar* bar) { new MenuBarWalker(bar); }

}  // namespace ui
