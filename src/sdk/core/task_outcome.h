#pragma once

#include "platform/task.h"

namespace Karvel {

/// Whether the task came to its end. One that stopped short threw (what it threw is logged), lost its owner or met a
/// cancelled wait; `co_await` on such a task would end the waiting task as well, so wait for it with Until and ask
/// this.
inline bool HasFinished(const detail::TaskHandle& task) {
    return !task.IsRunning() && task.await_ready();
}

}  // namespace Karvel
