#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Choice lists: a drop-down list bound to one byte of the image. A list is a row of data (name,
// label, place, offset, kind, entries); its kind gives the rule that turns a chosen entry into the
// byte written and the rule that turns the byte read back into the entry shown. The two rules of
// every kind are inverse to each other, so a byte a choice writes always loads as that choice.
namespace rom {

enum class ChoiceKind : std::uint8_t {
    Option,   // fixed entries, each standing for its own byte
    Number,   // built, `count` entries: entry k stands for the byte k
    Shifted,  // built, `count` entries: entry k stands for the byte k + 1
    Signed,   // built, 63 entries: 0..20 stand for 0x00..0x14, 21..62 for 0xFF down to 0xD6
    Sprite,   // built, 50 entries: 0..48 stand for sprite numbers, 49 for 0xFF (ends the animation)
    Step,     // built selector of a table pair: entry t names the table's entry t; writes nothing
    HighNibble,  // built, `count` entries: entry k stands for the byte's high half, its partner for the low
    LowNibble,   // the same for the low half
};

// An entry that stands for no byte: choosing it writes nothing and no byte selects it.
inline constexpr int kNoByte = -1;

struct ChoiceEntry {
    std::string_view text;
    int byte = kNoByte;
};

// Words appended to the text of one built entry, such as " (normal)" on the game's own value.
struct Remark {
    int entry = -1;
    std::string_view text;
};

// How a built list words entry k: prefix, the number shown, suffix, then the entry's remark.
// The number shown is first + step * k taken modulo 256 (so counting down from 255, or a life
// count one below the byte, is a matter of data).
struct NumberTexts {
    std::string_view prefix{};
    std::string_view suffix{};
    int first = 0;
    int step = 1;
    // Signed lists: the prefix of the entries that stand for negative bytes, which show k - 20.
    std::string_view backPrefix{};
    std::array<Remark, 7> remarks{};
    // Lists whose entries the game words by a rule of its own (points, sprite codes): the text of
    // entry k, instead of prefix, number and suffix.
    std::string (*words)(int k) = nullptr;
};

struct ChoiceList {
    std::string_view name{};
    std::string_view label{};
    int left = 0;
    int top = 0;
    // The byte the list edits; for the lists of a table pair, the table's first byte.
    int offset = 0;
    ChoiceKind kind = ChoiceKind::Option;
    std::span<const ChoiceEntry> entries{};  // Option lists
    int count = 0;                           // built lists
    NumberTexts texts{};
    // Where the byte follows what the page has chosen (a boss, an enemy): the index of its offset
    // among the offsets the page hands its binding; then `offset` is unused. -1: the byte is at `offset`.
    int field = -1;
    std::string_view partner{};  // a nibble list's list of the byte's other half
    int otherwise = -1;          // Option lists: the entry shown for a byte that no entry stands for
};

// A selector list (kind Step) and a value list over a table of `count of the selector` bytes
// from the value list's offset. With a slot, the editor state's FrameEntryOffset[slot] follows the
// selector: the file offset of the table entry it names, -1 while it names none.
struct ChoicePair {
    std::string_view selector;
    std::string_view value;
    int slot = -1;
    bool keepsStep = false;  // opening the page leaves the selector where the user left it
};

inline constexpr int kSignedForward = 21;  // entries 0..20 of a signed list stand for 0..20
inline constexpr int kSignedCount = 63;
inline constexpr int kSpriteCount = 50;
inline constexpr int kSpriteEnd = 49;      // the entry that ends an animation early
inline constexpr std::string_view kSpriteEndText = "end animation early at this point";

constexpr int EntryCount(const ChoiceList& l) {
    switch (l.kind) {
    case ChoiceKind::Option: return static_cast<int>(l.entries.size());
    case ChoiceKind::Signed: return kSignedCount;
    case ChoiceKind::Sprite: return kSpriteCount;
    default: return l.count;
    }
}

constexpr bool IsBuilt(const ChoiceList& l) { return l.kind != ChoiceKind::Option; }

// The byte that choosing entry k writes over the byte `now`; for a nibble list, `partner` is the
// entry its partner list shows (the half of `now` is kept where that list shows none). Nothing for
// no entry (-1, as after typed text that names no entry), an index outside the list, an entry that
// stands for no byte, and every selector.
constexpr std::optional<std::uint8_t> ByteOfEntry(const ChoiceList& l, int k, int partner = -1, int now = 0) {
    if (k < 0 || k >= EntryCount(l)) return std::nullopt;
    auto byte = [](int v) { return std::optional<std::uint8_t>(static_cast<std::uint8_t>(v & 0xFF)); };
    switch (l.kind) {
    case ChoiceKind::Option: {
        const int v = l.entries[static_cast<std::size_t>(k)].byte;
        if (v < 0 || v > 0xFF) return std::nullopt;
        return byte(v);
    }
    case ChoiceKind::Number: return byte(k);
    case ChoiceKind::Shifted: return byte(k + 1);
    case ChoiceKind::Signed: return byte(k < kSignedForward ? k : kSignedForward - 1 - k);
    case ChoiceKind::Sprite: return byte(k == kSpriteEnd ? 0xFF : k);
    case ChoiceKind::Step: return std::nullopt;
    case ChoiceKind::HighNibble: return byte(k * 16 + (partner >= 0 && partner < 16 ? partner : now & 0x0F));
    case ChoiceKind::LowNibble: return byte((partner >= 0 && partner < 16 ? partner : (now >> 4) & 0x0F) * 16 + k);
    }
    return std::nullopt;
}

// The entry that the byte b (0..255) selects; -1 for none. Option lists take the first entry
// whose byte equals b.
constexpr int EntryOfByte(const ChoiceList& l, int b) {
    if (b < 0 || b > 0xFF) return -1;
    const int n = EntryCount(l);
    auto inList = [n](int k) { return k >= 0 && k < n ? k : -1; };
    switch (l.kind) {
    case ChoiceKind::Option:
        for (int k = 0; k < n; ++k)
            if (l.entries[static_cast<std::size_t>(k)].byte == b) return k;
        return inList(l.otherwise);
    case ChoiceKind::Number: return inList(b);
    case ChoiceKind::Shifted: return inList(b - 1);
    case ChoiceKind::Signed: return b < kSignedForward ? b : inList(kSignedForward - 1 + 256 - b);
    case ChoiceKind::Sprite: return b == 0xFF ? kSpriteEnd : inList(b);
    case ChoiceKind::Step: return -1;
    case ChoiceKind::HighNibble: return inList(b >> 4);
    case ChoiceKind::LowNibble: return inList(b & 0x0F);
    }
    return -1;
}

// The file offset of the entry that step t names in a table of `steps` bytes from `base`; -1 for
// a step outside the table (no step chosen), so that nothing outside the table is shown or written.
constexpr int PairEntryOffset(int base, int steps, int t) { return t >= 0 && t < steps ? base + t : -1; }

// The text of entry k of a list.
inline std::string EntryText(const ChoiceList& l, int k) {
    if (k < 0 || k >= EntryCount(l)) return {};
    if (l.kind == ChoiceKind::Option) return std::string(l.entries[static_cast<std::size_t>(k)].text);
    if (l.kind == ChoiceKind::Sprite && k == kSpriteEnd) return std::string(kSpriteEndText);
    const NumberTexts& t = l.texts;
    if (t.words) return t.words(k);
    std::string s;
    if (l.kind == ChoiceKind::Signed && k >= kSignedForward) {
        s.append(t.backPrefix);
        s += std::to_string(k - (kSignedForward - 1));
    } else {
        s.append(t.prefix);
        s += std::to_string(((t.first + t.step * k) % 256 + 256) % 256);
    }
    s.append(t.suffix);
    for (const Remark& r : t.remarks)
        if (r.entry == k && !r.text.empty()) s.append(r.text);
    return s;
}

}  // namespace rom
