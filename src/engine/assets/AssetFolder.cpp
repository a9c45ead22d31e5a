/*
 * Resolves asset paths against the root folder, and reads or lists what is there. Both read and
 * list go through locate, so its check holds for them too, and failures throw the bare reason
 * without the path.
 */
#include "engine/assets/AssetFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::string AssetFolder::locate(const std::string& path) const {
    // Normalised before the check, so that "a/../b" passes as "b", while "a/../../b" becomes
    // "../b" and is refused.
    const fs::path inside = fs::path(path).lexically_normal();
    if (inside.is_absolute() || (!inside.empty() && *inside.begin() == "..") || path.find('\0') != path.npos)
        throw std::runtime_error("it lies outside the asset folder");
    return fs::path(root_) / inside;
}

std::string AssetFolder::read(const std::string& path) const {
    const std::string file = locate(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        throw std::runtime_error(error.message());
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("it can't be read");
    return bytes;
}

// The results keep the given folder in front, so they can be passed to read as they are.
std::vector<std::string> AssetFolder::list(const std::string& path) const {
    std::error_code error;
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(locate(path), error))
        if (entry.is_regular_file())
            files.push_back(path / entry.path().filename());
    if (error)
        throw std::runtime_error(error.message());
    std::ranges::sort(files);
    return files;
}

} // namespace engine
