/*
 * Checks the conversions between integer colours and QRgb, decimal text and int, and bytes and two
 * hex digits. Most are tried in both directions, from tables of values that favour the limits.
 * Malformed text must raise EConvertError, except where the caller supplies a default. The tests
 * share no state, so their order is free.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <QColor>

#include "ui/Colors.h"
#include "ui/Convert.h"

namespace {

TEST(Colors, RedSitsInTheLowestByte) {
    EXPECT_EQ(ui::clMaroon, 0x000080u);
    const QColor maroon = QColor::fromRgb(ui::ToQRgb(ui::clMaroon));
    EXPECT_EQ(maroon.red(), 128);
    EXPECT_EQ(maroon.green(), 0);
    EXPECT_EQ(maroon.blue(), 0);
    EXPECT_EQ(maroon.alpha(), 255);

    // Three different bytes expose swapped channels: 0x56, the lowest, must come out as red and
    // 0x12 as blue.
    const QColor mixed = QColor::fromRgb(ui::ToQRgb(0x00123456));
    EXPECT_EQ(mixed.red(), 0x56);
    EXPECT_EQ(mixed.green(), 0x34);
    EXPECT_EQ(mixed.blue(), 0x12);
    EXPECT_EQ(ui::FromQRgb(qRgb(0x56, 0x34, 0x12)), 0x00123456u);
}

TEST(Colors, RoundTripKeepsEveryChannel) {
    for (ui::TColor c : {0x000000u, 0xFFFFFFu, 0x010203u, 0xFE00FFu, 0x7F8081u, 0x00FFFFu})
        EXPECT_EQ(ui::FromQRgb(ui::ToQRgb(c)), c) << std::hex << c;
}

TEST(StrToInt, AcceptsDecimalOnly) {
    // A leading zero must not select octal, so "010" is 10. The minimum is written as a
    // subtraction because 2147483648 does not fit an int.
    const struct {
        const char* text;
        int value;
    } good[] = {
        {"0", 0},       {"08", 8},          {"010", 10},          {"-5", -5},
        {"255", 255},   {"-0", 0},          {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : good) EXPECT_EQ(ui::StrToInt(c.text), c.value) << c.text;

    // Covers one past each int limit, and a number too long even for 64 bits.
    for (const char* text : {"", " 1", "1 ", "0x10", "1a", "+", "-", "$10", "1.0", "1,0",
                             "2147483648", "-2147483649", "99999999999999999999"})
        EXPECT_THROW(ui::StrToInt(text), ui::EConvertError) << '"' << text << '"';
}

TEST(StrToInt, DefaultStandsInForBadText) {
    EXPECT_EQ(ui::StrToIntDef("12", -1), 12);
    EXPECT_EQ(ui::StrToIntDef("1 2", -1), -1);
}

TEST(IntToStr, NoLeadingZeros) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "0"}, {8, "8"}, {10, "10"}, {-5, "-5"}, {255, "255"}, {1000, "1000"}};
    for (const auto& c : cases) EXPECT_EQ(ui::IntToStr(c.value), c.text);
}

TEST(Hex, ByteToTwoUpperCaseDigitsAndBack) {
    const struct {
        std::uint8_t value;
        const char* text;
    } cases[] = {{0x00, "00"}, {0x05, "05"}, {0x0A, "0A"}, {0x80, "80"}, {0xAB, "AB"}, {0xFF, "FF"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ui::ByteToHex(c.value), c.text);
        EXPECT_EQ(ui::HexToByte(c.text), c.value) << c.text;
    }
    EXPECT_EQ(ui::HexToByte("ab"), 0xAB);
    EXPECT_EQ(ui::HexToByte("fF"), 0xFF);
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(ui::HexToByte(ui::ByteToHex(static_cast<std::uint8_t>(v))), v);

    // Length alone is not enough: " F", "-1" and "0x" have two characters but must still be
    // refused.
    for (const char* text : {"", "0", "123", "G0", "0g", " F", "F ", "-1", "0x"})
        EXPECT_THROW(ui::HexToByte(text), ui::EConvertError) << '"' << text << '"';
}

}  // namespace
