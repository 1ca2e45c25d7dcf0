// The English edition's places and story pages as the reader lays them out
// from the built files: within a paragraph every line is filled. A line
// that does not end a sentence is cut only where the next line's first word
// would not have fitted on it, and a paragraph of several lines does not
// end in a lone word. A line that begins with a space (the centred "THE
// END") stands apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"
#include "textfiles/text_format.h"

namespace qxb {
namespace {

static_assert(englishEdition);

// The words a display line can hold: the reader's two leading spaces and the
// space after the last word take three of its columns.
constexpr std::size_t textWidth = lineWidth - 3;

// The labels of one source file, in their order.
std::vector<std::string> labelsOf(const std::filesystem::path& source)
{
    std::vector<std::string> labels;
    std::ifstream in(source);
    for (std::string line; std::getline(in, line);)
        if (line.size() > 1 && line[0] == '%' && line.rfind("%line", 0) != 0) labels.push_back(line.substr(1));
    return labels;
}

// The words of a display line without the reader's spaces around them.
std::string wordsOf(std::string_view line)
{
    const auto first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(' ');
    return std::string(line.substr(first, last - first + 1));
}

bool endsSentence(std::string_view text)
{
    if (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return !text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == '?');
}

TEST(ProseWrap, EveryParagraphIsFilledToItsLastLine)
{
    vcon::reset();
    console::start(CodePage::cp437);
    int sections = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QXB_SOURCE_DIR "/data/en")) {
        if (entry.path().extension() != ".txt") continue;
        const std::string built = QXB_DIST_DIR "/en/" + entry.path().stem().string() + ".tex";
        for (const std::string& label : labelsOf(entry.path())) {
            SectionLines lines;
            std::uint8_t lineCount = 0;
            readSection(built, label, lines, lineCount);
            ++sections;
            // A place's line 0 holds its exits; a story page's is its first line.
            const bool page = label.rfind("Story_", 0) == 0 || label.rfind("Victory_", 0) == 0;
            for (std::size_t i = page ? 0 : 1; i < lineCount; ++i) {
                const std::string line = wordsOf(lines[i].view());
                const std::string next = wordsOf(lines[i + 1].view());
                const bool nextStandsApart = lines[i + 1].view().substr(0, 3) == "   ";
                if (line.empty() || next.empty() || nextStandsApart) continue;
                const std::string nextWord = next.substr(0, next.find(' '));
                SCOPED_TRACE(label + ", line " + std::to_string(i) + ": \"" + line + "\"");
                if (!endsSentence(line)) {
                    EXPECT_GT(line.size() + 1 + nextWord.size(), textWidth);
                }
                const bool paragraphEnds = i + 1 == lineCount || wordsOf(lines[i + 2].view()).empty();
                if (paragraphEnds) {
                    EXPECT_NE(next.find(' '), std::string::npos) << "ends in \"" << next << "\"";
                }
            }
        }
    }
    EXPECT_GT(sections, 80);
}

}  // namespace
}  // namespace qxb
