// Small topics built in memory for the help model's tests.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "help/help_topic.h"

struct ParagraphSpec {
    bool Wraps;
    std::string Text;
};

inline std::unique_ptr<help::HelpTopic> MakeTopic(std::initializer_list<ParagraphSpec> paragraphs,
                                                  std::initializer_list<help::CrossRef> refs = {}) {
    auto topic = std::make_unique<help::HelpTopic>();
    for (const ParagraphSpec& p : paragraphs)
        topic->AppendParagraph(std::make_unique<help::Paragraph>(p.Wraps, p.Text));
    for (const help::CrossRef& r : refs) topic->AppendCrossRef(r);
    return topic;
}

// Every line of the topic at the width, fetched in order.
inline std::vector<std::string> AllLines(help::HelpTopic& t, int16_t width) {
    t.SetWrapWidth(width);
    std::vector<std::string> lines;
    for (int16_t n = 1, count = t.CountLines(); n <= count; ++n) lines.push_back(t.LineText(n));
    return lines;
}
