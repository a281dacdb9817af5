#pragma once

#include <chrono>
#include <thread>

#include "engine/online/game_services.h"
#include "engine/online/online_settings.h"
#include "engine/platform/store.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

/// A fresh world with its stores in a temporary folder, the online settings cleared, and a loopback server to point
/// them at.
class OnlineFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StoreFolder::Set(m_folder.path());
        StoreFolder::CloseAll();
        Online::Configure(OnlineSettings{});
        GameServices::ForgetSignIn();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Online::Configure(OnlineSettings{});
        GameServices::ForgetSignIn();
        StoreFolder::Set({});
    }
    void UseServer() {
        OnlineSettings settings;
        settings.address = m_server.address();
        settings.project = "tallycubes-test";
        settings.apiKey = "key-1";
        settings.remoteEnvironment = "env-test";
        settings.timeoutSeconds = 2;
        settings.batchSize = 50;
        settings.flushSeconds = 1;
        Online::Configure(settings);
    }
    /// Frames of 1/60 s, a few milliseconds of the clock apart, until `done` holds; false after about five seconds.
    template <class F>
    bool StepUntil(F done) {
        for (int frame = 0; frame < 1000; ++frame) {
            if (done()) return true;
            World::Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    TempFolder m_folder;
    LoopbackServer m_server;
};
