#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/content.h"
#include "engine/content/data.h"
#include "engine/content/pack.h"

/// Writes into `folder` a pack holding one empty scene, "quiet", and mounts it, so that a test can change scenes.
inline void MountQuietScene(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::string scene = Data::ParseYaml("- name: Nothing\n", "hub/Quiet.yaml").Encode();
    Pack::Write(folder / "test.pack", {{"hub/Quiet", "scene", scene, {}}, {"scene/quiet", "alias", "hub/Quiet", {}}});
    Content::Mount(std::make_shared<Pack>(folder / "test.pack"), true);
}
