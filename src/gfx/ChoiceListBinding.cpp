#include "ChoiceListBinding.h"

#include <stdexcept>
#include <string>

namespace gfx {

namespace {

constexpr int kListWidth = 145;
constexpr int kListHeight = 21;
constexpr int kLabelGap = 4;

std::vector<std::string> BuiltTexts(const rom::ChoiceList& l) {
    std::vector<std::string> texts;
    const int n = rom::EntryCount(l);
    texts.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) texts.push_back(rom::EntryText(l, k));
    return texts;
}

}  // namespace

ChoiceLists::ChoiceLists(EditorState& state, QWidget* parent, std::span<const rom::ChoiceList> lists,
                         std::span<const rom::ChoicePair> pairs)
    : s_(state), lists_(lists), pairs_(pairs), pairOf_(lists.size(), -1) {
    boxes_.reserve(lists.size());
    labels_.reserve(lists.size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const rom::ChoiceList& l = lists[i];
        const std::string name(l.name);
        // The label ends just left of its list, on the same row, however wide its caption is.
        auto* label = new ui::TLabel(parent, (name + "Label").c_str(), 0, l.top + 4, 0, 13, std::string(l.label));
        label->move(l.left - kLabelGap - label->width(), l.top + 4);
        auto* box = new ui::TComboBox(parent, name.c_str(), l.left, l.top, kListWidth, kListHeight);
        // Texts never depend on the image, so every list gets its entries once, here.
        box->SetItems(BuiltTexts(l));
        const int index = static_cast<int>(i);
        box->OnChange = [this, index] { ListChange(index); };
        boxes_.push_back(box);
        labels_.push_back(label);
    }
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const PairMembers m{IndexOf(pairs[p].selector), IndexOf(pairs[p].value)};
        if (m.selector < 0 || m.value < 0 || lists[static_cast<std::size_t>(m.selector)].kind != rom::ChoiceKind::Step)
            throw std::logic_error("a table pair names lists that are not a selector and its value list");
        pairOf_[static_cast<std::size_t>(m.selector)] = static_cast<int>(p);
        pairOf_[static_cast<std::size_t>(m.value)] = static_cast<int>(p);
        members_.push_back(m);
        // A selector that keeps its step starts on the first one.
        if (pairs[p].keepsStep) Box(m.selector)->SetItemIndex(0);
    }
}

int ChoiceLists::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (lists_[i].name == name) return static_cast<int>(i);
    return -1;
}

void ChoiceLists::Load() {
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (pairOf_[i] < 0) ShowByte(static_cast<int>(i), lists_[i].offset);
    for (std::size_t p = 0; p < pairs_.size(); ++p) {
        if (!pairs_[p].keepsStep) Box(members_[p].selector)->SetItemIndex(0);
        ShowPairEntry(static_cast<int>(p));
    }
}

void ChoiceLists::ShowByte(int i, int offset) {
    const int b = offset < 0 ? -1 : s_.ReadRomByte(offset);
    Box(i)->SetItemIndex(rom::EntryOfByte(lists_[static_cast<std::size_t>(i)], b));
}

int ChoiceLists::PairTarget(int p) const {
    const PairMembers& m = members_[static_cast<std::size_t>(p)];
    const rom::ChoiceList& value = lists_[static_cast<std::size_t>(m.value)];
    const rom::ChoiceList& selector = lists_[static_cast<std::size_t>(m.selector)];
    return rom::PairEntryOffset(value.offset, rom::EntryCount(selector), Box(m.selector)->ItemIndex());
}

void ChoiceLists::ShowPairEntry(int p) {
    const rom::ChoicePair& pair = pairs_[static_cast<std::size_t>(p)];
    const int target = PairTarget(p);
    if (pair.slot >= 0 && static_cast<std::size_t>(pair.slot) < s_.FrameEntryOffset.size())
        s_.FrameEntryOffset[static_cast<std::size_t>(pair.slot)] = target;
    ShowByte(members_[static_cast<std::size_t>(p)].value, target);
}

void ChoiceLists::ListChange(int i) {
    const auto u = static_cast<std::size_t>(i);
    const rom::ChoiceList& l = lists_[u];
    const int k = Box(i)->ItemIndex();
    const int p = pairOf_[u];
    if (p >= 0 && members_[static_cast<std::size_t>(p)].selector == i) {
        ShowPairEntry(p);
        return;
    }
    // A pair's value goes to the entry its selector names at the moment of the choice.
    const int target = p >= 0 ? PairTarget(p) : l.offset;
    const std::optional<std::uint8_t> byte = rom::ByteOfEntry(l, k);
    if (target >= 0 && byte) {
        s_.WriteRomByte(target, *byte);
    } else if (k >= 0) {
        // An entry that stands for no byte: show again what the image holds.
        ShowByte(i, target);
    }
}

}  // namespace gfx
