/*
 * Exercises the remote settings through their three origins: fetched from the service, read from
 * the cache, and taken from the bundled defaults. Each test launches the component with a listener
 * on its completion event, steps the world until it is ready, then checks the origin, the values
 * and what the server received. Two more tests cover a slow server and a refused sign-in.
 */
#include "core/online/remote_config.h"

#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "support/online_fixture.h"

using FernWick::RemoteConfig;

namespace {

class Listener : public Component {
public:
    // One entry per completion, in order, so comparing the whole list checks both the flag and
    // that the event fired exactly once.
    std::vector<bool> completions;
    void Heard(bool fromService) { completions.push_back(fromService); }
};

class RemoteConfigTest : public OnlineFixture {
protected:
    // The listener is attached before the world is stepped, so a completion raised during later
    // frames is not missed.
    RemoteConfig& Launch() {
        GameObject& object = GameObject::Create("RemoteConfig");
        m_listener = &GameObject::Create("Listener").Add<Listener>();
        RemoteConfig& config = object.Add<RemoteConfig>();
        config.Event_Complete.Add(m_listener, &Listener::Heard);
        return config;
    }
    RemoteConfig& Relaunch() {
        // Shutting down the world destroys the old component and listener, so references from
        // before a relaunch must not be used. The sign-in is forgotten as well, so the new launch
        // begins signed out, while the settings cache remains for it to read.
        World::Shutdown();
        GameServices::ForgetSignIn();
        return Launch();
    }

    Listener* m_listener = nullptr;
};

TEST_F(RemoteConfigTest, WithNothingConfiguredTakesTheBundledDefaultsWithoutAConnection) {
    RemoteConfig& config = Launch();
    ASSERT_TRUE(StepUntil([&] { return config.Ready(); }));
    EXPECT_EQ(config.origin(), RemoteConfig::Origin::Default);
    EXPECT_TRUE(config.GetBool(RemoteConfig::kSeasonalKey));
    EXPECT_EQ(m_listener->completions, (std::vector<bool>{false}));
    Step(0.5f);
    // Looks at the requests on all routes, so that not even a sign-in may have been tried.
    EXPECT_TRUE(m_server.received().empty());
}

TEST_F(RemoteConfigTest, FetchesFromTheServiceThenServesTheCacheWhenItIsDown) {
    UseServer();
    RemoteConfig& config = Launch();
    ASSERT_TRUE(StepUntil([&] { return config.Ready(); }));
    EXPECT_EQ(config.origin(), RemoteConfig::Origin::Remote);
    EXPECT_EQ(m_listener->completions, (std::vector<bool>{true}));
    EXPECT_FALSE(config.GetBool(RemoteConfig::kSeasonalKey));
    EXPECT_EQ(config.GetInt("stars"), 7);
    // The same stored value can be read as a number or as text.
    EXPECT_EQ(config.GetString("stars"), "7");

    const auto fetches = m_server.received("/v1/settings");
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(fetches[0].body["environment"], "env-test");
    EXPECT_EQ(fetches[0].body["attributes"]["app"]["appVersion"], "1.0.0");
    EXPECT_EQ(fetches[0].body["attributes"]["user"], nlohmann::json::object());
    EXPECT_EQ(fetches[0].authorization, "Bearer secret-token");
    // The token belongs in the authorization header alone, so no log line may contain it.
    for (const auto& line : Log::TakeLines()) EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;

    // From here the settings route answers 503, so the value 7 seen after the relaunch can come
    // only from what the first launch stored.
    m_server.Answer("/v1/settings", LoopbackServer::Json("down", 503));
    RemoteConfig& offline = Relaunch();
    ASSERT_TRUE(StepUntil([&] { return offline.Ready(); }));
    EXPECT_EQ(offline.origin(), RemoteConfig::Origin::Cached);
    // A cached result also completes, but with false, as the values did not come from the service
    // this time.
    EXPECT_EQ(m_listener->completions, (std::vector<bool>{false}));
    EXPECT_EQ(offline.GetInt("stars"), 7);
}

TEST_F(RemoteConfigTest, NonsenseFromTheServerFallsBackToTheDefaults) {
    UseServer();
    // The body is valid JSON, but "settings" is an array where named values are needed. With no
    // earlier fetch in this test to fall back on, the defaults are used.
    m_server.Answer("/v1/settings", LoopbackServer::Json(R"({"settings": [1, 2, 3]})"));
    RemoteConfig& config = Launch();
    ASSERT_TRUE(StepUntil([&] { return config.Ready(); }));
    EXPECT_EQ(config.origin(), RemoteConfig::Origin::Default);
    EXPECT_TRUE(config.GetBool(RemoteConfig::kSeasonalKey));
}

TEST_F(RemoteConfigTest, AMissingKeyLogsAndReadsAsNeutral) {
    RemoteConfig& config = Launch();
    ASSERT_TRUE(StepUntil([&] { return config.Ready(); }));
    // Empties the error log, so that the three errors counted below come from the three reads.
    Log::TakeErrors();
    EXPECT_FALSE(config.GetBool("nope"));
    EXPECT_EQ(config.GetInt("nope"), 0);
    EXPECT_EQ(config.GetString("nope"), "");
    const auto errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("[RemoteConfig] Key not found in remote config: nope"), std::string::npos);
}

TEST_F(RemoteConfigTest, ASlowServerNeitherStallsAFrameNorDelaysQuitting) {
    UseServer();
    // The answer takes 1500 ms while the limit below is 400 ms, so a frame or a shutdown that
    // waited for it would fail the test.
    m_server.Answer("/v1/settings", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        response.set_content("{}", "application/json");
    });
    RemoteConfig& config = Launch();
    // Waits until the request has reached the server, so that the timing starts with an answer
    // still outstanding.
    ASSERT_TRUE(StepUntil([&] { return !m_server.received("/v1/settings").empty(); }));
    const auto before = std::chrono::steady_clock::now();
    World::Step(1.0f / 60);
    World::Shutdown();
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_LT(took, std::chrono::milliseconds(400));
    (void)config;
}

TEST_F(RemoteConfigTest, AFailedSignInFetchesNothingAndNeverBecomesReady) {
    UseServer();
    m_server.Answer("/v1/players/anonymous", LoopbackServer::Json("no", 500));
    RemoteConfig& config = Launch();
    ASSERT_TRUE(StepUntil([&] { return !m_server.received("/v1/players/anonymous").empty(); }));
    // The refusal comes back through the network thread, which a busy machine may hold up past a second of frames.
    std::vector<std::string> errors;
    EXPECT_TRUE(StepUntil([&] {
        // TakeErrors hands over the lines gathered since the last call, so they are collected
        // across frames.
        for (auto& error : Log::TakeErrors()) errors.push_back(std::move(error));
        return !errors.empty();
    }));
    // Runs on for another second after the error, so that a late fetch or completion would be
    // caught by the checks below.
    Step(1);
    EXPECT_FALSE(config.Ready());
    EXPECT_TRUE(m_listener->completions.empty());
    EXPECT_TRUE(m_server.received("/v1/settings").empty());
}

}  // namespace
