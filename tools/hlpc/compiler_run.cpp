/*
 * Takes one command line through to a finished help file. The sources are parsed one after another
 * into a shared reference, which is then compiled, checked and counted. Errors in the sources
 * gather in one Diagnostics, so a run reports as many as it can before giving up, whereas a wrong
 * argument or an unreadable file ends it at once. The output is opened only when no error was
 * counted.
 */
#include "hlpc/compiler_run.h"

#include <algorithm>
#include <optional>
#include <set>

#include "hlpc/compiled_reference.h"
#include "hlpc/context_list.h"
#include "hlpc/help_file_writer.h"
#include "hlpc/reference_checks.h"
#include "hlpc/source_parser.h"
#include "hlpc/spellings_topic.h"
#include "tv/streams/stream_file.h"

namespace hlpc {
namespace {

constexpr std::size_t LongestTopicsShown = 5;
constexpr const char* Usage = "usage: hlpc [--require LIST] [--allow-incomplete] -o OUT.HLP SRC...\n";

// Only '/' separates directories: "reference/a.txt" gives "a.txt", and a path without a slash
// comes back whole.
std::string BaseName(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct Options {
    std::set<uint16_t> Required;
    bool AllowIncomplete = false;
    std::string Output;
    std::vector<std::string> Sources;
};

// Gives nothing after reporting what is wrong. Repeated --require lists add up, while the last -o
// wins.
std::optional<Options> ParseArgs(const std::vector<std::string>& args, std::ostream& err) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--allow-incomplete") {
            o.AllowIncomplete = true;
        } else if ((a == "--require" || a == "-o") && i + 1 < args.size()) {
            // Moving i on keeps the value from being read again as a source. The reference a still
            // names the option itself.
            const std::string& value = args[++i];
            if (a == "-o") {
                o.Output = value;
                continue;
            }
            auto list = ParseContextList(value);
            if (!list) {
                err << "hlpc: malformed --require list \"" << value << "\"\n";
                return std::nullopt;
            }
            o.Required.insert(list->begin(), list->end());
        } else if (!a.empty() && a[0] == '-') {
            // A --require or -o at the very end also comes here, as it has no value after it.
            err << "hlpc: unknown option " << a << '\n' << Usage;
            return std::nullopt;
        } else if (BaseName(a) != "CMakeLists.txt") {
            // reference/*.txt also matches the directory's build file.
            o.Sources.push_back(a);
        }
    }
    if (o.Output.empty() || o.Sources.empty()) {
        err << Usage;
        return std::nullopt;
    }
    return o;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    tv::TDosStream in(path, tv::stOpenRead);
    int32_t size = in.GetSize();
    // Checked after GetSize, so that one test covers a file that did not open as well as a size
    // that could not be had.
    if (in.Status != tv::stOk || size < 0) return std::nullopt;
    std::string bytes(std::size_t(size), '\0');
    in.Read(bytes.data(), bytes.size());
    if (in.Status != tv::stOk) return std::nullopt;
    return bytes;
}

}  // namespace

int RunCompiler(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<Options> options = ParseArgs(args, err);
    if (!options) return 2;
    // Sources are read in the order of their file names.
    std::stable_sort(options->Sources.begin(), options->Sources.end(),
                     [](const std::string& a, const std::string& b) { return BaseName(a) < BaseName(b); });

    Diagnostics diag(err);
    SourceReference sources;
    for (const std::string& path : options->Sources) {
        std::optional<std::string> contents = ReadWholeFile(path);
        if (!contents) {
            err << "hlpc: can't read " << path << '\n';
            return 2;
        }
        ParseSource(path, *contents, diag, sources);
    }
    // Runs even if parsing reported errors, so that one run shows the problems of the later steps
    // too.
    std::vector<CompiledTopic> topics = CompileTopics(sources.Topics, {options->AllowIncomplete}, diag);
    CheckSpellings(sources.Spellings, diag);
    CheckReference(topics, options->Required, options->AllowIncomplete, diag);
    // Called before the summary because it may add warnings, which the count printed below has to
    // include.
    std::vector<TopicLength> longest = LongestTopics(topics, LongestTopicsShown, diag);

    ReferenceTotals totals = CountTotals(topics);
    out << "hlpc: " << totals.Topics << " topics, " << totals.CrossRefs << " cross-references, " << totals.Words
        << " words";
    if (diag.WarningCount() > 0) out << ", " << diag.WarningCount() << " warnings";
    out << '\n';
    if (!longest.empty()) {
        out << "hlpc: longest topics in lines of " << NormalWindowColumns << " columns:";
        for (const TopicLength& t : longest) out << ' ' << t.Name << ' ' << t.Lines;
        out << '\n';
    }
    // Returning before WriteHelpFile leaves an output file from an earlier run as it was.
    if (diag.ErrorCount() > 0) {
        err << "hlpc: " << diag.ErrorCount() << " errors; " << options->Output << " not written\n";
        return 1;
    }
    // Not a topic to read: the index and the checks never see it.
    if (!sources.Spellings.empty()) topics.push_back(SpellingsTopic(sources.Spellings));
    std::string error;
    if (!WriteHelpFile(options->Output, topics, error)) {
        err << "hlpc: " << error << '\n';
        return 2;
    }
    return 0;
}

}  // namespace hlpc
