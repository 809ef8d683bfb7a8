// A list's popup stands where the list stood when it opened, and keeps the keyboard and the mouse
// while it is open: the window may be narrowed or lowered over the list meanwhile, its frame or the
// window scrolled away from it, its page hidden. A list that goes out of sight so has its popup
// closed without a choice, and the window's rest takes the keyboard, so that the keys and clicks
// meant for the popup choose nothing; so does one whose frames, the window's own scroll among
// them, show nothing of it any more. A list that was already out of sight when its popup opened
// (cut where no bar scrolls) keeps it until nothing of the list is seen, or, once the user has seen
// it whole, until it is out of sight again.
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPointer>

#include "InputRules.h"
#include "ListLike.h"
#include "InputRulesPrivate.h"

namespace ui {

namespace {

class PopupRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
        case QEvent::Show:
            if (QComboBox* list = ListOfPopup(w)) {
                list_ = list;
                seen_ = InSight(list);
            }
            return false;
        case QEvent::Resize:
        case QEvent::Move:  // a frame scrolls by moving its content
        case QEvent::Hide:
            // The window lays out its frames on its own resize, after this, and a frame fits its
            // content to its children once the event loop runs: the list is judged once they have.
            if (Open() && !pending_ && (w == list_ || w->isAncestorOf(list_))) {
                pending_ = true;
                QMetaObject::invokeMethod(this, [this] {
                    pending_ = false;
                    CloseIfOutOfSight();
                }, Qt::QueuedConnection);
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // A key or a click in the popup before that judgement is judged at once.
            if (Open() && ListOfPopup(w->window()) == list_ && CloseIfOutOfSight()) {
                e->accept();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool Open() const { return list_ && list_->view()->isVisible(); }

    // Closes the popup where its list went out of sight; true where it did.
    bool CloseIfOutOfSight() {
        if (!Open()) return false;
        // Nothing of it seen: hidden, or wholly outside what its frames and the window show.
        const bool nothing = SeenNow(list_) == Seen::Nothing;
        if (!nothing && InSight(list_)) {
            seen_ = true;
            return false;
        }
        if (!nothing && !seen_) return false;
        list_->hidePopup();
        RestFocusFrom(list_);
        return true;
    }

    QPointer<QComboBox> list_;
    bool seen_ = false;     // whether the user has seen the list since its popup opened
    bool pending_ = false;  // a judgement waits for the event loop
};

}  // namespace

QObject* NewPopupRule(QObject* parent) { return new PopupRule(parent); }

}  // namespace ui
