// The editor's message boxes as the user meets them on the X server's screen, for the tests of
// where they open and what they show: a save or a load refused, with the file's name in the box.
#pragma once
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "support/WhileUp.h"
#include "ui/Application.h"
#include "x11/XServer.h"

namespace testing_support {

// A file the user names in Files' dialog and the message the editor answers with.
struct Refusal {
    const char* what;
    const char* item;  // the entry of Files
    std::string name;  // the file's name in a fresh folder, as the dialog hands it on
    // Bytes of a file of that name written before the load; none for a save.
    std::size_t length;
    // The message for the file's path.
    std::function<std::string(const std::string&)> message;
};

// 300 letters, no blank or slash among them: more than a file system takes for a name.
inline std::string LongName() {
    std::string name;
    for (int i = 0; i < 300; ++i) name += static_cast<char>('a' + i % 26);
    return name;
}

// Save ROM given a name of 300 letters: the name is too long.
inline Refusal TooLongToSave() {
    return {"a 300-letter name for Save ROM", "SaveROM1", LongName() + ".nes", 0,
            [](const std::string& path) { return "Cannot save \"" + path + "\": the name is too long."; }};
}

// Load ROM of a file of 85 characters' name that holds too few bytes.
inline Refusal TooShortToLoad() {
    return {"an 85-character name of a file too short for Load ROM", "LoadROM2",
            "monster_party_doors_palettes_and_enemy_hacks_for_the_last_rounds_final_2026_12_18.nes", 1000,
            [](const std::string& path) {
                return "Cannot open \"" + path + "\": it holds 1,000 bytes; a ROM image has 262,160.";
            }};
}

// The refusal's message box as the user meets it: an editor holding an image, the case's entry of
// Files, and the case's name as its dialog's answer; the message box is the editor's own. Once the
// window is shown, `shown(editor)` runs, where there is one; once the server shows the box,
// `check(editor, box, message)` runs in its loop, and the box is closed.
inline void InTheMessageBox(const Refusal& r, const std::function<void(Editor&)>& shown,
                            const std::function<void(Editor&, QMessageBox*, const std::string&)>& check) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ASSERT_EQ(ed.errors.size(), 0u);
    ASSERT_TRUE(WaitShown(&ed.Window()));
    if (shown) {
        ASSERT_NO_FATAL_FAILURE(shown(ed));
    }
    static int n = 0;
    const std::string path = TempPath("refused" + std::to_string(++n) + "/" + r.name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (r.length > 0) {
        WriteFile(path, MakeSyntheticRom(), r.length);
        ed.openAnswer = path;
    } else {
        ed.saveAnswer = path;
    }
    ui::AppServices().ShowError = ui::DesktopServices().ShowError;
    const std::string message = r.message(path);
    ASSERT_TRUE(WhileUp<QMessageBox>([&] { ed.Menu(r.item); }, [&](QMessageBox* box) { check(ed, box, message); }));
}

// Every character of `message` shows whole in `box`: its text label holds the message, broken into
// lines at most, and lies within the box, and every line of it, each glyph's ink included, lies
// within the label's contents as the label lays the text out.
inline void ExpectWholeText(QMessageBox* box, const std::string& message) {
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr) << "the box has no text label";
    const QString shown = label->text();
    // Only blanks and line breaks may stand otherwise where a line ends.
    const auto bare = [](QString s) {
        s.remove(QLatin1Char(' '));
        s.remove(QLatin1Char('\n'));
        return s;
    };
    EXPECT_EQ(bare(shown).toStdString(), bare(QString::fromStdString(message)).toStdString());
    EXPECT_TRUE(box->rect().contains(label->geometry()))
        << "the label lies at " << Text(label->geometry()) << ", past the box, " << Text(box->rect());
    const QRect contents = label->contentsRect();
    // The text laid out in the label's width as the label lays it out: in lines of its own, wrapped
    // at blanks where the label wraps.
    QString text = shown;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label->font(), const_cast<QLabel*>(label));
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const QFontMetricsF metrics(label->font(), label);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(contents.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        // Where the glyphs' ink reaches, and where the next glyph would stand.
        const QRectF ink = metrics.boundingRect(part);
        const qreal reach = std::max(ink.right(), metrics.horizontalAdvance(part));
        EXPECT_LE(reach, contents.width())
            << "the line \"" << part.toStdString() << "\" reaches " << reach << " of a label " << contents.width()
            << " wide";
    }
    layout.endLayout();
    EXPECT_LE(std::ceil(height), contents.height())
        << "the text is " << height << " high in a label " << contents.height() << " high";
}

}  // namespace testing_support
