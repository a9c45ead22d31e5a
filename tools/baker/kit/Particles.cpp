/*
 * Resizes a particle effect and writes it as an emitter configuration in XML. Both work from the
 * fields alone and leave the object as it was, so a scaled copy can be written straight away.
 */
#include "kit/Particles.h"

#include <fmt/core.h>

namespace baker {

// Scales what is measured in lengths, variances included: at 0.5 a speed of 100 give or take 20
// becomes 50 give or take 10. Times, angles, colours and the count stay, so the effect runs alike,
// only smaller.
Particles Particles::scaled(double factor) const {
    Particles result = *this;
    for (Varied* length : {&result.speed, &result.radialAcceleration, &result.startSize, &result.endSize})
        *length = {length->value * factor, length->variance * factor};
    for (Point* offset : {&result.spread, &result.gravity})
        *offset = {offset->x * factor, offset->y * factor};
    return result;
}

std::string Particles::xml() const {
    std::string out = "<?xml version=\"1.0\"?>\n<particleEmitterConfig>\n";
    // The helpers append to `out` straight away, so the order of the calls below is the order of
    // the elements.
    auto number = [&](const std::string& tag, double value) {
        out += fmt::format("  <{} value=\"{:g}\"/>\n", tag, value);
    };
    auto point = [&](const char* tag, Point value) {
        out += fmt::format("  <{} x=\"{:g}\" y=\"{:g}\"/>\n", tag, value.x, value.y);
    };
    auto varied = [&](const std::string& tag, Varied value) {
        number(tag, value.value);
        number(tag + "Variance", value.variance);
    };
    auto color = [&](const char* tag, Color value) {
        out += fmt::format("  <{} red=\"{:.3f}\" green=\"{:.3f}\" blue=\"{:.3f}\" alpha=\"{:.3f}\"/>\n", tag,
                           value.r, value.g, value.b, value.a);
    };
    number("maxParticles", count);
    number("duration", duration);
    number("emitterType", 0);
    // Written out by hand because the two tags differ in more than the ending that `varied` adds;
    // the same goes for the radial acceleration.
    number("particleLifeSpan", life.value);
    number("particleLifespanVariance", life.variance);
    point("sourcePositionVariance", spread);
    varied("angle", angle);
    varied("speed", speed);
    point("gravity", gravity);
    number("radialAcceleration", radialAcceleration.value);
    number("radialAccelVariance", radialAcceleration.variance);
    varied("startParticleSize", startSize);
    varied("finishParticleSize", endSize);
    varied("rotationStart", startTurn);
    varied("rotationEnd", endTurn);
    color("startColor", startColor);
    color("startColorVariance", startColorVariance);
    color("finishColor", endColor);
    color("finishColorVariance", endColorVariance);
    number("blendFuncSource", 770);
    // Additive blending changes only the destination factor.
    number("blendFuncDestination", additive ? 1 : 771);
    return out + "</particleEmitterConfig>\n";
}

} // namespace baker
