/*
 * Carries out a script one line at a time. run() splits off the command's word, fills in $value
 * and passes the rest to the method for that word, then adds any faults that the game has
 * reported. Commands that look for something go through await(), which lets the game play until
 * the condition holds or the session's limit is reached. A command fails by throwing, with a text
 * meant for the script's reader. From line to line the interpreter keeps the last server answer
 * and its random generator, while the rest of the state is the session's.
 */
#include "driver/Interpreter.h"

#include "driver/Finger.h"
#include "driver/Script.h"
#include "driver/ServerCommands.h"
#include "driver/Sight.h"
#include "game/core/App.h"
#include "game/core/BetHud.h"
#include "game/core/LobbyState.h"
#include "game/core/Numbers.h"
#include "localserver/Server.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace driver {

namespace {

// Half a cent, so an amount rounded to cents still agrees with the exact one: 12.346 and 12.35 are
// 0.004 apart.
constexpr double balanceTolerance = 0.005;
constexpr std::size_t logLinesShown = 5;

// Marked as not returning, so that a function with a result, such as dispatch(), may end in it.
[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

/// Nothing unless the text is just so many numbers.
std::optional<std::vector<double>> numbersIn(const std::string& text, std::size_t count) {
    // One word that is no number spoils the whole text, and so does a wrong count. That is how
    // tap() tells "640 360" from the name of a node.
    std::vector<double> numbers;
    for (const std::string& word : splitWords(text)) {
        const std::optional<double> number = net::parseNumber(word);
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

double amountIn(const std::string& text) {
    const std::optional<double> number = net::parseNumber(text);
    if (!number || *number < 0)
        fail(fmt::format("\"{}\" is no number from 0 up", text));
    return *number;
}

// Hands the same string back, so the check can stand inside an expression. The result lives only
// as long as the argument does.
const std::string& needed(const std::string& argument) {
    if (argument.empty())
        fail("the command needs an argument");
    return argument;
}

bool anyLineMatches(const std::string& pattern, const std::string& text) {
    // The added line break makes an empty text count as one empty line. Without it there would be
    // no line to hold against the pattern.
    std::istringstream lines(text + "\n");
    for (std::string line; std::getline(lines, line);)
        if (matches(pattern, line))
            return true;
    return false;
}

double rounded(double number) {
    return std::round(number * 100) / 100;
}

/// The balance text in sight, the topmost of the lobby's and the room's, with the name of its screen.
std::optional<std::pair<std::string, std::string>> balanceInSight(Session& session) {
    game::App& app = session.app();
    const std::pair<const game::SharedText*, std::string> texts[] = {{&app.lobby.chipsBlcTxt, "lobby"},
                                                                     {&app.hud.balanceVal, "room"}};
    // Each match replaces the one before, so the last in the order of look() is the one returned.
    // A text that has no field at the moment is passed over.
    std::optional<std::pair<std::string, std::string>> seen;
    for (const Sighting& sighting : driver::look(session.runtime().stage))
        for (const auto& [text, screen] : texts)
            if (const auto field = text->field(); field && sighting.node == field.get())
                seen.emplace(screen, sighting.text);
    return seen;
}

/// Whether the text shows the chips as one of the game's roundings does: as they are, to whole chips or
/// to cents.
bool showsChips(const std::string& text, double chips) {
    // For 12.346 chips the text "12.35" passes and "12.3" doesn't. A text that can't be read as a
    // number never passes.
    const std::optional<double> shown = net::parseNumber(text);
    return shown &&
           std::ranges::any_of(
               std::initializer_list<double>{chips, game::rounded(chips), game::roundedToCents(chips)},
               [&](double form) { return std::abs(*shown - form) <= balanceTolerance; });
}

} // namespace

// Without a seed in the options it is 1, so the monkey's choices are the same in every run.
Interpreter::Interpreter(Session& session) : session_(session), random_(session.options().seed.value_or(1)) {}

net::Json Interpreter::run(std::string_view line) {
    auto [word, rest] = splitFirstWord(line);
    // After a server command that answered 500, "balance $value" is run as "balance 500". Only the
    // first $value of a line is filled in.
    if (const std::size_t at = rest.find("$value"); at != std::string::npos)
        rest.replace(at, std::string_view("$value").size(), value_);

    net::Json answer;
    // A failure is held back as text, so that faults reported meanwhile can be joined to it: the
    // fault is often the reason why the command failed.
    std::string failure;
    try {
        answer = dispatch(word, rest);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Before the first frame a script is still setting up, and may yet allow what the start reported.
    if (session_.runtime().clock.now() > 0)
        if (const std::string faults = session_.takeFaults(); !faults.empty())
            failure += (failure.empty() ? "" : "; ") + ("the game reported: " + faults);
    // Cuts off line breaks at the end. For a text of nothing else the search gives npos, and npos
    // + 1 is 0, which leaves an empty text.
    if (!failure.empty())
        fail(failure.substr(0, failure.find_last_not_of('\n') + 1));
    return answer;
}

net::Json Interpreter::dispatch(Text word, Text rest) {
    using I = Interpreter;
    // The commands that have nothing to answer. They share one signature, so a new one needs just
    // its method and an entry here; those that do answer are told apart below.
    static const std::map<std::string, void (I::*)(Text)> silent{
        {"tap", &I::tap},       {"drag", &I::drag},         {"type", &I::type},
        {"press", &I::press},   {"monkey", &I::monkey},     {"navigate", &I::navigate},
        {"wait", &I::wait},     {"restart", &I::restart},   {"network", &I::network},
        {"allow", &I::allow},   {"shot", &I::shot},         {"until", &I::until},
        {"gone", &I::gone},     {"absent", &I::absent},     {"balance", &I::balance},
        {"opened", &I::opened}, {"notified", &I::notified}, {"logged", &I::logged},
        {"exited", &I::exited}};
    if (const auto command = silent.find(word); command != silent.end()) {
        (this->*command->second)(rest);
        // An empty object and not null, so that a caller gets an object from every command that
        // succeeds.
        return net::Json::object();
    }
    if (word == "server")
        return server(rest);
    if (word == "look")
        return look();
    if (word == "stats")
        return stats();
    fail(word == "settings" ? "settings belong on a script's first line" : "no such command: " + word);
}

std::string Interpreter::situation() {
    std::string lines = fmt::format("  in sight at {:.2f} s: {}\n", session_.runtime().clock.now(),
                                    describeStage(session_.runtime().stage));
    const std::vector<std::string>& log = session_.errorLog;
    // The smaller of the two numbers keeps the unsigned subtraction from wrapping round. A log of
    // 3 lines is shown from index 0, one of 12 from index 7.
    for (std::size_t index = log.size() - std::min(log.size(), logLinesShown); index < log.size(); ++index)
        lines += "  error log: " + log[index] + "\n";
    return lines;
}

// The failure comes as a function, since its text is made after the wait and can tell how things
// stood at the end.
void Interpreter::await(const std::function<bool()>& holds, const std::function<std::string()>& failure) {
    if (!session_.waitUntil(holds))
        fail(fmt::format("after {} s, {}", Session::waitLimit, failure()));
}

bool Interpreter::sees(Text name) {
    return !find(session_.runtime().stage, needed(name)).empty();
}

void Interpreter::tap(Text target) {
    // Two numbers are a point on the stage. It is tapped at once, without waiting and without
    // asking what lies there.
    if (const auto numbers = numbersIn(target, 2))
        return driver::tap(session_, {(*numbers)[0], (*numbers)[1]});

    engine::Stage& stage = session_.runtime().stage;
    std::optional<engine::Point> centre;
    std::string reason;
    // Sets the reason anew at each check, so the message tells what was in the way at the last
    // one. Of several nodes with the name, one that is free is enough, and the last such one gives
    // the point.
    const auto inReach = [&] {
        reason = "it is not in sight";
        for (const Sighting& sighting : find(stage, needed(target)))
            if (reason = obstacle(stage, sighting); reason.empty())
                centre = sighting.area.centre();
        return centre.has_value();
    };
    await(inReach, [&] { return target + " can't be tapped: " + reason; });
    driver::tap(session_, *centre);
}

void Interpreter::drag(Text points) {
    const auto numbers = numbersIn(points, 4);
    if (!numbers)
        fail("drag takes X1 Y1 X2 Y2");
    driver::drag(session_, {(*numbers)[0], (*numbers)[1]}, {(*numbers)[2], (*numbers)[3]});
}

void Interpreter::type(Text text) {
    engine::Runtime& runtime = session_.runtime();
    // Checked first, since a text typed with no focus has no input to go to and the script should
    // hear of it here.
    if (!runtime.stage.focus())
        fail("no input has the focus");
    runtime.faults.attempt([&] { runtime.stage.type(text); });
    // Lets a frame pass, so that the next line finds the game after it has had a chance to
    // respond.
    session_.step();
}

void Interpreter::press(Text key) {
    using Event = engine::Window::Event;
    // These three go to the program as the window's own events would. Backspace is handled apart,
    // as an edit on the stage.
    static const std::map<std::string, Event> events{
        {"back", Event::Back}, {"background", Event::FocusLost}, {"foreground", Event::FocusGained}};
    engine::Runtime& runtime = session_.runtime();
    if (events.contains(key))
        session_.program().handle(events.at(key));
    else if (key == "backspace")
        runtime.faults.attempt([&] { runtime.stage.backspace(); });
    else
        fail("press takes back, background, foreground or backspace");
    session_.step();
}

void Interpreter::monkey(Text seconds) {
    // The generator runs on from one monkey to the next, so two in a script act differently, yet
    // the script as a whole repeats with the same seed.
    driver::monkey(session_, random_, amountIn(seconds));
}

void Interpreter::navigate(Text id) {
    session_.app().navigate(needed(id));
    session_.step();
}

void Interpreter::wait(Text seconds) {
    session_.wait(amountIn(seconds));
}

void Interpreter::restart(Text settings) {
    session_.restart(splitWords(settings));
}

void Interpreter::network(Text change) {
    // A reference, so the changes apply to the running session and add up: "delay 2" followed by
    // "drop" leaves both in force. "up" puts everything but the rewrites back to its initial
    // state, while "release" takes back a single "hold".
    Weather& weather = session_.weather;
    const auto [word, argument] = splitFirstWord(change);
    if (word == "up")
        weather = {.rewrites = weather.rewrites};
    else if (word == "down")
        weather.down = true;
    else if (word == "delay")
        weather.delay = amountIn(argument);
    else if (word == "drop")
        weather.dropped.insert(needed(argument));
    else if (word == "lose")
        weather.lost.insert(needed(argument));
    else if (word == "hold")
        weather.held.insert(needed(argument));
    else if (word == "release")
        weather.held.erase(needed(argument));
    else
        fail("network takes up, down, delay, drop, lose, hold or release");
}

void Interpreter::allow(Text text) {
    session_.allow(needed(text));
}

void Interpreter::shot(Text path) {
    session_.program().window().screenshot(needed(path));
}

void Interpreter::until(Text name) {
    await([&] { return sees(name); }, [&] { return name + " has not appeared"; });
}

void Interpreter::gone(Text name) {
    // Waits for the node to go, so it suits one that is on its way out. absent() looks once and
    // fails at once.
    await([&] { return !sees(name); }, [&] { return name + " is still there"; });
}

void Interpreter::absent(Text name) {
    if (sees(name))
        fail(name + " is there");
}

void Interpreter::balance(Text chips) {
    // Without an argument the server's account is the measure. It is read again at each check, as
    // it may change during the wait.
    const auto wanted = [&] { return chips.empty() ? session_.server().account().chips : amountIn(chips); };
    // Describes the latest disagreement, and its being empty stands for agreement. So a check that
    // succeeds has to clear what an earlier one has left.
    std::string difference;
    const auto agrees = [&] {
        // The game's own count comes first, and only when it is right is the text on the screen
        // held against it. With no balance in sight the count alone decides.
        const double counted = session_.balance();
        if (std::abs(counted - wanted()) > balanceTolerance)
            difference = fmt::format("the game counts {} chips, not {}{}", counted,
                                     chips.empty() ? "the server's " : "", wanted());
        else if (const auto shown = balanceInSight(session_); shown && !showsChips(shown->second, counted))
            difference = fmt::format("the {} shows \"{}\" for the {} chips that the game counts",
                                     shown->first, shown->second, counted);
        else
            difference.clear();
        return difference.empty();
    };
    await(agrees, [&] { return difference; });
}

void Interpreter::awaitMention(const std::vector<std::string>& notes, Text text) {
    // The notes are taken by reference, so those added during the wait are found too; with a copy
    // it would be in vain. One from before the command counts as well.
    const auto mentionsIt = [&](Text note) { return note.find(needed(text)) != std::string::npos; };
    await([&] { return std::ranges::any_of(notes, mentionsIt); },
          [&] { return fmt::format("\"{}\" is not in {}", text, net::Json(notes).dump()); });
}

void Interpreter::opened(Text text) {
    awaitMention(session_.desktop.opened, text);
}

void Interpreter::notified(Text text) {
    awaitMention(session_.desktop.notified, text);
}

void Interpreter::logged(Text event) {
    // Here the argument is a pattern for the event's name, unlike the plain piece of text that
    // awaitMention() looks for. The events are fetched anew at each check.
    const auto isIt = [&](Text name) { return matches(needed(event), name); };
    await([&] { return std::ranges::any_of(session_.analyticsEvents(), isIt); },
          [&] { return event + " is not in " + net::Json(session_.analyticsEvents()).dump(); });
}

void Interpreter::exited(Text /*nothing*/) {
    await([&] { return session_.program().finished(); }, [] { return "the game still runs"; });
}

net::Json Interpreter::server(Text command) {
    // The spaces belong to the sign. "NAME = 5" runs NAME until a line of its answer matches "5";
    // without the sign, npos makes substr() take the whole command.
    const std::size_t equals = command.find(" = ");
    // Runs the command each time it is called: at every check, for the message and once more for
    // the result. What stands before " = " should therefore only ask and not change anything.
    const auto read = [&] { return runServerCommand(session_.server(), command.substr(0, equals)); };
    if (equals != std::string::npos) {
        const std::string wanted = command.substr(equals + 3);
        await([&] { return anyLineMatches(wanted, read()); },
              [&] { return fmt::format("the server has \"{}\", not \"{}\"", read(), wanted); });
    }
    const std::string value = read();
    // An empty answer leaves $value as it was, so commands that just do something can stand
    // between the one that asks and the line that uses it.
    if (value.empty())
        return net::Json::object();
    value_ = value;
    return {{"value", value}};
}

net::Json Interpreter::look() {
    net::Json nodes = net::Json::array();
    // The nodes keep the order in which look() gives them, and the areas are rounded to hundredths
    // to keep the answer readable: 12.3456 becomes 12.35.
    for (const auto& [node, name, text, area] : driver::look(session_.runtime().stage))
        nodes.push_back({{"name", name},
                         {"text", text},
                         {"x", rounded(area.x)},
                         {"y", rounded(area.y)},
                         {"w", rounded(area.width)},
                         {"h", rounded(area.height)}});
    return {{"time", rounded(session_.runtime().clock.now())},
            {"balance", session_.balance()},
            {"nodes", std::move(nodes)}};
}

net::Json Interpreter::stats() {
    engine::Runtime& runtime = session_.runtime();
    // Measures the scene as it stands, without letting a frame pass, so the counts of nodes,
    // tweens and timers below belong to the same moment.
    const engine::FrameCost cost = engine::measureFrame(runtime);
    return {{"draw_calls", cost.drawCalls},
            {"texture_bytes", cost.textureBytes},
            {"nodes", runtime.stage.nodeCount()},
            {"tweens", runtime.clock.tweenCount()},
            {"timers", runtime.clock.timerCount()}};
}

} // namespace driver
