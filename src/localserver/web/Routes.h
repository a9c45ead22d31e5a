#pragma once

#include "localserver/web/HttpHost.h"

namespace localserver {

struct Backend;

/// Answers any request: with a file, a line in the error log, or by way of one of those below.
WebAnswer route(Backend& backend, const WebRequest& request);

WebAnswer answerBootup(Backend& backend, const WebRequest& request);
WebAnswer answerLogin(Backend& backend, const WebRequest& request);
/// Joins the device's guest to the Facebook player who last logged in on it; both roads then lead there.
WebAnswer answerMerge(Backend& backend, const WebRequest& request);
/// The remoting gateway. An action runs at most once for each sequence number of a login.
WebAnswer answerGateway(Backend& backend, const WebRequest& request);
/// `path` is what follows "/graph/".
WebAnswer answerGraph(Backend& backend, const WebRequest& request, std::string_view path);

} // namespace localserver
