#include "sdk/core/network_helper.h"

#include "platform/app_state.h"

namespace Karvel::NetworkHelper {
namespace {

struct Shared {
    Client Send = http::Get;
};

void dropNullMembers(Node& node) {
    if (!node.IsMap()) return;
    std::erase_if(node.Items(), [](const Node& member) { return member.IsNull(); });
    for (Node& member : node.Items()) dropNullMembers(member);
}

/// Empty, with the reason in `failure`, when the client throws at once.
std::optional<TaskOf<http::Response>> send(const std::string& uri, const CancelToken& token, std::string& failure) {
    try {
        return AppState<Shared>().Send(uri, token);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "the request could not be sent";
    }
    return std::nullopt;
}

}  // namespace

void UseClient(Client client) {
    AppState<Shared>().Send = std::move(client);
}

TaskOf<http::Response> GetAsync(std::string uri, CancelToken token) {
    std::string failure;
    const std::optional<TaskOf<http::Response>> request = send(uri, token, failure);
    if (!request) co_return http::Response{.Error = failure};
    // Awaiting the request itself would end this task, and its caller's, along with a request that is cancelled or
    // throws, as the HTTP layer does when it cannot load its library.
    co_await Until([&] { return token.IsCancelled() || !request->IsRunning(); });
    if (token.IsCancelled()) co_return http::Response{.Error = "the request was cancelled"};
    if (!request->HasFinished()) co_return http::Response{.Error = "the request could not be sent"};
    co_return co_await *request;
}

Node ReadJsonContent(const http::Response& response) {
    Node json = ParseJson(response.Body);
    dropNullMembers(json);
    return json;
}

}  // namespace Karvel::NetworkHelper
