#include "net/CurlTransport.h"

#include "net/curl/Worker.h"

#include <utility>

namespace net {

CurlTransport::CurlTransport() : CurlTransport(HttpLimits{}) {}

CurlTransport::CurlTransport(HttpLimits limits) : worker_(std::make_unique<curl::Worker>(limits)) {}

CurlTransport::~CurlTransport() = default;

void CurlTransport::send(HttpRequest request, Done done) {
    worker_->start(++sent_, std::move(request));
    callbacks_.emplace(sent_, std::move(done));
}

void CurlTransport::poll() {
    if (!std::exchange(awaited_, false))
        answers_.merge(worker_->takeAnswers());
    while (!answers_.empty()) {
        const auto answer = answers_.extract(answers_.begin());
        const auto callback = callbacks_.extract(answer.key());
        if (callback.mapped())
            callback.mapped()(answer.mapped());
    }
}

int CurlTransport::pending() const {
    return static_cast<int>(callbacks_.size());
}

bool CurlTransport::awaitAll(double seconds) {
    worker_->awaitAnswers(callbacks_.size() - answers_.size(), seconds);
    answers_.merge(worker_->takeAnswers());
    awaited_ = true;
    return answers_.size() == callbacks_.size();
}

} // namespace net
