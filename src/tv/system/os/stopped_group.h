// Whether a process group has a member stopped by a signal. A child run
// through the command interpreter is its grandchild: when it stops, only
// the interpreter is told, and that one waits on without passing it up.
#pragma once

namespace tv {

bool GroupHasStoppedMember(int group);

}  // namespace tv
