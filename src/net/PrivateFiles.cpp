#include "net/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace net {
namespace {

constexpr mode_t ownerFolder = S_IRWXU, ownerFile = S_IRUSR | S_IWUSR;

[[noreturn]] void fail(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

} // namespace

void makePrivateFolder(const std::string& path) {
    std::filesystem::path reached;
    for (const auto& part : std::filesystem::absolute(path).lexically_normal()) {
        reached /= part;
        if (part.empty())
            continue;
        const std::string folder = reached.string();
        // The umask may take more away than asked, but never adds: the mode is set again after.
        if (mkdir(folder.c_str(), ownerFolder) == 0) {
            if (chmod(folder.c_str(), ownerFolder) != 0)
                fail(folder);
        } else if (struct stat status{}; errno != EEXIST || stat(folder.c_str(), &status) != 0) {
            fail(folder);
        } else if (!S_ISDIR(status.st_mode)) {
            errno = ENOTDIR;
            fail(folder);
        }
    }
}

void makePrivateFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerFile);
    if (descriptor < 0) {
        if (errno == EEXIST)
            return;
        fail(path);
    }
    const int fault = fchmod(descriptor, ownerFile) == 0 ? 0 : errno;
    close(descriptor);
    errno = fault;
    if (fault != 0)
        fail(path);
}

} // namespace net
