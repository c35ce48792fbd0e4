// TEditor: find, replace and search again, driven by the answers of
// EditorDialog.
#include <new>

#include "tv/base/commands.h"
#include "tv/editor/editor.h"
#include "tv/editor/editor_dialog.h"
#include "tv/model/editor_text.h"

namespace tv {

namespace {

std::string Cut(std::string_view s) { return std::string(editor_text::CutToCharacters(s, MaxFindStrLen)); }

}  // namespace

// The dialog works on a copy, so cancelling leaves FindStr and EditorFlags as they were for the
// next search.
void TEditor::Find() {
    TFindDialogRec rec{FindStr, EditorFlags};
    if (EditorDialog(edFind, &rec) == cmCancel) return;
    FindStr = Cut(rec.find);
    // Clearing efDoReplace here, and setting it in Replace, is what tells DoSearchReplace which of
    // the two to do.
    EditorFlags = uint16_t(rec.options & ~efDoReplace);
    DoSearchReplace();
}

void TEditor::Replace() {
    TReplaceDialogRec rec{FindStr, ReplaceStr, EditorFlags};
    if (EditorDialog(edReplace, &rec) == cmCancel) return;
    FindStr = Cut(rec.find);
    ReplaceStr = Cut(rec.replace);
    EditorFlags = uint16_t(rec.options | efDoReplace);
    DoSearchReplace();
}

bool TEditor::Search(std::string_view findStr, uint16_t options) {
    const auto at = Buffer.Find(findStr, Buffer.Cursor(), options);
    if (!at) return false;
    Buffer.Select(*at, *at + findStr.size());
    desiredColumn_ = ColumnOf(Buffer.Cursor());
    const TPoint c = CursorLocation();
    const bool shown = c.Y >= Delta.Y && c.Y < Delta.Y + Size.Y;
    TrackCursor(!shown);
    Update();
    return true;
}

void TEditor::ReplaceAllWithoutPrompt() {
    // Looking for a first match keeps Edit from marking the text modified when there is nothing to
    // replace.
    if (!Buffer.Find(FindStr, Buffer.Cursor(), EditorFlags)) return;  // ends silently, unchanged
    Edit([&] { Buffer.ReplaceAll(FindStr, ReplaceStr, Buffer.Cursor(), EditorFlags); });
}

void TEditor::DoSearchReplace() {
    const bool replaceAll = (EditorFlags & (efDoReplace | efReplaceAll)) == (efDoReplace | efReplaceAll);
    // Every replacement at once, in one pass over the text.
    if (replaceAll && !(EditorFlags & efPromptOnReplace)) {
        ReplaceAllWithoutPrompt();
        return;
    }
    uint16_t answer;
    do {
        // Reset on each round, so a plain search or a failed one ends the loop even with
        // efReplaceAll set.
        answer = cmCancel;
        if (!Search(FindStr, EditorFlags)) {
            // Running out of matches is the normal end of replacing all, so only a search or a
            // single replacement reports it.
            if (!replaceAll) EditorDialog(edSearchFailed, nullptr);
        } else if (EditorFlags & efDoReplace) {
            answer = cmYes;
            if (EditorFlags & efPromptOnReplace) {
                TPoint where = MakeGlobal(Cursor);
                answer = EditorDialog(edReplacePrompt, &where);
            }
            // cmNo keeps this match and, when replacing all, goes on to the next. A failed
            // insertion becomes cmCancel, or the loop would go on after memory ran out.
            if (answer == cmYes && !InsertText(ReplaceStr, false)) answer = cmCancel;
        }
    } while (answer != cmCancel && (EditorFlags & efReplaceAll));
}

}  // namespace tv
