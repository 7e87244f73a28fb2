#pragma once

/// Holds nothing: each day and each chest has a key of its own in the save store.
class CalendarStorage {};

namespace Core {

struct Data {
    ::CalendarStorage CalendarStorage;
};

}  // namespace Core
