// Loading and saving files: the bytes come back unchanged, the ".bak"
// copy, and failures that keep both the text and the old file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/editor/editor_dialog.h"
#include "tv/editor/file_editor.h"
#include "tv/system/os/os_memory.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using namespace text::literals;
using namespace std::string_literals;

// Records the requests; answers from `answers` in turn (cmOK when used
// up), and Save As takes the next of `saveAsNames`.
struct Requests {
    static inline std::vector<int> seen;
    static inline std::vector<std::string> names;
    static inline std::vector<uint16_t> answers;
    static inline std::vector<std::string> saveAsNames;
    static uint16_t Record(int request, void* info) {
        seen.push_back(request);
        if ((request >= edReadError && request <= edSaveModify) || request == edOverwriteFile ||
            request == edChangedOnDisk)
            names.push_back(*static_cast<std::string*>(info));
        if (request == edSaveAs && !saveAsNames.empty()) {
            *static_cast<std::string*>(info) = saveAsNames.front();
            saveAsNames.erase(saveAsNames.begin());
        }
        if (answers.empty()) return cmOK;
        const uint16_t answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

class FileEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "file-editor.XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        Requests::seen.clear();
        Requests::names.clear();
        Requests::answers.clear();
        Requests::saveAsNames.clear();
        EditorDialog = Requests::Record;
        TEditor::EditorFlags = efBackupFiles | efPromptOnReplace;
    }
    void TearDown() override {
        EditorDialog = DefaultEditorDialog;
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::unique_ptr<TFileEditor> Open(const std::string& path) {
        return std::make_unique<TFileEditor>(TRect(0, 0, 40, 10), nullptr, nullptr, nullptr, path);
    }

    // The lines a rescue of unsaved work reports.
    static std::vector<std::string> KeepUnsavedWork(TFileEditor& editor) {
        std::vector<std::string> lines;
        TEvent keep;
        keep.what = evBroadcast;
        keep.message.command = cmKeepUnsavedWork;
        keep.message.infoPtr = &lines;
        editor.HandleEvent(keep);
        return lines;
    }

    fs::path dir_;
};

TEST_F(FileEditorTest, SavingUneditedFilesGivesBackTheirBytes) {
    const std::string files[] = {
        "lf\nlines\n",
        "crlf\r\nlines\r\nno end",
        std::string("Кодовая страница 866\r\n╔══╗\r\n"_cp),
        "UTF-8: Привет, ёлка №5\n\tтаб\n",
        "\xEF\xBB\xBF" "bom: Да\r\n",
        "mixed\r\nends\nand a lone \r here",
    };
    TEditor::EditorFlags = 0;
    for (const std::string& bytes : files) {
        const std::string path = Path("f.txt");
        Write(path, bytes);
        auto editor = Open(path);
        ASSERT_TRUE(editor->Valid(cmValid));
        ASSERT_TRUE(editor->SaveFile());
        EXPECT_EQ(Read(path), bytes);
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"f.txt"});  // nothing left beside it
    EXPECT_TRUE(Requests::seen.empty());
}

// Edits of a UTF-8 file with characters CP866 lacks, of a CP866 file and of
// a binary one, saved: each placeholder is one character to every edit and
// goes back as its own bytes; a CP866 file with a pasted « is not saved.
TEST_F(FileEditorTest, EditsOfEveryEncodingSaveTheRightBytes) {
    const std::string utf8 = "«Ёж» — 😀…\n", cp866 = std::string("Ёж\r\n"_cp), binary = "\0\x01\xFF" "ab\0"s;
    // Keys, and a few commands given as small numbers.
    enum : uint16_t { Cut = 1, Paste = 2, Undo = 3, ShiftRight = 4 };
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<uint16_t> keys;
        std::optional<std::string> saved;  // none: refused, the file as it was
    };
    const uint16_t Ya = 0x9F;  // "Я" in CP866
    const Case cases[] = {
        {"Utf8Unchanged", utf8, {}, utf8},
        {"Utf8DeleteAPlaceholder", utf8, {kbDel}, "Ёж» — 😀…\n"},
        {"Utf8TypeBeforeIt", utf8, {Ya}, "Я«Ёж» — 😀…\n"},
        {"Utf8BackspaceOverTwo", utf8, {kbEnd, kbBack, kbBack}, "«Ёж» — \n"},
        {"Utf8OverwriteAPlaceholder", utf8, {kbIns, 'x'}, "xЁж» — 😀…\n"},
        {"Utf8MoveOneByCutAndPaste", utf8, {ShiftRight, Cut, kbEnd, Paste}, "Ёж» — 😀…«\n"},
        {"Utf8UndoADelete", utf8, {kbRight, kbRight, kbRight, kbDel, Undo}, utf8},
        {"Cp866Type", cp866, {Ya, kbDel}, std::string("Яж\r\n"_cp)},
        {"Cp866PasteOfAPlaceholder", cp866, {Paste}, std::nullopt},
        {"Cp866PasteOfAPlaceholderDeletedAgain", cp866, {Paste, kbBack}, cp866},
        {"BinaryDeleteFirst", binary, {kbDel}, "\x01\xFF" "ab\0"s},
        {"BinaryBackspaceAtEnd", binary, {kbEnd, kbBack}, "\0\x01\xFF" "ab"s},
        {"BinaryType", binary, {Ya}, "\x9F" + binary},
    };
    TEditor clipboard(TRect(0, 0, 10, 2), nullptr, nullptr, nullptr);
    TEditor::Clipboard = &clipboard;
    TEditor::EditorFlags = 0;
    for (const Case& c : cases) {
        clipboard.Buffer.Load("\0«"s);  // a copied «
        clipboard.Buffer.Select(0, clipboard.Buffer.Length());
        const std::string path = Path("f.txt");
        Write(path, c.bytes);
        auto editor = Open(path);
        for (const uint16_t key : c.keys) {
            if (key == Cut) {
                editor->ClipCut();
            } else if (key == Paste) {
                editor->ClipPaste();
            } else if (key == Undo) {
                editor->Undo();
            } else {
                TEvent e;
                e.what = evKeyDown;
                const bool shifted = key == ShiftRight;
                e.keyDown = {shifted ? kbRight : key, uint16_t(shifted ? kbShift : 0)};
                editor->HandleEvent(e);
            }
        }
        Requests::seen.clear();
        EXPECT_EQ(editor->SaveFile(), c.saved.has_value()) << c.name;
        EXPECT_EQ(Read(path), c.saved.value_or(c.bytes)) << c.name;
        EXPECT_EQ(Requests::seen, c.saved ? std::vector<int>{} : std::vector<int>{edUnwritable}) << c.name;
    }
    TEditor::Clipboard = nullptr;
}

TEST_F(FileEditorTest, TypedLinesUseTheFilesLineEndsAndEncoding) {
    const std::string path = Path("dos.txt");
    Write(path, "one\r\n");
    auto editor = Open(path);
    editor->Buffer.SetCursor(editor->Buffer.Length(), false);
    TEvent e;
    e.what = evKeyDown;
    for (uint16_t key : {uint16_t(0xA4), uint16_t(0xA0), kbEnter}) {  // "да", Enter in CP866
        e.what = evKeyDown;
        e.keyDown = {key, 0};
        editor->HandleEvent(e);
    }
    ASSERT_TRUE(editor->SaveFile());
    EXPECT_EQ(Read(path), "one\r\nда\r\n");
}

TEST_F(FileEditorTest, BackupReplacesTheExtensionWithBak) {
    const std::string path = Path("notes.txt");
    Write(path, "old");
    auto editor = Open(path);
    editor->InsertText("new ", false);
    ASSERT_TRUE(editor->SaveFile());
    EXPECT_FALSE(editor->Modified);
    EXPECT_EQ(Read(path), "new old");
    EXPECT_EQ(Read(Path("notes.bak")), "old");
    editor->InsertText("newer ", false);
    ASSERT_TRUE(editor->SaveFile());
    EXPECT_EQ(Read(Path("notes.bak")), "new old");
    EXPECT_EQ((Names()), (std::vector<std::string>{"notes.bak", "notes.txt"}));
}

TEST_F(FileEditorTest, SavingKeepsPermissionsAndWritesThroughALink) {
    const std::string path = Path("run.sh");
    Write(path, "echo old\n");
    fs::permissions(path, fs::perms(0750));
    fs::create_symlink(path, Path("link.sh"));
    auto editor = Open(Path("link.sh"));
    editor->InsertText("# ", false);
    ASSERT_TRUE(editor->SaveFile());
    EXPECT_TRUE(fs::is_symlink(Path("link.sh")));
    EXPECT_EQ(Read(path), "# echo old\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, fs::perms(0750));
    EXPECT_EQ(Read(Path("run.bak")), "echo old\n");
}

TEST_F(FileEditorTest, MissingFileOpensEmptyUnderItsName) {
    auto editor = Open(Path("new.txt"));
    EXPECT_TRUE(editor->Valid(cmValid));
    EXPECT_EQ(editor->Buffer.Length(), 0u);
    EXPECT_EQ(editor->FileName, Path("new.txt"));
    editor->InsertText("Ж"_cp, false);
    ASSERT_TRUE(editor->SaveFile());
    EXPECT_EQ(Read(Path("new.txt")), "Ж");  // a new file is UTF-8
    EXPECT_TRUE(Names() == std::vector<std::string>{"new.txt"});
}

// Only a regular file is read, and only one that fits in memory; nothing
// waits on a FIFO or reads a device without end.
TEST_F(FileEditorTest, WhatIsNoRegularFileOrTooBigIsRefused) {
    fs::create_directory(Path("adir"));
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    const std::string huge = Path("huge.txt");
    std::error_code sparse;
    std::ofstream{huge}.close();
    fs::resize_file(huge, MemoryForOneFile() + 1, sparse);
    struct Case {
        std::string path;
        int request;
    };
    const Case cases[] = {
        {Path("adir"), edReadError}, {Path("fifo"), edReadError}, {"/dev/zero", edReadError}, {huge, edOutOfMemory}};
    for (const Case& c : cases) {
        if (c.path == huge && sparse) {
            ADD_FAILURE() << "no sparse file here: " << sparse.message();
            continue;
        }
        Requests::seen.clear();
        auto editor = Open(c.path);
        EXPECT_FALSE(editor->Valid(cmValid)) << c.path;
        EXPECT_EQ(Requests::seen, std::vector<int>{c.request}) << c.path;
    }
    EXPECT_EQ(Requests::names, (std::vector<std::string>{Path("adir"), Path("fifo"), "/dev/zero"}));
}

TEST_F(FileEditorTest, FailedWriteKeepsTheOldFileAndTheText) {
    const std::string path = Path("big.txt");
    Write(path, "precious");
    auto editor = Open(path);
    editor->InsertText(std::string(64 * 1024, 'x'), false);
    // A file size limit stands in for a full disk.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = editor->SaveFile();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Requests::seen, std::vector<int>{edWriteError});
    EXPECT_EQ(Read(path), "precious");
    EXPECT_EQ(Names(), std::vector<std::string>{"big.txt"});
    EXPECT_TRUE(editor->Modified);
    EXPECT_EQ(editor->Buffer.Length(), 64u * 1024 + 8);
}

// Killed half-way through a save (here by the file size limit's signal),
// the program leaves no partial copy beside the file.
TEST_F(FileEditorTest, ASignalDuringASaveLeavesNoPartialCopy) {
    const std::string path = Path("big.txt");
    Write(path, "precious");
    const pid_t child = fork();
    if (child == 0) {
        auto editor = Open(path);
        editor->InsertText(std::string(64 * 1024, 'x'), false);
        rlimit small{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &small);
        editor->SaveFile();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(Read(path), "precious");
    EXPECT_EQ(Names(), std::vector<std::string>{"big.txt"});
}

TEST_F(FileEditorTest, FileThatCannotBeCreatedIsReported) {
    auto editor = Open(Path("gone/x.txt"));
    editor->InsertText("text", false);
    EXPECT_FALSE(editor->SaveFile());
    EXPECT_EQ(Requests::seen, std::vector<int>{edCreateError});
    EXPECT_TRUE(editor->Modified);
}


// ".bak" copies of files that share a name but not an extension keep apart;
// a file alone keeps the DOS name.
TEST_F(FileEditorTest, BackupNamesOfNamesakesDoNotCollide) {
    struct Case {
        std::vector<std::string> present;  // besides the saved file
        std::string saved, backup;
    };
    const Case cases[] = {
        {{}, "a.txt", "a.bak"},
        {{"a.bak"}, "a.txt", "a.bak"},              // only a.txt can own it
        {{"a.md"}, "a.txt", "a.bak"},               // free
        {{"a.md", "a.bak"}, "a.txt", "a.txt.bak"},  // may be a.md's
        {{}, "README", "README.bak"},
        {{}, "old.bak", "old.bak.bak"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        for (const std::string& name : c.present) Write(Path(name), "other " + name);
        Write(Path(c.saved), "old");
        auto editor = Open(Path(c.saved));
        editor->InsertText("new ", false);
        ASSERT_TRUE(editor->SaveFile()) << c.saved;
        EXPECT_EQ(Read(Path(c.backup)), "old") << c.saved << " -> " << c.backup;
        for (const std::string& name : c.present)
            EXPECT_EQ(Read(Path(name)), name == c.backup ? "old" : "other " + name) << name;
    }
    // Saved in turn, twice, a.txt and a.md each keep their own copy.
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    Write(Path("a.txt"), "t0");
    Write(Path("a.md"), "m0");
    auto txt = Open(Path("a.txt")), md = Open(Path("a.md"));
    for (int round = 1; round <= 2; ++round) {
        for (auto* e : {txt.get(), md.get()}) {
            e->Buffer.Load(std::string(e == txt.get() ? "t" : "m") + std::to_string(round));
            ASSERT_TRUE(e->SaveFile());
        }
    }
    EXPECT_EQ(Read(Path("a.bak")), "t1");
    EXPECT_EQ(Read(Path("a.md.bak")), "m1");
}

TEST_F(FileEditorTest, SaveAsOntoAnotherFileAsksFirst) {
    Write(Path("other.txt"), "keep me");
    struct Case {
        std::vector<uint16_t> answers;
        std::vector<std::string> names;
        bool saved;
        std::string other, second;  // other.txt and second.txt afterwards
    };
    const Case cases[] = {
        {{cmOK, cmCancel}, {Path("other.txt")}, false, "keep me", ""},
        {{cmOK, cmNo, cmOK}, {Path("other.txt"), Path("second.txt")}, true, "keep me", "text"},
        {{cmOK, cmYes}, {Path("other.txt")}, true, "text", ""},
    };
    for (const Case& c : cases) {
        Requests::seen.clear();
        Requests::answers = c.answers;
        Requests::saveAsNames = c.names;
        auto editor = Open("");
        editor->InsertText("text", false);
        EXPECT_EQ(editor->SaveAs(), c.saved);
        EXPECT_EQ(Read(Path("other.txt")), c.other);
        EXPECT_EQ(fs::exists(Path("second.txt")) ? Read(Path("second.txt")) : "", c.second);
        EXPECT_EQ(std::count(Requests::seen.begin(), Requests::seen.end(), edOverwriteFile), 1);
        fs::remove(Path("second.txt"));
    }
    // Its own name is no other file.
    Requests::seen.clear();
    Requests::saveAsNames = {Path("other.txt")};
    auto editor = Open(Path("other.txt"));
    EXPECT_TRUE(editor->SaveAs());
    EXPECT_EQ(Requests::seen, std::vector<int>{edSaveAs});
}

TEST_F(FileEditorTest, AFileChangedOnDiskIsWrittenOverOnlyWhenTheUserSaysYes) {
    const std::string path = Path("shared.txt");
    Write(path, "first");
    auto editor = Open(path);
    editor->InsertText("mine ", false);
    ASSERT_TRUE(editor->SaveFile());  // its own save changes nothing to ask about
    EXPECT_TRUE(Requests::seen.empty());
    Write(path, "theirs!");
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    editor->InsertText("x", false);
    Requests::answers = {cmNo};
    EXPECT_FALSE(editor->SaveFile());
    EXPECT_EQ(Read(path), "theirs!");
    EXPECT_TRUE(editor->Modified);
    Requests::answers = {cmYes};
    EXPECT_TRUE(editor->SaveFile());
    EXPECT_EQ(Read(path), "mine xfirst");
    EXPECT_EQ(Requests::seen, (std::vector<int>{edChangedOnDisk, edChangedOnDisk}));
    EXPECT_EQ(Requests::names.back(), path);
    // A file that someone else made after the editor found none is no less theirs.
    auto fresh = Open(Path("new.txt"));
    Write(Path("new.txt"), "made elsewhere");
    fresh->InsertText("mine", false);
    Requests::answers = {cmNo};
    EXPECT_FALSE(fresh->SaveFile());
    EXPECT_EQ(Read(Path("new.txt")), "made elsewhere");
}

TEST_F(FileEditorTest, SavingKeepsHardLinks) {
    const std::string path = Path("one.txt");
    Write(path, "old");
    fs::create_hard_link(path, Path("two.txt"));
    auto editor = Open(path);
    editor->InsertText("new ", false);
    ASSERT_TRUE(editor->SaveFile());
    EXPECT_EQ(Read(Path("two.txt")), "new old");
    EXPECT_EQ(fs::hard_link_count(path), 2u);
    EXPECT_EQ(Read(Path("one.bak")), "old");
}

// A file size limit stands in for a full disk while `action` runs.
template <typename Action>
void WithFileSizeLimit(rlim_t bytes, Action action) {
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    action();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
}

// A hard-linked file is written over in place: its old bytes are copied
// first and come back when the new ones do not fit; a file whose copy
// cannot be made is not touched at all.
TEST_F(FileEditorTest, AnInPlaceSaveThatFailsLeavesTheOldBytes) {
    struct Case {
        int flags;
        std::size_t oldSize;
        std::vector<std::string> left;  // beside the two names of the file
    };
    const Case cases[] = {
        {efBackupFiles, 100, {"one.bak"}},  // copied, written part-way, put back
        {0, 100, {}},
        {efBackupFiles, 8192, {}},  // no copy can be made: refused
        {0, 8192, {}},
    };
    setenv("TMPDIR", dir_.c_str(), 1);
    for (const Case& c : cases) {
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        TEditor::EditorFlags = c.flags;
        Requests::seen.clear();
        const std::string old(c.oldSize, 'o');
        Write(Path("one.txt"), old);
        fs::create_hard_link(Path("one.txt"), Path("two.txt"));
        auto editor = Open(Path("one.txt"));
        editor->InsertText(std::string(64 * 1024, 'x'), false);
        bool saved = true;
        WithFileSizeLimit(4096, [&] { saved = editor->SaveFile(); });
        EXPECT_FALSE(saved) << c.oldSize;
        EXPECT_EQ(Requests::seen, std::vector<int>{edWriteError}) << c.oldSize;
        EXPECT_EQ(Read(Path("two.txt")), old) << c.oldSize;
        std::vector<std::string> names = c.left;
        names.insert(names.end(), {"one.txt", "two.txt"});
        std::sort(names.begin(), names.end());
        EXPECT_EQ(Names(), names) << c.flags << " " << c.oldSize;  // no private directory left either
        EXPECT_TRUE(editor->Modified);
    }
    unsetenv("TMPDIR");
}

// Under a umask that would narrow it, the ".bak" copy made for an in-place
// save has the permissions of the original.
TEST_F(FileEditorTest, TheBackupCopyHasTheOriginalsMode) {
    Write(Path("one.txt"), "old");
    fs::permissions(Path("one.txt"), fs::perms(0664));
    fs::create_hard_link(Path("one.txt"), Path("two.txt"));
    auto editor = Open(Path("one.txt"));
    editor->InsertText("new ", false);
    const mode_t mask = umask(077);
    const bool saved = editor->SaveFile();
    umask(mask);
    ASSERT_TRUE(saved);
    EXPECT_EQ(Read(Path("one.bak")), "old");
    EXPECT_EQ(fs::status(Path("one.bak")).permissions(), fs::perms(0664));
}

// Files of this program's making beside another never go through what
// stands under their names, and what stands there never stops a save.
TEST_F(FileEditorTest, StaleEntriesBesideAreNeitherFollowedNorInTheWay) {
    const std::function<void(const std::string&)> plant[] = {
        [this](const std::string& name) { Write(Path(name), "stale"); },
        [this](const std::string& name) { fs::create_directory(Path(name)); },
        [this](const std::string& name) { fs::create_symlink(Path("victim"), Path(name)); },
        [this](const std::string& name) { fs::create_symlink(Path("nowhere"), Path(name)); },
    };
    for (const auto& stale : plant) {
        for (const bool linked : {false, true}) {
            fs::remove_all(dir_);
            fs::create_directory(dir_);
            Write(Path("victim"), "not yours");
            Write(Path("f.txt"), "old");
            if (linked) fs::create_hard_link(Path("f.txt"), Path("g.txt"));
            for (const char* name : {".f.txt.saving", ".f.txt.old", "f.txt.save"}) stale(name);
            auto editor = Open(Path("f.txt"));
            editor->InsertText("new ", false);
            TEditor::EditorFlags = 0;
            struct stat before {};
            struct stat after {};
            stat(Path("f.txt").c_str(), &before);
            ASSERT_TRUE(editor->SaveFile()) << linked;
            stat(Path("f.txt").c_str(), &after);
            EXPECT_EQ(after.st_ino != before.st_ino, !linked);  // replaced unless linked
            EXPECT_EQ(Read(Path("f.txt")), "new old");
            EXPECT_FALSE(fs::is_symlink(Path("f.txt")));
            editor->InsertText("more ", false);
            KeepUnsavedWork(*editor);
            EXPECT_EQ(Read(Path("f.txt.save.1")), "new more old");
            EXPECT_EQ(Read(Path("victim")), "not yours");
            for (const char* name : {".f.txt.saving1", ".f.txt.old1"}) EXPECT_FALSE(fs::exists(Path(name))) << name;
        }
    }
}

// Another program's rewrite is seen even when it keeps the size and puts
// the modification time back.
TEST_F(FileEditorTest, ARewriteThatHidesItsTimeIsStillSeen) {
    const std::function<void(const std::string&)> rewrites[] = {
        [this](const std::string& path) {  // a new file moved into its place
            Write(Path("theirs"), "THEIRS");
            fs::last_write_time(Path("theirs"), fs::last_write_time(path));
            fs::rename(Path("theirs"), path);
        },
        [](const std::string& path) {  // written where it is; only its change time tells
            struct stat before {};
            struct stat now {};
            stat(path.c_str(), &before);
            const auto time = fs::last_write_time(path);
            do {
                std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << "THEIRS";
                fs::last_write_time(path, time);
                stat(path.c_str(), &now);
            } while (now.st_ctim.tv_sec == before.st_ctim.tv_sec && now.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
        },
    };
    for (const auto& rewrite : rewrites) {
        Requests::seen.clear();
        const std::string path = Path("shared.txt");
        Write(path, "mine 1");
        auto editor = Open(path);
        editor->InsertText("x", false);
        rewrite(path);
        Requests::answers = {cmNo};
        EXPECT_FALSE(editor->SaveFile());
        EXPECT_EQ(Read(path), "THEIRS");
        EXPECT_EQ(Requests::seen, std::vector<int>{edChangedOnDisk});
    }
}

// A text whose own directory, the current one and the home directory take
// no file goes to a private temporary directory, and the line says where.
TEST_F(FileEditorTest, ARescuedTextAlwaysFindsAPlace) {
    const fs::path here = fs::current_path();
    fs::create_directory(Path("gone"));
    fs::create_directory(Path("home"));
    fs::create_directory(Path("tmp"));
    fs::current_path(Path("gone"));
    fs::remove(Path("gone"));  // a current directory that takes nothing
    struct Case {
        std::string home;
        std::string under;  // where the copy is found
    };
    const Case cases[] = {{Path("home"), Path("home")}, {Path("no-home"), Path("tmp")}};
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("TMPDIR", Path("tmp").c_str(), 1);
    for (const Case& c : cases) {
        setenv("HOME", c.home.c_str(), 1);
        auto editor = Open(Path("missing/f.txt"));
        editor->InsertText("rescue me", false);
        const std::vector<std::string> lines = KeepUnsavedWork(*editor);
        ASSERT_EQ(lines.size(), 1u);
        const std::string kept = lines[0].substr(lines[0].rfind(' ') + 1);
        EXPECT_TRUE(kept.starts_with(c.under + "/")) << lines[0];
        EXPECT_EQ(Read(kept), "rescue me") << lines[0];
    }
    fs::current_path(here);
    unsetenv("TMPDIR");
    setenv("HOME", home.c_str(), 1);
}

// As an ordinary user (the tests may run as root): saving refuses a file
// that user may not write, keeps another owner's file its owner's, and
// writes a file in a directory that takes no new files in place.
TEST_F(FileEditorTest, AsAnOrdinaryUserSavingKeepsWhatTheFileWas) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make the files of another user";
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
    fs::permissions(dir_, fs::perms(0777));
    Write(Path("readonly.txt"), "ro");
    Write(Path("theirs.txt"), "theirs");
    fs::create_directory(Path("closed"));
    Write(Path("closed/open.txt"), "open");
    ASSERT_EQ(chown(Path("readonly.txt").c_str(), Nobody, NoGroup), 0);
    fs::permissions(Path("readonly.txt"), fs::perms(0444));
    ASSERT_EQ(chown(Path("theirs.txt").c_str(), 0, NoGroup), 0);
    fs::permissions(Path("theirs.txt"), fs::perms(0664));
    ASSERT_EQ(chown(Path("closed/open.txt").c_str(), Nobody, NoGroup), 0);
    fs::permissions(Path("closed"), fs::perms(0555));

    // Each case runs in a child that has dropped to nobody; it exits with
    // the number of the first check that failed.
    auto asNobody = [&](const std::string& path) {
        const pid_t child = fork();
        if (child == 0) {
            if (setgroups(0, nullptr) != 0 || setresgid(NoGroup, NoGroup, NoGroup) != 0 ||
                setresuid(Nobody, Nobody, Nobody) != 0)
                _exit(99);
            setenv("TMPDIR", dir_.c_str(), 1);  // for a copy that its own directory does not take
            auto editor = Open(path);
            editor->InsertText("new ", false);
            const bool saved = editor->SaveFile();
            _exit(saved ? 0 : Requests::seen == std::vector<int>{edWriteError} ? 10 : 11);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    };
    EXPECT_EQ(asNobody(Path("readonly.txt")), 10);  // refused, reported
    EXPECT_EQ(Read(Path("readonly.txt")), "ro");
    EXPECT_EQ(asNobody(Path("theirs.txt")), 0);
    EXPECT_EQ(Read(Path("theirs.txt")), "new theirs");
    struct stat st {};
    ASSERT_EQ(stat(Path("theirs.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(asNobody(Path("closed/open.txt")), 0);
    EXPECT_EQ(Read(Path("closed/open.txt")), "new open");
    fs::permissions(Path("closed"), fs::perms(0755));
}

}  // namespace
}  // namespace tv
