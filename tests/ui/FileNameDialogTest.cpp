// What a file dialog shows follows what it would do with the name typed: its accept button is
// enabled exactly where Return would act (enter a folder, take a file, or say why not), and its list
// highlights no row but the one Return would take or enter. Typed as the user types, one key at a
// time into the dialog's window.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <string>
#include <vector>

#include "support/SyntheticRom.h"
#include "support/Wait.h"
#include "ui/FileNameDialog.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

struct Row {
    const char* name;
    bool save;
    std::string typed;  // into the empty field
    bool enabled;       // the accept button
    std::vector<std::string> highlighted = {};
    const char* clicked = "";  // a row clicked in the list before anything is typed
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
    {"save, a folder's name", true, "bdir", true},
    {"save, a user who is not there", true, "~nosuchuser", true},
    {"load, the field empty", false, "", false},
    {"load, blanks", false, "  ", false},
    {"load, a file's name", false, "bank.nes", true, {"bank.nes"}},
    {"load, a name with a quote inside", false, "my\"bank.nes", true},
    {"load, a name of 300 characters", false, kLong, true},
    {"load, a folder clicked, the field empty", false, "", true, {"bdir"}, "bdir"},
};

std::vector<std::string> Highlighted(const QAbstractItemView& list) {
    std::vector<std::string> names;
    for (const QModelIndex& row : list.selectionModel()->selectedRows())
        names.push_back(row.data().toString().toStdString());
    return names;
}

TEST(FileNameDialog, TheButtonAndTheHighlightedRowFollowWhatReturnWouldDo) {
    const std::string here = TempPath("file-name-dialog");
    fs::create_directories(here + "/bdir");
    for (const char* file : {"b.nes", "bank.nes"}) WriteFile(here + "/" + file, MakeSyntheticRom(), 16);
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        ui::FileNameDialog dialog(nullptr, r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen,
                                  QString::fromStdString(here));
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* button =
            box ? box->button(r.save ? QDialogButtonBox::Save : QDialogButtonBox::Open) : nullptr;
        auto* model = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
        ASSERT_TRUE(field && list && button && model);
        dialog.show();
        ASSERT_TRUE(WaitActive(&dialog));
        ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == field; },
                            "the name field to have the keyboard"));
        ASSERT_TRUE(WaitFor([&] { return model->rowCount(list->rootIndex()) == 3; },
                            "the list to hold the 3 entries"));
        if (*r.clicked) {
            // The list sorts itself once it holds the folder's entries, folders first; a click aimed
            // before that hit the row that took the folder's place.
            const QPersistentModelIndex row =
                model->index(QDir(QString::fromStdString(here)).filePath(QString::fromUtf8(r.clicked)));
            ASSERT_TRUE(WaitFor(
                [&] { return row.row() == 0 && list->viewport()->rect().contains(list->visualRect(row)); },
                "the folder's row sorted first and in sight"));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
        }
        for (const char c : r.typed) QTest::keyClick(dialog.windowHandle(), c);
        EXPECT_EQ(field->text().toStdString(), r.typed);
        EXPECT_EQ(button->isEnabled(), r.enabled);
        EXPECT_EQ(Highlighted(*list), r.highlighted);
    }
}

}  // namespace
