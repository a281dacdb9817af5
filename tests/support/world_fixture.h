#pragma once

#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"

/// A fresh world on a stepped clock, with a fixed seed; any error logged fails the test unless it is taken.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        World::Shutdown();
        Random::Seed(1);
        Log::TakeErrors();
    }
    void TearDown() override {
        World::Shutdown();
        const auto errors = Log::TakeErrors();
        if (expectErrors) return;
        for (const auto& line : errors) ADD_FAILURE() << "error logged: " << line;
    }
    /// Runs frames of 1/60 s until `seconds` have passed, at least one.
    static void Step(float seconds = 1.0f / 60) {
        const int frames = std::max(1, int(seconds * 60 + 0.5f));
        for (int i = 0; i < frames; ++i) World::Step(1.0f / 60);
    }

    bool expectErrors = false;
};
