/*
 * Turns parsed help topics into HelpTopic objects whose cross-references carry topic numbers and
 * text positions. All topics are named and numbered before any is built, because a reference or an
 * index may point to a later one. Each block first becomes a Draft with offsets of its own, and
 * Build then joins the drafts and shifts those offsets to positions in the whole topic. Errors go
 * to the diagnostics while the work goes on, so getting a list back does not by itself mean
 * success.
 */
#include <algorithm>
#include <map>
#include <set>

#include "hlpc/compiled_reference.h"
#include "hlpc/title_order.h"

namespace hlpc {
namespace {

// Positions are stored as int16_t, so text beyond this could not be addressed by a
// cross-reference.
constexpr int MaxTopicText = 32767;
constexpr int MaxCrossRefs = 13107;
constexpr int FirstAutomaticNumber = 1000;
constexpr char BulletMark[] = "\x07 ";  // the bullet glyph and a space
constexpr char NoBreakSpace = char(0xFF);

std::string Where(const SourcePlace& p) { return p.File + ":" + std::to_string(p.Line); }

struct DraftRef {
    int Offset = 0;  // within the draft's text
    int Length = 0;
    uint16_t Target = 0;
    bool FromIndex = false;
};

// One paragraph in the making. The offsets in Refs count from the start of Text, so text may be
// added at its end but not in front without shifting them.
struct Draft {
    bool Wraps = true;
    std::string Text;
    std::vector<DraftRef> Refs;
};

class Compiler {
public:
    Compiler(const std::vector<SourceTopic>& sources, const CompileOptions& options, Diagnostics& diag)
        : sources_(sources), options_(options), diag_(diag) {}

    // Meant for one call per object: byName_ is not cleared, so a second run would report every
    // name as a duplicate.
    std::vector<CompiledTopic> Run();

private:
    void NameAndNumber();
    CompiledTopic Build(std::size_t which);
    Draft BodyDraft(const Block& block);
    Draft IndexDraft(std::size_t indexTopic);

    const std::vector<SourceTopic>& sources_;
    const CompileOptions& options_;
    Diagnostics& diag_;
    std::map<std::string, std::size_t> byName_;
    // Runs parallel to sources_. A 0 marks a topic that got no number.
    std::vector<uint16_t> numbers_;
};

// Works in two passes, so that an automatic number cannot take one that a later topic claims
// explicitly. On a duplicate name the first topic keeps the entry and references resolve to it.
void Compiler::NameAndNumber() {
    std::map<uint16_t, std::size_t> byNumber;
    numbers_.assign(sources_.size(), 0);
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const SourceTopic& t = sources_[i];
        auto [it, fresh] = byName_.emplace(t.Name, i);
        if (!fresh)
            diag_.Error(t.Place, "duplicate topic name \"" + t.Name + "\" (first at " +
                                     Where(sources_[it->second].Place) + ")");
        if (!t.Number) continue;
        auto [nit, freshNumber] = byNumber.emplace(*t.Number, i);
        if (!freshNumber)
            diag_.Error(t.Place, "duplicate topic number " + std::to_string(*t.Number) + " (first at " +
                                     Where(sources_[nit->second].Place) + ")");
        numbers_[i] = *t.Number;
    }
    // An int can step past 0xFFFF and be caught, where a uint16_t would wrap to 0. With 1000 and
    // 1002 taken explicitly, the automatic numbers are 1001, then 1003.
    int next = FirstAutomaticNumber;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        if (sources_[i].Number) continue;
        while (next <= 0xFFFF && byNumber.count(uint16_t(next))) ++next;
        if (next > 0xFFFF) {
            diag_.Error(sources_[i].Place, "no help context number left for this topic");
            continue;
        }
        numbers_[i] = uint16_t(next);
        byNumber.emplace(uint16_t(next), i);
        ++next;
    }
}

Draft Compiler::BodyDraft(const Block& block) {
    Draft d;
    int shift = 0;
    switch (block.Kind) {
        case BlockKind::Prose: d.Text = block.Text + '\r'; break;
        case BlockKind::Bullet:
            d.Text = BulletMark + block.Text + '\r';
            // The size of the array includes its terminating zero, so the shift is 3 - 1 = 2. A
            // reference at offset 5 of the block's text moves to 7.
            shift = int(sizeof BulletMark) - 1;
            break;
        case BlockKind::Pre:
            d.Wraps = false;
            d.Text = block.Text;
            break;
        case BlockKind::Index: break;
    }
    for (const SourceRef& r : block.Refs) {
        auto it = byName_.find(r.TargetName);
        // An unknown target loses only its link. The words stay in the text, so the other offsets
        // still hold.
        if (it == byName_.end()) {
            diag_.Problem(options_.AllowIncomplete, r.Place,
                          "cross-reference to unknown topic \"" + r.TargetName + "\"");
            continue;
        }
        d.Refs.push_back({r.Offset + shift, r.Length, numbers_[it->second], false});
    }
    return d;
}

Draft Compiler::IndexDraft(std::size_t indexTopic) {
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < sources_.size(); ++i)
        if (i != indexTopic && numbers_[i] != 0) listed.push_back(i);
    // Equal titles are ordered by number, which keeps the index the same when topics change places
    // in the source.
    std::stable_sort(listed.begin(), listed.end(), [&](std::size_t a, std::size_t b) {
        if (TitleLess(sources_[a].Title, sources_[b].Title)) return true;
        if (TitleLess(sources_[b].Title, sources_[a].Title)) return false;
        return numbers_[a] < numbers_[b];
    });
    Draft d;
    for (std::size_t i : listed) {
        std::string shown = sources_[i].Title;
        std::replace(shown.begin(), shown.end(), ' ', NoBreakSpace);
        // The offset is taken before the title is added. The length is capped because it ends up
        // in a uint8_t: a title of 300 bytes is shown whole, but its link covers the first 255.
        d.Refs.push_back({int(d.Text.size()), int(std::min<std::size_t>(shown.size(), 255)), numbers_[i], true});
        d.Text += shown;
        d.Text += '\r';
    }
    return d;
}

CompiledTopic Compiler::Build(std::size_t which) {
    const SourceTopic& source = sources_[which];
    std::vector<Draft> drafts;
    drafts.push_back({true, source.Title + "\r\r", {}});
    const Block* previous = nullptr;
    for (const Block& block : source.Blocks) {
        bool bulletAfterBullet =
            previous != nullptr && previous->Kind == BlockKind::Bullet && block.Kind == BlockKind::Bullet;
        // The blank line between blocks goes to the end of the previous draft, so the offsets of
        // both stay valid. Bullets in a row get none and stand close together.
        if (previous != nullptr && !bulletAfterBullet) drafts.back().Text += '\r';
        drafts.push_back(block.Kind == BlockKind::Index ? IndexDraft(which) : BodyDraft(block));
        previous = &block;
    }

    CompiledTopic out;
    out.Name = source.Name;
    out.Number = numbers_[which];
    out.Place = source.Place;
    out.Topic = std::make_unique<help::HelpTopic>();
    int base = 0;
    std::size_t refs = 0;
    for (Draft& d : drafts) {
        for (const DraftRef& r : d.Refs) {
            // Positions count from 1 over the whole topic. After the title "Help" and its two
            // returns base is 6, so a reference at offset 3 of the first block lands at 10.
            int position = base + r.Offset + 1;
            // Keeps the narrowing to int16_t in range. A reference beyond the limit is left out of
            // the topic but still recorded in the link lists.
            if (position <= MaxTopicText)
                out.Topic->AppendCrossRef({r.Target, int16_t(position), uint8_t(r.Length)});
            (r.FromIndex ? out.IndexLinks : out.Links).push_back(r.Target);
        }
        refs += d.Refs.size();
        // The length must be added before the next statement moves the text away.
        base += int(d.Text.size());
        out.Topic->AppendParagraph(std::make_unique<help::Paragraph>(d.Wraps, std::move(d.Text)));
    }
    if (base > MaxTopicText)
        diag_.Error(source.Place, "topic \"" + source.Name + "\" holds " + std::to_string(base) +
                                      " bytes of text; at most 32767");
    if (refs > std::size_t(MaxCrossRefs))
        diag_.Error(source.Place, "topic \"" + source.Name + "\" holds " + std::to_string(refs) +
                                      " cross-references; at most 13107");
    return out;
}

std::vector<CompiledTopic> Compiler::Run() {
    NameAndNumber();
    std::vector<CompiledTopic> out;
    out.reserve(sources_.size());
    for (std::size_t i = 0; i < sources_.size(); ++i) out.push_back(Build(i));
    return out;
}

}  // namespace

std::vector<CompiledTopic> CompileTopics(const std::vector<SourceTopic>& sources, const CompileOptions& options,
                                         Diagnostics& diag) {
    return Compiler(sources, options, diag).Run();
}

}  // namespace hlpc
