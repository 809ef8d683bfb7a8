#pragma once
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/Controls.h"

namespace testing_support {

// The picture of a list never used: one made now beside `list`, as a page makes its lists, showing
// the same entries and text.
inline QImage NeverUsedLook(const ui::TComboBox* list) {
    ui::TComboBox twin(list->parentWidget(), "Twin", list->x(), list->y(), list->width(), list->height());
    std::vector<std::string> items;
    for (int i = 0; i < list->Count(); ++i) items.push_back(list->Item(i));
    twin.SetItems(items);
    twin.SetItemIndex(list->ItemIndex());
    if (list->ItemIndex() < 0) twin.SetText(list->Text());
    return twin.grab().toImage();
}

// Chooses the first entry of that text, as a user picks it from the list.
inline void PickText(ui::TComboBox* box, const std::string& text) {
    for (int i = 0; i < box->Count(); ++i)
        if (box->Item(i) == text) return box->UserPick(i);
    ADD_FAILURE() << box->objectName().toStdString() << " has no entry " << text;
}

// Types over the list's text as a user does: a click into it, the text selected, then one key at a
// time. The list is not left: the test says how the user leaves it.
inline void TypeInto(ui::TComboBox* box, const std::string& text) {
    QApplication::setActiveWindow(box->window());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    ASSERT_NE(box->lineEdit(), nullptr);
    box->lineEdit()->selectAll();
    for (char key : text) QTest::keyClick(box, key);
    ASSERT_EQ(box->Text(), text);
}

// A click on the text part of a list (or at `at`), as a user comes to it to type; a first click may
// open its popup, which Escape closes.
inline void ClickText(QWidget* list, std::optional<QPoint> at = std::nullopt) {
    QTest::mouseClick(list, Qt::LeftButton, {}, at.value_or(QPoint(5, list->height() / 2)));
    if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
}

}  // namespace testing_support
