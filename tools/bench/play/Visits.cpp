/*
 * Takes stock of the lobby, goes through the rooms again and again, and takes stock once more, so
 * that the caller can compare the two.
 */
#include "bench/play/Visits.h"

#include "bench/play/Commands.h"
#include "bench/play/Rooms.h"

namespace bench {
namespace {

Holdings holdingsAtRest(driver::Session& session) {
    // Gives movements still under way ten seconds to end, so that they don't count as something
    // held.
    session.wait(10);
    engine::Runtime& runtime = session.runtime();
    return {engine::measureFrame(runtime).textureBytes, runtime.stage.nodeCount(), runtime.clock.tweenCount(),
            runtime.clock.timerCount()};
}

} // namespace

Visits visitRooms(driver::Session& session, int count) {
    run(session, script("regular.inc"));
    const Holdings first = holdingsAtRest(session);
    const std::vector<game::RoomInfo> rooms = openRooms(session.app());
    for (int visit = 0; visit < count; ++visit) {
        // Starts over after the last room: with six, visit 7 goes to rooms[1].
        enter(session.app(), rooms.at(visit % rooms.size()));
        // The closing "until" sees the lobby back before the next visit enters a room from it.
        for (const char* command : {"server spin five-times", "tap Spin_01_UI", "until Payline *",
                                    "tap Home_01_HUD", "until BTN_Leaders_Open_01"})
            run(session, command);
    }
    return {first, holdingsAtRest(session)};
}

} // namespace bench
