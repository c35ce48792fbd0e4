/*
 * Builds small help references in memory, writes them to the current directory as MARVOLIN.HLP,
 * and finds the help window and its viewer in the running application. A test writes its reference
 * before the run in which help is to read it. The lookups search the application's views afresh on
 * each call, so their results hold only while that window is open.
 */
#include "help_screen.h"

#include <cstdio>
#include <fstream>

#include "tv/app/program.h"

namespace screen_test {

void HelpScreen::WriteReference(const HelpTopics& topics) {
    std::ofstream("MARVOLIN.HLP", std::ios::binary) << BuildHelpFileBytes(topics);
}

namespace {

std::unique_ptr<help::HelpTopic> BetaTopic() {
    // Each line "Beta line NN\r" is 13 bytes; "line" is 5 bytes into it.
    auto topic = std::make_unique<help::HelpTopic>();
    std::string text;
    for (int k = 1; k <= 40; ++k) {
        char line[16];
        std::snprintf(line, sizeof line, "Beta line %02d\r", k);
        text += line;
    }
    topic->AppendParagraph(std::make_unique<help::Paragraph>(false, text));
    for (int k : {2, 10, 30}) topic->AppendCrossRef({10, int16_t(1 + 13 * (k - 1) + 5), 4});
    return topic;
}

std::unique_ptr<help::HelpTopic> WordsTopic() {
    std::string text;
    for (int k = 1; k <= 60; ++k) {
        // Six characters and the terminating zero fit; a third digit would still fit, a fourth
        // would be cut off.
        char word[8];
        std::snprintf(word, sizeof word, "word%02d", k);
        if (k > 1) text += ' ';
        text += word;
    }
    return MakeTopic({{true, text}});
}

}  // namespace

void HelpScreen::WriteStandardReference() {
    HelpTopics topics;
    // "Contents\r" and "\r" come first: the third line starts at position 11.
    topics[0] = MakeTopic({{false, "Contents\r"}, {false, "\r"}, {true, "See Alpha, Beta and Picture.\r"}},
                          {{10, 11 + AlphaColumn, 5}, {20, 11 + BetaColumn, 4}, {261, 11 + PictureColumn, 7}});
    // "Contents" follows the 7 bytes of "Alpha\r\r" and the 8 of "Back to ".
    topics[10] = MakeTopic({{false, "Alpha\r\r"}, {true, "Back to Contents.\r"}}, {{0, 7 + 8 + 1, 8}});
    topics[20] = BetaTopic();
    topics[40] = WordsTopic();
    topics[261] = MakeTopic({{false, "Picture\r"}});
    // Contexts a test can reach with F1 or a menu command; each topic's text names its number, so
    // the first row tells which one opened.
    for (uint16_t c : {3, 5, 7, 23, 29, 302}) topics[c] = MakeTopic({{false, "Topic " + std::to_string(c) + "\r"}});
    WriteReference(topics);
}

// The search doesn't stop at a match, so with several help windows the last one visited is
// returned.
help::HelpWindow* HelpScreen::Window() {
    help::HelpWindow* found = nullptr;
    App().ForEach([&](tv::TView* v) {
        if (auto* w = dynamic_cast<help::HelpWindow*>(v)) found = w;
    });
    return found;
}

// Null also when the window's current view is not a viewer.
help::HelpViewer* HelpScreen::Viewer() {
    help::HelpWindow* w = Window();
    return w != nullptr ? dynamic_cast<help::HelpViewer*>(w->Current) : nullptr;
}

int HelpScreen::HelpWindows() {
    int count = 0;
    App().ForEach([&](tv::TView* v) { count += dynamic_cast<help::HelpWindow*>(v) != nullptr; });
    return count;
}

tv::TWindow* HelpScreen::InsertWindowWithContext(shell::MarvolinApp& app, uint16_t context) {
    auto* w = new tv::TWindow(tv::TRect(0, 0, 30, 8), "Context", tv::wnNoNumber);
    w->HelpCtx = context;
    return app.InsertWindow(w);
}

}  // namespace screen_test
