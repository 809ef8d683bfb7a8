#pragma once
#include <QComboBox>

namespace ui {

// A list-like control (a list, a colour list) is drawn with its hover shade exactly while the
// pointer is over it. Qt follows the pointer's moves alone, and the pointer can leave such a
// control unseen: while its popup has the pointer, and while its page is hidden. So at those
// moments, once its popup has closed and once it is shown again, one rule looks at where the
// pointer is. Every list-like control is made with it.
void FollowPointer(QComboBox* list);

}  // namespace ui
