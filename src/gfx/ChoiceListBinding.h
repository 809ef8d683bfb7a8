#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "EditorState.h"
#include "rom/ChoiceList.h"
#include "ui/Controls.h"

namespace gfx {

// A page's choice lists on their parent: one drop-down list with its label per row of `lists`,
// each bound to its byte of the image by its kind's write and load rules, and the table pairs of
// `pairs`. Only a user's choice writes; loading and showing a table entry never do.
//
// Beyond the rules of the kinds:
// - a list with no entry chosen (text typed that names no entry) writes nothing;
// - choosing an entry that stands for no byte writes nothing, and the list goes back to the entry
//   that the byte selects;
// - a selector with no step chosen shows no entry in its value list, which then writes nothing.
class ChoiceLists {
public:
    // The rows must outlive the object; they are the page's static tables.
    ChoiceLists(EditorState& state, QWidget* parent, std::span<const rom::ChoiceList> lists,
                std::span<const rom::ChoicePair> pairs);

    // Sets every list from the image: a list whose byte selects no entry shows none. Each pair's
    // selector goes back to its first step (unless it keeps its step) and its value list shows
    // the byte of the step chosen. Writes nothing.
    void Load();
    // The OnChange handler of list i.
    void ListChange(int i);

    int Count() const { return static_cast<int>(boxes_.size()); }
    // The list of that name, -1 for none.
    int IndexOf(std::string_view name) const;
    ui::TComboBox* Box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
    ui::TLabel* Label(int i) const { return labels_[static_cast<std::size_t>(i)]; }

private:
    struct PairMembers {
        int selector;
        int value;
    };
    // The table entry that pair p's selector names now, -1 for none.
    int PairTarget(int p) const;
    void ShowPairEntry(int p);
    void ShowByte(int i, int offset);

    EditorState& s_;
    std::span<const rom::ChoiceList> lists_;
    std::span<const rom::ChoicePair> pairs_;
    std::vector<ui::TComboBox*> boxes_;
    std::vector<ui::TLabel*> labels_;
    std::vector<int> pairOf_;  // per list, the pair it belongs to, -1 for none
    std::vector<PairMembers> members_;
};

}  // namespace gfx
