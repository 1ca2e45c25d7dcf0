// The console's own picture of the 80x25 screen: one cell per position with
// its character byte, colours and blink, the cursor and the current colours.
// The console keeps one for every realisation; the terminal one repaints the
// terminal from it (curses cannot give back what it shows, and loses cells
// on a shrink), the plain-text one writes its text from it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "textfiles/fixed_text.h"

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

    // What a cell holds for a reader: text, decoration (a frame growing,
    // the rain, ornaments), the status line (the header) or the description
    // of the place the player stands in. Cells are marked as they are
    // written, until something else is written over them; the mark moves
    // with its cell when rows move.
    enum class Mark : std::uint8_t { text, decoration, status, place };
    void setMarking(Mark mark) { marking_ = mark; }
    void setDecorating(bool on) { marking_ = on ? Mark::decoration : Mark::text; }
    Mark mark(int column, int row) const { return marks_[idx(column, row)]; }
    bool decorated(int column, int row) const { return mark(column, row) == Mark::decoration; }

    // A decoration that stands for words: the words a reader gets in its
    // place, once, with the row where the decoration began. They wait here
    // until a reader takes them; the oldest go first when too many wait.
    struct Said {
        int row = 1;
        ShortString text;
    };
    static constexpr std::size_t saidCapacity = 40;
    void say(std::string_view text);
    std::size_t saidCount() const { return saidCount_; }
    const Said& said(std::size_t i) const { return said_[i]; }
    void takeSaid() { saidCount_ = 0; }

    // How a reader tells the place's description (console::placeDescription):
    // `brief` in its stead when not empty; `again`, whole once more even when
    // nothing of it changed, until a reader takes it.
    void describePlace(std::string_view brief, bool again)
    {
        placeBrief_.assign(brief);
        placeAgain_ = again;
    }
    std::string_view placeBrief() const { return placeBrief_.view(); }
    bool placeAgain() const { return placeAgain_; }
    void takePlaceAgain() { placeAgain_ = false; }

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
    std::array<Mark, columns * rows> marks_{};
    Mark marking_ = Mark::text;
    std::array<Said, saidCapacity> said_{};
    std::size_t saidCount_ = 0;
    ShortString placeBrief_;
    bool placeAgain_ = false;
    int column_ = 1;
    int row_ = 1;
    std::uint8_t foreground_ = 7;
    std::uint8_t background_ = 0;
    bool blink_ = false;
    bool cursorVisible_ = true;
    std::uint64_t changes_ = 0;
};

}  // namespace qxb::console
