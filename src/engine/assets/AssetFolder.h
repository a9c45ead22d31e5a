#pragma once

#include <string>
#include <vector>

namespace engine {

/// The files below one folder, and no others. What can't be had throws the reason. For any thread.
class AssetFolder {
public:
    explicit AssetFolder(std::string root) : root_(std::move(root)) {}

    /// The file's path on this machine, whether or not it exists.
    std::string locate(const std::string& path) const;
    std::string read(const std::string& path) const;
    /// The paths of the files directly in a folder, in name order.
    std::vector<std::string> list(const std::string& path) const;

private:
    std::string root_;
};

} // namespace engine
