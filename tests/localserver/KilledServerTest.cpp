// The server alone, killed outright in the middle of a spin, of a purchase and of a gamble and started
// again on its folder: afterwards the game, the database and the server's own answers tell one balance.

#include "game/core/GlobalVars.h"
#include "localserver/ServerFixture.h"
#include "localserver/storage/Store.h"
#include "net/Remoting.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <random>
#include <set>

extern char** environ;

namespace localserver {
namespace {

/// larkmoor-server as a process of its own. After its first start it keeps its port, which the game has
/// been given.
class ServerProcess {
public:
    explicit ServerProcess(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    ~ServerProcess() { kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    void start() {
        if (port_ != 0) {
            ASSERT_TRUE(launch(port_)) << "port " << port_ << " was taken while the server was down";
            return;
        }
        // Below the range from which the system hands out ports, so that none is handed to another program
        // while the server is down.
        std::mt19937 random{std::random_device()()};
        for (int tries = 0; tries < 20; ++tries)
            if (launch(std::uniform_int_distribution(20000, 32000)(random)))
                return;
        FAIL() << "no port was free";
    }

    /// Nothing is flushed, closed or finished.
    void kill() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    /// As an interrupt ends it.
    void stop() {
        ::kill(pid_, SIGINT);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    const std::string& url() const { return url_; }

private:
    /// True once the server listens.
    bool launch(int port) {
        int out[2];
        if (pipe(out) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> words{LARKMOOR_SERVER,      "--data-dir", dataDir_, "--port",
                                       std::to_string(port), "--seed",     "3"};
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);

        // "listening on http://127.0.0.1:PORT", or nothing when the port is taken.
        std::string line;
        for (char next = 0; spawned == 0 && !line.ends_with('\n') && read(out[0], &next, 1) == 1;)
            line += next;
        close(out[0]);
        const auto address = line.find("http://");
        if (address == line.npos) {
            if (spawned == 0)
                waitpid(pid_, nullptr, 0);
            pid_ = 0;
            return false;
        }
        url_ = line.substr(address, line.size() - 1 - address);
        port_ = port;
        return true;
    }

    std::string dataDir_;
    std::string url_;
    int port_ = 0;
    pid_t pid_ = 0;
};

/// The balance as the server's answers tell it, whether or not the game received them.
struct Answers {
    double chips = 0;
    /// What the latest "User.get" said.
    double userChips = 0;
    int spins = 0, validations = 0, grants = 0, claims = 0;
    double lastPayout = 0, stake = 0;
    std::string unforeseen;

    void served(const net::HttpRequest& request, const net::HttpResponse& response) {
        const auto call = net::remoting::readCall(request.body);
        const net::amf::Value result = net::remoting::readAnswer(response).value;
        const net::amf::Value* texts = result.member("response");
        const net::amf::Value* text = texts ? texts->element(0) : nullptr;
        if (!call)
            return;
        const net::amf::Value& sent = *call->argument.member("requests")->element(0);
        const std::string& action = *sent.element(0)->as<std::string>();
        if (result.member("error"))
            unforeseen = "the server refused " + action;
        if (!text || !text->as<std::string>())
            return;
        const Field answer = Field::parse(*text->as<std::string>());

        if (action == "User.get") {
            userChips = answer["user_info"]["chips"].number();
            if (spins + validations == 0)
                chips = userChips;
        } else if (action == "UserGame.spin") {
            const net::amf::Value& bet = *sent.element(1);
            chips -= static_cast<double>(bet.member("bet_lines")->as<net::amf::Array>()->elements.size()) *
                     *bet.member("bet_per_line")->as<double>();
            lastPayout = answer["payout"].number();
            chips += lastPayout;
            for (const Field& jackpot : answer["progressives"].values())
                chips += jackpot.number();
            for (const Field& credit : answer["credits"].values())
                if (credit.number() != 0)
                    unforeseen = "a spin brought free spins or a bonus game";
            ++spins;
        } else if (action == "Gstore.get") {
            chips += answer["chips"].number();
            grants += answer["chips"].number() > 0 ? 1 : 0;
            ++validations;
        } else if (action == "UserGamble.set") {
            stake = lastPayout;
        } else if (action == "UserGamble.play") {
            // The server books each round as it is played.
            chips += answer["chips"].number() - stake;
            stake = answer["chips"].number();
        } else if (action == "UserGamble.claim") {
            ++claims;
        } else if (action != "Machine.getConfig" && action != "Request.getAllReq") {
            unforeseen = "the game sent " + action;
        }
    }
};

using KilledServer = ServerFixture;

TEST_F(KilledServer, LeavesTheGameTheDatabaseAndItsAnswersAgreed) {
    // The folder is the fixture's; the server in this process stands aside for the program.
    server_.reset();
    ServerProcess server(folder_);
    server.start();
    Rig rig("--host " + server.url() + " --data-dir " + folder_ + " --seed 1");
    Answers answers;
    rig.session().weather.fateOf = [&answers](const net::HttpRequest& request) {
        return driver::Fate{.onServed = [&answers, request](const net::HttpResponse& response) {
            answers.served(request, response);
        }};
    };
    std::set<std::string>& lost = rig.session().weather.lost;
    // After a login, the server's word on the balance also counts.
    const auto agreed = [&](const char* when, bool loggedIn = true) {
        SCOPED_TRACE(when);
        ASSERT_EQ(answers.unforeseen, "");
        rig.until([&] { return rig.session().balance() == answers.chips; });
        EXPECT_TRUE(rig.sees(std::to_string(std::llround(answers.chips))));
        if (loggedIn) {
            EXPECT_EQ(answers.userChips, answers.chips);
        }
    };

    rig.run("include common/room.inc\ntap Spin_01_UI\ntap Spin_01_UI\ntap Spin_01_UI\ntap Spin_01_UI");
    agreed("after four spins", false);

    // The server books a spin and dies before its answer reaches the game.
    lost.insert("UserGame.spin");
    rig.run("tap Spin_01_UI");
    rig.until([&] { return answers.spins == 5; });
    server.kill();
    rig.run("until Internet Connection Lost");
    server.start();
    lost.clear();
    rig.run("tap OK\ninclude common/guest.inc");
    agreed("after a spin whose answer was lost");

    // The server grants a pack and dies with the game before its answer arrives. The game brings the
    // receipt again, and it is granted once.
    rig.run("tap BuyChips_01\ntap Buy_Chips_BTN_01");
    lost.insert("Gstore.get");
    rig.run("tap Buy");
    rig.until([&] { return answers.grants == 1; });
    server.kill();
    server.start();
    lost.clear();
    rig.run("restart\ninclude common/guest.inc");
    agreed("after a purchase whose answer was lost");
    rig.run("tap BuyChips_01");
    rig.until([&] { return answers.validations == 2; });
    rig.run("wait 1");
    agreed("after the receipt came again");
    EXPECT_EQ(answers.grants, 1);

    // With its seed, the first spin of a server that has just started wins. The win is gambled and taken,
    // and the server dies before the game learns that; restarted, it answers the claim's resend.
    rig.run("tap Cross_BTN_01\ntap RedorizIriri_Icon\ntap Spin_01_UI\ntap gambleButton_1\ntap arrowHigh");
    rig.until(
        [&] { return rig.sees("Well Done! You Win!") || rig.sees("Oops! Hard Luck! Need Another Chance?"); });
    lost.insert("UserGamble.claim");
    rig.run("tap BTN_Take");
    rig.until([&] { return answers.claims == 1; });
    server.kill();
    server.start();
    lost.clear();
    rig.run("gone cardFront");
    agreed("after a gamble whose claim was lost", false);

    // Whoever holds the game's login can't stake that win again.
    host_ = server.url();
    userId_ = rig.app().globals.LMG_USER_LOGINID.value();
    signature_ = rig.app().globals.USER_SIG.value();
    sequence_ = rig.app().globals.seq_id;
    EXPECT_FALSE(call("UserGamble.set").present());
    EXPECT_FALSE(call("UserGamble.play").present());

    server.stop();
    const std::vector<Player> players = Store(folder_ + "/server.db").everyone();
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players[0].chips, answers.chips);
}

} // namespace
} // namespace localserver
