#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <iterator>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "rom/RomImage.h"
#include "support/SyntheticRom.h"
#include "support/Wait.h"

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
}

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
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
        const std::string folder = std::filesystem::path(path).parent_path();
        const std::set<std::string> before = Names(folder);
        const rom::LoadResult r = rom::SaveRomFile(path, image);
        EXPECT_EQ(r.ok, c.replaced) << std::oct << c.mode;
        if (!c.replaced) {
            EXPECT_EQ(r.error, "Cannot save \"" + path + "\": the file is read-only, so it was not replaced.");
        }
        EXPECT_EQ(ReadFile(path), c.replaced ? image : old) << std::oct << c.mode;
        EXPECT_EQ(ModeOf(path), c.mode) << std::oct << c.mode;
        EXPECT_EQ(Names(folder), before) << std::oct << c.mode;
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
        const std::set<std::string> before = Names(folder);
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
        EXPECT_EQ(Names(folder), before) << c.name;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// A save takes any name the file system takes, up to 255 bytes, however many letters they make: a
// new file or one replaced, its bytes exact, nothing else left in its folder. A name of 256 bytes
// is refused as too long, and the new file written on the way is removed.
TEST(RomImage, ASaveTakesEveryNameTheFileSystemTakes) {
    const rom::RomImage image = MakeSyntheticRom();
    rom::RomImage old = image;
    old[0x3456] ^= 0xFF;
    const auto repeated = [](const std::string& letter, int times) {
        std::string s;
        for (int i = 0; i < times; ++i) s += letter;
        return s;
    };
    struct Case {
        const char* what;
        std::string name;
        bool existing;  // a file of that name is there to be replaced
        bool saved;
    };
    const Case cases[] = {
        {"255 bytes", repeated("a", 251) + ".nes", false, true},
        {"255 bytes, replacing a file", repeated("b", 251) + ".nes", true, true},
        {"255 bytes in 130 letters", repeated("\xC3\xB8", 125) + "a.nes", false, true},  // ø
        {"255 bytes in 89 letters, replacing a file", repeated("\xE6\xBC\xA2", 83) + "ab.nes", true, true},  // 漢
        {"256 bytes", repeated("c", 252) + ".nes", false, false},
        {"256 bytes in 88 letters", repeated("\xE6\xBC\xA2", 84) + ".nes", false, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.name.size(), c.saved ? 255u : 256u);
        const std::string folder = TempPath("long-name-" + std::to_string(i));
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + c.name;
        std::set<std::string> left;
        if (c.existing) {
            WriteFile(path, old, old.size());
            ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
            left.insert(c.name);
        }
        const rom::LoadResult r = rom::SaveRomFile(path, image);
        if (c.saved) {
            EXPECT_TRUE(r.ok) << r.error;
            EXPECT_EQ(ReadFile(path), image);
            if (c.existing) {
                EXPECT_EQ(ModeOf(path), 0640u);
            }
            left.insert(c.name);
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.error, "Cannot save \"" + path + "\": the name is too long.");
        }
        EXPECT_EQ(Names(folder), left) << "the folder holds the file saved and nothing else";
    }
}

// A failed load or save names the file the user chose and says why in the user's terms; what is
// already at a save's target decides, before its own permission, whether it may be replaced.
TEST(RomImage, FailuresSayTheirReasonInPlainWords) {
    using rom::FileStep;
    using Why = rom::FolderInTheWay::Why;
    const std::string x = "/a/b/x.nes";
    struct Case { std::string text, said; };
    const Case cases[] = {
        // Loads.
        {rom::FileFailureText(FileStep::Open, x, ENOENT), "Cannot open \"/a/b/x.nes\": the file does not exist."},
        {rom::FileFailureText(FileStep::Open, x, EACCES), "Cannot open \"/a/b/x.nes\": you may not read the file."},
        {rom::FileFailureText(FileStep::Open, x, EPERM), "Cannot open \"/a/b/x.nes\": you may not read the file."},
        {rom::FileFailureText(FileStep::Open, x, EISDIR), "Cannot open \"/a/b/x.nes\": it is a folder."},
        {rom::FileFailureText(FileStep::Open, x, ENOTDIR), "Cannot open \"/a/b/x.nes\": \"/a/b\" is not a folder."},
        {rom::FileFailureText(FileStep::Open, x, ENAMETOOLONG), "Cannot open \"/a/b/x.nes\": the name is too long."},
        {rom::FileFailureText(FileStep::Open, x, EMFILE), "Cannot open \"/a/b/x.nes\": Too many open files."},
        {rom::FileFailureText(FileStep::Read, x, EIO), "Cannot read \"/a/b/x.nes\": the disk reported an error."},
        // A folder on the way, the first that stops the system: the same words for both.
        {rom::FileFailureText(FileStep::Open, x, ENOENT, false, {Why::Missing, "/a"}),
         "Cannot open \"/a/b/x.nes\": the folder \"/a\" does not exist."},
        {rom::FileFailureText(FileStep::Save, x, ENOENT, false, {Why::Missing, "/a"}),
         "Cannot save \"/a/b/x.nes\": the folder \"/a\" does not exist."},
        {rom::FileFailureText(FileStep::Open, x, ENOTDIR, false, {Why::NotAFolder, "/a"}),
         "Cannot open \"/a/b/x.nes\": \"/a\" is not a folder."},
        {rom::FileFailureText(FileStep::Save, x, ENOTDIR, false, {Why::NotAFolder, "/a"}),
         "Cannot save \"/a/b/x.nes\": \"/a\" is not a folder."},
        {rom::FileFailureText(FileStep::Open, x, EACCES, false, {Why::Closed, "/a"}),
         "Cannot open \"/a/b/x.nes\": you may not open the folder \"/a\"."},
        {rom::FileFailureText(FileStep::Save, x, EACCES, true, {Why::Closed, "/a/b"}),
         "Cannot save \"/a/b/x.nes\": you may not open the folder \"/a/b\". The file keeps what it held."},
        // Loads: what is at the name, and how much of it there is.
        {rom::LoadRefusal(x, S_IFIFO | 0644), "Cannot open \"/a/b/x.nes\": it is a named pipe, not a file."},
        {rom::LoadRefusal(x, S_IFCHR | 0666), "Cannot open \"/a/b/x.nes\": it is a device, not a file."},
        {rom::LoadRefusal(x, S_IFBLK | 0660), "Cannot open \"/a/b/x.nes\": it is a device, not a file."},
        {rom::LoadRefusal(x, S_IFSOCK | 0755), "Cannot open \"/a/b/x.nes\": it is a socket, not a file."},
        {rom::LoadRefusal(x, S_IFDIR | 0755), "Cannot open \"/a/b/x.nes\": it is a folder."},
        {rom::LoadRefusal(x, S_IFREG | 0000), ""},
        {rom::LengthRefusal(x, 0), "Cannot open \"/a/b/x.nes\": it holds 0 bytes; a ROM image has 262,160."},
        {rom::LengthRefusal(x, 1), "Cannot open \"/a/b/x.nes\": it holds 1 byte; a ROM image has 262,160."},
        {rom::LengthRefusal(x, 999), "Cannot open \"/a/b/x.nes\": it holds 999 bytes; a ROM image has 262,160."},
        {rom::LengthRefusal(x, 1024), "Cannot open \"/a/b/x.nes\": it holds 1,024 bytes; a ROM image has 262,160."},
        {rom::LengthRefusal(x, rom::RomSize - 1),
         "Cannot open \"/a/b/x.nes\": it holds 262,159 bytes; a ROM image has 262,160."},
        {rom::LengthRefusal(x, rom::RomSize), ""},
        {rom::LengthRefusal(x, rom::RomSize + 100), ""},
        // Saves: what the folder or the disk refused.
        {rom::FileFailureText(FileStep::Save, x, ENOENT), "Cannot save \"/a/b/x.nes\": the folder \"/a/b\" does not exist."},
        {rom::FileFailureText(FileStep::Save, x, ENOTDIR), "Cannot save \"/a/b/x.nes\": \"/a/b\" is not a folder."},
        {rom::FileFailureText(FileStep::Save, x, EACCES),
         "Cannot save \"/a/b/x.nes\": you may not write to the folder \"/a/b\"."},
        {rom::FileFailureText(FileStep::Save, x, EPERM, true),
         "Cannot save \"/a/b/x.nes\": you may not write to the folder \"/a/b\". The file keeps what it held."},
        {rom::FileFailureText(FileStep::Save, x, EROFS, true),
         "Cannot save \"/a/b/x.nes\": the folder \"/a/b\" is on a read-only disk. The file keeps what it held."},
        {rom::FileFailureText(FileStep::Save, x, ENOSPC, true),
         "Cannot save \"/a/b/x.nes\": the disk is full. The file keeps what it held."},
        {rom::FileFailureText(FileStep::Save, x, EDQUOT), "Cannot save \"/a/b/x.nes\": your disk quota is used up."},
        {rom::FileFailureText(FileStep::Save, x, EISDIR), "Cannot save \"/a/b/x.nes\": it is a folder."},
        {rom::FileFailureText(FileStep::Save, x, ENAMETOOLONG), "Cannot save \"/a/b/x.nes\": the name is too long."},
        {rom::FileFailureText(FileStep::Save, x, EIO, true),
         "Cannot save \"/a/b/x.nes\": the disk reported an error. The file keeps what it held."},
        {rom::FileFailureText(FileStep::Save, x, EMFILE), "Cannot save \"/a/b/x.nes\": Too many open files."},
        {rom::FileFailureText(FileStep::Save, "x.nes", ENOENT), "Cannot save \"x.nes\": the folder \".\" does not exist."},
        // Saves: what is already at the target (its type and mode, and the access check's errno).
        {rom::ReplaceRefusal(x, S_IFREG | 0644, EROFS),
         "Cannot save \"/a/b/x.nes\": the folder \"/a/b\" is on a read-only disk. The file keeps what it held."},
        {rom::ReplaceRefusal(x, S_IFREG | 0444, EROFS),
         "Cannot save \"/a/b/x.nes\": the folder \"/a/b\" is on a read-only disk. The file keeps what it held."},
        {rom::ReplaceRefusal(x, S_IFDIR | 0555, 0), "Cannot save \"/a/b/x.nes\": it is a folder."},
        {rom::ReplaceRefusal(x, S_IFDIR | 0755, EACCES), "Cannot save \"/a/b/x.nes\": it is a folder."},
        {rom::ReplaceRefusal(x, S_IFDIR | 0755, EROFS), "Cannot save \"/a/b/x.nes\": it is a folder."},
        {rom::ReplaceRefusal(x, S_IFREG | 0444, 0), "Cannot save \"/a/b/x.nes\": the file is read-only, so it was not replaced."},
        {rom::ReplaceRefusal(x, S_IFREG | 0644, EACCES),
         "Cannot save \"/a/b/x.nes\": the file is read-only, so it was not replaced."},
        {rom::ReplaceRefusal(x, S_IFREG | 0644, EPERM),
         "Cannot save \"/a/b/x.nes\": the file is read-only, so it was not replaced."},
        {rom::ReplaceRefusal(x, S_IFREG | 0644, 0), ""},
        {rom::ReplaceRefusal(x, S_IFREG | 0200, 0), ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].text, cases[i].said) << "row " << i;
}

namespace {

// Runs `work` on a thread of its own and waits for it a bounded time, so that a load that waits on
// what it opened fails the test instead of holding the suite. `release` then ends that wait, so
// that the test ends too.
template <class Work, class Release>
auto WithinLimit(const std::string& what, Work work, Release release) {
    // Only a load that waits on what it opened reaches the limit, on the busiest machine.
    const std::chrono::milliseconds limit{BusyLimit()};
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(limit) != std::future_status::ready) {
        ADD_FAILURE() << "waited " << limit.count() << " ms for " << what << " to return";
        release();
    }
    return done.get();
}

// A load waiting to open the named pipe `path` for reading is given a writer that closes at once.
void GiveAWriter(const std::string& path) {
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
}

rom::LoadResult LoadWithinLimit(const std::string& path, rom::RomImage& into) {
    return WithinLimit(
        "the load of \"" + path + "\"", [&] { return rom::LoadRomFile(path, into); }, [&] { GiveAWriter(path); });
}

}  // namespace

// Saves and loads that fail on the file system: each says which file and why, at once; a load
// keeps the image that was open, and a save leaves nothing behind. So do those an ordinary user
// may not make. A link is followed to what it names.
TEST(RomImage, AFailedSaveOrLoadSaysWhichFileAndWhy) {
    const rom::RomImage image = MakeSyntheticRom();
    const std::string folder = TempPath("save-failures");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/a-folder.nes");
    std::filesystem::create_directories(folder + "/closed-folder.nes");
    ASSERT_EQ(::chmod((folder + "/closed-folder.nes").c_str(), 0555), 0);
    WriteFile(folder + "/plain.nes", image, 16);
    WriteFile(folder + "/short.nes", image, rom::RomSize - 1);
    WriteFile(folder + "/whole.nes", image, image.size());
    // A named pipe nobody writes: opening it to read waits for a writer.
    ASSERT_EQ(::mkfifo((folder + "/pipe.nes").c_str(), 0644), 0);
    std::filesystem::create_symlink("whole.nes", folder + "/whole-link.nes");
    std::filesystem::create_symlink(folder + "/pipe.nes", folder + "/pipe-link.nes");
    const auto cannot = [](const char* verb, const std::string& path, const std::string& why) {
        return std::string("Cannot ") + verb + " \"" + path + "\": " + why + ".";
    };
    const std::string nodir = "the folder \"" + folder + "/nodir\" does not exist";
    const std::string plainNot = "\"" + folder + "/plain.nes\" is not a folder";
    struct Case { bool load; std::string path, why; };
    const Case cases[] = {
        // The first folder on the way that is missing or is not a folder, the same for both.
        {false, folder + "/nodir/x.nes", nodir},
        {false, folder + "/nodir/deeper/x.nes", nodir},
        {true, folder + "/nodir/x.nes", nodir},
        {true, folder + "/nodir/deeper/x.nes", nodir},
        {false, folder + "/plain.nes/x.nes", plainNot},
        {true, folder + "/plain.nes/x.nes", plainNot},
        {true, folder + "/plain.nes/deeper/x.nes", plainNot},
        // What is at the name itself.
        {false, folder + "/a-folder.nes", "it is a folder"},
        // A folder nobody may write is still a folder, not a read-only file.
        {false, folder + "/closed-folder.nes", "it is a folder"},
        {true, folder + "/absent.nes", "the file does not exist"},
        {true, folder + "/a-folder.nes", "it is a folder"},
        {true, folder + "/pipe.nes", "it is a named pipe, not a file"},
        {true, "/dev/zero", "it is a device, not a file"},
        {true, "/dev/null", "it is a device, not a file"},
        {true, folder + "/short.nes", "it holds 262,159 bytes; a ROM image has 262,160"},
        // A link is followed to what it names: to a whole image, which loads (no "why"), and to the
        // pipe, refused as the pipe, at once.
        {true, folder + "/whole-link.nes", ""},
        {true, folder + "/pipe-link.nes", "it is a named pipe, not a file"},
    };
    for (const Case& c : cases) {
        rom::RomImage into(rom::RomSize, 0x5A);
        const rom::RomImage kept = into;
        const rom::LoadResult r = c.load ? LoadWithinLimit(c.path, into) : rom::SaveRomFile(c.path, image);
        if (c.why.empty()) {
            EXPECT_TRUE(r.ok) << c.path << ": " << r.error;
            EXPECT_EQ(into, image) << c.path;
            continue;
        }
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_EQ(r.error, cannot(c.load ? "open" : "save", c.path, c.why));
        EXPECT_EQ(into, kept) << c.path;
    }
    EXPECT_EQ(ReadFile(folder + "/plain.nes").size(), 16u);
    const std::set<std::string> made = {"a-folder.nes", "closed-folder.nes", "plain.nes",     "short.nes",
                                        "whole.nes",    "pipe.nes",          "whole-link.nes", "pipe-link.nes"};
    int left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left += !made.count(entry.path().filename().string());
    EXPECT_EQ(left, 0);

    std::filesystem::remove_all(folder);

    // For an ordinary user, in a folder he may pass through: a folder he may not write to, and a
    // folder's name he may not write; a load of a file he may not read. A folder he may list but
    // not open (0744) is named by a load or a save of a file in it or beyond it.
    if (::geteuid() == 0) {
        constexpr uid_t kUser = 65534;
        char pattern[] = "/tmp/drovnik-user-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        const std::string home = pattern;
        const std::string closed = home + "/closed";
        const std::string shut = home + "/shut";
        std::filesystem::create_directories(closed);
        std::filesystem::create_directories(home + "/a-folder.nes");
        std::filesystem::create_directories(shut + "/inner");
        for (const std::string& f : {home, closed, home + "/a-folder.nes", shut + "/inner"})
            ASSERT_EQ(::chmod(f.c_str(), 0755), 0);
        ASSERT_EQ(::chmod(shut.c_str(), 0744), 0);
        WriteFile(shut + "/inner/x.nes", image, image.size());
        WriteFile(home + "/unreadable.nes", image, image.size());
        ASSERT_EQ(::chmod((shut + "/inner/x.nes").c_str(), 0644), 0);
        ASSERT_EQ(::chmod((home + "/unreadable.nes").c_str(), 0600), 0);
        const std::string shutSaid = "you may not open the folder \"" + shut + "\"";
        const Case asUser[] = {
            {false, closed + "/x.nes", "you may not write to the folder \"" + closed + "\""},
            {false, home + "/a-folder.nes", "it is a folder"},
            {true, home + "/unreadable.nes", "you may not read the file"},
            {true, shut + "/inner/x.nes", shutSaid},
            {true, shut + "/x.nes", shutSaid},
            {false, shut + "/inner/x.nes", shutSaid},
            {false, shut + "/x.nes", shutSaid},
        };
        for (const auto& c : asUser) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(2);
                rom::RomImage into;
                const std::string said =
                    c.load ? rom::LoadRomFile(c.path, into).error : rom::SaveRomFile(c.path, image).error;
                const std::string want = cannot(c.load ? "open" : "save", c.path, c.why);
                if (said != want) std::fprintf(stderr, "said: %s\n", said.c_str());
                ::_exit(said == want ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << (c.load ? "load of " : "save of ") << c.path;
        }
        EXPECT_TRUE(std::filesystem::is_empty(closed));
        EXPECT_FALSE(std::filesystem::exists(shut + "/x.nes"));
        EXPECT_EQ(ReadFile(shut + "/inner/x.nes"), image);
        EXPECT_EQ(Names(shut + "/inner"), std::set<std::string>{"x.nes"});
        EXPECT_TRUE(std::filesystem::is_empty(home + "/a-folder.nes"));
        std::filesystem::remove_all(home);
    }
}

// A name that turns from a file into a named pipe between the load's look at it and its open: the
// open must not wait for a writer. Another thread swaps what the name holds, file or pipe, as fast
// as it can while loads of the name run; every load returns, with the file loaded or the pipe
// refused, and a refused one keeps the image that was open. Without a swap in that narrow gap the
// test proves nothing, so it runs until many loads and many swaps have been made, and both ends
// seen.
TEST(RomImage, ALoadOfANameTurnedIntoAPipeReturns) {
    // Where the open waits, one load in a few dozen at most has hung in trials: these are many more.
    constexpr int kLoads = 200;
    constexpr long kSwaps = 1000;
    const rom::RomImage image = MakeSyntheticRom();
    const std::string folder = TempPath("swapped");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string name = folder + "/x.nes", file = folder + "/file", pipe = folder + "/pipe",
                      staged = folder + "/staged";
    WriteFile(file, image, image.size());
    // A named pipe nobody writes: opening it to read waits for a writer.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_EQ(::link(file.c_str(), name.c_str()), 0);

    // A swap renames a fresh link to the file or the pipe over the name, so the name is never
    // missing.
    std::atomic<bool> stop{false};
    std::atomic<long> swaps{0};
    std::atomic<int> swapError{0};
    std::thread swapper([&] {
        for (bool toPipe = true; !stop; toPipe = !toPipe, ++swaps) {
            if (::link((toPipe ? pipe : file).c_str(), staged.c_str()) != 0 ||
                ::rename(staged.c_str(), name.c_str()) != 0) {
                swapError = errno;
                return;
            }
        }
    });
    struct Tally { int loaded = 0, refused = 0; std::string other; };
    const std::string refusal = "Cannot open \"" + name + "\": it is a named pipe, not a file.";
    const Tally tally = WithinLimit(
        "the loads of \"" + name + "\" while it is swapped",
        [&] {
            Tally t;
            for (int loads = 0;
                 !stop && swapError == 0 && (loads < kLoads || swaps < kSwaps || !t.loaded || !t.refused); ++loads) {
                rom::RomImage into(rom::RomSize, 0x5A);
                const rom::RomImage kept = into;
                const rom::LoadResult r = rom::LoadRomFile(name, into);
                const bool loaded = r.ok && into == image, refused = !r.ok && r.error == refusal && into == kept;
                t.loaded += loaded;
                t.refused += refused;
                if (!loaded && !refused && t.other.empty())
                    t.other = r.ok ? "a load that gave other bytes" : r.error + (into == kept ? "" : " (image changed)");
            }
            return t;
        },
        // The load that waits has the pipe open to read: a writer lets it go on, and no load follows.
        [&] {
            stop = true;
            GiveAWriter(pipe);
        });
    stop = true;
    swapper.join();
    EXPECT_EQ(swapError, 0) << std::strerror(swapError);
    EXPECT_EQ(tally.other, "");
    std::filesystem::remove_all(folder);
}

// On a disk mounted read-only, a save over a file its mode lets be written says that the disk is
// read-only, as a save under a new name there does, and the file keeps its bytes. The disk is a
// small one mounted in a mount namespace of a child process, which no one else sees.
TEST(RomImage, ASaveOnAReadOnlyDiskSaysTheDiskIsReadOnly) {
    const rom::RomImage image = MakeSyntheticRom();
    rom::RomImage old = image;
    old[0x2345] ^= 0xFF;
    const std::string disk = TempPath("read-only-disk");
    std::filesystem::create_directories(disk);
    struct Case { std::string name; mode_t mode; std::string said; };
    const std::string folderSaid = "the folder \"" + disk + "\" is on a read-only disk.";
    const Case cases[] = {
        {"writable.nes", 0644, folderSaid + " The file keeps what it held."},
        {"read-only.nes", 0444, folderSaid + " The file keeps what it held."},
        {"new.nes", 0, folderSaid},
        {"folder.nes", S_IFDIR | 0755, "it is a folder."},
    };
    constexpr int kNoMount = 77;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("drovnik-test", disk.c_str(), "tmpfs", 0, "size=1m") != 0)
            ::_exit(kNoMount);
        for (const Case& c : cases) {
            const std::string path = disk + "/" + c.name;
            if (S_ISDIR(c.mode)) {
                std::filesystem::create_directories(path);
            } else if (c.mode != 0) {
                WriteFile(path, old, old.size());
                if (::chmod(path.c_str(), c.mode) != 0) ::_exit(kNoMount);
            }
        }
        if (::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) ::_exit(kNoMount);
        int wrong = 0;
        for (const Case& c : cases) {
            const std::string path = disk + "/" + c.name;
            const std::string want = "Cannot save \"" + path + "\": " + c.said;
            const rom::LoadResult r = rom::SaveRomFile(path, image);
            const bool kept = S_ISDIR(c.mode) ? std::filesystem::is_directory(path)
                              : c.mode != 0   ? ReadFile(path) == old
                                              : !std::filesystem::exists(path);
            if (r.ok || r.error != want || !kept) {
                std::fprintf(stderr, "%s: said \"%s\"%s\n", c.name.c_str(), r.error.c_str(), kept ? "" : ", not kept");
                ++wrong;
            }
        }
        ::_exit(wrong);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoMount) GTEST_SKIP() << "mounting a disk of its own takes the right to mount";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "cases said otherwise (see above)";
}
