// mktex: turns the readable source of an encoded text file (UTF-8, one
// section after another) into the .tex file the game reads.
//
//   mktex [--code-page 437] SOURCE.txt TARGET.tex
//
// Each source line becomes its characters in code page 852 (437 for the
// English edition's files with --code-page 437), each encoded with
// encodeChar, followed by the line end 30000. The noise digits come from a
// generator seeded from SOURCE_DATE_EPOCH, or from a fixed seed when it is
// unset, so the same source gives the same file on every build. Before
// anything is written the source is checked against what the game's reader
// can hold, and the first fault stops the tool with "SOURCE:LINE: what is
// wrong" and
// exit code 1.
// DEPARTS: the format lets text stand before the first header and a label
// repeat (the first is found); the data files hold neither, because this tool
// refuses them with the other faults:
// - a line that is not UTF-8, or a character that the code page lacks;
// - text before the first header line "%Label";
// - a label that is empty, longer than 31 characters, holds a space, or is
//   used twice in the file;
// - a word longer than 31 characters, its ending space included;
// - a section that needs more than 16 display lines;
// - a "%" inside a body followed by the rest of the line that is the label
//   of a section, which the reader's search would take for that header;
// - a section whose body is not closed by a line that begins with "%".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "textfiles/codec.h"
#include "textfiles/codepages.h"
#include "textfiles/text_format.h"

namespace {

using qxb::lineWidth;
using qxb::maxWordLength;
using qxb::sectionLines;

constexpr std::string_view lineIndent = "  ";

struct Fault {
    std::size_t line;
    std::string message;
};

// The code page bytes of one UTF-8 line, or the fault.
std::optional<std::string> toCodePage(const std::string& utf8, qxb::CodePage page, std::string& fault)
{
    std::string bytes;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto b0 = static_cast<unsigned char>(utf8[at]);
        std::size_t length = b0 < 0x80 ? 1 : b0 >= 0xF0 && b0 < 0xF8 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
        if (length == 0 || at + length > utf8.size()) {
            fault = "not UTF-8";
            return std::nullopt;
        }
        char32_t ch = length == 1 ? b0 : b0 & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(utf8[at + k]);
            if ((b & 0xC0) != 0x80) {
                fault = "not UTF-8";
                return std::nullopt;
            }
            ch = (ch << 6) | (b & 0x3F);
        }
        const int byte = qxb::unicodeToByte(page, ch);
        if (byte < 0 || ch == 0) {
            fault = "character '" + utf8.substr(at, length) + "' is not in code page " +
                    (page == qxb::CodePage::cp852 ? "852" : "437");
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(byte));
        at += length;
    }
    return bytes;
}

// The source's lines as code page 852 bytes, each with its line number.
struct SourceLine {
    std::size_t number;
    std::string bytes;
};

// The section reader's layout of one body, line by line of the source.
struct Layout {
    std::size_t lastLine = 0;     // index of the display line in use
    std::size_t lineLength = 2;
    bool closed = false;

    // Treats one word the way the reader does; false when a 17th display
    // line would start.
    bool word(const std::string& w)
    {
        if (w[0] == '%') {
            if (w == "%line ") return newLine();
            return true;
        }
        if (lineLength + w.size() > lineWidth && !newLine()) return false;
        lineLength += w.size();
        return true;
    }

    bool newLine()
    {
        if (lastLine + 1 == sectionLines) return false;
        ++lastLine;
        lineLength = lineIndent.size();
        return true;
    }
};

// The words of one source line as the reader cuts them: each ends with a
// space, the line end counting as one.
std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        word.push_back(c);
        if (c == ' ') {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word + " ");
    return words;
}

bool isLineWord(const std::string& line)
{
    return line.rfind("%line", 0) == 0 && (line.size() == 5 || line[5] == ' ');
}

// Checks one header line "%Label"; an empty label is the closing line.
// Gives the label, "" for the closing line.
std::optional<Fault> checkHeader(const SourceLine& line, const std::map<std::string, std::size_t>& labels,
                                 std::string& label)
{
    label = line.bytes.substr(1);
    if (label.empty()) return std::nullopt;
    if (label.size() > maxWordLength) return Fault{line.number, "label longer than 31 characters"};
    if (label.find(' ') != std::string::npos) return Fault{line.number, "label contains a space"};
    if (labels.count(label) != 0) return Fault{line.number, "label '" + label + "' used twice"};
    return std::nullopt;
}

std::optional<Fault> check(const std::vector<SourceLine>& lines)
{
    std::map<std::string, std::size_t> labels;  // label -> its header line
    std::optional<std::string> section;         // the label of the open section
    std::size_t sectionStart = 0;
    Layout layout;
    std::string lastWord;  // the last word the reader treated in this body

    for (const SourceLine& line : lines) {
        const std::vector<std::string> words = wordsOf(line.bytes);
        if (section) {
            for (const std::string& w : words) {
                if (w[0] != '%' && w.size() > maxWordLength)
                    return Fault{line.number, "word longer than 31 characters"};
                if (!layout.word(w))
                    return Fault{line.number, "section '" + *section + "' longer than 16 display lines"};
                lastWord = w;
            }
            // At the line end: a control word other than "%line" ends the body.
            if (lastWord.empty() || lastWord[0] != '%' || lastWord == "%line ") continue;
            section.reset();
            if (line.bytes[0] != '%' || isLineWord(line.bytes)) continue;
        } else {
            // Between sections: a header line, the closing line, or nothing.
            if (words.empty()) continue;
            if (line.bytes[0] != '%' || isLineWord(line.bytes))
                return Fault{line.number, "text outside a section (a header line \"%Label\" must come first)"};
        }
        std::string label;
        if (std::optional<Fault> fault = checkHeader(line, labels, label)) return fault;
        if (label.empty()) continue;
        labels.emplace(label, line.number);
        section = label;
        sectionStart = line.number;
        layout = Layout{};
        lastWord.clear();
    }
    if (section) {
        std::ostringstream message;
        message << "section '" << *section << "' (line " << sectionStart
                << ") is not closed: a line that begins with \"%\" must follow it";
        return Fault{lines.empty() ? 1 : lines.back().number, message.str()};
    }

    // The reader's search takes every "%" for the start of a label that runs
    // to the line end: one that spells a later header would be found first.
    for (const SourceLine& line : lines) {
        for (std::size_t at = line.bytes.find('%'); at != std::string::npos; at = line.bytes.find('%', at + 1)) {
            const auto found = labels.find(line.bytes.substr(at + 1));
            if (found != labels.end() && (found->second > line.number || (found->second == line.number && at > 0)))
                return Fault{line.number, "'%' here would be taken for the header of section '" + found->first + "'"};
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    qxb::CodePage page = qxb::CodePage::cp852;
    int first = 1;
    if (argc == 5 && std::string(argv[1]) == "--code-page" && std::string(argv[2]) == "437") {
        page = qxb::CodePage::cp437;
        first = 3;
    } else if (argc != 3) {
        std::cerr << "usage: mktex [--code-page 437] SOURCE.txt TARGET.tex\n";
        return 2;
    }
    const std::optional<std::uint32_t> seed = qxb::buildNoiseSeed(std::getenv("SOURCE_DATE_EPOCH"));
    if (!seed) {
        std::cerr << "mktex: SOURCE_DATE_EPOCH is not a number of seconds: " << std::getenv("SOURCE_DATE_EPOCH") << "\n";
        return 2;
    }
    qxb::NoiseGenerator noise{*seed};
    const std::string sourceName = argv[first];
    std::ifstream source(sourceName, std::ios::binary);
    if (!source) {
        std::cerr << sourceName << ": cannot be read\n";
        return 1;
    }

    std::vector<SourceLine> lines;
    std::string text;
    for (std::size_t number = 1; std::getline(source, text); ++number) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::string fault;
        const std::optional<std::string> bytes = toCodePage(text, page, fault);
        if (!bytes) {
            std::cerr << sourceName << ":" << number << ": " << fault << "\n";
            return 1;
        }
        lines.push_back({number, *bytes});
    }

    if (const std::optional<Fault> fault = check(lines)) {
        std::cerr << sourceName << ":" << fault->line << ": " << fault->message << "\n";
        return 1;
    }

    std::string encoded;
    auto put = [&encoded](std::uint16_t code) {
        encoded.push_back(static_cast<char>(code & 0xFF));
        encoded.push_back(static_cast<char>(code >> 8));
    };
    for (const SourceLine& line : lines) {
        for (char c : line.bytes) put(qxb::encodeChar(static_cast<unsigned char>(c), noise));
        put(qxb::lineEndCode);
    }

    const std::string targetName = argv[first + 1];
    const std::string temporary = targetName + ".part";
    {
        std::ofstream target(temporary, std::ios::binary | std::ios::trunc);
        target.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
        if (!target) {
            std::cerr << targetName << ": cannot be written\n";
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), targetName.c_str()) != 0) {
        std::cerr << targetName << ": cannot be written\n";
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
