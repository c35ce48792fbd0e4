// The editor's find and replace flow, driven by a scripted EditorDialog.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "tv/base/commands.h"
#include "tv/editor/editor.h"
#include "tv/editor/editor_dialog.h"

namespace tv {
namespace {

// Answers the editor's requests from a queue and records what was asked.
struct ScriptedDialog {
    // Static, because the editor calls Answer as a plain function with no object to hold this. The
    // state would carry over between tests, so the fixture clears the three containers; the two
    // records below are not cleared, and a test sets the one it needs before use.
    static inline std::deque<uint16_t> answers;
    static inline std::vector<int> requests;
    static inline std::vector<TPoint> promptPlaces;
    static inline TFindDialogRec findAnswer;
    static inline TReplaceDialogRec replaceAnswer;

    // `info` points to a different type for each request, so it is cast only after the request is
    // known. With the queue empty the answer is cmOK, so a test need not list replies to messages
    // such as a failed search.
    static uint16_t Answer(int request, void* info) {
        requests.push_back(request);
        if (request == edReplacePrompt) promptPlaces.push_back(*static_cast<TPoint*>(info));
        uint16_t a = cmOK;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        // On cmCancel the editor's record stays untouched, so the prepared answer cannot leak into
        // a cancelled request.
        if (a != cmCancel && request == edFind) *static_cast<TFindDialogRec*>(info) = findAnswer;
        if (a != cmCancel && request == edReplace) *static_cast<TReplaceDialogRec*>(info) = replaceAnswer;
        return a;
    }
};

class EditorReplace : public ::testing::Test {
protected:
    // The flags and the find and replace texts are static members of TEditor and are changed by
    // the searches, so each test must start from the same values.
    void SetUp() override {
        ScriptedDialog::answers.clear();
        ScriptedDialog::requests.clear();
        ScriptedDialog::promptPlaces.clear();
        EditorDialog = ScriptedDialog::Answer;
        TEditor::EditorFlags = efBackupFiles | efPromptOnReplace;
        TEditor::FindStr.clear();
        TEditor::ReplaceStr.clear();
    }
    void TearDown() override { EditorDialog = DefaultEditorDialog; }

    // The text goes straight into the buffer, past the editor, so TextReplaced has to follow.
    // Modified is cleared to let a test see whether the replacing itself sets it.
    void Load(std::string_view text) {
        editor.Buffer.Load(text);
        editor.Modified = false;
        editor.TextReplaced();
    }
    // `answers` are the replies to the prompts alone. The queue is overwritten, so replies left
    // over from an earlier call are dropped.
    void Replace(std::string find, std::string with, uint16_t options, std::deque<uint16_t> answers) {
        ScriptedDialog::replaceAnswer = {std::move(find), std::move(with), options};
        answers.push_front(cmOK);  // the Replace dialog itself
        ScriptedDialog::answers = std::move(answers);
        editor.Replace();
    }
    // Counts since SetUp, not since the last Load; a test with several runs sees their sum.
    int Count(int request) const {
        return int(std::count(ScriptedDialog::requests.begin(), ScriptedDialog::requests.end(), request));
    }

    TEditor editor{TRect(0, 0, 40, 10), nullptr, nullptr, nullptr};
};

// The answers meet the four matches in turn: replaced, skipped, replaced, stopped. Cancel leaves
// the fourth as it is but keeps the earlier replacements.
TEST_F(EditorReplace, PromptAnswersReplaceSkipOrStop) {
    Load("a a a a");
    Replace("a", "b", efPromptOnReplace | efReplaceAll, {cmYes, cmNo, cmYes, cmCancel});
    EXPECT_EQ(editor.Buffer.Text(), "b a b a");
    EXPECT_EQ(Count(edReplacePrompt), 4);
    EXPECT_EQ(Count(edSearchFailed), 0);
    EXPECT_TRUE(editor.Modified);
}

TEST_F(EditorReplace, ReplaceAllEndsSilentlyWhenNothingMoreIsFound) {
    Load("x1 x2");
    Replace("x", "yy", efPromptOnReplace | efReplaceAll, {cmYes, cmYes});
    EXPECT_EQ(editor.Buffer.Text(), "yy1 yy2");
    EXPECT_EQ(Count(edSearchFailed), 0);

    Load("x1 x2");
    Replace("x", "", efReplaceAll, {});
    EXPECT_EQ(editor.Buffer.Text(), "1 2");
    EXPECT_EQ(Count(edReplacePrompt), 2);  // none for the second run

    Load("nothing here");
    Replace("x", "y", efReplaceAll, {});
    EXPECT_EQ(Count(edSearchFailed), 0);
    EXPECT_FALSE(editor.Modified);
}

// Options 0 mean neither prompt nor replace all. efDoReplace stays set, so each repeated search
// replaces one more: the second call changes the other "cat", and the third finds nothing.
TEST_F(EditorReplace, WithoutReplaceAllOnlyTheFirstMatchIsDealtWith) {
    Load("cat cat");
    Replace("cat", "dog", 0, {});
    EXPECT_EQ(editor.Buffer.Text(), "dog cat");
    EXPECT_EQ(TEditor::EditorFlags & efDoReplace, efDoReplace);
    // Search again goes on from the cursor, then reports the failure once.
    editor.DoSearchReplace();
    EXPECT_EQ(editor.Buffer.Text(), "dog dog");
    editor.DoSearchReplace();
    EXPECT_EQ(Count(edSearchFailed), 1);
}

TEST_F(EditorReplace, CancelledDialogChangesNothing) {
    Load("abc");
    TEditor::FindStr = "old";
    // Were this record taken in spite of the cancel, the text would become "axc" and FindStr "b".
    ScriptedDialog::replaceAnswer = {"b", "x", efReplaceAll};
    ScriptedDialog::answers = {cmCancel};
    editor.Replace();
    EXPECT_EQ(editor.Buffer.Text(), "abc");
    EXPECT_EQ(TEditor::FindStr, "old");
    EXPECT_EQ(TEditor::EditorFlags, efBackupFiles | efPromptOnReplace);
}

TEST_F(EditorReplace, FindTakesTheRecordSelectsTheMatchAndClearsDoReplace) {
    Load("one\ntwo\nthree two");
    // Set as if a replace had gone before. Find has to clear it, or the repeated search below
    // would replace text.
    TEditor::EditorFlags |= efDoReplace;
    ScriptedDialog::findAnswer = {"TWO", 0};
    ScriptedDialog::answers = {cmOK};
    editor.Find();
    EXPECT_EQ(TEditor::FindStr, "TWO");
    EXPECT_EQ(TEditor::EditorFlags & efDoReplace, 0);
    EXPECT_EQ(editor.Buffer.Text(editor.Buffer.SelStart(), editor.Buffer.SelEnd()), "two");
    EXPECT_EQ(editor.CursorLocation(), (TPoint{3, 1}));  // at the match's end
    EXPECT_EQ(editor.Buffer.Text(), "one\ntwo\nthree two");  // a find never replaces
    editor.DoSearchReplace();
    EXPECT_EQ(editor.CursorLocation(), (TPoint{9, 2}));
    EXPECT_EQ(Count(edSearchFailed), 0);
}

// The place on the screen is the view's origin plus the cursor minus the scroll offset Delta. With
// the view at row 3 and ten rows high, the prompt's row must lie from 3 to 12.
TEST_F(EditorReplace, PromptIsToldWhereTheCursorIsOnTheScreen) {
    editor.MoveTo(5, 3);
    std::string text;
    for (int i = 0; i < 30; ++i) text += i == 25 ? "  match\n" : "line\n";
    Load(text);
    Replace("match", "m", efPromptOnReplace, {cmNo});
    // ASSERT, because the lines below read the first element.
    ASSERT_EQ(ScriptedDialog::promptPlaces.size(), 1u);
    // Line 25 was off the view: it is scrolled into the middle first.
    const TPoint c = editor.CursorLocation();
    EXPECT_EQ(c, (TPoint{7, 25}));
    EXPECT_EQ(ScriptedDialog::promptPlaces[0], (TPoint{5 + 7 - editor.Delta.X, 3 + 25 - editor.Delta.Y}));
    EXPECT_GE(ScriptedDialog::promptPlaces[0].Y, 3);
    EXPECT_LT(ScriptedDialog::promptPlaces[0].Y, 13);
}

TEST_F(EditorReplace, FindAndReplaceTextsAreCutToTheirLimit) {
    Load("abc");
    // Far longer than the limit, and not in the text: the search fails as well, and the empty
    // queue answers that message with cmOK.
    ScriptedDialog::findAnswer = {std::string(100, 'z'), 0};
    ScriptedDialog::answers = {cmOK};
    editor.Find();
    EXPECT_EQ(TEditor::FindStr.size(), MaxFindStrLen);
}

}  // namespace
}  // namespace tv
