/*
 * Characters land at the cursor with the colours and mark set beforehand, and the cursor stays
 * inside the screen, so cell indexes need no check. Wrapping off the last row and deleting a line
 * share one row-moving routine. Words from say queue apart from the cells; clearing or scrolling
 * leaves them waiting.
 */
#include "console/screen_model.h"

namespace qxb::console {

void ScreenModel::clear()
{
    cells_.fill(blank());
    marks_.fill(Mark::text);
    column_ = 1;
    row_ = 1;
    ++changes_;
}

void ScreenModel::setTextColour(int colour)
{
    foreground_ = static_cast<std::uint8_t>(colour & 0x0F);
    // Any high bit means blink: 0x8C and 0x1C both give colour 12, blinking.
    blink_ = (colour & 0xF0) != 0;
}

void ScreenModel::setBackground(int colour) { background_ = static_cast<std::uint8_t>(colour & 0x07); }

void ScreenModel::gotoXY(int column, int row)
{
    if (column < 1 || column > columns || row < 1 || row > rows) return;
    column_ = column;
    row_ = row;
}

void ScreenModel::write(std::string_view bytes)
{
    for (char c : bytes) writeChar(static_cast<unsigned char>(c));
}

void ScreenModel::writeChar(unsigned char c)
{
    cells_[idx(column_, row_)] = Cell{c, foreground_, background_, blink_};
    marks_[idx(column_, row_)] = marking_;
    ++changes_;
    // Wraps at once: a character at column 80 of row 25 already scrolls the screen.
    if (++column_ > columns) lineEnd();
}

void ScreenModel::lineEnd()
{
    column_ = 1;
    if (row_ == rows)
        moveRowsUp(1);
    else
        ++row_;
}

// Rows fromRow+1..25 move up one; a blank row comes in at the bottom.
void ScreenModel::moveRowsUp(int fromRow)
{
    // Top down, so a row is copied before it is overwritten; from row 25 nothing moves and only
    // the blanking remains.
    for (int r = fromRow; r < rows; ++r)
        for (int c = 1; c <= columns; ++c) {
            cells_[idx(c, r)] = cells_[idx(c, r + 1)];
            marks_[idx(c, r)] = marks_[idx(c, r + 1)];
        }
    for (int c = 1; c <= columns; ++c) {
        cells_[idx(c, rows)] = blank();
        marks_[idx(c, rows)] = Mark::text;
    }
    ++changes_;
}

void ScreenModel::deleteLine() { moveRowsUp(row_); }

}  // namespace qxb::console

namespace qxb::console {

void ScreenModel::say(std::string_view text)
{
    if (saidCount_ == saidCapacity) {
        // Shifting keeps index 0 the oldest, the order tellChanges walks.
        for (std::size_t i = 1; i < saidCapacity; ++i) said_[i - 1] = said_[i];
        --saidCount_;
    }
    Said& s = said_[saidCount_++];
    s.row = row_;
    s.text.assign(text);
}

}  // namespace qxb::console
