#include "device/desktop/SecretKeychain.h"

#include "device/desktop/Errands.h"
#include "device/desktop/SessionBus.h"

#include <fmt/core.h>
#include <libsecret/secret.h>

#include <atomic>
#include <filesystem>

namespace device {

namespace {

constexpr std::chrono::seconds lookUpLimit{15}, closingLimit{3};

const SecretSchema schema{
    "com.larkmoor.vedovo.Keychain",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

} // namespace

/// Talks to the secret service until the first failure, and does nothing from then on.
class SecretKeychain::Service {
public:
    explicit Service(std::string folder) : folder_(std::move(folder)) {}

    ~Service() {
        if (!errands_.finishWithin(closingLimit))
            giveUp("it does not answer");
    }

    std::optional<std::string> lookUp(const std::string& key) {
        const auto value = std::make_shared<std::optional<std::string>>();
        call([this, key, value](GError** error) {
            if (char* found = secret_password_lookup_sync(&schema, cancel_.get(), error, "folder",
                                                          folder_.c_str(), "key", key.c_str(), nullptr)) {
                *value = found;
                secret_password_free(found);
            }
        });
        if (!givenUp_ && !errands_.finishWithin(lookUpLimit))
            giveUp("it does not answer");
        return givenUp_ ? std::nullopt : *value;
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
    template <class Request>
    void call(Request request) {
        if (!hasSessionBus())
            giveUp("there is no session bus");
        if (givenUp_)
            return;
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
    : service_(std::make_unique<Service>(
          std::filesystem::weakly_canonical(std::filesystem::absolute(dataDir) / "").string())) {}

SecretKeychain::~SecretKeychain() = default;

std::optional<std::string> SecretKeychain::get(const std::string& key) {
    if (!known_.contains(key))
        known_[key] = service_->lookUp(key);
    return known_[key];
}

void SecretKeychain::set(const std::string& key, const std::string& value) {
    known_[key] = value;
    service_->store(key, value);
}

void SecretKeychain::remove(const std::string& key) {
    known_[key].reset();
    service_->clear(key);
}

} // namespace device
