/*
 * Keeps the values in a map and mirrors each change to the desktop's secret service. The first use
 * reads all stored values into the map; from then on get answers from it, while set and remove
 * change it at once and leave the slow call to the Errands thread. After a failure or a time-out
 * giveUp stops further calls, and the map alone carries on.
 */
#include "device/desktop/SecretKeychain.h"

#include "device/desktop/Errands.h"
#include "device/desktop/SessionBus.h"

#include <fmt/core.h>
#include <libsecret/secret.h>

#include <atomic>
#include <filesystem>

namespace device {

namespace {

constexpr std::chrono::seconds openingLimit{30}, closingLimit{10};

const SecretSchema schema{
    "com.larkmoor.vedovo.Keychain",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// The same however the folder is spelt, and before it has been made as after.
std::string nameOfFolder(const std::string& path) {
    // Made absolute first, since weakly_canonical can leave a path relative when none of it
    // exists. The empty last part adds a slash, so that "data" and "data/" give one name.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path)) / "";
}

} // namespace

/// Talks to the secret service until the first failure, and does nothing from then on.
class SecretKeychain::Service {
public:
    explicit Service(std::string folder) : folder_(std::move(folder)) {}

    ~Service() {
        // The destructor of errands_ waits without a limit, so a call that is still running after
        // 10 s is cancelled first.
        if (!errands_.finishWithin(closingLimit))
            giveUp("it does not answer");
    }

    Values readAll() {
        // Shared with the job, which may still be filling the map when readAll has stopped
        // waiting. For the same reason a time-out returns a new empty map and leaves this one
        // alone.
        const auto values = std::make_shared<Values>();
        call([this, values](GError** error) {
            const auto flags =
                SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
            // Only the folder is given, so the search matches the items of all its keys. The null
            // ends the list of attributes.
            GList* items = secret_password_search_sync(&schema, flags, cancel_.get(), error, "folder",
                                                       folder_.c_str(), nullptr);
            // Stops at the first error, because GLib doesn't allow a GError that is set to be
            // passed on to another call.
            for (const GList* item = items; item && !*error; item = item->next)
                read(static_cast<SecretRetrievable*>(item->data), *values, error);
            g_list_free_full(items, g_object_unref);
        });
        if (!givenUp_ && !errands_.finishWithin(openingLimit))
            giveUp("it does not answer");
        return givenUp_ ? Values() : *values;
    }

    void store(const std::string& key, const std::string& value) {
        call([this, key, value](GError** error) {
            secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT,
                                       ("Larkmoor Vedovo: " + key).c_str(), value.c_str(), cancel_.get(),
                                       error, "folder", folder_.c_str(), "key", key.c_str(), nullptr);
        });
    }

    void clear(const std::string& key) {
        call([this, key](GError** error) {
            secret_password_clear_sync(&schema, cancel_.get(), error, "folder", folder_.c_str(), "key",
                                       key.c_str(), nullptr);
        });
    }

private:
    void read(SecretRetrievable* item, Values& values, GError** error) const {
        SecretValue* secret = secret_retrievable_retrieve_secret_sync(item, cancel_.get(), error);
        if (!secret)
            return;
        GHashTable* attributes = secret_retrievable_get_attributes(item);
        const auto* key = static_cast<const char*>(g_hash_table_lookup(attributes, "key"));
        // The text is null when the secret isn't plain text. Such an item, or one without a key,
        // is skipped.
        if (const char* text = secret_value_get_text(secret); key && text)
            values[key] = text;
        g_hash_table_unref(attributes);
        secret_value_unref(secret);
    }

    template <class Request>
    void call(Request request) {
        if (!hasSessionBus())
            giveUp("there is no session bus");
        if (givenUp_)
            return;
        // givenUp_ was tested when the job was posted, so jobs already in line still run after a
        // failure. They get the cancelled cancellable, and giveUp ignores their errors.
        errands_.post([this, request = std::move(request)] {
            GError* error = nullptr;
            request(&error);
            if (error) {
                giveUp(error->message);
                g_error_free(error);
            }
        });
    }

    void giveUp(const char* reason) {
        // Both the calling thread and the job's can come here; the exchange lets just the first
        // one cancel and print.
        if (givenUp_.exchange(true))
            return;
        g_cancellable_cancel(cancel_.get());
        fmt::print(stderr, "No secret service ({}): the keychain lasts for this run only.\n", reason);
    }

    std::string folder_;
    std::unique_ptr<GCancellable, void (*)(void*)> cancel_{g_cancellable_new(), g_object_unref};
    std::atomic<bool> givenUp_ = false;
    /// Last, so that its jobs are over before what they use goes.
    Errands errands_;
};

SecretKeychain::SecretKeychain(const std::string& dataDir)
    : service_(std::make_unique<Service>(nameOfFolder(dataDir))) {}

SecretKeychain::~SecretKeychain() = default;

std::optional<std::string> SecretKeychain::get(const std::string& key) {
    const auto found = values().find(key);
    return found == values().end() ? std::nullopt : std::optional(found->second);
}

void SecretKeychain::set(const std::string& key, const std::string& value) {
    // values() has to come before the store: on first use it reads what the service holds, and the
    // new value then replaces the old one in the map.
    values()[key] = value;
    service_->store(key, value);
}

void SecretKeychain::remove(const std::string& key) {
    values().erase(key);
    service_->clear(key);
}

SecretKeychain::Values& SecretKeychain::values() {
    // Set even when the service gave nothing, so that the wait happens once.
    if (!values_)
        values_ = service_->readAll();
    return *values_;
}

} // namespace device
