/*
 * Starts other programs detached from the game and shows desktop notifications. launch keeps the
 * process ids of its children, so that each later launch can clear away those that have ended.
 * notify hands its work to an Errands thread, so a slow notification service doesn't hold up the
 * caller.
 */
#include "device/desktop/UserDesktop.h"

#include "device/desktop/SessionBus.h"

#include <fmt/core.h>
#include <libnotify/notify.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace device {

namespace {

/// Gives the error number. The child inherits neither our sockets, nor our ignoring SIGPIPE, nor our
/// terminal: a browser must not die with the game.
int spawnDetached(pid_t& child, char* const* arguments) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Closes everything from descriptor 3 up, leaving the three standard streams.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t restored;
    sigemptyset(&restored);
    sigaddset(&restored, SIGPIPE);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A signal that is ignored stays ignored across an exec, so it has to be reset by name. The
    // flags below are what make this set count.
    posix_spawnattr_setsigdefault(&attributes, &restored);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    const int error = posix_spawnp(&child, arguments[0], &files, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

void showNotification(const std::string& title, const std::string& body) {
    // The jobs of one Errands run one after another, so two of them can't both find the library
    // uninitialised.
    if (!notify_is_initted() && !notify_init("Larkmoor Vedovo"))
        return;
    NotifyNotification* notification = notify_notification_new(title.c_str(), body.c_str(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(notification, &error) && error) {
        fmt::print(stderr, "Can't show a notification: {}\n", error->message);
        g_error_free(error);
    }
    g_object_unref(notification);
}

} // namespace

bool UserDesktop::hasProgram(const std::string& name) const {
    char* path = g_find_program_in_path(name.c_str());
    const bool found = path != nullptr;
    g_free(path);
    return found;
}

void UserDesktop::launch(const std::string& program, const std::string& argument) {
    // With WNOHANG waitpid gives 0 only for a child that still runs. An ended one gives its id and
    // is reaped by this call, or it would stay a zombie; an error gives -1 and drops the entry
    // too.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // posix_spawnp takes pointers to mutable characters, hence the copies. The null ends the list.
    std::string words[] = {program, argument};
    char* const arguments[] = {words[0].data(), words[1].data(), nullptr};
    pid_t child = 0;
    if (const int error = spawnDetached(child, arguments))
        fmt::print(stderr, "Can't start {}: {}\n", program, std::strerror(error));
    else
        children_.push_back(child);
}

void UserDesktop::notify(const std::string& title, const std::string& body) {
    if (hasSessionBus())
        notices_.post([title, body] { showNotification(title, body); });
}

} // namespace device
