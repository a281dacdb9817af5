/*
 * Turns a video identifier into an address the streaming player can open. LoadVideo looks the
 * identifier up in the game's media library when no service address is set; otherwise it sends an
 * HTTP request and ChooseFile picks a link from the JSON answer. Both ways end in Open, or in
 * Fail, which logs the reason and raises the event. Each load takes a new value of m_request, and
 * a callback that finds another value there drops its result. OnUpdate must keep polling the HTTP
 * client, and a token counts only for loads begun after Init.
 */
#include "hub/media/vimeo_player.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/online/http.h"
#include "engine/online/online_settings.h"
#include "engine/scene/log.h"
#include "engine/video/media_stream_player.h"
#include "hub/media/media_library.h"

namespace Hub {

namespace {

/// Pixels high of a file entry: its height, else the number in a rendition such as "360p"; 0 when neither says.
int HeightOf(const nlohmann::json& file) {
    if (const auto height = file.find("height"); height != file.end() && height->is_number_integer()) {
        return std::max(0, height->get<int>());
    }
    if (const auto rendition = file.find("rendition"); rendition != file.end() && rendition->is_string()) {
        const std::string text = rendition->get<std::string>();
        // atoi stops at the first character that is not a digit, so "1080p" gives 1080. A word
        // such as "adaptive" has no leading digit and falls through to 0.
        if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) return std::atoi(text.c_str());
    }
    return 0;
}

// Gives an empty string for a missing key or a value of another type, so one odd field cannot
// raise a JSON type error.
std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// Defined here because the header only forward-declares HttpClient, and unique_ptr needs the
// complete type to destroy it.
VimeoPlayer::VimeoPlayer() = default;
VimeoPlayer::~VimeoPlayer() = default;

void VimeoPlayer::Bind(Fields& fields) { FIELDS(m_mediaPlayer, m_library, autoPlay); }

void VimeoPlayer::Init(std::string token) { m_token = std::move(token); }

bool VimeoPlayer::IsIdentifier(const std::string& id) {
    // LoadVideo pastes the identifier into the request path unescaped, so a slash, dot or question
    // mark has to be turned away here.
    if (id.empty() || id.size() > 64) return false;
    return std::ranges::all_of(id, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::string VimeoPlayer::ChooseFile(const std::string& answer, int height, std::string& why) {
    const auto root = nlohmann::json::parse(answer, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        why = "the service's answer is not JSON";
        return {};
    }
    const auto files = root.find("files");
    if (files == root.end() || !files->is_array()) {
        why = "the service's answer lists no files";
        return {};
    }
    std::string best, playlist;
    int bestGap = 0;
    for (const auto& file : *files) {
        if (!file.is_object()) continue;
        const std::string link = TextOf(file, "link");
        // The same rule as for the configured addresses: a link to plain http elsewhere is passed over.
        if (!Online::WebAddress(link)) continue;
        const std::string quality = TextOf(file, "quality"), type = TextOf(file, "type");
        if (quality == "hls" || type.find("mpegurl") != std::string::npos) {
            // The first playlist is held back and used only if no MP4 turns up.
            if (playlist.empty()) playlist = link;
            continue;
        }
        if (type != "video/mp4") continue;
        const int high = HeightOf(file);
        // An unknown height gets a gap of 1048576, so a file of ordinary known height beats it.
        // For a wanted 360, files of 240 and 480 are both 120 away, and the 240 one wins whichever
        // is listed first.
        const int gap = high > 0 ? std::abs(high - height) : 1 << 20;
        // Nearest wins; between two as near, the smaller one streams sooner.
        if (best.empty() || gap < bestGap || (gap == bestGap && high < height)) {
            best = link;
            bestGap = gap;
        }
    }
    if (best.empty()) best = playlist;
    if (best.empty()) why = "the service's answer has no file that the game can play";
    return best;
}

void VimeoPlayer::LoadVideo(const std::string& id, bool autoPlay) {
    // Comes before the checks, so even a load that fails at once makes the previous one stale.
    Cancel();
    if (!m_mediaPlayer) return Fail("there is no streaming player");
    if (!IsIdentifier(id)) return Fail(fmt::format("'{}' is not a video identifier", id));
    const OnlineSettings& settings = Online::Settings();
    if (settings.videoAddress.empty()) {
        // No service: the game's own clip under that identifier.
        const int request = m_request;
        if (!Content::Exists(m_library.address)) return Fail("the game has no media library");
        Content::Load<MediaLibrary>(m_library).Then(this, [this, id, autoPlay, request](const Shared<MediaLibrary>& library) {
            if (request != m_request) return;
            const std::string clip = library ? library->Find(id) : std::string();
            if (clip.empty()) return Fail(fmt::format("the game holds no video {}", id));
            Open("pack:" + clip, autoPlay);
        });
        return;
    }
    if (!m_http) m_http = std::make_unique<HttpClient>();
    HttpRequest request;
    request.url = settings.videoAddress + "/videos/" + id;
    request.headers.push_back("Accept: application/vnd.vimeo.*+json;version=3.4");
    if (!m_token.empty()) request.headers.push_back("Authorization: bearer " + m_token);
    request.timeoutMs = int(settings.timeoutSeconds * 1000);
    // Copied into the callback: if Cancel or another load has moved m_request on by the time the
    // answer comes, the answer is dropped and m_waiting is left to the newer load.
    const int number = m_request;
    m_waiting = true;
    m_http->Send(std::move(request), [this, number, autoPlay, id](const HttpResponse& response) {
        if (number != m_request) return;
        m_waiting = false;
        if (!response.error.empty()) return Fail(fmt::format("the service cannot be reached: {}", response.error));
        if (response.status == 401 || response.status == 403) return Fail("the service refused the token");
        if (response.status == 404) return Fail(fmt::format("the service has no video {}", id));
        if (!response.ok()) return Fail(fmt::format("the service answered {}", response.status));
        std::string why;
        const std::string link = ChooseFile(response.body, m_resolution, why);
        if (link.empty()) return Fail(why);
        Open(link, autoPlay);
    });
}

void VimeoPlayer::Open(const std::string& address, bool autoPlay) {
    if (!m_mediaPlayer) return Fail("there is no streaming player");
    if (!m_mediaPlayer->OpenMedia(address, autoPlay)) Fail("the streaming player cannot open it");
}

void VimeoPlayer::Cancel() {
    ++m_request;
    m_waiting = false;
}

void VimeoPlayer::Fail(const std::string& why) {
    Log::Warning("[VimeoPlayer] {}", why);
    Event_LoadFailed(why);
}

void VimeoPlayer::OnUpdate() {
    if (m_http) m_http->Poll();
}

void VimeoPlayer::OnDestroy() {
    Cancel();
    m_http.reset();  // abandons a request in flight at once
}

void TestVideo::OnStart() {
    if (const auto client = Get<VimeoPlayer>()) client->Init(Online::Settings().videoToken);
}

void VimeoTest::Bind(Fields& fields) { FIELDS(m_video); }

// The wait leaves time for a TestVideo on the same object to hand over the token, which LoadVideo
// reads when it builds the request.
void VimeoTest::OnStart() { Invoke(&VimeoTest::PlayNow, 1.0f); }

void VimeoTest::PlayNow() {
    const auto client = Get<VimeoPlayer>();
    if (!client) return;
    client->Play(m_video);
    // Play has already passed the old value on, so this video keeps it and only later calls to
    // Play see the change.
    client->autoPlay = false;
}

}  // namespace Hub
