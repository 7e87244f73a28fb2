#pragma once

#include <httplib.h>

#include <future>
#include <thread>

/// An HTTP server on a free port of this machine. Add its routes, then start it. Its handlers run on other threads, so
/// declare it after whatever they use.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        _closing.set_value();
        stop();
    }

    void Start() {
        set_keep_alive_max_count(1);
        _port = bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    /// For a handler that never answers: returns only when the server closes.
    void Hang() const { _closed.wait(); }

private:
    std::promise<void> _closing;
    std::shared_future<void> _closed = _closing.get_future();
    int _port = 0;
    std::jthread _thread;
};
