#include "engine/online/online_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/paths.h"
#include "support/temp_folder.h"

namespace {

std::string ReadError(const std::filesystem::path& file) {
    try {
        OnlineSettings::Read(file);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(OnlineSettings, TheExampleReadsAsOffline) {
    const OnlineSettings settings = OnlineSettings::Read(ProjectFolder() / "config.example.yaml");
    EXPECT_FALSE(settings.configured());
    EXPECT_EQ(settings.analyticsEnvironment, "production");
    EXPECT_EQ(settings.batchSize, 20);
}

TEST(OnlineSettings, AFileThatCannotBeUsedIsRefusedWithItsLine) {
    TempFolder folder;
    const auto file = folder.path() / "config.yaml";
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& each : {
             Case{"services:\n  address: \"http://example.org\"\n", ":2: the address must begin with https://"},
             Case{"services:\n  adress: \"https://example.org\"\n", ":2: unknown entry 'adress' in 'services'"},
             Case{"services: {}\nanalytic:\n  batch_size: 3\n", ":2: unknown section 'analytic'"},
             Case{"analytics:\n  batch_size: zero\n", ":2: expected a number of at least 1"},
             Case{"services:\n  address: [\n", ":3:"},
         }) {
        std::ofstream(file) << each.text;
        const std::string error = ReadError(file);
        EXPECT_NE(error.find(file.string() + each.expected), std::string::npos) << each.text << " gave " << error;
    }
    std::ofstream(file) << "services:\n  address: \"https://example.org/api/\"\n  project: p\n";
    EXPECT_EQ(OnlineSettings::Read(file).address, "https://example.org/api");
    std::ofstream(file) << "services:\n  address: \"http://127.0.0.1:8080\"\n";
    EXPECT_TRUE(OnlineSettings::Read(file).configured());
}

}  // namespace
