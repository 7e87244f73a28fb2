#include "sdk/core/network_helper.h"

namespace Karvel::NetworkHelper {
namespace {

void dropNullMembers(Node& node) {
    if (!node.IsMap()) return;
    std::erase_if(node.Items(), [](const Node& member) { return member.IsNull(); });
    for (Node& member : node.Items()) dropNullMembers(member);
}

}  // namespace

TaskOf<http::Response> GetAsync(std::string uri, CancelToken token) {
    // Awaiting the request itself would end this task, and its caller's, along with a cancelled request.
    const TaskOf<http::Response> request = http::Get(uri, token);
    co_await Until([&] { return token.IsCancelled() || !request.IsRunning(); });
    if (token.IsCancelled()) co_return http::Response{.Error = "the request was cancelled"};
    co_return co_await request;
}

Node ReadJsonContent(const http::Response& response) {
    Node json = ParseJson(response.Body);
    dropNullMembers(json);
    return json;
}

}  // namespace Karvel::NetworkHelper
