#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "EditorState.h"
#include "rom/ChoiceList.h"
#include "ui/Controls.h"

namespace gfx {

inline constexpr int kChoiceListWidth = 145;
inline constexpr int kChoiceListHeight = 21;

// A list with its caption (named after the list, with "Label") ending a few pixels left of it on
// the same row, however wide its text is; filled with `texts`, no entry chosen.
struct CaptionedList {
    ui::TComboBox* box;
    ui::TLabel* label;
};
CaptionedList MakeCaptionedList(QWidget* parent, const std::string& name, const std::string& caption, int left,
                                int top, int width, const std::vector<std::string>& texts);

// A page's choice lists on their parent: one drop-down list with its label per row of `lists`,
// each bound to its byte of the image by its kind's write and load rules, and the table pairs of
// `pairs`. Only a user's choice writes; loading and showing a table entry never do.
//
// Beyond the rules of the kinds:
// - a list with no entry chosen (text typed that names no entry) writes nothing;
// - choosing an entry that stands for no byte writes nothing, and the list goes back to the entry
//   that the byte selects;
// - a selector with no step chosen shows no entry in its value list, which then writes nothing;
// - a list whose byte follows what the page has chosen (its `field`) finds it among `offsets`,
//   which the page keeps up to date; a nibble list writes its half and keeps its partner's;
// - a list that is not live (see SetLive) neither loads nor writes.
class ChoiceLists {
public:
    // The rows must outlive the object; they are the page's static tables, as are the offsets.
    ChoiceLists(EditorState& state, QWidget* parent, std::span<const rom::ChoiceList> lists,
                std::span<const rom::ChoicePair> pairs, int listWidth = kChoiceListWidth,
                std::span<const int> offsets = {});

    // Sets every live list from the image: a list whose byte selects no entry shows none. Each
    // pair's selector goes back to its first step (unless it keeps its step) and its value list
    // shows the byte of the step chosen. Writes nothing.
    void Load();
    // The OnChange handler of list i.
    void ListChange(int i);

    // Gives list i the rules and entries of `row`, its name, place and byte staying: for lists
    // whose entries change with what the page has chosen. The entries are filled again only when
    // they change.
    void Reshape(int i, const rom::ChoiceList& row);
    void SetLive(int i, bool live) { live_[static_cast<std::size_t>(i)] = live; }

    int Count() const { return static_cast<int>(boxes_.size()); }
    // The list of that name, -1 for none.
    int IndexOf(std::string_view name) const;
    ui::TComboBox* Box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
    ui::TLabel* Label(int i) const { return labels_[static_cast<std::size_t>(i)]; }
    ui::TComboBox* Box(std::string_view name) const { return Box(IndexOf(name)); }
    // Shows or hides list i together with its caption.
    void SetListVisible(int i, bool visible) const {
        ui::SetVisible(Box(i), visible);
        ui::SetVisible(Label(i), visible);
    }

private:
    struct PairMembers {
        int selector;
        int value;
    };
    const rom::ChoiceList& Row(int i) const { return rows_[static_cast<std::size_t>(i)]; }
    // The file offset of list i's byte (a pair's table), -1 for none.
    int Offset(int i) const;
    // The table entry that pair p's selector names now, -1 for none.
    int PairTarget(int p) const;
    void Fill(int i);
    void ShowPairEntry(int p);
    void ShowByte(int i, int offset);

    EditorState& s_;
    std::vector<rom::ChoiceList> rows_;
    std::span<const rom::ChoicePair> pairs_;
    std::span<const int> offsets_;
    std::vector<ui::TComboBox*> boxes_;
    std::vector<ui::TLabel*> labels_;
    std::vector<int> pairOf_;    // per list, the pair it belongs to, -1 for none
    std::vector<int> partner_;   // per nibble list, its partner list, -1 for none
    std::vector<bool> live_;
    std::vector<PairMembers> members_;
};

}  // namespace gfx
