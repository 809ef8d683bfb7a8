#pragma once
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FieldRules.h"
#include "gfx/EditorState.h"
#include "ui/Controls.h"

namespace enemies {

// The attribute lists of one half of the Enemies page: one drop-down list with its label per row,
// bound through the half's field offsets (BossFieldOffsets or EnemyFieldOffsets) to the bytes of the
// boss or enemy chosen. Only a user's choice writes; loading never does.
//
// Beyond the rules of the rows:
// - a list with no entry chosen (typed text that names none) writes nothing;
// - a selector with no step chosen shows nothing in its step lists, which then write nothing;
// - a second projectile's lists neither load nor write while the boss has no second projectile.
class FieldLists {
public:
    // The rows and the offsets must outlive the object.
    FieldLists(gfx::EditorState& state, QWidget* parent, std::span<const FieldRow> rows,
               std::span<const int> offsets, int listWidth);

    // Takes what the boss or enemy now chosen gives, refills the lists whose entries change with
    // it, puts every selector on its first step and sets every list from the image.
    void Load(const FieldContext& context);
    // The OnChange handler of list i.
    void FieldChange(int i);

    int IndexOf(std::string_view name) const;
    ui::TComboBox* Box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
    ui::TComboBox* Box(std::string_view name) const { return Box(IndexOf(name)); }
    ui::TLabel* Label(std::string_view name) const { return labels_[static_cast<std::size_t>(IndexOf(name))]; }
    // Shows or hides a list together with its caption.
    void SetListVisible(std::string_view name, bool visible) const {
        ui::SetVisible(Box(name), visible);
        ui::SetVisible(Label(name), visible);
    }

private:
    const FieldRow& Row(int i) const { return rows_[static_cast<std::size_t>(i)]; }
    bool Live(int i) const { return !Row(i).second || context_.second; }
    // The file offset of list i's byte now: for a step list, of the step its selector chooses.
    int Target(int i) const;
    void Show(int i);
    void Fill(int i);

    gfx::EditorState& s_;
    std::span<const FieldRow> rows_;
    std::span<const int> offsets_;
    FieldContext context_;
    std::vector<ui::TComboBox*> boxes_;
    std::vector<ui::TLabel*> labels_;
    std::vector<int> partner_;                   // the partner list of each list, -1 for none
    std::vector<std::pair<int, int>> filledAs_;  // (entries, life kind) each list was filled for
};

// A caption to the left of its control, ending a few pixels before it on the same row.
ui::TLabel* CaptionLeftOf(QWidget* parent, const std::string& name, const std::string& caption, int left, int top);

// A list whose entries do not change, with its caption to its left; no entry chosen.
ui::TComboBox* MakeFixedList(QWidget* parent, const std::string& name, const std::string& caption, int left, int top,
                             int width, const std::vector<std::string>& texts);
// "0" up to count - 1.
std::vector<std::string> CountingTexts(int count);

// A read-only help text of the page, white on maroon.
struct HelpMemo {
    const char* name;
    int left, top, width, height;
    const char* text;
};
ui::TMemo* MakeHelpMemo(QWidget* parent, const HelpMemo& m);

}  // namespace enemies
