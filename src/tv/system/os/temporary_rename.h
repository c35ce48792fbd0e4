// A file under another name for a while (the picture viewer runs as
// "bitmap.exe"): named back when this ends, and also when the program is
// ended by a signal or exit() meanwhile. Only SIGKILL leaves it renamed.
#pragma once

#include <string>

namespace tv {

class TemporaryRename {
public:
    // Renames as RenameFile does (`from` matched regardless of case, never
    // overwriting); Renamed() tells whether it did.
    TemporaryRename(const std::string& from, const std::string& to);
    // Back to the spelling `from` had on disk, unless a file of that name has
    // turned up meanwhile: then both stay.
    ~TemporaryRename();
    TemporaryRename(const TemporaryRename&) = delete;
    TemporaryRename& operator=(const TemporaryRename&) = delete;

    bool Renamed() const { return renamed_; }

private:
    void Unguard();

    std::string original_;
    std::string temporary_;
    bool renamed_ = false;
    bool guarded_ = false;  // this one's undoing is the signal path's
};

}  // namespace tv
