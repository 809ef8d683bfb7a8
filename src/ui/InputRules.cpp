#include "InputRules.h"

#include <QApplication>

#include "Hover.h"
#include "InputRulesPrivate.h"

namespace ui {

void InstallInputRules() {
    // The filter installed last sees an event first.
    qApp->installEventFilter(NewPointerRouting(qApp));
    qApp->installEventFilter(NewPressRule(qApp));
    qApp->installEventFilter(NewFocusRules(qApp));
    qApp->installEventFilter(NewKeyRules(qApp));
    qApp->installEventFilter(NewPopupRule(qApp));
    FollowPointer();
}

}  // namespace ui
