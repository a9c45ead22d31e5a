/*
 * Logs the player in to the Graph host, sends requests with the resulting token and turns each
 * response into a Field. login tries a token it already has and falls back on the dialog of
 * askToLogIn; both paths set token_, which graph then attaches. Every HTTP request leaves through
 * send, which applies the time limit and readAnswer.
 */
#include "device/desktop/GraphBridge.h"

#include "device/Links.h"
#include "device/TimedRequest.h"
#include "device/desktop/DialogQueue.h"

#include <fmt/core.h>

#include <algorithm>

// The callbacks here may hold a caller's scope by reference: none of them runs once that scope has ended.

namespace device {

namespace {

constexpr double timeOutSeconds = 10;

DialogTheme facebookTheme() {
    return {.accent = 0x2B62C9, .banner = "Facebook"};
}

// A response that is not ok and one that carries an "error" member both give an empty Field, so
// callers need to look only at the answer.
net::Field readAnswer(const net::HttpResponse& response) {
    const net::Field answer = response.ok() ? net::Field::tryParse(response.body) : net::Field();
    return answer["error"].present() ? net::Field() : answer;
}

std::string describeRecipients(const std::string& ids) {
    if (ids.empty())
        return "To your friends";
    // The ids are separated by commas, so there is one more id than commas: "12,57,90" has two and
    // gives "To 3 friends". An empty list would count as 1, hence the test before.
    const auto count = std::ranges::count(ids, ',') + 1;
    return count == 1 ? "To 1 friend" : fmt::format("To {} friends", count);
}

} // namespace

GraphBridge::GraphBridge(engine::Clock& clock, net::HttpTransport& transport, DialogQueue& dialogs,
                         Links& links, std::string graphHost)
    : clock_(clock), transport_(transport), dialogs_(dialogs), links_(links), host_(std::move(graphHost)) {}

void GraphBridge::login(const engine::Scope& scope, const std::string& appId, const std::string& permission,
                        const std::string& keptToken, std::function<void(Login)> done) {
    const net::Query grant{{"client_id", appId}, {"scope", permission}};
    // A token from this run goes before the one the caller kept. With neither there is nothing to
    // try, and the dialog comes at once.
    const std::string token = token_.empty() ? keptToken : token_;
    if (token.empty())
        return askToLogIn(scope, grant, std::move(done));

    send(scope, makeRequest(net::Method::Get, "me", {}, token),
         [this, &scope, grant, token, done = std::move(done)](const net::Field& me) {
             // Any failed answer drops the token and leads to the dialog, not only a refused one.
             token_ = me.present() ? token : "";
             if (me.present())
                 done(Login::Granted);
             else
                 askToLogIn(scope, grant, done);
         });
}

void GraphBridge::askToLogIn(const engine::Scope& scope, const net::Query& grant,
                             std::function<void(Login)> done) {
    // Runs when the player presses Continue. An answer without "access_token" leaves token_ empty,
    // and that is what tells Failed from Granted.
    const auto requestToken = [this, &scope, grant, done] {
        send(scope, {net::Method::Post, host_ + "/oauth/access_token?" + net::encodeQuery(grant)},
             [this, done](const net::Field& answer) {
                 token_ = answer["access_token"].textOr("");
                 done(token_.empty() ? Login::Failed : Login::Granted);
             });
    };
    dialogs_.show(scope,
                  {.title = "Log in with Facebook",
                   .message = "Larkmoor Vedovo will receive your name, your profile picture and your list of "
                              "friends.",
                   .buttons = {{"Cancel", [done] { done(Login::Cancelled); }}, {"Continue", requestToken}}},
                  facebookTheme());
}

void GraphBridge::logout() {
    token_.clear();
}

void GraphBridge::graph(const engine::Scope& scope, net::Method method, const std::string& path,
                        const net::Query& parameters, Answered done) {
    // Calling an empty std::function throws, so a caller without interest in the answer, such as
    // showAppRequest, gets one that does nothing.
    send(
        scope, makeRequest(method, path, parameters, token_),
        done ? std::move(done) : [](const net::Field&) {});
}

void GraphBridge::showAppRequest(const engine::Scope& scope, const AppRequest& request) {
    const net::Query fields{{"message", request.message},
                            {"title", request.title},
                            {"data", request.data},
                            {"to", request.recipients}};
    // Holds its own copy of the fields, as the request may be gone when the player presses Send.
    // The token is read only then, too.
    const auto post = [this, &scope, fields] {
        graph(scope, net::Method::Post, "me/apprequests", fields, {});
    };
    dialogs_.show(scope,
                  {.title = request.title,
                   .message = request.message + "\n" + describeRecipients(request.recipients),
                   .buttons = {{"Cancel"}, {"Send", post}}},
                  facebookTheme());
}

void GraphBridge::showPage(const std::string& pageId) {
    links_.open("https://www.facebook.com/" + net::percentEncode(pageId));
}

net::HttpRequest GraphBridge::makeRequest(net::Method method, const std::string& path, net::Query parameters,
                                          const std::string& token) const {
    // The token is a parameter because login tries one before it is in token_. A Get carries all
    // in the URL, so "me" without parameters ends in "/me?access_token=" and the token; other
    // methods send the same fields as a form body.
    parameters.emplace_back("access_token", token);
    const std::string url = host_ + "/" + path, fields = net::encodeQuery(parameters);
    if (method == net::Method::Get)
        return {method, url + "?" + fields};
    return {method, url, fields, "application/x-www-form-urlencoded"};
}

void GraphBridge::send(const engine::Scope& scope, net::HttpRequest request, Answered done) {
    sendTimed(clock_, transport_, scope, timeOutSeconds, std::move(request),
              [done = std::move(done)](const net::HttpResponse& response) { done(readAnswer(response)); });
}

} // namespace device
