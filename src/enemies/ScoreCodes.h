#pragma once
#include <string>

// Points codes: the game keeps what a boss or an enemy is worth as a one-byte code, not as a
// number. No Qt.
namespace enemies {

inline constexpr int kScoreCodeCount = 256;

// The points that code c (0..255) gives; -1 for a value that is no byte.
constexpr int ScoreCodePoints(int c) {
    if (c < 0 || c > 255) return -1;
    if (c == 26 || c == 45) return 0;
    if (c == 42) return 5000;
    if (c == 43) return 500;
    if (c == 44) return 50;
    if (c > 72) return 9999990;
    // The other codes count through d x 10^k, the digit d = 1..5 outermost and the power
    // k = 6 down to 1 innermost; each run of codes starts at its own step w of that count.
    const int w = c <= 25 ? c + 5 : c <= 38 ? c - 26 : c <= 41 ? c - 14 : c - 45;
    const int digit = (w - 1) / 6 + 1;
    const int power = 7 - ((w - 1) % 6 + 1);
    int points = digit;
    for (int i = 0; i < power; ++i) points *= 10;
    return points;
}

// "5000 points" and the like; the text of a points list's entry c.
inline std::string ScoreCodeText(int c) { return std::to_string(ScoreCodePoints(c)) + " points"; }

}  // namespace enemies
