// The reference sources as the parser hands them on: topics made of blocks of
// CP866 text, with cross-references still naming their targets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hlpc/diagnostics.h"

namespace hlpc {

struct SourceRef {
    std::string TargetName;
    int Offset = 0;  // first byte of the shown text within its block's text, from 0
    int Length = 0;  // bytes (= characters) of the shown text
    SourcePlace Place;
};

enum class BlockKind { Prose, Bullet, Pre, Index };

struct Block {
    BlockKind Kind = BlockKind::Prose;
    std::string Text;  // CP866; Pre: every line ends with a CR; others: no CR
    std::vector<SourceRef> Refs;
    SourcePlace Place;
};

// Words that the search takes as one: "@same FidoNet Фидонет Фидо".
struct SpellingGroup {
    std::vector<std::string> Words;  // CP866, each one word
    SourcePlace Place;
};

struct SourceTopic {
    std::string Name;
    std::optional<uint16_t> Number;  // as written; the compiler numbers the others
    std::string Title;               // CP866
    SourcePlace Place;               // the @topic line
    std::vector<Block> Blocks;
};

}  // namespace hlpc
