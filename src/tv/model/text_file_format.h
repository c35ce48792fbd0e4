// How an edited file's bytes become an editor's text (editor_text.h) and
// back, so that a file saved without edits gets exactly its own bytes again.
//
// A file that is valid UTF-8 is edited as text and written back as UTF-8
// (with its byte-order mark, if it had one): characters that CP866 has are
// its bytes, every other character a placeholder. Any other file is read in
// one of the 8-bit Russian code pages (codeset_guess.h picks it) and written
// back in it; a file holding 0x00 bytes (a binary one) is taken byte for byte
// as CP866, its 0x00 bytes as placeholders of U+0000.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tv/model/text_encoding.h"

namespace tv {

struct TextFileFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
};

// How to read a file: in a codeset the user named, or by its bytes with
// `preferred` (the locale's 8-bit codeset, or CP866) where they say too little.
struct ReadingChoice {
    std::optional<TextEncoding> named;
    TextEncoding preferred = TextEncoding::Cp866;
};

// Decodes the file's bytes, which lie in storage[from, from + length), into
// the text at storage[0, returned length), without a second copy of the
// file; storage grows only when the text needs more room than `from` leaves.
// A text longer than `limit` (a NUL or a character that CP866 lacks takes
// up to three times its bytes) is not decoded: `fits` is false and storage
// is left as it was.
struct DecodedInPlace {
    TextFileFormat format;
    std::size_t length = 0;
    bool fits = true;
};
DecodedInPlace DecodeTextFileInPlace(std::vector<char>& storage, std::size_t from, std::size_t length,
                                     const ReadingChoice& choice = {}, std::size_t limit = SIZE_MAX);

struct DecodedTextFile {
    std::string text;
    TextFileFormat format;
};
DecodedTextFile DecodeTextFile(std::string_view bytes, const ReadingChoice& choice = {});

// The file's bytes for a part of the text; the parts, encoded in turn, give
// the whole file. A part ends on a character's end. `first` adds the
// byte-order mark where the file has one. A character the codeset lacks
// becomes "?": saving asks FirstUnwritable first.
void AppendEncoded(std::string& out, std::string_view text, TextFileFormat format, bool first);
std::string EncodeTextFile(std::string_view text, TextFileFormat format);

// Where the first character lies that the format's codeset cannot hold.
std::optional<std::size_t> FirstUnwritable(std::string_view text, TextFileFormat format);

}  // namespace tv
