// Loading and saving files: the bytes come back unchanged, the ".bak"
// copy, and failures that keep both the text and the old file.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/cp866.h"
#include "tv/commands.h"
#include "tv/editor_dialog.h"
#include "tv/file_editor.h"
#include "tv/system/os_memory.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using namespace text::literals;

// Stands in for the editor's dialogs during a test. The lists are static because Record runs
// without an object, so they outlive each test and SetUp has to clear them.
struct Requests {
    static inline std::vector<int> seen;
    static inline std::vector<std::string> names;
    // Logs the request and answers cmOK at once, so no test waits for a user. The info pointer is
    // read as a std::string only for codes from edReadError to edSaveModify; a code outside that
    // range, such as edOutOfMemory, lands in seen but adds nothing to names.
    static uint16_t Record(int request, void* info) {
        seen.push_back(request);
        if (request >= edReadError && request <= edSaveModify) names.push_back(*static_cast<std::string*>(info));
        return cmOK;
    }
};

// Gives each test its own temporary directory, so Names() can check exactly which files a save
// leaves behind.
class FileEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so it needs a writable string, and dir_ may be set
        // only after the call.
        std::string tmpl = (fs::temp_directory_path() / "file-editor.XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        Requests::seen.clear();
        Requests::names.clear();
        EditorDialog = Requests::Record;
        // Set again before each test, which lets a test change the flags without putting them
        // back.
        TEditor::EditorFlags = efBackupFiles | efPromptOnReplace;
    }
    void TearDown() override {
        EditorDialog = DefaultEditorDialog;
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed before an editor opens it. Existing content is replaced.
    static void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Directory iteration has no defined order, so the names are sorted to compare with a fixed
    // list.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::unique_ptr<TFileEditor> Open(const std::string& path) {
        return std::make_unique<TFileEditor>(TRect(0, 0, 40, 10), nullptr, nullptr, nullptr, path);
    }

    fs::path dir_;
};

TEST_F(FileEditorTest, SavingUneditedFilesGivesBackTheirBytes) {
    // The samples mix line ends, encodings and a missing final line end. The BOM is a separate
    // literal because "\xBF" followed directly by the "b" of "bom" would be read as one longer hex
    // escape.
    const std::string files[] = {
        "lf\nlines\n",
        "crlf\r\nlines\r\nno end",
        std::string("Кодовая страница 866\r\n╔══╗\r\n"_cp),
        "UTF-8: Привет, ёлка №5\n\tтаб\n",
        "\xEF\xBB\xBF" "bom: Да\r\n",
        "mixed\r\nends\nand a lone \r here",
    };
    // With backups off, even a leftover ".bak" would show up in the Names() check below.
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

TEST_F(FileEditorTest, TypedLinesUseTheFilesLineEndsAndEncoding) {
    const std::string path = Path("dos.txt");
    Write(path, "one\r\n");
    auto editor = Open(path);
    // Typing has to start after "one\r\n" for the expected text to come out.
    editor->Buffer.SetCursor(editor->Buffer.Length(), false);
    TEvent e;
    e.what = evKeyDown;
    for (uint16_t key : {uint16_t(0xA4), uint16_t(0xA0), kbEnter}) {  // "да", Enter in CP866
        // The event is filled in again on each pass, so nothing an earlier HandleEvent call did to
        // it carries over.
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
    // The second save shows that the backup holds the text of the save just before, "new old", and
    // no longer the first "old".
    editor->InsertText("newer ", false);
    ASSERT_TRUE(editor->SaveFile());
    EXPECT_EQ(Read(Path("notes.bak")), "new old");
    EXPECT_EQ((Names()), (std::vector<std::string>{"notes.bak", "notes.txt"}));
}

TEST_F(FileEditorTest, SavingKeepsPermissionsAndWritesThroughALink) {
    const std::string path = Path("run.sh");
    Write(path, "echo old\n");
    // 0750 gives the group execute but others nothing, a mode that a file newly created with the
    // usual defaults would not have.
    fs::permissions(path, fs::perms(0750));
    fs::create_symlink(path, Path("link.sh"));
    auto editor = Open(Path("link.sh"));
    editor->InsertText("# ", false);
    ASSERT_TRUE(editor->SaveFile());
    EXPECT_TRUE(fs::is_symlink(Path("link.sh")));
    EXPECT_EQ(Read(path), "# echo old\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, fs::perms(0750));
    // The backup is named after the link's target: run.bak, not link.bak.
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
    // Backups are on here, but with no earlier file there is nothing to copy, so no new.bak
    // appears.
    EXPECT_TRUE(Names() == std::vector<std::string>{"new.txt"});
}

// Only a regular file is read, and only one that fits in memory; nothing
// waits on a FIFO or reads a device without end.
TEST_F(FileEditorTest, WhatIsNoRegularFileOrTooBigIsRefused) {
    fs::create_directory(Path("adir"));
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    const std::string huge = Path("huge.txt");
    std::error_code sparse;
    // resize_file needs an existing file, so an empty one is created first. Growing it to one byte
    // over the limit takes almost no disk space where sparse files are supported; elsewhere the
    // error code is set instead of an exception thrown, and only this case is given up.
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
        // Only seen is cleared on each pass. names keeps growing, so the check after the loop
        // covers all the cases together.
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
    // 65536 bytes is far above the 4096-byte limit set below, so the write is bound to fail
    // partway.
    editor->InsertText(std::string(64 * 1024, 'x'), false);
    // A file size limit stands in for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Going over the limit raises SIGXFSZ, which would end the process by default; with the signal
    // ignored, the write returns an error instead. Only the soft limit is lowered, so it can be
    // raised again without privileges.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = editor->SaveFile();
    // The limit applies to the whole process, so it is restored before any check can write output
    // of its own.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Requests::seen, std::vector<int>{edWriteError});
    EXPECT_EQ(Read(path), "precious");
    // Neither a partly written file nor a big.bak may remain after the failure.
    EXPECT_EQ(Names(), std::vector<std::string>{"big.txt"});
    EXPECT_TRUE(editor->Modified);
    // The 65536 inserted characters plus the 8 of "precious" are all still in the buffer.
    EXPECT_EQ(editor->Buffer.Length(), 64u * 1024 + 8);
}

TEST_F(FileEditorTest, FileThatCannotBeCreatedIsReported) {
    // The directory "gone" does not exist. Opening reports nothing, as for any missing file, so
    // the single request seen comes from the save.
    auto editor = Open(Path("gone/x.txt"));
    editor->InsertText("text", false);
    EXPECT_FALSE(editor->SaveFile());
    EXPECT_EQ(Requests::seen, std::vector<int>{edCreateError});
    EXPECT_TRUE(editor->Modified);
}

}  // namespace
}  // namespace tv
