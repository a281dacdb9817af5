#include "engine/online/online_settings.h"

#include <yaml-cpp/yaml.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const YAML::Mark& mark, const std::string& problem) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), mark.line + 1, problem));
}

bool LocalAddress(const std::string& address) {
    for (const char* host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string prefix = host;
        if (address.compare(0, prefix.size(), prefix) == 0 &&
            (address.size() == prefix.size() || address[prefix.size()] == ':' || address[prefix.size()] == '/')) {
            return true;
        }
    }
    return false;
}

OnlineSettings& Current() {
    static OnlineSettings settings;
    return settings;
}

}  // namespace

OnlineSettings OnlineSettings::Read(const std::filesystem::path& file) {
    YAML::Node root;
    try {
        root = YAML::LoadFile(file.string());
    } catch (const YAML::BadFile&) {
        throw std::runtime_error(fmt::format("{}: the settings file cannot be read", file.string()));
    } catch (const YAML::Exception& error) {
        Fail(file, error.mark, error.msg);
    }
    OnlineSettings settings;
    if (root.IsNull()) return settings;
    if (!root.IsMap()) Fail(file, root.Mark(), "expected sections such as 'services:'");

    using Reader = std::function<void(const YAML::Node&)>;
    const auto text = [&](std::string& into) {
        return Reader([&, into = &into](const YAML::Node& value) {
            if (!value.IsScalar()) Fail(file, value.Mark(), "expected a text");
            *into = value.Scalar();
        });
    };
    const auto number = [&](auto& into, double least) {
        return Reader([&, into = &into, least](const YAML::Node& value) {
            double read = 0;
            if (!value.IsScalar() || !YAML::convert<double>::decode(value, read) || read < least) {
                Fail(file, value.Mark(), fmt::format("expected a number of at least {}", least));
            }
            *into = static_cast<std::remove_reference_t<decltype(*into)>>(read);
        });
    };
    const std::map<std::string, std::map<std::string, Reader>> sections = {
        {"services",
         {{"address", text(settings.address)},
          {"project", text(settings.project)},
          {"api_key", text(settings.apiKey)},
          {"timeout_seconds", number(settings.timeoutSeconds, 0.5)}}},
        {"remote_settings", {{"environment_id", text(settings.remoteEnvironment)}}},
        {"analytics",
         {{"environment", text(settings.analyticsEnvironment)},
          {"batch_size", number(settings.batchSize, 1)},
          {"queue_limit", number(settings.queueLimit, 1)},
          {"flush_seconds", number(settings.flushSeconds, 1)}}},
        {"videos", {{"address", text(settings.videoAddress)}, {"token", text(settings.videoToken)}}},
        {"mailing_list",
         {{"address", text(settings.mailingList.address)},
          {"email_field", text(settings.mailingList.emailField)},
          {"list", text(settings.mailingList.list)},
          {"api_key", text(settings.mailingList.apiKey)}}},
        {"links",
         {{"website", text(settings.links.website)},
          {"more_apps", text(settings.links.moreApps)},
          {"store_page", text(settings.links.storePage)},
          {"store_app_id", text(settings.links.storeAppId)}}},
    };
    for (const auto& section : root) {
        const std::string name = section.first.Scalar();
        const auto known = sections.find(name);
        if (known == sections.end()) Fail(file, section.first.Mark(), "unknown section '" + name + "'");
        if (section.second.IsNull()) continue;
        if (!section.second.IsMap()) Fail(file, section.second.Mark(), "expected the entries of '" + name + "'");
        for (const auto& entry : section.second) {
            const std::string key = entry.first.Scalar();
            const auto reader = known->second.find(key);
            if (reader == known->second.end())
                Fail(file, entry.first.Mark(), "unknown entry '" + key + "' in '" + name + "'");
            reader->second(entry.second);
        }
    }
    const std::string& address = settings.address;
    if (!address.empty() && address.rfind("https://", 0) != 0 && !LocalAddress(address)) {
        Fail(file, root["services"]["address"].Mark(),
             "the address must begin with https:// (plain http is only for this machine)");
    }
    if (const std::string& videos = settings.videoAddress;
        !videos.empty() && videos.rfind("https://", 0) != 0 && !LocalAddress(videos)) {
        Fail(file, root["videos"]["address"].Mark(),
             "the video address must begin with https:// (plain http is only for this machine)");
    }
    while (!settings.address.empty() && settings.address.back() == '/') settings.address.pop_back();
    while (!settings.videoAddress.empty() && settings.videoAddress.back() == '/') settings.videoAddress.pop_back();
    const std::pair<const char*, const std::string*> pages[] = {{"mailing_list", &settings.mailingList.address},
                                                                {"links", &settings.links.website},
                                                                {"links", &settings.links.moreApps},
                                                                {"links", &settings.links.storePage}};
    for (const auto& [section, page] : pages) {
        if (!page->empty() && !Online::WebAddress(*page)) {
            Fail(file, root[section].Mark(),
                 "'" + *page + "' must be an address that begins with https:// (plain http is only for this machine)");
        }
    }
    if (settings.mailingList.emailField.empty()) Fail(file, root["mailing_list"].Mark(), "the email_field is empty");
    return settings;
}

namespace Online {

bool WebAddress(const std::string& address) {
    for (const char c : address) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    }
    const std::string https = "https://";
    if (address.rfind(https, 0) == 0) return address.size() > https.size();
    return LocalAddress(address);
}

void Configure(const std::filesystem::path& file) {
    Configure(file.empty() ? OnlineSettings{} : OnlineSettings::Read(file));
}
void Configure(OnlineSettings settings) { Current() = std::move(settings); }
const OnlineSettings& Settings() { return Current(); }

}  // namespace Online
