// The file chooser as the user meets it without X: what it shows follows what it would do with the
// name typed (its accept button is enabled exactly where Return would act, and its list highlights
// no row but the one Return would take or enter, painted so at once), and a key that gives text
// goes to the name field whatever modifier gives it, from wherever the keyboard is. Typed as the
// user types, one key at a time into the dialog's window.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <string>
#include <vector>

#include "support/SyntheticRom.h"
#include "support/Wait.h"
#include "ui/FileChooser.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// A folder of two files and a folder.
std::string MakeFolder(const std::string& name) {
    const std::string here = TempPath(name);
    fs::create_directories(here + "/bdir");
    for (const char* file : {"b.nes", "bank.nes"}) WriteFile(here + "/" + file, MakeSyntheticRom(), 16);
    return here;
}

// The dialog's parts, found by name as a user's tools would find them.
struct Parts {
    QLineEdit* field;
    QAbstractItemView* list;
    QPushButton* button;
    QFileSystemModel* model;
};

Parts Open(ui::FileChooser& dialog, bool save) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* button = box ? box->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open) : nullptr;
    auto* model = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
    EXPECT_TRUE(field && list && button && model);
    if (!field || !list || !button || !model) return {};
    dialog.show();
    EXPECT_TRUE(WaitActive(&dialog));
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == field; }, "the name field to have the keyboard"));
    EXPECT_TRUE(WaitFor([&] { return model->rowCount(list->rootIndex()) == 3; }, "the list to hold the 3 entries"));
    return {field, list, button, model};
}

// The row of `name` once the list has sorted itself (folders first) and shows it.
QPersistentModelIndex RowOf(const Parts& p, const std::string& here, const char* name, int at) {
    const QPersistentModelIndex row = p.model->index(QDir(QString::fromStdString(here)).filePath(QString::fromUtf8(name)));
    EXPECT_TRUE(WaitFor([&] { return row.row() == at && p.list->viewport()->rect().contains(p.list->visualRect(row)); },
                        std::string(name) + "'s row sorted into place and in sight"));
    return row;
}

struct Row {
    const char* name;
    bool save;
    std::string typed;  // into the empty field
    bool enabled;       // the accept button
    std::vector<std::string> highlighted = {};
    const char* clicked = "";  // a row clicked in the list before anything is typed
    const char* label = "";    // the accept button's label, where it is not Save's or Open's own
};

const std::string kLong(300, 'x');

const Row kRows[] = {
    {"save, the field empty", true, "", false},
    {"save, blanks", true, "   ", false},
    {"save, //", true, "//", false},
    {"save, quotes around nothing", true, "\"\"", false},
    {"save, a new name", true, "bank2", true},
    {"save, a name of 300 characters", true, kLong, true},
    {"save, a file's name without its extension", true, "bank", true, {"bank.nes"}},
    {"save, a name with a quote inside", true, "my\"bank", true},
    {"save, a name before a name in quotes", true, "x \"b.nes\"", true},
    {"save, two names in quotes", true, "\"a.nes\" \"b.nes\"", true},
    {"save, a folder's name", true, "bdir", true, {"bdir"}, "", "&Open"},
    {"save, a pattern", true, "*.nes", true},
    {"save, a user who is not there", true, "~nosuchuser", true},
    {"load, the field empty", false, "", false},
    {"load, blanks", false, "  ", false},
    {"load, a file's name", false, "bank.nes", true, {"bank.nes"}},
    {"load, a name with a quote inside", false, "my\"bank.nes", true},
    {"load, a name of 300 characters", false, kLong, true},
    {"load, a pattern", false, "b?nk*", true},
    {"load, a folder clicked, the field empty", false, "", true, {"bdir"}, "bdir"},
    {"save, a file clicked", true, "", true, {"bank.nes"}, "bank.nes"},
};

std::vector<std::string> Highlighted(const QAbstractItemView& list) {
    std::vector<std::string> names;
    for (const QModelIndex& row : list.selectionModel()->selectedRows())
        names.push_back(row.data().toString().toStdString());
    return names;
}

TEST(FileChooser, TheButtonAndTheHighlightedRowFollowWhatReturnWouldDo) {
    const std::string here = MakeFolder("file-chooser");
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        ui::FileChooser dialog(nullptr, r.save, QString::fromStdString(here));
        const Parts p = Open(dialog, r.save);
        ASSERT_TRUE(p.field);
        if (*r.clicked) {
            const QPersistentModelIndex row = RowOf(p, here, r.clicked, std::string(r.clicked) == "bdir" ? 0 : 2);
            QTest::mouseClick(p.list->viewport(), Qt::LeftButton, {}, p.list->visualRect(row).center());
        }
        for (const char c : r.typed) QTest::keyClick(dialog.windowHandle(), c);
        EXPECT_EQ(p.field->text().toStdString(), *r.clicked && std::string(r.clicked) != "bdir" ? r.clicked : r.typed);
        EXPECT_EQ(p.button->isEnabled(), r.enabled);
        EXPECT_EQ(Highlighted(*p.list), r.highlighted);
        EXPECT_EQ(p.button->text().toStdString(), *r.label ? r.label : r.save ? "&Save" : "&Open");
    }
}

// A row the rule lets go of is painted without its highlight at the next paint: "bank" names
// bank.nes, whose row shows the highlight; "bank2" names no row, and the row looks as before.
TEST(FileChooser, ARowLetGoOfIsPaintedPlainAtOnce) {
    const std::string here = MakeFolder("file-chooser-paint");
    ui::FileChooser dialog(nullptr, true, QString::fromStdString(here));
    const Parts p = Open(dialog, true);
    ASSERT_TRUE(p.field);
    const QPersistentModelIndex row = RowOf(p, here, "bank.nes", 2);
    const auto picture = [&] {
        const QRect at = p.list->visualRect(row).united(p.list->visualRect(row.sibling(row.row(), 3)));
        return p.list->viewport()->grab(at).toImage();
    };
    const QImage plain = picture();
    for (const char c : std::string("bank")) QTest::keyClick(dialog.windowHandle(), c);
    ASSERT_EQ(Highlighted(*p.list), std::vector<std::string>{"bank.nes"});
    EXPECT_NE(picture(), plain) << "the row named shows no highlight";
    QTest::keyClick(dialog.windowHandle(), '2');
    EXPECT_EQ(picture(), plain) << "the row let go of still shows its highlight";
}

// A key that gives text (with Shift, AltGr, the keypad's digits) typed where the list or "Look in"
// has the keyboard begins a new name in the field; a key with Ctrl, Alt or Meta is a command and
// leaves the name as it is. X reports AltGr as the group switch; other keyboards as Ctrl with Alt.
TEST(FileChooser, EveryKeyThatGivesTextBeginsTheName) {
    struct Key {
        const char* name;
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers held;
        bool names;  // the field then shows `text` alone
    };
    const Key keys[] = {
        {"a letter", Qt::Key_A, "a", Qt::NoModifier, true},
        {"a capital", Qt::Key_A, "A", Qt::ShiftModifier, true},
        {"AltGr and a, as X reports it", Qt::Key_A, "\u0105", Qt::GroupSwitchModifier, true},
        {"AltGr and q on a German layout, as X reports it", Qt::Key_At, "@", Qt::GroupSwitchModifier, true},
        {"AltGr and l, as Ctrl with Alt", Qt::Key_L, "\u0142", Qt::ControlModifier | Qt::AltModifier, true},
        {"a keypad digit", Qt::Key_2, "2", Qt::KeypadModifier, true},
        {"a keypad digit with Shift", Qt::Key_2, "2", Qt::KeypadModifier | Qt::ShiftModifier, true},
        {"Ctrl and a", Qt::Key_A, "\x01", Qt::ControlModifier, false},
        {"Alt and x", Qt::Key_X, "x", Qt::AltModifier, false},
        {"Meta and x", Qt::Key_X, "x", Qt::MetaModifier, false},
        {"Space", Qt::Key_Space, " ", Qt::NoModifier, false},
    };
    const std::string here = MakeFolder("file-chooser-keys");
    for (const char* where : {"list", "Look in"}) {
        for (const Key& k : keys) {
            SCOPED_TRACE(std::string(where) + ", " + k.name);
            ui::FileChooser dialog(nullptr, true, QString::fromStdString(here));
            const Parts p = Open(dialog, true);
            ASSERT_TRUE(p.field);
            const QPersistentModelIndex row = RowOf(p, here, "bank.nes", 2);
            QTest::mouseClick(p.list->viewport(), Qt::LeftButton, {}, p.list->visualRect(row).center());
            ASSERT_EQ(p.field->text(), QStringLiteral("bank.nes"));
            if (std::string(where) == "Look in") {
                auto* lookIn = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
                ASSERT_TRUE(lookIn);
                lookIn->setFocus(Qt::TabFocusReason);
            }
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(focused && focused != p.field);
            QTest::sendKeyEvent(QTest::Press, focused, k.key, QString::fromUtf8(k.text), k.held);
            QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), k.key, QString::fromUtf8(k.text), k.held);
            EXPECT_EQ(p.field->text().toStdString(), k.names ? k.text : "bank.nes");
            EXPECT_EQ(QApplication::focusWidget() == p.field, k.names);
        }
    }
}

}  // namespace
