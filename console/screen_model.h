// The console's own picture of the 80x25 screen: one cell per position with
// its character byte, colours and blink, the cursor and the current colours.
// The console keeps one for every realisation; the terminal one repaints the
// terminal from it (curses cannot give back what it shows, and loses cells
// on a shrink), the plain-text one writes its text from it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace qxb::console {

struct Cell {
    unsigned char ch = ' ';
    std::uint8_t foreground = 7;  // 0..15
    std::uint8_t background = 0;  // 0..7
    bool blink = false;

    friend bool operator==(const Cell&, const Cell&) = default;
};

class ScreenModel {
public:
    static constexpr int columns = screenColumns;
    static constexpr int rows = screenRows;

    ScreenModel() { clear(); }

    void clear();
    void setTextColour(int colour);
    void setBackground(int colour);
    int textColour() const { return blink_ ? (foreground_ | 0x80) : foreground_; }
    int background() const { return background_; }

    void gotoXY(int column, int row);  // ignored outside the screen
    int cursorColumn() const { return column_; }
    int cursorRow() const { return row_; }

    void write(std::string_view bytes);
    void writeChar(unsigned char c);
    void lineEnd();
    void deleteLine();

    const Cell& cell(int column, int row) const { return cells_[idx(column, row)]; }
    unsigned char charAtCursor() const { return cell(column_, row_).ch; }

    // Cells written while decorating are marked as decoration until text is
    // written over them; the mark moves with its cell when rows move.
    void setDecorating(bool on) { decorating_ = on; }
    bool decorated(int column, int row) const { return decorated_[idx(column, row)]; }

    void setCursorVisible(bool visible) { cursorVisible_ = visible; }
    bool cursorVisible() const { return cursorVisible_; }

    // Counts every change of a cell, so a realisation can tell whether it
    // has something to repaint.
    std::uint64_t changeCount() const { return changes_; }

private:
    static constexpr std::size_t idx(int column, int row)
    {
        return static_cast<std::size_t>((row - 1) * columns + (column - 1));
    }
    Cell blank() const { return Cell{' ', foreground_, background_, false}; }

    void moveRowsUp(int fromRow);

    std::array<Cell, columns * rows> cells_{};
    std::array<bool, columns * rows> decorated_{};
    bool decorating_ = false;
    int column_ = 1;
    int row_ = 1;
    std::uint8_t foreground_ = 7;
    std::uint8_t background_ = 0;
    bool blink_ = false;
    bool cursorVisible_ = true;
    std::uint64_t changes_ = 0;
};

}  // namespace qxb::console
