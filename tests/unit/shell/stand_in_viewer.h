// A picture viewer and a command interpreter that only write down how they
// were started, in the current directory, for the tests of picture showing.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

class StandInViewer {
public:
    // Installs the interpreter as COMSPEC; the previous value comes back
    // when the stand-in goes.
    StandInViewer() {
        if (const char* old = std::getenv("COMSPEC")) oldComspec_ = old;
        Script(Interpreter(),
               "#!/bin/sh\n"
               "for a in \"$@\"; do echo \"$a\"; done >>interpreter.log\n"
               "exec /bin/sh \"$@\"\n");
        setenv("COMSPEC", Interpreter().c_str(), 1);
    }
    ~StandInViewer() {
        if (oldComspec_) setenv("COMSPEC", oldComspec_->c_str(), 1);
        else unsetenv("COMSPEC");
    }
    StandInViewer(const StandInViewer&) = delete;
    StandInViewer& operator=(const StandInViewer&) = delete;

    // The viewer under the name it lies under (normally "marvolin.vwr"): it
    // notes its own name and argument, and whether a file of the viewer's
    // own name exists while it runs. `extra` is appended to its script.
    static void InstallViewer(const std::string& name = "marvolin.vwr", const std::string& extra = "") {
        Script(std::filesystem::current_path() / name,
               "#!/bin/sh\n"
               "echo \"$0 $*\" >>viewer.log\n"
               "if [ -e marvolin.vwr ]; then echo 'marvolin.vwr present' >>viewer.log; fi\n" +
                   extra);
    }
    static void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static bool Exists(const std::string& name) { return std::filesystem::exists(name); }

private:
    static std::filesystem::path Interpreter() { return std::filesystem::current_path() / "interpreter.sh"; }
    static void Script(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
        chmod(path.c_str(), 0755);
    }

    std::optional<std::string> oldComspec_;
};
