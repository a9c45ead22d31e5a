#pragma once

#include "net/Http.h"
#include "net/HttpLimits.h"

#include <curl/curl.h>

#include <memory>

namespace net::curl {

template <class Handle, auto release>
struct Releaser {
    void operator()(Handle* handle) const { release(handle); }
};

template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, Releaser<Handle, release>>;

/// One request, which runs as part of `multi` for as long as this lives.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, HttpLimits limits);
    Transfer(const Transfer&) = delete;
    ~Transfer();

    /// False when libcurl refused the request or one of its safeguards; no result will come then.
    bool started() const { return started_; }
    CURL* handle() const { return easy_.get(); }
    HttpResponse finish(CURLcode result);

private:
    template <class Value>
    bool set(CURLoption option, Value value) {
        return curl_easy_setopt(handle(), option, value) == CURLE_OK;
    }
    bool setSafeguards();
    bool setRoute();
    bool setContent();
    void addHeader(const std::string& line);
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    CURLM* multi_;
    HttpRequest request_;
    HttpLimits limits_;
    std::string received_;
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    bool started_ = false;
};

} // namespace net::curl
