/*
 * Reads the YAML settings file strictly, checks its web addresses and keeps the process-wide
 * settings. Read loads the file, passes each entry to a reader from a table of known names, then
 * checks the addresses with AddressProblem, which relies on libcurl's URL parser. Problems in the
 * content are thrown as a runtime_error with file and line. Configure puts the result in the one
 * object that Settings hands out.
 */
#include "engine/online/online_settings.h"

#include <curl/curl.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const YAML::Mark& mark, const std::string& problem) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), mark.line + 1, problem));
}

/// The parts of a URL as libcurl reads it, or the problem that stops it reading as one.
struct Url {
    std::string scheme, host;
    bool user = false;
    std::string problem;
};

Url Parse(const std::string& address) {
    Url url;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle) {
        url.problem = "cannot be read: out of memory";
        return url;
    }
    // With no flags libcurl guesses no scheme, so an address without one is refused here.
    if (const CURLUcode code = curl_url_set(handle.get(), CURLUPART_URL, address.c_str(), 0); code != CURLUE_OK) {
        url.problem = fmt::format("is not a web address ({})", curl_url_strerror(code));
        return url;
    }
    // libcurl allocates the text, so it is copied and then freed with curl_free. A part the URL
    // lacks gives false and leaves the target unchanged.
    const auto part = [&](CURLUPart which, std::string& into) {
        char* text = nullptr;
        if (curl_url_get(handle.get(), which, &text, 0) != CURLUE_OK) return false;
        into = text;
        curl_free(text);
        return true;
    };
    std::string ignored;
    part(CURLUPART_SCHEME, url.scheme);
    part(CURLUPART_HOST, url.host);
    url.user = part(CURLUPART_USER, ignored) || part(CURLUPART_PASSWORD, ignored);
    // ThisMachine compares exactly, so "LOCALHOST" has to become "localhost" first.
    for (char& each : url.host) each = char(std::tolower(static_cast<unsigned char>(each)));
    return url;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Whether the value that begins at `start` opens a quote that its line does not close. No setting spans lines, so
/// such a quote is one left open, which takes in the lines after it.
bool QuoteLeftOpen(const std::string& line, size_t start) {
    if (start >= line.size() || (line[start] != '"' && line[start] != '\'')) return false;
    for (size_t at = start + 1; at < line.size(); ++at) {
        // A backslash escapes the next character in double quotes only, so both are skipped and an
        // escaped quote does not end the value.
        if (line[start] == '"' && line[at] == '\\') {
            ++at;
        } else if (line[at] == line[start]) {
            // Two single quotes stand for one inside single quotes.
            if (line[start] == '"' || at + 1 == line.size() || line[at + 1] != '\'') return false;
            // In 'it''s' the quote at index 3 is followed by another at 4; both are passed over
            // and the one at 6 closes the value.
            ++at;
        }
    }
    return true;
}

/// The last line before `before` (both counted from 0) with a value whose quote is left open, or -1: the parser
/// trips over the lines that such a quote took in, later than where the mistake is.
int OpenQuoteLine(const std::vector<std::string>& lines, int before) {
    int found = -1;
    // The line at `before` itself is not looked at, and later finds replace earlier ones, so the
    // nearest line above the error wins.
    for (int number = 0; number < before && size_t(number) < lines.size(); ++number) {
        const std::string& line = lines[size_t(number)];
        const size_t colon = line.find(": ");
        // Skips lines without a key and value, and whole-line comments, where the first character
        // that is not a space is the '#'.
        if (colon == std::string::npos || line.find_first_not_of(' ') == line.find('#')) continue;
        // With two spaces before key: "abc the colon is at 5 and the value at 7, where the open
        // quote is found.
        if (QuoteLeftOpen(line, line.find_first_not_of(' ', colon + 1))) found = number;
    }
    return found;
}

bool ThisMachine(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

OnlineSettings& Current() {
    static OnlineSettings settings;
    return settings;
}

}  // namespace

OnlineSettings OnlineSettings::Read(const std::filesystem::path& file) {
    std::error_code none;
    // The error_code form does not throw; a file that is missing gives false here and ends up as
    // BadFile below.
    if (std::filesystem::is_directory(file, none))
        throw std::runtime_error(fmt::format("{}: is a folder, not a settings file", file.string()));
    YAML::Node root;
    try {
        const std::vector<YAML::Node> documents = YAML::LoadAllFromFile(file.string());
        // Settings after a second "---" would be silently lost.
        if (documents.size() > 1) Fail(file, documents[1].Mark(), "a settings file holds one document, not several");
        if (!documents.empty()) root = documents[0];
    } catch (const YAML::BadFile&) {
        throw std::runtime_error(fmt::format("{}: the settings file cannot be read", file.string()));
    } catch (const YAML::Exception& error) {
        const int open = OpenQuoteLine(Lines(file), error.mark.line);
        Fail(file, error.mark,
             open < 0 ? error.msg : fmt::format("{} (is the quote on line {} left open?)", error.msg, open + 1));
    }
    OnlineSettings settings;
    // An empty file, or one with only comments, is valid and leaves the defaults.
    if (root.IsNull()) return settings;
    if (!root.IsMap()) Fail(file, root.Mark(), "expected sections such as 'services:'");

    using Reader = std::function<void(const YAML::Node&)>;
    const std::vector<std::string> lines = Lines(file);
    // Makes a Reader that stores a text. It runs only if the file has the entry, so the others
    // keep their defaults. A key with nothing after it is a null node, not a scalar, and is
    // refused.
    const auto text = [&](std::string& into) {
        return Reader([&, into = &into](const YAML::Node& value) {
            if (!value.IsScalar()) Fail(file, value.Mark(), "expected a text");
            // YAML would accept a quoted text that runs on to later lines; this refuses it at the
            // line where it began.
            if (const YAML::Mark mark = value.Mark(); mark.line >= 0 && size_t(mark.line) < lines.size() &&
                                                      QuoteLeftOpen(lines[size_t(mark.line)], size_t(mark.column))) {
                Fail(file, mark, "the quote that begins this value is not closed on its line");
            }
            *into = value.Scalar();
        });
    };
    // The limit is tested on the double before the cast: 0.9 for batch_size is refused, not cut to
    // 0, while 2.7 is stored as 2.
    const auto number = [&](auto& into, double least) {
        return Reader([&, into = &into, least](const YAML::Node& value) {
            double read = 0;
            if (!value.IsScalar() || !YAML::convert<double>::decode(value, read) || read < least) {
                Fail(file, value.Mark(), fmt::format("expected a number of at least {}", least));
            }
            *into = static_cast<std::remove_reference_t<decltype(*into)>>(read);
        });
    };
    // The table is the whole list of accepted names: a new setting needs a row here or its entry
    // is refused as unknown. The readers point into settings, which must outlive them.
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
        // A heading with nothing under it is null, and leaves that section's defaults.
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
    // An entry is set only when the file has it, so its node is there to point at.
    const std::tuple<const char*, const char*, const std::string*> addresses[] = {
        {"services", "address", &settings.address},
        {"videos", "address", &settings.videoAddress},
        {"mailing_list", "address", &settings.mailingList.address},
        {"links", "website", &settings.links.website},
        {"links", "more_apps", &settings.links.moreApps},
        {"links", "store_page", &settings.links.storePage}};
    for (const auto& [section, key, address] : addresses) {
        if (address->empty()) continue;
        if (const std::string problem = Online::AddressProblem(*address); !problem.empty()) {
            Fail(file, root[section][key].Mark(), fmt::format("'{}' {}", *address, problem));
        }
    }
    while (!settings.address.empty() && settings.address.back() == '/') settings.address.pop_back();
    while (!settings.videoAddress.empty() && settings.videoAddress.back() == '/') settings.videoAddress.pop_back();
    // Without a name MailingList would send a body that begins with '='.
    if (settings.mailingList.emailField.empty()) Fail(file, root["mailing_list"].Mark(), "the email_field is empty");
    return settings;
}

namespace Online {

std::string AddressProblem(const std::string& address) {
    // The cast matters where char is signed: a byte of UTF-8 text above 0x7f would be negative and
    // so count as <= ' '.
    if (std::ranges::any_of(address, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; })) {
        return "has a space or a line break in it";
    }
    const Url url = Parse(address);
    if (!url.problem.empty()) return url.problem;
    if (url.user) return "names a user before its host; give the address without the part up to '@'";
    // Plain http passes for localhost but not for a longer name that begins with it, because the
    // whole host is compared.
    if (url.scheme == "https" || (url.scheme == "http" && ThisMachine(url.host))) return "";
    return "must begin with https:// (plain http is only for this machine)";
}

bool WebAddress(const std::string& address) { return AddressProblem(address).empty(); }

bool LocalAddress(const std::string& address) {
    const Url url = Parse(address);
    return url.problem.empty() && !url.user && ThisMachine(url.host);
}

void Configure(const std::filesystem::path& file) {
    // Read runs first, so when it throws the current settings stay as they were. An empty path
    // gives the defaults.
    Configure(file.empty() ? OnlineSettings{} : OnlineSettings::Read(file));
}
// Replaces the contents of the one object, so references from Settings see the new values, while
// the copy inside a GameServices does not change.
void Configure(OnlineSettings settings) { Current() = std::move(settings); }
const OnlineSettings& Settings() { return Current(); }

}  // namespace Online
