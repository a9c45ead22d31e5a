#pragma once

#include "engine/Signal.h"
#include "engine/TextField.h"
#include "game/core/Vocabulary.h"

namespace game {

/// A value that anyone may write, whether or not a screen shows it just now.
template <class T>
class Shared {
public:
    explicit Shared(T value = {}) : value_(std::move(value)) {}

    const T& get() const { return value_; }
    void set(T value) {
        value_ = std::move(value);
        changed_.emit(value_);
    }

    /// Calls `show` now and after every write.
    void watch(const Scope& scope, std::function<void(const T&)> show) {
        show(value_);
        changed_.connect(scope, std::move(show));
    }

private:
    T value_;
    Signal<const T&> changed_;
};

/// A text that outlives the fields that show it.
class SharedText : public Shared<std::string> {
public:
    using Shared::Shared;

    /// The field follows the text until it is disposed.
    TextField& showIn(TextField& field) {
        field_ = Ref<TextField>(field);
        watch(field.scope(), [&field](const std::string& text) { field.setText(text); });
        return field;
    }

    /// The field that was last given to `showIn`; null once it has gone.
    Ref<TextField> field() const { return field_.lock(); }

private:
    std::weak_ptr<TextField> field_;
};

} // namespace game
