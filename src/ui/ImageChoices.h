#pragma once
#include <QWidget>

#include "Controls.h"

namespace ui {

// Controls that name a record or a choice of the image loaded (a chosen preset, enemy position or
// palette set, and the captions such a choice fills). Pages keep them between their entries, but
// a newly loaded image makes them meaningless: ForgetImageChoices sets every one of them back to
// what it showed when it was marked, which is what a freshly started editor shows. Mark a control
// once, right after it is made and given its first entry or text.
void NamesTheImage(TComboBox* list);
void NamesTheImage(TPanel* caption);

// Every marked control of `window`'s window, as it was when marked. Fires no OnChange.
void ForgetImageChoices(QWidget* window);

}  // namespace ui
