#include "shell/desktop_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "shell/editor_windows.h"
#include "shell/messages.h"
#include "shell/palettes.h"
#include "text/cp866.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/gadgets/color_dialog.h"
#include "tv/model/history_store.h"
#include "tv/streams/stream_file.h"
#include "tv/system/os/dos_files.h"
#include "tv/system/os/file_handle.h"
#include "tv/system/os/fresh_file.h"
#include "tv/system/os/paths.h"
#include "tv/views/view_stream.h"

namespace shell {

using namespace text::literals;

namespace {

constexpr const char* DesktopFileName = "MARVOLIN.DSK";
// More windows than this on one desktop only come from a damaged file.
constexpr int MaxDesktopViews = 1024;

void WriteDesktopFile(tv::TStream& s) {
    s.Write(DesktopSignature.data(), DesktopSignature.size());
    WriteDesktopViews(s);
    tv::TColorDialog::StoreIndexes(s);
    tv::StoreHistory(s);
}

// Where the new file is written until it takes the old one's place.
tv::FreshFile NewFileBeside(const std::string& target) {
    const tv::PathParts parts = tv::SplitPath(target);
    return tv::CreateFreshFile(parts.dir + "." + parts.name + parts.ext + ".saving", 0666);
}

// Within the desktop: no larger than it, then moved in.
void KeepInside(tv::TView& v, tv::TPoint area) {
    tv::TRect r = v.GetBounds();
    r.B = {r.A.X + std::min(v.Size.X, area.X), r.A.Y + std::min(v.Size.Y, area.Y)};
    r.Move(std::min(0, area.X - r.B.X), std::min(0, area.Y - r.B.Y));
    r.Move(std::max(0, -r.A.X), std::max(0, -r.A.Y));
    if (r != v.GetBounds()) v.Locate(r);
}

}  // namespace

void SaveDesktop() {
    if (tv::LowMemory()) return;
    const std::string target = tv::FollowLinks(tv::ResolveDosName(DesktopFileName));
    // An old file that could not be written over (read-only, a directory)
    // stays, as it would if the file were written in place.
    if (tv::IsRegularFile(target) || tv::IsDirectory(target)) {
        if (!tv::FileHandle(target, tv::FileOpenMode::ReadWrite).IsOpen()) return;
    }
    tv::FreshFile made = NewFileBeside(target);
    const std::string fresh = made.name;
    bool written = false;
    {
        tv::TBufStream s(std::move(made.handle));
        if (s.Status != tv::stOk) return;  // nothing could be created: no message
        WriteDesktopFile(s);
        s.Flush();
        written = s.Status == tv::stOk;
    }
    if (written && tv::IsRegularFile(target)) tv::CopyPermissions(target, fresh);
    if (written && tv::SyncFile(fresh) == 0 && tv::ReplaceFile(fresh, target) == 0) return;
    tv::RemoveFile(fresh);
    ShowError("Hевозможно создать marvolin.dsk."_cp);
}

void RestoreDesktop() {
    tv::TBufStream s(DesktopFileName, tv::stOpenRead);
    if (tv::LowMemory()) {
        tv::TProgram::Application->OutOfMemory();
        return;
    }
    if (s.Status != tv::stOk) {
        ShowError("Hевозможно открыть файл marvolin.dsk"_cp);
        return;
    }
    char signature[DesktopSignature.size()];
    s.Read(signature, sizeof signature);
    if (s.Status != tv::stOk || std::memcmp(signature, DesktopSignature.data(), sizeof signature) != 0) {
        ShowError("Ошибка: Hеверный формат файла marvolin.dsk."_cp);
        return;
    }
    if (!ReadDesktopViews(s)) return;
    tv::TColorDialog::LoadIndexes(s);
    tv::LoadHistory(s);
    if (s.Status != tv::stOk) ShowError("Ошибка чтения файла marvolin.dsk"_cp);
}

void WriteDesktopViews(tv::TStream& s) {
    tv::TDesktop* desktop = tv::TProgram::DeskTop;
    for (tv::TView* v = desktop->First(); v != nullptr; v = v->NextView())
        if (v != desktop->Background) s.Put(v);
    s.Put(nullptr);
    s.WriteStr(*tv::TProgram::Application->GetPalette());
}

bool ReadDesktopViews(tv::TStream& s) {
    if (!CloseAllWindows()) return false;
    tv::TProgram* app = tv::TProgram::Application;
    tv::TDesktop* desktop = tv::TProgram::DeskTop;
    // Each goes just in front of the background: the first read ends up
    // front-most, as it was stored.
    for (int read = 0; std::unique_ptr<tv::TView> v = tv::GetView(s); ++read) {
        if (read == MaxDesktopViews) {
            s.Error(tv::stReadError, 0);
            break;
        }
        tv::TView* valid = app->ValidView(v.release());
        if (valid == nullptr) continue;
        desktop->InsertBefore(valid, desktop->Background);
        KeepInside(*valid, desktop->Size);
        valid->Awaken();
    }
    const std::string palette = s.ReadStr();
    tv::TPalette& current = AppPalettes()[std::size_t(tv::TProgram::AppPalette)];
    // A palette of another length is no palette of this program.
    if (palette.size() == current.size())
        current = palette;
    else if (!palette.empty())
        s.Error(tv::stReadError, 0);
    app->Redraw();
    return true;
}

}  // namespace shell
