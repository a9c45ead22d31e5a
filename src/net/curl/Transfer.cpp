/*
 * Wraps one request in a libcurl easy handle and joins it to a multi handle that the caller
 * drives. The constructor sets every option and adds the handle last; `receive` then gathers the
 * body while the transfer runs, and `finish` turns the outcome into a response. libcurl keeps
 * pointers to this object and to the request's body, so both must stay in place until the handle
 * is removed.
 */
#include "net/curl/Transfer.h"

#include <arpa/inet.h>

#include <string_view>

namespace net::curl {
namespace {

constexpr const char* schemes = "http,https";
constexpr const char* loopbackHosts = "localhost,127.0.0.0/8,::1";
constexpr long maxRedirects = 5;

bool isLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* name = nullptr;
    // A URL that can't be parsed counts as not local and gets the ordinary route.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK)
        return false;
    const Owned<char, curl_free> owner(name);
    if (in_addr address{}; inet_pton(AF_INET, name, &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    const std::string_view host = name;
    // libcurl gives an IPv6 host with its brackets.
    return host == "localhost" || host == "[::1]";
}

} // namespace

Transfer::Transfer(CURLM* multi, HttpRequest request, HttpLimits limits)
    : multi_(multi), request_(std::move(request)), limits_(limits) {
    // The first refusal ends the chain, so a handle that lacks any of its options never joins the
    // multi handle.
    started_ = easy_ && setSafeguards() && setRoute() && setContent() &&
               curl_multi_add_handle(multi_, handle()) == CURLM_OK;
}

Transfer::~Transfer() {
    // Must happen before the members go, as the easy handle may not be cleaned up while it still
    // belongs to the multi handle.
    if (started_)
        curl_multi_remove_handle(multi_, handle());
}

// A failed transfer gives a default response, without the part of the body that came. The body is
// moved out, so this is to be called once.
HttpResponse Transfer::finish(CURLcode result) {
    long status = 0;
    if (result != CURLE_OK || curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status) != CURLE_OK)
        return {};
    return {static_cast<int>(status), std::move(received_)};
}

bool Transfer::setSafeguards() {
    // The timeout covers the whole transfer, redirects included. Without `CURLOPT_NOSIGNAL`
    // libcurl may use signals for timeouts, which doesn't suit a program with several threads.
    return set(CURLOPT_PROTOCOLS_STR, schemes) && set(CURLOPT_REDIR_PROTOCOLS_STR, schemes) &&
           set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
           set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.seconds * 1000)) && set(CURLOPT_NOSIGNAL, 1L) &&
           // Ending a transfer must not wait for a name server that does not answer.
           set(CURLOPT_QUICK_EXIT, 1L);
}

bool Transfer::setRoute() {
    // On loopback a new connection costs next to nothing, while an idle one ties up a thread of the server.
    if (isLoopback(request_.url) && !(set(CURLOPT_NOPROXY, loopbackHosts) && set(CURLOPT_FORBID_REUSE, 1L)))
        return false;
    return set(CURLOPT_URL, request_.url.c_str()) && set(CURLOPT_TCP_NODELAY, 1L) &&
           set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, maxRedirects);
}

bool Transfer::setContent() {
    // Without a value this turns off "100-continue", which costs a round trip.
    addHeader("Expect:");
    if (!request_.contentType.empty())
        addHeader("Content-Type: " + request_.contentType);
    // libcurl doesn't copy the body, hence the pointer into `request_`. The explicit size lets it
    // contain zero bytes.
    if (request_.method == Method::Post &&
        !(set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size())) &&
          set(CURLOPT_POSTFIELDS, request_.body.c_str())))
        return false;
    return set(CURLOPT_HTTPHEADER, headers_.get()) && set(CURLOPT_WRITEFUNCTION, &receive) &&
           set(CURLOPT_WRITEDATA, this);
}

void Transfer::addHeader(const std::string& line) {
    curl_slist* const head = curl_slist_append(headers_.get(), line.c_str());
    // Appending to a list returns the same head, and resetting to that would free the list in use.
    if (!headers_)
        headers_.reset(head);
}

std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Checked before appending, so `received_` never passes the limit. The error makes libcurl end
    // the transfer, and `finish` then drops what came.
    if (self.received_.size() + count > self.limits_.answerBytes)
        return CURL_WRITEFUNC_ERROR;
    self.received_.append(bytes, count);
    return count;
}

} // namespace net::curl
