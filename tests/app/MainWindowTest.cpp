#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"

using namespace testing_support;

TEST(MainWindow, Opens) {
    Editor ed;
    EXPECT_EQ(ed.Window().windowTitle().toStdString(), "Drovnik 2.0");
}
