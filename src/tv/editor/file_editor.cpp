#include "tv/editor/file_editor.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "tv/base/commands.h"
#include "tv/editor/editor_dialog.h"
#include "tv/model/backup_name.h"
#include "tv/system/core/file_names.h"
#include "tv/system/os/dos_files.h"
#include "tv/system/os/file_handle.h"
#include "tv/system/os/os_memory.h"
#include "tv/system/os/paths.h"
#include "tv/system/os/unfinished_file.h"
#include "tv/views/group.h"

namespace tv {

namespace {

constexpr std::size_t ReadChunk = 1 << 20;

// The text a piece at a time, each ending on a character's end; `take`
// answers whether to go on.
template <typename Take>
bool ForEachPiece(const EditorBuffer& buffer, Take take) {
    for (std::size_t from = 0; from < buffer.Length();) {
        std::size_t to = buffer.Normalize(std::min(buffer.Length(), from + ReadChunk));
        if (to <= from) to = buffer.NextChar(from);
        if (!take(from, buffer.Text(from, to))) return false;
        from = to;
    }
    return true;
}


bool Exists(const std::string& path) { return IsRegularFile(path) || IsDirectory(path); }

// A name beside `path` that nothing uses yet.
std::string FreeNameBeside(const std::string& path, std::string_view purpose) {
    const PathParts parts = SplitPath(path);
    const std::string base = parts.dir + "." + parts.name + parts.ext + "." + std::string(purpose);
    std::string name = base;
    for (int n = 1; Exists(name); ++n) name = base + std::to_string(n);
    return name;
}

// The file on disk that the editor's name stands for.
std::string DiskTarget(const std::string& cp866Name) { return FollowLinks(ResolveDosName(Cp866ToFileName(cp866Name))); }

bool WriteAll(FileHandle& file, std::string_view bytes) {
    if (bytes.empty()) return true;
    for (std::size_t done = 0; done < bytes.size();) {
        const long n = file.Write(bytes.data() + done, std::min(bytes.size() - done, ReadChunk));
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// A copy of `from` under `to`, with `from`'s permissions; false when it
// cannot be made (a read-only directory, say).
bool CopyFile(const std::string& from, const std::string& to, uint32_t mode) {
    FileHandle in(from, FileOpenMode::Read);
    if (!in.IsOpen()) return false;
    RemoveFile(to);
    FileHandle out(to, FileOpenMode::CreateNew, mode & 0777);
    if (!out.IsOpen()) return false;
    UnfinishedFile unfinished(to);
    std::string chunk(ReadChunk, '\0');
    for (;;) {
        const long n = in.Read(chunk.data(), chunk.size());
        if (n < 0) return false;
        if (n == 0) break;
        if (!WriteAll(out, std::string_view(chunk.data(), std::size_t(n)))) return false;
    }
    if (out.Sync() != 0) return false;
    unfinished.Keep();
    return true;
}

}  // namespace

TextEncoding TFileEditor::LocaleEncoding = TextEncoding::Utf8;
std::optional<TextEncoding> TFileEditor::NamedEncoding;

TextFileFormat TFileEditor::NewFileFormat() { return {NamedEncoding.value_or(LocaleEncoding), false}; }

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         TIndicator* indicator, std::string_view fileName)
    : TEditor(bounds, hScrollBar, vScrollBar, indicator) {
    if (!fileName.empty()) {
        FileName = FileNameToCp866(ExpandPath(Cp866ToFileName(fileName)));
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
    if (event.what == evBroadcast && event.message.command == cmCloseCancelled) dropAgreed_ = false;
    if (event.what == evBroadcast && event.message.command == cmKeepUnsavedWork && Modified && !IsClipboard()) {
        const std::string kept = SaveRescueCopy();
        auto* lines = static_cast<std::vector<std::string>*>(event.message.infoPtr);
        const std::string what = FileName.empty() ? "an unsaved untitled text" : "unsaved changes to " + Cp866ToFileName(FileName);
        lines->push_back("marvolin: " + what + (kept.empty() ? " could not be kept" : " kept in " + kept));
    }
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
        if (file.OpenError() == ENOENT) {  // a new file under this name
            onDisk_ = {};
            Format = NewFileFormat();
            diskKnown_ = true;
            return true;
        }
        EditorDialog(edReadError, &FileName);
        return false;
    }
    const uint64_t limit = MemoryForOneFile();
    const auto TooBig = [] {
        EditorDialog(edOutOfMemory, nullptr);
        return false;
    };
    const FileStatus status = file.Status();
    if (uint64_t(status.size) > limit) return TooBig();
    try {
        // The bytes are read behind some room, into which the text is
        // decoded where it lies: the file is held once, not three times.
        const std::size_t size = std::size_t(status.size);
        const std::size_t room = size / 16 + 64;
        std::vector<char> storage(room + size + ReadChunk / 16);
        std::size_t length = 0;
        for (;;) {
            if (room + length == storage.size()) {  // it grew while we read
                if (length + ReadChunk > limit) return TooBig();
                storage.resize(storage.size() + std::max(ReadChunk, length / 4));
            }
            const long n = file.Read(storage.data() + room + length, storage.size() - room - length);
            if (n < 0) {
                EditorDialog(edReadError, &FileName);
                return false;
            }
            if (n == 0) break;
            length += std::size_t(n);
        }
        onDisk_ = status;
        diskKnown_ = true;
        const TextEncoding preferred = LocaleEncoding == TextEncoding::Utf8 ? TextEncoding::Cp866 : LocaleEncoding;
        const DecodedInPlace decoded = DecodeTextFileInPlace(storage, room, length, {NamedEncoding, preferred});
        Buffer.Adopt(std::move(storage), decoded.length);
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
    for (;;) {
        if (EditorDialog(edSaveAs, &name) == cmCancel) return false;
        const std::string target = DiskTarget(name);
        if (FileName.empty() || target != DiskTarget(FileName)) {
            if (Exists(target)) {
                const uint16_t answer = EditorDialog(edOverwriteFile, &name);
                if (answer == cmNo) continue;  // another name
                if (answer != cmYes) return false;
            }
            diskKnown_ = false;  // another file, and the user agreed to replace it
        }
        break;
    }
    FileName = name;
    if (Owner != nullptr) Message(Owner, evBroadcast, cmUpdateTitle, nullptr);
    const bool saved = SaveFile();
    if (IsClipboard()) FileName.clear();  // the clipboard stays the clipboard
    return saved;
}

// The text goes to a new file beside the old one, which takes its place
// only when complete: the old file (or its ".bak" copy) survives anything.
// This is refused (-1) where the new file could not be what the old one
// was: another owner, hard links, a directory that takes no new file.
int TFileEditor::SaveByReplacing(const std::string& target, const FileStatus& old) {
    const std::string fresh = FreeNameBeside(target, "saving");
    FileHandle file(fresh, FileOpenMode::CreateNew, old.exists ? old.mode & 0777 : 0666);
    if (!file.IsOpen()) return old.exists ? -1 : edCreateError;
    UnfinishedFile unfinished(fresh);
    if (old.exists) {
        const FileStatus made = file.Status();
        const bool sameOwner = made.owner == old.owner && made.group == old.group;
        if ((!sameOwner && file.SetOwner(old.owner, old.group) != 0) || file.SetMode(old.mode) != 0) return -1;
    }
    if (WriteText(file) < 0 || file.Sync() != 0) return edWriteError;
    file.Close();
    // The old file steps aside (as the ".bak" copy, or under a passing
    // name) before the new one takes its name, and comes back if that fails.
    std::string aside;
    bool keepAside = false;
    if (old.exists) {
        if (EditorFlags & efBackupFiles) {
            const std::string backup = BackupName(target, lastBackup_);
            RemoveFile(backup);
            if (RenameFile(target, backup) == 0) {
                aside = lastBackup_ = backup;
                keepAside = true;
            }
        }
        if (aside.empty()) {
            aside = FreeNameBeside(target, "old");
            if (RenameFile(target, aside) != 0) return edCreateError;
        }
    }
    if (RenameFile(fresh, target) != 0) {
        if (old.exists) RenameFile(aside, target);
        return edCreateError;
    }
    unfinished.Keep();
    if (old.exists && !keepAside) RemoveFile(aside);
    return 0;
}

// The old file is written over where it is, after its ".bak" copy: it keeps
// its owner, mode, links and place.
int TFileEditor::SaveInPlace(const std::string& target, const FileStatus& old) {
    if (EditorFlags & efBackupFiles) {
        const std::string backup = BackupName(target, lastBackup_);
        if (backup != target && CopyFile(target, backup, old.mode)) lastBackup_ = backup;
    }
    FileHandle file(target, FileOpenMode::WriteExisting);
    if (!file.IsOpen()) return edWriteError;
    const int64_t written = WriteText(file);
    if (written < 0 || file.Truncate(written) != 0 || file.Sync() != 0) return edWriteError;
    return 0;
}

// The file's bytes, a piece at a time: saving a big text takes little memory.
int64_t TFileEditor::WriteText(FileHandle& file) const {
    std::string bytes;
    int64_t written = 0;
    const bool whole = ForEachPiece(Buffer, [&](std::size_t from, const std::string& text) {
        bytes.clear();
        AppendEncoded(bytes, text, Format, from == 0);
        written += int64_t(bytes.size());
        return WriteAll(file, bytes);
    });
    if (!whole) return -1;
    if (Buffer.Length() == 0 && Format.encoding == TextEncoding::Utf8 && Format.byteOrderMark) {
        AppendEncoded(bytes, {}, Format, true);
        if (!WriteAll(file, bytes)) return -1;
        written += int64_t(bytes.size());
    }
    return written;
}

// "NAME.save" beside the file (or "marvolin.save" here for an untitled
// text, or when the file's directory takes no new file), never over
// anything: ".save.1" and on when taken.
std::string TFileEditor::SaveRescueCopy() const {
    std::vector<std::string> bases;
    if (!FileName.empty()) bases.push_back(DiskTarget(FileName) + ".save");
    bases.push_back(JoinPath(CurrentDirectory(), "marvolin.save"));
    for (const std::string& base : bases) {
        for (int n = 0; n < 100; ++n) {
            const std::string name = n == 0 ? base : base + "." + std::to_string(n);
            FileHandle file(name, FileOpenMode::CreateNew, 0600);
            if (!file.IsOpen()) {
                if (file.OpenError() == EEXIST) continue;
                break;  // this directory takes no file
            }
            UnfinishedFile unfinished(name);
            if (WriteText(file) < 0 || file.Sync() != 0) break;
            unfinished.Keep();
            return name;
        }
    }
    return {};
}

bool TFileEditor::Writable() {
    std::optional<std::size_t> at;
    ForEachPiece(Buffer, [&](std::size_t from, const std::string& text) {
        if (const auto i = FirstUnwritable(text, Format)) at = from + *i;
        return !at;
    });
    if (!at) return true;
    SetSelect(*at, Buffer.NextChar(*at), false);
    TrackCursor(true);
    std::string codeset(EncodingLabel(Format.encoding));
    EditorDialog(edUnwritable, &codeset);
    return false;
}

bool TFileEditor::SaveFile() {
    if (!Writable()) return false;
    const std::string target = DiskTarget(FileName);
    const FileStatus old = StatFile(target);
    if (old.exists && (!old.regular || !MayWrite(target))) {
        EditorDialog(edWriteError, &FileName);
        return false;
    }
    // Changed, made or removed by someone else since it was read or saved.
    const bool changed = old.exists != onDisk_.exists || old.size != onDisk_.size || old.modifiedNs != onDisk_.modifiedNs;
    if (diskKnown_ && old.exists && changed && EditorDialog(edChangedOnDisk, &FileName) != cmYes) return false;
    int failure = 0;
    try {
        failure = old.exists && old.links > 1 ? -1 : SaveByReplacing(target, old);
        if (failure < 0) failure = SaveInPlace(target, old);
    } catch (const std::bad_alloc&) {
        failure = edOutOfMemory;
    }
    if (failure != 0) {
        EditorDialog(failure, failure == edOutOfMemory ? nullptr : &FileName);
        return false;
    }
    onDisk_ = StatFile(target);
    diskKnown_ = true;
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
        case cmNo: dropAgreed_ = command == cmClose; return true;
        default: return false;
    }
}

}  // namespace tv
