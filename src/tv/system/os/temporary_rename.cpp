#include "tv/system/os/temporary_rename.h"

#include <cstring>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "tv/system/os/dos_files.h"
#include "tv/system/os/terminal_guard.h"

namespace tv {

namespace {

// The one rename that a signal may have to undo, as plain data for the
// handler. Path lengths beyond the buffers are not guarded (nothing is then
// renamed on the signal path; the normal path still is).
char pendingFrom[4096];
char pendingTo[4096];

void RenameBackNow(int) {
    if (pendingFrom[0] == '\0') return;
    if (renameat2(AT_FDCWD, pendingFrom, AT_FDCWD, pendingTo, RENAME_NOREPLACE) != 0 &&
        link(pendingFrom, pendingTo) == 0)
        unlink(pendingFrom);
    pendingFrom[0] = '\0';
}

bool Fits(const std::string& path) { return path.size() < sizeof pendingFrom; }

}  // namespace

TemporaryRename::TemporaryRename(const std::string& from, const std::string& to)
    : original_(ResolveDosName(from)), temporary_(to) {
    // Guarded before the rename, so that no moment is unguarded: undoing a
    // rename that has not happened yet fails harmlessly.
    guarded_ = Fits(original_) && Fits(temporary_) && pendingFrom[0] == '\0';
    if (guarded_) {
        std::strcpy(pendingTo, original_.c_str());
        std::strcpy(pendingFrom, temporary_.c_str());
        guarded_ = terminal_guard::AddExitHook(RenameBackNow);
        if (!guarded_) pendingFrom[0] = '\0';
    }
    renamed_ = RenameFile(original_, temporary_) == 0;
    if (!renamed_) Unguard();
}

TemporaryRename::~TemporaryRename() {
    Unguard();
    if (renamed_) RenameFile(temporary_, original_);
}

void TemporaryRename::Unguard() {
    if (!guarded_) return;
    guarded_ = false;
    terminal_guard::RemoveExitHook(RenameBackNow);
    pendingFrom[0] = '\0';
}

}  // namespace tv
