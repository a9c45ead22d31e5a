#pragma once

#include "game/core/Screen.h"

#include <map>

namespace app {

/// Turns navigation ids into screens. The screens are the children of one root, at most one of each
/// class, and the tree is the only record of them: so a closing id raised twice acts once.
class Router {
public:
    Router(game::App& app, engine::Node& root);

    game::App& app;
    engine::Node& root;

    /// An id without a route is ignored.
    void route(std::string id, engine::Callback action);

    /// Lays a new screen on top. While one of its class is open, that is the one.
    template <class Screen>
    Screen& open() {
        Screen* present = find<Screen>();
        return present ? *present : root.add(engine::make<Screen>(app));
    }

    /// Null when none is open.
    template <class Screen>
    Screen* find() const {
        for (const auto& child : root.children())
            if (auto* screen = dynamic_cast<Screen*>(child.get()))
                return screen;
        return nullptr;
    }

    /// False when none was open.
    template <class Screen>
    bool close() {
        Screen* screen = find<Screen>();
        if (screen)
            screen->dispose();
        return screen != nullptr;
    }

    /// The two routes of a screen that needs no more than opening and closing.
    template <class Screen>
    void routePair(std::string openId, std::string closeId) {
        route(std::move(openId), [this] { open<Screen>(); });
        route(std::move(closeId), [this] { close<Screen>(); });
    }

private:
    void onChnageScreen(const std::string& id);

    std::map<std::string, engine::Callback> routes_;
};

} // namespace app
