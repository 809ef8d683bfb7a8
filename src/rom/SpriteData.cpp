#include "SpriteData.h"

#include <algorithm>
#include <cstring>

namespace rom {

namespace {

int ByteAt(const RomImage& image, long long x) {
    return x >= 0 && x < static_cast<long long>(image.size()) ? image[static_cast<std::size_t>(x)] : 0;
}

int Word(const RomImage& image, int x) { return ByteAt(image, x) | ByteAt(image, x + 1) << 8; }

// A byte that would fall outside the image is not written.
void PutByte(RomImage& image, long long x, int value) {
    if (x >= 0 && x < static_cast<long long>(image.size()))
        image[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(value & 0xFF);
}

void PutWord(RomImage& image, int x, int value) {
    PutByte(image, x, value);
    PutByte(image, x + 1, value >> 8);
}

struct Span {
    int begin, end;    // [begin, end)
    SpriteEdit cause;  // what reaching it is refused as
    bool Meets(int b, int e) const { return begin < e && b < end; }
};

// What the sprite data of sheet `own` must keep clear of when it moves: the sprites of every
// other sheet, every sheet's pointer table and every repeat of an entry.
std::vector<Span> SpriteDataOfOthers(const RomImage& image, int own) {
    std::vector<Span> spans;
    for (int k = 0; k < SpriteSheetCount; ++k) {
        const SpriteSheet& sheet = SpriteSheetTable[static_cast<std::size_t>(k)];
        spans.push_back({sheet.pointerTableOffset, sheet.pointerTableOffset + 2 * sheet.spriteCount,
                         SpriteEdit::PointerTable});
        if (k == own) continue;
        const SheetLayout other = ScanSheet(image, sheet);
        for (std::size_t m = 0; m < other.spriteOffsets.size(); ++m)
            spans.push_back({other.spriteOffsets[m], other.dataEnds[m], SpriteEdit::OtherSheet});
    }
    for (const PointerMirror& mirror : PointerMirrorSlots)
        for (int place : mirror.places)
            if (place) spans.push_back({place, place + 2, SpriteEdit::PointerTable});
    return spans;
}

// Whether a move of sheet `own` may write the bytes [begin, end): Done, or what they belong to.
SpriteEdit MayWrite(const RomImage& image, int own, int begin, int end, SpriteEditMemory* memory) {
    for (const Span& s : SpriteDataOfOthers(image, own))
        if (s.Meets(begin, end)) return s.cause;
    if (const RomRegion* region = OtherPagesRegion(begin, end, kSpriteWorkshop)) {
        if (memory) memory->reached = region;
        return SpriteEdit::OtherPage;
    }
    return SpriteEdit::Done;
}

// Whether a move of sheet `own` may write the count byte at `count` and the bytes [begin, end)
// that move: the count byte is rewritten too, though it does not move.
SpriteEdit MayMove(const RomImage& image, int own, int count, int begin, int end, SpriteEditMemory* memory) {
    if (const SpriteEdit r = MayWrite(image, own, count, count + 1, memory); r != SpriteEdit::Done) return r;
    return MayWrite(image, own, begin, end, memory);
}

// The sheet's data as one stretch [begin, end) of its bank, or nothing when its sprites do not
// lie one behind another in table order: moving by 4 is right only for such a sheet.
bool Contiguous(const SheetLayout& layout, int bank, int& begin, int& end) {
    if (layout.spriteOffsets.empty()) return false;
    begin = layout.spriteOffsets.front();
    end = layout.dataEnds.back();
    for (std::size_t m = 0; m + 1 < layout.spriteOffsets.size(); ++m)
        if (layout.spriteOffsets[m + 1] != layout.dataEnds[m]) return false;
    return begin >= BankStart(bank) && end <= BankEnd(bank);
}

// Whether every embedded pointer stored at or after `from` still has a high byte above 50 once
// it has been corrected by `delta`; else its trailing byte would turn into a trailing part.
bool PointersStayPointers(const RomImage& image, const SheetLayout& layout, int from, int delta) {
    for (int at : layout.embeddedPointers) {
        if (at < from) continue;
        const int value = StepPointer(ByteAt(image, at) << 8 | ByteAt(image, at + 1), delta);
        if ((value >> 8) <= kLastTrailingPartCount) return false;
    }
    return true;
}

// Every pointer that leads into the data that moved by `delta` from `from` on: the table entries
// of the sprites after `owner` with their mirrors, and the embedded pointers that were stored at
// or after `from`, read and written at their new place (high byte first).
void FixPointers(RomImage& image, const SpriteSheet& sheet, const SheetLayout& layout, int owner, int from,
                 int delta) {
    for (int m = owner + 1; m < sheet.spriteCount; ++m) {
        const int entry = sheet.pointerTableOffset + 2 * m;
        const int value = StepPointer(Word(image, entry), delta);
        PutWord(image, entry, value);
        for (const PointerMirror& mirror : PointerMirrorSlots)
            if (mirror.entry == entry)
                for (int place : mirror.places)
                    if (place) PutWord(image, place, value);
    }
    for (int at : layout.embeddedPointers) {
        if (at < from) continue;
        const int moved = at + delta;
        const int value = StepPointer(ByteAt(image, moved) << 8 | ByteAt(image, moved + 1), delta);
        PutByte(image, moved, value >> 8);
        PutByte(image, moved + 1, value);
    }
}

// What both edits check first: the sheet, the entry and the sheet's stretch of data.
struct Edit {
    const SpriteSheet* sheet = nullptr;
    SheetLayout layout;
    int offset = -1, count = 0, owner = -1;
    int begin = 0, end = 0;
};

SpriteEdit Prepare(const RomImage& image, int sheetIndex, int item, Edit& e) {
    if (sheetIndex < 0 || sheetIndex >= SpriteSheetCount) return SpriteEdit::NoEntry;
    e.sheet = &SpriteSheetTable[static_cast<std::size_t>(sheetIndex)];
    if (static_cast<long long>(image.size()) < BankEnd(e.sheet->bank)) return SpriteEdit::ShortImage;
    e.layout = ScanSheet(image, *e.sheet);
    if (item < 0 || item >= e.layout.EntryCount()) return SpriteEdit::NoEntry;
    e.offset = e.layout.EntryOffset(item);
    e.owner = e.layout.EntryOwner(item);
    e.count = ByteAt(image, e.offset);
    if (!Contiguous(e.layout, e.sheet->bank, e.begin, e.end)) return SpriteEdit::OutOfOrder;
    return SpriteEdit::Done;
}

}  // namespace

int SheetLayout::EntryOffset(int item) const {
    const int sprites = static_cast<int>(spriteOffsets.size());
    if (item < 0 || item >= EntryCount()) return -1;
    if (item < sprites) return spriteOffsets[static_cast<std::size_t>(item)];
    return parts[static_cast<std::size_t>(item - sprites)].offset;
}

int SheetLayout::EntryOwner(int item) const {
    const int sprites = static_cast<int>(spriteOffsets.size());
    if (item < 0 || item >= EntryCount()) return -1;
    if (item < sprites) return item;
    return parts[static_cast<std::size_t>(item - sprites)].owner;
}

int ReadSpritePointer(const RomImage& image, int entryOffset, int bank) {
    return SpritePointerTarget(Word(image, entryOffset), bank);
}

SheetLayout ScanSheet(const RomImage& image, const SpriteSheet& sheet) {
    SheetLayout layout;
    for (int m = 0; m < sheet.spriteCount; ++m) {
        const int offset = ReadSpritePointer(image, sheet.pointerTableOffset + 2 * m, sheet.bank);
        const int count = ByteAt(image, offset);
        const int trailingByte = offset + 4 * count + 1;
        const int trailing = ByteAt(image, trailingByte);
        layout.spriteOffsets.push_back(offset);
        layout.dataEnds.push_back(SpriteDataEnd(offset, count, trailing));
        layout.tilesInUse += count;
        if (trailing == 0) continue;
        if (trailing > kLastTrailingPartCount) {
            layout.embeddedPointers.push_back(trailingByte);
            continue;
        }
        layout.parts.push_back({trailingByte, m});
        layout.tilesInUse += trailing;
    }
    return layout;
}

SpriteEdit AddSpriteRecord(RomImage& image, int sheetIndex, int item, SpriteEditMemory* memory) {
    if (memory) memory->reached = nullptr;
    Edit e;
    if (const SpriteEdit r = Prepare(image, sheetIndex, item, e); r != SpriteEdit::Done) return r;
    if (e.count > 39) return SpriteEdit::FullSprite;
    if (e.layout.tilesInUse >= e.sheet->tileBudget) return SpriteEdit::BudgetUsed;
    const int at = e.offset + 4 * e.count + 1;  // the entry's trailing byte: the new record goes here
    if (!PointersStayPointers(image, e.layout, at, 4)) return SpriteEdit::PointerWouldTurn;
    // The sheet's budget is what the game leaves it; within it, the sheet grows into the 4 bytes
    // after its data, which must lie inside its bank and belong to nothing anyone else reads.
    // What they held is not examined: an image edited before may hold anything there.
    if (e.end + 4 > BankEnd(e.sheet->bank)) return SpriteEdit::BankEnd;
    if (const SpriteEdit r = MayMove(image, sheetIndex, e.offset, at, e.end + 4, memory); r != SpriteEdit::Done)
        return r;

    std::uint8_t* data = image.data();
    if (memory) {
        // What is remembered at or beyond the sheet's end is left from a shrinking this memory did
        // not see, and no longer true.
        std::erase_if(memory->taken, [&](const SpriteEditMemory::Taken& t) {
            return t.sheet == sheetIndex && t.offset >= e.end;
        });
        SpriteEditMemory::Taken taken{sheetIndex, e.end, {}};
        std::copy(data + e.end, data + e.end + 4, taken.bytes.begin());
        memory->taken.push_back(taken);
    }
    std::memmove(data + at + 4, data + at, static_cast<std::size_t>(e.end - at));
    std::copy(kNewSpriteRecord.begin(), kNewSpriteRecord.end(), data + at);
    data[e.offset] = static_cast<std::uint8_t>(e.count + 1);
    FixPointers(image, *e.sheet, e.layout, e.owner, at, 4);
    return SpriteEdit::Done;
}

SpriteEdit RemoveSpriteRecord(RomImage& image, int sheetIndex, int item, int record, SpriteEditMemory* memory) {
    if (memory) memory->reached = nullptr;
    Edit e;
    if (const SpriteEdit r = Prepare(image, sheetIndex, item, e); r != SpriteEdit::Done) return r;
    if (record < 0 || record >= e.count) return SpriteEdit::NoRecord;
    if (e.count < 2) return SpriteEdit::TooFew;
    const int at = e.offset + 4 * record + 1;  // the record that goes
    if (!PointersStayPointers(image, e.layout, at + 4, -4)) return SpriteEdit::PointerWouldTurn;
    if (const SpriteEdit r = MayMove(image, sheetIndex, e.offset, at, e.end, memory); r != SpriteEdit::Done) return r;

    // The 4 bytes handed back: what this sheet's growth took from there, when the memory knows
    // it; else the value of the byte after them.
    const int freed = e.end - 4;
    std::array<std::uint8_t, 4> fill{};
    fill.fill(static_cast<std::uint8_t>(ByteAt(image, e.end)));
    if (memory) {
        for (const SpriteEditMemory::Taken& t : memory->taken)
            if (t.sheet == sheetIndex && t.offset == freed) fill = t.bytes;
        std::erase_if(memory->taken, [&](const SpriteEditMemory::Taken& t) {
            return t.sheet == sheetIndex && t.offset >= freed;
        });
    }
    std::uint8_t* data = image.data();
    std::memmove(data + at, data + at + 4, static_cast<std::size_t>(e.end - at - 4));
    std::copy(fill.begin(), fill.end(), data + freed);
    data[e.offset] = static_cast<std::uint8_t>(e.count - 1);
    FixPointers(image, *e.sheet, e.layout, e.owner, at + 4, -4);
    return SpriteEdit::Done;
}

}  // namespace rom
