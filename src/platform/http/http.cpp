/*
 * Turns a request into a task that the main thread awaits while a Transfer does the work on its
 * own thread. Get and PostJson only fill in a Request and pass it to Send. IsSecure is a check for
 * callers, and Send does not consult it.
 */
#include "platform/http.h"

#include "platform/http/transfer.h"

namespace http {
namespace {

bool isLoopback(std::string_view authority) {
    const size_t colon = authority.find_last_not_of("0123456789");
    if (colon != std::string_view::npos && authority[colon] == ':') authority = authority.substr(0, colon);
    return authority == "localhost" || authority == "127.0.0.1" || authority == "[::1]";
}

}  // namespace

bool IsSecure(std::string_view url) {
    constexpr std::string_view kPlain = "http://";
    if (!url.starts_with(kPlain)) return url.starts_with("https://");
    url.remove_prefix(kPlain.size());
    return isLoopback(url.substr(0, url.find_first_of("/?#")));
}

std::string Response::StatusName() const {
    switch (Status) {
        case 200: return "OK";
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 405: return "MethodNotAllowed";
        case 408: return "RequestTimeout";
        case 410: return "Gone";
        case 429: return "TooManyRequests";
        case 500: return "InternalServerError";
        case 501: return "NotImplemented";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        case 504: return "GatewayTimeout";
        default: return std::to_string(Status);
    }
}

TaskOf<Response> Send(Request request, CancelToken token) {
    // With a token that is already cancelled the task ends here, before a thread is started.
    if (token.IsCancelled()) co_await NextFrame(token);
    // Lives in the coroutine's frame, so a task that ends during the wait destroys it and thereby
    // abandons the request.
    Transfer transfer(std::move(request));
    co_await Until([&transfer] { return transfer.Done(); }, token);
    co_return transfer.TakeResponse();
}

TaskOf<Response> Get(const std::string& url, const CancelToken& token) {
    return Send({.Url = url}, token);
}

TaskOf<Response> PostJson(const std::string& url, const std::string& json, const CancelToken& token) {
    return Send({.Url = url, .Body = json}, token);
}

}  // namespace http
