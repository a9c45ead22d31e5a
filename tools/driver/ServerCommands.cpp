/*
 * Turns one script line into a call on the local server. runServerCommand splits off the first
 * word and answers the reading commands directly; other words go to change, which finds them in a
 * table of closures and runs the match. Fixed words are looked up through choose, so an unknown
 * one ends in an exception that quotes it. No state is kept here between calls.
 */
#include "driver/ServerCommands.h"

#include "driver/Script.h"
#include "localserver/Server.h"
#include "net/Field.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace driver {
namespace {

using localserver::Server;
using localserver::SpinKind;

template <class T>
using Choices = std::map<std::string, T>;

// Matches the whole word, case included. Callers name T themselves, because it can't be deduced
// from a braced list.
template <class T>
T choose(const std::string& word, const Choices<T>& choices) {
    const auto found = choices.find(word);
    if (found == choices.end())
        throw std::invalid_argument(fmt::format("server: \"{}\" is not known here", word));
    return found->second;
}

// Accepts 0 to 1e9, both included, and throws on text that isn't a number. Callers convert before
// they call the server, so a refused amount changes nothing.
double amount(const std::string& text) {
    const auto number = net::parseNumber(text);
    if (!number || *number < 0 || *number > 1e9)
        throw std::invalid_argument(fmt::format("server: \"{}\" is no amount", text));
    return *number;
}

// Drops the fraction, so "2.9" counts as 2. The limit of 1e9 from amount stays below
// 2,147,483,647, the most a 32-bit int holds.
int count(const std::string& text) {
    return static_cast<int>(amount(text));
}

/// Once for each word; without any, once for the empty word, which nothing accepts.
void forEachWord(const std::string& words, const std::function<void(const std::string&)>& use) {
    // Words are used as they come, so in "loss nonsense" the loss is already queued when the
    // second word throws. The empty case is what makes a bare "spin" throw too, instead of doing
    // nothing.
    for (const std::string& word : words.empty() ? std::vector{words} : splitWords(words))
        use(word);
}

SpinKind spinKind(const std::string& word) {
    return choose<SpinKind>(word, {{"loss", SpinKind::Loss},
                                   {"small", SpinKind::SmallWin},
                                   {"five-times", SpinKind::FiveTimes},
                                   {"mega", SpinKind::MegaWin},
                                   {"five-of-a-kind", SpinKind::FiveOfAKind},
                                   {"jackpot", SpinKind::Jackpot},
                                   {"free-spins", SpinKind::FreeSpins},
                                   {"bonus", SpinKind::BonusGame},
                                   {"free-spins-and-bonus", SpinKind::FreeSpinsAndBonusGame}});
}

// Builds the whole table on each call, formatting all the values before one is picked. That is why
// a new entry must be cheap and valid for any account. An empty or unknown name throws in choose.
std::string read(const localserver::Account& account, const std::string& what) {
    using net::decimal;
    return choose<std::string>(what, {{"chips", decimal(account.chips)},
                                      {"coins", decimal(account.coins)},
                                      {"level", decimal(account.level)},
                                      {"xp", decimal(account.xp)},
                                      {"name", account.name},
                                      {"avatar", account.avatar},
                                      {"music", decimal(account.music)},
                                      {"sounds", decimal(account.sounds)},
                                      {"notifications", decimal(account.notifications)},
                                      {"converts-coins", decimal(account.convertsCoins)},
                                      {"free-spins", decimal(account.freeSpins)},
                                      {"gifts", decimal(account.gifts)},
                                      {"buddies", fmt::to_string(fmt::join(account.buddies, ","))}});
}

// The paths keep the order of graphPosts, with no newline after the last; without posts the text
// is empty.
std::string postedPaths(const Server& server) {
    std::vector<std::string> paths;
    for (const auto& post : server.graphPosts())
        paths.push_back(post.path);
    return fmt::to_string(fmt::join(paths, "\n"));
}

// Finds and runs one command that alters the server. The closures hold server and rest by
// reference, which is sound because they are called before this function returns.
void change(Server& server, const std::string& command, const std::string& rest) {
    const auto queueSpin = [&](const std::string& word) { server.queueSpin(spinKind(word)); };
    const auto queueBonus = [&](const std::string& word) { server.queueBonus(word); };
    const auto queueGamble = [&](const std::string& word) {
        server.queueGamble(choose<bool>(word, {{"win", true}, {"lose", false}}));
    };
    const auto overrideBootup = [&] {
        // The value is all that follows the member, inner blanks included: "a b c" sets member "a"
        // to "b c".
        const auto [member, value] = splitFirstWord(rest);
        if (value.empty())
            throw std::invalid_argument("server: bootup needs a member and a value");
        server.overrideBootup(member, value);
    };
    // Building the table runs none of the commands; their arguments are parsed when the chosen one
    // is called. For xp-to-go, a levelEnd of 1000 and an argument of 50 set the XP to 950.
    const Choices<std::function<void()>> commands{
        {"chips", [&] { server.setChips(amount(rest)); }},
        {"coins", [&] { server.setCoins(amount(rest)); }},
        {"level", [&] { server.setLevel(count(rest)); }},
        {"xp", [&] { server.setXp(amount(rest)); }},
        {"xp-to-go", [&] { server.setXp(server.levelEnd() - amount(rest)); }},
        {"bonus-time", [&] { server.setBonusTimeLeft(count(rest)); }},
        {"gifts", [&] { server.addGifts(count(rest)); }},
        {"buddies", [&] { server.chooseBuddies(); }},
        {"spin", [&] { forEachWord(rest, queueSpin); }},
        {"bonus", [&] { forEachWord(rest, queueBonus); }},
        {"gamble", [&] { forEachWord(rest, queueGamble); }},
        {"bootup", overrideBootup},
        {"friends", [&] { server.setFriendCount(count(rest)); }},
        {"pictures",
         [&] {
             server.setPicturesAvailable(choose<bool>(rest, {{"on", true}, {"off", false}}));
         }},
    };
    // An unknown or empty command throws in choose, before the second pair of parentheses calls
    // anything.
    choose(command, commands)();
}

} // namespace

std::string runServerCommand(Server& server, std::string_view line) {
    const auto [command, rest] = splitFirstWord(line);
    // The reading commands are tested before change, whose table doesn't know them and would
    // throw.
    if (command == "get")
        return read(server.account(), rest);
    if (command == "feed-link")
        return server.feedRewardLink();
    if (command == "errors")
        return fmt::to_string(fmt::join(server.errorLog(), "\n"));
    if (command == "posts")
        return postedPaths(server);
    change(server, command, rest);
    // Empty means that the command read nothing. A get can give an empty text as well, for
    // instance for a player without buddies.
    return "";
}

} // namespace driver
