#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

// The Alter Doorways page as data: the area list, and the six lists that each edit one field
// of a door's destination or room record, with one rule to load and one to write per kind.
namespace levels {

// "Select Round:": the 16 door lists, each by the area code of its round or first room.
struct AreaChoice {
    const char* text;
    int areaCode;
};
inline constexpr std::array<AreaChoice, 16> kAreaChoices = {{
    {"Round 1", 2}, {"Round 2", 9}, {"Round 3", 21}, {"Round 4", 30}, {"Round 5", 39}, {"Round 6", 46},
    {"Round 7", 52}, {"Round 8", 61}, {"Round 1 Rooms", 4}, {"Round 2 Rooms", 11}, {"Round 3 Rooms", 24},
    {"Round 4 Rooms", 33}, {"Round 5 Rooms", 41}, {"Round 6 Rooms", 49}, {"Round 7 Rooms", 55},
    {"Round 8 Rooms", 64},
}};

enum class DoorRecord { Destination, Room };
// The part of the byte a list edits; the other part keeps what the image holds.
enum class ByteField { Whole, HighNibble, LowNibble };

struct ChoiceEntry {
    const char* text;
    int value;
};

// A list whose entries are the numbers first..first + count - 1 under `prefix`, or a fixed
// table of entries.
struct DoorChoiceList {
    const char* name;
    const char* panelName;
    const char* caption;
    DoorRecord record;
    int byte;  // 0 or 1 of the record
    ByteField field;
    std::span<const ChoiceEntry> fixed;  // empty: numbered entries
    const char* prefix;
    int count;
};

inline constexpr ChoiceEntry kDestinationTypes[] = {
    {"Round 1", 0x00}, {"Round 2", 0x01}, {"Round 3", 0x02}, {"Round 4", 0x03}, {"Round 5", 0x04},
    {"Round 6", 0x05}, {"Round 7", 0x06}, {"Round 8", 0x07}, {"Round 1 Room", 0x08}, {"Round 2 Room", 0x09},
    {"Round 3 Room", 0x0A}, {"Round 4 Room", 0x0B}, {"Round 5 Room", 0x0C}, {"Round 6 Room", 0x0D},
    {"Round 7 Room", 0x0E}, {"Round 8 Room", 0x0F}, {"Exiting Room", 0xFF},
};
inline constexpr ChoiceEntry kRoomContents[] = {
    {"Not A Room", 0}, {"Nothing In Room", 8}, {"First Boss", 9},
    {"Second Boss", 10}, {"Third Boss", 11}, {"Fourth Boss", 12},
};

// Top to bottom under "Select Round:" and "Select Door:".
inline constexpr std::array<DoorChoiceList, 6> kDoorChoiceLists = {{
    {"DTSelect", "Panel92", "Select Destination Type:", DoorRecord::Destination, 0, ByteField::Whole,
     kDestinationTypes, "", 0},
    {"SSSelect", "Panel95", "Set Screen At:", DoorRecord::Destination, 1, ByteField::Whole, {}, "", 256},
    {"DCSelect", "Panel96", "Door Contents:", DoorRecord::Room, 0, ByteField::HighNibble, kRoomContents, "", 0},
    {"DLTSelect", "Panel97", "Door Leads To:", DoorRecord::Room, 0, ByteField::LowNibble, {}, "Screen ", 16},
    {"SXSelect", "Panel98", "Screen X Cord:", DoorRecord::Room, 1, ByteField::LowNibble, {}, "", 16},
    {"SYSelect", "Panel99", "Screen Y Cord:", DoorRecord::Room, 1, ByteField::HighNibble, {}, "", 16},
}};

constexpr int EntryCount(const DoorChoiceList& l) { return l.fixed.empty() ? l.count : static_cast<int>(l.fixed.size()); }
constexpr int EntryValue(const DoorChoiceList& l, int k) { return l.fixed.empty() ? k : l.fixed[static_cast<std::size_t>(k)].value; }
inline std::string EntryText(const DoorChoiceList& l, int k) {
    return l.fixed.empty() ? l.prefix + std::to_string(k) : l.fixed[static_cast<std::size_t>(k)].text;
}
inline std::vector<std::string> EntryTexts(const DoorChoiceList& l) {
    std::vector<std::string> texts;
    for (int k = 0; k < EntryCount(l); ++k) texts.push_back(EntryText(l, k));
    return texts;
}

constexpr int FieldOf(ByteField f, int byte) {
    switch (f) {
    case ByteField::HighNibble: return byte >> 4;
    case ByteField::LowNibble: return byte & 0x0F;
    default: return byte;
    }
}

// Load rule: the entry that shows `byte`, or -1 when the byte's field is none of the entries.
constexpr int EntryOfByte(const DoorChoiceList& l, int byte) {
    const int v = FieldOf(l.field, byte);
    for (int k = 0; k < EntryCount(l); ++k)
        if (EntryValue(l, k) == v) return k;
    return -1;
}

// Write rule: the byte after entry k is chosen, the rest of `byte` kept; -1 for no entry,
// which writes nothing.
constexpr int ByteWithEntry(const DoorChoiceList& l, int byte, int k) {
    if (k < 0 || k >= EntryCount(l)) return -1;
    const int v = EntryValue(l, k);
    switch (l.field) {
    case ByteField::HighNibble: return (v << 4) | (byte & 0x0F);
    case ByteField::LowNibble: return (byte & 0xF0) | v;
    default: return v;
    }
}

}  // namespace levels
