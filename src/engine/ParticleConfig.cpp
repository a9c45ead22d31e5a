/*
 * Reads a particle file from XML into a ParticleConfig. `Reader` looks elements up below the root
 * and turns their attributes into bounded numbers, from which spreads and colours are put
 * together. The parser checks the count, the emitter type and the lifespan before it fills in the
 * rest. Whatever fails throws, so a caller never receives a half-filled config.
 */
#include "engine/ParticleConfig.h"

#include <pugixml.hpp>
#include <strings.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

using Spread = ParticleConfig::Spread;

constexpr float mostParticles = 10'000, largestNumber = 1e6;
constexpr float degree = std::numbers::pi_v<float> / 180;

class Reader {
public:
    explicit Reader(pugi::xml_node root) : root_(root) {}

    float number(const std::string& name, const char* attribute = "value") const {
        // Takes the first match. If there is none, pugixml gives an empty node, whose attribute
        // falls back to "0".
        const pugi::xml_node element = root_.find_child(
            [&](pugi::xml_node child) { return strcasecmp(child.name(), name.c_str()) == 0; });
        const std::string_view text = element.attribute(attribute).as_string("0");
        float value = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        // The whole text has to be a number, so "12px" is refused for its rest. The negated
        // comparison also catches NaN, which from_chars accepts.
        if (error != std::errc{} || end != text.end() || !(std::abs(value) <= largestNumber))
            throw std::runtime_error("the particles' " + name + " is no usable number");
        return value;
    }

    // Mean and variance share the unit: 90 and 10 in degrees become about 1.57 and 0.17 radians.
    Spread spread(const std::string& name, float unit = 1) const {
        return {number(name) * unit, number(name + "Variance") * unit};
    }

    ParticleConfig::ColorSpread color(const std::string& name) const {
        const auto channel = [&](const char* attribute) {
            return Spread{number(name, attribute), number(name + "Variance", attribute)};
        };
        return {channel("red"), channel("green"), channel("blue"), channel("alpha")};
    }

private:
    // A handle into the document, which owns the data and must outlive the reader.
    pugi::xml_node root_;
};

} // namespace

ParticleConfig parseParticleConfig(std::string_view xml) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        throw std::runtime_error(result.description());
    const Reader read(document.document_element());

    const float count = read.number("maxParticles"), type = read.number("emitterType");
    // At least 1, because the time between two births is divided by this count. A fraction is cut
    // off below: 2.7 gives 2.
    if (count < 1 || count > mostParticles)
        throw std::runtime_error("the particles' maxParticles is out of range");
    if (type != 0 && type != 1)
        throw std::runtime_error("the particles' emitterType is unknown");
    const Spread lifespan = read.spread("particleLifespan");
    // Tests the longest life that can be drawn. A mean of 0 with a variance of 1 passes, a mean of
    // -1 with the same variance does not.
    if (lifespan.mean + std::abs(lifespan.variance) <= 0)
        throw std::runtime_error("the particles have no lifespan");

    // Designated initialisers must follow the order in which the struct declares its fields. The
    // source offsets have a mean of 0, so particles scatter around the emitter, and a radial one
    // leads from maxRadius to minRadius.
    return {
        .emitter = type == 0 ? ParticleConfig::Emitter::Gravity : ParticleConfig::Emitter::Radial,
        .blend = read.number("blendFuncDestination") == 1 ? Blend::Add : Blend::Normal,
        .maxParticles = static_cast<int>(count),
        .lifespan = lifespan,
        .angle = read.spread("angle", degree),
        .startSize = read.spread("startParticleSize"),
        .endSize = read.spread("finishParticleSize"),
        .startRotation = read.spread("rotationStart", degree),
        .endRotation = read.spread("rotationEnd", degree),
        .startColor = read.color("startColor"),
        .endColor = read.color("finishColor"),
        .sourceX = {0, read.number("sourcePositionVariance", "x")},
        .sourceY = {0, read.number("sourcePositionVariance", "y")},
        .speed = read.spread("speed"),
        .radialAcceleration = {read.number("radialAcceleration"), read.number("radialAccelVariance")},
        .tangentialAcceleration = {read.number("tangentialAcceleration"),
                                   read.number("tangentialAccelVariance")},
        .gravity = {read.number("gravity", "x"), read.number("gravity", "y")},
        .startRadius = read.spread("maxRadius"),
        .endRadius = read.spread("minRadius"),
        .turnPerSecond = read.spread("rotatePerSecond", degree),
    };
}

} // namespace engine
