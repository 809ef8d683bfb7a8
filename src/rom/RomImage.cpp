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

// Whether the user running the editor may write the file itself (not only its folder).
bool MayWrite(const std::string& path) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return true;
    return errno != EACCES && errno != EPERM && errno != EROFS;
}
}  // namespace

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
    if (image.size() != static_cast<std::size_t>(RomSize)) return {false, "The image has the wrong size."};
    // Saving through a link replaces the file it points to, not the link.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::canonical(chosen, ec);
    const std::string path = ec ? chosen : target.string();
    // Keep the permissions of a file being replaced; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = 0666;
    if (::stat(path.c_str(), &st) == 0) {
        // The rename below would go round the file's own permission: a file that is read-only is
        // kept. Read-only for its owner, as a write-protected file is, counts for every user, root
        // too, whom the system lets write anything.
        if (!(st.st_mode & S_IWUSR) || !MayWrite(path))
            return {false, "\"" + path + "\" is read-only; it was not replaced."};
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return {false, Why("Cannot write next to", path)};
    ::fchmod(fd, mode);
    const auto* data = image.data();
    std::size_t left = image.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = Why("Cannot write", path);
            ::close(fd);
            ::unlink(temp.c_str());
            return {false, why};
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        const std::string why = Why("Cannot write", path);
        ::unlink(temp.c_str());
        return {false, why};
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = Why("Cannot replace", path);
        ::unlink(temp.c_str());
        return {false, why};
    }
    return {true, {}};
}

}  // namespace rom
