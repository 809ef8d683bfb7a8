/*
 * Drives combo boxes that are bound to the bytes of an in-memory image. A test either sets a byte,
 * calls Load and checks what the box shows, or picks an entry with UserPick and checks the byte.
 * The lists and the pair are small constexpr tables, and the fixture binds them to a fresh
 * EditorState for each test. A last test without the fixture checks that the binding refuses pairs
 * whose halves do not fit.
 */
#include <stdexcept>

#include <QWidget>
#include <gtest/gtest.h>

#include "gfx/ChoiceListBinding.h"

using rom::ChoiceEntry;
using rom::ChoiceKind;
using rom::ChoiceList;

namespace {

// Lists shaped like the Enemies page's: value lists (two that were faulty in the original), an
// index list counting down, and a table pair without a frame slot.
constexpr ChoiceEntry kSpider[] = {{"Normal", 0x49}, {"Face Left, Pass Right Wall", 0xF9},
                                   {"After Wall Slight Speed-Up", 0x69}, {"Pass Through Walls", 0x89},
                                   {"Pass Through Walls, Slight Speed-Down", 0x59}};
constexpr ChoiceEntry kTable[] = {{"Normal", 0xBD}, {"Chairs Dont Turn, Move Slow, Table's Only Shake", 0x0D},
                                  {"Chairs Dont Turn, Move Slow, Table's Only Shake, Cant Pass Table", 0x8D},
                                  {"Chairs Dont Turn, Move Slow", 0xFD},
                                  {"Chairs Are Still, Tables Only Shake", rom::kNoByte}};
// SpiderR's text runs against its byte: entry 0xEF (239) is worded 255 - 239 = 16, so its remark
// is keyed by 0xEF and not by 16. SJumpTime and SJumpY share one offset because the step chosen in
// the first is added to it to find the byte of the second.
constexpr ChoiceList kLists[] = {
    {"SpiderIIE", "Spider II Boss Hack [E]:", 300, 8, 0x156DE, ChoiceKind::Option, kSpider},
    {"TableB", "Table/Chair Hack [B]:", 300, 40, 0x16231, ChoiceKind::Option, kTable},
    {"SpiderR", "Spider Boss Hack [R]:", 300, 72, 0x152E8, ChoiceKind::Number, {}, 256,
     {.first = 255, .step = -1, .remarks = {{{0xEF, " (normal)"}}}}},
    {"SJumpTime", "Time:", 300, 104, 0x14455, ChoiceKind::Step, {}, 31},
    {"SJumpY", "Y Adjust:", 300, 136, 0x14455, ChoiceKind::Number, {}, 256},
};
constexpr rom::ChoicePair kPairs[] = {{"SJumpTime", "SJumpY"}};

// Members are built in the order they are declared, so s and page must stay above lists, which
// takes both in its initialiser.
class Binding : public ::testing::Test {
protected:
    gfx::EditorState s;
    QWidget page;
    gfx::ChoiceLists lists{s, &page, kLists, kPairs};
    ui::TComboBox* Box(std::string_view name) { return lists.Box(lists.IndexOf(name)); }
    std::uint8_t& Byte(int offset) { return s.RomImage[static_cast<std::size_t>(offset)]; }
};

}  // namespace

// An entry without a byte writes nothing, and the list goes back to what the image holds.
TEST_F(Binding, AnEntryWithoutAByteGoesBackToTheImagesEntry) {
    Byte(0x16231) = 0x8D;
    lists.Load();
    // The whole image is kept, so a stray write to some other byte fails the test as well.
    const rom::RomImage before = s.RomImage;
    Box("TableB")->UserPick(4);
    EXPECT_EQ(s.RomImage, before);
    EXPECT_EQ(Box("TableB")->ItemIndex(), 2);

    // 0x50 belongs to no entry of kTable, so the box must end with nothing selected (-1) instead
    // of keeping the refused entry 4.
    Byte(0x16231) = 0x50;
    Box("TableB")->UserPick(4);
    EXPECT_EQ(Box("TableB")->ItemIndex(), -1);
    EXPECT_EQ(Byte(0x16231), 0x50);
    Box("TableB")->UserPick(3);
    EXPECT_EQ(Byte(0x16231), 0xFD);
}

TEST_F(Binding, PassThroughWallsWritesAndLoadsOneByte) {
    Box("SpiderIIE")->UserPick(3);
    EXPECT_EQ(Byte(0x156DE), 0x89);
    // Moves the box and the byte off entry 3, so that the text checked below has to come from
    // Load.
    Box("SpiderIIE")->UserPick(0);
    Byte(0x156DE) = 0x89;
    lists.Load();
    EXPECT_EQ(Box("SpiderIIE")->Text(), "Pass Through Walls");
    Byte(0x156DE) = 0x88;
    lists.Load();
    EXPECT_EQ(Box("SpiderIIE")->ItemIndex(), -1);
}

TEST_F(Binding, ServesIndexListsAndPairsOfOtherPages) {
    Byte(0x152E8) = 0xEF;
    // Step 30 is the last of the 31, so this is the table's final byte; 0x44 reads as 68 once the
    // selector gets there.
    Byte(0x14455 + 30) = 0x44;
    lists.Load();
    EXPECT_EQ(Box("SpiderR")->Text(), "16 (normal)");
    EXPECT_EQ(Box("SpiderR")->Item(255), "0");
    Box("SpiderR")->UserPick(255);
    EXPECT_EQ(Byte(0x152E8), 0xFF);

    EXPECT_EQ(Box("SJumpTime")->Text(), "0");
    Box("SJumpTime")->UserPick(30);
    EXPECT_EQ(Box("SJumpY")->Text(), "68");
    Box("SJumpY")->UserPick(7);
    EXPECT_EQ(Byte(0x14455 + 30), 7);
    // The pair names no slot, so moving its selector must leave all eleven values at zero.
    EXPECT_EQ(s.FrameEntryOffset, (std::array<int, 11>{}));
    // Load also takes the selector back from step 30 to step 0.
    lists.Load();
    EXPECT_EQ(Box("SJumpTime")->ItemIndex(), 0);
}

TEST(BindingRows, APairMustJoinASelectorToAValueList) {
    gfx::EditorState s;
    QWidget page;
    // Both names exist but are swapped: the selector would be a Number list and the value a Step
    // list.
    constexpr rom::ChoicePair wrong[] = {{"SJumpY", "SJumpTime"}};
    constexpr rom::ChoicePair missing[] = {{"SJumpTime", "Nothing"}};
    EXPECT_THROW(gfx::ChoiceLists(s, &page, kLists, wrong), std::logic_error);
    EXPECT_THROW(gfx::ChoiceLists(s, &page, kLists, missing), std::logic_error);
}
