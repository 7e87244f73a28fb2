#pragma once

#include <curl/curl.h>

namespace http {

/// The calls of libcurl. It is loaded with the first request rather than linked: with the thirty libraries behind it,
/// it would add to the memory and the launch of every game, most of which never send one.
class Curl {
    template <class Function>
    Function* find(const char* name) const {
        return reinterpret_cast<Function*>(addressOf(name));
    }
    static void* addressOf(const char* name);

    Curl();

public:
    /// Throws when the library is not installed.
    static const Curl& Get();

#define CURL_CALL(name) decltype(curl_##name)* const name = find<decltype(curl_##name)>("curl_" #name)
    CURL_CALL(global_init);
    CURL_CALL(easy_init);
    CURL_CALL(easy_setopt);
    CURL_CALL(easy_getinfo);
    CURL_CALL(easy_strerror);
    CURL_CALL(easy_cleanup);
    CURL_CALL(multi_init);
    CURL_CALL(multi_add_handle);
    CURL_CALL(multi_perform);
    CURL_CALL(multi_poll);
    CURL_CALL(multi_wakeup);
    CURL_CALL(multi_info_read);
    CURL_CALL(multi_remove_handle);
    CURL_CALL(multi_cleanup);
    CURL_CALL(slist_append);
    CURL_CALL(slist_free_all);
#undef CURL_CALL
};

}  // namespace http
