// Editor windows on an object stream: the file is read again, whatever
// became of it, and the selection comes back within its text; a window
// whose record lacks a part is not valid.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scratch_directory.h"
#include "tv/base/commands.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/editor_dialog.h"
#include "tv/editor/file_editor.h"
#include "tv/editor/indicator.h"
#include "tv/registration/stream_types.h"
#include "tv/streams/stream_memory.h"
#include "tv/views/scroll_bar.h"
#include "tv/views/view_stream.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Stores edit windows as bytes in memory, changes the disk or the bytes, then loads the window
// again and looks at what its editor holds. Stored and Loaded carry the window across; the fixture
// registers the stream types first and points EditorDialog at Record. Record notes each dialog
// request in this shared vector, so a test can tell a load that reported an error from one that
// asked nothing. The vector outlives a single test, so it is emptied in SetUp and again before
// each case.
std::vector<int> requests;
// Answers cmOK at once, so a load that reports an error goes on without waiting for a user.
uint16_t Record(int request, void*) {
    requests.push_back(request);
    return cmOK;
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next step. Binary mode keeps "\n" one byte long, which the offsets in the cases count on.
void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

class StoredEditors : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterViewTypes();
        RegisterEditorTypes();
        scratch_.emplace("marvolin-stored-editors");
        requests.clear();
        EditorDialog = Record;
    }
    void TearDown() override {
        // The hook is global and outlasts the fixture, so Record must not stay in it.
        EditorDialog = DefaultEditorDialog;
        scratch_.reset();
    }

    static std::string Stored(const TView& v) {
        TMemoryStream s;
        s.Put(&v);
        EXPECT_EQ(s.Status, stOk);
        return s.Bytes();
    }
    // Ownership passes to the result only when the cast succeeds; otherwise v destroys the object
    // and the result is null. The status must be stOk even for a window that turns out not valid:
    // that is told by Valid, not by the stream.
    static std::unique_ptr<TEditWindow> Loaded(const std::string& bytes) {
        TMemoryStream s(bytes);
        std::unique_ptr<TView> v = GetView(s);
        EXPECT_EQ(s.Status, stOk);
        auto* w = dynamic_cast<TEditWindow*>(v.get());
        if (w != nullptr) v.release();
        return std::unique_ptr<TEditWindow>(w);
    }

    std::optional<test_support::ScratchDirectory> scratch_;
};

TEST_F(StoredEditors, TheFileIsReadAgainAndTheSelectionStaysWithinIt) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;  // between storing and loading
        std::string text;                 // then in the editor
        std::size_t selStart, selEnd, cursor;
        bool valid;
        std::vector<int> requests;
    };
    // "first line\n" is 11 bytes, so 14 to 17 lies in the second line. "first\n" has only 6 bytes,
    // and both ends and the cursor fall back to 6. A missing file counts as an empty, valid one; a
    // directory does not.
    const Case cases[] = {
        {"the file as it was", [] {}, "first line\nsecond line\n", 14, 17, 14, true, {}},
        {"the file shortened", [] { WriteFile("notes.txt", "first\n"); }, "first\n", 6, 6, 6, true, {}},
        {"the file gone", [] { fs::remove("notes.txt"); }, "", 0, 0, 0, true, {}},
        {"a directory in its place",
         [] {
             fs::remove("notes.txt");
             fs::create_directory("notes.txt");
         },
         "", 0, 0, 0, false, {edReadError}},
    };
    for (const Case& c : cases) {
        WriteFile("notes.txt", "first line\nsecond line\n");
        requests.clear();
        std::string bytes;
        {
            // The block destroys the first window before the disk changes, so only the bytes reach
            // the load.
            TEditWindow w(TRect(0, 0, 60, 20), fs::absolute("notes.txt").string(), 4);
            w.Editor->SetSelect(14, 17, true);  // "ond" of "second", the cursor before it
            bytes = Stored(w);
        }
        c.meanwhile();
        std::unique_ptr<TEditWindow> w = Loaded(bytes);
        ASSERT_NE(w, nullptr) << c.what;
        EXPECT_EQ(w->Editor->FileName, fs::absolute("notes.txt").string()) << c.what;
        EXPECT_EQ(w->Editor->Buffer.Text(), c.text) << c.what;
        EXPECT_EQ(w->Editor->Buffer.SelStart(), c.selStart) << c.what;
        EXPECT_EQ(w->Editor->Buffer.SelEnd(), c.selEnd) << c.what;
        EXPECT_EQ(w->Editor->Buffer.Cursor(), c.cursor) << c.what;
        EXPECT_FALSE(w->Editor->Modified) << c.what;
        EXPECT_EQ(w->Valid(cmValid), c.valid) << c.what;
        // Compared after Valid, so requests made by loading and by validating both count.
        EXPECT_EQ(requests, c.requests) << c.what;
        fs::remove_all("notes.txt");
    }
}

TEST_F(StoredEditors, TheLinksComeBackAndTheIndicatorShowsTheCursorOnceAwake) {
    WriteFile("notes.txt", "a\nb\nc\n");
    std::string bytes;
    {
        TEditWindow w(TRect(0, 0, 60, 20), "notes.txt", 0);
        // Offset 4 is the "c" that starts the third line, hence column 0, row 2 below.
        w.Editor->SetSelect(4, 4, false);
        w.Editor->AutoIndent = false;
        bytes = Stored(w);
    }
    std::unique_ptr<TEditWindow> w = Loaded(bytes);
    ASSERT_NE(w, nullptr);
    TFileEditor& e = *w->Editor;
    ASSERT_NE(e.Indicator, nullptr);
    EXPECT_EQ(e.Indicator->Owner, w.get());
    EXPECT_EQ(e.HScrollBar->Owner, w.get());
    // Both links resolved to the same bar would still pass an owner check.
    EXPECT_NE(e.HScrollBar, e.VScrollBar);
    EXPECT_FALSE(e.AutoIndent);
    w->Awaken();
    EXPECT_EQ(e.Indicator->Location, (TPoint{0, 2}));
    EXPECT_TRUE(w->Valid(cmValid));
}

TEST_F(StoredEditors, AWindowWhoseRecordLacksItsEditorIsNotValid) {
    TEditWindow window(TRect(0, 0, 60, 20), "", 0);
    // The index is 16 bits, low byte first, so clearing the byte before the last makes it 0, a
    // link to nothing.
    std::string bytes = Stored(window);
    // The editor's index is the record's last field.
    bytes[bytes.size() - 2] = 0;
    std::unique_ptr<TEditWindow> w = Loaded(bytes);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Editor, nullptr);
    EXPECT_FALSE(w->Valid(cmValid));
}

}  // namespace
}  // namespace tv
