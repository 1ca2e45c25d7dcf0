#include "console/plain_text.h"

#include <vector>

#include "console/key_lines.h"
#include "textfiles/codepages.h"

namespace qxb::console::plain {
namespace {

// A displayed line of the game is at most this long, its two leading blanks
// included (the section reader flows its texts so).
constexpr int lineWidth = 77;

// Frames (box drawing) and shades (block elements) are not text.
bool isFrameOrShade(char32_t ch) { return ch >= 0x2500 && ch <= 0x259F; }

bool isBlank(char32_t ch) { return ch == U' ' || ch == 0x00A0; }

// A small letter of the Latin letters the code pages hold.
bool isSmallLetter(char32_t ch)
{
    if (ch >= U'a' && ch <= U'z') return true;
    if (ch >= 0x00DF && ch <= 0x00FF) return ch != 0x00F7;
    if (ch >= 0x0100 && ch <= 0x0137) return (ch & 1) != 0;
    if (ch >= 0x0139 && ch <= 0x0148) return (ch & 1) == 0;
    if (ch >= 0x014A && ch <= 0x0177) return (ch & 1) != 0;
    if (ch >= 0x0179 && ch <= 0x017E) return (ch & 1) == 0;
    return false;
}

bool isCapital(char32_t ch) { return ch >= U'A' && ch <= U'Z'; }

bool endsSentence(char32_t ch) { return ch == U'.' || ch == U'!' || ch == U'?' || ch == U':'; }

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string out;
    std::size_t at = 0;
    while (at < text.size()) out += nextUtf8(text, at).value_or(0xFFFD);
    return out;
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string out;
    for (char32_t ch : text) appendUtf8(out, ch);
    return out;
}

// A token is a single capital letter, maybe with punctuation after it
// ("E," in "B Y E,").
bool spacedLetter(std::u32string_view token, bool last)
{
    if (token.size() == 1) return isCapital(token[0]);
    return last && token.size() == 2 && isCapital(token[0]) && !isCapital(token[1]) && !isSmallLetter(token[1]) &&
           !(token[1] >= U'0' && token[1] <= U'9');
}

// One row as it reads: its cells as characters, blanks for what is not
// read. `status`: the status line's cells only, else everything else.
std::u32string rowCells(const Reader& reader, const ScreenModel& model, int row, bool status)
{
    const auto& table = unicodeTable(reader.page);
    std::u32string cells(static_cast<std::size_t>(screenColumns), U' ');
    for (int column = 1; column <= screenColumns; ++column) {
        const ScreenModel::Mark mark = model.mark(column, row);
        if ((mark == ScreenModel::Mark::status) != status || mark == ScreenModel::Mark::decoration) continue;
        if (column == reader.answerColumn && row == reader.answerRow && model.cell(column, row).ch == reader.answerChar)
            continue;
        const char32_t ch = table[model.cell(column, row).ch];
        if (isBlank(ch) || isFrameOrShade(ch)) continue;
        cells[static_cast<std::size_t>(column - 1)] = ch;
    }
    return cells;
}

// A row of text as the paragraphs are built from it.
struct RowRead {
    int row = 0;
    bool said = false;  // words a decoration stands for
    int indent = 0;     // the column of its first character
    int end = 0;        // the column of its last
    std::string text;   // as it reads
    std::size_t firstWord = 0;
    bool startsSmall = false;
    bool endsSentence = false;
};

RowRead readRow(int row, const std::u32string& cells)
{
    RowRead r;
    r.row = row;
    const std::size_t first = cells.find_first_not_of(U' ');
    if (first == std::u32string::npos) return r;
    const std::size_t last = cells.find_last_not_of(U' ');
    r.indent = static_cast<int>(first) + 1;
    r.end = static_cast<int>(last) + 1;
    const std::size_t wordEnd = cells.find(U' ', first);
    r.firstWord = (wordEnd == std::u32string::npos ? cells.size() : wordEnd) - first;
    r.startsSmall = isSmallLetter(cells[first]);
    r.endsSentence = endsSentence(cells[last]);
    r.text = speechText(encodeUtf8(cells));
    return r;
}

// Whether row `next`, right below `previous`, goes on with the paragraph
// that began at `first`: it is indented under a line that ended no
// sentence, or the line above was
// flowed on to it (the word would not have fitted) or ran past the screen's
// edge into it, or it goes on with a
// small letter after a line that ended no sentence.
bool continues(const RowRead& first, const RowRead& previous, const RowRead& next)
{
    if (next.said || previous.said || next.row != previous.row + 1) return false;
    if (previous.end == screenColumns) return true;  // written on past the row's end
    // Indented under a line that ended no sentence (after "Inventory:" come
    // the things, one a line).
    if (next.indent > first.indent) return !previous.endsSentence;
    if (next.indent != previous.indent) return false;
    const int used = previous.end - previous.indent + 3;  // with the line's two leading blanks
    if (used + static_cast<int>(next.firstWord) + 2 > lineWidth - 2) return true;
    return next.startsSmall && !previous.endsSentence;
}

// The rows (and said words) as lines: paragraphs joined, a blank line
// between texts that a blank row parts on the screen.
std::string layOut(const std::vector<RowRead>& rows)
{
    std::string out;
    const RowRead* first = nullptr;
    const RowRead* previous = nullptr;
    for (const RowRead& r : rows) {
        if (previous != nullptr && continues(*first, *previous, r)) {
            out += ' ';
            out += r.text;
        } else {
            if (previous != nullptr) {
                out += '\n';
                // Words said in a row (a listing) stay together.
                const bool adjacent = r.said ? previous->said || r.row <= previous->row + 1 : r.row == previous->row + 1;
                if (!adjacent) out += '\n';
            }
            out += r.text;
            first = &r;
        }
        previous = &r;
    }
    if (!out.empty()) out += '\n';
    return out;
}

// The row a line input waits on: its text is the wait line's.
int waitRow(const ScreenModel& model, Input kind)
{
    return kind == Input::command || kind == Input::text ? model.cursorRow() : 0;
}

// Whether any cell of the row is the place's description.
bool holdsPlace(const ScreenModel& model, int row)
{
    for (int column = 1; column <= screenColumns; ++column)
        if (model.mark(column, row) == ScreenModel::Mark::place) return true;
    return false;
}

// A part of the status line that changed, without the words at its end
// that its last telling ended with too: "Points: 5 of 255" after "Points: 0
// of 255" is "Points: 5", the listener knows the rest.
std::string_view changedHead(std::string_view part, std::string_view before)
{
    std::size_t end = part.size();
    std::size_t beforeEnd = before.size();
    while (end > 0 && beforeEnd > 0) {
        const std::size_t word = part.rfind(' ', end - 1);
        const std::size_t beforeWord = before.rfind(' ', beforeEnd - 1);
        if (word == std::string_view::npos || beforeWord == std::string_view::npos) break;
        if (part.substr(word, end - word) != before.substr(beforeWord, beforeEnd - beforeWord)) break;
        end = word;
        beforeEnd = beforeWord;
    }
    return part.substr(0, end);
}

}  // namespace

Reader newReader(CodePage page)
{
    Reader reader;
    reader.page = page;
    return reader;
}

std::string speechText(std::string_view row)
{
    const std::u32string text = decodeUtf8(row);
    std::vector<std::u32string> tokens;
    std::vector<std::size_t> gaps;  // blanks before each token
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t gap = 0;
        while (at < text.size() && isBlank(text[at])) ++at, ++gap;
        if (at == text.size()) break;
        const std::size_t start = at;
        while (at < text.size() && !isBlank(text[at])) ++at;
        tokens.emplace_back(text.substr(start, at - start));
        gaps.push_back(gap);
    }
    std::u32string out;
    std::size_t i = 0;
    while (i < tokens.size()) {
        // A run of at least three capitals one blank apart is one word.
        std::size_t j = i;
        if (spacedLetter(tokens[i], false)) {
            for (++j; j < tokens.size() && gaps[j] == 1 && spacedLetter(tokens[j], false);) ++j;
            if (j < tokens.size() && gaps[j] == 1 && tokens[j].size() == 2 && spacedLetter(tokens[j], true)) ++j;
        }
        if (!out.empty()) out += U' ';
        if (j - i >= 3) {
            for (std::size_t k = i; k < j; ++k) out += tokens[k];
            i = j;
        } else {
            out += tokens[i];
            ++i;
        }
    }
    return encodeUtf8(out);
}

std::string tellChanges(Reader& reader, ScreenModel& model, Input kind)
{
    // The answer's echo counts as read only when nothing else of its row
    // changed.
    if (reader.answerRow != 0 && reader.answerChar < 0) {
        reader.answerChar = model.cell(reader.answerColumn, reader.answerRow).ch;
        const auto index = static_cast<std::size_t>(reader.answerRow - 1);
        if (readRow(reader.answerRow, rowCells(reader, model, reader.answerRow, false)).text != reader.shown[index]) {
            reader.answerRow = 0;
            reader.answerChar = -1;
        }
    }

    // The status line's parts (texts two blanks or more apart: the title,
    // the score): those that changed since they were last told.
    std::vector<std::string> parts;
    for (int row = 1; row <= screenRows; ++row) {
        const std::u32string cells = rowCells(reader, model, row, true);
        std::size_t at = cells.find_first_not_of(U' ');
        while (at != std::u32string::npos) {
            std::size_t end = cells.find(U"  ", at);
            if (end == std::u32string::npos) end = cells.size();
            const std::string part = speechText(encodeUtf8(cells.substr(at, end - at)));
            if (!part.empty()) parts.push_back(part);
            at = cells.find_first_not_of(U' ', end);
        }
    }
    std::string out;
    if (!parts.empty() && parts != reader.status) {
        const bool sameParts = parts.size() == reader.status.size();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (sameParts && parts[i] == reader.status[i]) continue;
            if (!out.empty()) out += ' ';
            out += sameParts ? changedHead(parts[i], reader.status[i]) : std::string_view(parts[i]);
        }
        out += "\n\n";
        reader.status = std::move(parts);
    }

    // The place's description: told whole when any row of it changed (a
    // row the same as the last place's is told too), or its brief form in
    // its stead; after a look, the whole screen once more.
    const int skipped = waitRow(model, kind);
    const bool again = model.placeAgain();
    model.takePlaceAgain();
    if (again) reader.shown.fill(std::string(1, '\0'));  // matches no row
    bool placeChanged = false;
    int lastPlaceRow = 0;
    std::string place;  // the description's rows as they read
    for (int row = 1; row <= screenRows; ++row) {
        if (row == skipped || !holdsPlace(model, row)) continue;
        lastPlaceRow = row;
        const auto& shown = reader.shown[static_cast<std::size_t>(row - 1)];
        std::string text = readRow(row, rowCells(reader, model, row, false)).text;
        if (text != shown) placeChanged = true;
        place += text;
        place += '\n';
    }
    // The same description drawn again where a dialog or an answer covered
    // it: the listener has not moved and nothing of the place changed.
    if (placeChanged && !again && place == reader.place) placeChanged = false;
    if (placeChanged || again) reader.place = place;
    const std::string brief = again ? std::string() : speechText(bytesUtf8(model.placeBrief(), reader.page));

    std::vector<RowRead> rows;
    std::size_t said = 0;
    for (int row = 1; row <= screenRows; ++row) {
        for (; said < model.saidCount() && model.said(said).row <= row; ++said) {
            RowRead word;
            word.row = model.said(said).row;
            word.said = true;
            word.text = speechText(bytesUtf8(model.said(said).text.view(), reader.page));
            if (!word.text.empty()) rows.push_back(word);
        }
        RowRead r = readRow(row, rowCells(reader, model, row, false));
        std::string& shown = reader.shown[static_cast<std::size_t>(row - 1)];
        const bool place = row != skipped && holdsPlace(model, row);
        const bool told = place ? placeChanged : row != skipped && r.text != shown;
        shown = r.text;
        if (!told) continue;
        if (place && !brief.empty()) {
            // The brief form stands on a line of its own where the
            // description ends.
            if (row != lastPlaceRow) continue;
            r.text = brief;
            r.said = true;
        }
        if (!r.text.empty()) rows.push_back(std::move(r));
    }
    for (; said < model.saidCount(); ++said) {
        RowRead word;
        word.row = screenRows;
        word.said = true;
        word.text = speechText(bytesUtf8(model.said(said).text.view(), reader.page));
        if (!word.text.empty()) rows.push_back(word);
    }
    model.takeSaid();
    out += layOut(rows);
    return out;
}

std::string hintLine(Reader& reader, Input kind, std::string_view says)
{
    if (kind != Input::command || reader.hintTold || says.empty()) return {};
    reader.hintTold = true;
    return speechText(bytesUtf8(says, reader.page));
}

std::string waitLine(const Reader& reader, const ScreenModel& model, Input kind, std::string_view says)
{
    switch (kind) {
    case Input::key:
        return std::string(keyWaitLine);
    case Input::choice:
        return says.empty() ? std::string(keyWaitLine) : speechText(bytesUtf8(says, reader.page));
    case Input::command:
    case Input::text:
        break;
    }
    const std::u32string cells = rowCells(reader, model, model.cursorRow(), false);
    return speechText(encodeUtf8(cells.substr(0, static_cast<std::size_t>(model.cursorColumn() - 1))));
}

void takeAsRead(Reader& reader, const ScreenModel& model, Input kind)
{
    reader.answerRow = 0;
    reader.answerColumn = 0;
    reader.answerChar = -1;
    if (kind == Input::choice) {
        reader.answerColumn = model.cursorColumn();
        reader.answerRow = model.cursorRow();
    }
    for (int row = 1; row <= screenRows; ++row)
        reader.shown[static_cast<std::size_t>(row - 1)] = readRow(row, rowCells(reader, model, row, false)).text;
}

}  // namespace qxb::console::plain
