/*
 * Runs particle files from text to motion. Small configurations are parsed, then either a single
 * particle is taken to the age of one second and its look compared with values worked out by hand,
 * or a whole system is stepped by frames and its particles counted. With 60 particles of two
 * seconds each, a system gives out about 30 a second, and the counts below rest on that.
 */
#include "Tree.h"
#include "engine/ParticleConfig.h"
#include "engine/ParticleSystem.h"

namespace engine {
namespace {

ParticleConfig configWith(const std::string& elements) {
    // The elements under test stand before the two defaults, so a bad value for one of these must
    // be refused although a good one follows.
    return parseParticleConfig("<c>" + elements +
                               R"(<maxParticles value="60"/><particleLifeSpan value="2"/></c>)");
}

struct Particles : Tree {
    Random random{1};

    ParticleSystem& system(std::shared_ptr<const ParticleConfig> config) {
        return root.add(make<ParticleSystem>(config, picture("spark"), random)).onEnd(note("end"));
    }

    Particle::Look afterASecond(const ParticleConfig& config) {
        Particle particle(config, {100, 100}, random);
        // Steered particles are moved in steps of a millisecond, which keeps the summed path
        // within the tolerance of 0.1. For the others the age alone decides the look.
        for (int step = 0; step < 1000 && particle.steered(); ++step)
            particle.steer(config, 0.001);
        particle.age = 1;
        return particle.look(config);
    }
};

TEST_F(Particles, DamagedFilesAreRefused) {
    for (const char* damage :
         {"<open>", R"(<speed value="fast"/>)", R"(<angle value="nan"/>)", R"(<maxParticles value="1e6"/>)",
          R"(<emitterType value="2"/>)", R"(<particleLifespan value="0"/>)"})
        EXPECT_THROW(configWith(damage), std::runtime_error) << damage;
    EXPECT_THROW(parseParticleConfig("<html/>"), std::runtime_error);
}

TEST_F(Particles, MoveAndChangeAsTheirFileSays) {
    const std::string thrown = R"(<angle value="90"/><speed value="50"/><gravity x="20" y="0"/>)";
    // After one second gravity adds 20 / 2 = 10 to x, and radial acceleration 40 / 2 = 20 to the
    // 50 flown. In the third case the radius has shrunk from 80 to 40 at half the life, and a
    // quarter turn points it to smaller y.
    const std::pair<std::string, Point> flights[] = {
        {thrown, {110, 150}},
        {R"(<speed value="50"/><radialAcceleration value="40"/>)", {170, 100}},
        {R"(<emitterType value="1"/><maxRadius value="80"/><rotatePerSecond value="90"/>)", {100, 60}},
    };
    for (const auto& [elements, expected] : flights) {
        const Point position = afterASecond(configWith(elements)).position;
        EXPECT_NEAR(position.x, expected.x, 0.1) << elements;
        EXPECT_NEAR(position.y, expected.y, 0.1) << elements;
    }

    const ParticleConfig fading = configWith(R"(<startColor red="1" blue="1" alpha="1"/><finishColor red="1"/>
        <FinishParticleSize value="30"/><blendFuncDestination value="1"/>)");
    const Particle::Look look = afterASecond(fading);
    // At half the life blue has gone from 1 to 0.5, which rounds to 80 in hexadecimal, while red
    // stays full.
    EXPECT_EQ(look.color, 0xFF0080U);
    EXPECT_EQ(look.alpha, 0.5);
    EXPECT_EQ(look.size, 15);
    EXPECT_EQ(fading.blend, Blend::Add);
}

TEST_F(Particles, ABurstEndsWithItsLastParticle) {
    const Ref<ParticleSystem> burst =
        system(std::make_shared<ParticleConfig>(configWith(""))).start(1).disposeAtEnd();
    frames(60);
    EXPECT_FALSE(burst->emitting());
    EXPECT_NEAR(burst->particleCount(), 30, 1);
    // The last particle is born near one second and lives two, so the end falls between frames 175
    // and 181.
    frames(115);
    EXPECT_EQ(log, Log{});
    frames(6);
    EXPECT_EQ(log, Log{"end"});
    EXPECT_TRUE(burst->disposed());
}

TEST_F(Particles, StopLetsThemLiveAndClearDoesNot) {
    auto& stream = system(std::make_shared<ParticleConfig>(configWith(""))).start();
    frames(600);
    stream.stop();
    // One second after the stop, the older half of the 60 has died.
    frames(60);
    EXPECT_NEAR(stream.particleCount(), 30, 1);
    stream.clear();
    EXPECT_EQ(stream.particleCount(), 0);
}

TEST_F(Particles, WithoutAConfigurationTheTimesStillHold) {
    system(nullptr).start(0.5);
    frames(29);
    EXPECT_EQ(log, Log{});
    frames();
    EXPECT_EQ(log, Log{"end"});
}

} // namespace
} // namespace engine
