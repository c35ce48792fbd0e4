// How an edited file's bytes become the editor's CP866 text and back, so
// that a file saved without edits gets exactly its own bytes again.
//
// A file that is valid UTF-8 and whose every non-ASCII character is one of
// the letters and signs of CP866's upper half (0x80-0xFF) is edited as text
// and written back as UTF-8 (with its byte-order mark, if it had one).
// Every other file is taken byte for byte as CP866: a CP866 file is then
// shown as it is meant, and a file with characters that CP866 cannot show
// (a UTF-8 file with Latin accents, a binary file) keeps every byte: those
// characters show as the CP866 signs of their bytes, and saving writes the
// same bytes back. Nothing is ever replaced by a question mark.
#pragma once

#include <string>
#include <string_view>

namespace tv {

enum class TextEncoding { Utf8, Cp866 };

struct TextFileFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
};

struct DecodedTextFile {
    std::string text;  // CP866
    TextFileFormat format;
};

DecodedTextFile DecodeTextFile(std::string_view bytes);
std::string EncodeTextFile(std::string_view cp866, TextFileFormat format);

}  // namespace tv
