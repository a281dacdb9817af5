/*
 * Gives audio tests a world, a temporary pack file and an audio manager that plays from it. SetUp
 * registers the types and kinds a pack needs, and a test then calls Mount, which writes the pack,
 * mounts it, opens a headless output and wakes the manager. Play sends a request through that
 * manager and notes its callbacks in a Request. Mount has to come before Play, because m_manager
 * is empty until then.
 */
#pragma once

#include <unistd.h>

#include <filesystem>

#include "bake/sound/opus_encoder.h"
#include "core/audio/audio_manager.h"
#include "core/locale/localization.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/pack.h"
#include "engine/content/registry.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_output.h"
#include "engine/media/audio_source.h"
#include "engine/media/mixer.h"
#include "engine/platform/settings.h"
#include "support/world_fixture.h"

/// A world with a small pack of sounds and audio configurations, mixed on game time, and a fresh audio manager.
class AudioFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        REGISTER_TYPES(AudioBus);
        Registry::Add<FernWick::Audio::AudioConfig>("AudioConfig");
        RegisterMediaKinds();
        RegisterLocaleKinds();
        StoredSettings::Close();
        Localization::Initialise("en");
        // The process id and test name keep tests that run side by side from sharing a folder.
        m_folder =
            std::filesystem::temp_directory_path() / ("tallycubes-audio-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        Content::Unmount();
        WorldFixture::TearDown();
        StoredSettings::Close();
        std::filesystem::remove_all(m_folder);
    }

    // Encodes a sine at 48000 samples a second with a peak of 0.3, so Tone(0.5f) has 24000
    // samples.
    static std::string Tone(float seconds) {
        Sound sound;
        sound.samples.resize(size_t(seconds * 48000));
        for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = 0.3f * std::sin(0.05f * float(i));
        return EncodeOpus(sound, 24000, true);
    }
    // The type line is put in front, so callers pass just the fields, as YAML at the top level.
    static Pack::Item Config(std::string address, const std::string& yaml) {
        return {std::move(address), "record", Data::ParseYaml("type: AudioConfig\n" + yaml, "test.yaml").Encode(), {}};
    }

    /// Mounts the sounds and configurations that the tests share, and these besides.
    void Mount(std::vector<Pack::Item> more = {}) {
        // The broken sound is a real one cut to its first 40 bytes. The two hello lines differ in
        // length, so a test can tell which was chosen.
        std::vector<Pack::Item> items = {
            {"sound/beep", "sound", Tone(0.5f), {}},
            {"sound/tune", "sound", Tone(2.0f), {}},
            {"sound/broken", "sound", Tone(0.5f).substr(0, 40), {}},
            {"voice/en/hello", "sound", Tone(1.0f), {}},
            {"voice/fr/hello", "sound", Tone(1.5f), {}},
            {"voice/en/again", "sound", Tone(1.0f), {}},
            {"audio/bus", "record", Data::ParseYaml("type: AudioBus", "test.yaml").Encode(), {}},
            Config("audio/beep", "_group: SFX\n_audioReferences: [{key: beep, assetReference: sound/beep}]"),
            Config("audio/tune",
                   "_group: MUSIC\n_loop: true\n_audioReferences: [{key: tune, assetReference: sound/tune}]"),
            Config("audio/tune_b",
                   "_group: MUSIC\n_loop: true\n_audioReferences: [{key: tune_b, assetReference: sound/beep}]"),
            Config("audio/hello", "_group: VO\n_cannotOverride: true\n_audioReferences: [{key: hello}]"),
            Config("audio/again", "_group: VO\n_audioReferences: [{key: again}]"),
        };
        for (auto& item : more) items.push_back(std::move(item));
        const auto file = m_folder / "test.pack";
        Pack::Write(file, items);
        Content::Mount(std::make_shared<Pack>(file), true);
        AudioOutput::Open({.headless = true});

        GameObject& object = GameObject::Create("Audio Manager");
        // The object stays inactive while its fields are filled, so the manager already has its
        // bus address when it becomes active.
        object.SetActive(false);
        m_manager = object.Add<AudioManager>();
        Fields::Fill(*m_manager, Data::ParseYaml("{_audioBus: audio/bus}", "test.yaml"));
        object.SetActive(true);
    }

    /// A play request whose callbacks are noted.
    struct Request {
        int completed = 0;
        Ref<AudioChannel> channel;
    };
    // Both callbacks hold the request by reference, so it must outlive any callback that can still
    // run.
    void Play(const std::string& config, Request& request, float delay = 0) {
        m_manager->Play(config, delay, {m_manager.get(), [&request] { ++request.completed; }},
                        {m_manager.get(), [&request](AudioChannel& channel) { request.channel = channel; }});
    }

    Ref<AudioManager> m_manager;
    std::filesystem::path m_folder;
};
