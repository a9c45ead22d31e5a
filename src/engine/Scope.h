#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Node;

using Callback = std::function<void()>;

/// Tells whether a scope still lasts, and may outlive it. The default one is over.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<const void> token) : token_(std::move(token)) {}

    bool alive() const { return !token_.expired(); }
    /// Keeps the node that owns the scope, if one does, in being: held around a callback, which may
    /// dispose that node and go on using it.
    std::shared_ptr<const void> hold() const;

private:
    friend class Scope;

    std::weak_ptr<const void> token_;
    const Node* owner_ = nullptr;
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
    /// What a clean-up throws is thrown on once the others have run.
    void end();
    /// Ends what belongs to the scope so far, and begins anew. A clean-up must not destroy it meanwhile.
    void renew();
    /// Runs `cleanUp` when the scope ends, the latest first; at once when it has ended.
    void onEnd(Callback cleanUp);

    /// Wraps a callback for a service that knows no scopes: it does nothing once the scope has ended.
    template <class F>
    auto guard(F callback) const {
        return [life = lifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!life.alive())
                return;
            const auto held = life.hold();
            callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    friend class Node;

    /// Ends the scope beyond renewal.
    void close();

    std::shared_ptr<const void> token_;
    std::vector<Callback> cleanUps_;
    const Node* owner_ = nullptr;
    bool closed_ = false;
};

} // namespace engine
