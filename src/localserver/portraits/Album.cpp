/*
 * Looks a portrait up by id and size under the lock, and draws it with the lock released when it
 * is not there.
 */
#include "localserver/portraits/Album.h"

#include "localserver/portraits/Portrait.h"

namespace localserver {

std::string Album::png(std::string_view id, int width, int height) {
    constexpr std::size_t mostKept = 400;
    const std::tuple key{std::string(id), width, height};
    std::unique_lock lock(mutex_);
    if (const auto kept = portraits_.find(key); kept != portraits_.end())
        return kept->second;

    // Several faces are drawn side by side.
    lock.unlock();
    std::string drawn = portraitPng(id, width, height);
    lock.lock();
    if (portraits_.size() >= mostKept)
        portraits_.clear();
    // Another thread may have stored the same portrait meanwhile; this simply replaces it.
    return portraits_[key] = std::move(drawn);
}

} // namespace localserver
