#pragma once
#include <string>

#include <gtest/gtest.h>

#include "ui/Controls.h"

namespace testing_support {

// Chooses the first entry of that text, as a user picks it from the list.
inline void PickText(ui::TComboBox* box, const std::string& text) {
    for (int i = 0; i < box->Count(); ++i)
        if (box->Item(i) == text) return box->UserPick(i);
    ADD_FAILURE() << box->objectName().toStdString() << " has no entry " << text;
}

}  // namespace testing_support
