#pragma once

#include "platform/task.h"

/// The store's in-app review.
namespace Karvel::Review {

/// Runs one flow at a time; a request during one is refused.
void RequestReview();
/// The same flow to be awaited, whether or not another is running.
Task PrepareAndDisplay();

}  // namespace Karvel::Review
