#include "RomImage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rom {

namespace {
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// A count as the user reads it, its thousands grouped: 262,160.
std::string Grouped(std::size_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// Every failure reads the same way: what could not be done with which file, and why.
std::string Cannot(FileStep step, const std::string& path, const std::string& why, bool fileKept = false) {
    const char* verb = step == FileStep::Open ? "open" : step == FileStep::Read ? "read" : "save";
    return std::string("Cannot ") + verb + " " + Quoted(path) + ": " + why + "." +
           (fileKept ? " The file keeps what it held." : "");
}

// The pattern, for mkostemp, of the name a save writes its new file under: in the folder of `path`,
// so that the rename stays within one file system, and short whatever the file's own name is, so
// that any name the file system takes may be saved, 255 bytes long too.
std::string TempNameBeside(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const std::string prefix = folder.empty() ? std::string() : folder.back() == '/' ? folder : folder + "/";
    return prefix + ".drovnik-save-XXXXXX";
}

// Why the user running the editor may not write the file itself (not only its folder), or 0.
int WriteRefusal(const std::string& path) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return 0;
    return errno == EACCES || errno == EPERM || errno == EROFS ? errno : 0;
}
}  // namespace

FolderInTheWay FirstFolderInTheWay(const std::string& path) {
    using Why = FolderInTheWay::Why;
    std::filesystem::path folder;
    for (const std::filesystem::path& part : std::filesystem::path(path).parent_path()) {
        folder /= part;
        struct stat st {};
        if (::stat(folder.c_str(), &st) != 0)
            return errno == ENOENT ? FolderInTheWay{Why::Missing, folder.string()} : FolderInTheWay{};
        if (!S_ISDIR(st.st_mode)) return {Why::NotAFolder, folder.string()};
        if (::faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0 && errno == EACCES)
            return {Why::Closed, folder.string()};
    }
    return {};
}

std::string FileFailureText(FileStep step, const std::string& path, int error, bool fileKept,
                            const FolderInTheWay& inTheWay) {
    using Why = FolderInTheWay::Why;
    const bool loading = step == FileStep::Open || step == FileStep::Read;
    // The file's own refusal already says that it stays as it was.
    if (step == FileStep::Replace && (error == EACCES || error == EPERM))
        return Cannot(step, path, "the file is read-only, so it was not replaced");
    const std::string parent = std::filesystem::path(path).parent_path().string();
    const std::string folder = parent.empty() ? std::string(".") : parent;
    // What the system refuses for a folder's sake on the way, it says of the file: the message names
    // the folder instead. Where none was found, a save blames the file's own folder, in which it
    // makes its new file.
    FolderInTheWay way = inTheWay;
    if (way.why == Why::None && error == ENOTDIR) way = {Why::NotAFolder, folder};
    if (way.why == Why::None && error == ENOENT && !loading) way = {Why::Missing, folder};
    if (error == ENOENT || error == ENOTDIR || error == EACCES || error == EPERM) {
        switch (way.why) {
        case Why::Missing:
            return Cannot(step, path, "the folder " + Quoted(way.folder) + " does not exist", fileKept);
        case Why::NotAFolder: return Cannot(step, path, Quoted(way.folder) + " is not a folder", fileKept);
        case Why::Closed:
            return Cannot(step, path, "you may not open the folder " + Quoted(way.folder), fileKept);
        case Why::None: break;
        }
    }
    std::string why;
    switch (error) {
    case ENOENT: why = "the file does not exist"; break;
    case EACCES:
    case EPERM:
        why = loading ? "you may not read the file" : "you may not write to the folder " + Quoted(folder);
        break;
    case EROFS: why = "the folder " + Quoted(folder) + " is on a read-only disk"; break;
    case ENOSPC: why = "the disk is full"; break;
    case EDQUOT: why = "your disk quota is used up"; break;
    case EISDIR: why = "it is a folder"; break;
    case ENAMETOOLONG: why = "the name is too long"; break;
    case EIO: why = "the disk reported an error"; break;
    default: why = std::strerror(error); break;
    }
    return Cannot(step, path, why, fileKept);
}

std::string LoadRefusal(const std::string& path, unsigned mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return FileFailureText(FileStep::Open, path, EISDIR);
    const char* what = S_ISFIFO(mode)                   ? "it is a named pipe, not a file"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "it is a device, not a file"
                       : S_ISSOCK(mode)                 ? "it is a socket, not a file"
                                                        : "it is not a file";
    return Cannot(FileStep::Open, path, what);
}

std::string LengthRefusal(const std::string& path, std::size_t length) {
    if (length >= static_cast<std::size_t>(RomSize)) return {};
    return Cannot(FileStep::Open, path,
                  "it holds " + Grouped(length) + (length == 1 ? " byte" : " bytes") + "; a ROM image has " +
                      Grouped(static_cast<std::size_t>(RomSize)));
}

std::string ReplaceRefusal(const std::string& path, unsigned mode, int accessError) {
    // A folder's name is no file to replace, whatever the folder's own permission.
    if (S_ISDIR(mode)) return FileFailureText(FileStep::Replace, path, EISDIR);
    // Nothing on a read-only disk may be written, however the file's own mode reads.
    const bool file = S_ISREG(mode);
    if (accessError == EROFS) return FileFailureText(FileStep::Replace, path, EROFS, file);
    // The rename of a save would go round the file's own permission: a file that is read-only is
    // kept. Read-only for its owner, as a write-protected file is, counts for every user, root
    // too, whom the system lets write anything.
    if (!(mode & S_IWUSR) || accessError == EACCES || accessError == EPERM)
        return FileFailureText(FileStep::Replace, path, EACCES, file);
    return {};
}

LoadResult LoadRomFile(const std::string& path, RomImage& into) {
    // The system says the same when a folder on the way stops it as when the file does: the message
    // names the folder where it is one.
    auto failure = [&path](FileStep step, int error) {
        return LoadResult{false, FileFailureText(step, path, error, false, FirstFolderInTheWay(path))};
    };
    // What is not a regular file is refused before it is opened: opening a named pipe to read waits
    // for a writer, and a device may give bytes for ever.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return failure(FileStep::Open, errno);
    if (std::string refused = LoadRefusal(path, st.st_mode); !refused.empty()) return {false, refused};
    // Something else may have taken the name since: the open does not wait, and what it opened is
    // looked at again before it is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failure(FileStep::Open, errno);
    std::string refused =
        ::fstat(fd, &st) == 0 ? LoadRefusal(path, st.st_mode) : FileFailureText(FileStep::Open, path, errno);
    if (refused.empty() && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refused = FileFailureText(FileStep::Open, path, errno);
    if (!refused.empty()) {
        ::close(fd);
        return {false, refused};
    }
    RomImage buffer(RomSize);
    std::size_t got = 0;
    int readError = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) readError = errno;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (readError != 0) return {false, FileFailureText(FileStep::Read, path, readError)};
    if (std::string shortOne = LengthRefusal(path, got); !shortOne.empty())
        return {false, shortOne};
    into.swap(buffer);
    return {true, {}};
}

LoadResult SaveRomFile(const std::string& chosen, const RomImage& image) {
    if (image.size() != static_cast<std::size_t>(RomSize))
        return {false, "Cannot save " + Quoted(chosen) + ": the image is not " + std::to_string(RomSize) + " bytes long."};
    // Saving through a link replaces the file it points to, not the link.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::canonical(chosen, ec);
    const std::string path = ec ? chosen : target.string();
    // Keep the permissions of a file being replaced; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = 0666;
    const bool existed = ::stat(path.c_str(), &st) == 0;
    // Every failure names the file and says why in the user's terms; the temporary file it may
    // concern is the editor's own business.
    const bool fileThere = existed && S_ISREG(st.st_mode);
    auto failure = [&path, fileThere](int error) {
        return LoadResult{false, FileFailureText(FileStep::Save, path, error, fileThere, FirstFolderInTheWay(path))};
    };
    if (existed) {
        const std::string refused = ReplaceRefusal(path, st.st_mode, WriteRefusal(path));
        if (!refused.empty()) return {false, refused};
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    // mkostemp makes the new file anew: never an existing file, nor one a link names.
    std::string temp = TempNameBeside(path);
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return failure(errno);
    ::fchmod(fd, mode);
    const auto* data = image.data();
    std::size_t left = image.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return failure(error);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return failure(error);
    }
    return {true, {}};
}

}  // namespace rom
