// File name patterns, matched as DOS matched them.
#include <gtest/gtest.h>

#include "tv/model/wildcard.h"

namespace tv {
namespace {

TEST(Wildcard, MatchesTheDosWay) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"*.*", "notes.txt", true},
        {"*.*", "README", true},  // ".*" also takes names without an extension
        {"*.*", ".profile", true},
        {"*.txt", "notes.txt", true},
        {"*.txt", "NOTES.TXT", true},  // ASCII letters regardless of case
        {"*.TXT", "notes.txt", true},
        {"*.txt", "notes.txt.bak", false},
        {"*.txt", "txt", false},
        {"a*.txt", "abc.txt", true},
        {"a*.txt", "bac.txt", false},
        {"?.c", "a.c", true},
        {"?.c", "ab.c", false},
        {"?.c", ".c", false},  // '?' takes exactly one character
        {"*", "anything.at.all", true},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
        {"a**b", "axxb", true},
        {"*a*b*c", "xaybzc", true},
        {"*a*b*c", "xaybz", false},
        {"notes.*", "notes", true},
        {"notes.*", "notes.md", true},
        {"notes.*", "notes2", false},
        {"*.b?k", "old.bak", true},
        {"\xA0*", "\xA0\xA1.txt", true},  // CP866 bytes compare as they are
        {"\xA0*", "\x80\xA1.txt", false},  // no Cyrillic case folding in names on disk
    };
    for (const Case& c : cases)
        EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
}

TEST(Wildcard, WildCharactersAreFoundAndRemoved) {
    EXPECT_TRUE(IsWild("*.txt"));
    EXPECT_TRUE(IsWild("a?c"));
    EXPECT_FALSE(IsWild("plain.txt"));
    EXPECT_EQ(NoWildChars("*a?b*.t?t"), "ab.tt");
}

}  // namespace
}  // namespace tv
