/*
 * Builds rows of captioned drop-down lists and carries values between them and the image bytes of
 * the boss or enemy chosen. Load takes the new context, refills the lists whose entries change,
 * puts the selectors on their first step and then shows each live list's byte. FieldChange goes
 * the other way, turning the chosen entry into a byte, or showing the step lists again when a
 * selector moves. Both find the byte through Target, so the caller must update the shared offsets
 * before calling Load.
 */
#include "FieldLists.h"

#include <stdexcept>
#include <string>

#include <QPalette>

#include "rom/ChoiceList.h"

namespace enemies {

namespace {

constexpr int kListHeight = 21;
constexpr int kLabelGap = 4;

}  // namespace

// The label is created at x = 0 because its width is known only afterwards, and is then moved to
// end kLabelGap before the control. A 60 pixel label for a list at 210 lands at 210 - 4 - 60 =
// 146.
ui::TLabel* CaptionLeftOf(QWidget* parent, const std::string& name, const std::string& caption, int left, int top) {
    auto* label = new ui::TLabel(parent, name.c_str(), 0, top + 4, 0, 13, caption);
    label->move(left - kLabelGap - label->width(), top + 4);
    return label;
}

ui::TComboBox* MakeFixedList(QWidget* parent, const std::string& name, const std::string& caption, int left, int top,
                             int width, const std::vector<std::string>& texts) {
    CaptionLeftOf(parent, name + "Label", caption, left, top);
    auto* box = new ui::TComboBox(parent, name.c_str(), left, top, width, kListHeight);
    box->SetItems(texts);
    return box;
}

std::vector<std::string> CountingTexts(int count) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) texts.push_back(std::to_string(k));
    return texts;
}

ui::TMemo* MakeHelpMemo(QWidget* parent, const HelpMemo& m) {
    auto* memo = new ui::TMemo(parent, m.name, m.left, m.top, m.width, m.height, m.text);
    memo->SetColors(ui::clMaroon, ui::clWhite);
    return memo;
}

// filledAs_ starts at {-1, -1}, which no real fill can equal because entry counts are never
// negative, so the first Fill of each list always runs.
FieldLists::FieldLists(gfx::EditorState& state, QWidget* parent, std::span<const FieldRow> rows,
                       std::span<const int> offsets, int listWidth)
    : s_(state), rows_(rows), offsets_(offsets), partner_(rows.size(), -1), filledAs_(rows.size(), {-1, -1}) {
    boxes_.reserve(rows.size());
    labels_.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FieldRow& r = rows[i];
        const std::string name(r.name);
        labels_.push_back(CaptionLeftOf(parent, name + "Label", std::string(r.label), r.left, r.top));
        auto* box = new ui::TComboBox(parent, name.c_str(), r.left, r.top, listWidth, kListHeight);
        // The index is captured by value, so each handler keeps its own row number after the loop
        // moves on.
        const int index = static_cast<int>(i);
        box->OnChange = [this, index] { FieldChange(index); };
        boxes_.push_back(box);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].partner.empty()) continue;
        partner_[i] = IndexOf(rows[i].partner);
        // A step list must name a selector, and any other row with a partner, such as a nibble
        // list, must not. A wrong table stops construction here.
        const bool needsSelector = rows[i].rule == FieldRule::Step;
        if (partner_[i] < 0 || needsSelector != (Row(partner_[i]).rule == FieldRule::Selector))
            throw std::logic_error("a field list names a partner it cannot work with");
    }
}

int FieldLists::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A row's base is its fixed offset or its entry in the shared offsets, and a negative base is
// passed on as "no byte". A step list also needs its selector's count and chosen entry to find its
// place in the table.
int FieldLists::Target(int i) const {
    const FieldRow& r = Row(i);
    const int base = r.field == kNone ? r.offset : offsets_[static_cast<std::size_t>(r.field)];
    if (base < 0 || r.rule != FieldRule::Step) return base;
    const int selector = partner_[static_cast<std::size_t>(i)];
    return rom::PairEntryOffset(base, Box(selector)->Count(), Box(selector)->ItemIndex());
}

void FieldLists::Fill(int i) {
    // Entry texts never depend on the image, only on the boss or enemy chosen: a list is filled
    // again only when what it has to show changes.
    const FieldRow& r = Row(i);
    const int n = FieldEntryCount(r, context_);
    // The life kind is part of the key because the count alone can't tell Plain from OneBelow:
    // both have 256 entries, but entry 10 reads "10" in one and "9" in the other.
    const std::pair<int, int> as{n, r.rule == FieldRule::Life ? static_cast<int>(context_.life) : 0};
    if (filledAs_[static_cast<std::size_t>(i)] == as) return;
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) texts.push_back(FieldEntryText(r, context_, k));
    Box(i)->SetItems(texts);
    filledAs_[static_cast<std::size_t>(i)] = as;
}

// Without a target the byte becomes -1, which clears the choice. A byte past the end of the list
// does the same: 32 in a list of 16 byte entries shows nothing.
void FieldLists::Show(int i) {
    const int target = Target(i);
    const int b = target < 0 ? -1 : s_.ReadRomByte(target);
    Box(i)->SetItemIndex(FieldEntryOfByte(Row(i), context_, b));
}

void FieldLists::Load(const FieldContext& context) {
    // Stored first, because Fill, Live and Show all read it.
    context_ = context;
    const int n = static_cast<int>(rows_.size());
    for (int i = 0; i < n; ++i) Fill(i);
    // Selectors first, so that each step list shows the first step's byte.
    for (int i = 0; i < n; ++i)
        if (Row(i).rule == FieldRule::Selector) Box(i)->SetItemIndex(Box(i)->Count() > 0 ? 0 : -1);
    for (int i = 0; i < n; ++i)
        if (Row(i).rule != FieldRule::Selector && Live(i)) Show(i);
}

void FieldLists::FieldChange(int i) {
    const FieldRow& r = Row(i);
    // Moving a selector only changes which step its lists point at, so they are shown again and
    // nothing is written.
    if (r.rule == FieldRule::Selector) {
        for (int j = 0; j < static_cast<int>(rows_.size()); ++j)
            if (partner_[static_cast<std::size_t>(j)] == i && Live(j)) Show(j);
        return;
    }
    if (!Live(i)) return;
    const int target = Target(i);
    if (target < 0) return;
    const int partner = partner_[static_cast<std::size_t>(i)];
    // The current byte supplies the other half of a nibble pair whose partner has no entry:
    // choosing high nibble 7 over 0x35 gives 7 * 16 + 5 = 0x75.
    const int now = s_.ReadRomByte(target);
    const auto byte = FieldByteOfEntry(r, context_, Box(i)->ItemIndex(), partner < 0 ? -1 : Box(partner)->ItemIndex(),
                                       now < 0 ? 0 : now);
    // No byte comes back when the list has no entry chosen, and the image then stays as it is.
    if (byte) s_.WriteRomByte(target, *byte);
}

}  // namespace enemies
