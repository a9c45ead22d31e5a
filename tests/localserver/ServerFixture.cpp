/*
 * Runs a real server on a fresh folder and talks to it over HTTP as the game does. Requests pass
 * through `fetch`, which turns the asynchronous transport into a blocking call. A login stores the
 * user id and signature, which later gateway calls put into their envelope, so a test logs in
 * before it calls an action. `send` unpacks the answer and checks the parts that should hold for
 * each one.
 */
#include "localserver/ServerFixture.h"

#include "net/Crypto.h"
#include "net/Remoting.h"

#include <filesystem>

namespace localserver {
namespace {

// Objects become named members and arrays become elements, recursively. Null has no items, so
// default parameters go out as an empty array.
net::amf::Value toAmf(const Json& json) {
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_number())
        return json.get<double>();
    net::amf::Array array;
    for (const auto& [name, value] : json.items()) {
        if (json.is_object())
            array.members.push_back({name, toAmf(value)});
        else
            array.elements.push_back(toAmf(value));
    }
    return array;
}

} // namespace

// The random suffix keeps fixtures that run at the same time out of each other's folders.
ServerFixture::ServerFixture() : folder_(testing::TempDir() + "larkmoor-server-" + net::randomToken(8)) {
    restart();
}

ServerFixture::~ServerFixture() {
    // The server has to go before its folder is deleted; left to the member destructors, it would
    // still be running at that point.
    server_.reset();
    std::filesystem::remove_all(folder_);
}

void ServerFixture::restart() {
    // `emplace` destroys the old server before it builds the new one, so the two never share the
    // folder. The files stay, and so do the session and sequence number held by the fixture.
    server_.emplace(Options{.dataDir = folder_, .seed = 7});
    host_ = server_->url();
}

net::HttpResponse ServerFixture::fetch(net::HttpRequest request) {
    net::HttpResponse answer;
    transport_.send(std::move(request), [&](const net::HttpResponse& response) { answer = response; });
    if (!transport_.awaitAll(30))
        throw std::runtime_error("the server does not answer");
    // The callback runs inside `poll`, not during the wait, so `answer` is filled only after this
    // line.
    transport_.poll();
    return answer;
}

net::HttpResponse ServerFixture::get(const std::string& path) {
    return fetch({.url = host_ + path});
}

net::HttpResponse ServerFixture::post(const std::string& path, const net::Query& query) {
    return fetch({.method = net::Method::Post, .url = host_ + path + "?" + net::encodeQuery(query)});
}

bool ServerFixture::logIn(const std::string& script, char device, net::Query query) {
    query.emplace_back("lmc_id", std::string(40, device));
    const auto response = post("/lmc/code/" + script, query);
    // A refused login leaves the earlier user id and signature in place.
    if (response.ok()) {
        userId_ = Field::parse(response.body)["user_id"].text();
        signature_ = Field::parse(response.body)["user_sig"].text();
    }
    return response.ok();
}

bool ServerFixture::logInAsGuest(char device) {
    return logIn("login.php", device, {{"type", "guest"}});
}

bool ServerFixture::logInWithFacebook(const std::string& token) {
    // The user id is fetched with a token of its own, so a test can pass a bad `token` and still
    // send a matching id.
    const auto me = Field::parse(get("/graph/me?access_token=" + facebookToken()).body);
    return logIn("login.php", 'a',
                 {{"type", "fb"}, {"fb_user_id", me["id"].text()}, {"fb_access_token", token}});
}

bool ServerFixture::merge() {
    return logIn("merge.php", 'a', {{"type", "guest"}});
}

std::string ServerFixture::facebookToken() {
    const auto appId = Field::parse(post("/lmc/code/bootup.php").body)["fbook_appId"].text();
    return Field::parse(post("/graph/oauth/access_token", {{"client_id", appId}}).body)["access_token"]
        .text();
}

net::HttpRequest ServerFixture::gatewayCall(int sequence, const std::string& action,
                                            const Json& params) const {
    // The explicit `Json::array` calls matter: a plain brace list of pairs that begin with a
    // string would become a JSON object, as it is meant to for "meta".
    const Json envelope{{"meta", {{"user_sig", signature_}, {"trans_sig", sequence}, {"user_id", userId_}}},
                        {"requests", Json::array({Json::array({action, params})})}};
    return net::remoting::makeCall(host_ + "/lmc/gateway", "Process.action", toAmf(envelope));
}

Field ServerFixture::send(int sequence, const std::string& action, const Json& params) {
    const auto answer = net::remoting::readAnswer(fetch(gatewayCall(sequence, action, params)));
    if (answer.kind != net::remoting::Answer::Kind::Result)
        throw std::runtime_error(action + " has no result");
    // The server must echo the sequence number of the request.
    EXPECT_TRUE(*answer.value.member("meta")->member("trans_sig") == sequence);

    const auto* text = answer.value.member("response")->element(0);
    // Exactly one of the two may be there: a response text or an error.
    EXPECT_EQ(text == nullptr, answer.value.member("error") != nullptr);
    if (!text)
        return {};
    // The response is JSON text carried inside an AMF string, so it is parsed a second time.
    auto result = Field::parse(*text->as<std::string>());
    EXPECT_EQ(result["res_action"].text(), action);
    return result;
}

bool ServerFixture::refused(const std::string& action, const Json& params) {
    const Account before = server_->account();
    // The call must come first, as `&&` ensures; the account is then read again and compared with
    // the copy taken before.
    return !call(action, params).present() && server_->account() == before;
}

Json ServerFixture::bet(int room, int lines, double perLine) {
    const auto paylines = Json::parse(get("/res/paylines.json").body);
    // `lines` must not exceed the number of paylines served. The first ones are sent in full, not
    // as a count.
    return {{"bet_lines", Json(paylines.begin(), paylines.begin() + lines)},
            {"room_id", std::to_string(room)},
            {"bet_per_line", perLine}};
}

} // namespace localserver
