// The file list: what a directory shows and in which order, names that are
// not UTF-8, and finding a name by typing its first letters in either case
// and either alphabet.
#include <gtest/gtest.h>

#include <vector>

#include "file_dialog_fixture.h"
#include "tv/files/file_list.h"
#include "tv/system/core/file_names.h"
#include "tv/system/os/dos_files.h"
#include "tv/views/scroll_bar.h"

namespace {

using namespace text::literals;
using namespace tv;

class FileListTest : public tv::testing::FileDialogTest {
protected:
    void MakeTree() {
        for (const char* name : {"beta.TXT", "Alpha.txt", "АРХИВ.ZIP", "отчёт.doc", "notes", ".hidden", "caf\xE9.txt"})
            File(name);
        for (const char* name : {"src", "Документы", ".git"}) Dir(name);
    }

    std::vector<std::string> Shown(TFileList& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.Range; ++i) out.push_back(list.GetText(i, 255));
        return out;
    }
    static std::vector<std::string> Strings(std::initializer_list<std::string_view> v) {
        return std::vector<std::string>(v.begin(), v.end());
    }

    // Feeds typed text (UTF-8) to the list; true when the list kept every key.
    bool Type(TFileList& list, std::string_view utf8) {
        bool kept = true;
        const std::string cp866 = text::Utf8ToCp866(utf8).value_or("");
        for (char c : cp866) {
            TEvent e;
            e.what = evKeyDown;
            e.keyDown.keyCode = uint8_t(c);
            list.HandleEvent(e);
            kept = kept && e.what == evNothing;
        }
        return kept;
    }

    TScrollBar bar{TRect(0, 8, 31, 9)};
};

TEST_F(FileListTest, FilesThenDirectoriesThenParentIgnoringCase) {
    MakeTree();
    TFileList list(TRect(0, 0, 31, 8), &bar);
    ASSERT_TRUE(list.ReadDirectory(Here(), "*.*"));
    const std::vector<std::string> expected = Strings({
        "Alpha.txt", "beta.TXT", "caf\xFE" "E9.txt", "notes", "АРХИВ.ZIP"_cp, "отчёт.doc"_cp,
        "src/", "Документы/"_cp, "../"});
    EXPECT_EQ(Shown(list), expected);
}

TEST_F(FileListTest, PatternFiltersFilesNotDirectories) {
    MakeTree();
    TFileList list(TRect(0, 0, 31, 8), &bar);
    ASSERT_TRUE(list.ReadDirectory(Here(), "*.TXT"));
    const std::vector<std::string> expected = Strings({"Alpha.txt", "beta.TXT", "caf\xFE" "E9.txt", "src/",
                                               "Документы/"_cp, "../"});
    EXPECT_EQ(Shown(list), expected);
    ASSERT_TRUE(list.ReadDirectory("/", "*.*"));
    EXPECT_NE(Shown(list).back(), "../");  // the root has no parent
}

TEST_F(FileListTest, NameThatIsNotUtf8LeadsBackToTheFile) {
    MakeTree();
    TFileList list(TRect(0, 0, 31, 8), &bar);
    ASSERT_TRUE(list.ReadDirectory(Here(), "caf*"));
    ASSERT_EQ(list.Range, 4);  // the file, "src/", "Документы/", "../"
    const std::string onDisk = Cp866ToFileName(Here() + list.Entry(0)->name);
    EXPECT_EQ(onDisk, dir_.string() + "/caf\xE9.txt");
    EXPECT_TRUE(FileReadable(onDisk));
}

TEST_F(FileListTest, UnreadableDirectoryLeavesTheListAsItWas) {
    MakeTree();
    TFileList list(TRect(0, 0, 31, 8), &bar);
    ASSERT_TRUE(list.ReadDirectory(Here(), "*.*"));
    EXPECT_FALSE(list.ReadDirectory(Here() + "no such directory/", "*.*"));
    EXPECT_EQ(list.Range, 9);
}

TEST_F(FileListTest, TypingFindsNamesInEitherCaseAndAlphabet) {
    MakeTree();
    struct Case {
        const char* typed;
        std::string_view focused;
        bool kept;
    };
    const Case cases[] = {
        {"b", "beta.TXT", true},
        {"BE", "beta.TXT", true},
        {"а", "АРХИВ.ZIP"_cp, true},      // small letters find a name stored in capitals
        {"арх", "АРХИВ.ZIP"_cp, true},
        {"ОТЧ", "отчёт.doc"_cp, true},
        {"s", "src/", true},              // no file begins so: the directory does
        {"д", "Документы/"_cp, true},
        {"q", "Alpha.txt", true},         // a Latin letter that matches nothing is kept, nothing moves
        {"ю", "Alpha.txt", false},        // a Cyrillic one goes on to the dialog
        {"alx", "Alpha.txt", true},
    };
    for (const Case& c : cases) {
        TFileList list(TRect(0, 0, 31, 8), &bar);
        ASSERT_TRUE(list.ReadDirectory(Here(), "*.*"));
        const bool kept = Type(list, c.typed);
        EXPECT_EQ(list.GetText(list.Focused, 255), c.focused) << c.typed;
        EXPECT_EQ(kept, c.kept) << c.typed;
    }
}

TEST_F(FileListTest, BackspaceShortensThePrefix) {
    MakeTree();
    TFileList list(TRect(0, 0, 31, 8), &bar);
    list.SetState(sfSelected | sfActive, true);
    ASSERT_TRUE(list.ReadDirectory(Here(), "*.*"));
    Type(list, "no");
    EXPECT_EQ(list.GetText(list.Focused, 255), "notes");
    TEvent back;
    back.what = evKeyDown;
    back.keyDown.keyCode = kbBack;
    list.HandleEvent(back);
    EXPECT_EQ(back.what, evNothing);
    Type(list, "x");  // "nx" matches nothing: still on notes
    EXPECT_EQ(list.GetText(list.Focused, 255), "notes");
}

}  // namespace
