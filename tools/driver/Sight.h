#pragma once

#include "engine/Stage.h"

#include <string>
#include <vector>

/// What a player would see on the stage, and what a finger would reach.
namespace driver {

struct Sighting {
    engine::Node* node = nullptr;
    std::string name;
    std::string text;
    /// As much of it as lies on the stage and inside its clip.
    engine::Rect area;
};

/// Every node with a name or a text that is visible, not transparent and not clipped away, bottom first.
/// Good until the next frame.
std::vector<Sighting> look(engine::Stage& stage);
/// Those of them that `wanted` takes, by name and text alone; only they pay for their bounds.
std::vector<Sighting> look(engine::Stage& stage, const std::function<bool(const Sighting&)>& wanted);

/// The enabled buttons and the inputs that a touch at their centre would reach, bottom first. One without a
/// name has the first name and the first text inside it.
std::vector<Sighting> controlsInReach(engine::Stage& stage);

/// A pattern is the whole text, or its beginning and a "*"; "\n" in it stands for a line feed. A line feed
/// at the end of the text need not be named.
bool matches(std::string_view pattern, std::string_view text);

/// Those whose name or text matches, bottom first. "NAME#2" gives the second of them alone.
std::vector<Sighting> find(engine::Stage& stage, std::string_view name);

/// The button that the node is or lies in, or null.
const engine::Node* buttonOf(const engine::Node& node);

/// What keeps a touch at the centre of the sighting from it; empty when nothing does.
std::string obstacle(engine::Stage& stage, const Sighting& sighting);

/// The names and texts in sight on one line, for a failure's report.
std::string describeStage(engine::Stage& stage);

} // namespace driver
