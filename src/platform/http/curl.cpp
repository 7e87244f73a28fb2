/*
 * Loads libcurl when the first request needs it and looks each call up by name into one table that
 * the whole process shares.
 */
#include "platform/http/curl.h"

#include <dlfcn.h>

#include <stdexcept>

namespace http {

const Curl& Curl::Get() {
    static const Curl curl;
    return curl;
}

Curl::Curl() {
    global_init(CURL_GLOBAL_DEFAULT);
}

void* Curl::addressOf(const char* name) {
    // The outcome is kept even when it is null, so a failed load is not tried again.
    static void* const library = dlopen("libcurl.so.4", RTLD_NOW);
    void* address = library ? dlsym(library, name) : nullptr;
    if (!address) throw std::runtime_error("No request can be sent: install the package libcurl4.");
    return address;
}

}  // namespace http
