#include "engine/online/mailing_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/log.h"
#include "support/form_server.h"

namespace {

/// Polls until every sign-up has answered; false after about five seconds.
bool Settle(MailingList& list) {
    for (int i = 0; i < 1000 && !list.idle(); ++i) {
        list.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    list.Poll();
    return list.idle();
}

TEST(MailingList, FormEncodingKeepsOnlyTheUnreservedLetters) {
    EXPECT_EQ(MailingList::FormEncode("a.b-c_d*9"), "a.b-c_d*9");
    EXPECT_EQ(MailingList::FormEncode("a b&c=d+e@f"), "a+b%26c%3Dd%2Be%40f");
    EXPECT_EQ(MailingList::FormEncode("é\n%"), "%C3%A9%0A%25");
}

TEST(MailingList, PostsTheTypedAddressAsAnEncodedFormAndNeverLogsIt) {
    FormServer server;
    OnlineSettings::MailingList settings;
    settings.address = server.address();
    settings.list = "news & views";
    settings.apiKey = "list-key";
    MailingList list(settings, 2);
    const std::string typed = "ann+kids@example.org&EMAIL=x y";
    Log::TakeLines();
    std::vector<bool> errors;
    list.Subscribe(typed, [&](bool error) { errors.push_back(error); });
    ASSERT_TRUE(Settle(list));
    ASSERT_EQ(server.posts().size(), 1u);
    const auto post = server.posts().front();
    EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(post.email, typed);
    EXPECT_EQ(post.list, "news & views");
    EXPECT_EQ(post.apiKey, "list-key");
    EXPECT_EQ(post.body, "EMAIL=ann%2Bkids%40example.org%26EMAIL%3Dx+y&list=news+%26+views");
    EXPECT_EQ(errors, std::vector<bool>{false});

    server.SetStatus(400);
    list.Subscribe("not an address", [&](bool error) { errors.push_back(error); });
    ASSERT_TRUE(Settle(list));
    EXPECT_EQ(errors, (std::vector<bool>{false, true}));
    for (const auto& line : Log::TakeLines()) {
        EXPECT_EQ(line.find("example.org"), std::string::npos) << line;
        EXPECT_EQ(line.find("not an address"), std::string::npos) << line;
        EXPECT_EQ(line.find("list-key"), std::string::npos) << line;
    }
}

TEST(MailingList, WithNoListItFailsAtOnceWithoutAConnection) {
    MailingList list({}, 2);
    EXPECT_FALSE(list.configured());
    std::vector<bool> errors;
    list.Subscribe("ann@example.org", [&](bool error) { errors.push_back(error); });
    EXPECT_EQ(errors, std::vector<bool>{true});
    EXPECT_TRUE(list.idle());
}

TEST(MailingList, AServerThatIsNotThereIsAFailure) {
    OnlineSettings::MailingList settings;
    settings.address = "http://127.0.0.1:9/join";
    MailingList list(settings, 1);
    std::vector<bool> errors;
    list.Subscribe("ann@example.org", [&](bool error) { errors.push_back(error); });
    ASSERT_TRUE(Settle(list));
    EXPECT_EQ(errors, std::vector<bool>{true});
}

}  // namespace
