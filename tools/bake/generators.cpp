/*
 * Runs each generator script as a job, then adds the files it left in its scratch folder to the
 * bakery's sources. The scripts are listed before any of that output is added, so a generator
 * written by a generator is not run here.
 */
#include "bake/bakery.h"
#include "bake/steps.h"

// Every `*.gen.py` runs in a scratch folder; what it writes there counts as sources beside it.
void BakeGenerators(Bakery& bakery) {
    constexpr std::string_view kVersion = "generators 1\n";
    const std::string kit = bakery.DigestOf({"tools/art"});
    const auto art = (bakery.root() / "tools/art").string();
    std::vector<Job> jobs;
    for (const Source* generator : bakery.Sources(".gen.py")) {
        const std::string folder = generator->path.substr(0, generator->path.rfind('/') + 1);
        const auto script = (bakery.root() / "content" / generator->path).string();
        // The inputs join the version, a digest of tools/art and the script's bytes, so an edit to
        // the shared art code changes them for every generator.
        jobs.push_back(
            {generator->path, std::string(kVersion) + kit + generator->bytes, [&bakery, folder, script, art] {
                 const auto scratch = bakery.Scratch();
                 RunTool({"env", "PYTHONPATH=" + art, "PYTHONDONTWRITEBYTECODE=1", "python3", script}, scratch);
                 std::vector<Pack::Item> made;
                 for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch)) {
                     if (!entry.is_regular_file()) continue;
                     // What `props/tree.gen.py` writes as `leaf/a.svg` becomes `props/leaf/a.svg`.
                     const auto relative = std::filesystem::relative(entry.path(), scratch).generic_string();
                     made.push_back({folder + relative, "source", ReadFile(entry.path()), {}});
                 }
                 // Directory iteration has no set order; sorting makes the same files give the
                 // same list.
                 std::ranges::sort(made, {}, &Pack::Item::address);
                 return made;
             }});
    }
    for (auto& made : bakery.Make("generators", jobs)) {
        for (auto& item : made) bakery.AddSource({std::move(item.address), std::move(item.bytes)});
    }
}
