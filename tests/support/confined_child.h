#pragma once

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/// Runs a check in a child process under conditions that a test cannot otherwise make: a full disk, or a file system
/// that refuses hard links. The child's answer is its exit status; gtest's expectations inside it are not seen.
namespace ConfinedChild {

enum class Outcome { Held, Failed, Unavailable };

/// `prepare` makes the conditions in the child and `check` runs under them.
template <class Prepare, class Check>
Outcome Run(Prepare prepare, Check check) {
    const pid_t child = fork();
    if (child == 0) {
        if (!prepare()) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return Outcome::Failed;
    return WEXITSTATUS(status) == 0 ? Outcome::Held : WEXITSTATUS(status) == 2 ? Outcome::Unavailable : Outcome::Failed;
}

inline bool WriteFile(const char* file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    return bool(out.flush());
}

/// Mounts a small memory file system over `folder`, seen by this process alone. The superuser needs only a mount
/// namespace of its own; anyone else takes a user namespace too, as their own root.
inline bool MountSmallDiskAt(const std::filesystem::path& folder) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid == 0) {
        if (unshare(CLONE_NEWNS) != 0) return false;
    } else {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!WriteFile("/proc/self/setgroups", "deny") ||
            !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
}

/// Fills the disk that holds `folder` to the last byte.
inline void FillDisk(const std::filesystem::path& folder) {
    const int filler = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::string block(4096, 'x');
    while (filler >= 0 && ::write(filler, block.data(), block.size()) > 0) {
    }
    // The last few bytes, so that not even a short write fits.
    while (filler >= 0 && ::write(filler, block.data(), 1) > 0) {
    }
    if (filler >= 0) ::close(filler);
}

/// From here on every hard link that this process asks for is refused as FAT and exFAT refuse it.
inline bool RefuseHardLinks() {
    std::vector<sock_filter> filter = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    const auto refuse = [&](unsigned call) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM));
    };
#ifdef SYS_link
    refuse(SYS_link);
#endif
    refuse(SYS_linkat);
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog program{.len = static_cast<unsigned short>(filter.size()), .filter = filter.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace ConfinedChild
