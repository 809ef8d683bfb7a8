#pragma once

class QComboBox;
class QObject;
class QWidget;

namespace ui {

// A list-like control is any control with a popup list: the lists and the colour lists alike.
// Every rule meant for every list asks these (the popup rule, F10 and Alt in a popup, the wheel
// gesture), so that a new kind of list follows them all with no code of its own.
QComboBox* AsList(QObject* o);

// The list whose popup `w` is, where it is one.
QComboBox* ListOfPopup(const QWidget* w);

}  // namespace ui
