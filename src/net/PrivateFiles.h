#pragma once

#include <string>

/// Files and folders that the game and its server keep for the user who runs them, whatever the umask.
namespace net {

/// Makes the folder, and each that it lies in, where missing: 0700, for its owner alone. One that is there
/// already is left as it is. Throws `std::system_error` when it can't, or when the path names a file.
void makePrivateFolder(const std::string& path);

/// Makes the file, empty and 0600, unless it is there. Throws `std::system_error` when it can't.
void makePrivateFile(const std::string& path);

} // namespace net
