/*
 * Swaps in a handler that stores the signal's number in one variable for the frame loop to poll,
 * and on release restores the handlers it displaced.
 */
#include "engine/platform/quit_signals.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

// A type that a signal handler may write. A later signal replaces an earlier one, and `Release`
// leaves the value standing.
volatile std::sig_atomic_t g_received = 0;
std::array<struct sigaction, kSignals.size()> g_before{};
bool g_caught = false;

void Record(int signal) { g_received = signal; }

}  // namespace

namespace QuitSignals {

void Catch() {
    // A second pass would save `Record` itself as the earlier handler, and `Release` would then
    // put that back.
    if (g_caught) return;
    struct sigaction action {};
    action.sa_handler = &Record;
    sigemptyset(&action.sa_mask);
    // Reads and waits go on after the handler; the frame loop looks at the signal each frame.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &g_before[i]);
    g_caught = true;
}

void Release() {
    if (!g_caught) return;
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &g_before[i], nullptr);
    g_caught = false;
}

int Received() { return g_received; }

void Forget() { g_received = 0; }

const char* Name(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

}  // namespace QuitSignals
