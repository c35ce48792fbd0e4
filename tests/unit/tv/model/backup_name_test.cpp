// Where a file's ".bak" copy goes, given what lies beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "scratch_directory.h"
#include "tv/model/backup_name.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

TEST(BackupName, TakesTheDosNameUnlessItMayBeAnotherFilesCopy) {
    struct Case {
        std::vector<std::string> files, directories;  // beside the saved file
        std::string saved, lastBackup, backup;
    };
    const Case cases[] = {
        {{}, {}, "a.txt", "", "a.bak"},
        {{"a.bak"}, {}, "a.txt", "", "a.bak"},                      // only a.txt can own it
        {{"a.md"}, {}, "a.txt", "", "a.bak"},                       // free
        {{"a.md", "a.bak"}, {}, "a.txt", "", "a.txt.bak"},          // may be a.md's
        {{"a.md", "a.bak"}, {}, "a.txt", "a.bak", "a.bak"},         // this editor made it
        {{"A.MD", "A.BAK"}, {}, "a.txt", "", "a.txt.bak"},          // names compare without ASCII case
        {{"A.BAK"}, {}, "a.txt", "", "A.BAK"},                      // the existing spelling is kept
        {{"a.md"}, {"a.bak"}, "a.txt", "", "a.txt.bak"},            // a directory is never written over
        {{}, {}, "README", "", "README.bak"},                       // no extension: appended
        {{}, {}, "old.bak", "", "old.bak.bak"},                     // a backup's own copy
        {{}, {}, "dir/notes.txt", "", "dir/notes.bak"},
        {{"dir/notes.md", "dir/notes.bak"}, {}, "dir/notes.txt", "", "dir/notes.txt.bak"},
    };
    for (const Case& c : cases) {
        test_support::ScratchDirectory scratch("unit-tv-model");
        fs::create_directory("dir");
        for (const std::string& d : c.directories) fs::create_directory(d);
        for (const std::string& f : c.files) std::ofstream(f) << "other";
        std::ofstream(c.saved) << "text";
        EXPECT_EQ(BackupName(c.saved, c.lastBackup), c.backup) << c.saved << " beside " << c.files.size() << " files";
    }
}

}  // namespace
}  // namespace tv
