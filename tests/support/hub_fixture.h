#pragma once

#include "core/hub_globals/hub_globals.h"
#include "engine/platform/store.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

/// Hears every scene that the hub asks to open.
class SceneWatcher : public Component {
public:
    std::vector<std::string> requested;
    void Heard(std::string scene) { requested.push_back(std::move(scene)); }
};

/// A fresh world with a save store of its own, and a watcher of the scenes that the hub asks for.
class HubFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StoreFolder::Set(m_folder.path());
        StoreFolder::CloseAll();
        m_watcher = &GameObject::Create("Watcher").Add<SceneWatcher>();
        Hub::HubGlobals::Event_SceneRequested.Add(m_watcher, &SceneWatcher::Heard);
    }
    void TearDown() override {
        Log::TakeLines();
        WorldFixture::TearDown();
        StoreFolder::CloseAll();
        StoreFolder::Set({});
    }

    TempFolder m_folder;
    SceneWatcher* m_watcher = nullptr;
};
