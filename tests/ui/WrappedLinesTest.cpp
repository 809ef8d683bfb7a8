// How a message box breaks its text into lines that fit its width: at the last blank or after the
// last slash that lets a line fit, anywhere in a word or name too long for a line of its own, and
// never within a character. Measured in a fixed-width font, a width of so many characters.
#include <string>

#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "ui/MessageBox.h"

namespace {

struct Row {
    const char* what;
    const char* text;  // UTF-8
    int characters;    // the width: so many characters of the font
    const char* lines;  // the lines, each ended by "|" but the last
};

const Row kRows[] = {
    {"a text that fits stays one line", "Cannot open the file.", 40, "Cannot open the file."},
    {"a line ends at the last blank that lets it fit", "Cannot open the file.", 12, "Cannot open|the file."},
    {"blanks where a line ends are dropped", "one   two", 4, "one|two"},
    {"a path wraps after the last slash that lets a line fit", "/home/me/roms/x.nes", 10, "/home/me/|roms/x.nes"},
    {"a name too long for a line is cut where the line is full, after its folder's slash",
     "\"/tmp/abcdefghijklmnop.nes\": too long", 10, "\"/tmp/|abcdefghij|klmnop.nes|\": too|long"},
    {"a word too long for a line starts a line of its own", "the file abcdefghijklmnopqrstuvwxyz", 12,
     "the file|abcdefghijkl|mnopqrstuvwx|yz"},
    {"the text's own line breaks stay", "a\nb c", 10, "a|b c"},
    {"a line holds one character at least", "abc", 0, "a|b|c"},
    {"a letter and its accent stay together", "e\xcc\x81" "e\xcc\x81" "e\xcc\x81", 2,
     "e\xcc\x81" "e\xcc\x81|e\xcc\x81"},
};

TEST(WrappedLines, BreakAtBlanksAfterSlashesElseAnywhereButWithinACharacter) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    ASSERT_TRUE(QFontInfo(font).fixedPitch()) << "a fixed-width font: " << QFontInfo(font).family().toStdString();
    const qreal cell = metrics.horizontalAdvance(QLatin1Char('x'));
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        // A pixel to spare for the glyphs' ink, which the font measures in whole pixels.
        const qreal width = row.characters * cell + 1;
        const QStringList lines = ui::WrappedLines(QString::fromUtf8(row.text), font, width);
        EXPECT_EQ(lines.join(QLatin1Char('|')).toStdString(), row.lines);
    }
}

}  // namespace
