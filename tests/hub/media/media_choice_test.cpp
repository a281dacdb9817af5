/*
 * Checks the choices made before a video plays, with no world and no network: which identifier a
 * locale gets, which file is taken from the service's JSON answer, and which identifiers are
 * accepted at all. The functions under test are static and are fed from tables, so a new rule can
 * be covered by a new row.
 */
#include <gtest/gtest.h>

#include "engine/content/data.h"
#include "engine/content/fields.h"
#include "hub/media/video_player_vimeo_manager.h"
#include "hub/media/vimeo_player.h"

namespace {

using Hub::VideoPlayerVimeoManager;
using Hub::VimeoPlayer;

// Fills a new record from YAML, so that a test can write out just the fields it needs.
template <class T>
std::unique_ptr<T> Record(const char* yaml) {
    auto record = std::make_unique<T>();
    Fields::Fill(*record, Data::ParseYaml(yaml, "test"));
    return record;
}

TEST(MediaChoiceTest, EachLocalePlaysItsOwnIdentifier) {
    const auto song = Record<ActivityData::ActivityConfigSong>(R"({_video_EN: "1", _video_ES: "2", _video_PT: "3"})");
    // The video has two English identifiers, a full one and another; the song has a single one.
    const auto video = Record<ActivityData::ActivityConfigVideo>(
        R"({_video_EN_Full: "10", _video_EN: "11", _video_ES: "12", _video_PT: "13"})");
    struct Case {
        const char* locale;
        bool uk;
        const char* song;
        const char* video;
    };
    // The UK flag matters just where the video falls to English: 10 outside the UK, 11 inside.
    // Spanish and Portuguese take their own identifier whatever the flag. French and Korean have
    // none and fall back to English, with the same split by flag.
    for (const Case& each : {Case{"en", false, "1", "10"}, Case{"en", true, "1", "11"}, Case{"es", false, "2", "12"},
                             Case{"pt", true, "3", "13"}, Case{"fr", false, "1", "10"}, Case{"fr", true, "1", "11"},
                             Case{"ko", false, "1", "10"}}) {
        SCOPED_TRACE(std::string(each.locale) + (each.uk ? " in the UK" : ""));
        EXPECT_EQ(VideoPlayerVimeoManager::IdentifierFor(*song, true, each.locale, each.uk), each.song);
        EXPECT_EQ(VideoPlayerVimeoManager::IdentifierFor(*video, false, each.locale, each.uk), each.video);
    }
}

TEST(MediaChoiceTest, TakesTheFileNearest360pAndOnlyOneThatTheGameMayOpen) {
    struct Case {
        const char* answer;
        const char* chosen;  // empty: none
    };
    // Distance from 360 decides: 540 is 180 away and 240 is 120 away, so 240 wins; 480 and 240 are
    // both 120 away, so the smaller is taken. An answer without files, one cut off in the middle
    // and one whose root is an array all give an empty choice instead of an exception.
    const Case cases[] = {
        {R"({"files": [{"type": "video/mp4", "height": 720, "link": "https://c/720.mp4"},
                       {"type": "video/mp4", "height": 360, "link": "https://c/360.mp4"},
                       {"type": "video/mp4", "height": 240, "link": "https://c/240.mp4"}]})",
         "https://c/360.mp4"},
        // By the rendition's name when the height is missing; the nearer of two, then the smaller.
        {R"({"files": [{"type": "video/mp4", "rendition": "540p", "link": "https://c/540.mp4"},
                       {"type": "video/mp4", "rendition": "240p", "link": "https://c/240.mp4"}]})",
         "https://c/240.mp4"},
        {R"({"files": [{"type": "video/mp4", "height": 480, "link": "https://c/480.mp4"},
                       {"type": "video/mp4", "height": 240, "link": "https://c/240.mp4"}]})",
         "https://c/240.mp4"},
        // Only a playlist: it plays.
        {R"({"files": [{"quality": "hls", "link": "https://c/a.m3u8"}]})", "https://c/a.m3u8"},
        // A link that is not of the network, or plain http to another machine, or that names a user before its host,
        // is never taken, even when it is the nearest.
        {R"({"files": [{"type": "video/mp4", "height": 360, "link": "file:///etc/passwd"},
                       {"type": "video/mp4", "height": 360, "link": "http://c/360.mp4"},
                       {"type": "video/mp4", "height": 360, "link": "http://127.0.0.1:80@c/360.mp4"},
                       {"type": "video/mp4", "height": 720, "link": "https://c/720.mp4"}]})",
         "https://c/720.mp4"},
        {R"({"files": [{"quality": "hls", "link": "http://c/a.m3u8"}]})", ""},
        // Plain http to this machine is taken, as for the configured addresses.
        {R"({"files": [{"type": "video/mp4", "height": 360, "link": "http://127.0.0.1:8080/360.mp4"}]})",
         "http://127.0.0.1:8080/360.mp4"},
        {R"({"files": [{"type": "video/mp4", "height": 360, "link": "/local/file.mp4"}]})", ""},
        {R"({"files": []})", ""},
        {R"({"name": "no files"})", ""},
        {R"({"files": [{"link": )", ""},
        {R"([1, 2])", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.answer);
        // Made anew for each row, so that a reason left by one answer cannot pass for the reason
        // of the next.
        std::string why;
        EXPECT_EQ(VimeoPlayer::ChooseFile(each.answer, 360, why), each.chosen);
        // A reason is given exactly when nothing is chosen: both sides are true for a chosen link
        // and both false for an empty one.
        EXPECT_EQ(why.empty(), std::string(each.chosen) != "");
    }
}

TEST(MediaChoiceTest, AnIdentifierCannotReachAnotherPartOfTheService) {
    for (const char* id : {"70000011", "abcXYZ09"}) EXPECT_TRUE(VimeoPlayer::IsIdentifier(id)) << id;
    // An identifier becomes part of a request's address, where a slash, a question mark, a space
    // or a percent sign would change the path or the query. An empty one is refused as well.
    for (const char* id : {"", "../users/me", "1?fields=token", "1/2", "1 2", "1%2F"}) {
        EXPECT_FALSE(VimeoPlayer::IsIdentifier(id)) << id;
    }
}

}  // namespace
