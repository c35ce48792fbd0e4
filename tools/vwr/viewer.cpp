/*
 * Runs one viewing session over the ViewerTerminal interface, from entering the screen to the exit
 * code. RunViewer fixes the output mode first, asking the terminal only when the known facts don't
 * settle it, then loads the picture and turns any failure into a message. Picture and message go
 * through the same ShowUntilAction loop, which gets a callback that builds a frame for a given
 * size. The leave sequence depends on the chosen output, so the query has to come before it.
 */
#include "viewer.h"

#include <functional>
#include <optional>

#include "codeset_output.h"
#include "picture_frame.h"
#include "picture_loader.h"
#include "terminal_input.h"

namespace vwr {
namespace {

QueryReplies AskTerminal(ViewerTerminal& terminal) {
    terminal.Write(QuestionForTerminal());
    std::string answer;
    // A terminal that never answers costs the timeout, and one that sends
    // endless bytes but no answer a bounded number of reads.
    int waited = 0;
    // Only silent waits add to the time: four of 50 ms reach the 200 ms limit, while input uses up
    // reads alone. The answer accumulates, so a reply split over several reads still parses. Keys
    // typed meanwhile are dropped with it.
    for (int reads = 0; waited < QueryTimeoutMs && reads < 64; ++reads) {
        const TerminalEvent e = terminal.Wait(SequenceTimeoutMs);
        if (e.kind == TerminalEvent::Timeout) waited += SequenceTimeoutMs;
        if (e.kind != TerminalEvent::Input) continue;
        answer += e.bytes;
        if (std::optional<QueryReplies> replies = ParseQueryReplies(answer)) return *replies;
    }
    return {};
}

// BEFORE "NAME" AFTER, built by appending (GCC 12 warns falsely on the
// same concatenation at -O3).
std::string AboutFile(std::string_view before, std::string_view name, std::string_view after) {
    std::string line(before);
    line += '"';
    line += PrintableText(name);
    line += '"';
    line += after;
    return line;
}

// The one-line message for a picture that can't be shown; empty when it can.
std::string Problem(const PictureFile& file, LoadError error) {
    // The file status decides first; the load error counts only for a file that was read.
    switch (file.status) {
        case PictureFile::NoName: return "Не указан файл картинки.";
        case PictureFile::Missing: return AboutFile("Картинка ", file.name, " не найдена.");
        case PictureFile::Unreadable: return AboutFile("Картинку ", file.name, " не удалось прочитать.");
        case PictureFile::TooLarge: return AboutFile("Картинка ", file.name, " слишком велика.");
        case PictureFile::Read: break;
    }
    switch (error) {
        case LoadError::None: return {};
        case LoadError::TooLarge: return AboutFile("Картинка ", file.name, " слишком велика.");
        case LoadError::NotPng:
        case LoadError::Damaged: break;
    }
    return AboutFile("Картинка ", file.name, " повреждена или не в формате PNG.");
}

// Until a key or a click; a size change draws the screen again, and so does
// coming back after being stopped.
void ShowUntilAction(ViewerTerminal& terminal, const std::function<std::string(const ScreenSize&)>& frame,
                     const std::string& leave) {
    terminal.Write(frame(terminal.Size()));
    std::string input;
    for (;;) {
        // With nothing pending the wait has no limit. After a lone Esc, input holds one byte and
        // the next wait is 50 ms; if that times out, ClassifyInput gets final = true and the Esc
        // counts as a key.
        const TerminalEvent e = terminal.Wait(input.empty() ? -1 : SequenceTimeoutMs);
        if (e.kind == TerminalEvent::Closed) return;
        if (e.kind == TerminalEvent::Stopped) {
            terminal.Write(leave);
            terminal.StopUntilContinued();
            terminal.Write(EnterScreen());
            terminal.Write(frame(terminal.Size()));
            continue;
        }
        if (e.kind == TerminalEvent::Resized) {
            terminal.Write(frame(terminal.Size()));
            continue;
        }
        input += e.bytes;
        const InputMeaning meaning = ClassifyInput(input, e.kind == TerminalEvent::Timeout);
        if (meaning == InputMeaning::Action) return;
        // Incomplete input stays, so the next bytes are appended to it.
        if (meaning == InputMeaning::Nothing) input.clear();
    }
}

}  // namespace

int RunViewer(ViewerTerminal& terminal, const TerminalFacts& facts, const PictureFile& file) {
    terminal.Write(EnterScreen());
    const Output output = ChooseOutput(facts, NeedsQuery(facts) ? AskTerminal(terminal) : QueryReplies{});
    const std::string leave = LeaveScreen(output);
    // Must precede the display loop, so that a signal ending the program there has the sequence to
    // write.
    terminal.SetLeaveSequence(leave);

    Picture picture;
    // None here also means "not loaded"; Problem still reports such a file by its status.
    const LoadError error = file.status == PictureFile::Read ? LoadPicture(file.bytes, picture) : LoadError::None;
    const std::string problem = Problem(file, error);
    if (picture.title.empty()) picture.title = PrintableText(file.name);
    const tv::TerminalCharset charset = tv::CharsetForCodeset(facts.codeset);
    const RenderOptions options{output, facts.linuxConsole, ChooseSymbols(facts, charset.utf8, CodesetBlocks(charset))};
    if (problem.empty()) {
        // The frame is converted to the terminal's codeset last, after layout. The captured locals
        // outlive the call, which returns only when the display ends.
        ShowUntilAction(
            terminal, [&](const ScreenSize& s) { return InCodeset(PictureFrame(picture, s, options), charset); },
            leave);
    } else {
        ShowUntilAction(
            terminal, [&](const ScreenSize& s) { return InCodeset(MessageFrame(problem, s, output), charset); }, leave);
    }
    terminal.Write(leave);
    return problem.empty() ? 0 : 1;
}

}  // namespace vwr
