/*
 * Reads a whole file into the edit buffer and writes the buffer back through a temporary file and
 * renames. Names are held in CP866 and pass through Cp866ToFileName before they reach the file
 * system. Loading records in Format how the bytes were encoded, and saving encodes with the same
 * value. Modified is cleared once text has been read or written in full. Valid ties saving to
 * closing: a "yes" returns the result of Save, so a save that fails or is cancelled also refuses
 * the close.
 */
#include "tv/file_editor.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "tv/commands.h"
#include "tv/group.h"
#include "tv/editor_dialog.h"
#include "tv/system/dos_files.h"
#include "tv/system/file_handle.h"
#include "tv/system/file_names.h"
#include "tv/system/os_memory.h"
#include "tv/system/paths.h"

namespace tv {

namespace {

constexpr std::size_t ReadChunk = 1 << 20;

bool Exists(const std::string& path) { return IsRegularFile(path) || IsDirectory(path); }

// A name beside `path` that nothing uses yet.
std::string FreeNameBeside(const std::string& path, std::string_view purpose) {
    // For "/d/a.txt" and "saving" the names tried are "/d/.a.txt.saving", then
    // "/d/.a.txt.saving1", "/d/.a.txt.saving2" and so on. The name stays in the same directory so
    // that a later rename is a plain change of name there.
    const PathParts parts = SplitPath(path);
    const std::string base = parts.dir + "." + parts.name + parts.ext + "." + std::string(purpose);
    std::string name = base;
    for (int n = 1; Exists(name); ++n) name = base + std::to_string(n);
    return name;
}

bool WriteWhole(const std::string& path, const std::string& bytes, int& failure) {
    FileHandle file(path, FileOpenMode::CreateTruncate);
    if (!file.IsOpen()) {
        failure = edCreateError;
        return false;
    }
    // A write may take fewer bytes than asked, so done advances by what was taken. 2.5 MiB goes
    // out as 1, 1 and 0.5 MiB when no write falls short. Empty text skips the loop and leaves an
    // empty file. A result of 0 counts as a failure, since done would not advance and the loop
    // could spin forever.
    for (std::size_t done = 0; done < bytes.size();) {
        const long n = file.Write(bytes.data() + done, std::min(bytes.size() - done, ReadChunk));
        if (n <= 0) {
            failure = edWriteError;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         TIndicator* indicator, std::string_view fileName)
    : TEditor(bounds, hScrollBar, vScrollBar, indicator) {
    if (!fileName.empty()) {
        FileName = FileNameToCp866(ExpandPath(Cp866ToFileName(fileName)));
        // LoadFile takes the name from FileName, so that is set first. The result is what Valid
        // later answers for cmValid.
        IsValid = LoadFile();
    }
}

TCommandSet TFileEditor::EditorCommands() const {
    TCommandSet commands = TEditor::EditorCommands();
    commands.Enable(TCommandSet{cmSave, cmSaveAs});
    return commands;
}

void TFileEditor::UpdateCommands() {
    TEditor::UpdateCommands();
    SetCmdState(cmSave, true);
    SetCmdState(cmSaveAs, true);
}

void TFileEditor::HandleEvent(TEvent& event) {
    TEditor::HandleEvent(event);
    // The broadcast is not cleared here, since other editors may hold an agreed answer of their
    // own.
    if (event.what == evBroadcast && event.message.command == cmCloseCancelled) dropAgreed_ = false;
    if (event.what != evCommand) return;
    switch (event.message.command) {
        case cmSave: Save(); break;
        case cmSaveAs: SaveAs(); break;
        default: return;
    }
    ClearEvent(event);
}

bool TFileEditor::LoadFile() {
    FileHandle file(Cp866ToFileName(FileName), FileOpenMode::Read);
    if (!file.IsOpen()) {
        if (file.OpenError() == ENOENT) return true;  // a new file under this name
        EditorDialog(edReadError, &FileName);
        return false;
    }
    const uint64_t limit = MemoryForOneFile();
    const auto TooBig = [] {
        EditorDialog(edOutOfMemory, nullptr);
        return false;
    };
    // Reading, decoding and loading all allocate, and the raw bytes still exist while the decoded
    // text is made, so one handler covers the three.
    try {
        std::string bytes;
        const int64_t size = file.Size();
        // Checked before the reserve, so a file over the limit is refused without reading it. A
        // size of 0 or less reserves nothing, and the loop still reads until it gets 0 bytes.
        if (size > 0 && uint64_t(size) > limit) return TooBig();
        if (size > 0) bytes.reserve(std::size_t(size));
        std::string chunk(ReadChunk, '\0');
        for (;;) {
            const long n = file.Read(chunk.data(), chunk.size());
            if (n < 0) {
                EditorDialog(edReadError, &FileName);
                return false;
            }
            if (n == 0) break;
            if (bytes.size() + std::size_t(n) > limit) return TooBig();  // it grew while we read
            bytes.append(chunk.data(), std::size_t(n));
        }
        DecodedTextFile decoded = DecodeTextFile(bytes);
        Buffer.Load(decoded.text);
        Format = decoded.format;
    } catch (const std::bad_alloc&) {
        EditorDialog(edOutOfMemory, nullptr);
        return false;
    }
    Modified = false;
    TextReplaced();
    return true;
}

bool TFileEditor::Save() { return FileName.empty() ? SaveAs() : SaveFile(); }

bool TFileEditor::SaveAs() {
    std::string name = FileName;
    if (EditorDialog(edSaveAs, &name) == cmCancel) return false;
    FileName = name;
    if (Owner != nullptr) Message(Owner, evBroadcast, cmUpdateTitle, nullptr);
    const bool saved = SaveFile();
    // Cleared after SaveFile, which takes its target from FileName, and whether or not the save
    // succeeded.
    if (IsClipboard()) FileName.clear();  // the clipboard stays the clipboard
    return saved;
}

bool TFileEditor::SaveFile() {
    // Links are followed because the final rename would otherwise replace the link itself with a
    // plain file.
    const std::string target = FollowLinks(ResolveDosName(Cp866ToFileName(FileName)));
    const bool existed = IsRegularFile(target);
    const std::string fresh = FreeNameBeside(target, "saving");
    int failure = 0;
    std::string bytes;
    // Encoding is finished before anything on disk is touched, so running out of memory here
    // leaves the old file as it was.
    try {
        bytes = EncodeTextFile(Buffer.Text(), Format);
    } catch (const std::bad_alloc&) {
        EditorDialog(edOutOfMemory, nullptr);
        return false;
    }
    if (!WriteWhole(fresh, bytes, failure)) {
        RemoveFile(fresh);
        EditorDialog(failure, &FileName);
        return false;
    }
    // Done while the new file still has its temporary name, so the text does not appear under the
    // target name with default permissions.
    if (existed) CopyPermissions(target, fresh);
    // The old file steps aside (as the ".bak" copy, or under a passing
    // name) before the new one takes its name, and comes back if that fails.
    std::string aside;
    bool keepAside = false;
    if (existed) {
        const PathParts parts = SplitPath(target);
        const std::string backup = parts.dir + parts.name + ".bak";
        // With backups on, "/d/a.txt" steps aside as "/d/a.bak". When the edited file is
        // "/d/a.bak" itself, the backup name would be the target, so this is skipped. Then, as
        // after a failed rename, aside stays empty and the block below uses a passing name such as
        // "/d/.a.txt.old".
        if ((EditorFlags & efBackupFiles) && ResolveDosName(backup) != target) {
            RemoveFile(ResolveDosName(backup));
            if (RenameFile(target, backup) == 0) {
                aside = backup;
                keepAside = true;
            }
        }
        if (aside.empty()) {
            aside = FreeNameBeside(target, "old");
            if (RenameFile(target, aside) != 0) {
                RemoveFile(fresh);
                EditorDialog(edCreateError, &FileName);
                return false;
            }
        }
    }
    if (RenameFile(fresh, target) != 0) {
        if (existed) RenameFile(aside, target);
        RemoveFile(fresh);
        EditorDialog(edCreateError, &FileName);
        return false;
    }
    if (existed && !keepAside) RemoveFile(aside);
    // Reached after the last rename has succeeded. The earlier returns leave Modified as it was,
    // so closing asks again.
    Modified = false;
    Update();
    return true;
}

bool TFileEditor::Valid(uint16_t command) {
    if (command == cmValid) return IsValid;
    if ((command != cmClose && command != cmQuit) || !Modified || IsClipboard() || dropAgreed_) return true;
    const uint16_t answer =
        FileName.empty() ? EditorDialog(edSaveUntitled, nullptr) : EditorDialog(edSaveModify, &FileName);
    switch (answer) {
        case cmYes: return Save();
        // For cmQuit this stores false, so a "no" given there is not remembered and the next
        // request asks again.
        case cmNo: dropAgreed_ = command == cmClose; return true;
        default: return false;
    }
}

}  // namespace tv
