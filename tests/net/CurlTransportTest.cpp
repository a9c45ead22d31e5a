/*
 * Tests the HTTP transport against real servers on the loopback interface. Requests are sent,
 * `awaitAll` waits for answers without running callbacks, and `poll` then runs them on the calling
 * thread. The fixture has one path that blocks until it is released, which lets a test decide
 * which answer is late. Status zero stands for a request that got no acceptable answer.
 */
#include "net/CurlTransport.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <future>
#include <thread>

namespace net {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, and long enough that only a hang reaches it; a passing test does not wait this long.
constexpr double patience = 20;

/// Serves on a free loopback port for as long as it lives.
class Listening {
public:
    // Members are initialised in the order of their declaration, so the port is bound and known
    // before the thread starts to listen on it.
    explicit Listening(httplib::Server& server)
        : server_(server),
          port_(server.bind_to_any_port("127.0.0.1")),
          thread_([&server] { server.listen_after_bind(); }) {
        // Without this wait the destructor could call `stop` before the server runs, and the
        // thread would go on listening.
        while (!server.is_running())
            std::this_thread::yield();
    }
    // The thread joins when the members are destroyed, after this body, so the server must be told
    // to stop first or the join would not return.
    ~Listening() { server_.stop(); }

    int port() const { return port_; }
    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

HttpResponse fetch(HttpRequest request, HttpLimits limits = {}) {
    CurlTransport transport(limits);
    // The status -1 tells a callback that never ran from one that reported zero.
    HttpResponse answer{.status = -1};
    transport.send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    transport.awaitAll(patience);
    transport.poll();
    return answer;
}

class Transport : public testing::Test {
protected:
    Transport() {
        server_.Get("/say/(.*)", [](const Request& in, Response& out) { out.body = in.matches[1]; });
        server_.Get("/go",
                    [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        server_.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
        server_.Get("/held", [this](const Request&, Response& out) {
            // This blocks a thread of the server until the gate opens.
            released_.wait();
            out.body = "held";
        });
        // The Expect header is echoed so that a test sees if curl asks for leave before it sends a
        // large body, which would cost a round trip or a delay.
        server_.Post("/echo", [](const Request& in, Response& out) {
            out.body = in.get_header_value("Content-Type") + in.get_header_value("Expect") + ':' + in.body;
        });
        site_.emplace(server_);
    }
    // A handler still blocked in "/held" would keep the server thread from joining. Replacing the
    // promise abandons its shared state, which wakes the waiters; doing so again after a test has
    // released it does no harm.
    ~Transport() override { release(); }

    /// Lets the server answer "/held".
    void release() { gate_ = {}; }
    HttpRequest get(const std::string& path) const { return {.url = site_->url(path)}; }
    void send(const std::string& path) {
        transport_.send(get(path), [this](const HttpResponse& response) { heard_.push_back(response.body); });
    }

    std::promise<void> gate_;
    const std::shared_future<void> released_ = gate_.get_future();
    httplib::Server server_;
    std::optional<Listening> site_;
    CurlTransport transport_;
    std::vector<std::string> heard_;
};

TEST_F(Transport, PostsAnyBodyAtOnce) {
    // An empty body, one with a zero byte in the middle, and one of 2 MiB, which is large enough
    // for curl to add an Expect header by default.
    for (const std::string& body : {std::string(), std::string("a\0b", 3), std::string(2 << 20, 'x')})
        EXPECT_TRUE(fetch({Method::Post, site_->url("/echo"), body, "a/b"}).body == "a/b:" + body)
            << body.size();
}

TEST_F(Transport, AnswersEveryRequestWithItsStatusOrZero) {
    // The temporary server has stopped by the time the URL is returned, so nothing listens on that
    // port.
    const std::string closed = [] {
        httplib::Server gone;
        return Listening(gone).url("/");
    }();
    // Redirects are followed, and an error status such as 404 is still an answer. An endless
    // redirect, one that leaves HTTP, a closed port and an empty URL all give zero.
    const std::pair<std::string, int> cases[] = {
        {site_->url("/go?to=/say/hi"), 200},
        {site_->url("/nothing"), 404},
        {site_->url("/loop"), 0},
        {site_->url("/go?to=file:///dev/null"), 0},
        {closed, 0},
        {"", 0},
    };
    for (const auto& [url, status] : cases)
        EXPECT_EQ(fetch({.url = url}).status, status) << url;
    EXPECT_EQ(fetch({.url = "file:///proc/version"}).body, "");
}

TEST_F(Transport, BoundsSizeAndTime) {
    // The size limit is inclusive: four bytes pass and five do not.
    EXPECT_EQ(fetch(get("/say/1234"), {.answerBytes = 4}).status, 200);
    EXPECT_EQ(fetch(get("/say/12345"), {.answerBytes = 4}).status, 0);
    EXPECT_EQ(fetch(get("/held"), {.seconds = 0.05}).status, 0);
}

TEST_F(Transport, ASlowAnswerHoldsUpNoOther) {
    send("/held");
    send("/say/quick");
    while (heard_.empty()) {
        // The wait stays false because "/held" is outstanding, yet the poll hands over the quick
        // answer.
        EXPECT_FALSE(transport_.awaitAll(0.01));
        transport_.poll();
    }
    EXPECT_THAT(heard_, ElementsAre("quick"));
    EXPECT_EQ(transport_.pending(), 1);
}

TEST_F(Transport, DeliversInTheOrderOfSending) {
    std::vector<std::string> expected{"held"};
    send("/held");
    for (int i = 0; i < 40; ++i)
        send("/say/" + expected.emplace_back(std::to_string(i)));
    // "/held" was sent first but is answered last. No poll runs in between, so the 41 answers are
    // delivered together and must come out in the order of sending.
    EXPECT_FALSE(transport_.awaitAll(0.05));
    release();
    ASSERT_TRUE(transport_.awaitAll(patience));
    EXPECT_TRUE(heard_.empty());
    transport_.poll();
    EXPECT_EQ(heard_, expected);
}

TEST_F(Transport, ACallbackMaySendAndThrow) {
    // The exception leaves `poll`, but must not lose the second answer or the request sent just
    // before the throw. That request is new, hence the second wait below.
    transport_.send(get("/say/first"), [this](const HttpResponse&) {
        send("/say/third");
        throw std::logic_error("a listener's fault");
    });
    send("/say/second");
    ASSERT_TRUE(transport_.awaitAll(patience));
    EXPECT_THROW(transport_.poll(), std::logic_error);
    ASSERT_TRUE(transport_.awaitAll(patience));
    transport_.poll();
    EXPECT_THAT(heard_, ElementsAre("second", "third"));
    EXPECT_EQ(transport_.pending(), 0);
}

TEST_F(Transport, APollAfterAWaitDeliversNothingNewer) {
    // With nothing pending this returns at once. The request goes out after it, so the first poll
    // in the loop must not deliver the answer.
    ASSERT_TRUE(transport_.awaitAll(patience));
    send("/say/late");
    // However long the answer takes, each poll comes after a wait that found it missing, and so leaves it
    // for the poll after the wait that finds it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(patience);
    do {
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "no answer came";
        // The pause gives the answer time to arrive between the wait and the poll, which is the
        // case under test.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        transport_.poll();
        ASSERT_THAT(heard_, IsEmpty());
    } while (!transport_.awaitAll(0));
    transport_.poll();
    EXPECT_THAT(heard_, ElementsAre("late"));
}

TEST(TransportSecurity, RefusesASelfSignedCertificate) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    // The name belongs to the certificate and must not be freed here. Used as both subject and
    // issuer, it makes the certificate self-signed.
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago for an hour, so the dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer server(certificate.get(), key.get());
    ASSERT_TRUE(server.is_valid());
    const Listening site(server);

    EXPECT_EQ(fetch({.url = site.url("/", "https")}).status, 0);

    // The server itself works: a client that checks nothing is answered.
    httplib::SSLClient trusting("127.0.0.1", site.port());
    trusting.enable_server_certificate_verification(false);
    EXPECT_TRUE(trusting.Get("/"));
}

} // namespace
} // namespace net
