/*
 * Formats messages and counts them by severity; the counts decide nothing here but let the caller
 * choose whether to write the output.
 */
#include "hlpc/diagnostics.h"

namespace hlpc {

void Diagnostics::Write(const SourcePlace& place, const char* kind, const std::string& message) {
    // Without a file name the program's name stands in front, and a line number is then not shown
    // either.
    if (!place.File.empty()) {
        out_ << place.File;
        if (place.Line > 0) out_ << ':' << place.Line;
        out_ << ": ";
    } else {
        out_ << "hlpc: ";
    }
    out_ << kind << message << '\n';
}

void Diagnostics::Error(const SourcePlace& place, const std::string& message) {
    ++errors_;
    Write(place, "", message);
}

void Diagnostics::Warning(const SourcePlace& place, const std::string& message) {
    ++warnings_;
    Write(place, "warning: ", message);
}

void Diagnostics::Problem(bool lenient, const SourcePlace& place, const std::string& message) {
    if (lenient)
        Warning(place, message);
    else
        Error(place, message);
}

}  // namespace hlpc
