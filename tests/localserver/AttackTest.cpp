#include "localserver/Backend.h"
#include "localserver/ServerFixture.h"
#include "localserver/web/Routes.h"
#include "net/Remoting.h"
#include "support/Mutation.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace localserver {
namespace {

std::string u29(std::uint32_t number) {
    if (number < 0x80)
        return {static_cast<char>(number)};
    if (number < 0x4000)
        return {static_cast<char>(number >> 7 | 0x80), static_cast<char>(number & 0x7F)};
    if (number < 0x200000)
        return {static_cast<char>(number >> 14 | 0x80), static_cast<char>((number >> 7 & 0x7F) | 0x80),
                static_cast<char>(number & 0x7F)};
    return {static_cast<char>(number >> 22 | 0x80), static_cast<char>((number >> 15 & 0x7F) | 0x80),
            static_cast<char>((number >> 8 & 0x7F) | 0x80), static_cast<char>(number & 0xFF)};
}

/// An AMF3 text value, written out.
std::string text(std::string_view content) {
    return "\x06" + u29(static_cast<std::uint32_t>(content.size()) << 1 | 1) + std::string(content);
}

/// An AMF3 text value that repeats the one remembered at that place.
std::string textAgain(std::uint32_t index) {
    return "\x06" + u29(index << 1);
}

/// An AMF3 array of indexed elements.
std::string list(std::initializer_list<std::string> elements) {
    std::string bytes = "\x09" + u29(static_cast<std::uint32_t>(elements.size()) << 1 | 1) + "\x01";
    for (const auto& element : elements)
        bytes += element;
    return bytes;
}

/// A call of "Process.action" whose list of arguments is these AMF0 bytes.
std::string packet(const std::string& body) {
    const auto u16 = [](std::size_t n) {
        return std::string{static_cast<char>(n >> 8), static_cast<char>(n)};
    };
    const std::string length{static_cast<char>(body.size() >> 24), static_cast<char>(body.size() >> 16),
                             static_cast<char>(body.size() >> 8), static_cast<char>(body.size())};
    return u16(3) + u16(0) + u16(1) + u16(14) + "Process.action" + u16(2) + "/1" + length + body;
}

/// The same, with one argument in AMF3.
std::string call3(const std::string& argument) {
    return packet(std::string("\x0a\0\0\0\x01\x11", 6) + argument);
}

/// A request for User.get whose parameters are one text and `copies` references to it. The texts before
/// it are "requests" and "User.get".
std::string amplifying(std::size_t size, int copies) {
    std::string parameters =
        "\x09" + u29(static_cast<std::uint32_t>(copies + 1) << 1 | 1) + "\x01" + text(std::string(size, 'x'));
    for (int copy = 0; copy < copies; ++copy)
        parameters += textAgain(2);
    return call3("\x09\x01" + u29(8 << 1 | 1) + "requests" + list({list({text("User.get"), parameters})}) +
                 "\x01");
}

/// Of this process, in bytes.
std::size_t memory(const char* line) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == line) {
            std::size_t kibibytes = 0;
            status >> kibibytes;
            return kibibytes << 10;
        }
    }
    throw std::runtime_error("no such line in /proc/self/status");
}

/// A connection of its own to the server, which sends what it is told when it is told.
class Connection {
public:
    explicit Connection(const std::string& url) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port =
                                htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("can't connect");
    }
    ~Connection() { close(socket_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void send(std::string_view bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    bool answered() const {
        pollfd watched{.fd = socket_, .events = POLLIN};
        return poll(&watched, 1, 0) == 1;
    }

    /// What the server sends until it closes, or until `milliseconds` have passed.
    std::string answer(int milliseconds) {
        std::string answer;
        std::array<char, 4096> buffer;
        for (pollfd watched{.fd = socket_, .events = POLLIN}; poll(&watched, 1, milliseconds) == 1;) {
            const ssize_t count = recv(socket_, buffer.data(), buffer.size(), 0);
            if (count <= 0)
                break;
            answer.append(buffer.data(), static_cast<std::size_t>(count));
        }
        return answer;
    }

private:
    int socket_;
};

struct Attack : ServerFixture {
    Attack() { logInAsGuest(); }

    net::HttpRequest carrying(std::string packet) {
        return {net::Method::Post, host_ + "/lmc/gateway", std::move(packet), "application/x-amf"};
    }

    int statusOf(const std::string& packet) { return fetch(carrying(packet)).status; }
};

TEST_F(Attack, HostileEnvelopesAreRefusedAndChangeNothing) {
    const Account before = server_->account();
    const std::string spin = gatewayCall(1, "UserGame.spin", bet(1, 10, 5)).body;
    for (std::size_t size = 0; size < spin.size(); ++size)
        EXPECT_EQ(statusOf(spin.substr(0, size)), 400) << "truncated to " << size;

    std::string deep = text("x");
    for (int level = 0; level < 100; ++level)
        deep = list({deep});
    // Each array holds the one before it twice.
    std::string doubling = "\x09" + u29(30 << 1 | 1) + "\x01\x09\x01\x01";
    for (std::uint32_t index = 1; index < 30; ++index)
        doubling += "\x09\x05\x01\x09" + u29(index << 1) + "\x09" + u29(index << 1);
    const struct {
        const char* name;
        std::string bytes;
        int status;
    } cases[] = {
        {"deep", call3(deep), 400},
        {"an array that holds itself", call3(std::string("\x09\x03\x01\x09\x00", 5)), 400},
        {"an AMF0 object that holds itself",
         packet(std::string("\x0a\0\0\0\x01\x03\0\x01\x61\x07\0\x01", 12)), 400},
        {"doubling arrays", call3(doubling), 413},
        {"a large text many times", amplifying(600'000, 49), 413},
        {"a smaller text many times", amplifying(20'000, 40), 413},
        {"too many bytes", std::string(65 << 10, '\0'), 413},
    };
    for (const auto& [name, bytes, status] : cases)
        EXPECT_EQ(statusOf(bytes), status) << name;

    EXPECT_EQ(server_->account(), before);
    EXPECT_TRUE(call("User.get").present());
}

TEST_F(Attack, ParametersOfTheWrongTypeAreRefused) {
    server_->setXp(server_->levelEnd());
    server_->setCoins(50);
    const struct {
        const char* action;
        Json params;
        /// Whether the parameters as they stand are taken.
        bool taken;
    } actions[] = {
        {"User.updNameAndImg", {{"name", "Someone"}, {"image_id", "3"}}, true},
        {"UserPref.update", {{"data", "bg_music"}, {"value", "0"}}, true},
        {"Level.levelUp", {{"new_level", 2}}, true},
        {"Machine.getConfig", {{"room_id", "1"}}, true},
        {"UserSlotFrnds.update", {{"room_id", "12"}, {"frnds_info", "[]"}}, false},
        {"UserGame.spin", bet(1, 10, 5), true},
        {"UserGame.freeSpin", bet(1, 10, 5), false},
        {"UserMiniGame.play", {{"room_id", "1"}, {"bet_credits", 50}}, false},
        {"Gstore.get", {{"receipt", "{}"}, {"signature", "x"}}, false},
        {"Istore.get", {{"receipt", "{}.x"}}, false},
        {"Request.acceptReq", {{"action", "accept"}, {"req_id", 1}}, true},
        {"Progress.covtConsToChps", {{"coins", 10}}, true},
        {"Progress.covtConsStats", {{"status", 1}}, true},
        {"Friends.getInfo", {{"friend_ids", "[]"}}, false},
        {"Friends.getDetailInfo", {{"friend_id", "11"}}, false},
        {"Feeds.collect", {{"data", "x"}}, false},
    };
    const Json wrong[] = {Json::array({1}), Json{{"a", 1}}, Json::array()};
    for (const auto& [action, params, taken] : actions) {
        for (const auto& [name, value] : params.items()) {
            for (const Json& shape : wrong) {
                Json changed = params;
                changed[name] = shape;
                EXPECT_TRUE(refused(action, changed)) << action << " " << name << " " << shape;
            }
        }
        if (taken) {
            EXPECT_TRUE(call(action, params).present()) << action;
        }
    }
}

TEST_F(Attack, EnvelopesAtOnceTakeLittleMemory) {
    std::vector<net::HttpRequest> requests;
    for (const std::string& bytes : {amplifying(600'000, 49), amplifying(9'000, 40)})
        requests.insert(requests.end(), 14, carrying(bytes));
    net::CurlTransport transport;
    std::vector<int> statuses;
    const std::size_t before = memory("VmRSS:");
    for (auto& request : requests)
        transport.send(std::move(request),
                       [&](const net::HttpResponse& answer) { statuses.push_back(answer.status); });
    ASSERT_TRUE(transport.awaitAll(60));
    transport.poll();
    EXPECT_EQ(std::ranges::count(statuses, 413), 14);
    EXPECT_EQ(std::ranges::count(statuses, 200), 14);
    EXPECT_LT(memory("VmHWM:") - before, std::size_t{64} << 20);
}

TEST_F(Attack, SlowClientsHoldNoWorker) {
    std::vector<std::unique_ptr<Connection>> slow;
    for (int i = 0; i < 30; ++i) {
        slow.push_back(std::make_unique<Connection>(host_));
        slow.back()->send(
            "POST /lmc/gateway HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\n0123");
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(post("/lmc/code/bootup.php").ok());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    // Sending a little now and then does not keep a request alive past its deadline.
    for (int i = 0; i < 20 && !slow[0]->answered(); ++i) {
        slow[0]->send("4");
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_THAT(slow[0]->answer(1000), testing::StartsWith("HTTP/1.1 408 "));
    EXPECT_THAT(slow[29]->answer(3000), testing::StartsWith("HTTP/1.1 408 "));
}

TEST_F(Attack, AClientMayWaitToBeToldToSendItsBody) {
    Connection client(host_);
    client.send(
        "POST /lmc/code/error_log.php?message=hi HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
        "Content-Length: 2\r\n\r\n");
    std::string answer;
    for (int i = 0; i < 20 && answer.empty(); ++i)
        answer = client.answer(100);
    EXPECT_EQ(answer, "HTTP/1.1 100 Continue\r\n\r\n");
    client.send("{}");
    answer = client.answer(2000);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(answer, testing::Not(testing::HasSubstr("100 Continue")));
    EXPECT_THAT(server_->errorLog(), testing::ElementsAre("hi"));
}

TEST_F(Attack, MutatedEnvelopesAreAnsweredSoundly) {
    std::vector<std::string> packets;
    for (const auto& [action, params] : {std::pair<const char*, Json>{"User.get", {}},
                                         {"UserGame.spin", bet(1, 10, 5)},
                                         {"User.updNameAndImg", {{"name", "Someone"}, {"image_id", "3"}}},
                                         {"Progress.covtConsToChps", {{"coins", 0}}}})
        packets.push_back(gatewayCall(++sequence_, action, params).body);
    // Straight to the gateway, which is quicker than over the wire.
    server_.reset();
    Backend backend(Options{.dataDir = folder_, .seed = 7});

    std::mt19937 random(1);
    int answered = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string packet = packets[random() % packets.size()];
        for (auto changes = 1 + random() % 4; changes > 0; --changes)
            support::mutate(packet, random);
        const WebAnswer answer = answerGateway(backend, {.method = net::Method::Post, .body = packet});
        if (answer.status != 200) {
            EXPECT_THAT(answer.status, testing::AnyOf(400, 413)) << round;
            continue;
        }
        const auto read = net::remoting::readAnswer({answer.status, answer.body});
        ASSERT_NE(read.kind, net::remoting::Answer::Kind::Broken) << round;
        const auto* response = read.value.member("response");
        if (read.kind == net::remoting::Answer::Kind::Fault)
            continue;
        const auto* first = response ? response->element(0) : nullptr;
        if (!first) {
            EXPECT_TRUE(read.value.member("error")) << round;
            continue;
        }
        ASSERT_TRUE(first->as<std::string>()) << round;
        EXPECT_FALSE(Field::parse(*first->as<std::string>())["res_action"].text().empty()) << round;
        ++answered;
    }
    EXPECT_GT(answered, 100);
}

} // namespace
} // namespace localserver
