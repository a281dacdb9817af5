/*
 * Turns the command line into Options for the game or for playtest, which share one parser but
 * accept different options. ReadCommandLine runs ParseOptions, turns a thrown complaint into a
 * message and an exit code, answers help and version itself, and only then looks for the pack. The
 * parsers throw std::invalid_argument, whose text reaches the user as it stands.
 */
#include "app/options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

Vec2i ParseSize(const std::string& text) {
    const size_t x = text.find('x');
    int width = 0, height = 0;
    // For 1280x720 the x is at index 4, so the width is read from the first four characters and
    // the height from what follows the x. A number too large for int fails here through ec, before
    // the range test.
    const bool ok = x != std::string::npos && std::from_chars(text.data(), text.data() + x, width).ec == std::errc() &&
                    std::from_chars(text.data() + x + 1, text.data() + text.size(), height).ec == std::errc();
    if (!ok || width < 320 || height < 240 || width > 8192 || height > 8192) {
        throw std::invalid_argument("--size wants WIDTHxHEIGHT, such as 1280x720, from 320x240 up to 8192x8192");
    }
    return {width, height};
}

uint32_t ParseSeed(const std::string& text) {
    uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // A character that is no digit ends the number without an error, so the end is compared too:
    // 12a stops after 12 and is refused. A minus sign, an empty text and 4294967296 fail through
    // the error code.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("--seed wants a whole number from 0 to 4294967295");
    }
    return seed;
}

}  // namespace

std::string VersionLine() { return std::string("Tallycubes ") + TALLYCUBES_VERSION; }

std::string Usage(Program program) {
    if (program == Program::Playtest) {
        return "Usage: playtest [--data-dir DIR] [--config FILE] [--size WxH] [--seed N] [--locale CODE] [--wav FILE]\n"
               "Plays the game with no window at a fixed step, reading one command a line from standard input\n"
               "(step SECONDS, down ID X Y, move ID X Y, up ID, tap X Y, shot FILE, size W H, frame SECONDS, records,\n"
               "launch LABEL, state, quit)\n"
               "and answering each with one line of JSON.\n";
    }
    return "Usage: tallycubes [options]\n"
           "  --help              show this and stop\n"
           "  --version           show the version and stop\n"
           "  --size WxH          the window's size, such as 1280x720\n"
           "  --fullscreen        fill the screen\n"
           "  --data-dir DIR      keep saves, settings, cache, logs and paintings under DIR\n"
           "  --config FILE       the settings of the online services (see config.example.yaml)\n"
           "  --scene NAME        open this scene once the game has started\n";
}

Options ParseOptions(int argc, char** argv, Program program) {
    Options options;
    const bool game = program == Program::Game;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Moves i on to the value, so that the loop does not read it as an option: with --size at
        // 1 it returns argument 2, and the loop goes on at 3.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(option + " needs a value; try --help");
            return argv[++i];
        };
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--size") {
            options.runtime.size = ParseSize(value());
        } else if (option == "--data-dir") {
            options.runtime.dataDir = value();
        } else if (option == "--config") {
            options.runtime.config = value();
        } else if (game && option == "--fullscreen") {
            options.runtime.fullscreen = true;
        } else if (game && option == "--scene") {
            options.scene = value();
        } else if (!game && option == "--seed") {
            options.runtime.seed = ParseSeed(value());
        } else if (!game && option == "--locale") {
            options.runtime.locale = value();
        } else if (!game && option == "--wav") {
            options.runtime.wav = value();
        } else {
            // Options of the other program end here too, since their branches test `game` first:
            // --seed is unknown to the game and --fullscreen to playtest.
            throw std::invalid_argument("unknown option '" + option + "'; try --help");
        }
    }
    options.runtime.headless = !game;
    return options;
}

std::filesystem::path FindPack(const char* argv0) {
    // A path from the environment is taken as given, without checking that it exists; an empty
    // variable counts as unset.
    if (const char* chosen = std::getenv("TALLYCUBES_PACK"); chosen && *chosen) return chosen;
    std::error_code error;
    // The link names the running program's own file, whereas argv[0] may be a bare name. With an
    // error_code a failed read does not throw, and argv[0] serves instead.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) program = std::filesystem::absolute(argv0);
    const std::filesystem::path folder = program.parent_path();
    // For /usr/bin/tallycubes these are /usr/tallycubes.pack and then
    // /usr/share/tallycubes/tallycubes.pack; with neither there, the first is still returned.
    for (const auto& candidate :
         {folder.parent_path() / "tallycubes.pack", folder.parent_path() / "share/tallycubes/tallycubes.pack"}) {
        if (std::filesystem::exists(candidate)) return candidate;
    }
    return folder.parent_path() / "tallycubes.pack";
}

std::optional<Options> ReadCommandLine(int argc, char** argv, Program program, int& exitCode) {
    const char* name = program == Program::Game ? "tallycubes" : "playtest";
    Options options;
    try {
        options = ParseOptions(argc, argv, program);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        exitCode = 2;
        return std::nullopt;
    }
    if (options.help || options.version) {
        // Help wins when both are asked for. The temporary strings live until the whole statement
        // ends, so the pointers stay valid for fputs.
        std::fputs(options.help ? Usage(program).c_str() : (VersionLine() + "\n").c_str(), stdout);
        exitCode = 0;
        return std::nullopt;
    }
    options.runtime.pack = FindPack(argv[0]);
    return options;
}
