#!/usr/bin/env python3
"""Runs scripts/check-layers on small trees that must pass or fail, and holds
its layer table against the CMake links of the real tree.

  check_layers_selftest.py PATH/TO/check-layers
"""
import os
import re
import subprocess
import sys
import tempfile
from importlib.machinery import SourceFileLoader

# Each case: the files of a tree, and the faults expected as
# ("file:line", a word of the reason); no faults means the tree must pass.
CASES = {
    "a tree that keeps to the layers passes": ({
        "src/text/utf8.h": "#pragma once\n",
        "src/tv/system/core/driver.h":
            '#include "text/utf8.h"\n'
            "struct Driver { virtual int poll(int timeoutMs) = 0; bool open(const char* name); };\n"
            "int Driver::poll(int) { return 0; }\n",
        "src/tv/system/os/tty.h": '#include "tv/system/core/driver.h"\n',
        "src/tv/system/os/tty.cpp":
            "#include <termios.h>\n#include <unistd.h>\n#include <ctime>\n#include <sys/ioctl.h>\n"
            '#include "tty.h"\n'
            'int Probe() { return isatty(0) + ::write(1, "", 0) + (std::getenv("TERM") != nullptr); }\n',
        "src/tv/app/app.cpp":
            '#include <cstdio>\n#include <fstream>\n#include "text/utf8.h"\n#include "tv/system/os/tty.h"\n'
            "// getenv(\"HOME\") and fork() belong to the OS folder\n"
            "/* so does\n   signal(SIGINT, f); */\n"
            "void Run(Stream& stream, File* file, Driver& driver) {\n"
            "    stream.write(buf); file->close(); Stream::read(x); driver.poll(0);\n"
            '    Say("open(it)"); Say(R"(a raw "signal(1)")"); int n = 1\'000; char c = \'a\';\n'
            '    std::snprintf(buf, n, "%c", c); bool ok = stream.Write(buf) && file->Read(buf);\n'
            "}\n"
            "Handle open(const char* name);\n"
            "const Handle& close(Handle& h);\n",
        "src/shell/app.h": '#include "tv/app/app.h"\n',
        "src/tv/app/app.h": "",
        "src/main.cpp": '#include "shell/app.h"\n#include "tv/system/os/tty.h"\n',
        "tools/vwr/system_terminal.h": "",
        "tools/vwr/system_terminal.cpp": '#include <poll.h>\n#include "system_terminal.h"\nint f() { return poll(p, 1, 0); }\n',
        "tools/vwr/viewer.cpp": '#include "system_terminal.h"\n#include "tv/system/os/tty.h"\n',
        "tools/hlpc/run.h": "",
        "tools/hlpc/main.cpp": '#include <iostream>\n#include "hlpc/run.h"\n#include "text/utf8.h"\n',
    }, []),

    "includes up the layers, sideways or to nowhere fail": ({
        "src/tv/base/rect.h": '#include "tv/views/view.h"\n',
        "src/tv/dialogs/button.cpp": '#include <string>\n#include "tv/editor/editor.h"\n',
        "src/tv/model/buffer.h": '#include "../views/view.h"\n',
        "src/tv/system/core/keys.h": "#include <tv/system/os/tty.h>\n",
        "src/tv/system/os/tty.h": "",
        "src/tv/views/view.h": "",
        "src/tv/views/view.cpp": '#include "view.h"\n  #  include "tv/views/misspelt.h"\n',
        "src/tv/editor/editor.h": "",
        "src/tv/widgets/knob.h": "",
        "src/shell/app.h": "",
        "tools/hlpc/run.h": "",
        "tools/hlpc/main.cpp": '#include "hlpc/run.h"\n#include "shell/app.h"\n',
        "tools/vwr/viewer.cpp": '#include "hlpc/run.h"\n',
    }, [
        ("src/tv/base/rect.h:1", "may not include"),
        ("src/tv/dialogs/button.cpp:2", "may not include"),
        ("src/tv/model/buffer.h:1", "may not include"),
        ("src/tv/system/core/keys.h:1", "may not include"),
        ("src/tv/views/view.cpp:2", "no file of the tree"),
        ("src/tv/widgets/knob.h:1", "no folder"),
        ("tools/hlpc/main.cpp:2", "may not include"),
        ("tools/vwr/viewer.cpp:1", "may not include"),
    ]),

    "OS headers and calls outside the OS folder fail": ({
        "src/tv/views/screen.cpp":
            "#include <sys/ioctl.h>\n#include <csignal>\n#include <ctime>\n#include <curses.h>\n#include <string>\n"
            'int Put() { return ::write(1, "x", 1); }\n'
            'const char* home = std::getenv("HOME");\n'
            'void Probe() { if (isatty(0) && open("/dev/tty", 0))\n'
            "    signal(2, nullptr); }\n"
            "auto now = std::chrono::system_clock::now();\n"
            "void Wait() { std::this_thread::sleep_for(1s); }\n",
        "src/tv/system/core/decoder.cpp": "#include <unistd.h>\n",
        "tools/vwr/system_terminal.h": "#include <termios.h>\n",
        "tools/vwr/picture.cpp": "#include <poll.h>\n",
        "src/main.cpp": "int main() { return fork(); }\n",
    }, [
        ("src/tv/views/screen.cpp:1", "OS or terminal header"),
        ("src/tv/views/screen.cpp:2", "OS or terminal header"),
        ("src/tv/views/screen.cpp:3", "OS or terminal header"),
        ("src/tv/views/screen.cpp:4", "OS or terminal header"),
        ("src/tv/views/screen.cpp:6", "write() is an OS call"),
        ("src/tv/views/screen.cpp:7", "getenv() is an OS call"),
        ("src/tv/views/screen.cpp:8", "isatty() is an OS call"),
        ("src/tv/views/screen.cpp:8", "open() is an OS call"),
        ("src/tv/views/screen.cpp:9", "signal() is an OS call"),
        ("src/tv/views/screen.cpp:10", "reads the clock"),
        ("src/tv/views/screen.cpp:11", "sleeps"),
        ("src/tv/system/core/decoder.cpp:1", "OS or terminal header"),
        ("tools/vwr/system_terminal.h:1", "OS or terminal header"),
        ("tools/vwr/picture.cpp:1", "OS or terminal header"),
        ("src/main.cpp:1", "fork() is an OS call"),
    ]),

    "folders that include each other fail once for each cycle": ({
        "src/tv/dialogs/a.h": '#include "tv/editor/b.h"\n',
        "src/tv/editor/b.h": '#include "tv/dialogs/a.h"\n',
        "src/text/x.h": '#include "tv/base/y.h"\n',
        "src/tv/base/y.h": '#include "text/x.h"\n',
    }, [
        ("src/tv/dialogs/a.h:1", "may not include"),
        ("src/tv/dialogs/a.h:1", "cycle"),
        ("src/tv/editor/b.h:1", "may not include"),
        ("src/text/x.h:1", "may not include"),
        ("src/text/x.h:1", "cycle"),
    ]),
}


def unmatched(expected, reported):
    """The expected faults with no reported line of their own, and the reported lines left over."""
    left = list(reported)
    missing = []
    for where, word in expected:
        hit = next((r for r in left if r.startswith(where + ":") and word in r), None)
        if hit is None:
            missing.append(f"{where}: ...{word}...")
        else:
            left.remove(hit)
    return missing, left


def run_case(script, files, expected):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        run = subprocess.run([sys.executable, script, root], capture_output=True, text=True)
    problems = []
    if run.returncode != (1 if expected else 0):
        problems.append(f"exit status {run.returncode}{run.stderr and ': ' + run.stderr.strip()}")
    missing, extra = unmatched(expected, run.stdout.splitlines())
    problems += [f"not reported: {m}" for m in missing] + [f"reported wrongly: {e}" for e in extra]
    return problems


def cmake_links(root):
    """Each target of src/ and tools/ and what it links directly."""
    links = {}
    for top in ("src", "tools"):
        for directory, _, names in os.walk(os.path.join(root, top)):
            if "CMakeLists.txt" in names:
                with open(os.path.join(directory, "CMakeLists.txt"), encoding="utf-8") as f:
                    text = re.sub(r"#[^\n]*", "", f.read())
                for call, target, args in re.findall(r"\b(add_library|add_executable|target_link_libraries"
                                                     r"|marvolin_tv_library)\(\s*(\S+)\s*([^)]*)\)", text):
                    if call == "marvolin_tv_library":
                        target = "marvolin_tv_" + target
                    links.setdefault(target, []).extend(args.split() if not call.startswith("add_") else [])
    return links


def target_of(folder):
    if folder == "src/main.cpp":
        return "marvolin"
    top, rest = folder.split("/", 1)
    return "marvolin_" + rest.replace("/", "_") if top == "src" else rest + "_lib"


def table_problems(leans_on, root):
    links = cmake_links(root)
    folder_of = {target_of(f): f for f in leans_on}

    def folders_linked(target, seen=()):
        # An interface target that no folder owns stands for what it links.
        for name in links.get(target, []):
            if name in folder_of:
                yield folder_of[name]
            elif name in links and name not in seen:
                yield from folders_linked(name, seen + (name,))

    problems = []
    for folder, below in leans_on.items():
        if target_of(folder) not in links:
            problems.append(f"{folder}: no target {target_of(folder)} in CMake")
        elif set(folders_linked(target_of(folder))) != set(below):
            problems.append(f"{folder}: the table says {sorted(below)}, CMake links "
                            f"{sorted(set(folders_linked(target_of(folder))))}")
    return problems


def main(argv):
    script = os.path.abspath(argv[1])
    failed = False
    for name, (files, expected) in CASES.items():
        problems = run_case(script, files, expected)
        print(("FAIL " if problems else "ok   ") + name)
        for p in problems:
            print("     " + p)
        failed |= bool(problems)

    leans_on = SourceFileLoader("check_layers", script).load_module().LEANS_ON
    problems = table_problems(leans_on, os.path.join(os.path.dirname(script), ".."))
    print(("FAIL " if problems else "ok   ") + "the layer table mirrors the CMake links")
    for p in problems:
        print("     " + p)
    return 1 if failed or problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
