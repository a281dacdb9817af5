#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/data.h"
#include "engine/content/pack.h"

/// A file under content/, or one that a generator wrote.
struct Source {
    /// From content/, with forward slashes.
    std::string path;
    std::string bytes;

    /// The path without its suffixes.
    std::string address() const;
    /// The file's name without its suffixes.
    std::string stem() const;
    Data Yaml() const;
};

/// Work whose result is kept in the cache. It throws `std::runtime_error` to refuse its input.
struct Job {
    std::string name;
    /// Everything that the result depends on, a version of the step's own code included.
    std::string inputs;
    std::function<std::vector<Pack::Item>()> make;
};

/// Gathers what the bake's steps make from the sources, and what they refuse.
class Bakery {
public:
    Bakery(std::filesystem::path root, std::filesystem::path cache);

    /// Shown before each line of progress, such as "[3/5]".
    void SetStep(std::string label) { m_step = std::move(label); }
    /// "[3/5] pictures 120/400"; on a terminal the line is rewritten until the last.
    void Progress(std::string_view title, size_t done, size_t total, bool last) const;

    /// The project's folder.
    const std::filesystem::path& root() const { return m_root; }
    /// The sources whose path starts and ends so, in order of path.
    std::vector<const Source*> Sources(std::string_view suffix, std::string_view prefix = "") const;
    void AddSource(Source source);
    /// A digest of every file under these folders of the project, as an input for jobs that run game code.
    std::string DigestOf(const std::vector<std::string>& folders) const;

    void Add(Pack::Item item);
    /// An item that a later step makes, which the objects may name before it is there.
    void Promise(std::string address, std::string kind) {
        m_promised.push_back({std::move(address), std::move(kind), {}, {}});
    }
    const std::vector<Pack::Item>& promised() const { return m_promised; }
    std::vector<Pack::Item>& items() { return m_items; }

    /// Runs the jobs that the cache lacks, on every core, and returns each job's result.
    std::vector<std::vector<Pack::Item>> Make(std::string_view title, const std::vector<Job>& jobs);
    /// The same, and adds the results to the pack.
    void Run(std::string_view title, const std::vector<Job>& jobs);
    /// For jobs that use the engine: each runs in a process of its own, with a headless engine on what has been packed
    /// so far. No thread or GL context may be alive in the bake when this is called.
    void RunInEngine(std::string_view title, const std::vector<Job>& jobs);
    bool IsCached(const Job& job) const;

    /// A fresh, empty folder that is removed with the bakery.
    std::filesystem::path Scratch();

    /// Fails the bake once the current step is through. Say where: "file:line: what".
    void Refuse(std::string problem);
    const std::vector<std::string>& problems() const { return m_problems; }

    ~Bakery();

private:
    std::filesystem::path CacheFile(const Job& job) const;
    std::vector<const Job*> Missing(const std::vector<Job>& jobs) const;
    std::vector<Pack::Item> Cached(const Job& job) const;

    std::filesystem::path m_root, m_cache, m_scratch;
    std::map<std::string, Source> m_sources;
    std::vector<Pack::Item> m_items, m_promised;
    std::vector<std::string> m_problems;
    std::string m_step;
};

/// These throw `std::runtime_error` when they fail.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
/// Runs a tool in a folder, without a shell, and returns what it printed.
std::string RunTool(const std::vector<std::string>& command, const std::filesystem::path& folder,
                    std::string_view input = "");
