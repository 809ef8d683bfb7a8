#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rom {

// The whole iNES file: 16-byte header, eight 16 KiB program banks, 32 CHR sets of 4 KiB.
inline constexpr int RomSize = 262160;
inline constexpr int ChrDataOffset = 0x20010;
inline constexpr int ChrSetSize = 0x1000;
inline constexpr int PaletteSetTableOffset = 0x1AEEA;
inline constexpr int PaletteSetSize = 25;
inline constexpr int PaletteSetCount = 65;

using RomImage = std::vector<std::uint8_t>;

inline bool InImage(long long offset, long long length = 1) {
    return offset >= 0 && length >= 0 && offset + length <= RomSize;
}

// File offset of a CPU address 0x8000..0xBFFF that lies in program bank `bank`.
constexpr int CpuToFileOffset(int address, int bank) { return address - 0x8000 + 0x10 + 0x4000 * bank; }

struct LoadResult {
    bool ok = false;
    std::string error;
};

// Reads the first RomSize bytes of a regular file into `into` only when all of them arrived; on any
// failure `into` is left as it was and the reason is given. Anything else (a folder, a named pipe,
// a device) is refused at once, before it is opened to read: reading it might never end.
LoadResult LoadRomFile(const std::string& path, RomImage& into);
// Replaces the file atomically: a failed save never damages an existing file. An existing file
// that is read-only (to its owner, or to the user saving) is refused and kept; a file replaced
// keeps its mode, and a new one gets 0666 less the umask.
LoadResult SaveRomFile(const std::string& path, const RomImage& image);
// What the editor was doing with a file when the system refused, which decides what the refusal
// means to the user.
enum class FileStep {
    Open,     // opening a file to load it
    Read,     // reading the file being loaded
    Save,     // writing the new file beside the old one and putting it in its place
    Replace,  // checking that the file a save would replace may be replaced
};
// A folder on the way to a file that keeps the system from reaching the file, whatever the file.
struct FolderInTheWay {
    enum class Why {
        None,        // every folder on the way is there and may be opened
        Missing,     // it does not exist
        NotAFolder,  // something else has its name
        Closed,      // the user may not open (pass through) it
    };
    Why why = Why::None;
    std::string folder;
};
// The first folder on the way to `path` that is missing, is not a folder or may not be opened by the
// user: a load and a save both name it, so that each says the same of the same folder.
FolderInTheWay FirstFolderInTheWay(const std::string& path);
// What a load or save that failed with `error` (an errno value) says: the file and why, in the
// user's terms; `fileKept` tells that a file of that name is still there as it was. A folder in the
// way, where there is one, is what the system refused the file for.
std::string FileFailureText(FileStep step, const std::string& path, int error, bool fileKept = false,
                            const FolderInTheWay& inTheWay = {});

// Why a load may not read what is at `path`, in the user's words, or empty when it may: only a
// regular file holds an image. `mode` is that thing's type bits (st_mode).
std::string LoadRefusal(const std::string& path, unsigned mode);
// Why a load of a file of `length` bytes gives no image, in the user's words, or empty when it does.
std::string LengthRefusal(const std::string& path, std::size_t length);

// Why a save may not replace what is already at `path`, in the user's words, or empty when it may.
// `mode` is that thing's type and permission bits (st_mode), `accessError` why the system says the
// user may not write it (EACCES, EPERM or EROFS from an access check), else 0. What it is and the
// disk it lies on decide before the file's own permission.
std::string ReplaceRefusal(const std::string& path, unsigned mode, int accessError);

}  // namespace rom
