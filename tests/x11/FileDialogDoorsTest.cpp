// Runs at scale factors 1 and 2, in a real X server with no window manager: the doors of the file
// dialogs. Every control of the Save and the Load dialog that can have the keyboard or a click,
// found by walking the dialog's children (the name field's completion list besides), meets every
// kind of input a user gives it: a printable key, Space, Backspace, Delete, F2, a paste, an input
// method's text, Return, a double click and a drag onto a folder's row. The table says where each
// goes, one row per door: into the name field, to the rule (a decision taken), up a folder, the
// control's own work, nowhere, or the dialog closed. No door changes a file on disk: a decision
// only names one. A control the walk finds without a row fails the test, so that a door Qt adds
// is seen.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/Folders.h"
#include "support/SyntheticRom.h"
#include "ui/FileNameDialog.h"
#include "x11/FileDialogInput.h"
#include "x11/FileDialogRows.h"
#include "x11/XServer.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The kinds of input, in the order of a row's doors.
enum class In { Key, Space, Backspace, Delete, F2, Paste, Ime, Return, DoubleClick, Drag };
constexpr const char* kInputs[] = {"a printable key", "Space",  "Backspace", "Delete",       "F2",
                                   "a paste",         "an input method's text", "Return", "a double click",
                                   "a drag onto a folder's row"};
constexpr std::size_t kKinds = std::size(kInputs);

// Where an input goes.
enum class Goes {
    // The name field shows `text` and has the keyboard; nothing decided.
    Field,
    // The rule decides (once, or more for two clicks), with the field's text as the user sees it.
    Rule,
    // The dialog shows the folder above; nothing decided.
    Up,
    // The control does its own work (a list of its own opened, a view switched, a row chosen, a
    // place gone to); nothing decided, the dialog open.
    Own,
    // Nothing changes: the field's text, the folder shown; nothing decided, the dialog open.
    Nowhere,
    // As Nowhere, and the control keeps the keyboard.
    Kept,
    // The dialog closes, taking no file; nothing decided.
    Closes,
    // The control is greyed and takes no input.
    Shut,
};

struct Door {
    Goes goes;
    const char* text = "";  // for Field: what the field shows
};

// A control, by the name the walk gives it, and where each kind of input goes there. Before the
// input the field shows "seed", except in the views, where the row ba.nes was clicked (the field
// then shows "ba.nes"), and in the completion list, opened by "ba" typed into the empty field.
struct Row {
    const char* control;
    std::array<Door, kKinds> doors;
    // Greyed at times, taking no input then: back, once the dialog has opened in the folder it
    // showed last.
    bool greyedAtTimes = false;
};

using enum Goes;
// A greyed control's row.
constexpr std::array<Door, kKinds> AllShut() {
    std::array<Door, kKinds> doors{};
    for (Door& d : doors) d.goes = Shut;
    return doors;
}

const Row kRows[] = {
    {"fileNameEdit",
     {{{Field, "seedk"}, {Field, "seed "}, {Field, "see"}, {Field, "seed"}, {Field, "seed"}, {Field, "seedpasted"},
       {Field, "seed\u00e9"}, {Rule}, {Nowhere}, {Nowhere}}}},
    {"completion",
     {{{Field, "bak"}, {Field, "ba "}, {Field, "b"}, {Field, "ba"}, {Field, "ba"}, {Field, "bapasted"},
       {Field, "ba\u00e9"}, {Rule}, {Own}, {Own}}}},
    // Text goes to the field as a new name; Space stays the view's; Backspace goes up; Return and a
    // double click activate a row (the double click the folder bdir's); Delete, F2 and a drag of a
    // file onto a folder's row leave the files as they are.
    {"listView",
     {{{Field, "k"}, {Kept}, {Up}, {Kept}, {Kept}, {Field, "pasted"}, {Field, "\u00e9"}, {Rule}, {Rule}, {Kept}}}},
    {"treeView",
     {{{Field, "k"}, {Kept}, {Up}, {Kept}, {Kept}, {Field, "pasted"}, {Field, "\u00e9"}, {Rule}, {Rule}, {Kept}}}},
    {"lookInCombo",
     {{{Field, "k"}, {Own}, {Nowhere}, {Nowhere}, {Nowhere}, {Field, "pasted"}, {Field, "\u00e9"}, {Rule}, {Own},
       {Own}}}},
    {"sidebar",
     {{{Field, "k"}, {Own}, {Nowhere}, {Nowhere}, {Nowhere}, {Field, "pasted"}, {Field, "\u00e9"}, {Rule}, {Own},
       {Own}}}},
    // Back goes to the folder the dialog showed before it was set to open in its own; forward is
    // greyed while there is none to go forward to, New Folder always.
    {"backButton",
     {{{Nowhere}, {Own}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Rule}, {Own}, {Own}}},
     true},
    {"forwardButton", AllShut()},
    {"newFolderButton", AllShut()},
    {"toParentButton",
     {{{Nowhere}, {Up}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Rule}, {Own}, {Own}}}},
    {"listModeButton",
     {{{Nowhere}, {Own}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Rule}, {Own}, {Own}}}},
    {"detailModeButton",
     {{{Nowhere}, {Own}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Rule}, {Own}, {Own}}}},
    {"fileTypeCombo",
     {{{Nowhere}, {Own}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Rule}, {Own}, {Own}}}},
    {"accept", {{{Nowhere}, {Rule}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Rule}, {Rule}, {Nowhere}}}},
    {"cancel",
     {{{Nowhere}, {Closes}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Nowhere}, {Closes}, {Closes}, {Nowhere}}}},
};

// The name the walk gives a control: its object name, or the button box's role for its buttons.
std::string NameOf(const QWidget* w) {
    if (const auto* box = qobject_cast<const QDialogButtonBox*>(w->parentWidget())) {
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        const QDialogButtonBox::ButtonRole role = button ? box->buttonRole(const_cast<QAbstractButton*>(button))
                                                         : QDialogButtonBox::InvalidRole;
        if (role == QDialogButtonBox::AcceptRole) return "accept";
        if (role == QDialogButtonBox::RejectRole) return "cancel";
    }
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
}

// Every control of `dialog` that can have the keyboard or a click, by name: each that takes the
// keyboard in any way, in the dialog's own window, and the name field's completion list.
std::map<std::string, QWidget*> Controls(QFileDialog* dialog) {
    std::map<std::string, QWidget*> controls;
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (w->window() == dialog && w->focusPolicy() != Qt::NoFocus) controls[NameOf(w)] = w;
    if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); field && field->completer())
        controls["completion"] = field->completer()->popup();
    return controls;
}

// A file's bytes and the time it was last written, and every folder, below a root.
struct Disk {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    std::vector<std::string> folders;
    bool operator==(const Disk&) const = default;
};

Disk Read(const std::string& root) {
    Disk disk;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        if (entry.is_directory()) {
            disk.folders.push_back(path);
        } else {
            std::ifstream in(path, std::ios::binary);
            disk.files[path] = {std::string(std::istreambuf_iterator<char>(in), {}), fs::last_write_time(path)};
        }
    }
    std::sort(disk.folders.begin(), disk.folders.end());
    return disk;
}

class FileDialogDoors : public RealX, public ::testing::WithParamInterface<std::tuple<bool, std::size_t>> {
protected:
    // The centre of the row `name` of the view the dialog shows, on the screen; none where the row
    // never settles in sight.
    std::optional<QPoint> RowAt(QFileDialog* dialog, const QString& name) {
        QAbstractItemView* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        if (!view || !view->isVisible()) view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!view) return std::nullopt;
        EXPECT_TRUE(RowsSettled(view));
        const auto* model = qobject_cast<const QFileSystemModel*>(view->model());
        const QModelIndex row = model->index(QDir(dialog->directory()).absoluteFilePath(name));
        if (!row.isValid() || !WaitFor([&] { return view->viewport()->rect().contains(view->visualRect(row)); },
                                       "the row of " + name.toStdString() + " in sight"))
            return std::nullopt;
        return OnScreen(view->viewport(), view->visualRect(row).center());
    }

    // Where and when a step last pressed a button.
    PressesApart apart_;
};

// Every control the walk finds in either dialog has a row, and every row's control is there.
TEST_F(FileDialogDoors, EveryControlOfBothDialogsHasARow) {
    Editor ed;
    ASSERT_TRUE(WaitShown(&ed.Window()));
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Save" : "Load");
        ui::FileNameDialog dialog(&ed.Window(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen,
                                  QString::fromStdString(TempPath("doors-walk")));
        dialog.show();
        ASSERT_TRUE(WaitShown(&dialog));
        std::map<std::string, QWidget*> found = Controls(&dialog);
        for (const Row& r : kRows) {
            EXPECT_TRUE(found.contains(r.control)) << "the dialog has no control " << r.control;
            found.erase(r.control);
        }
        for (const auto& [name, w] : found)
            ADD_FAILURE() << "a door without a row: " << name << " (" << w->metaObject()->className() << ")";
    }
}

TEST_P(FileDialogDoors, EachInputGoesWhereItsRowSays) {
    const auto [save, index] = GetParam();
    const Row& r = kRows[index];
    Editor ed;
    ed.Window().setGeometry(200, 100, 900, 700);
    ASSERT_TRUE(WaitShown(&ed.Window()));
    const std::string root = TempPath(std::string("doors-") + r.control + (save ? "-save" : "-load"));
    const std::string here = root + "/a/here";
    fs::create_directories(here + "/bdir");
    const HomeFolder home(root + "/home");
    fs::create_directories(root + "/home");
    const rom::RomImage image = MakeSyntheticRom();
    for (const char* f : {"ba.nes", "bank.nes", "bdir/bdir.nes"}) WriteFile(here + "/" + f, image, image.size());

    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        const In input = static_cast<In>(kind);
        const Door& door = r.doors[kind];
        SCOPED_TRACE(std::string(save ? "Save, " : "Load, ") + kInputs[kind] + " in " + r.control);
        const Disk before = Read(root);
        ui::FileNameDialog dialog(&ed.Window(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen,
                                  QString::fromStdString(here));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setViewMode(std::string(r.control) == "treeView" ? QFileDialog::Detail : QFileDialog::List);
        int decisions = 0;
        ui::FileNameDialog::decisionInputs = [&](const ui::FileNameInput&) { ++decisions; };
        dialog.show();
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(field);
        ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == field; }, "the name field to have the keyboard"));
        QWidget* control = Controls(&dialog)[r.control];
        ASSERT_TRUE(control) << "no control " << r.control;
        if (door.goes == Shut || (r.greyedAtTimes && !control->isEnabled())) {
            EXPECT_FALSE(control->isEnabled()) << r.control << " takes input";
            ui::FileNameDialog::decisionInputs = nullptr;
            continue;
        }

        // The keyboard in the control, as the row says.
        const std::string control_ = r.control;
        const bool view = control_ == "listView" || control_ == "treeView";
        if (view) {
            const std::optional<QPoint> at = RowAt(&dialog, QStringLiteral("ba.nes"));
            ASSERT_TRUE(at);
            apart_.Before(*at);
            x.Click(at->x(), at->y());
            apart_.Pressed(*at);
            ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == control && field->text() == "ba.nes"; },
                                "the row ba.nes clicked"));
        } else if (control_ == "completion") {
            // The list completes from the rows the dialog has read of the folder: typed before they
            // are in, "ba" opens no list.
            ASSERT_TRUE(RowsSettled(dialog.findChild<QListView*>(QStringLiteral("listView"))));
            x.Type("ba");
            ASSERT_TRUE(WaitFor([&] { return control->isVisible() && field->text() == "ba"; },
                                "the completion list open under \"ba\""));
        } else {
            field->setText(QStringLiteral("seed"));
            if (control != field) {
                control->setFocus(Qt::OtherFocusReason);
                ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == control; },
                                    "the keyboard in " + control_));
            }
        }
        const QString shown = dialog.directory().absolutePath();
        const QString text = field->text();

        // A question or another window of Qt's own is a door of its own, which no row allows: it is
        // told and closed as it opens, so that its loop holds no wait.
        std::string opened;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &dialog) {
                opened = modal->windowTitle().toStdString();
                modal->close();
            }
        });
        guard.start(10);

        // The input.
        const auto key = [&](auto give) {
            const Handled released(QEvent::KeyRelease);
            give();
            EXPECT_TRUE(WaitFor([&] { return released.count > 0; }, "the key's release handled"));
        };
        // Where a mouse input aims: in a view, the row `name`; in the completion list, its first
        // entry; elsewhere, the control's centre.
        const auto Aim = [&](const QString& name) -> std::optional<QPoint> {
            if (view) return RowAt(&dialog, name);
            if (control_ == "completion") {
                auto* popup = static_cast<QAbstractItemView*>(control);
                return OnScreen(popup->viewport(), popup->visualRect(popup->model()->index(0, 0)).center());
            }
            return OnScreen(control, control->rect().center());
        };
        switch (input) {
        case In::Key: key([&] { x.Type("k"); }); break;
        case In::Space: key([&] { x.Type(" "); }); break;
        case In::Backspace: key([&] { x.Press(XServer::Key::Backspace); }); break;
        case In::Delete: key([&] { x.Press(XServer::Key::Delete); }); break;
        case In::F2: key([&] { x.Press(XServer::Key::F2); }); break;
        case In::Return: key([&] { x.Press(XServer::Key::Return); }); break;
        case In::Paste:
            QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
            key([&] { x.Paste(); });
            break;
        case In::Ime: {
            // As an input method hands its text to the control that has the keyboard.
            QInputMethodEvent composed;
            composed.setCommitString(QStringLiteral("\u00e9"));
            if (QObject* to = QGuiApplication::focusObject()) QCoreApplication::sendEvent(to, &composed);
            QApplication::processEvents();
            break;
        }
        case In::DoubleClick: {
            const std::optional<QPoint> aim = Aim(QStringLiteral("bdir"));
            ASSERT_TRUE(aim);
            const QPoint at = *aim;
            apart_.Before(at);
            const Handled released(QEvent::MouseButtonRelease);
            x.Clicks({at, at});
            apart_.Pressed(at);
            EXPECT_TRUE(WaitFor([&] { return released.count >= 2; }, "the double click handled"));
            break;
        }
        case In::Drag: {
            const std::optional<QPoint> start = Aim(QStringLiteral("ba.nes"));
            ASSERT_TRUE(start);
            const QPoint from = *start;
            const std::optional<QPoint> onto = RowAt(&dialog, QStringLiteral("bdir"));
            ASSERT_TRUE(onto);
            apart_.Before(from);
            const Handled pressed(QEvent::MouseButtonPress);
            x.Drag(from, *onto);
            apart_.Pressed(from);
            // A drag Qt carries out ends in a drop that takes the release; Qt counts the button up
            // once it has read it.
            EXPECT_TRUE(WaitFor([&] { return pressed.count > 0 && QGuiApplication::mouseButtons() == Qt::NoButton; },
                                "the drag ended"));
            break;
        }
        }
        QApplication::processEvents();

        guard.stop();
        EXPECT_EQ(opened, "") << "a window of Qt's own opened";
        ClosePopups();

        // Where it went.
        const QString now = dialog.isVisible() ? dialog.directory().absolutePath() : shown;
        switch (door.goes) {
        case Field:
            EXPECT_TRUE(dialog.isVisible()) << "the dialog closed";
            EXPECT_EQ(field->text().toStdString(), std::string(door.text));
            EXPECT_EQ(QApplication::focusWidget(), field) << "the keyboard is not in the name field";
            EXPECT_EQ(decisions, 0);
            EXPECT_EQ(now, shown);
            break;
        case Rule:
            EXPECT_GE(decisions, 1) << "the rule was never asked";
            break;
        case Up:
            EXPECT_TRUE(dialog.isVisible()) << "the dialog closed";
            EXPECT_EQ(now.toStdString(), QFileInfo(shown).absolutePath().toStdString());
            EXPECT_EQ(decisions, 0);
            break;
        case Own:
            EXPECT_EQ(decisions, 0);
            EXPECT_FALSE(dialog.Chosen()) << "the dialog took a file";
            break;
        case Nowhere:
        case Kept:
            if (door.goes == Kept) {
                EXPECT_EQ(QApplication::focusWidget(), control) << "the control lost the keyboard";
            }
            EXPECT_TRUE(dialog.isVisible()) << "the dialog closed";
            EXPECT_EQ(field->text(), text);
            EXPECT_EQ(now, shown);
            EXPECT_EQ(decisions, 0);
            break;
        case Closes:
            EXPECT_FALSE(dialog.isVisible()) << "the dialog stayed open";
            EXPECT_FALSE(dialog.Chosen()) << "the dialog took a file";
            EXPECT_EQ(decisions, 0);
            break;
        case Shut:
            break;
        }
        ui::FileNameDialog::decisionInputs = nullptr;
        dialog.close();
        // No file was written, made, moved or taken away.
        EXPECT_TRUE(Read(root) == before) << "a file changed on disk";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, FileDialogDoors,
                         ::testing::Combine(::testing::Bool(), ::testing::Range<std::size_t>(0, std::size(kRows))),
                         [](const ::testing::TestParamInfo<std::tuple<bool, std::size_t>>& info) {
                             std::string name = std::string(std::get<0>(info.param) ? "Save_" : "Load_") +
                                                kRows[std::get<1>(info.param)].control;
                             return name;
                         });

}  // namespace
