/*
 * Runs one libcurl request from start to end on a thread of its own. The thread sets the request
 * up, drives it until a result comes or the owner gives up, and stores the reply. The two threads
 * share only atomic flags while it runs: _abandoned tells the worker to stop, and _done hands
 * _response over to the owner.
 */
#include "platform/http/transfer.h"

#include <algorithm>

#include "platform/http/curl.h"

namespace http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kLongestSleepMilliseconds = 1000;

const Curl& curl() {
    return Curl::Get();
}

}  // namespace

void Transfer::CloseLoop::operator()(void* loop) const {
    curl().multi_cleanup(loop);
}

// _thread is declared last, so the loop and both flags exist before run() can touch them.
Transfer::Transfer(Request request)
    : _request(std::move(request)), _loop(curl().multi_init()), _thread([this] { run(); }) {}

Transfer::~Transfer() {
    // The flag comes before the wake-up, so that the woken loop sees it. The join must end before
    // the members go, since the thread still uses them.
    _abandoned = true;
    curl().multi_wakeup(_loop.get());
    _thread.join();
}

void Transfer::run() {
    CURL* request = curl().easy_init();
    curl_slist* headers = nullptr;
    if (_request.Body) headers = curl().slist_append(headers, ("Content-Type: " + _request.ContentType).c_str());
    curl().easy_setopt(request, CURLOPT_HTTPHEADER, headers);
    configure(request);

    const bool added = curl().multi_add_handle(_loop.get(), request) == CURLM_OK;
    const auto result = added ? static_cast<CURLcode>(waitForResult()) : CURLE_FAILED_INIT;
    if (result == CURLE_OK) {
        long status = 0;
        curl().easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
    } else {
        // The general text, since the detailed one quotes the address.
        _response = {.Error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl().easy_strerror(result)};
    }

    // The request leaves the loop before it is freed, and the headers go last because libcurl does
    // not copy the list. Setting _done comes after everything else, as the owner may move
    // _response away from then on.
    curl().multi_remove_handle(_loop.get(), request);
    curl().easy_cleanup(request);
    curl().slist_free_all(headers);
    _done = true;
}

// libcurl keeps a pointer to the body rather than a copy, so it reads from _request, which
// outlives the thread. The time limit is at least 1 ms, because 0 means no limit to libcurl.
void Transfer::configure(void* request) {
    const auto set = [&](CURLoption option, auto value) { curl().easy_setopt(request, option, value); };
    set(CURLOPT_URL, _request.Url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_DEFAULT_PROTOCOL, "https");
    // Plain HTTP is meant for this machine, and a proxy would carry it elsewhere in the clear.
    if (_request.Url.starts_with("http://")) set(CURLOPT_PROXY, "");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_request.TimeLimitSeconds * 1000)));
    set(CURLOPT_NOSIGNAL, 1L);
    // Without it, giving up waits for a name lookup that hangs.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    if (_request.Body) {
        set(CURLOPT_POSTFIELDS, _request.Body->data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body->size()));
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
}

int Transfer::waitForResult() {
    int running = 0;
    while (!_abandoned && curl().multi_perform(_loop.get(), &running) == CURLM_OK) {
        int queued = 0;
        // The loop holds a single request, so the first message is its result.
        if (const CURLMsg* finished = curl().multi_info_read(_loop.get(), &queued)) return finished->data.result;
        curl().multi_poll(_loop.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

// Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which run() reports
// as too large. With a limit of 10 and 8 bytes stored, 2 more fit and 3 do not.
std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    if (self._response.Body.size() + count > self._request.SizeLimit) return 0;
    self._response.Body.append(bytes, count);
    return count;
}

}  // namespace http
