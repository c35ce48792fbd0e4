#include "tv/editor/file_editor.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tv/base/commands.h"
#include "tv/editor/editor_dialog.h"
#include "tv/model/backup_name.h"
#include "tv/system/core/file_names.h"
#include "tv/system/os/dos_files.h"
#include "tv/system/os/file_handle.h"
#include "tv/system/os/fresh_file.h"
#include "tv/system/os/os_memory.h"
#include "tv/system/os/os_process.h"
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

// "dir/.NAME.EXT.purpose": a file beside `path` for a while.
std::string NameBeside(const std::string& path, std::string_view purpose) {
    const PathParts parts = SplitPath(path);
    return parts.dir + "." + parts.name + parts.ext + "." + std::string(purpose);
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

// Every byte of `from` written to `out` where it stands, and on the disk.
bool CopyInto(const std::string& from, FileHandle& out) {
    FileHandle in(from, FileOpenMode::Read);
    if (!in.IsOpen()) return false;
    std::string chunk(ReadChunk, '\0');
    int64_t copied = 0;
    for (;;) {
        const long n = in.Read(chunk.data(), chunk.size());
        if (n < 0) return false;
        if (n == 0) break;
        if (!WriteAll(out, std::string_view(chunk.data(), std::size_t(n)))) return false;
        copied += n;
    }
    return out.Truncate(copied) == 0 && out.Sync() == 0;
}

// A complete copy of `from` in the new file `out` made under `name`, with
// `from`'s permission bits whatever the umask; removed unless complete.
bool CopyFile(const std::string& from, FileHandle out, const std::string& name, uint32_t mode) {
    if (!out.IsOpen()) return false;
    UnfinishedFile unfinished(name);
    if (out.SetMode(mode & 0777) != 0 || !CopyInto(from, out)) return false;
    unfinished.Keep();
    return true;
}

// The old bytes of a file written over in place, kept until the new ones
// are on the disk: the ".bak" copy when `backup` is named, else (or when
// that cannot be made) a passing copy beside it or in a private directory.
struct KeptCopy {
    std::string name;  // empty when no copy could be made
    bool isBackup = false;
};

KeptCopy KeepCopy(const std::string& path, uint32_t mode, const std::string& backup) {
    if (!backup.empty()) {
        RemoveFile(backup);
        if (CopyFile(path, FileHandle(backup, FileOpenMode::CreateNew, 0600), backup, mode)) return {backup, true};
    }
    const auto copyAt = [&](const std::string& base) {
        FreshFile made = CreateFreshFile(base, 0600);
        return CopyFile(path, std::move(made.handle), made.name, mode) ? made.name : std::string();
    };
    if (std::string name = copyAt(NameBeside(path, "old")); !name.empty()) return {name, false};
    const PathParts parts = SplitPath(path);
    if (const std::string dir = PrivateTemporaryDirectory(); !dir.empty()) {
        KeptCopy kept{copyAt(JoinPath(dir, parts.name + parts.ext)), false};
        if (kept.name.empty()) LeavePrivateTemporaryDirectory();
        return kept;
    }
    return {};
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
        // What the text takes, not the file: a file of NULs takes three times its size.
        const TextEncoding preferred = LocaleEncoding == TextEncoding::Utf8 ? TextEncoding::Cp866 : LocaleEncoding;
        const DecodedInPlace decoded =
            DecodeTextFileInPlace(storage, room, length, {NamedEncoding, preferred}, std::size_t(limit));
        if (!decoded.fits) return TooBig();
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
    FreshFile created = CreateFreshFile(NameBeside(target, "saving"), old.exists ? old.mode & 0777 : 0666);
    const std::string fresh = created.name;
    FileHandle file = std::move(created.handle);
    if (!file.IsOpen()) return old.exists ? -1 : edCreateError;
    UnfinishedFile unfinished(fresh);
    if (old.exists) {
        const FileStatus made = file.Status();
        const bool sameOwner = made.owner == old.owner && made.group == old.group;
        if ((!sameOwner && file.SetOwner(old.owner, old.group) != 0) || file.SetMode(old.mode) != 0) return -1;
    }
    if (WriteText(file, Format) < 0 || file.Sync() != 0) return edWriteError;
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
            aside = MoveToFreshName(target, NameBeside(target, "old"));
            if (aside.empty()) return edCreateError;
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

// The old file is written over where it is: it keeps its owner, mode,
// links and place. Its bytes are copied first, and put back should the
// writing fail part-way; without a copy nothing is written.
int TFileEditor::SaveInPlace(const std::string& target, const FileStatus& old) {
    std::string backup;
    if (EditorFlags & efBackupFiles) backup = BackupName(target, lastBackup_);
    if (backup == target) backup.clear();
    const KeptCopy kept = KeepCopy(target, old.mode, backup);
    if (kept.name.empty()) return edWriteError;
    if (kept.isBackup) lastBackup_ = kept.name;
    FileHandle file(target, FileOpenMode::WriteExisting);
    const int64_t written = file.IsOpen() ? WriteText(file, Format) : -1;
    const bool saved = written >= 0 && file.Truncate(written) == 0 && file.Sync() == 0;
    // A passing copy goes once the file is whole again, old or new; one
    // that could not be put back stays where it is.
    const bool whole = saved || !file.IsOpen() || (file.Seek(0) && CopyInto(kept.name, file));
    if (whole && !kept.isBackup) {
        RemoveFile(kept.name);
        LeavePrivateTemporaryDirectory();
    }
    return saved ? 0 : edWriteError;
}

// The file's bytes, a piece at a time: saving a big text takes little memory.
int64_t TFileEditor::WriteText(FileHandle& file, const TextFileFormat& format) const {
    std::string bytes;
    int64_t written = 0;
    const bool whole = ForEachPiece(Buffer, [&](std::size_t from, const std::string& text) {
        bytes.clear();
        AppendEncoded(bytes, text, format, from == 0);
        written += int64_t(bytes.size());
        return WriteAll(file, bytes);
    });
    if (!whole) return -1;
    if (Buffer.Length() == 0 && format.encoding == TextEncoding::Utf8 && format.byteOrderMark) {
        AppendEncoded(bytes, {}, format, true);
        if (!WriteAll(file, bytes)) return -1;
        written += int64_t(bytes.size());
    }
    return written;
}

// "NAME.save" beside the file, else "marvolin.save" here, in the home
// directory or in a private temporary one, whichever takes it first (an
// untitled text starts here); never over anything: ".save.1" and on when
// taken.
std::string TFileEditor::SaveRescueCopy() const {
    std::vector<std::string> bases;
    if (!FileName.empty()) bases.push_back(DiskTarget(FileName) + ".save");
    const std::optional<std::string> home = GetEnv("HOME");
    for (const std::string& dir : {CurrentDirectory(), home.value_or("")})
        if (!dir.empty()) bases.push_back(JoinPath(dir, "marvolin.save"));
    // What the file's codeset cannot hold is kept all the same: such a copy
    // is written in UTF-8.
    const TextFileFormat format = FirstUnwritableChar() ? TextFileFormat{TextEncoding::Utf8, false} : Format;
    const auto writeAt = [this, &format](const std::string& base) {
        FreshFile made = CreateFreshFile(base, 0600, ".");
        if (!made.handle.IsOpen()) return std::string();  // this directory takes no file
        UnfinishedFile unfinished(made.name);
        if (WriteText(made.handle, format) < 0 || made.handle.Sync() != 0) return std::string();
        unfinished.Keep();
        return made.name;
    };
    for (const std::string& base : bases)
        if (std::string name = writeAt(base); !name.empty()) return name;
    const std::string last = PrivateTemporaryDirectory();  // made only when needed
    if (last.empty()) return {};
    std::string name = writeAt(JoinPath(last, "marvolin.save"));
    if (name.empty()) LeavePrivateTemporaryDirectory();
    return name;
}

std::optional<std::size_t> TFileEditor::FirstUnwritableChar() const {
    std::optional<std::size_t> at;
    ForEachPiece(Buffer, [&](std::size_t from, const std::string& text) {
        if (const auto i = FirstUnwritable(text, Format)) at = from + *i;
        return !at;
    });
    return at;
}

bool TFileEditor::Writable() {
    const std::optional<std::size_t> at = FirstUnwritableChar();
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
    if (diskKnown_ && old.exists && !SameVersion(old, onDisk_) && EditorDialog(edChangedOnDisk, &FileName) != cmYes)
        return false;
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
