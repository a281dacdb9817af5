/*
 * Reads the project's sources into a Bakery, runs the steps in order over it and writes the
 * collected items as one pack. The bakery carries everything between the steps: sources, items and
 * problems. A step's problems are looked at only once it has ended, so one run can report several
 * of them, while an exception ends the bake at once.
 */
#include "bake/bake.h"

#include <chrono>

#include "app/types.h"
#include "bake/bakery.h"
#include "bake/steps.h"

namespace {

/// Every file under content/, except what the bake or an editor leaves behind.
void Gather(Bakery& bakery) {
    const auto content = bakery.root() / "content";
    if (!std::filesystem::is_directory(content)) throw std::runtime_error("there is no folder " + content.string());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        const auto relative = std::filesystem::relative(entry.path(), content).generic_string();
        if (!entry.is_regular_file() || relative.find("__pycache__") != std::string::npos ||
            entry.path().filename().string().starts_with('.')) {
            continue;
        }
        bakery.AddSource({relative, ReadFile(entry.path())});
    }
}

}  // namespace

int Bake(const std::filesystem::path& root, const std::filesystem::path& pack, const std::filesystem::path& cache) {
    const auto start = std::chrono::steady_clock::now();
    try {
        RegisterTypes();
        // Made absolute, since RunTool can start a tool in another folder, where a relative path
        // would point elsewhere.
        Bakery bakery(std::filesystem::absolute(root), std::filesystem::absolute(cache));
        Gather(bakery);
        for (size_t i = 0; i < kBakeSteps.size(); ++i) {
            bakery.SetStep(fmt::format("[{}/{}]", i + 1, kBakeSteps.size()));
            kBakeSteps[i].run(bakery);
            if (bakery.problems().empty()) continue;
            std::fprintf(stderr, "bake: %s refused %zu problem(s):\n", kBakeSteps[i].title, bakery.problems().size());
            for (const auto& problem : bakery.problems()) std::fprintf(stderr, "  %s\n", problem.c_str());
            return 1;
        }
        // Reached only when no step refused anything, so a bake that fails before this leaves an
        // older pack as it was.
        Pack::Write(pack, bakery.items());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("bake: %zu items into %s in %.1f s\n", bakery.items().size(), pack.c_str(), took.count());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        return 1;
    }
    return 0;
}
