/*
 * Sends actions to the game server and routes the answers to the sender's handlers. An Lmc
 * collects handlers and options and passes them to a shared Call, which lives on by itself once
 * started. The Call waits for its predecessors in the queue, takes a number, sends, and repeats on
 * a time-out, a fault or a wrong number. It ends in deliver(), giveUp() or a lost connection, and
 * finish() comes before each of these to release the calls that wait. Requests belong to the
 * login, while handlers also need their owner alive.
 */
#include "game/core/Lmc.h"

#include "device/Alerts.h"
#include "engine/Clock.h"
#include "game/core/App.h"
#include "game/core/GlobalVars.h"
#include "game/core/LogError.h"
#include "net/Remoting.h"

#include <fmt/core.h>

#include <map>
#include <utility>

namespace game {

namespace amf = net::amf;

namespace {

// Counts repeats, not sends: with the first attempt a request goes out at most three times.
constexpr int allowedRetries = 2;

amf::Value textOrNull(const std::optional<std::string>& text) {
    return text ? amf::Value(*text) : amf::Value();
}

const amf::Value* present(const amf::Value* value) {
    return value && !value->isNull() ? value : nullptr;
}

// The number may come back as a number or as text, so both "12" and 12 match 12. A missing value
// matches nothing.
bool carriesNumber(const amf::Value* value, double number) {
    if (const auto* text = value ? value->as<std::string>() : nullptr)
        return net::parseNumber(*text) == number;
    return value && *value == amf::Value(number);
}

const std::string* errorMessage(const amf::Value& answer) {
    const amf::Value* error = answer.member("error");
    const amf::Value* message = error ? error->member("message") : nullptr;
    return message ? message->as<std::string>() : nullptr;
}

} // namespace

/// Kept alive by its time-out and by the sends that are out, or by the calls that it waits for.
class Lmc::Call : public std::enable_shared_from_this<Call> {
public:
    Call(App& app, Lifetime owner) : app_(app), owner_(std::move(owner)) {}

    std::map<LmcUserEvent, std::function<void(const Field&)>> handlers;
    Callback connectionLost, noResult;
    bool leadsToLogout = false;

    // Counts the predecessors that are still unfinished and begins at once if there are none. Null
    // entries stand for calls that are already gone.
    void start(std::string action, std::optional<amf::Members> parameters,
               const std::vector<std::shared_ptr<Call>>& predecessors) {
        action_ = std::move(action);
        parameters_ = std::move(parameters);
        for (const auto& predecessor : predecessors)
            if (predecessor && predecessor->unfinished_.alive()) {
                // The predecessor now owns a reference to this call, which keeps it alive while it
                // has neither a timer nor a send.
                predecessor->successors_.push_back(shared_from_this());
                ++awaited_;
            }
        if (awaited_ == 0)
            begin();
    }

private:
    void begin() {
        // The number is taken when the call begins, not when it is queued, so numbers follow the
        // order of sending. Repeats keep it.
        mySeqId_ = ++app_.globals.seq_id;
        send();
    }

    void finish() {
        callTimer_.cancel();
        // Marked as finished before the successors begin, so a call queued from now on does not
        // wait for this one.
        unfinished_ = {};
        // The list is emptied as it is taken, which also drops the references to the successors. A
        // call that waits for three others begins when the third of them finishes.
        for (const auto& next : std::exchange(successors_, {}))
            if (--next->awaited_ == 0)
                next->begin();
    }

    // Built afresh for each attempt, so a repeat carries the current signature and user id along
    // with its new retry count.
    amf::Value envelope() const {
        const GlobalVars& globals = app_.globals;
        const amf::Array meta{.members = {{"ts", "20:10:19"},
                                          {"user_sig", textOrNull(globals.USER_SIG)},
                                          {"trans_sig", mySeqId_},
                                          {"flash_version", "1"},
                                          {"retry", retries_},
                                          {"user_id", textOrNull(globals.LMG_USER_LOGINID)},
                                          {"device", globals.DEVICE_TYPE},
                                          {"build", GlobalVars::BUILD_MAJOR},
                                          {"build_minor", GlobalVars::BUILD_MINOR},
                                          {"device_version", globals.DEVICE_VERSION},
                                          {"lang", globals.LANG}}};
        amf::Array request{.elements = {action_}};
        // A call without parameters sends the action alone; an empty set of parameters would still
        // add an empty array.
        if (parameters_)
            request.elements.emplace_back(amf::Array{.members = *parameters_});
        return amf::Array{.members = {{"meta", meta}, {"requests", amf::Array{.elements = {request}}}}};
    }

    void send() {
        const BootupConfig& config = app_.globals.data;
        const int seconds = action_ == "Istore.get" ? config.AMF_ISTORE_DELAY : config.AMF_DEFAULT_DELAY;
        // The time-out is set before the request goes out, because receive() ignores an answer
        // that finds no running timer. Timer and answer both hang on the login, so a logout
        // silences them together.
        callTimer_ = app_.clock.after(app_.login, seconds, [self = shared_from_this()] { self->resend(); });
        app_.http.send(net::remoting::makeCall(config.gatewayUrl, "Process.action", envelope()),
                       app_.login.guard([self = shared_from_this()](const net::HttpResponse& response) {
                           self->receive(net::remoting::readAnswer(response));
                       }));
    }

    // Reached from the time-out as well as from a bad answer, in which case the timer is still
    // running and must be stopped.
    void resend() {
        callTimer_.cancel();
        // With a time-out of 4 seconds and no answer at all, the attempts end after about 12
        // seconds: the third time-out raises retries_ to 3 and gives up.
        if (++retries_ > allowedRetries) {
            finish();
            if (leadsToLogout)
                showConnectionLost(app_);
            tell(connectionLost);
            return;
        }
        app_.log.logError(fmt::format("AMF Error :: {} :: retry {}", action_, retries_));
        send();
    }

    // Attempts share one number, so a late answer to an earlier one is accepted while the timer of
    // a later one runs.
    void receive(const net::remoting::Answer& answer) {
        using Kind = net::remoting::Answer::Kind;
        // Without a time-out the request is over. What is no answer at all is left to the time-out.
        if (!callTimer_.running() || answer.kind == Kind::Broken)
            return;
        if (answer.kind == Kind::Fault)
            return resend();

        const amf::Value* meta = present(answer.value.member("meta"));
        const amf::Value* response = present(answer.value.member("response"));
        const std::string* message = errorMessage(answer.value);
        // The number is compared only when the answer has both parts. An answer that lacks one is
        // not repeated but goes on to giveUp() below.
        if (meta && response && !carriesNumber(meta->member("trans_sig"), mySeqId_)) {
            resend();
            if (message)
                app_.log.logError("AMF Error: " + *message);
            return;
        }

        // Successors are sent here, before this answer's handlers run, so they can't build on what
        // those handlers write.
        finish();
        // The result is JSON text in the first element of the response; a value of another type
        // counts as no result.
        const amf::Value* result = meta && response ? response->element(0) : nullptr;
        if (const auto* json = result ? result->as<std::string>() : nullptr)
            deliver(*json);
        else
            giveUp("AMF Error: " + (message ? *message : "respone is missing and Error Message is missing"));
    }

    // Exceptions from parsing, from the check of the action and from the handlers end alike in
    // giveUp(), so none reaches the transport.
    void deliver(const std::string& json) {
        try {
            const Field data = Field::parse(json);
            const std::string resAction = data["res_action"].text();
            const std::string unmatched = "AMF Error: unable to match the response action :: " + resAction;
            // The sender of one action has no use for the answer of another.
            if (!handlers.empty() && resAction != action_ && !awaits(resAction))
                throw BadData(unmatched);
            if (!raise(resAction, data))
                app_.log.logError(unmatched);
        } catch (const std::exception& fault) {
            // The request is over: whatever a handler throws leaves its sender without an answer.
            giveUp(fault.what());
        } catch (...) {
            giveUp("AMF Error: the answer's handler failed");
        }
    }

    // An answer may name another action than the request did, as long as the table ties it to an
    // event that has a handler.
    bool awaits(std::string_view resAction) const {
        for (const AnswerRow& row : answerTable())
            if (row.resAction == resAction && handlers.contains(row.event))
                return true;
        return false;
    }

    /// False for an action that the table does not know.
    bool raise(std::string_view resAction, const Field& data) {
        bool known = false;
        // The loop does not stop at a match, so an action with several rows raises the event of
        // each.
        for (const auto& [action, event] : answerTable()) {
            if (action != resAction)
                continue;
            known = true;
            // Stored ahead of the handler, which can then read it, and also when no handler is set
            // or the owner is gone.
            if (event == LmcUserEvent::LMC_LOGINBONUS_RECEIVED)
                app_.globals.LMC_BONUSTIME_LEFT = data["bonus_time_left"].number();
            // The owner is asked again for each row, since an earlier handler may have ended it.
            if (handlers.contains(event) && owner_.alive())
                handlers[event](data);
        }
        return known;
    }

    void giveUp(const std::string& reason) {
        app_.log.logError(reason);
        // Holds the app and a copy of the flag but not the call, which may be gone by the time OK
        // is pressed.
        const auto onOk = [&app = app_, logout = leadsToLogout] {
            if (logout)
                app.navigate("logout");
        };
        app_.device.alerts.show(app_.login,
                                {"Oops! Something Went Wrong", "Please reload the app", {{"OK", onOk}}});
        tell(noResult);
    }

    void tell(const Callback& handler) const {
        if (handler && owner_.alive())
            handler();
    }

    App& app_;
    Lifetime owner_;
    // Dead once finish() has run or the login has ended; in both cases later calls stop waiting
    // for this one. It is set from app_, which must stay declared above it.
    Lifetime unfinished_ = app_.login.lifetime();
    /// Those that wait for this one, and the number of those that this one waits for.
    std::vector<std::shared_ptr<Call>> successors_;
    int awaited_ = 0;
    std::string action_;
    std::optional<amf::Members> parameters_;
    int mySeqId_ = 0;
    int retries_ = 0;
    Timer callTimer_;
};

// Takes the owner's lifetime, not the owner: when the screen goes, the request runs on and its
// handlers stay silent.
Lmc::Lmc(App& app, const Scope& owner) : call_(std::make_shared<Call>(app, owner.lifetime())) {}

// There is one handler per event, so a second one for the same event replaces the first.
Lmc& Lmc::on(LmcUserEvent event, std::function<void(const Field&)> handler) {
    call_->handlers[event] = std::move(handler);
    return *this;
}

Lmc& Lmc::onConnectionLost(Callback handler) {
    call_->connectionLost = std::move(handler);
    return *this;
}

Lmc& Lmc::onNoResult(Callback handler) {
    call_->noResult = std::move(handler);
    return *this;
}

// Overwrites both failure handlers, so a special one for either case has to be set after it.
Lmc& Lmc::onFailure(const Callback& handler) {
    return onConnectionLost(handler).onNoResult(handler);
}

Lmc& Lmc::orLogout() {
    call_->leadsToLogout = true;
    return *this;
}

// The queue is kept by address and first used in send(), so it must still exist when makeCall()
// runs. Of inTurn() and alongside(), the last one called counts.
Lmc& Lmc::inTurn(Queue& queue) {
    queue_ = &queue;
    alongside_ = false;
    return *this;
}

Lmc& Lmc::alongside(Queue& queue) {
    queue_ = &queue;
    alongside_ = true;
    return *this;
}

void Lmc::makeCall(const std::string& action, amf::Members parameters) {
    send(action, std::move(parameters));
}

void Lmc::makeCall(const std::string& action) {
    send(action, std::nullopt);
}

// A call in turn waits for the last such call and for those put alongside since; a call alongside
// waits for the last one in turn alone. With A in turn, B and C alongside and D in turn, B and C
// may overlap after A, and D waits for A, B and C.
void Lmc::send(const std::string& action, std::optional<amf::Members> parameters) {
    std::vector<std::shared_ptr<Call>> predecessors;
    if (queue_) {
        auto& alongside = queue_->alongside_;
        // The queue holds its calls weakly, so entries of calls that are gone are swept out here
        // to keep the list short.
        std::erase_if(alongside, [](const std::weak_ptr<Call>& call) { return call.expired(); });
        predecessors.push_back(queue_->last_.lock());
        if (alongside_) {
            alongside.push_back(call_);
        } else {
            for (const std::weak_ptr<Call>& call : alongside)
                predecessors.push_back(call.lock());
            alongside.clear();
            // Set after last_ was read above, or the call would wait for itself and never begin.
            queue_->last_ = call_;
        }
    }
    call_->start(action, std::move(parameters), predecessors);
}

// The logout starts when the player presses OK, not when the alert appears. resend() shows it for
// calls marked with orLogout(), before it tells their connectionLost handler.
void showConnectionLost(App& app) {
    app.device.alerts.show(app.login, {"Internet Connection Lost",
                                       "Please reconnect to your internet and try again.",
                                       {{"OK", [&app] { app.navigate("logout"); }}}});
}

} // namespace game
