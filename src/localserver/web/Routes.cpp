#include "localserver/web/Routes.h"

#include "localserver/Backend.h"
#include "localserver/storage/Resources.h"

namespace localserver {
namespace {

WebAnswer answerErrorLog(Backend& backend, const WebRequest& request) {
    return backend.transaction([&] {
        backend.store.note(Journal::Errors, request.field("message"));
        return WebAnswer{"{}"};
    });
}

WebAnswer answerResource(std::string_view path) {
    auto bytes = readResource(path);
    if (!bytes)
        return failure(404, "no such file");
    const char* type = path.ends_with(".json")   ? "application/json"
                       : path.ends_with(".html") ? "text/html"
                                                 : "application/octet-stream";
    return {std::move(*bytes), type};
}

} // namespace

WebAnswer route(Backend& backend, const WebRequest& request) {
    constexpr std::string_view resources = "/res/", graph = "/graph/";
    const std::string_view path = request.path;
    if (path.starts_with(resources))
        return answerResource(path.substr(resources.size()));
    if (path.starts_with(graph))
        return answerGraph(backend, request, path.substr(graph.size()));

    if (request.method == net::Method::Post) {
        if (path == "/lmc/gateway")
            return answerGateway(backend, request);
        if (path == "/lmc/code/bootup.php")
            return answerBootup(backend, request);
        if (path == "/lmc/code/login.php")
            return answerLogin(backend, request);
        if (path == "/lmc/code/merge.php")
            return answerMerge(backend, request);
        if (path == "/lmc/code/error_log.php")
            return answerErrorLog(backend, request);
    }
    return failure(404, "no such address");
}

} // namespace localserver
