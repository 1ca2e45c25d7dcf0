// A whole number in decimal, without leading spaces or zeros, held by value.
// The game writes its numbers with this rather than printf, whose
// floating-point formatting would come along into the page's WebAssembly.
#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>

namespace qxb {

class Decimal {
public:
    explicit Decimal(long long number)
        : length_(static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, number).ptr - digits_))
    {
    }

    std::string_view view() const { return {digits_, length_}; }

private:
    char digits_[24];  // a 64-bit number and its sign
    std::size_t length_;
};

}  // namespace qxb
