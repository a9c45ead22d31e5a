/*
 * Ends callbacks through a shared token: the scope owns it, each Lifetime watches it weakly, and
 * dropping it makes them all report the end. end() drops the token and then runs the clean-ups,
 * renew() does the same and puts a new token in place, and close() rules out any renewal.
 */
#include "engine/Scope.h"

#include "engine/Node.h"

#include <exception>

namespace engine {

std::shared_ptr<const void> Lifetime::hold() const {
    // The owner is a plain pointer, so it is followed only while the token shows that the scope
    // still lasts.
    return owner_ && alive() ? owner_->weak_from_this().lock() : nullptr;
}

Scope::Scope() : token_(std::make_shared<char>()) {}

Scope::~Scope() {
    try {
        close();
    } catch (...) {
        // Every clean-up has run, and a destructor has nobody to tell.
    }
}

bool Scope::alive() const {
    return token_ != nullptr;
}

Lifetime Scope::lifetime() const {
    Lifetime life(token_);
    life.owner_ = owner_;
    return life;
}

void Scope::end() {
    // Goes first, so that a clean-up finds the scope ended, and one that it adds runs at once
    // instead of joining the list.
    token_.reset();
    // A clean-up may destroy the scope, so no member is used from here on.
    std::vector<Callback> cleanUps = std::exchange(cleanUps_, {});
    std::exception_ptr failure;
    for (; !cleanUps.empty(); cleanUps.pop_back()) {
        try {
            cleanUps.back()();
        } catch (...) {
            // Keeps the first failure; later ones are lost.
            failure = failure ? failure : std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

void Scope::renew() {
    // Keeps the owning node, and with it this scope, in being until begin() has run, even if a
    // clean-up lets go of the node.
    const auto held = lifetime().hold();
    const auto begin = [this] {
        // A clean-up may have closed the scope, or renewed it already; neither is overridden.
        if (!closed_ && !token_)
            token_ = std::make_shared<char>();
    };
    try {
        end();
    } catch (...) {
        begin();
        throw;
    }
    begin();
}

void Scope::onEnd(Callback cleanUp) {
    if (!cleanUp)
        return;
    if (alive())
        cleanUps_.push_back(std::move(cleanUp));
    else
        cleanUp();
}

void Scope::close() {
    closed_ = true;
    end();
}

} // namespace engine
