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
std::string Why(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Whether the user running the editor may write the file itself (not only its folder).
bool MayWrite(const std::string& path) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return true;
    return errno != EACCES && errno != EPERM && errno != EROFS;
}
}  // namespace

std::string SaveFailureText(const std::string& path, int error, bool fileExisted) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    std::string why;
    switch (error) {
    case ENOENT: why = "the folder " + Quoted(folder) + " does not exist"; break;
    case ENOTDIR: why = Quoted(folder) + " is not a folder"; break;
    case EACCES:
    case EPERM: why = "you may not write to the folder " + Quoted(folder); break;
    case EROFS: why = "the folder " + Quoted(folder) + " is on a read-only disk"; break;
    case ENOSPC: why = "the disk is full"; break;
    case EDQUOT: why = "your disk quota is used up"; break;
    case EISDIR: why = "it is a folder"; break;
    case ENAMETOOLONG: why = "the name is too long"; break;
    case EIO: why = "the disk reported an error"; break;
    default: why = std::strerror(error); break;
    }
    return "Cannot save " + Quoted(path) + ": " + why + "." + (fileExisted ? " The file keeps what it held." : "");
}

LoadResult LoadRomFile(const std::string& path, RomImage& into) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {false, Why("Cannot open", path)};
    RomImage buffer(RomSize);
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), f);
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError) return {false, Why("Cannot read", path)};
    if (got != buffer.size())
        return {false, "\"" + path + "\" holds " + std::to_string(got) + " bytes; a ROM image has " +
                           std::to_string(RomSize) + "."};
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
        return LoadResult{false, SaveFailureText(path, error, fileThere)};
    };
    if (existed) {
        // The rename below would go round the file's own permission: a file that is read-only is
        // kept. Read-only for its owner, as a write-protected file is, counts for every user, root
        // too, whom the system lets write anything.
        if (!(st.st_mode & S_IWUSR) || !MayWrite(path))
            return {false, "Cannot save " + Quoted(path) + ": the file is read-only, so it was not replaced."};
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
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
