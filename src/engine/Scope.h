#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

using Callback = std::function<void()>;

/// Tells whether a scope still lasts, and may outlive it. The default one is over.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<const void> token) : token_(std::move(token)) {}

    bool alive() const { return !token_.expired(); }

private:
    std::weak_ptr<const void> token_;
};

/// What every timer, tween, listener, load and request callback belongs to and ends with. That is why
/// a callback may capture `this` of the scope's owner. A scope ends at the latest when it is destroyed.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    bool alive() const;
    Lifetime lifetime() const;

    /// Whatever belongs to the scope never runs again, nor does what joins it later. Harmless twice.
    void end();
    /// Ends what belongs to the scope so far, and begins anew.
    void renew();
    /// Runs `cleanUp` when the scope ends, the latest first; at once when it has ended.
    void onEnd(Callback cleanUp);

    /// Wraps a callback for a service that knows no scopes: it does nothing once the scope has ended.
    template <class F>
    auto guard(F callback) const {
        return [life = lifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (life.alive())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }
};

} // namespace engine
