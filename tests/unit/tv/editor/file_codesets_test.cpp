// Files in each Russian codeset, opened, edited far from their start and
// saved: every one comes back in its own codeset, byte for byte, and what
// its codeset cannot hold is refused with a message.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scratch_directory.h"
#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/editor/editor_dialog.h"
#include "tv/editor/file_editor.h"
#include "tv/model/codeset_table.h"

namespace tv {
namespace {

using namespace std::string_literals;
using namespace text::literals;

std::vector<int> requests;
uint16_t Record(int request, void*) {
    requests.push_back(request);
    return cmCancel;
}

class FileCodesets : public ::testing::Test {
protected:
    void SetUp() override {
        requests.clear();
        EditorDialog = Record;
        TEditor::EditorFlags = 0;
    }
    void TearDown() override {
        EditorDialog = DefaultEditorDialog;
        TEditor::EditorFlags = efBackupFiles | efPromptOnReplace;
        TFileEditor::LocaleEncoding = TextEncoding::Utf8;
        TFileEditor::NamedEncoding.reset();
    }
    static std::unique_ptr<TFileEditor> Open(const std::string& name) {
        return std::make_unique<TFileEditor>(TRect(0, 0, 40, 10), nullptr, nullptr, nullptr, name);
    }
    static void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    test_support::ScratchDirectory scratch_{"marvolin-codesets"};
};

// UTF-8 in one of the 8-bit pages (every character of it there).
std::string InPage(std::string_view utf8, TextEncoding page) {
    if (page == TextEncoding::Utf8) return std::string(utf8);
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) out += char(*CodesetTableFor(page).ByteFor(text::DecodeUtf8(utf8, i)));
    return out;
}

std::string WithoutFirstCharacters(std::string_view utf8, int n) {
    std::size_t i = 0;
    while (n-- > 0) text::DecodeUtf8(utf8, i);
    return std::string(utf8.substr(i));
}

std::string Repeated(std::string_view s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

TEST_F(FileCodesets, EachFileIsReadAndSavedInItsOwnCodeset) {
    const std::string shortText = "Привет, мир!\n";
    const std::string mixed = "Re: FidoNet 2:5020/52 - узел в Москве, BinkleyTerm и T-Mail.\r\n";
    const std::string box = "╔═══════╗\n║ Узел  ║\n╚═══════╝\nЭто таблица узлов Москвы.\n";
    const std::string longText = Repeated("Эхоконференция обсуждает всё подряд; модератор следит за порядком.\n", 2000);
    struct Case {
        const char* name;
        std::string utf8;
        TextEncoding page;
    };
    std::vector<Case> cases;
    for (const TextEncoding page :
         {TextEncoding::Utf8, TextEncoding::Cp866, TextEncoding::Koi8r, TextEncoding::Cp1251, TextEncoding::Iso88595}) {
        cases.push_back({"short", shortText, page});
        cases.push_back({"Latin mixed in", mixed, page});
        cases.push_back({"long", longText, page});
    }
    cases.push_back({"box drawing", box, TextEncoding::Cp866});
    cases.push_back({"box drawing", box, TextEncoding::Koi8r});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + std::string(EncodingLabel(c.page)));
        const std::string bytes = InPage(c.utf8, c.page);
        Write("f.txt", bytes);
        auto editor = Open("f.txt");
        EXPECT_EQ(editor->Format.encoding, c.page);
        ASSERT_TRUE(editor->SaveFile());
        EXPECT_EQ(Read("f.txt"), bytes);  // unedited: its own bytes
        // Edited at both ends: the first six characters go, a word comes at the end.
        editor->Buffer.Select(0, 6);
        editor->DeleteSelect();
        editor->Buffer.SetCursor(editor->Buffer.Length(), false);
        editor->InsertText("Ёлка!"_cp, false);
        ASSERT_TRUE(editor->SaveFile());
        EXPECT_EQ(Read("f.txt"), InPage(WithoutFirstCharacters(c.utf8, 6) + "Ёлка!", c.page));
    }
    EXPECT_TRUE(requests.empty());
}

// KOI8-R has no №, CP866 no emoji: the save is refused, the file kept,
// and the cursor shows the character.
TEST_F(FileCodesets, ACharacterTheCodesetLacksIsRefusedOnSave) {
    struct Case {
        TextEncoding page;
        std::string typed;  // editor text
    };
    for (const Case& c : {Case{TextEncoding::Koi8r, "\0№"s}, Case{TextEncoding::Cp866, "\0😀"s},
                          Case{TextEncoding::Cp1251, std::string("╔"_cp)}}) {
        SCOPED_TRACE(EncodingLabel(c.page));
        const std::string bytes = InPage("Номер узла: 5\n", c.page);
        Write("f.txt", bytes);
        auto editor = Open("f.txt");
        ASSERT_EQ(editor->Format.encoding, c.page);
        editor->Buffer.SetCursor(6, false);
        editor->InsertText(c.typed, false);
        editor->Buffer.SetCursor(0, false);
        requests.clear();
        EXPECT_FALSE(editor->SaveFile());
        EXPECT_EQ(requests, std::vector<int>{edUnwritable});
        EXPECT_EQ(Read("f.txt"), bytes);
        EXPECT_EQ(editor->Buffer.SelStart(), 6u);
        EXPECT_EQ(editor->Buffer.SelEnd(), 6 + c.typed.size());
    }
}

// The rescue of unsaved work keeps what the codeset cannot hold: such a copy
// is UTF-8; one that the codeset holds stays in it.
TEST_F(FileCodesets, ARescueCopyKeepsWhatTheCodesetLacks) {
    struct Case {
        std::string typed, saved;  // editor text; the copy's bytes
    };
    const std::string koi8 = InPage("Номер узла: 5\n", TextEncoding::Koi8r);
    for (const Case& c : {Case{"\0№"s, "Номер №узла: 5\n"}, Case{"\xA5"s, InPage("Номер еузла: 5\n", TextEncoding::Koi8r)}}) {
        Write("f.txt", koi8);
        auto editor = Open("f.txt");
        ASSERT_EQ(editor->Format.encoding, TextEncoding::Koi8r);
        editor->Buffer.SetCursor(6, false);
        editor->InsertText(c.typed, false);
        std::vector<std::string> lines;
        TEvent keep;
        keep.what = evBroadcast;
        keep.message.command = cmKeepUnsavedWork;
        keep.message.infoPtr = &lines;
        editor->HandleEvent(keep);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(Read("f.txt.save"), c.saved) << lines[0];
        EXPECT_EQ(Read("f.txt"), koi8);
        std::remove("f.txt.save");
    }
}

TEST_F(FileCodesets, NewFilesAreWrittenInTheLocalesCodeset) {
    for (const TextEncoding locale : {TextEncoding::Utf8, TextEncoding::Koi8r, TextEncoding::Cp1251}) {
        SCOPED_TRACE(EncodingLabel(locale));
        TFileEditor::LocaleEncoding = locale;
        std::remove("new.txt");
        auto editor = Open("new.txt");
        EXPECT_EQ(editor->Format.encoding, locale);
        EXPECT_EQ(Open("")->Format.encoding, locale);  // an untitled text too
        editor->InsertText("ёлка\n"_cp, false);
        ASSERT_TRUE(editor->SaveFile());
        EXPECT_EQ(Read("new.txt"), InPage("ёлка\n", locale));
    }
}

// One letter could be in any page: the locale's 8-bit codeset is taken, or
// CP866 in a UTF-8 locale; a codeset the user named wins over the guess.
TEST_F(FileCodesets, TheLocaleDecidesADoubtfulFileAndANamedCodesetAny) {
    Write("f.txt", "\xD1\n");
    for (const TextEncoding locale : {TextEncoding::Utf8, TextEncoding::Koi8r, TextEncoding::Iso88595}) {
        TFileEditor::LocaleEncoding = locale;
        EXPECT_EQ(Open("f.txt")->Format.encoding, locale == TextEncoding::Utf8 ? TextEncoding::Cp866 : locale);
    }
    Write("f.txt", InPage("Привет, мир! Это KOI8-R.\n", TextEncoding::Koi8r));
    EXPECT_EQ(Open("f.txt")->Format.encoding, TextEncoding::Koi8r);
    TFileEditor::NamedEncoding = TextEncoding::Cp1251;
    auto editor = Open("f.txt");
    EXPECT_EQ(editor->Format.encoding, TextEncoding::Cp1251);
    ASSERT_TRUE(editor->SaveFile());
    EXPECT_EQ(Read("f.txt"), InPage("Привет, мир! Это KOI8-R.\n", TextEncoding::Koi8r));
}

}  // namespace
}  // namespace tv
