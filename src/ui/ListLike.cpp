/*
 * Tells a list by its class, its popup by the parent.
 */
#include "ListLike.h"

#include <QComboBox>

namespace ui {

QComboBox* AsList(QObject* o) { return qobject_cast<QComboBox*>(o); }

// Controls inside the popup give null.
QComboBox* ListOfPopup(const QWidget* w) {
    return w && w->isWindow() && w->windowType() == Qt::Popup ? AsList(w->parentWidget()) : nullptr;
}

}  // namespace ui
