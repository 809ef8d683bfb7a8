/*
 * Converts between numbers and text one character at a time; rejected text raises EConvertError,
 * which StrToIntDef alone turns into a value.
 */
#include "Convert.h"

#include <climits>

namespace ui {

int StrToInt(const std::string& text) {
    const std::string bad = "'" + text + "' is not a valid integer value";
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text or a lone sign would otherwise come out as 0.
    if (i == text.size()) throw EConvertError(bad);
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw EConvertError(bad);
        value = value * 10 + (c - '0');
        // Checking after each digit keeps long input from overflowing `value`. The extra one lets
        // 2147483648 through, needed for INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) throw EConvertError(bad);
    }
    if (negative) value = -value;
    // Refuses "2147483648", which passed the loop, but not "-2147483648".
    if (value > INT_MAX || value < INT_MIN) throw EConvertError(bad);
    return static_cast<int>(value);
}

int StrToIntDef(const std::string& text, int fallback) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return fallback;
    }
}

std::string IntToStr(int value) { return std::to_string(value); }

std::string ByteToHex(std::uint8_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // 0x3C gives digits[3] and digits[12], "3C".
    return {digits[value >> 4], digits[value & 0xF]};
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::uint8_t HexToByte(const std::string& text) {
    // The size test comes first, so both characters exist when read.
    if (text.size() != 2 || HexDigit(text[0]) < 0 || HexDigit(text[1]) < 0)
        throw EConvertError("'" + text + "' is not a valid hexadecimal byte");
    // "fF" gives 15 * 16 + 15 = 255, the largest result.
    return static_cast<std::uint8_t>(HexDigit(text[0]) * 16 + HexDigit(text[1]));
}

}  // namespace ui
