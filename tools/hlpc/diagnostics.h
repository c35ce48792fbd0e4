// Messages of the help compiler: "file:line: message" for errors,
// "file:line: warning: message" for warnings, written as they arise.
#pragma once

#include <ostream>
#include <string>

namespace hlpc {

struct SourcePlace {
    std::string File;
    int Line = 0;  // from 1; 0 when the message belongs to no line
};

class Diagnostics {
public:
    explicit Diagnostics(std::ostream& out) : out_(out) {}

    void Error(const SourcePlace& place, const std::string& message);
    void Warning(const SourcePlace& place, const std::string& message);
    // An error, or only a warning when lenient is set.
    void Problem(bool lenient, const SourcePlace& place, const std::string& message);

    int ErrorCount() const { return errors_; }
    int WarningCount() const { return warnings_; }

private:
    void Write(const SourcePlace& place, const char* kind, const std::string& message);

    std::ostream& out_;
    int errors_ = 0;
    int warnings_ = 0;
};

}  // namespace hlpc
