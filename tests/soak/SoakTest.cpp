// SOAK_SEEDS (one, or FIRST-LAST) and SOAK_MINUTES (of game time for each) make a run of your own:
//
//     SOAK_SEEDS=100-139 SOAK_MINUTES=300 ctest --preset release -R soak/Seeds --parallel 8 --verbose

#include "soak/Soak.h"

#include "game/core/BetHud.h"
#include "soak/Checks.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace soak {
namespace {

std::string setting(const char* name, const char* usual) {
    const char* value = std::getenv(name);
    return value ? value : usual;
}

auto seeds() {
    const std::string range = setting("SOAK_SEEDS", "1-6");
    return testing::Range(std::stoi(range), std::stoi(range.substr(range.find('-') + 1)) + 1);
}

class SoakTest : public testing::TestWithParam<int> {};

TEST_P(SoakTest, LosesNoChipAndNeverGetsStuck) {
    const std::string minutes = setting("SOAK_MINUTES", "6");
    // Said first, since a sanitizer ends the program without another word from it.
    std::cout << "replay: SOAK_SEEDS=" << GetParam() << " SOAK_MINUTES=" << minutes << std::endl;
    Soak soak(GetParam());
    soak.run(std::stod(minutes));
    std::cout << soak.tally().report();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, seeds(), testing::PrintToStringParamName());

} // namespace
} // namespace soak
