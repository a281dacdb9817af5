/*
 * Holds the bake's shared state and the helpers that its steps lean on: files, outside tools,
 * cached work, items and problems. A step describes its work as jobs; Make looks each one up by
 * the digest of its name and inputs, runs the missing ones on several threads and returns the
 * results in the order of the jobs, which Run then moves into the items. The workers share a
 * counter, the progress line and the list of refusals, and each writes result slots of its own.
 */
#include "bake/bakery.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

#include "bake/item_file.h"
#include "engine/scene/log.h"

namespace {

std::string Hex(uint64_t value) { return fmt::format("{:016x}", value); }

// Cuts at the first dot, not the last: "intro.clip.yaml" gives "intro". A name without a dot stays
// whole, as substr takes npos for the rest.
std::string Suffixless(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

}  // namespace

std::string Source::address() const {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    return folder + stem();
}

std::string Source::stem() const {
    const size_t slash = path.rfind('/');
    return Suffixless(slash == std::string::npos ? path : std::string_view(path).substr(slash + 1));
}

Data Source::Yaml() const { return Data::ParseYaml(bytes, "content/" + path); }

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string() + ": " + std::strerror(errno));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

// Writes a file beside the target and renames it into place, so that a reader finds either the old
// bytes or all of the new ones. The process id and the serial keep two writers of one target
// apart.
void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    static std::atomic<int> serial = 0;
    const auto temporary = file.string() + ".part" + std::to_string(getpid()) + "." + std::to_string(serial++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary);
            throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(errno));
        }
    }
    std::filesystem::rename(temporary, file);
}

std::string RunTool(const std::vector<std::string>& command, const std::filesystem::path& folder,
                    std::string_view input) {
    if (command.empty()) throw std::runtime_error("no tool to run");
    int in[2], out[2], err[2];
    // Close-on-exec keeps these ends out of tools that other threads start meanwhile; a write end
    // inherited there would hold back the end of file that the loop below waits for. dup2 clears
    // the flag on the child's copies.
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) {
        throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(errno));
    }
    // Built before the fork: in the child of a process with threads, only async-signal-safe calls
    // are allowed until the exec, and growing a vector allocates.
    std::vector<char*> arguments;
    for (const auto& each : command) arguments.push_back(const_cast<char*>(each.c_str()));
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(errno));
    if (child == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    // While the parent itself held the write ends of out and err, reading them would not come to
    // an end.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // Feeding and draining at once, so that neither side waits for the other with a full pipe.
    std::thread feeder([fd = in[1], input] {
        size_t done = 0;
        while (done < input.size()) {
            const ssize_t wrote = write(fd, input.data() + done, input.size() - done);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) break;
            done += size_t(wrote);
        }
        // Closing tells the tool that its input is over; with no input it happens at once.
        close(fd);
    });
    std::string printed, complaints;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // poll passes over a negative descriptor, which is how a finished stream drops out. A
            // hang-up may still have bytes behind it, so the stream is read until read returns 0.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                (i == 0 ? printed : complaints).append(buffer, size_t(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    feeder.join();
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // A tool ended by a signal counts as 128 plus the signal's number, as in shells: signal 9
        // gives 137.
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        throw std::runtime_error(command[0] + " failed (" + std::to_string(code) + "): " + complaints + printed);
    }
    return printed;
}

Bakery::Bakery(std::filesystem::path root, std::filesystem::path cache)
    : m_root(std::move(root)), m_cache(std::move(cache)) {
    std::filesystem::create_directories(m_cache);
    std::string folder = (std::filesystem::temp_directory_path() / "tallycubes-bake-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a scratch folder: " + std::string(std::strerror(errno)));
    m_scratch = folder;
}

Bakery::~Bakery() {
    // With an error code, remove_all reports a file that it cannot delete instead of throwing out
    // of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_scratch, ignored);
}

// The map is sorted by path, which gives the order. The pointers lead into its nodes and stay
// valid when other sources are added.
std::vector<const Source*> Bakery::Sources(std::string_view suffix, std::string_view prefix) const {
    std::vector<const Source*> found;
    for (const auto& [path, source] : m_sources) {
        if (path.ends_with(suffix) && path.starts_with(prefix)) found.push_back(&source);
    }
    return found;
}

void Bakery::AddSource(Source source) {
    std::string path = source.path;
    m_sources[path] = std::move(source);
}

std::string Bakery::DigestOf(const std::vector<std::string>& folders) const {
    std::vector<std::filesystem::path> files;
    for (const auto& folder : folders) {
        const auto top = m_root / folder;
        if (!std::filesystem::exists(top)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
            if (entry.is_regular_file() && entry.path().string().find("__pycache__") == std::string::npos) {
                files.push_back(entry.path());
            }
        }
    }
    // Folders are listed in no fixed order, and each digest goes into the next, so unsorted files
    // could give another digest for the same content.
    std::ranges::sort(files);
    uint64_t digest = 0;
    for (const auto& file : files) {
        digest = Digest(std::filesystem::relative(file, m_root).string(), digest);
        digest = Digest(ReadFile(file), digest);
    }
    return Hex(digest);
}

void Bakery::Add(Pack::Item item) { m_items.push_back(std::move(item)); }

// The name's digest seeds that of the inputs, so jobs with equal inputs but different names have
// files of their own.
std::filesystem::path Bakery::CacheFile(const Job& job) const {
    return m_cache / (Hex(Digest(job.inputs, Digest(job.name))) + ".job");
}

bool Bakery::IsCached(const Job& job) const { return std::filesystem::exists(CacheFile(job)); }

std::vector<const Job*> Bakery::Missing(const std::vector<Job>& jobs) const {
    std::vector<const Job*> missing;
    for (const Job& job : jobs) {
        if (!IsCached(job)) missing.push_back(&job);
    }
    return missing;
}

// Throws again after removing the file; Make catches that and makes the job anew.
std::vector<Pack::Item> Bakery::Cached(const Job& job) const {
    try {
        return DecodeItems(ReadFile(CacheFile(job)));
    } catch (const std::exception&) {
        // A damaged cache file is only a miss.
        std::error_code ignored;
        std::filesystem::remove(CacheFile(job), ignored);
        throw;
    }
}

void Bakery::Progress(std::string_view title, size_t done, size_t total, bool last) const {
    static const bool terminal = isatty(1);
    if (!terminal && !last && done != 0) return;
    std::printf("%s%s %.*s %zu/%zu%s", terminal ? "\r" : "", m_step.c_str(), int(title.size()), title.data(), done,
                total, terminal && !last ? "" : "\n");
    std::fflush(stdout);
}

// A refused job leaves an empty list in its slot, so the results still line up with the jobs.
std::vector<std::vector<Pack::Item>> Bakery::Make(std::string_view title, const std::vector<Job>& jobs) {
    std::vector<std::vector<Pack::Item>> results(jobs.size());
    std::vector<size_t> missing;
    for (size_t i = 0; i < jobs.size(); ++i) {
        try {
            if (IsCached(jobs[i])) {
                results[i] = Cached(jobs[i]);
                continue;
            }
        } catch (const std::exception&) {
        }
        missing.push_back(i);
    }
    std::atomic<size_t> next = 0, done = jobs.size() - missing.size();
    std::mutex mutex;
    std::vector<std::string> refused;
    Progress(title, done, jobs.size(), missing.empty());
    const auto work = [&] {
        // Each index goes to one thread, so the slots of the results need no lock.
        for (size_t at; (at = next++) < missing.size();) {
            const Job& job = jobs[missing[at]];
            try {
                auto made = job.make();
                WriteFile(CacheFile(job), EncodeItems(made));
                results[missing[at]] = std::move(made);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                refused.push_back(error.what());
            }
            const size_t count = ++done;
            const std::lock_guard lock(mutex);
            Progress(title, count, jobs.size(), count == jobs.size());
        }
    };
    // The calling thread works too: with 8 cores and 3 missing jobs, two threads are started. The
    // core count may be reported as 0, which max turns into 1.
    const size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), missing.size());
    std::vector<std::thread> pool;
    for (size_t i = 1; i < threads; ++i) pool.emplace_back(work);
    if (threads > 0) work();
    for (auto& thread : pool) thread.join();
    // Threads finish in any order; sorting gives the same report each time.
    std::ranges::sort(refused);
    for (auto& problem : refused) Refuse(std::move(problem));
    return results;
}

void Bakery::Run(std::string_view title, const std::vector<Job>& jobs) {
    for (auto& items : Make(title, jobs)) {
        for (auto& item : items) Add(std::move(item));
    }
}

std::filesystem::path Bakery::Scratch() {
    static std::atomic<int> serial = 0;
    auto folder = m_scratch / std::to_string(serial++);
    std::filesystem::create_directories(folder);
    return folder;
}

void Bakery::Refuse(std::string problem) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // A template's problem shows again in each scene that uses it; once is enough.
    if (std::ranges::find(m_problems, problem) == m_problems.end()) m_problems.push_back(std::move(problem));
}
