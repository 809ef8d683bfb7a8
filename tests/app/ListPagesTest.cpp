#include <map>
#include <string>

#include <QApplication>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "ui/Controls.h"

using namespace testing_support;

namespace {

// Every list of the window by name: what it shows and which entry it has chosen.
std::map<std::string, std::pair<int, std::string>> Lists(Editor& ed) {
    std::map<std::string, std::pair<int, std::string>> shown;
    for (QObject* o : ed.Window().findChildren<QObject*>())
        if (auto* box = dynamic_cast<ui::TComboBox*>(o))
            shown[box->objectName().toStdString()] = {box->ItemIndex(), box->Text()};
    return shown;
}

// The two pages of many lists are made while the window is idle after the first load. Made so,
// they change nothing before they are opened, and open exactly as when made at their opening.
TEST(ListPages, MadeWhileIdleTheyOpenAsWhenMadeAtTheirOpening) {
    const rom::RomImage image = MakeSyntheticRom();
    const char* pages[] = {"Enemies1", "BrasksLab1"};
    std::map<std::string, std::map<std::string, std::pair<int, std::string>>> direct;
    {
        Editor ed;  // made at their opening: no idle moment between the load and the clicks
        ed.LoadImage(image);
        for (const char* page : pages) {
            ed.Menu(page);
            direct[page] = Lists(ed);
        }
    }
    Editor ed;
    ed.LoadImage(image);
    EXPECT_EQ(ed.Window().findChild<QObject*>("StudentA"), nullptr);
    QApplication::processEvents();
    EXPECT_NE(ed.Window().findChild<QObject*>("StudentA"), nullptr);
    EXPECT_NE(ed.Window().findChild<QObject*>("CrawLeftA"), nullptr);
    EXPECT_EQ(ed.State().EditMode, -1);
    EXPECT_EQ(ed.State().RomImage, image);
    for (const char* page : pages) {
        ed.Menu(page);
        const auto now = Lists(ed);
        for (const auto& [name, shown] : direct[page]) {
            const auto it = now.find(name);
            ASSERT_NE(it, now.end()) << name;
            EXPECT_EQ(it->second, shown) << page << ": " << name;
        }
        EXPECT_EQ(ed.State().RomImage, image) << page;
    }
}

}  // namespace
