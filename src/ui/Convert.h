#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace ui {

// Raised when a text is not what a conversion expects.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Strictly decimal, with an optional sign: "08" is 8; blanks, hex and empty text throw.
int StrToInt(const std::string& text);
// Like StrToInt, but gives `fallback` instead of throwing.
int StrToIntDef(const std::string& text, int fallback);
// Decimal without leading zeros.
std::string IntToStr(int value);
// Two upper-case hexadecimal digits.
std::string ByteToHex(std::uint8_t value);
// Two hexadecimal digits (either case) to a byte; throws EConvertError on anything else.
std::uint8_t HexToByte(const std::string& text);

}  // namespace ui
