#include <map>
#include <string>

#include <QRect>
#include <gtest/gtest.h>

#include "gfx/EditorState.h"
#include "hacks/LabTables.h"
#include "support/ListPick.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

using testing_support::Editor;

namespace {

// Bytes the tests set before the image is loaded: offset -> byte.
const std::map<int, int> kPresetBytes = {
    {0x10400, 0xF6},                   // CrawLeftA: "Crawl Left Fast"
    {0x10457, 0x53},                   // JumpI: "Invisible Jump"
    {0x1086E, 0xFF}, {0x10880, 0x80},  // InjuryZY: backward by 1; InjuryZZ: no entry
    {0x108A0, 0x00},                   // TransA: no entry
    {0x10788, 0x31},                   // SwingAn1: no entry
    {0x11126, 0x00},                   // QuestionValue: 255 life
    {0x10932, 0xFF},                   // the transformation's first frame ends its animation
    {0x10F59 + 5, 0x31}, {0x10F59 + 6, 0x32},
    {0x15E8D, 0x07}, {0x15EA6, 0x5A}, {0x15EA7, 0xC8},
    {0x1146B, 0x03}, {0x1146B + 3, 0x01}, {0x1146B + 8, 0x04},
};

rom::RomImage PresetImage() {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    for (const auto& [offset, byte] : kPresetBytes) image[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(byte);
    return image;
}

// Offset -> new byte of every byte that differs.
std::map<int, int> Changes(const rom::RomImage& before, const rom::RomImage& after) {
    std::map<int, int> changed;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) changed[static_cast<int>(i)] = after[i];
    return changed;
}

bool InPair(std::string_view list) {
    for (const rom::ChoicePair& p : hacks::LabPairs())
        if (p.selector == list || p.value == list) return true;
    return false;
}

class Lab : public ::testing::Test {
protected:
    Editor ed;
    void SetUp() override {
        ed.LoadImage(PresetImage());
        ed.Menu("BrasksLab1");
    }
    gfx::EditorState& S() { return ed.State(); }
    ui::TComboBox* Box(const std::string& name) { return ed.Control<ui::TComboBox>(name); }
    int Index(const std::string& name) { return Box(name)->ItemIndex(); }
    // Chooses the entry of that text, as a user picks it from the list.
    void Pick(const std::string& name, const std::string& text) { testing_support::PickText(Box(name), text); }
    // What a pick or typing changes in the image.
    template <class F>
    std::map<int, int> ChangesOf(F&& action) {
        const rom::RomImage before = S().RomImage;
        action();
        return Changes(before, S().RomImage);
    }
    // That the action leaves `byte` at `offset` and changes no other byte of the image.
    template <class F>
    void ExpectOnlyWrite(F&& action, int offset, int byte) {
        const std::map<int, int> changed = ChangesOf(action);
        EXPECT_EQ(S().RomImage[static_cast<std::size_t>(offset)], byte) << std::hex << offset;
        EXPECT_LE(changed.size(), 1u);
        if (!changed.empty()) {
            EXPECT_EQ(changed.begin()->first, offset) << std::hex << changed.begin()->first;
        }
    }
};

}  // namespace

TEST(LabEntry, DoesNothingBeforeAnImageIsLoaded) {
    Editor ed;
    ed.Menu("BrasksLab1");
    EXPECT_EQ(ed.State().EditMode, -1);
    EXPECT_FALSE(ui::Visible(ed.Window().Frames.GroupBox1));
    EXPECT_EQ(ed.Window().findChild<QObject*>("CrawLeftA"), nullptr);
}

TEST_F(Lab, OpensAloneWithEveryListSetFromTheImageAndWritesNothing) {
    const auto& f = ed.Window().Frames;
    EXPECT_EQ(S().EditMode, 7);
    EXPECT_EQ(S().AreaCode, 2);
    EXPECT_EQ(S().SelectionText, "-1");
    EXPECT_EQ(f.GroupBox1->Caption(), "");
    EXPECT_EQ(f.GroupBox2->Caption(), "");
    for (int n : gfx::kTopFrames) EXPECT_EQ(ui::Visible(f.ScrollBox[static_cast<std::size_t>(n)]), n == 10) << n;
    EXPECT_TRUE(Changes(PresetImage(), S().RomImage).empty());

    QWidget* page = f.ScrollBox[10]->Content();
    const auto pairs = hacks::LabPairs();
    for (const rom::ChoiceList& l : hacks::LabLists()) {
        const std::string name(l.name);
        SCOPED_TRACE(name);
        ui::TComboBox* box = Box(name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), page);
        EXPECT_EQ(box->geometry(), QRect(l.left, l.top, 145, 21));
        ASSERT_EQ(box->Count(), rom::EntryCount(l));
        EXPECT_EQ(box->Item(box->Count() - 1), rom::EntryText(l, box->Count() - 1));
        auto* label = ed.Control<ui::TLabel>(name + "Label");
        EXPECT_EQ(label->Caption(), l.label);
        EXPECT_EQ(label->geometry().right(), l.left - 5);
        EXPECT_EQ(label->y(), l.top + 4);
        if (!InPair(l.name)) {
            EXPECT_EQ(box->ItemIndex(), rom::EntryOfByte(l, S().RomImage[static_cast<std::size_t>(l.offset)]));
        }
    }
    // Selectors on their first step, value lists showing its byte, slots on the tables' first bytes.
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        SCOPED_TRACE(std::string(pairs[p].value));
        EXPECT_EQ(Index(std::string(pairs[p].selector)), 0);
        int base = 0;
        for (const rom::ChoiceList& l : hacks::LabLists())
            if (l.name == pairs[p].value) {
                base = l.offset;
                EXPECT_EQ(Index(std::string(l.name)), rom::EntryOfByte(l, S().RomImage[static_cast<std::size_t>(base)]));
            }
        if (pairs[p].slot >= 0) {
            EXPECT_EQ(S().FrameEntryOffset[static_cast<std::size_t>(pairs[p].slot)], base);
        }
    }

    struct Shown { const char* list; const char* text; };
    const Shown shown[] = {
        {"CrawLeftA", "Crawl Left Fast"}, {"JumpI", "Invisible Jump"}, {"InjuryZY", "Adjust Backward by 1"},
        {"InjuryZZ", ""}, {"TransA", ""}, {"SwingAn1", ""}, {"QuestionValue", "255 life"},
        {"TransSprite", "end animation early at this point"}, {"Shot1YAdjust", "7"}, {"Shot2YAdjust", "200"},
        {"Round", "1"}, {"Bosses", "3"}, {"TransFrame", "#0"},
    };
    for (const Shown& s : shown) EXPECT_EQ(Box(s.list)->Text(), s.text) << s.list;

    ed.Menu("BrasksLab1");
    EXPECT_TRUE(Changes(PresetImage(), S().RomImage).empty());

    for (const char* memo : {"Memo2", "Memo5", "Memo28", "Memo34", "Memo35", "Memo36", "Memo37"}) {
        auto* m = ed.Control<ui::TMemo>(memo);
        EXPECT_TRUE(m->isReadOnly()) << memo;
        EXPECT_EQ(ui::Color(m), ui::clMaroon) << memo;
    }
    EXPECT_EQ(ed.Control<ui::TMemo>("Memo37")->geometry(), QRect(568, 2529, 241, 128));
    EXPECT_EQ(ed.Control<ui::TLabel>("WalkFrameHeading")->Caption(),
              "Select a walking animation frame below to switch it's sprite::");
}

TEST_F(Lab, ChoosingAnEntryWritesItsByteAndNothingElse) {
    struct Row { const char* list; const char* text; int offset, byte; };
    const Row rows[] = {
        {"CrawLeftS", "Non-Stop Bat Death (can get stuck)", 0x103E9, 0xF1},
        {"CrawLeftF", "Rapid Animated", 0x10408, 0x00},
        {"CrawLeftB", "Bunny Left", 0x10401, 0x1C},
        {"CrawLeftP", "Bunny Left", 0x103F2, 0x31},
        {"JumpF", "Normal Jump Height (3 blocks)", 0x10449, 0x00},
        {"JumpI", "Invisible Jump", 0x10457, 0x53},
        {"JumpM", "100: 9 block height", 0x10565, 0x64},
        {"FlyingD", "Cant Fly", 0x1042E, 0x85},
        {"ShootO", "No Shoot, Banished To Strangeville+ #2", 0x1070C, 0xA8},
        {"ShootF", "Left Shot From Behind.  ", 0x10675, 0x6B},
        {"ShootXAd", "24 pixel (1 block further)", 0x1066C, 0x18},
        {"BatLeft", "248 pixel adjust (normal)", 0x1107B, 0xF8},
        {"InjuryZY", "Adjust Backward by 42", 0x1086E, 0xD6},
        {"InjuryZZ", "Adjust Forward by 42", 0x10880, 0xD6},
        {"InjuryZZ", "Adjust Backward by 0", 0x10880, 0x00},
        {"InjuryR", "Injury Sprite is #8 (normal)", 0x107F9, 0x08},
        {"TransA", "Music/Sound #44", 0x108A0, 0x2C},
        {"TransF", "Cant Change Back To Mark", 0x108BC, 0xFF},
        {"WalkingA", "Walk Right Very Fast", 0x10D36, 0x09},
        {"FallingB", "Bert's Opposite Reaction", 0x10C58, 0xFF},
        {"HeartValue", "0 life", 0x1110A, 0x01},
        {"HeartValue", "254 life", 0x1110A, 0xFF},
        {"QuestionA", "Invisibility", 0x1119C, 0x0C},
        {"TitleDelay", "16 (normal)", 0x115C7, 0x10},
        {"SLife", "12 Life (normal)", 0x11542, 0x0C},
        {"StartAs", "Bert", 0x1153A, 0x80},
        {"StartAs", "Mark", 0x1153A, 0x00},
        {"LifeBonus", "0 Life", 0x1033B, 0x00},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.list) + " " + r.text);
        ExpectOnlyWrite([&] { Pick(r.list, r.text); }, r.offset, r.byte);
        ed.Menu("BrasksLab1");
        EXPECT_EQ(Box(r.list)->Text(), r.text) << "shown again at the next opening";
    }

    // Every single-byte list writes the byte of its last entry at its own offset.
    for (const rom::ChoiceList& l : hacks::LabLists()) {
        if (InPair(l.name)) continue;
        SCOPED_TRACE(std::string(l.name));
        const int last = rom::EntryCount(l) - 1;
        ExpectOnlyWrite([&] { Box(std::string(l.name))->UserPick(last); }, l.offset, *rom::ByteOfEntry(l, last));
    }
}

// A list writes only what names one of its entries: typed text equal to an entry's text chooses
// it; any other typed text writes nothing, whatever the kind, and the entry in effect shows again.
TEST_F(Lab, TypedTextWritesOnlyWhenItNamesAnEntry) {
    ExpectOnlyWrite([&] { Box("CrawLeftA")->UserType("Crawl Left Fastest"); }, 0x10400, 0xF4);
    ExpectOnlyWrite([&] { Box("TitleDelay")->UserType("16 (normal)"); }, 0x115C7, 0x10);
    for (const char* list : {"CrawLeftA", "TitleDelay", "SLife", "TransA", "InjuryZY", "WalkSprite", "TransMove",
                             "Bosses", "Shot1YAdjust", "StartAs", "HeartValue"}) {
        SCOPED_TRACE(list);
        const int index = Index(list);
        const std::string shown = Box(list)->Text();
        EXPECT_TRUE(ChangesOf([&] { Box(list)->UserType("fast"); }).empty());
        EXPECT_EQ(Index(list), index);
        EXPECT_EQ(Box(list)->Text(), shown);
    }
}

// A byte that no entry stands for shows no entry, also where an entry was chosen before.
TEST_F(Lab, AByteWithoutAnEntryShowsNone) {
    Pick("CrawLeftA", "Crawl Left Faster");
    S().RomImage[0x10400] = 0x00;
    ed.Menu("BrasksLab1");
    EXPECT_EQ(Index("CrawLeftA"), -1);
    EXPECT_EQ(Box("CrawLeftA")->Text(), "");
    EXPECT_EQ(S().RomImage[0x10400], 0x00);
}

TEST_F(Lab, FrameListsNameTheTableEntryTheSpriteListEdits) {
    Pick("ClimbFrame", "#5");
    EXPECT_EQ(S().FrameEntryOffset[6], 0x10F59 + 5);
    EXPECT_EQ(Box("ClimbSprite")->Text(), "end animation early at this point");  // the byte 0x31
    ExpectOnlyWrite([&] { Pick("ClimbSprite", "Sprite #12"); }, 0x10F59 + 5, 0x0C);
    ExpectOnlyWrite([&] { Pick("ClimbSprite", "end animation early at this point"); }, 0x10F59 + 5, 0xFF);
    Pick("ClimbFrame", "#6");
    EXPECT_EQ(Index("ClimbSprite"), -1);  // the byte 0x32
    EXPECT_EQ(S().RomImage[0x10F59 + 6], 0x32);

    // The last frame of each list addresses the last byte of its table, never the one after.
    struct Last { const char* frame; const char* frameText; const char* value; const char* valueText; int offset, byte; };
    const Last lasts[] = {
        {"WalkFrame", "#31", "WalkSprite", "Sprite #3", 0x10EC3 + 31, 0x03},
        {"BCrawlFrame", "#38", "BCrawlSprite", "Sprite #48", 0x10F31 + 38, 0x30},
        {"BWWalkingFrame", "#7", "BWWalkingSprite", "Sprite #0", 0x11006 + 7, 0x00},
        {"TransFrame", "#189", "TransSprite", "Sprite #9", 0x10932 + 189, 0x09},
        {"TransFrame2", "#188", "TransMove", "255 pixels", 0x109F4 + 188, 0xFF},
        {"TransFrame2", "#3", "TransMove", "0 pixels", 0x109F4 + 3, 0x00},
    };
    for (const Last& l : lasts) {
        SCOPED_TRACE(l.frame);
        EXPECT_TRUE(ChangesOf([&] { Pick(l.frame, l.frameText); }).empty());
        ExpectOnlyWrite([&] { Pick(l.value, l.valueText); }, l.offset, l.byte);
    }

    // Opening again puts every frame list back on its first frame.
    Pick("FlyingFrame", "#20");
    ed.Menu("BrasksLab1");
    EXPECT_EQ(Box("FlyingFrame")->Text(), "#0");
    EXPECT_EQ(S().FrameEntryOffset[8], 0x10FB1);
    ExpectOnlyWrite([&] { Pick("FlyingSprite", "Sprite #1"); }, 0x10FB1, 0x01);

    // A frame list left with typed text that names no frame keeps its frame: its sprite list goes
    // on editing that frame's byte.
    Box("WalkFrame")->UserType("#99");
    EXPECT_EQ(Box("WalkFrame")->Text(), "#0");
    EXPECT_EQ(S().FrameEntryOffset[2], 0x10EC3);
    ExpectOnlyWrite([&] { Pick("WalkSprite", "Sprite #4"); }, 0x10EC3, 0x04);
    // Typing a frame's own text chooses it.
    Box("WalkFrame")->UserType("#2");
    EXPECT_EQ(S().FrameEntryOffset[2], 0x10EC3 + 2);
}

TEST_F(Lab, TablePairsShowAndWriteTheStepTheirSelectorNames) {
    Pick("Round", "9");
    EXPECT_EQ(Box("Bosses")->Text(), "4");
    ExpectOnlyWrite([&] { Pick("Bosses", "2"); }, 0x1146B + 8, 0x02);
    EXPECT_TRUE(ChangesOf([&] { Pick("Round", "4"); }).empty());
    EXPECT_EQ(Box("Bosses")->Text(), "1");
    // The round chosen stays chosen, and the page opens on its byte.
    ed.Menu("BrasksLab1");
    EXPECT_EQ(Box("Round")->Text(), "4");
    EXPECT_EQ(Box("Bosses")->Text(), "1");

    Pick("Shot1Time", "24");
    ExpectOnlyWrite([&] { Pick("Shot1YAdjust", "255"); }, 0x15E8D + 24, 0xFF);
    Pick("Shot2Time", "7");
    ExpectOnlyWrite([&] { Pick("Shot2YAdjust", "0"); }, 0x15EA7 + 7, 0x00);
    ed.Menu("BrasksLab1");
    EXPECT_EQ(Box("Shot2Time")->Text(), "0");
    EXPECT_EQ(Box("Shot2YAdjust")->Text(), "200");
    EXPECT_EQ(S().RomImage[0x15EA6], 0x5A) << "the byte between the twin-shot tables";

    // A selector left with typed text that names no step keeps its step: the value list goes on
    // showing and writing that step's byte, at the next opening too.
    Box("Round")->UserType("10");
    EXPECT_EQ(Box("Round")->Text(), "4");
    EXPECT_EQ(Box("Bosses")->Text(), "1");
    ExpectOnlyWrite([&] { Pick("Bosses", "5"); }, 0x1146B + 3, 0x05);
    ed.Menu("BrasksLab1");
    EXPECT_EQ(Box("Round")->Text(), "4");
    EXPECT_EQ(Box("Bosses")->Text(), "5");
}

// Another image loaded while the page is open shows at once, as the page opens on it; the round
// chosen stays chosen through the load.
TEST_F(Lab, AnotherImageShowsAtOnceWithTheRoundKept) {
    Pick("Round", "4");
    rom::RomImage other = PresetImage();
    other[0x10400] = 0xF9;      // CrawLeftA: "Cant Crawl Left"
    other[0x1146B + 3] = 0x06;  // bosses of round 4
    other[0x1146B] = 0x09;
    ed.LoadImage(other);
    EXPECT_EQ(Box("CrawLeftA")->Text(), "Cant Crawl Left");
    EXPECT_EQ(Box("Round")->Text(), "4");
    EXPECT_EQ(Box("Bosses")->Text(), "6");
    Pick("Bosses", "0");
    EXPECT_EQ(Changes(other, S().RomImage), (std::map<int, int>{{0x1146B + 3, 0x00}}));
}
