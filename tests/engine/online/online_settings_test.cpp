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
             Case{"services:\n  address: \"http://example.org\"\n",
                  ":2: 'http://example.org' must begin with https://"},
             // The host is what follows the user: these go to 203.0.113.5, with the key in the clear.
             Case{"services:\n  api_key: k\n  address: \"http://127.0.0.1:80@203.0.113.5/\"\n",
                  ":3: 'http://127.0.0.1:80@"},
             Case{"videos:\n  address: \"http://localhost:80@203.0.113.5/\"\n",
                  ":2: 'http://localhost:80@203.0.113.5/' names"},
             Case{"links:\n  website: \"https://a.org\"\n  more_apps: \"http://localhost@203.0.113.5/\"\n", ":3: "},
             Case{"services:\n  address: \"http://127.0.0.1.example.org/\"\n",
                  ":2: 'http://127.0.0.1.example.org/' must"},
             // Not a URL: a space, or a quote left open that takes in the lines after it.
             Case{"services:\n  address: \"https://example.org/my api\"\n",
                  ":2: 'https://example.org/my api' has a space"},
             Case{"services:\n  address: \"https://example.org\n  project: p\n", ":2: the quote that begins this"},
             Case{"videos:\n  token: 'it''s\n  address: \"\"\n", ":2: the quote that begins this value is not"},
             Case{"videos:\n  address: \"https://example.org:80x\"\n", ":2: 'https://example.org:80x' is not a web"},
             Case{"services:\n  adress: \"https://example.org\"\n", ":2: unknown entry 'adress' in 'services'"},
             Case{"services: {}\nanalytic:\n  batch_size: 3\n", ":2: unknown section 'analytic'"},
             Case{"analytics:\n  batch_size: zero\n", ":2: expected a number of at least 1"},
             Case{"services:\n  address: [\n", ":3:"},
             Case{"links:\n  website: \"http://example.org\"\n", ":2: 'http://example.org' must begin with https"},
             Case{"links:\n  store_page: \"file:///etc/passwd\"\n", ":2: 'file:///etc/passwd' must begin with"},
             Case{"mailing_list:\n  address: \"https://example.org/a b\"\n", ":2: 'https://example.org/a b' has a"},
             Case{"mailing_list:\n  address: \"--help\"\n", ":2: '--help' is not a web address"},
             Case{"mailing_list:\n  email_field: \"\"\n", ":2: the email_field is empty"},
             Case{"services:\n  project: p\n---\nservices:\n  address: \"https://example.org\"\n",
                  ":4: a settings file holds one document, not several"},
         }) {
        std::ofstream(file) << each.text;
        const std::string error = ReadError(file);
        EXPECT_NE(error.find(file.string() + each.expected), std::string::npos) << each.text << " gave " << error;
    }
    EXPECT_EQ(ReadError(folder.path()), folder.path().string() + ": is a folder, not a settings file");
    // When the parser trips over the lines that an open quote took in, the error names the quote's line too.
    std::ofstream(file) << "services:\n  project: 'it''s'\n  address: \"https://example.org\n  api_key: \"k\"\n";
    EXPECT_NE(ReadError(file).find("(is the quote on line 3 left open?)"), std::string::npos) << ReadError(file);
    std::ofstream(file) << "services:\n  address: \"https://example.org/api/\"\n  project: p\n";
    EXPECT_EQ(OnlineSettings::Read(file).address, "https://example.org/api");
    for (const char* local : {"http://127.0.0.1:8080", "http://LocalHost:9/api", "http://[::1]:8080/"}) {
        std::ofstream(file) << "services:\n  address: \"" << local << "\"\n";
        EXPECT_TRUE(OnlineSettings::Read(file).configured()) << local;
    }
}

TEST(OnlineSettings, OnlyTheHostOfTheParsedAddressCountsAsThisMachine) {
    for (const char* local : {"http://127.0.0.1:8/x", "http://localhost/", "http://[::1]:8/", "http://127.1/"}) {
        EXPECT_TRUE(Online::LocalAddress(local)) << local;
        EXPECT_TRUE(Online::WebAddress(local)) << local;
    }
    for (const char* elsewhere : {"http://127.0.0.1:80@203.0.113.5/", "http://localhost.example.org/",
                                  "http://127.0.0.1\\@203.0.113.5/", "https://203.0.113.5/", "http://[::2]/"}) {
        EXPECT_FALSE(Online::LocalAddress(elsewhere)) << elsewhere;
    }
    EXPECT_TRUE(Online::WebAddress("https://example.org/a?b=c#d"));
    for (const char* refused : {"https://user:pass@example.org/", "https://@example.org/", "http://203.0.113.5/",
                                "http://127.0.0.1\\@203.0.113.5/", "ftp://127.0.0.1/", "https://", ""}) {
        EXPECT_FALSE(Online::WebAddress(refused)) << refused;
    }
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
