/*
 * Checks name lookup that ignores ASCII case, and file operations that accept names in such
 * spellings, against real files in a scratch directory that is also the current one, so relative
 * names work. A lookup that matches nothing gives its argument back unchanged. The operations
 * return 0 or an errno value, which the tests compare directly. The file system must keep case
 * apart, since one test holds two spellings of a name side by side.
 */
#include "tv/system/os/dos_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

#include "temp_dir.h"

namespace tv {
namespace {

using DosFiles = testing::TempDirTest;

TEST_F(DosFiles, ResolveMatchesIgnoringAsciiCaseExactSpellingFirst) {
    WriteFile("MARVOLIN.HLP", "x");
    std::filesystem::create_directory("sub");
    WriteFile("sub/Desk.Dsk", "x");
    EXPECT_EQ(ResolveDosName("marvolin.hlp"), "MARVOLIN.HLP");
    EXPECT_EQ(ResolveDosName("MARVOLIN.HLP"), "MARVOLIN.HLP");
    EXPECT_EQ(ResolveDosName("sub/DESK.DSK"), "sub/Desk.Dsk");
    EXPECT_EQ(ResolveDosName(dir_.string() + "/Marvolin.Hlp"), dir_.string() + "/MARVOLIN.HLP");
    EXPECT_EQ(ResolveDosName("missing.txt"), "missing.txt");
    // MARVOLIN.HLP exists in the current directory, but a missing directory is not skipped over:
    // the whole path comes back as given.
    EXPECT_EQ(ResolveDosName("nodir/marvolin.hlp"), "nodir/marvolin.hlp");
    WriteFile("marvolin.hlp", "y");  // both spellings now exist: the exact one wins
    EXPECT_EQ(ResolveDosName("marvolin.hlp"), "marvolin.hlp");
    EXPECT_EQ(ResolveDosName("MARVOLIN.HLP"), "MARVOLIN.HLP");
}

TEST_F(DosFiles, CyrillicNamesAreNotFoldedOnlyAscii) {
    WriteFile("Файл.TXT", "x");
    EXPECT_EQ(ResolveDosName("Файл.txt"), "Файл.TXT");
    // Here the first letter differs in case, and it is Cyrillic, so there is no match; above, only
    // TXT against txt differed.
    EXPECT_EQ(ResolveDosName("файл.txt"), "файл.txt");
}

TEST_F(DosFiles, FileReadableOnlyForReadableRegularFiles) {
    WriteFile("Readme.TXT", "x");
    WriteFile("secret", "x");
    chmod("secret", 0);
    std::filesystem::create_directory("folder");
    EXPECT_TRUE(FileReadable("readme.txt"));
    EXPECT_FALSE(FileReadable("folder"));
    EXPECT_FALSE(FileReadable("nothing"));
    // Root may read a file whatever its mode bits, so mode 0 shows nothing there.
    if (geteuid() != 0) {
        EXPECT_FALSE(FileReadable("secret"));
    }
    EXPECT_TRUE(IsRegularFile("Readme.TXT"));
    EXPECT_FALSE(IsRegularFile("folder"));
    EXPECT_TRUE(IsDirectory("folder"));
}

TEST_F(DosFiles, RenameRefusesToOverwriteInAnySpelling) {
    WriteFile("marvolin.vwr", "viewer");
    WriteFile("BITMAP.EXE", "other");
    // No file is spelled bitmap.exe, so a plain rename() would succeed here and leave two names
    // differing only in case.
    EXPECT_EQ(RenameFile("marvolin.vwr", "bitmap.exe"), EEXIST);
    EXPECT_EQ(RenameFile("marvolin.vwr", "BITMAP.EXE"), EEXIST);
    EXPECT_EQ(ReadFile("BITMAP.EXE"), "other");
    EXPECT_EQ(ReadFile("marvolin.vwr"), "viewer");
    ASSERT_EQ(RemoveFile("bitmap.exe"), 0);
    EXPECT_FALSE(std::filesystem::exists("BITMAP.EXE"));
    // The source is found in another spelling, while the new name is used exactly as given.
    EXPECT_EQ(RenameFile("MARVOLIN.VWR", "bitmap.exe"), 0);
    EXPECT_EQ(ReadFile("bitmap.exe"), "viewer");
    EXPECT_FALSE(std::filesystem::exists("marvolin.vwr"));
    EXPECT_EQ(RenameFile("gone", "x"), ENOENT);
    EXPECT_EQ(RemoveFile("gone"), ENOENT);
}

TEST_F(DosFiles, CurrentDirectoryAndListing) {
    EXPECT_EQ(std::filesystem::path(CurrentDirectory()), std::filesystem::canonical(dir_));
    std::filesystem::create_directory("d");
    WriteFile("d/plain", "");
    // The bytes FF and FE never occur in UTF-8, so this name shows that listing passes names
    // through unconverted.
    WriteFile(std::string("d/bad\xff\xfe name"), "");
    std::filesystem::create_directory("d/inner");
    std::filesystem::create_directory_symlink("inner", "d/link");
    DirectoryListing l = ListDirectory("d");
    EXPECT_EQ(l.error, 0);
    // Directory order is unspecified. Sorted, the names are bad, inner, link and plain; a count of
    // four also shows that "." and ".." are left out.
    std::sort(l.entries.begin(), l.entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    ASSERT_EQ(l.entries.size(), 4u);
    EXPECT_EQ(l.entries[0].name, "bad\xff\xfe name");
    EXPECT_FALSE(l.entries[0].isDirectory);
    EXPECT_EQ(l.entries[1].name, "inner");
    EXPECT_TRUE(l.entries[1].isDirectory);
    EXPECT_TRUE(l.entries[2].isDirectory);  // a link to a directory leads into one
    EXPECT_FALSE(l.entries[3].isDirectory);

    EXPECT_EQ(ListDirectory("nowhere").error, ENOENT);
    EXPECT_EQ(ListDirectory("d/plain").error, ENOTDIR);
    EXPECT_EQ(SetCurrentDirectory("d"), 0);
    EXPECT_EQ(std::filesystem::current_path().filename(), "d");
    EXPECT_EQ(SetCurrentDirectory("nowhere"), ENOENT);
    EXPECT_FALSE(ErrorText(ENOENT).empty());
}

}  // namespace
}  // namespace tv
