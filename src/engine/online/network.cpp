/*
 * Judges reachability from the system's list of network interfaces, unless Pretend has set an
 * answer, which then wins until it is cleared.
 */
#include "engine/online/network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Network {

namespace {
std::optional<bool>& Pretended() {
    static std::optional<bool> pretended;
    return pretended;
}
}  // namespace

void Pretend(std::optional<bool> reachable) { Pretended() = reachable; }

bool Reachable() {
    if (Pretended()) return *Pretended();
    ifaddrs* all = nullptr;
    // If the list cannot be had the answer is yes, so a failed query does not report the device as
    // offline.
    if (getifaddrs(&all) != 0) return true;
    bool found = false;
    for (const ifaddrs* each = all; each && !found; each = each->ifa_next) {
        found = each->ifa_addr && (each->ifa_flags & IFF_UP) && (each->ifa_flags & IFF_RUNNING) &&
                !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(all);
    return found;
}

}  // namespace Network
