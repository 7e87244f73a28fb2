/*
 * Passes on the platform's reachability answer, asked again at each call.
 */
#pragma once

#include "platform/device.h"

namespace CheckInternet {

inline bool State() {
    return device::IsReachable();
}

}  // namespace CheckInternet
