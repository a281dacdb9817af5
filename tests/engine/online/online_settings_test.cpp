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
             Case{"links:\n  website: \"http://example.org\"\n", ":2: 'http://example.org' must be an address"},
             Case{"links:\n  store_page: \"file:///etc/passwd\"\n", ":2: 'file:///etc/passwd' must be an address"},
             Case{"mailing_list:\n  address: \"https://example.org/a b\"\n", ":2: 'https://example.org/a b' must"},
             Case{"mailing_list:\n  address: \"--help\"\n", ":2: '--help' must be an address"},
             Case{"mailing_list:\n  email_field: \"\"\n", ":2: the email_field is empty"},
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

TEST(OnlineSettings, TheGrownUpsPagesAndMailingListAreReadWhenTheyAreWebAddresses) {
    TempFolder folder;
    const auto file = folder.path() / "config.yaml";
    std::ofstream(file) << "mailing_list:\n  address: \"https://lists.example.org/join\"\n  list: news\n"
                           "links:\n  website: \"https://example.org\"\n  store_page: \"http://localhost:9/app\"\n"
                           "  store_app_id: org.example.game\n";
    const OnlineSettings settings = OnlineSettings::Read(file);
    EXPECT_FALSE(settings.configured());
    EXPECT_TRUE(settings.mailingList.configured());
    EXPECT_EQ(settings.mailingList.emailField, "EMAIL");
    EXPECT_EQ(settings.mailingList.list, "news");
    EXPECT_EQ(settings.links.website, "https://example.org");
    EXPECT_EQ(settings.links.moreApps, "");
    EXPECT_EQ(settings.links.storePage, "http://localhost:9/app");
    EXPECT_EQ(settings.links.storeAppId, "org.example.game");
}

}  // namespace
