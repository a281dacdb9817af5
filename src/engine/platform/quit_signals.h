#pragma once

/// The signals that ask a program to end (SIGTERM, SIGINT, and SIGHUP, which a closed terminal sends), turned into a
/// request that the frame loop sees, so that the game ends as when its window is closed: scenes gone, stores closed.
namespace QuitSignals {

/// Catches them until `Release`, which puts back what was there before. The handler only records the signal.
void Catch();
void Release();
/// The signal that asked the game to end, or 0.
int Received();
/// Forgets a signal received, as a new run begins.
void Forget();
/// "SIGTERM" and the like.
const char* Name(int signal);

}  // namespace QuitSignals
