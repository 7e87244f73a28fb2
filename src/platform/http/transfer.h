#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/http.h"

namespace http {

/// One request on a thread of its own, since name lookups and certificate checks take longer than a frame.
/// Destroying it abandons the request at once.
class Transfer {
public:
    explicit Transfer(Request request);
    ~Transfer();

    bool Done() const { return _done; }
    /// Only once Done.
    Response TakeResponse() { return std::move(_response); }

private:
    struct CloseLoop {
        void operator()(void* loop) const;
    };

    void run();
    void configure(void* request);
    int waitForResult();
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    const Request _request;
    Response _response;
    std::unique_ptr<void, CloseLoop> _loop;
    std::atomic<bool> _abandoned = false;
    std::atomic<bool> _done = false;
    std::thread _thread;
};

}  // namespace http
