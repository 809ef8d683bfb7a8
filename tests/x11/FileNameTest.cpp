// Runs at scale factors 1 and 2, in a real X server with no window manager: the name the user types
// or pastes into a file dialog's name field, as fast as the keys come, with Return pressed at once,
// is the file saved or loaded. The folder holds the loaded file and files whose names share the
// typed name's beginning, so that Qt's own completion selects their rows in the dialog's list on the
// way; none of them is written, and none is loaded in the name's stead. A file clicked in the list
// puts its name in the field and is the one taken.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFileSystemModel>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "ui/Application.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

// How the name reaches the field, and what happened in the dialog meanwhile.
enum class Way {
    // One key at a time with no pause, all sent before the program answers the first.
    Typed,
    // Ctrl+V, the name on the clipboard.
    Pasted,
    // Typed while the program counts no window as the active one, though the X server sends the keys
    // to the dialog: without a window manager, on a busy machine, the server's focus and Qt's active
    // window part for a while. Qt's dialog then took each row its completion selected on the way
    // ("b", with a save's default suffix, names the loaded "b.nes"; "ba.nes", on the way to
    // "ba.nes-2.nes", names "ba.nes") for a name the user chose, wrote it into the field over what
    // was typed, and answered with that row.
    TypedInactive,
    // Typed, then a row of the list selected behind the field before Return, as a drag with a button
    // the program still counts as held would leave it: Qt answers with a selected row before the
    // name typed.
    TypedOverASelectedRow,
    // The file clicked in the dialog's list, which puts its name in the field.
    Clicked,
};

struct Case {
    const char* name;
    bool save;          // Save ROM; else Load ROM
    Way way;
    const char* typed;  // the name typed, after the case's folder; the file's name clicked
    const char* file;   // the file written or loaded
};

const Case kCases[] = {
    {"save, typed", true, Way::Typed, "bank2", "bank2.nes"},
    {"save, typed with the extension", true, Way::Typed, "bank2.nes", "bank2.nes"},
    // Return while the completion list shows the files whose names go on from it.
    {"save, typed, the beginning of other names", true, Way::Typed, "ban", "ban.nes"},
    {"save, pasted", true, Way::Pasted, "bank2", "bank2.nes"},
    {"save, typed to a dialog the program counts inactive", true, Way::TypedInactive, "bank2", "bank2.nes"},
    {"save, typed over a selected row", true, Way::TypedOverASelectedRow, "bank2", "bank2.nes"},
    {"load, typed", false, Way::Typed, "ba.nes-2.nes", "ba.nes-2.nes"},
    {"load, pasted", false, Way::Pasted, "ba.nes-2.nes", "ba.nes-2.nes"},
    {"load, typed to a dialog the program counts inactive", false, Way::TypedInactive, "ba.nes-2.nes", "ba.nes-2.nes"},
    {"load, typed over a selected row", false, Way::TypedOverASelectedRow, "bank-old.nes", "bank-old.nes"},
    {"save, a file clicked in the list", true, Way::Clicked, "bank.nes", "bank.nes"},
    {"load, a file clicked in the list", false, Way::Clicked, "bank-old.nes", "bank-old.nes"},
};

// The folder's files besides the one a save makes: the loaded one first.
const char* const kFiles[] = {"b.nes", "ba.nes", "ba.nes-2.nes", "bank.nes", "bank-old.nes"};

// A file's bytes and the time it was last written.
struct Kept {
    rom::RomImage bytes;
    std::filesystem::file_time_type written;
};

class FileName : public RealX {
protected:
    // Opens the case's dialog from Files, answers it as the case says once its name field has the
    // keyboard, and returns once the dialog has closed.
    void Answer(Editor& ed, const Case& c, const std::string& folder) {
        const std::string path = folder + "/" + c.typed;
        bool answered = false;
        std::string late;
        Waiting waiting;
        waiting.For("the file dialog to come up with the keyboard in its name field");
        const auto step = [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog || answered) return;
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!field || QApplication::focusWidget() != field) return;
            answered = true;
            switch (c.way) {
            case Way::Typed:
                x.Type(path);
                break;
            case Way::Pasted:
                QGuiApplication::clipboard()->setText(QString::fromStdString(path));
                x.Paste();
                break;
            case Way::TypedInactive:
                QApplication::setActiveWindow(nullptr);
                ASSERT_EQ(QApplication::focusWidget(), nullptr);
                x.Type(path);
                break;
            case Way::Clicked: {
                // The list shown (Qt's dialog keeps a detail view or a list, as last used).
                QAbstractItemView* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
                if (!view || !view->isVisible()) view = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
                ASSERT_NE(view, nullptr);
                auto* model = qobject_cast<QFileSystemModel*>(view->model());
                ASSERT_NE(model, nullptr);
                const QModelIndex row = model->index(QString::fromStdString(folder + "/" + c.typed));
                if (!WaitFor([&] { return view->viewport()->rect().contains(view->visualRect(row)); },
                             "the file's row in sight in the dialog's list")) {
                    late = "the file's row never came into sight";
                    break;
                }
                ClickAt(view->viewport(), view->visualRect(row).center());
                if (!WaitFor([&] { return field->text() == QString::fromLatin1(c.typed); }, "the clicked file's name in the field"))
                    late = "the clicked file's name never showed in the field";
                break;
            }
            case Way::TypedOverASelectedRow: {
                x.Type(path);
                if (!WaitFor([&] { return field->text() == QString::fromStdString(path); }, "the typed name in the field")) {
                    late = "the typed name never showed in the field";
                    break;
                }
                auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
                ASSERT_NE(list, nullptr);
                auto* model = qobject_cast<QFileSystemModel*>(list->model());
                ASSERT_NE(model, nullptr);
                list->selectionModel()->select(model->index(QString::fromStdString(folder + "/" + kFiles[0])),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                ASSERT_EQ(list->selectionModel()->selectedRows().size(), 1);
                break;
            }
            }
            x.Press(XServer::Key::Return);
            waiting.For("Return to close the file dialog");
        };
        // A dialog that never takes the keyboard, or that takes Return for nothing and stays open,
        // must not hold the test: it is closed, and the case fails naming what its field shows.
        const auto said = [](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            return field ? "; its field shows \"" + field->text().toStdString() + "\"" : std::string();
        };
        EXPECT_TRUE(ThroughDialogs(
            waiting,
            [&] {
                QMetaObject::invokeMethod(&ed.Window(), [&] { ed.Menu(c.save ? "SaveROM1" : "LoadROM2"); },
                                          Qt::QueuedConnection);
            },
            step, [&] { return answered && !QApplication::activeModalWidget(); }, said));
        EXPECT_TRUE(late.empty()) << late;
        QApplication::processEvents();
    }
};

TEST_F(FileName, TheNameTypedOrPastedIsTheFileSavedOrLoaded) {
    const rom::RomImage image = MakeSyntheticRom();
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string folder = TempPath("file-name-" + std::to_string(++n));
        std::filesystem::create_directories(folder);
        // Each file's bytes differ from the others' and from the image edited below.
        std::map<std::string, Kept> kept;
        std::uint8_t mark = 1;
        for (const char* f : kFiles) {
            rom::RomImage bytes = image;
            bytes[100] = mark++;
            WriteFile(folder + "/" + f, bytes, bytes.size());
            kept[f] = {bytes, {}};
        }
        Editor ed;
        ed.openAnswer = folder + "/" + kFiles[0];
        ed.Menu("LoadROM2");
        ASSERT_EQ(ed.State().RomLoaded, 1);
        ed.State().RomImage[100] = 0xEE;
        // The real file dialogs; a refusal is kept, as the editor's test window keeps it, not shown.
        ui::AppServices() = ui::DesktopServices();
        ui::AppServices().ShowError = [&ed](const std::string& m) { ed.errors.push_back(m); };
        ed.Window().setGeometry(200, 100, 900, 700);
        ASSERT_TRUE(WaitShown(&ed.Window()));
        // The times a file was written are read once every write of the setup has settled.
        for (auto& [name, k] : kept) k.written = std::filesystem::last_write_time(folder + "/" + name);

        ASSERT_NO_FATAL_FAILURE(Answer(ed, c, folder));

        EXPECT_EQ(ed.errors.size(), 0u) << (ed.errors.empty() ? "" : ed.errors.front());
        const std::string named = folder + "/" + c.file;
        if (c.save) {
            EXPECT_TRUE(std::filesystem::exists(named) && ReadFile(named) == ed.State().RomImage)
                << c.file << " holds the image saved";
        } else {
            EXPECT_TRUE(ed.State().RomImage == kept[c.file].bytes) << "the image loaded is " << c.file << "'s";
        }
        for (const auto& [name, k] : kept) {
            if (c.save && name == c.file) continue;
            EXPECT_TRUE(ReadFile(folder + "/" + name) == k.bytes) << name << " was written";
            EXPECT_EQ(std::filesystem::last_write_time(folder + "/" + name), k.written) << name << " was written";
        }
    }
}

}  // namespace
