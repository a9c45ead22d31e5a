#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Digests, tokens and signatures. Every result is lower-case hexadecimal text.
namespace net {

std::string sha1(std::string_view bytes);
/// From the system's secure source, so no seed predicts it.
std::string randomToken(std::size_t bytes = 16);
/// Compares two secrets in a time that does not tell where they differ.
bool sameSecret(std::string_view left, std::string_view right);

/// HMAC-SHA256.
std::string sign(std::string_view key, std::string_view message);
/// The random token kept in the file `path`, which is made on first use and only its owner can read.
/// Safe when two threads or programs ask at once. Throws when the file can't be had.
std::string storedToken(const std::string& path);

} // namespace net
