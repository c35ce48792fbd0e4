/*
 * Checks path functions that work on text alone: the directories named need not exist, and the
 * current directory is passed in, so results do not depend on where the tests run.
 */
#include "tv/system/os/paths.h"

#include <gtest/gtest.h>

#include <string>

namespace tv {
namespace {

TEST(Paths, JoinAddsOneSeparator) {
    EXPECT_EQ(JoinPath("/a", "b"), "/a/b");
    EXPECT_EQ(JoinPath("/a/", "b"), "/a/b");
    // A separator here would turn a relative name into an absolute one.
    EXPECT_EQ(JoinPath("", "b"), "b");
    EXPECT_EQ(JoinPath("/", "b"), "/b");
}

// The directory keeps its slash and the extension its dot, so the three parts joined give the path
// again. A dot that begins the name starts no extension.
TEST(Paths, SplitIntoDirectoryNameAndExtension) {
    struct Case {
        const char *path, *dir, *name, *ext;
    };
    const Case cases[] = {
        {"/usr/bin/MARVOLIN.EXE", "/usr/bin/", "MARVOLIN", ".EXE"},
        {"MARVOLIN.HLP", "", "MARVOLIN", ".HLP"},
        {"/marvolin", "/", "marvolin", ""},
        {"a.b/c", "a.b/", "c", ""},
        {"x/.profile", "x/", ".profile", ""},
        {"arc.tar.gz", "", "arc.tar", ".gz"},
        {"dir/", "dir/", "", ""},
    };
    for (const Case& c : cases) {
        const PathParts p = SplitPath(c.path);
        EXPECT_EQ(p.dir, c.dir) << c.path;
        EXPECT_EQ(p.name, c.name) << c.path;
        EXPECT_EQ(p.ext, c.ext) << c.path;
    }
}

// Going up from the root stays there, and a trailing slash survives.
TEST(Paths, ExpandAgainstCurrentDirectory) {
    struct Case {
        const char *path, *cwd, *expected;
    };
    const Case cases[] = {
        {"file.txt", "/home/u", "/home/u/file.txt"},
        {"../x", "/home/u", "/home/x"},
        {"./a//b/./c", "/", "/a/b/c"},
        {"/abs/../other", "/ignored", "/other"},
        {"../../../..", "/a", "/"},
        {"texts/", "/home/u", "/home/u/texts/"},
        {"", "/home/u", "/home/u"},
        {"..", "/home/u", "/home"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandPath(c.path, c.cwd), c.expected) << c.path;
    // No length limit: a deep path comes back whole.
    std::string deep;
    // The finished path has 10 * 11 + 50 * 12 + 8 = 718 characters before "/r/" is added.
    for (int i = 0; i < 60; ++i) deep += "directory" + std::to_string(i) + "/";
    deep += "name.txt";
    EXPECT_EQ(ExpandPath(deep, "/r"), "/r/" + deep);
}

}  // namespace
}  // namespace tv
