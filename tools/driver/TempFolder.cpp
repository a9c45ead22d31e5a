/*
 * Lets mkdtemp replace the X's in the path and create the folder, and removes the whole tree on
 * destruction.
 */
#include "driver/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace driver {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "larkmoor-XXXXXX") {
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), "can't make " + path_);
}

TempFolder::~TempFolder() {
    // With an error code the removal reports no failure by exception, which a destructor must not
    // let out.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace driver
