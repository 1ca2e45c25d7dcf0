// Line and number input, the key wait and writing at a cell, the same on
// every console: built on the key reads and writes, so every realisation
// echoes and edits alike.
#include <cerrno>
#include <cstdlib>
#include <string>

#include "console/console.h"

namespace qxb::console {
namespace {

// One cell back from the cursor; from column 1 to the end of the row above,
// where a long line wrapped.
void stepBack()
{
    if (cursorColumn() > 1)
        gotoXY(cursorColumn() - 1, cursorRow());
    else if (cursorRow() > 1)
        gotoXY(screenColumns, cursorRow() - 1);
}

}  // namespace

ShortString readLine(std::size_t maxLength)
{
    if (maxLength > ShortString::capacity) maxLength = ShortString::capacity;
    ShortString line;
    expectInput(Input::text);
    for (;;) {
        const unsigned char k = readKey();
        if (k == key::enter) break;
        if (k == key::extended) {
            (void)readKey();  // arrows and function keys do nothing here
            continue;
        }
        if (k == key::backspace) {
            if (line.empty()) continue;
            line.resize(line.size() - 1);
            stepBack();
            writeChar(' ');
            stepBack();
            continue;
        }
        if (line.size() >= maxLength) continue;
        line.push_back(static_cast<char>(k));
        writeChar(static_cast<char>(k));
    }
    return line;
}

bool readNumber(long& number)
{
    const ShortString line = readLine();
    const std::string text(line.view());
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    std::size_t end = text.size();
    while (end > at && text[end - 1] == ' ') --end;
    if (at == end) return false;
    const std::string digits = text.substr(at, end - at);
    char* stop = nullptr;
    errno = 0;
    const long value = std::strtol(digits.c_str(), &stop, 10);
    if (errno != 0 || stop != digits.c_str() + digits.size()) return false;
    number = value;
    return true;
}

void waitKey()
{
    expectInput(Input::key);
    if (readKey() == key::extended) readKey();
}

void writeAt(int column, int row, std::string_view bytes)
{
    if (column < 1 || column > screenColumns || row < 1 || row > screenRows) return;
    gotoXY(column, row);
    write(bytes);
}

void writeAt(int column, int row, char c) { writeAt(column, row, std::string_view(&c, 1)); }

}  // namespace qxb::console
