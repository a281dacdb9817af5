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

    bool configured() const { return !address.empty(); }

    /// Throws `std::runtime_error` as "file:line: problem" when the file cannot be used.
    static OnlineSettings Read(const std::filesystem::path& file);
};

namespace Online {

/// An empty path stands for no file. Throws as `OnlineSettings::Read` does.
void Configure(const std::filesystem::path& file);
void Configure(OnlineSettings settings);
const OnlineSettings& Settings();

}  // namespace Online
