/*
 * Listens on the stage's content for navigation events and runs the action stored under the id.
 * The listener is bound to the root's scope, so it lasts no longer than the root.
 */
#include "app/Router.h"

#include "engine/Runtime.h"
#include "game/core/NavigationEvent.h"

namespace app {

Router::Router(game::App& app, engine::Node& root) : app(app), root(root) {
    app.runtime.stage.content().on<game::NavigationEvent>(
        root.scope(), [this](const game::NavigationEvent& event) { onChnageScreen(event.id); });
}

void Router::route(std::string id, engine::Callback action) {
    // A second action for the same id replaces the first.
    routes_[std::move(id)] = std::move(action);
}

void Router::onChnageScreen(const std::string& id) {
    if (const auto route = routes_.find(id); route != routes_.end())
        route->second();
}

} // namespace app
