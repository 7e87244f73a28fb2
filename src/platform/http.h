#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/task.h"

/// Requests that run beside the frames and end on the main thread. Certificates are checked. An address may hold a
/// secret, so none is ever logged or put into an error text. Cancelling the token ends the waiting task quietly.
namespace http {

struct Request {
    /// http or https. A redirection is followed only to https, and http never goes through a proxy.
    std::string Url;
    /// With a body the request is a POST, and redirections are not followed.
    std::optional<std::string> Body;
    std::string ContentType = "application/json";
    float TimeLimitSeconds = 15;
    /// The most bytes that the reply's body may have.
    std::size_t SizeLimit = 1 << 20;
};

struct Response {
    bool IsSuccess() const { return Status >= 200 && Status < 300; }
    /// As "NotFound"; the number for a status without a well-known name.
    std::string StatusName() const;

    /// 0 when no whole reply came; Error then says why.
    int Status = 0;
    std::string Body;
    std::string Error;
};

/// HTTPS, or plain HTTP to this very machine. Ask before sending a secret or trusting a reply.
bool IsSecure(std::string_view url);

/// Pass a named Request: g++ 12 destroys a braced one twice when it is written inside a co_await.
TaskOf<Response> Send(Request request, CancelToken token = CancelToken());
TaskOf<Response> Get(const std::string& url, const CancelToken& token = CancelToken());
TaskOf<Response> PostJson(const std::string& url, const std::string& json, const CancelToken& token = CancelToken());

}  // namespace http
