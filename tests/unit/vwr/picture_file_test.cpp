// Finding the picture the reader names: in the current directory, its name
// matched regardless of case.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "scratch_directory.h"
#include "system_terminal.h"

namespace {

TEST(PictureFile, IsFoundHereWhateverTheCaseOfItsName) {
    test_support::ScratchDirectory scratch("vwr-picture-file");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the first lookup.
    std::ofstream("MARVOLIN.NBR", std::ios::binary) << "png bytes";
    // The directory's name matches exactly, so the lookup finds it and must report Unreadable, not
    // Missing.
    std::filesystem::create_directory("marvolin.emb");
    struct Case {
        const char* name;
        vwr::PictureFile::Status status;
    };
    const Case cases[] = {
        {"marvolin.nbr", vwr::PictureFile::Read},
        {"Marvolin.Nbr", vwr::PictureFile::Read},
        {"marvolin.ill", vwr::PictureFile::Missing},
        {"marvolin.emb", vwr::PictureFile::Unreadable},  // a directory
        {"", vwr::PictureFile::NoName},
    };
    for (const Case& c : cases) {
        const vwr::PictureFile f = vwr::ReadPictureFile(c.name);
        EXPECT_EQ(f.status, c.status) << c.name;
        if (c.status == vwr::PictureFile::Read) {
            EXPECT_EQ(f.bytes, "png bytes");
        }
    }
    EXPECT_EQ(vwr::ReadPictureFile(nullptr).status, vwr::PictureFile::NoName);
    if (geteuid() != 0) {  // root reads anything
        // Has to come after the table, whose first two rows need to read this file. The lower-case
        // name still finds it, so the failure counts as Unreadable, not Missing.
        chmod("MARVOLIN.NBR", 0);
        EXPECT_EQ(vwr::ReadPictureFile("marvolin.nbr").status, vwr::PictureFile::Unreadable);
    }
}

}  // namespace
