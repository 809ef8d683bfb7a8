#pragma once
#include <vector>

#include "RomImage.h"
#include "RomRegions.h"
#include "SpriteSheets.h"

// Sprite data of a sheet: finding its sprites, trailing parts and embedded pointers, and giving
// a sprite one record more or one less by moving the sheet's data in place and fixing every
// pointer into what moved. No Qt.
//
// A sprite is a count byte N, N records of 4 bytes (Y, X, tile, attribute) and a trailing byte
// T: 0 ends the sprite; 1..50 is the count byte of a trailing part, a second sprite stored right
// there (its own trailing byte is never looked at); 51..255 is the high byte of an embedded
// pointer whose low byte follows, and one more byte after that belongs to it.
namespace rom {

inline constexpr int kLastTrailingPartCount = 50;
// The new record that "Add a tile" appends: up and to the left of the origin, tile 0, plain.
inline constexpr std::array<std::uint8_t, 4> kNewSpriteRecord = {0xC2, 0xC4, 0x00, 0x00};

// Where the data a sprite's trailing byte announces ends (one past its last byte), the sprite's
// count byte lying at `offset` with `count` records and trailing byte `trailing`.
constexpr int SpriteDataEnd(int offset, int count, int trailing) {
    const int trailingByte = offset + 4 * count + 1;
    if (trailing == 0) return trailingByte + 1;
    if (trailing <= kLastTrailingPartCount) return trailingByte + 4 * trailing + 2;
    return trailingByte + 3;
}

struct TrailingPart {
    int offset;  // its count byte, which is its owner's trailing byte
    int owner;   // the owner's table index (0-based)
};

// What a scan of a sheet finds, in table order.
struct SheetLayout {
    std::vector<int> spriteOffsets;        // count byte of sprite m
    std::vector<int> dataEnds;             // one past sprite m's records, trailing byte and trailing data
    std::vector<TrailingPart> parts;
    std::vector<int> embeddedPointers;     // offset of each one's high byte
    int tilesInUse = 0;                    // sprites' and trailing parts' counts together

    // The list the workshop shows: sprites 0..count-1, then trailing parts 1, 2, ...
    int EntryCount() const { return static_cast<int>(spriteOffsets.size() + parts.size()); }
    // The count byte of list entry `item`, or -1 for none.
    int EntryOffset(int item) const;
    // The table index of the sprite that list entry `item` is or follows.
    int EntryOwner(int item) const;
};

// Reads the sheet's pointer table and sprites as the image holds them. Bytes outside the image
// read as 0.
SheetLayout ScanSheet(const RomImage& image, const SpriteSheet& sheet);
// The sprite that the pointer entry at `entryOffset` leads to.
int ReadSpritePointer(const RomImage& image, int entryOffset, int bank);

enum class SpriteEdit {
    Done,
    NoEntry,           // the list entry names no sprite or trailing part of the sheet
    NoRecord,          // the record to remove is not one of the sprite's
    FullSprite,        // the sprite has 40 records
    BudgetUsed,        // the sheet holds as many records as its budget allows
    TooFew,            // a sprite keeps at least one record
    OutOfOrder,        // the sheet's sprites do not lie one behind another in table order inside
                       // their bank
    PointerWouldTurn,  // an embedded pointer, corrected, would read as a trailing part's count
    BankEnd,           // the sheet would grow past the end of its bank
    OtherSheet,        // the move would reach another sheet's sprites
    PointerTable,      // the move would reach a sprite pointer table or a repeat of one
    OtherPage,         // the move would reach bytes that another page edits or reads
    ShortImage,        // the image ends before the sheet's bank does
};

// What the workshop's edits of one image keep between them.
struct SpriteEditMemory {
    // The 4 bytes a sheet's growth took from behind its data, with where they lay.
    struct Taken {
        int sheet;
        int offset;
        std::array<std::uint8_t, 4> bytes;
    };
    std::vector<Taken> taken;
    // The region of RomRegions that the last move refused as OtherPage would have reached.
    const RomRegion* reached = nullptr;
};

// Appends kNewSpriteRecord to list entry `item` of sheet `sheetIndex`: everything from the
// entry's trailing byte to the end of the sheet's data moves 4 bytes up, the count grows, and
// the later sprites' table entries (with their mirrors) and the embedded pointers that moved
// gain 4. Within the sheet's budget it grows into the 4 bytes after its data, which must lie in
// its bank. No byte it writes, the entry's count byte included, may belong to another sheet's
// sprites, to a pointer table or repeat, or to a region that another page edits or reads
// (RomRegions). With a memory, the bytes it takes are remembered there.
SpriteEdit AddSpriteRecord(RomImage& image, int sheetIndex, int item, SpriteEditMemory* memory = nullptr);
// Removes record `record` (0-based) of list entry `item`: the rest of the sheet's data moves
// 4 bytes down and pointers are fixed as on adding. The 4 bytes the sheet hands back at the end
// of its data get back what they held before this sheet grew over them, when the memory holds
// that (so adding a record and then removing one gives back the image byte for byte, whatever
// lies behind the sheet); bytes the memory does not know take the value of the byte after them.
SpriteEdit RemoveSpriteRecord(RomImage& image, int sheetIndex, int item, int record,
                              SpriteEditMemory* memory = nullptr);

}  // namespace rom
