/*
 * Walks the stage's layers from the bottom up to tell what can be seen and touched. One recursive
 * walk carries the inherited alpha and clip down the tree, and both forms of look, controlsInReach
 * and the labelling of controls are built on it. Name searches filter what look yields through
 * matches, while touch questions compare the node with the stage's own hit test at the centre of
 * the part in sight. Where a hit misses its node, the drawing order decides which of the two lies
 * on top.
 */
#include "driver/Sight.h"

#include "engine/Button.h"
#include "engine/TextInput.h"
#include "net/Field.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace driver {

using engine::Node;
using engine::Rect;

namespace {

constexpr double faintestAlpha = 0.01;

using Visit = std::function<void(Node&, const Rect& clip)>;

// Visits a node before its children, so results come in drawing order. Alpha multiplies down the
// tree: a node at 0.1 under a parent at 0.05 comes to 0.005 and is skipped with all its children.
void walk(Node& node, double alpha, Rect clip, const Visit& visit) {
    alpha *= node.alpha;
    // Written as a negated comparison so that an alpha that is not a number counts as hidden too.
    if (!node.visible || !(alpha >= faintestAlpha))
        return;
    // A node's own clip is applied before the visit, so it cuts the node as well as its children.
    if (const std::optional<Rect> own = node.clip())
        clip = clip.intersection(*own);
    visit(node, clip);
    for (const auto& child : node.children())
        walk(*child, alpha, clip, visit);
}

// The order is that of drawing, and depthOf uses the index as the first part of a place.
std::vector<Node*> layersOf(engine::Stage& stage) {
    return {&stage.content(), &stage.inputs(), &stage.overlay()};
}

bool isLiveControl(const Node& node) {
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    return button ? button->enabled : dynamic_cast<const engine::TextInput*>(&node) != nullptr;
}

// The name and the text are each the first found, the control's own before those inside it, so
// they may come from different nodes. Hidden parts give nothing.
Sighting labelled(Node& control, const Rect& area) {
    Sighting sighting{.node = &control, .area = area};
    walk(control, 1, area, [&](const Node& part, const Rect&) {
        if (sighting.name.empty())
            sighting.name = part.name();
        if (sighting.text.empty())
            sighting.text = part.text();
    });
    return sighting;
}

/// The node itself, then its parent, and so on.
std::vector<const Node*> lineage(const Node* node) {
    std::vector<const Node*> nodes;
    for (; node; node = node->parent())
        nodes.push_back(node);
    return nodes;
}

/// Sorts as the nodes are drawn.
std::vector<std::ptrdiff_t> depthOf(engine::Stage& stage, const Node& node) {
    // A place is the layer's index followed by the child indices down to the node. Compared part
    // by part, {0, 2} comes before {0, 2, 1}, a child of it, and both before {1}. The node must
    // hang under one of the layers, since the climb ends there.
    const std::vector<Node*> layers = layersOf(stage);
    std::vector<std::ptrdiff_t> places;
    for (const Node* step : lineage(&node)) {
        if (const auto layer = std::ranges::find(layers, step); layer != layers.end()) {
            places.push_back(layer - layers.begin());
            break;
        }
        const auto& siblings = step->parent()->children();
        places.push_back(std::ranges::find(siblings, step, &std::shared_ptr<Node>::get) - siblings.begin());
    }
    std::ranges::reverse(places);
    return places;
}

/// A caption or a badge that lets touches through to what it lies on.
bool liesOn(engine::Stage& stage, const Node& caption, const Node& hit) {
    // The caption alone may refuse touches. If a parent refused them too, the whole group would be
    // out of reach, and the node below would be no proof that the caption's own place can be
    // touched.
    return !caption.touchable && std::ranges::all_of(lineage(caption.parent()), &Node::touchable) &&
           depthOf(stage, hit) < depthOf(stage, caption);
}

std::string describe(engine::Stage& stage, const Node& node) {
    if (stage.overlay().contains(&node))
        return "an alert";
    const Rect box = node.stageBounds();
    return fmt::format("{} ({:.0f} x {:.0f} at {:.0f}, {:.0f})",
                       node.name().empty() ? "a shape" : node.name(), box.width, box.height, box.x, box.y);
}

std::string withLineFeeds(std::string_view pattern) {
    std::string text(pattern);
    // The search goes on from the line feed just put in, which can't begin another match, so the
    // loop ends.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

std::vector<Sighting> findAll(engine::Stage& stage, std::string_view pattern) {
    return look(stage, [&](const Sighting& seen) {
        // An empty name or text is left out, or an empty pattern would match each node that lacks
        // one of the two.
        return (!seen.name.empty() && matches(pattern, seen.name)) ||
               (!seen.text.empty() && matches(pattern, seen.text));
    });
}

} // namespace

std::vector<Sighting> look(engine::Stage& stage, const std::function<bool(const Sighting&)>& wanted) {
    std::vector<Sighting> found;
    for (Node* layer : layersOf(stage))
        walk(*layer, 1, engine::stageRect, [&](Node& node, const Rect& clip) {
            // The area is still empty when `wanted` is asked, so a filter can't rely on it.
            Sighting sighting{&node, node.name(), node.text()};
            if ((sighting.name.empty() && sighting.text.empty()) || !wanted(sighting))
                return;
            if (const Rect bounds = node.stageBounds(); bounds.intersects(clip))
                sighting.area = bounds.intersection(clip);
            if (!sighting.area.empty())
                found.push_back(std::move(sighting));
        });
    return found;
}

std::vector<Sighting> look(engine::Stage& stage) {
    return look(stage, [](const Sighting&) { return true; });
}

std::vector<Sighting> controlsInReach(engine::Stage& stage) {
    std::vector<Sighting> controls;
    for (Node* layer : layersOf(stage))
        walk(*layer, 1, engine::stageRect, [&](Node& node, const Rect& clip) {
            if (!isLiveControl(node))
                return;
            // The test point is the centre of the visible part: a button half scrolled out is
            // tried where it still shows. A hit on something inside the control counts as a hit on
            // it.
            const Rect area = node.stageBounds().intersection(clip);
            if (!area.empty() && node.contains(stage.hitTest(area.centre())))
                controls.push_back(labelled(node, area));
        });
    return controls;
}

// The "*" counts only at the end, and alone it matches everything. Without it "OK" matches "OK"
// and "OK" with one line feed after it, but not with two.
bool matches(std::string_view pattern, std::string_view text) {
    const std::string wanted = withLineFeeds(pattern);
    if (wanted.ends_with('*'))
        return text.starts_with(std::string_view(wanted).substr(0, wanted.size() - 1));
    return text == wanted || (text.ends_with('\n') && text.substr(0, text.size() - 1) == wanted);
}

std::vector<Sighting> find(engine::Stage& stage, std::string_view name) {
    // The full name goes first, so a label that itself holds a "#" can be found as it is written.
    std::vector<Sighting> found = findAll(stage, name);
    const std::size_t mark = name.rfind('#');
    if (!found.empty() || mark == std::string_view::npos)
        return found;

    std::size_t place = 0;
    const char* end = name.data() + name.size();
    // The number must run to the end of the name and counts from 1. "NAME#", "NAME#0", "NAME#2x"
    // and a number too large for the type find nothing.
    if (std::from_chars(name.data() + mark + 1, end, place).ptr != end || place == 0)
        return {};
    found = findAll(stage, name.substr(0, mark));
    return place <= found.size() ? std::vector{found[place - 1]} : std::vector<Sighting>();
}

const Node* buttonOf(const Node& node) {
    for (const Node* candidate : lineage(&node))
        if (dynamic_cast<const engine::Button*>(candidate))
            return candidate;
    return nullptr;
}

std::string obstacle(engine::Stage& stage, const Sighting& sighting) {
    const Node& node = *sighting.node;
    const Node* hit = stage.hitTest(sighting.area.centre());
    if (!hit)
        return "it takes no touches";
    const Node* button = buttonOf(node);
    // A node inside a button is reached when the touch lands anywhere in that button, since the
    // button is what acts. Outside a button the node itself must be hit, or be a caption on what
    // was hit.
    if ((button ? button : &node)->contains(hit) || (!button && liesOn(stage, node, *hit)))
        return {};
    // A hit drawn below the node means that the touch went through it; one drawn above means that
    // it is covered.
    if (depthOf(stage, *hit) < depthOf(stage, node))
        return "it takes no touches";
    return "it is covered by " + describe(stage, *hit);
}

std::string describeStage(engine::Stage& stage) {
    std::vector<std::string> labels;
    for (const Sighting& seen : look(stage))
        labels.push_back(seen.text.empty() ? seen.name : net::jsonQuoted(seen.text));

    std::string line;
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        // A label is written at its first place with its full count: A, B, A gives "A x2, B".
        if (std::find(labels.begin(), label, *label) != label)
            continue;
        const auto count = std::ranges::count(labels, *label);
        line += (line.empty() ? "" : ", ") + *label + (count > 1 ? fmt::format(" x{}", count) : "");
    }
    return line;
}

} // namespace driver
