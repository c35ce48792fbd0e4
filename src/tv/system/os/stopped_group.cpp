#include "tv/system/os/stopped_group.h"

#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace tv {

namespace {

// From /proc/PID/stat: the state letter and the process group, which follow
// the command name in parentheses (a name may hold ')' itself).
bool StoppedIn(const char* pid, long group) {
    char path[64];
    std::strcpy(path, "/proc/");
    std::strncat(path, pid, sizeof path - 12);
    std::strcat(path, "/stat");
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char stat[512];
    const ssize_t n = read(fd, stat, sizeof stat - 1);
    close(fd);
    if (n <= 0) return false;
    stat[n] = '\0';
    const char* afterName = std::strrchr(stat, ')');
    if (afterName == nullptr || afterName[1] != ' ') return false;
    const char state = afterName[2];
    char* rest = nullptr;
    std::strtol(afterName + 3, &rest, 10);  // the parent
    return state == 'T' && std::strtol(rest, nullptr, 10) == group;
}

}  // namespace

bool GroupHasStoppedMember(int group) {
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return false;
    bool stopped = false;
    while (const dirent* entry = readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
        if (StoppedIn(entry->d_name, group)) {
            stopped = true;
            break;
        }
    }
    closedir(proc);
    return stopped;
}

}  // namespace tv
