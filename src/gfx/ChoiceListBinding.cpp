/*
 * Ties drop-down lists to bytes of the ROM image: a byte picks the entry shown, and a user's
 * choice is turned back into a byte. The constructor builds the controls and resolves names into
 * index tables, which the later calls rely on. Load goes from image to lists, ListChange from list
 * to image. Both find the byte through Offset, or through PairTarget when a selector list steps
 * through a table. The selector's box itself holds the current step, so the target is worked out
 * afresh at each use.
 */
#include "ChoiceListBinding.h"

#include <stdexcept>
#include <string>

namespace gfx {

namespace {

constexpr int kLabelGap = 4;

std::vector<std::string> EntryTexts(const rom::ChoiceList& l) {
    std::vector<std::string> texts;
    const int n = rom::EntryCount(l);
    texts.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) texts.push_back(rom::EntryText(l, k));
    return texts;
}

bool SameTexts(const rom::NumberTexts& a, const rom::NumberTexts& b) {
    for (std::size_t r = 0; r < a.remarks.size(); ++r)
        if (a.remarks[r].entry != b.remarks[r].entry || a.remarks[r].text != b.remarks[r].text) return false;
    return a.prefix == b.prefix && a.suffix == b.suffix && a.first == b.first && a.step == b.step &&
           a.backPrefix == b.backPrefix && a.words == b.words;
}

// Whether two rows give their lists the same entries.
bool SameEntries(const rom::ChoiceList& a, const rom::ChoiceList& b) {
    if (a.kind != b.kind || rom::EntryCount(a) != rom::EntryCount(b)) return false;
    // Option entries are compared by address and length, not by content, so equal tables stored at
    // different places count as different and lead to a refill.
    if (a.kind == rom::ChoiceKind::Option)
        return a.entries.data() == b.entries.data() && a.entries.size() == b.entries.size();
    return SameTexts(a.texts, b.texts);
}

bool IsNibble(const rom::ChoiceList& l) {
    return l.kind == rom::ChoiceKind::HighNibble || l.kind == rom::ChoiceKind::LowNibble;
}

ui::TLabel* CaptionLeftOf(QWidget* parent, const std::string& name, const std::string& caption, int left, int top) {
    auto* label = new ui::TLabel(parent, name.c_str(), 0, top + 4, 0, 13, caption);
    // The label is moved only now because its final width is read from the finished control. With
    // left = 100 and a label 30 wide it goes to x = 100 - 4 - 30 = 66.
    label->move(left - kLabelGap - label->width(), top + 4);
    return label;
}

}  // namespace

CaptionedList MakeCaptionedList(QWidget* parent, const std::string& name, const std::string& caption, int left,
                                int top, int width, const std::vector<std::string>& texts) {
    ui::TLabel* label = CaptionLeftOf(parent, name + "Label", caption, left, top);
    auto* box = new ui::TComboBox(parent, name.c_str(), left, top, width, kChoiceListHeight);
    box->SetItems(texts);
    return {box, label};
}

// The rows are copied because Reshape changes them. The pairs and offsets are only views, so a
// changed offset takes effect at the next call of Offset.
ChoiceLists::ChoiceLists(EditorState& state, QWidget* parent, std::span<const rom::ChoiceList> lists,
                         std::span<const rom::ChoicePair> pairs, int listWidth, std::span<const int> offsets)
    : s_(state),
      rows_(lists.begin(), lists.end()),
      pairs_(pairs),
      offsets_(offsets),
      pairOf_(lists.size(), -1),
      partner_(lists.size(), -1),
      live_(lists.size(), true) {
    boxes_.reserve(lists.size());
    labels_.reserve(lists.size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const rom::ChoiceList& l = lists[i];
        const std::string name(l.name);
        // Texts never depend on the image, so every list gets its entries here, and again only
        // when the page gives it other rules.
        const CaptionedList made =
            MakeCaptionedList(parent, name, std::string(l.label), l.left, l.top, listWidth, EntryTexts(l));
        boxes_.push_back(made.box);
        labels_.push_back(made.label);
        const int index = static_cast<int>(i);
        // The handler holds `this` and the list's index, so the object must stay at its address
        // for as long as a box can report a change.
        boxes_.back()->OnChange = [this, index] { ListChange(index); };
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (!IsNibble(lists[i])) continue;
        // Resolved once, so that ListChange can ask the partner's box for its entry by index;
        // lists of other kinds keep -1.
        partner_[i] = IndexOf(lists[i].partner);
        if (partner_[i] < 0 || !IsNibble(Row(partner_[i])))
            throw std::logic_error("a nibble list names no nibble list as its partner");
    }
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const PairMembers m{IndexOf(pairs[p].selector), IndexOf(pairs[p].value)};
        if (m.selector < 0 || m.value < 0 || lists[static_cast<std::size_t>(m.selector)].kind != rom::ChoiceKind::Step)
            throw std::logic_error("a table pair names lists that are not a selector and its value list");
        pairOf_[static_cast<std::size_t>(m.selector)] = static_cast<int>(p);
        pairOf_[static_cast<std::size_t>(m.value)] = static_cast<int>(p);
        // One push per pair keeps members_[p] in step with pairs_[p]; every later lookup by p
        // depends on that.
        members_.push_back(m);
        // A selector that keeps its step starts on the first one.
        if (pairs[p].keepsStep) Box(m.selector)->SetItemIndex(0);
    }
}

int ChoiceLists::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].name == name) return static_cast<int>(i);
    return -1;
}

void ChoiceLists::Reshape(int i, const rom::ChoiceList& row) {
    rom::ChoiceList& now = rows_[static_cast<std::size_t>(i)];
    // Decided before the row is overwritten, while the old rules are still there to compare with.
    const bool refill = !SameEntries(now, row);
    rom::ChoiceList shaped = row;
    // The name must stay for IndexOf, and offset and field for Offset; the rest of the row comes
    // from the caller.
    shaped.name = now.name;
    shaped.label = now.label;
    shaped.left = now.left;
    shaped.top = now.top;
    shaped.offset = now.offset;
    shaped.field = now.field;
    now = shaped;
    // Only the texts are replaced here. The entry that fits the byte is chosen by a later Load.
    if (refill) Box(i)->SetItems(EntryTexts(now));
}

int ChoiceLists::Offset(int i) const {
    const rom::ChoiceList& l = Row(i);
    // A negative field means a fixed offset. Otherwise the field indexes the page's offsets, and
    // one past their end gives -1, which is then shown and written as no byte.
    if (l.field < 0) return l.offset;
    return static_cast<std::size_t>(l.field) < offsets_.size() ? offsets_[static_cast<std::size_t>(l.field)] : -1;
}

void ChoiceLists::Load() {
    // Both lists of a pair are left to the second loop, since the value list's byte is known only
    // once the selector has its step.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (pairOf_[i] < 0 && live_[i]) ShowByte(static_cast<int>(i), Offset(static_cast<int>(i)));
    for (std::size_t p = 0; p < pairs_.size(); ++p) {
        ui::TComboBox* selector = Box(members_[p].selector);
        if (!pairs_[p].keepsStep) selector->SetItemIndex(selector->Count() > 0 ? 0 : -1);
        ShowPairEntry(static_cast<int>(p));
    }
}

void ChoiceLists::ShowByte(int i, int offset) {
    // A missing offset and one outside the image both reach EntryOfByte as -1.
    const int b = offset < 0 ? -1 : s_.ReadRomByte(offset);
    Box(i)->SetItemIndex(rom::EntryOfByte(Row(i), b));
}

int ChoiceLists::PairTarget(int p) const {
    const PairMembers& m = members_[static_cast<std::size_t>(p)];
    // The value list's own offset is the start of the table; the selector supplies the number of
    // steps and the one chosen.
    const int base = Offset(m.value);
    if (base < 0) return -1;
    return rom::PairEntryOffset(base, rom::EntryCount(Row(m.selector)), Box(m.selector)->ItemIndex());
}

void ChoiceLists::ShowPairEntry(int p) {
    const rom::ChoicePair& pair = pairs_[static_cast<std::size_t>(p)];
    const int target = PairTarget(p);
    // The target is stored even when it is -1 or the value list is not live, so the shared state
    // follows the selector. A negative slot stores nothing.
    if (pair.slot >= 0 && static_cast<std::size_t>(pair.slot) < s_.FrameEntryOffset.size())
        s_.FrameEntryOffset[static_cast<std::size_t>(pair.slot)] = target;
    const int value = members_[static_cast<std::size_t>(p)].value;
    if (live_[static_cast<std::size_t>(value)]) ShowByte(value, target);
}

void ChoiceLists::ListChange(int i) {
    const auto u = static_cast<std::size_t>(i);
    const int k = Box(i)->ItemIndex();
    const int p = pairOf_[u];
    // A selector has no byte of its own: a new step only changes which table entry the value list
    // shows.
    if (p >= 0 && members_[static_cast<std::size_t>(p)].selector == i) {
        ShowPairEntry(p);
        return;
    }
    // Tested after the selector case, so a selector that is not live still moves its pair.
    if (!live_[u]) return;
    // A pair's value goes to the entry its selector names at the moment of the choice.
    const int target = p >= 0 ? PairTarget(p) : Offset(i);
    const int now = target < 0 ? -1 : s_.ReadRomByte(target);
    const int partner = partner_[u] < 0 ? -1 : Box(partner_[u])->ItemIndex();
    // An unreadable byte is passed as 0, but that never reaches the image: either target is -1, or
    // WriteRomByte refuses the same offset.
    const std::optional<std::uint8_t> byte = rom::ByteOfEntry(Row(i), k, partner, now < 0 ? 0 : now);
    if (target >= 0 && byte) {
        s_.WriteRomByte(target, *byte);
    } else if (k >= 0) {
        // An entry that stands for no byte: show again what the image holds.
        ShowByte(i, target);
    }
}

}  // namespace gfx
