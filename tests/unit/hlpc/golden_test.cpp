// Compiles a small reference and reads it back with the reader's own classes.
#include <gtest/gtest.h>

#include <sstream>

#include "../help/scratch_dir.h"
#include "help/help_file.h"
#include "help/help_types.h"
#include "hlpc/compiler_run.h"
#include "text/cp866.h"
#include "tv/streams/stream_file.h"

namespace {

// The width is set first because the line count and the line texts depend on it. It stays set on
// the topic afterwards, so a later LocateCrossRef answers for the same width.
std::vector<std::string> Lines(help::HelpTopic& t, int16_t width) {
    t.SetWrapWidth(width);
    std::vector<std::string> out;
    for (int16_t n = 1; n <= t.CountLines(); ++n) out.push_back(t.LineText(n));
    return out;
}

// The CP866 form of lines written in UTF-8.
std::vector<std::string> Cp(std::initializer_list<std::string_view> utf8) {
    std::vector<std::string> out;
    for (std::string_view line : utf8) out.push_back(text::Utf8ToCp866(line).value());
    return out;
}

class HlpcGolden : public ::testing::Test {
protected:
    // Compiles afresh for each test and opens the output whatever the status was. That is why the
    // tests assert a status of 0 before they read from the file.
    void SetUp() override {
        // Given in reverse: the compiler sorts by file name.
        status = hlpc::RunCompiler({"-o", output, std::string(HLPC_FIXTURES) + "/golden/10-second.txt",
                                    std::string(HLPC_FIXTURES) + "/golden/01-first.txt"},
                                   out, err);
        help::RegisterHelpTypes();
        file = std::make_unique<help::HelpFile>(std::make_unique<tv::TDosStream>(output, tv::stOpenRead));
    }

    ScratchDir dir;
    // Its initializer calls dir, so dir must stay declared above it. In the same way file stands
    // last, to be released before the directory object.
    std::string output = dir.File("OUT.HLP");
    std::ostringstream out, err;
    int status = -1;
    std::unique_ptr<help::HelpFile> file;
};

TEST_F(HlpcGolden, WritesHeaderAndIndexTheReaderAccepts) {
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // The whole summary is compared, so a change to the fixture sources changes these numbers too.
    // The contents take 11 lines here but 10 at width 78, because the introduction of 58
    // characters needs two lines of 46.
    EXPECT_EQ(out.str(),
              "hlpc: 6 topics, 12 cross-references, 50 words\n"
              "hlpc: longest topics in lines of 46 columns: contents 11 first 3 eda 3 latin 3 yo-topic 3\n");
    std::string bytes = ScratchDir::Read(output);
    // Stops the test before the header bytes are indexed in a file that is too short.
    ASSERT_GT(bytes.size(), 12u);
    EXPECT_EQ(bytes.substr(0, 4), "FBHF");
    // The size is stored low byte first and leaves out the 8 bytes of signature and size: a file
    // of 1000 bytes holds 992, as E0 03 00 00. Without the uint8_t casts a byte such as E0 could
    // be extended as a negative char.
    uint32_t size = uint32_t(uint8_t(bytes[4])) | uint32_t(uint8_t(bytes[5])) << 8 |
                    uint32_t(uint8_t(bytes[6])) << 16 | uint32_t(uint8_t(bytes[7])) << 24;
    EXPECT_EQ(size, bytes.size() - 8);
    EXPECT_EQ(file->FileStream->Status, tv::stOk);
    EXPECT_FALSE(file->IndexIsNew);
    // Numbered topics as written, the others from 1000 on in file order.
    EXPECT_EQ(file->TopicIndex->EntryCount, 6);
    // Only the first six entries are compared, as many as EntryCount gives; the vector may be
    // longer.
    EXPECT_EQ(std::vector<uint16_t>(file->TopicIndex->ContextNumbers.begin(),
                                    file->TopicIndex->ContextNumbers.begin() + 6),
              (std::vector<uint16_t>{0, 0x0101, 1000, 1001, 1002, 1003}));
    // Position 0 is where the signature stands, so it can't be the place of a topic.
    EXPECT_EQ(file->TopicIndex->TopicPosition(0xFFFF), 0) << "the spare slot means no topic";
}

TEST_F(HlpcGolden, TopicLayoutTitleParagraphsBulletsAndPre) {
    ASSERT_EQ(status, 0) << err.str();
    auto contents = file->ReadTopic(0);
    EXPECT_EQ(Lines(*contents, 78), Cp({
                                        "Содержание",
                                        "",
                                        "Вступление со ссылкой на первую\u00A0тему и продолжение строки.",
                                        "",
                                        "• Пункт один ёлка продолжение пункта.",
                                        "• Пункт два.",
                                        "",
                                        " ┌──┐ {x} a|b",
                                        "; kept: a comment line is text inside @pre",
                                        " │вп│",
                                    }));
    ASSERT_EQ(contents->CountCrossRefs(), 3);
    // Column from 0, line from 1, length, target. The 25 characters of "Вступление со ссылкой на "
    // put the shown text at column 25, and its no-break space counts among the 11.
    EXPECT_EQ(contents->LocateCrossRef(1), (help::CrossRefPlace{25, 3, 11, 1000}));
    EXPECT_EQ(contents->LocateCrossRef(2), (help::CrossRefPlace{13, 5, 4, 1003}));
    EXPECT_EQ(contents->LocateCrossRef(3), (help::CrossRefPlace{2, 10, 2, 1002}));
    // Paragraphs that wrap and the one that keeps its lines.
    std::vector<bool> wraps;
    // Five paragraphs make up the ten lines: title, introduction, two bullets and the @pre block.
    // Blank lines are not paragraphs of their own.
    for (const help::Paragraph* p = contents->FirstParagraph(); p; p = p->Next.get()) wraps.push_back(p->Wraps);
    EXPECT_EQ(wraps, (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(HlpcGolden, ShownTextStaysOnOneLineWhenWrapped) {
    ASSERT_EQ(status, 0) << err.str();
    auto contents = file->ReadTopic(0);
    std::vector<std::string> narrow = Lines(*contents, 30);
    // The 25 characters here and the 11 of the reference would make 36, over the width of 30, so
    // the joined words move down together. The blank at the break stays at the end of the line.
    EXPECT_EQ(narrow[2], Cp({"Вступление со ссылкой на "})[0]);
    EXPECT_EQ(narrow[3], Cp({"первую\u00A0тему и продолжение "})[0]);
    EXPECT_EQ(contents->LocateCrossRef(1), (help::CrossRefPlace{0, 4, 11, 1000}));
}

TEST_F(HlpcGolden, IndexListsTopicsInRussianOrderWithYoAsYeAndLatinLast) {
    ASSERT_EQ(status, 0) << err.str();
    auto index = file->ReadTopic(1002);
    EXPECT_EQ(Lines(*index, 46),
              Cp({"Алфавитный указатель", "", "Еда", "Ёлка", "Первая", "Zebra"}));
    // Four entries for six topics: the contents (0) and the index itself (1002) are not listed.
    ASSERT_EQ(index->CountCrossRefs(), 4);
    std::vector<uint16_t> targets;
    for (int16_t i = 1; i <= 4; ++i) {
        help::CrossRefPlace p = index->LocateCrossRef(i);
        EXPECT_EQ(p.Column, 0);
        EXPECT_EQ(p.Line, i + 2);
        targets.push_back(p.Target);
    }
    // Plain CP866 byte order would put Zebra first and Ёлка last; here Ё sorts as Е, and Ёлка
    // follows Еда because Л comes after Д.
    EXPECT_EQ(targets, (std::vector<uint16_t>{1001, 1003, 1000, 0x0101}));
}

}  // namespace
