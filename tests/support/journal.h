#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/node.h"

/// What one service has got, by a data folder's events.jsonl: each event's name, and after a blank its data, if any.
inline std::vector<std::string> JournalOf(const std::filesystem::path& dataFolder, std::string_view service) {
    std::vector<std::string> events;
    std::ifstream file(dataFolder / "events.jsonl");
    for (std::string line; std::getline(file, line);) {
        const Node entry = ParseJson(line);
        if (entry.At("service").AsText() != service) continue;
        const Node* data = entry.Find("data");
        events.push_back(entry.At("event").AsText() + (data ? " " + ToJson(*data) : ""));
    }
    return events;
}
