#pragma once

#include "net/Field.h"

#include <string>

/// A shared story's link carries a hash of its kind, its author and its day, which only the server can make.
namespace localserver {

struct Backend;

/// Today's hashes for the stories of the player `author`, by kind, and the day as "dt".
net::Json storyHashes(const Backend& backend, const std::string& author);
/// The link of the author's level-up story of today.
std::string storyLink(const Backend& backend, const std::string& author);

} // namespace localserver
