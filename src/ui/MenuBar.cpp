#include "MenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace ui {

namespace {

class MenuBarWalker : public QObject {
public:
    explicit MenuBarWalker(QMenuBar* bar) : QObject(bar), bar_(bar) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            return Key(static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress:
            // A click anywhere but on the bar ends a walk over items without a menu.
            if (highlighted_ && o != bar_) Leave();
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
        if (!popup && !highlighted_) return false;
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
        highlighted_ = !to->menu();
        bar_->setActiveAction(to);
        if (QMenu* m = to->menu()) {
            // The menu opens with its first item chosen, as a walk by keys opens it.
            if (!m->actions().isEmpty()) m->setActiveAction(m->actions().front());
        }
    }

    void Leave() {
        highlighted_ = false;
        bar_->setActiveAction(nullptr);
    }

    QPointer<QMenuBar> bar_;
    bool highlighted_ = false;
};

}  // namespace

void WalkMenuBarByKeys(QMenuBar* bar) { new MenuBarWalker(bar); }

}  // namespace ui
