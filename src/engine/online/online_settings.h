#pragma once

#include <filesystem>
#include <string>

/// The settings of the online services, from the file given with `--config`. With no address nothing ever goes
/// online: sign-in is local, remote settings take their defaults, and analytics stay on the device.
struct OnlineSettings {
    /// "https://host/path"; plain "http" only to this machine. Empty for none.
    std::string address;
    std::string project;
    /// Sent with every request and never logged.
    std::string apiKey;
    std::string remoteEnvironment;
    std::string analyticsEnvironment = "production";
    float timeoutSeconds = 8;
    int batchSize = 20;
    int queueLimit = 200;
    float flushSeconds = 15;
    /// The video-hosting service: its API's address (the same rule as `address`) and the bearer token that it is
    /// given. Sent only to that address and never logged. With no address, videos come from the game itself.
    std::string videoAddress;
    std::string videoToken;

    /// The grown-ups' newsletter: where its sign-up form is posted. Empty for none.
    struct MailingList {
        /// "https://host/path"; plain "http" only to this machine.
        std::string address;
        /// The form's field that carries the typed address.
        std::string emailField = "EMAIL";
        /// The list signed up to, sent as the field "list" when set.
        std::string list;
        /// Sent as the header X-Api-Key when set, and never logged.
        std::string apiKey;

        bool configured() const { return !address.empty(); }
    } mailingList;

    /// Web pages that the grown-ups' section may open in the system's browser. Empty for none.
    struct Links {
        std::string website, moreApps;
        /// The game's page in an app store; the store's id of the game is added as the query parameter "id".
        std::string storePage, storeAppId;
    } links;

    bool configured() const { return !address.empty(); }

    /// Throws `std::runtime_error` as "file:line: problem" when the file cannot be used.
    static OnlineSettings Read(const std::filesystem::path& file);
};

namespace Online {

/// Why an address may not be opened or posted to, or empty when it may. It must read as a URL to libcurl's parser
/// (the one that sends the requests), be https, or plain http to this machine (127.0.0.1, localhost, [::1]), and
/// name no user before its host: in "http://127.0.0.1:80@example.org/" the host is example.org.
std::string AddressProblem(const std::string& address);
bool WebAddress(const std::string& address);
/// A URL whose host is this machine.
bool LocalAddress(const std::string& address);

/// An empty path stands for no file. Throws as `OnlineSettings::Read` does.
void Configure(const std::filesystem::path& file);
void Configure(OnlineSettings settings);
const OnlineSettings& Settings();

}  // namespace Online
