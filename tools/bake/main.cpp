#include <chrono>
#include <cstring>

#include "app/types.h"
#include "bake/bakery.h"
#include "bake/steps.h"
#include "engine/scene/log.h"

namespace {

constexpr const char* kUsage = "usage: bake --root DIR --pack FILE --cache DIR\n";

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

int main(int argc, char** argv) {
    std::filesystem::path root, pack, cache;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::printf("%sTurns content/ into the pack that the game loads.\n", kUsage);
            return 0;
        }
        if (i + 1 >= argc) break;
        if (option == "--root")
            root = argv[++i];
        else if (option == "--pack")
            pack = argv[++i];
        else if (option == "--cache")
            cache = argv[++i];
        else {
            std::fprintf(stderr, "bake: unknown option %s\n%s", option.c_str(), kUsage);
            return 2;
        }
    }
    if (root.empty() || pack.empty() || cache.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    try {
        RegisterTypes();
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
        Pack::Write(pack, bakery.items());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("bake: %zu items into %s in %.1f s\n", bakery.items().size(), pack.c_str(), took.count());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        return 1;
    }
    return 0;
}
