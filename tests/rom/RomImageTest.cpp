#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The files of a folder whose names begin with `name`: the file itself and any temporary left.
int FilesNamed(const std::string& folder, const std::string& name) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().filename().string().rfind(name, 0) == 0;
    return files;
}

}  // namespace

// A file that is read-only to its owner is kept whoever saves, root too; one its owner may write
// is replaced and keeps its mode.
TEST(RomImage, ASaveKeepsAReadOnlyFile) {
    const rom::RomImage image = MakeSyntheticRom();
    rom::RomImage old = image;
    old[0x1234] ^= 0xFF;
    struct Case { mode_t mode; bool replaced; };
    const Case cases[] = {{0444, false}, {0400, false}, {0555, false}, {0044, false}, {0464, false},
                          {0640, true},  {0600, true},  {0200, true},  {0666, true}};
    for (const Case& c : cases) {
        const std::string name = "mode" + std::to_string(c.mode) + ".nes";
        const std::string path = TempPath(name);
        WriteFile(path, old, old.size());
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const rom::LoadResult r = rom::SaveRomFile(path, image);
        EXPECT_EQ(r.ok, c.replaced) << std::oct << c.mode;
        if (!c.replaced) {
            EXPECT_EQ(r.error, "Cannot save \"" + path + "\": the file is read-only, so it was not replaced.");
        }
        EXPECT_EQ(ReadFile(path), c.replaced ? image : old) << std::oct << c.mode;
        EXPECT_EQ(ModeOf(path), c.mode) << std::oct << c.mode;
        EXPECT_EQ(FilesNamed(std::filesystem::path(path).parent_path(), name), 1) << std::oct << c.mode;
    }
}

// An ordinary user, in a folder that user may write, may replace his own writable file only: not
// his own file of mode 0444 nor another user's file he may not write.
TEST(RomImage, AnOrdinaryUserReplacesOnlyWhatHeMayWrite) {
    if (::geteuid() != 0) GTEST_SKIP() << "becoming an ordinary user takes root";
    constexpr uid_t kUser = 65534;
    char pattern[] = "/tmp/drovnik-user-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    const rom::RomImage image = MakeSyntheticRom();
    rom::RomImage old = image;
    old[0x4321] ^= 0xFF;
    struct Case { const char* name; uid_t owner; mode_t mode; bool replaced; };
    const Case cases[] = {{"own-readonly.nes", kUser, 0444, false},
                          {"others.nes", 0, 0644, false},
                          {"own.nes", kUser, 0644, true}};
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.name;
        WriteFile(path, old, old.size());
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(2);
            const rom::LoadResult r = rom::SaveRomFile(path, image);
            ::_exit(r.ok ? 0 : r.error.find("is read-only") != std::string::npos ? 1 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.replaced ? 0 : 1) << c.name;
        EXPECT_EQ(ReadFile(path), c.replaced ? image : old) << c.name;
        EXPECT_EQ(ModeOf(path), c.mode) << c.name;
        EXPECT_EQ(FilesNamed(folder, c.name), 1) << c.name;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// A failed save names the file the user chose and says why in the user's terms.
TEST(RomImage, SaveFailureTextNamesTheFileAndTheReason) {
    struct Case { int error; bool existed; const char* said; };
    const Case cases[] = {
        {ENOENT, false, "Cannot save \"/a/b/x.nes\": the folder \"/a/b\" does not exist."},
        {ENOTDIR, false, "Cannot save \"/a/b/x.nes\": \"/a/b\" is not a folder."},
        {EACCES, false, "Cannot save \"/a/b/x.nes\": you may not write to the folder \"/a/b\"."},
        {EPERM, true, "Cannot save \"/a/b/x.nes\": you may not write to the folder \"/a/b\". The file keeps what it held."},
        {EROFS, true, "Cannot save \"/a/b/x.nes\": the folder \"/a/b\" is on a read-only disk. The file keeps what it held."},
        {ENOSPC, true, "Cannot save \"/a/b/x.nes\": the disk is full. The file keeps what it held."},
        {EDQUOT, false, "Cannot save \"/a/b/x.nes\": your disk quota is used up."},
        {EISDIR, false, "Cannot save \"/a/b/x.nes\": it is a folder."},
        {ENAMETOOLONG, false, "Cannot save \"/a/b/x.nes\": the name is too long."},
        {EIO, true, "Cannot save \"/a/b/x.nes\": the disk reported an error. The file keeps what it held."},
        {EMFILE, false, "Cannot save \"/a/b/x.nes\": Too many open files."},
    };
    for (const Case& c : cases) EXPECT_EQ(rom::SaveFailureText("/a/b/x.nes", c.error, c.existed), c.said) << c.error;
    EXPECT_EQ(rom::SaveFailureText("x.nes", ENOENT, false), "Cannot save \"x.nes\": the folder \".\" does not exist.");
}

// Saves that fail on the file system: each says which file and why, and leaves nothing behind.
TEST(RomImage, AFailedSaveSaysWhichFileAndWhy) {
    const rom::RomImage image = MakeSyntheticRom();
    const std::string folder = TempPath("save-failures");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/a-folder.nes");
    WriteFile(folder + "/plain.nes", image, 16);
    struct Case { std::string path; std::string said; };
    const Case cases[] = {
        {folder + "/nodir/x.nes", "Cannot save \"" + folder + "/nodir/x.nes\": the folder \"" + folder +
                                      "/nodir\" does not exist."},
        {folder + "/plain.nes/x.nes", "Cannot save \"" + folder + "/plain.nes/x.nes\": \"" + folder +
                                          "/plain.nes\" is not a folder."},
        {folder + "/a-folder.nes", "Cannot save \"" + folder + "/a-folder.nes\": it is a folder."},
    };
    for (const Case& c : cases) {
        const rom::LoadResult r = rom::SaveRomFile(c.path, image);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_EQ(r.error, c.said);
    }
    EXPECT_EQ(ReadFile(folder + "/plain.nes").size(), 16u);
    int left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left += entry.path().filename() != "a-folder.nes" &&
                                                                                 entry.path().filename() != "plain.nes";
    EXPECT_EQ(left, 0);

    // A folder an ordinary user may not write to.
    if (::geteuid() == 0) {
        constexpr uid_t kUser = 65534;
        const std::string closed = folder + "/closed";
        std::filesystem::create_directories(closed);
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
        ASSERT_EQ(::chmod(closed.c_str(), 0755), 0);
        const std::string path = closed + "/x.nes";
        const std::string said = "Cannot save \"" + path + "\": you may not write to the folder \"" + closed + "\".";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(2);
            ::_exit(rom::SaveRomFile(path, image).error == said ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    std::filesystem::remove_all(folder);
}
