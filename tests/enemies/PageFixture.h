#pragma once
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "gfx/EditorState.h"
#include "support/ListPick.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace enemies_test {

// Offset -> byte.
using Bytes = std::map<int, int>;

// The synthetic image with some bytes set.
inline rom::RomImage ImageWith(const Bytes& bytes) {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    for (const auto& [offset, byte] : bytes) image[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(byte);
    return image;
}

// Offset -> new byte of every byte that differs.
inline Bytes Changes(const rom::RomImage& before, const rom::RomImage& after) {
    Bytes changed;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) changed[static_cast<int>(i)] = after[i];
    return changed;
}

// The Enemies page opened through its menu item on an image with `Preset()` bytes.
class EnemiesPage : public ::testing::Test {
protected:
    testing_support::Editor ed;
    virtual Bytes Preset() const { return {}; }
    void SetUp() override {
        ed.LoadImage(ImageWith(Preset()));
        ed.Menu("Enemies1");
    }
    gfx::EditorState& S() { return ed.State(); }
    int Byte(int offset) { return S().RomImage[static_cast<std::size_t>(offset)]; }
    void SetByte(int offset, int b) { S().RomImage[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(b); }
    ui::TComboBox* Box(const std::string& name) { return ed.Control<ui::TComboBox>(name); }
    std::string Shown(const std::string& name) { return Box(name)->Text(); }
    int Index(const std::string& name) { return Box(name)->ItemIndex(); }
    bool Shows(const std::string& name) { return ui::Visible(ed.Control(name)); }
    // Chooses the first entry of that text, as a user picks it from the list.
    void Pick(const std::string& name, const std::string& text) { testing_support::PickText(Box(name), text); }
    // What an action changes in the image.
    template <class F>
    Bytes ChangesOf(F&& action) {
        const rom::RomImage before = S().RomImage;
        action();
        return Changes(before, S().RomImage);
    }
};

}  // namespace enemies_test
