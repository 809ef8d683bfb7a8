#include <filesystem>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "rom/RomImage.h"
#include "support/SyntheticRom.h"

using namespace testing_support;

TEST(RomImage, CpuAddressesOfProgramBanks) {
    struct Case { int address, bank, offset; };
    const Case cases[] = {
        {0x8000, 0, 0x10},          {0xBFFF, 0, 0x400F},         {0x8000, 1, 0x4010},
        {0x8024, 3, 0x8024 + 0x4010}, {0xBF1F, 4, 0xBF1F + 0x8010}, {0xBFFF, 7, 0x2000F},
    };
    for (const Case& c : cases) EXPECT_EQ(rom::CpuToFileOffset(c.address, c.bank), c.offset) << c.address;
}

TEST(RomImage, ASaveReplacesTheFileItNamesAndKeepsItsMode) {
    const std::string path = TempPath("mode.nes");
    const rom::RomImage image = MakeSyntheticRom();
    WriteFile(path, image, 10);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(rom::SaveRomFile(path, image).ok);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(path), image);

    // Through a link, the file it points to is replaced and the link stays a link.
    const std::string link = TempPath("link.nes");
    std::filesystem::create_symlink(path, link);
    rom::RomImage edited = image;
    edited[0x20] ^= 0xFF;
    ASSERT_TRUE(rom::SaveRomFile(link, edited).ok);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(path), edited);

    // A load that fails leaves the target untouched and says why.
    rom::RomImage into(rom::RomSize, 0x5A);
    const rom::RomImage kept = into;
    for (const std::string& bad : {TempPath("absent.nes"), TempPath("")}) {
        const rom::LoadResult r = rom::LoadRomFile(bad, into);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_FALSE(r.error.empty()) << bad;
        EXPECT_EQ(into, kept) << bad;
    }
}
