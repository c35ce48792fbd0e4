// A file being written that must not outlive its writer: removed when the
// guard ends without Keep(), and also when a fatal or terminating signal
// ends the program half-way.
#pragma once

#include <string>

namespace tv {

class UnfinishedFile {
public:
    explicit UnfinishedFile(std::string path);
    UnfinishedFile(const UnfinishedFile&) = delete;
    UnfinishedFile& operator=(const UnfinishedFile&) = delete;
    ~UnfinishedFile();

    // The file was renamed or is complete: leave it alone from now on.
    void Keep();

private:
    std::string path_;
    int slot_;
};

}  // namespace tv
