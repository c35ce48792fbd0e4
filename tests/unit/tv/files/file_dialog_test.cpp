// The file dialog: names expanded to full paths, patterns and directories
// that re-list instead of closing, the refusals, and the preset "*.*" that
// lists the current directory whatever the first pattern was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "file_dialog_fixture.h"
#include "tv/base/commands.h"
#include "tv/dialogs/button.h"
#include "tv/files/chdir_dialog.h"
#include "tv/files/file_dialog.h"
#include "tv/files/file_input_line.h"
#include "tv/files/file_list.h"
#include "tv/system/os/paths.h"

namespace {

using namespace text::literals;
using namespace tv;

// Queues keys, mouse actions and callbacks in the headless driver, then runs the dialog modally so
// that it consumes them in order. Checks on the dialog's fields sit in callbacks between the keys,
// because the script has to be complete before the modal call starts. After the run the tests look
// at the returned command, the record string and locals filled by callbacks, and no longer touch
// the dialog pointer. Path expansion is checked without a run, by calling the dialog directly.
// Expected paths are built with Here(), since the scratch directory has a new name for each test.
class FileDialogRun : public tv::testing::FileDialogTest {
protected:
    TFileDialog* Make(std::string_view wildCard, uint16_t options = fdOpenButton | fdHelpButton,
                      std::string_view title = "Открыть файл"_cp) {
        return new TFileDialog(wildCard, title, "~И~мя"_cp, options, 100);
    }
    // Runs the dialog on the record; the script must end it or runs out.
    uint16_t Execute(TFileDialog* d, std::string& name) {
        // A dialog still open when the script is used up gets an exception from the driver.
        // Turning it into 0, which is none of the commands the tests expect, makes such a dialog
        // fail its check instead of ending the test with a stray exception.
        try {
            return app.ExecuteDialog(d, &name);
        } catch (const HeadlessScriptEnd&) {
            return 0;
        }
    }
    // Takes plain UTF-8, unlike the titles and labels given to Make, which are CP866 through _cp.
    bool OnScreen(std::string_view utf8) { return driver.screenText().find(utf8) != std::string::npos; }
};

// Only the directory sub and the file sub/readme exist, and that decides the result. "notes" is
// not on disk and takes the pattern's extension, while "sub/readme" is found and stays without
// one.
TEST_F(FileDialogRun, NamesAreExpandedAgainstTheListedDirectory) {
    Dir("sub");
    File("sub/readme");
    std::unique_ptr<TFileDialog> d(Make("*.txt"));
    struct Case {
        std::string typed, expected;
    };
    const std::string here = Here();
    // For "../x.doc" the final slash is cut off before SplitPath, so a scratch directory /tmp/d/
    // becomes /tmp/d, its directory part is /tmp/, and the expected name is /tmp/x.doc.
    const Case cases[] = {
        {"a.txt", here + "a.txt"},
        {"notes", here + "notes.txt"},        // the pattern's extension is added
        {"sub/other", here + "sub/other.txt"},
        {"sub/readme", here + "sub/readme"},  // a file of that very name exists
        {"sub/README", here + "sub/readme"},  // found regardless of ASCII case
        {"SUB", here + "sub"},
        {"sub", here + "sub"},                // a directory stays as it is
        {"../x.doc", SplitPath(here.substr(0, here.size() - 1)).dir + "x.doc"},
        {"/etc/passwd", "/etc/passwd"},
        {"", here + "*.txt"},
        {"sub/", here + "sub/*.txt"},
    };
    // One dialog serves all the cases, so GetFileName must not move it to another directory: if
    // "sub/other" did, the later "sub" would no longer give here + "sub".
    for (const Case& c : cases) {
        d->FileName->Data = c.typed;
        EXPECT_EQ(d->GetFileName(), c.expected) << c.typed;
    }
    std::unique_ptr<TFileDialog> all(Make("*.*"));
    all->FileName->Data = "notes";
    EXPECT_EQ(all->GetFileName(), here + "notes");  // "*.*" adds no lone dot
}

TEST_F(FileDialogRun, PresetStarDotStarListsTheCurrentDirectory) {
    File("top.txt");
    Dir("docs");
    File("docs/inner.doc");
    std::string name = "*.*";
    // The constructor reads the directory itself, so the list can be examined before the dialog
    // runs.
    TFileDialog* d = Make("docs/*.doc");
    EXPECT_EQ(d->FileList->GetText(0, 255), "inner.doc");  // the first reading follows the pattern
    // By the time this callback runs, the record "*.*" has replaced the constructor's pattern, and
    // the listing has moved from docs back to the current directory.
    driver.run([&] {
        EXPECT_EQ(d->Directory, Here());
        EXPECT_EQ(d->WildCard, "*.*");
        EXPECT_EQ(d->FileList->GetText(0, 255), "top.txt");
        EXPECT_EQ(d->FileName->Data, "*.*");
    });
    driver.key(kbEsc);
    EXPECT_EQ(Execute(d, name), cmCancel);
    EXPECT_EQ(name, "*.*");  // a cancelled dialog leaves the record alone
}

TEST_F(FileDialogRun, EnteringADirectoryListsItAndAFileEndsTheDialog) {
    Dir("docs");
    File("docs/inner.doc");
    std::string name = "*.*";
    TFileDialog* d = Make("*.*");
    // The typed name takes the place of the preset "*.*". Since docs is a directory, Enter
    // re-lists and the modal run goes on to the callback.
    driver.type("docs\r");
    driver.run([&] {
        EXPECT_EQ(d->Directory, Here() + "docs/");
        EXPECT_TRUE(d->FileList->GetState(sfSelected));
        EXPECT_EQ(d->FileName->Data, "inner.doc");  // the list's first name, shown while the list has the focus
    });
    // The focus is now in the list, so this second Enter takes inner.doc, and the record receives
    // it joined to the new directory.
    driver.key(kbEnter);
    EXPECT_EQ(Execute(d, name), cmFileOpen);
    EXPECT_EQ(name, Here() + "docs/inner.doc");
}

TEST_F(FileDialogRun, ParentEntryGoesUp) {
    Dir("docs");
    // Starting one level down gives ".." a known target, the scratch directory. TearDown leaves
    // docs again before it deletes the tree.
    std::filesystem::current_path("docs");
    std::string name = "*.*";
    TFileDialog* d = Make("*.*");
    driver.key(kbTab).key(kbEnd);  // the list: ".." is its last entry
    // The parent entry is shown joined to the pattern, so Enter treats it as a directory to list
    // with "*.*".
    driver.run([&] { EXPECT_EQ(d->FileName->Data, "../*.*"); });
    driver.key(kbEnter);
    driver.run([&] { EXPECT_EQ(d->Directory, Here()); });
    driver.key(kbEsc);
    EXPECT_EQ(Execute(d, name), cmCancel);
}

TEST_F(FileDialogRun, RefusalsShowTheirMessagesAndKeepTheDialog) {
    struct Case {
        const char* typed;
        const char* message;
    };
    // The directory is missing in both cases. A plain name is refused as a bad file name, a name
    // with wildcards as a bad drive or directory.
    const Case cases[] = {
        {"nowhere/x.txt", "Неправильное имя файла."},
        {"nowhere/*.txt", "Неправильное устройство или"},  // the box wraps the rest
    };
    for (const Case& c : cases) {
        std::string name = "*.*";
        TFileDialog* d = Make("*.*");
        // Both flags start false, so a callback that is never reached fails the test as well.
        bool shown = false, stillThere = false;
        driver.type(c.typed).key(kbEnter);
        driver.run([&] { shown = OnScreen(c.message); });
        driver.key(kbEnter);  // closes the message
        driver.run([&] { stillThere = OnScreen("Открыть файл") && !OnScreen(c.message); });
        driver.key(kbEsc);
        EXPECT_EQ(Execute(d, name), cmCancel) << c.typed;
        EXPECT_TRUE(shown) << c.typed;
        EXPECT_TRUE(stillThere) << c.typed;
    }
}

TEST_F(FileDialogRun, UnreadableDirectoryIsRefused) {
    Dir("locked");
    std::filesystem::permissions("locked", std::filesystem::perms::none);
    std::error_code ec;
    // Root may read a directory whatever its permission bits say, and then there is no refusal to
    // test. The error_code overload reports the failure without throwing.
    std::filesystem::directory_iterator probe("locked", ec);
    if (!ec) GTEST_SKIP() << "permissions don't keep this user out";
    std::string name = "*.*";
    TFileDialog* d = Make("*.*");
    bool shown = false;
    driver.type("locked/*.*\r");
    driver.run([&] {
        shown = OnScreen("Неправильное устройство или");
    });
    driver.key(kbEnter).run([&] { EXPECT_EQ(d->Directory, Here()); }).key(kbEsc);
    EXPECT_EQ(Execute(d, name), cmCancel);
    EXPECT_TRUE(shown);
}

TEST_F(FileDialogRun, CyrillicLetterWithoutAMatchPressesOpen) {
    File("alpha.txt");
    File("beta.txt");
    std::string name = "*.*";
    TFileDialog* d = Make("*.*");
    driver.key(kbTab).key(kbDown);  // the list, on beta.txt
    driver.type("x");               // a Latin letter that matches nothing does nothing
    driver.run([&] { EXPECT_EQ(d->FileName->Data, "beta.txt"); });
    // No name in the list begins with this letter, so the list lets the key through to the dialog,
    // where it presses Открыть with beta.txt still focused.
    driver.type("о");
    EXPECT_EQ(Execute(d, name), cmFileOpen);
    EXPECT_EQ(name, Here() + "beta.txt");
}

TEST_F(FileDialogRun, DoubleClickOrSpaceOnANameTakesIt) {
    File("alpha.txt");
    File("beta.txt");
    // The dialog is centred on the desktop: its list's second row is screen row 1 + 2 + 7.
    const TPoint beta{20, 10};
    const std::function<void()> ways[] = {
        [&] { driver.mouseDown(beta).mouseUp(beta).mouseDown(beta).mouseUp(beta); },
        [&] { driver.key(kbTab).key(kbDown).type(" "); },
    };
    // Both ways end with cmOK, not with the cmFileOpen that Enter gives, yet the record is filled
    // with the full path just the same.
    for (const auto& choose : ways) {
        std::string name = "*.*";
        TFileDialog* d = Make("*.*");
        choose();
        EXPECT_EQ(Execute(d, name), cmOK);
        EXPECT_EQ(name, Here() + "beta.txt");
    }
}

TEST_F(FileDialogRun, OkButtonVariantHasNoOpenOrHelp) {
    std::string name = "*.*";
    // The title is replaced because the default one contains "Открыть", which would be found on
    // the screen even without that button.
    TFileDialog* d = Make("*.*", fdOKButton, "Сохранить как"_cp);
    driver.run([&] {
        EXPECT_TRUE(OnScreen("Дальше"));
        EXPECT_FALSE(OnScreen("Открыть"));
        EXPECT_FALSE(OnScreen("Помощь"));
    });
    driver.key(kbEsc);
    EXPECT_EQ(Execute(d, name), cmCancel);
}

// Sees the commands that reach the dialog before its controls do.
class CommandSpy : public TView {
public:
    CommandSpy() : TView(TRect(0, 0, 0, 0)) { Options |= ofPreProcess; }
    // Records the command without clearing the event, so the dialog still handles it.
    void HandleEvent(TEvent& e) override {
        if (e.what == evCommand) seen.push_back(e.message.command);
    }
    std::vector<uint16_t> seen;
};

TEST_F(FileDialogRun, HelpButtonsSendTheHelpCommand) {
    auto clickHelp = [&](TDialog* d) {
        TButton* help = nullptr;
        d->ForEach([&](TView* v) {
            if (auto* b = dynamic_cast<TButton*>(v); b != nullptr && b->Command == cmHelp) help = b;
        });
        EXPECT_NE(help, nullptr);
        auto* spy = new CommandSpy;
        d->Insert(spy);
        if (help != nullptr) {
            // A centred dialog would be moved when it is run, and the click position worked out
            // here beforehand would miss the button.
            d->Options &= uint16_t(~ofCentered);
            // Each origin is relative to its owner, so button, dialog and desktop are added up to
            // get screen coordinates. The 3 columns move the click inside the button.
            const TPoint at = TPoint{help->Origin.X + 3, help->Origin.Y} + d->Origin + TProgram::DeskTop->Origin;
            driver.mouseDown(at).mouseUp(at);
        }
        std::vector<uint16_t> seen;
        // The copy is taken before Esc, so the command that closes the dialog is not in it and the
        // list must hold cmHelp alone.
        driver.run([&] { seen = spy->seen; }).key(kbEsc);
        try {
            app.ExecuteDialog(d, nullptr);
        } catch (const HeadlessScriptEnd&) {
        }
        return seen;
    };
    EXPECT_EQ(clickHelp(new TChDirDialog(cdHelpButton, 101)), std::vector<uint16_t>{cmHelp});
    EXPECT_EQ(clickHelp(Make("*.*")), std::vector<uint16_t>{cmHelp});
}

}  // namespace
