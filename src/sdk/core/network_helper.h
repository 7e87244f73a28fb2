#pragma once

#include "platform/fields.h"
#include "platform/http.h"

namespace Karvel::NetworkHelper {

/// Always ends with a response, whatever its status. After a transport failure or a cancellation it holds an Error.
TaskOf<http::Response> GetAsync(std::string uri, CancelToken token = CancelToken());

/// The body's JSON, less the members that are null. Throws ContentError when it is not JSON.
Node ReadJsonContent(const http::Response& response);

/// Unknown members are ignored and missing ones keep their defaults. Throws ContentError on any other mismatch.
template <class Record>
Record DeserializeJsonContent(const http::Response& response) {
    return FromNode<Record>(ReadJsonContent(response));
}

}  // namespace Karvel::NetworkHelper
