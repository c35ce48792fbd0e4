/*
 * Reads reference sources line by line and builds topics made of blocks. ParseSource feeds each
 * line to a Parser, which collects paragraph or @pre lines until a blank line, a directive, a new
 * bullet or @end closes them. The collected lines are then converted to CP866 and added to the
 * current topic. Mistakes are reported with their source line and parsing goes on, so the result
 * is fit for use only if no error was counted. End must follow the last line, or the text still
 * collected is lost.
 */
#include "hlpc/source_parser.h"

#include <algorithm>

#include "help/search_words.h"
#include "hlpc/context_list.h"
#include "hlpc/inline_markup.h"
#include "text/search_fold.h"

namespace hlpc {
namespace {

// Strips only spaces and tabs. The result is a view into the same text and lives no longer than
// it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Tabs in a non-wrapping block stand for spaces up to the next multiple of 8.
std::string ExpandTabs(std::string_view line) {
    std::string out;
    int column = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == '\t') {
            // A tab gives at least one space, even at a tab stop. After "ab" the column is 2 and
            // six spaces follow; at column 8 it gives eight.
            do {
                out += ' ';
                ++column;
            } while (column % 8 != 0);
            continue;
        }
        out += char(c);
        if ((c & 0xC0) != 0x80) ++column;  // count characters, not UTF-8 bytes
    }
    return out;
}

// The words after @pre: "wide" for a block of the zoomed window, and
// "config:<program>" naming the program whose configuration the block is, so
// that tests can hand it to that program. The reader never shows either.
bool ReadPreMarkers(std::string_view args, bool& wide) {
    wide = false;
    bool config = false;
    // Takes one word per turn. The markers may come in either order but each only once: a repeated
    // one fails its flag test and falls through to the refusal, as an unknown word does.
    while (!(args = Trim(args)).empty()) {
        std::size_t end = args.find_first_of(" \t");
        std::string_view word = args.substr(0, end);
        args = end == std::string_view::npos ? std::string_view() : args.substr(end);
        constexpr std::string_view Config = "config:";
        if (word == "wide" && !wide) {
            wide = true;
        } else if (word.substr(0, Config.size()) == Config && !config) {
            std::string_view program = word.substr(Config.size());
            auto allowed = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; };
            // The name must be non-empty and made of lowercase letters, digits and '-'. It is only
            // checked here and not handed on.
            if (program.empty() || !std::all_of(program.begin(), program.end(), allowed)) return false;
            config = true;
        } else {
            return false;
        }
    }
    return true;
}

// Holds the state between lines of one file. Text waits in paragraph_ or pre_ and becomes a block
// when flushed. Topics and spelling groups go straight into the caller's reference, where those of
// several files add up.
class Parser {
public:
    Parser(const std::string& file, Diagnostics& diag, SourceReference& reference)
        : file_(file), diag_(diag), topics_(reference.Topics), spellings_(reference.Spellings) {}

    void Line(int number, std::string_view line);
    void End();

private:
    // The line number stays with the text, so an error found after joining can still name the line
    // it came from.
    struct PendingLine {
        std::string Text;
        int Line;
    };

    SourcePlace At(int line) const { return {file_, line}; }
    bool InTopic(int line);
    void Directive(int line, std::string_view word, std::string_view args);
    void StartTopic(int line, std::string_view args);
    void SameSpellings(int line, std::string_view args);
    void FlushParagraph();
    void CheckBulletStart(const std::string& text, const SourcePlace& place);
    void FlushPre();
    bool ProseBeforeMentions(std::string_view text) const;

    // A reference, so the name given to the constructor must outlive the parser.
    const std::string& file_;
    Diagnostics& diag_;
    std::vector<SourceTopic>& topics_;
    std::vector<SpellingGroup>& spellings_;
    // Points into topics_, where an append may move the elements. StartTopic is the one place that
    // appends, and it sets the pointer again at once. It starts as null for each file, so text
    // can't run on into the last topic of the file before.
    SourceTopic* topic_ = nullptr;
    bool expectTitle_ = false;
    // Keeps a file with a long stretch of text before its first topic from giving the same error
    // for each line.
    bool outsideReported_ = false;

    BlockKind paragraphKind_ = BlockKind::Prose;
    std::vector<PendingLine> paragraph_;

    bool inPre_ = false;
    bool preWide_ = false;
    int preLine_ = 0;
    std::vector<PendingLine> pre_;
};

bool Parser::InTopic(int line) {
    if (topic_ != nullptr) return true;
    if (!outsideReported_) diag_.Error(At(line), "text before the first @topic");
    outsideReported_ = true;
    return false;
}

// The order of the tests matters. Inside @pre a line is raw text, so that case comes before
// comments, blank lines and directives. The title is looked for after comments are skipped, so a
// comment may stand between @topic and @title.
void Parser::Line(int number, std::string_view line) {
    // Files with CR LF line ends leave the CR here, since the input is split at LF only.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (inPre_) {
        if (Trim(line) == "@end") {
            FlushPre();
            inPre_ = false;
        } else {
            pre_.push_back({std::string(line), number});
        }
        return;
    }
    // Tested before trimming: only a ';' in the first column starts a comment. Such a line does
    // not end a paragraph.
    if (!line.empty() && line.front() == ';') return;
    std::string_view trimmed = Trim(line);
    if (expectTitle_) {
        // Cleared first, so a missing title is reported once and the line is then handled as any
        // other.
        expectTitle_ = false;
        // The character after the word is checked too, so "@titles" is not taken for "@title".
        if (trimmed.substr(0, 6) == "@title" && (trimmed.size() == 6 || trimmed[6] == ' ' || trimmed[6] == '\t')) {
            std::string_view title = Trim(trimmed.substr(6));
            if (title.empty()) diag_.Error(At(number), "empty @title");
            ConvertPlain(title, At(number), diag_, topic_->Title);
            if (topic_->Title.size() > std::size_t(MaxShownText))
                diag_.Error(At(number), "title longer than 255 characters");
            return;
        }
        diag_.Error(At(number), "@title expected on the line after @topic");
    }
    if (trimmed.empty()) {
        FlushParagraph();
        return;
    }
    if (trimmed.front() == '@') {
        std::size_t space = trimmed.find_first_of(" \t");
        std::string_view word = trimmed.substr(0, space);
        std::string_view args = space == std::string_view::npos ? std::string_view() : Trim(trimmed.substr(space));
        Directive(number, word, args);
        return;
    }
    if (!InTopic(number)) return;
    // Needs the space after the dash: "-x" is ordinary text. A new bullet ends the paragraph or
    // bullet before it without a blank line.
    if (trimmed.size() >= 2 && trimmed[0] == '-' && trimmed[1] == ' ') {
        FlushParagraph();
        paragraphKind_ = BlockKind::Bullet;
        paragraph_.push_back({std::string(Trim(trimmed.substr(2))), number});
        return;
    }
    // The kind is set only at the start of a paragraph, so plain lines after a bullet continue
    // that bullet.
    if (paragraph_.empty()) paragraphKind_ = BlockKind::Prose;
    paragraph_.push_back({std::string(trimmed), number});
}

void Parser::Directive(int line, std::string_view word, std::string_view args) {
    // Done before anything else, so the waiting text goes to the topic it was written in, ahead of
    // the block or topic that the directive begins.
    FlushParagraph();
    if (word == "@topic") {
        StartTopic(line, args);
        return;
    }
    if (word == "@same") {  // belongs to no topic
        SameSpellings(line, args);
        return;
    }
    // The directives below add to a topic or only make sense within one, so they stop here when
    // there is none.
    if (!InTopic(line)) return;
    if (word == "@title") {
        diag_.Error(At(line), "@title belongs on the line right after @topic");
    } else if (word == "@end") {
        diag_.Error(At(line), "@end without @pre");
    } else if (word == "@pre") {
        // A refused marker leaves inPre_ false, and the lines that follow are then read as
        // ordinary text.
        if (ReadPreMarkers(args, preWide_)) {
            inPre_ = true;
            preLine_ = line;
        } else {
            diag_.Error(At(line), "@pre takes only \"wide\" and \"config:<program>\" after it on its line");
        }
    } else if (word == "@index") {
        if (args.empty())
            topic_->Blocks.push_back({BlockKind::Index, {}, {}, At(line)});
        else
            diag_.Error(At(line), "@index takes nothing after it on its line");
    } else {
        diag_.Error(At(line), "unknown directive " + std::string(word) +
                                  " (known: @topic, @title, @pre, @end, @index, @same)");
    }
}

void Parser::StartTopic(int line, std::string_view args) {
    // The topic is added even if its name or number turns out malformed, so the text after it
    // still has a place to go and can be checked.
    topics_.push_back({});
    topic_ = &topics_.back();
    topic_->Place = At(line);
    expectTitle_ = true;
    std::size_t space = args.find_first_of(" \t");
    std::string_view name = args.substr(0, space);
    std::string_view number = space == std::string_view::npos ? std::string_view() : Trim(args.substr(space));
    topic_->Name = std::string(name);
    if (!IsTopicName(name)) {
        diag_.Error(At(line), "malformed @topic: the name must be lowercase letters, digits and '-'");
    }
    if (!number.empty()) {
        if (std::optional<uint16_t> value = ParseContextNumber(number))
            topic_->Number = *value;
        else
            diag_.Error(At(line), "malformed @topic number \"" + std::string(number) +
                                      "\" (decimal or 0x hexadecimal, 0 to 65535)");
    }
}

void Parser::SameSpellings(int line, std::string_view args) {
    SpellingGroup group{{}, At(line)};
    while (!args.empty()) {
        // min turns the npos of a last word into the rest of the line.
        const std::size_t space = std::min(args.find_first_of(" \t"), args.size());
        std::string word;
        if (ConvertPlain(args.substr(0, space), At(line), diag_, word)) {
            const std::vector<help::TextWord> words = help::WordsOf(text::SearchFolded(word));
            // The folded text must give exactly one word, and that word must cover the whole
            // length. Otherwise the search would see only parts of what is written here.
            if (words.size() != 1 || words[0].Length != int(word.size()))
                diag_.Error(At(line),
                            "@same takes single words; \"" + std::string(args.substr(0, space)) + "\" is not one");
            else
                group.Words.push_back(std::move(word));
        }
        args = Trim(args.substr(space));
    }
    // Counts the words accepted, not those written: with two words of which one was refused, this
    // error follows the first.
    if (group.Words.size() < 2)
        diag_.Error(At(line), "@same needs at least two words that the search takes as one");
    else
        spellings_.push_back(std::move(group));
}

// Joins the waiting lines with single spaces and converts them as one run, so a cross-reference
// may go over a line end.
void Parser::FlushParagraph() {
    if (paragraph_.empty()) return;
    std::string joined;
    std::vector<std::pair<std::size_t, int>> starts;  // byte offset in joined -> source line
    for (const PendingLine& l : paragraph_) {
        if (!joined.empty()) joined += ' ';
        starts.emplace_back(joined.size(), l.Line);
        joined += l.Text;
    }
    // One byte for one byte, so the offsets in starts stay right.
    std::replace(joined.begin(), joined.end(), '\t', ' ');
    auto placeOf = [&](std::size_t offset) {
        auto it = std::upper_bound(starts.begin(), starts.end(), std::make_pair(offset, 1 << 30));
        return At(std::prev(it)->second);
    };
    InlineText converted;
    Block block{paragraphKind_, {}, {}, At(paragraph_.front().Line)};
    // When the conversion fails its errors are already reported and the block is left out.
    if (ConvertInline(joined, placeOf, diag_, converted)) {
        if (paragraphKind_ == BlockKind::Bullet) CheckBulletStart(converted.Text, block.Place);
        block.Text = std::move(converted.Text);
        block.Refs = std::move(converted.Refs);
        topic_->Blocks.push_back(std::move(block));
    }
    paragraph_.clear();
}

// The bullet and its space take two columns; a first word that can't follow
// them in the normal window (a cross-reference is one word) would leave the
// bullet alone on its line.
void Parser::CheckBulletStart(const std::string& text, const SourcePlace& place) {
    // One byte is one column in CP866. With 46 columns, as the message in FlushPre gives them, a
    // word of 44 still fits after the bullet and one of 45 is reported.
    std::size_t word = std::min(text.find(' '), text.size());
    if (word > std::size_t(NormalWindowColumns - 2))
        diag_.Error(place, "the bullet's first word (or cross-reference) of " + std::to_string(word) +
                               " characters can't share its line in the normal window; at most " +
                               std::to_string(NormalWindowColumns - 2));
}

// Converts each line by itself, so its breaks are kept, and holds it to the width of the window it
// is meant for.
void Parser::FlushPre() {
    Block block{BlockKind::Pre, {}, {}, At(preLine_)};
    const int limit = preWide_ ? ZoomedWindowColumns : NormalWindowColumns;
    bool ok = true;
    for (const PendingLine& l : pre_) {
        std::string line = ExpandTabs(l.Text);
        InlineText converted;
        if (!ConvertInline(line, [&](std::size_t) { return At(l.Line); }, diag_, converted)) {
            // Goes on after a bad line so that the others are checked as well. The block is
            // dropped at the end.
            ok = false;
            continue;
        }
        if (converted.Text.size() > std::size_t(limit))
            diag_.Error(At(l.Line), "line of " + std::to_string(converted.Text.size()) + " columns in " +
                                        (preWide_ ? "\"@pre wide\"; the zoomed window shows 78"
                                                  : "@pre; the normal window shows 46 (re-lay it, or mark "
                                                    "the block \"@pre wide\" if it can't be)"));
        for (SourceRef& r : converted.Refs) {
            // The offset counts from the start of its own line and must count from the start of
            // the block. After a first line of 10 characters and its CR, an offset of 3 on the
            // second line becomes 14.
            r.Offset += int(block.Text.size());
            block.Refs.push_back(std::move(r));
        }
        block.Text += converted.Text;
        block.Text += '\r';
    }
    pre_.clear();
    // Must run before the block is added below, because it looks at the last block of the topic.
    if (preWide_ && !ProseBeforeMentions("F5"))
        diag_.Error(At(preLine_), "the text before a \"@pre wide\" block must say that F5 shows it whole");
    // A block with no lines at all is left out, while a single blank line gives a CR and is kept.
    if (ok && !block.Text.empty()) topic_->Blocks.push_back(std::move(block));
}

// Whether the paragraph right before the current block holds the given text.
bool Parser::ProseBeforeMentions(std::string_view text) const {
    if (topic_->Blocks.empty()) return false;
    const Block& last = topic_->Blocks.back();
    // Looks at one block only: a mention further back, or one with another @pre between, does not
    // count.
    return last.Kind != BlockKind::Pre && last.Text.find(text) != std::string::npos;
}

// Closes what the end of the file leaves open. An unclosed @pre is reported at its opening line,
// and its text is still checked.
void Parser::End() {
    if (inPre_) {
        diag_.Error(At(preLine_), "@pre without @end");
        FlushPre();
        inPre_ = false;
    }
    FlushParagraph();
    // Reached when the file ends before any line that could have held the title, so Line had no
    // chance to report it.
    if (expectTitle_) diag_.Error(topic_->Place, "@title expected on the line after @topic");
}

}  // namespace

void ParseSource(const std::string& fileName, std::string_view contents, Diagnostics& diag,
                 SourceReference& reference) {
    Parser parser(fileName, diag, reference);
    int number = 0;
    while (!contents.empty()) {
        std::size_t newline = contents.find('\n');
        std::string_view line = contents.substr(0, newline);
        parser.Line(++number, line);
        if (newline == std::string_view::npos) break;
        contents.remove_prefix(newline + 1);
    }
    parser.End();
}

}  // namespace hlpc
