// Texts of fixed capacity: the game allocates nothing, so every label, word,
// file name and description line is one of these, held by value.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

#include "textfiles/text_format.h"

namespace qxb {

template <std::size_t Capacity>
class FixedText {
public:
    static constexpr std::size_t capacity = Capacity;

    constexpr FixedText() = default;
    constexpr FixedText(std::string_view text) { assign(text); }  // NOLINT: implicit on purpose
    constexpr FixedText(const char* text) { assign(text); }       // NOLINT: implicit on purpose
    constexpr FixedText& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    constexpr FixedText& operator=(const char* text)
    {
        assign(text);
        return *this;
    }

    // Replaces the text; whatever does not fit is cut off.
    constexpr void assign(std::string_view text)
    {
        length_ = text.size() < Capacity ? text.size() : Capacity;
        for (std::size_t i = 0; i < length_; ++i) chars_[i] = text[i];
    }

    // Appends what fits; gives false when something had to be left out.
    constexpr bool append(std::string_view text)
    {
        bool whole = true;
        for (char c : text) whole = push_back(c) && whole;
        return whole;
    }

    // Appends one character; gives false (and changes nothing) when full.
    constexpr bool push_back(char c)
    {
        if (length_ == Capacity) return false;
        chars_[length_++] = c;
        return true;
    }

    // Shortens the text, or lengthens it with the characters already stored
    // behind the end (the editors keep the cells they shifted there).
    constexpr void resize(std::size_t length) { length_ = length < Capacity ? length : Capacity; }
    constexpr void clear() { length_ = 0; }

    constexpr std::size_t size() const { return length_; }
    constexpr bool empty() const { return length_ == 0; }
    constexpr bool full() const { return length_ == Capacity; }
    // Any stored cell, also behind the end (see resize); a debug build stops
    // at an index past the capacity.
    constexpr char operator[](std::size_t i) const
    {
        assert(i < Capacity);
        return chars_[i];
    }
    constexpr char& operator[](std::size_t i)
    {
        assert(i < Capacity);
        return chars_[i];
    }
    constexpr char back() const
    {
        assert(length_ > 0);
        return chars_[length_ - 1];
    }
    constexpr const char* data() const { return chars_.data(); }
    constexpr char* data() { return chars_.data(); }
    constexpr const char* begin() const { return chars_.data(); }
    constexpr const char* end() const { return chars_.data() + length_; }
    constexpr char* begin() { return chars_.data(); }
    constexpr char* end() { return chars_.data() + length_; }

    constexpr std::string_view view() const { return {chars_.data(), length_}; }
    constexpr operator std::string_view() const { return view(); }  // NOLINT: implicit on purpose

    friend constexpr bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
    friend constexpr bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
    friend constexpr bool operator==(const FixedText& a, const char* b) { return a.view() == std::string_view(b); }

private:
    std::array<char, Capacity> chars_{};
    std::size_t length_ = 0;
};

// A DOS short string: labels, words, file names, messages.
inline constexpr std::size_t shortStringCapacity = 255;
using ShortString = FixedText<shortStringCapacity>;

// One display line of a description or story page.
using DisplayLine = FixedText<lineWidth>;

}  // namespace qxb
