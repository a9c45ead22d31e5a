#include "net/Crypto.h"

#include "net/PrivateFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace net {
namespace {

std::string hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* bytesOf(std::string_view text) {
    // To OpenSSL a null pointer is not an empty text but none at all.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

/// Closing the file also gives up its lock.
struct OpenFile {
    const int descriptor;

    explicit OpenFile(const std::string& path)
        : descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0)
            close(descriptor);
    }
};

} // namespace

std::string sha1(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    if (!SHA1(bytesOf(bytes), bytes.size(), digest.data()))
        throw std::runtime_error("SHA-1 is not available");
    return hex(digest);
}

std::string randomToken(std::size_t bytes) {
    std::vector<unsigned char> token(bytes);
    if (RAND_bytes(token.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no secure random source is available");
    return hex(token);
}

bool sameSecret(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CRYPTO_memcmp(bytesOf(left), bytesOf(right), left.size()) == 0;
}

std::string sign(std::string_view key, std::string_view message) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha256(), bytesOf(key), static_cast<int>(key.size()), bytesOf(message), message.size(),
              digest.data(), nullptr))
        throw std::runtime_error("HMAC-SHA256 is not available");
    return hex(digest);
}

std::string storedToken(const std::string& path) {
    const auto require = [&](bool done) {
        if (!done)
            throw std::system_error(errno, std::generic_category(), path);
    };
    makePrivateFolder(std::filesystem::absolute(path).parent_path());
    const OpenFile file(path);
    require(file.descriptor >= 0 && flock(file.descriptor, LOCK_EX) == 0);

    std::array<char, 256> stored{};
    const ssize_t size = read(file.descriptor, stored.data(), stored.size());
    require(size >= 0);
    if (size > 0)
        return {stored.data(), static_cast<std::size_t>(size)};

    std::string token = randomToken();
    require(fchmod(file.descriptor, S_IRUSR | S_IWUSR) == 0 &&
            write(file.descriptor, token.data(), token.size()) == std::ssize(token) &&
            fsync(file.descriptor) == 0);
    return token;
}

} // namespace net
