#pragma once

#include <functional>

#include "platform/fields.h"
#include "platform/http.h"

namespace Karvel::NetworkHelper {

/// Sends a GET. By default the platform's HTTP layer, for the whole run.
using Client = std::function<TaskOf<http::Response>(const std::string& uri, const CancelToken& token)>;
/// In place of the default client, for the rest of the run.
void UseClient(Client client);

/// Always ends with a response, whatever its status. After a transport failure, a cancellation or a client that
/// throws, it holds an Error.
TaskOf<http::Response> GetAsync(std::string uri, CancelToken token = CancelToken());

/// The body's JSON, less the members that are null. Throws ContentError when it is not JSON.
Node ReadJsonContent(const http::Response& response);

/// Unknown members are ignored and missing ones keep their defaults. Throws ContentError on any other mismatch.
template <class Record>
Record DeserializeJsonContent(const http::Response& response) {
    return FromNode<Record>(ReadJsonContent(response));
}

}  // namespace Karvel::NetworkHelper
