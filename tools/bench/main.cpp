// Prints the game's performance figures as one JSON object, each against a bare program measured in the same run: a
// program that only opens a GL window and clears it. A "layer" is the time to draw one full-screen blended picture on
// this machine, so frame times read the same on a fast and a slow graphics driver.
//
//   first_picture_vs_bare  process start to the first picture, over bare's
//   memory_over_bare_mb    peak resident memory in the worst scene, less bare's
//   frame_p99_in_layers    99th-percentile whole frame in the worst scene
//   logic_p99_in_layers    the same without drawing
//   load_ms_max            the slowest scene load
//   memory_growth_mb       growth over 200 scene changes, after a warm-up round
//   idle_cpu_pct_main_menu CPU time of the whole game, all its threads, over 5 s on the settled main menu, on the
//                          clock and at the game's own pace, as a share of one core; under "idle_main_menu" the
//                          frames a second it kept and the CPU time of each, which tell a busy machine apart
//
// A scene's frames are timed from the first frame that shows it, as a child meets it after the tap that opens it:
// its build-in and the first drawing of each of its pictures count.
// Each scene's own figures are under "scenes". `--scenes a,b` measures only those scenes (all figures then speak of
// them alone), to try a change quickly.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/start.h"
#include "app/types.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/content/scenes.h"
#include "engine/platform/window.h"
#include "engine/render/gl.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A figure of /proc/self/status, in megabytes.
double StatusMegabytes(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::strlen(key))) / 1024;
    }
    return 0;
}

/// Starts the count of peak memory again from what is held now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

/// Runs this program again with `mode` and the same options, and gives the milliseconds until it says it has shown
/// its first picture, and the one line of JSON it prints at its end.
std::pair<double, nlohmann::json> RunChild(const char* mode, int argc, char** argv) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> args{argv[0], const_cast<char*>(mode)};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, args.data(), environ) != 0) {
        throw std::runtime_error("cannot start the bench again");
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    FILE* out = fdopen(pipeEnds[0], "r");
    double firstPicture = -1;
    std::string last;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, out)) {
        std::string line(buffer);
        if (line.rfind("picture", 0) == 0 && firstPicture < 0) firstPicture = MillisecondsSince(start);
        if (!line.empty() && line[0] == '{') last = line;
    }
    fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
    if (last.empty() || firstPicture < 0) throw std::runtime_error(std::string("the ") + mode + " run failed");
    return {firstPicture, nlohmann::json::parse(last)};
}

void SayFirstPicture() {
    glFinish();
    std::printf("picture\n");
    std::fflush(stdout);
}

/// Draws `count` full-screen blended textured quads and gives the milliseconds each took.
double LayerMilliseconds(Vec2i size, int count) {
    const char* vertex =
        "#version 300 es\nlayout(location=0) in vec2 p; out vec2 uv;"
        "void main(){ uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }";
    const char* fragment =
        "#version 300 es\nprecision mediump float; in vec2 uv; uniform sampler2D t; out vec4 c;"
        "void main(){ c = texture(t, uv); }";
    const auto compile = [](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    std::vector<uint8_t> texels(size_t(size.x) * size.y * 4);
    for (size_t i = 0; i < texels.size(); i += 4) {
        texels[i] = uint8_t(i / 4 % 251);
        texels[i + 1] = uint8_t(i / 4 / size.x % 241);
        texels[i + 2] = 180;
        texels[i + 3] = 160;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glUseProgram(program);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);  // the first draw pays for the upload
    glFinish();
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
    return MillisecondsSince(start) / count;
}

/// The bare program: a window, one clear, and the cost of a layer.
int Bare(const Options& options) {
    Window window(Window::Options{"bare", options.runtime.size, false, true});
    glClearColor(0.3f, 0.6f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Present({{{0, 0}, options.runtime.size}});
    SayFirstPicture();
    const double peak = StatusMegabytes("VmHWM:");
    const double layer = LayerMilliseconds(options.runtime.size, 40);
    std::printf("%s\n", nlohmann::json{{"peak_mb", peak}, {"layer_ms", layer}}.dump().c_str());
    return 0;
}

/// The game up to its first picture, as a child sees it.
int FirstPicture(const Options& options) {
    RegisterTypes();
    Runtime runtime(options.runtime);
    PrepareGame();
    runtime.Start("");
    runtime.Frame(1.0f / 60, true);
    SayFirstPicture();
    std::printf("{}\n");
    return 0;
}

/// The bench has no window, but it runs as the game does for a child: pictures still being decoded are not waited
/// for, and loads, such as a sound that a tap plays, are delivered once they are ready rather than waited for.
void OnTheClock() {
    Texture::SetLockstep(false);
    Content::SetLockstep(false);
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The game on the clock, as it runs for a child: the share of a core it takes on the main menu once the menu has
/// built itself in and nothing is touched.
int IdleCpu(const Options& options) {
    constexpr double kSettleSeconds = 5, kMeasureSeconds = 5;
    RegisterTypes();
    Runtime runtime(options.runtime);
    OnTheClock();
    PrepareGame();
    runtime.Start("");
    runtime.Frame(1.0f / 60, true);
    SayFirstPicture();
    for (int tries = 0; tries < 240 && Scenes::activeName() != "hub_main_menu"; ++tries) runtime.RunFor(0.25);
    if (Scenes::activeName() != "hub_main_menu") throw std::runtime_error("the main menu never came");
    runtime.RunFor(kSettleSeconds);
    const double cpuBefore = ProcessCpuSeconds();
    const auto start = Clock::now();
    const int frames = runtime.RunFor(kMeasureSeconds);
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const double wall = MillisecondsSince(start) / 1000;
    // On a busy machine the game may not keep its pace: the frames it managed, and the CPU each cost, tell.
    const nlohmann::json figures = {{"cpu_pct", 100 * cpu / wall},
                                    {"frames_per_second", frames / wall},
                                    {"cpu_ms_per_frame", frames > 0 ? 1000 * cpu / frames : 0.0}};
    std::printf("%s\n", figures.dump().c_str());
    return 0;
}

struct SceneFigures {
    double loadMs = 0, frameP99 = 0, logicP99 = 0, peakMb = 0;
};

/// Opens `name` and gives the wall time until it has taken over.
double Open(Runtime& runtime, const std::string& name) {
    const auto start = Clock::now();
    const int generation = Scenes::generation();
    Scenes::Load(name);
    // Loads are not waited for, so frames without drawing may run far ahead of them: the clock bounds the wait too.
    for (int frame = 0; (frame < 600 || MillisecondsSince(start) < 10'000) && Scenes::generation() == generation;
         ++frame) {
        runtime.Frame(1.0f / 60, false);
    }
    return MillisecondsSince(start);
}

std::vector<double> FrameTimes(Runtime& runtime, int count, bool draw) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        runtime.Frame(1.0f / 60, draw);
        if (draw) glFinish();
        times.push_back(MillisecondsSince(start));
    }
    return times;
}

int Game(const Options& options, const std::vector<std::string>& only, int argc, char** argv) {
    const auto [barePicture, bare] = RunChild("--bare", argc, argv);
    const auto [gamePicture, ignored] = RunChild("--first-picture", argc, argv);
    const auto [idlePicture, idle] = RunChild("--idle-cpu", argc, argv);
    const double layer = bare.at("layer_ms").get<double>();
    const double bareMb = bare.at("peak_mb").get<double>();

    RegisterTypes();
    Runtime runtime(options.runtime);
    OnTheClock();
    PrepareGame();
    runtime.Start("");
    const auto started = Clock::now();
    for (int frame = 0;
         (frame < 60 * 30 || MillisecondsSince(started) < 30'000) && Scenes::activeName() != "hub_main_menu"; ++frame) {
        runtime.Frame(1.0f / 60, false);
    }
    std::vector<std::string> scenes;
    // The game's own catalogue: a second copy would count against the game's memory.
    for (const auto& [address, entry] : Content::pack().entries()) {
        if (entry.kind != "scene") continue;
        std::string name = address.substr(address.rfind('/') + 1);
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        // The boot scene restarts the game and the debug pages are for the makers.
        if (name == "hub_boot" || name.rfind("debug", 0) == 0) continue;
        if (!only.empty() && std::ranges::find(only, name) == only.end()) continue;
        scenes.push_back(name);
    }

    nlohmann::json perScene = nlohmann::json::object();
    SceneFigures worst;
    for (const auto& name : scenes) {
        ResetPeak();
        SceneFigures figures;
        figures.loadMs = Open(runtime, name);
        // From the first frame that shows it: five seconds of build-in and what follows.
        figures.frameP99 = Percentile(FrameTimes(runtime, 300, true), 0.99);
        figures.logicP99 = Percentile(FrameTimes(runtime, 240, false), 0.99);
        figures.peakMb = StatusMegabytes("VmHWM:");
        perScene[name] = {{"load_ms", figures.loadMs},
                          {"frame_p99_ms", figures.frameP99},
                          {"logic_p99_ms", figures.logicP99},
                          {"peak_mb", figures.peakMb}};
        worst.loadMs = std::max(worst.loadMs, figures.loadMs);
        worst.frameP99 = std::max(worst.frameP99, figures.frameP99);
        worst.logicP99 = std::max(worst.logicP99, figures.logicP99);
        worst.peakMb = std::max(worst.peakMb, figures.peakMb);
    }

    // The warm-up round above has filled every cache; from here on memory should stay where it is.
    const double before = StatusMegabytes("VmRSS:");
    for (int change = 0; change < 200 && !scenes.empty(); ++change) {
        Open(runtime, scenes[size_t(change) % scenes.size()]);
        FrameTimes(runtime, 5, true);
    }
    const double after = StatusMegabytes("VmRSS:");

    const nlohmann::json figures = {
        {"first_picture_vs_bare", gamePicture / barePicture},
        {"memory_over_bare_mb", worst.peakMb - bareMb},
        {"frame_p99_in_layers", worst.frameP99 / layer},
        {"logic_p99_in_layers", worst.logicP99 / layer},
        {"load_ms_max", worst.loadMs},
        {"memory_growth_mb", after - before},
        {"idle_cpu_pct_main_menu", idle.at("cpu_pct").get<double>()},
        {"idle_main_menu", idle},
        {"bare", {{"first_picture_ms", barePicture}, {"peak_mb", bareMb}, {"layer_ms", layer}}},
        {"first_picture_ms", gamePicture},
        {"size", {options.runtime.size.x, options.runtime.size.y}},
        {"scenes", perScene},
    };
    std::cout << figures.dump(2) << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode;
    if (argc > 1 && std::strncmp(argv[1], "--bare", 6) == 0) mode = "bare";
    if (argc > 1 && std::strcmp(argv[1], "--first-picture") == 0) mode = "first-picture";
    if (argc > 1 && std::strcmp(argv[1], "--idle-cpu") == 0) mode = "idle-cpu";
    if (!mode.empty()) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    // The scene filter is the bench's own, so it is taken out before the game's options are read.
    std::vector<std::string> only;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--scenes") != 0) continue;
        std::string list = argv[i + 1];
        for (size_t start = 0; start <= list.size();) {
            const size_t comma = std::min(list.find(',', start), list.size());
            if (comma > start) only.push_back(list.substr(start, comma - start));
            start = comma + 1;
        }
        std::copy(argv + i + 2, argv + argc + 1, argv + i);
        argc -= 2;
        break;
    }
    int exitCode = 0;
    auto options = ReadCommandLine(argc, argv, Program::Playtest, exitCode);
    if (!options) return exitCode;
    try {
        if (mode == "bare") return Bare(*options);
        if (mode == "first-picture") return FirstPicture(*options);
        if (mode == "idle-cpu") return IdleCpu(*options);
        return Game(*options, only, argc, argv);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
