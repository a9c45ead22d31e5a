// The server alone, killed outright in the middle of a spin and of a purchase and started again on its
// folder: afterwards the game, the database and the server's own answers tell one balance.

#include "driver/TempFolder.h"
#include "localserver/storage/Store.h"
#include "net/Field.h"
#include "net/Remoting.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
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
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string port = std::to_string(port_);
        std::vector<std::string> words{LARKMOOR_SERVER, "--data-dir", dataDir_, "--port", port,
                                       "--seed",        "3"};
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        ASSERT_EQ(spawned, 0) << "can't start " << argv[0];

        // "listening on http://127.0.0.1:PORT"
        std::string line;
        for (char next = 0; line.find('\n') == line.npos && read(out[0], &next, 1) == 1;)
            line += next;
        close(out[0]);
        const auto address = line.find("http://");
        ASSERT_NE(address, line.npos) << "the server said: " << line;
        url_ = line.substr(address, line.find('\n') - address);
        port_ = std::stoi(url_.substr(url_.rfind(':') + 1));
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
    int spins = 0, validations = 0, grants = 0;
    std::string unforeseen;

    void served(const net::HttpRequest& request, const net::HttpResponse& response) {
        const auto call = net::remoting::readCall(request.body);
        const net::amf::Value result = net::remoting::readAnswer(response).value;
        const net::amf::Value* texts = result.member("response");
        const net::amf::Value* text = texts ? texts->element(0) : nullptr;
        if (!call || !text || !text->as<std::string>() || result.member("error"))
            return;
        const net::amf::Value& sent = *call->argument.member("requests")->element(0);
        const std::string& action = *sent.element(0)->as<std::string>();
        const net::Field answer = net::Field::parse(*text->as<std::string>());

        if (action == "User.get") {
            userChips = answer["user_info"]["chips"].number();
            if (spins + validations == 0)
                chips = userChips;
        } else if (action == "UserGame.spin") {
            const net::amf::Value& bet = *sent.element(1);
            chips -= static_cast<double>(bet.member("bet_lines")->as<net::amf::Array>()->elements.size()) *
                     *bet.member("bet_per_line")->as<double>();
            chips += answer["payout"].number();
            for (const net::Field& jackpot : answer["progressives"].values())
                chips += jackpot.number();
            for (const net::Field& credit : answer["credits"].values())
                if (credit.number() != 0)
                    unforeseen = "a spin brought free spins or a bonus game";
            ++spins;
        } else if (action == "Gstore.get") {
            chips += answer["chips"].number();
            grants += answer["chips"].number() > 0 ? 1 : 0;
            ++validations;
        } else if (action != "Machine.getConfig" && action != "Request.getAllReq") {
            unforeseen = "the game sent " + action;
        }
    }
};

TEST(KilledServer, LeavesTheGameTheDatabaseAndItsAnswersAgreed) {
    const driver::TempFolder folder;
    ServerProcess server(folder.path());
    server.start();
    Rig rig("--host " + server.url() + " --data-dir " + folder.path() + " --seed 1");
    Answers answers;
    rig.session().weather.fateOf = [&answers](const net::HttpRequest& request) {
        return driver::Fate{.onServed = [&answers, request](const net::HttpResponse& response) {
            answers.served(request, response);
        }};
    };
    std::set<std::string>& lost = rig.session().weather.lost;
    const auto agreed = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(answers.unforeseen, "");
        rig.until([&] { return rig.session().shownBalance() == answers.chips; });
        EXPECT_TRUE(rig.sees(std::to_string(std::llround(answers.chips))));
        EXPECT_EQ(answers.userChips, answers.chips);
    };

    rig.run("include common/room.inc\ntap Spin_01_UI\ntap Spin_01_UI\ntap Spin_01_UI\ntap Spin_01_UI");
    rig.until([&] { return rig.session().shownBalance() == answers.chips; });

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

    server.stop();
    const std::vector<Player> players = Store(folder.path() + "/server.db").everyone();
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players[0].chips, answers.chips);
}

} // namespace
} // namespace localserver
