#include "tv/system/os/unfinished_file.h"

#include "tv/system/os/signal_handlers.h"
#include "tv/system/os/termination.h"

#include <csignal>
#include <cstring>
#include <utility>

#include <limits.h>
#include <unistd.h>

namespace tv {

namespace {

// The handler reads only these: fixed arrays and flags, async-signal-safe.
constexpr int Slots = 4;
char paths[Slots][PATH_MAX];
volatile sig_atomic_t used[Slots];
struct sigaction previous[NSIG];
bool installed = false;

void OnEndingSignal(int sig) {
    for (int i = 0; i < Slots; ++i)
        if (used[i]) unlink(paths[i]);
    // From here on the signal ends the program, whoever set the handler.
    signals::Install(sig, SIG_DFL, 0);
    sigset_t self;
    sigemptyset(&self);
    sigaddset(&self, sig);
    sigprocmask(SIG_UNBLOCK, &self, nullptr);
    // Whatever handled the signal before (the terminal's restorer, say) has
    // its turn first.
    const struct sigaction& before = previous[sig];
    if (!(before.sa_flags & SA_SIGINFO) && before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN)
        before.sa_handler(sig);
    raise(sig);
}

void InstallFor(int sig) {
    if (termination::Defers(sig)) return;  // the save ends normally, and its file with it
    signals::InstallUnlessIgnored(sig, OnEndingSignal, 0, &previous[sig]);
}

void Install() {
    if (installed) return;
    installed = true;
    for (const int sig : signals::TerminatingSignals) InstallFor(sig);
    for (const int sig : signals::CrashSignals) InstallFor(sig);
    InstallFor(SIGXFSZ);
}

}  // namespace

UnfinishedFile::UnfinishedFile(std::string path) : path_(std::move(path)), slot_(-1) {
    Install();
    if (path_.size() >= PATH_MAX) return;  // too long to name in a handler; removed on the normal paths only
    for (int i = 0; i < Slots; ++i) {
        if (used[i]) continue;
        std::memcpy(paths[i], path_.c_str(), path_.size() + 1);
        used[i] = 1;
        slot_ = i;
        return;
    }
}

void UnfinishedFile::Keep() {
    if (slot_ >= 0) used[slot_] = 0;
    slot_ = -1;
    path_.clear();
}

UnfinishedFile::~UnfinishedFile() {
    if (slot_ >= 0) used[slot_] = 0;
    if (!path_.empty()) unlink(path_.c_str());
}

}  // namespace tv
