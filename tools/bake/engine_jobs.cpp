/*
 * Makes the items of those jobs that still lack them, each in a forked child with its own headless
 * engine, and adds the items of the whole list to the bakery. Parent and child share nothing but
 * files in the scratch folder: the pack goes in, and encoded items or an error text come out,
 * followed by the exit status.
 */
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "bake/bakery.h"
#include "bake/item_file.h"
#include "engine/runtime.h"
#include "engine/scene/log.h"

namespace {

/// In the child: starts a headless engine on the pack so far, makes the job's items and leaves them in a file.
[[noreturn]] void RunChild(const Job& job, const std::filesystem::path& pack, const std::filesystem::path& result) {
    // The sound font loader runs in parallel through OpenMP, whose threads are not carried over by a fork: a child of
    // a parent that rendered music would wait for them for ever. The child keeps to one thread.
    using SetThreads = void (*)(int);
    // Looked up at run time, so nothing here links against OpenMP; where it is not loaded the
    // lookup gives null and the call is skipped.
    if (const auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
    int code = 0;
    try {
        RuntimeOptions options;
        options.pack = pack;
        options.headless = true;
        options.seed = 1;
        Runtime engine(options);
        WriteFile(result, EncodeItems(job.make()));
    } catch (const std::exception& error) {
        // A failure to leave the note must not escape either; the parent then reports the raw wait
        // status, 256 for exit code 1.
        try {
            WriteFile(result.string() + ".error", error.what());
        } catch (...) {
        }
        code = 1;
    }
    // `_exit` skips exit handlers and static destructors inherited from the parent, but also the
    // flushing of stdio, hence the flush by hand.
    std::fflush(nullptr);
    _exit(code);
}

}  // namespace

void Bakery::RunInEngine(std::string_view title, const std::vector<Job>& jobs) {
    std::vector<const Job*> missing = Missing(jobs);
    std::vector<std::vector<Pack::Item>> results(jobs.size());
    const auto folder = Scratch();
    const auto pack = folder / "so_far.pack";
    if (!missing.empty()) Pack::Write(pack, m_items);

    // `hardware_concurrency` may return 0, which would let no child start.
    const size_t most = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::pair<pid_t, const Job*>> running;
    size_t next = 0, done = jobs.size() - missing.size();
    Progress(title, done, jobs.size(), missing.empty());
    // Named by the job's place in `jobs`, so the third job writes `2.items`; `job` must be an
    // element of that vector, not a copy.
    const auto resultOf = [&](const Job& job) { return folder / (std::to_string(&job - jobs.data()) + ".items"); };
    while (next < missing.size() || !running.empty()) {
        while (next < missing.size() && running.size() < most) {
            const Job& job = *missing[next++];
            // Text still buffered here would be copied into the child and printed twice.
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0) throw std::runtime_error("cannot start a process for " + job.name);
            if (child == 0) RunChild(job, pack, resultOf(job));
            running.emplace_back(child, &job);
        }
        int status = 0;
        const pid_t ended = wait(&status);
        if (ended < 0) break;
        const auto found = std::ranges::find_if(running, [&](const auto& each) { return each.first == ended; });
        if (found == running.end()) continue;
        const Job& job = *found->second;
        running.erase(found);
        const auto result = resultOf(job);
        try {
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                const auto why = std::filesystem::exists(result.string() + ".error")
                                     ? ReadFile(result.string() + ".error")
                                     : "its process died (" + std::to_string(status) + ")";
                throw std::runtime_error(job.name + ": " + why);
            }
            const std::string bytes = ReadFile(result);
            results[size_t(&job - jobs.data())] = DecodeItems(bytes);
            // Reached only once the bytes have decoded, so a broken result is not cached.
            WriteFile(CacheFile(job), bytes);
        } catch (const std::exception& error) {
            Refuse(error.what());
        }
        ++done;
        Progress(title, done, jobs.size(), done == jobs.size());
    }
    // Adding waits until here so that items follow the order of `jobs`, not the order in which
    // children ended.
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (results[i].empty() && IsCached(jobs[i])) results[i] = Cached(jobs[i]);
        for (auto& item : results[i]) Add(std::move(item));
    }
}
