/*
 * Wraps sigaction() so that a handler's predecessor can be kept and put back.
 */
#include "tv/system/os/signal_handlers.h"

namespace tv::signals {

void Install(int sig, Handler handler, int flags, struct sigaction* previous) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    sigaction(sig, &sa, previous);
}

bool InstallUnlessIgnored(int sig, Handler handler, int flags, struct sigaction* previous) {
    struct sigaction now {};
    // A null new action only queries, so an ignored signal is left untouched.
    sigaction(sig, nullptr, &now);
    if (previous) *previous = now;
    if (now.sa_handler == SIG_IGN) return false;
    Install(sig, handler, flags);
    return true;
}

void StopForJobControl() {
    struct sigaction handler {};
    // With the program's own handler still installed, raise() would run that instead of stopping.
    Install(SIGTSTP, SIG_DFL, 0, &handler);
    raise(SIGTSTP);  // stopped here; SIGCONT goes on
    sigaction(SIGTSTP, &handler, nullptr);
}

}  // namespace tv::signals
