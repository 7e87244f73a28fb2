#pragma once

#include <vector>

class Node;

// The answers of `ui`, `state` and `perf`.
void ReportUi(Node& answer);
void ReportState(Node& answer);
void ReportCost(std::vector<float> frameMilliseconds, Node& answer);
