/*
 * Keeps shutdown steps in a list made on first use, and runs them in the order added without
 * removing them.
 */
#include "engine/scene/per_run.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& steps() {
    static std::vector<std::function<void()>> all;
    return all;
}
}  // namespace

void AtEveryShutdown(std::function<void()> step) { steps().push_back(std::move(step)); }

void RunShutdownSteps() {
    for (const auto& step : steps()) step();
}
