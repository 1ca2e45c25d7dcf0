#include "console/screen_model.h"

namespace qxb::console {

void ScreenModel::clear()
{
    cells_.fill(blank());
    column_ = 1;
    row_ = 1;
    ++changes_;
}

void ScreenModel::setTextColour(int colour)
{
    foreground_ = static_cast<std::uint8_t>(colour & 0x0F);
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
    ++changes_;
    if (++column_ > columns) lineEnd();
}

void ScreenModel::lineEnd()
{
    column_ = 1;
    if (row_ == rows)
        scrollUp();
    else
        ++row_;
}

void ScreenModel::scrollUp()
{
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c <= columns; ++c) cells_[idx(c, r)] = cells_[idx(c, r + 1)];
    for (int c = 1; c <= columns; ++c) cells_[idx(c, rows)] = blank();
    ++changes_;
}

void ScreenModel::deleteLine()
{
    for (int r = row_; r < rows; ++r)
        for (int c = 1; c <= columns; ++c) cells_[idx(c, r)] = cells_[idx(c, r + 1)];
    for (int c = 1; c <= columns; ++c) cells_[idx(c, rows)] = blank();
    ++changes_;
}

}  // namespace qxb::console
