// Files > Load ROM and Save ROM through Qt's own file dialogs, answered from the keyboard as a user
// answers them: where they open, what a bare name names, and what is kept for the next start.
#include <filesystem>
#include <functional>
#include <map>
#include <vector>
#include <string>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include "ui/FileChooser.h"
#include <QFileSystemModel>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/ConfigFolder.h"
#include "support/Driver.h"
#include "support/Folders.h"
#include "support/SyntheticRom.h"
#include "ui/Application.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// What became of one file dialog.
struct DialogSeen {
    bool shown = false;       // it came up with the keyboard in its file-name field
    std::string folder;       // the folder it showed then
    std::string lastFolder;   // the folder it showed at the last key
    bool asked = false;       // a question came up over it at the last key (and was answered No)
    bool stayedOpen = false;  // it was still up after the last key (and was cancelled)
};

// Keys for AnswerDialog besides the characters typed: "\n" is Return, "\x1b" Escape.
constexpr char kReturn = '\n';
constexpr char kEscape = '\x1b';
const std::string kCancel = "\x1b";

// Chooses the menu item and answers the file dialog it brings up: once the dialog has the keyboard
// in its file-name field, does `first` where given, then presses `keys` where the keyboard is, one
// at a time. Whatever is still up after the last key is cancelled, so that the test goes on.
DialogSeen AnswerDialog(Editor& ed, const std::string& menuItem, const std::string& keys,
                        const std::function<void(ui::FileChooser&)>& first = {}) {
    DialogSeen seen;
    QElapsedTimer clock;
    clock.start();
    QTimer watch;  // waits for the dialog to come up, then types
    QTimer after;  // answers what the last key brings up, in the loop that brings it up
    QPointer<ui::FileChooser> typedInto;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<ui::FileChooser*>(QApplication::activeModalWidget());
        QWidget* focus = QApplication::focusWidget();
        if (dialog && focus && dialog->isAncestorOf(focus) && qobject_cast<QLineEdit*>(focus)) {
            watch.stop();
            seen.shown = true;
            seen.folder = dialog->directory().absolutePath().toStdString();
            typedInto = dialog;
            if (first) first(*dialog);
            // Sent to the dialog's window, each key goes where the keyboard is in it.
            QWindow* window = dialog->windowHandle();
            for (std::size_t i = 0; i < keys.size() && typedInto && typedInto->isVisible(); ++i) {
                if (i + 1 == keys.size()) {
                    seen.lastFolder = typedInto->directory().absolutePath().toStdString();
                    after.start(10);
                }
                if (keys[i] == kReturn)
                    QTest::keyClick(window, Qt::Key_Return);
                else if (keys[i] == kEscape)
                    QTest::keyClick(window, Qt::Key_Escape);
                else
                    QTest::keyClick(window, keys[i]);
            }
        } else if (clock.elapsed() > BusyLimit()) {
            // A dialog that never comes up must not hang the test.
            watch.stop();
            ADD_FAILURE() << "waited " << BusyLimit() << " ms for the file dialog of " << menuItem
                          << " to come up with the keyboard in its name field";
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
    });
    QObject::connect(&after, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.asked = true;
            box->reject();
        } else if (modal && modal == typedInto) {
            seen.stayedOpen = true;
            typedInto->reject();
        } else if (!modal) {
            after.stop();
        }
    });
    watch.start(10);
    ed.Menu(menuItem);
    return seen;
}


std::string MakeFolder(const std::string& name) {
    const std::string path = TempPath(name);
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

// The settings file where the editor keeps what it remembers.
QString SettingsFile() {
    return QString::fromStdString(ConfigFolder()) + QStringLiteral("/Drovnik/Drovnik 2.0.conf");
}


// A configuration folder that holds nothing yet, and a current folder of the test's own.
class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override { ForgetAll(); }

    static void ForgetAll() {
        // The folder this program's settings go to is its own fresh one, never the user's: only
        // then may the test empty it.
        ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString(),
                  ConfigFolder());
        ASSERT_EQ(QSettings().fileName(), SettingsFile());
        for (const auto& entry : fs::directory_iterator(ConfigFolder())) fs::remove_all(entry.path());
    }

    // The editor's own dialogs, in place of the answers set in advance that an Editor gives.
    static void UseRealDialogs() {
        ui::AppServices().OpenFileName = ui::DesktopServices().OpenFileName;
        ui::AppServices().SaveFileName = ui::DesktopServices().SaveFileName;
    }

    const std::string current_ = MakeFolder("dialogs-current");
    const InFolder in_{current_};
    const rom::RomImage image_ = MakeSyntheticRom();
};

// A file loaded or saved through a dialog sets the folder both dialogs open in next; a bare name
// typed there names a file of that folder.
TEST_F(FileDialogs, OpenWhereAFileWasLastLoadedOrSaved) {
    Editor ed;
    UseRealDialogs();
    const std::string a = MakeFolder("dialogs-a");
    WriteFile(a + "/first.nes", image_, image_.size());
    DialogSeen load = AnswerDialog(ed, "LoadROM2", a + "/first.nes\n");
    ASSERT_TRUE(load.shown);
    ASSERT_EQ(ed.State().RomLoaded, 1);
    EXPECT_TRUE(ed.errors.empty());

    // Save: opens in the loaded file's folder, and a bare name lands there with the image.
    ed.State().RomImage[0x2000] ^= 0xFF;
    DialogSeen save = AnswerDialog(ed, "SaveROM1", "copy.nes\n");
    ASSERT_TRUE(save.shown);
    EXPECT_TRUE(SameFolder(save.folder, a)) << save.folder;
    EXPECT_TRUE(ReadFile(a + "/copy.nes") == ed.State().RomImage);

    // Load: so does the next load, and its bare name loads that folder's file.
    rom::RomImage second = image_;
    second[0x3000] ^= 0xFF;
    WriteFile(a + "/second.nes", second, second.size());
    load = AnswerDialog(ed, "LoadROM2", "second.nes\n");
    EXPECT_TRUE(SameFolder(load.folder, a)) << load.folder;
    EXPECT_TRUE(ed.State().RomImage == second);

    // A save into another folder moves both dialogs there.
    const std::string b = MakeFolder("dialogs-b");
    AnswerDialog(ed, "SaveROM1", b + "/moved.nes\n");
    EXPECT_TRUE(ReadFile(b + "/moved.nes") == second);
    for (const char* item : {"LoadROM2", "SaveROM1"}) {
        const DialogSeen next = AnswerDialog(ed, item, kCancel);
        EXPECT_TRUE(next.shown) << item;
        EXPECT_TRUE(SameFolder(next.folder, b)) << item << " " << next.folder;
    }
    EXPECT_TRUE(ed.errors.empty());
}

// The folder is in the settings file as soon as the load succeeds, and an editor started afresh
// opens its dialogs there.
TEST_F(FileDialogs, ANewStartOpensWhereTheLastRunLoaded) {
    const std::string a = MakeFolder("dialogs-kept");
    WriteFile(a + "/kept.nes", image_, image_.size());
    {
        Editor first;
        UseRealDialogs();
        AnswerDialog(first, "LoadROM2", a + "/kept.nes\n");
        ASSERT_EQ(first.State().RomLoaded, 1);
        // Written through at once: on disk while the editor still runs.
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(QByteArray::fromStdString(a)));
    }
    Editor next;
    UseRealDialogs();
    DialogSeen load = AnswerDialog(next, "LoadROM2", "kept.nes\n");
    EXPECT_TRUE(SameFolder(load.folder, a)) << load.folder;
    ASSERT_EQ(next.State().RomLoaded, 1);
    const DialogSeen save = AnswerDialog(next, "SaveROM1", kCancel);
    EXPECT_TRUE(SameFolder(save.folder, a)) << save.folder;
    EXPECT_TRUE(next.errors.empty());
}

// With no folder kept, or a kept folder that is gone, the dialogs open in the current folder.
TEST_F(FileDialogs, OpenInTheCurrentFolderWhenNoneIsKept) {
    struct Case {
        const char* name;
        bool keptFolderGone;  // else nothing kept at all
        const char* item;
    };
    const Case cases[] = {
        {"nothing kept", false, "LoadROM2"},
        {"kept folder removed", true, "LoadROM2"},
        {"loaded file's folder removed", true, "SaveROM1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetAll();
        Editor ed;
        if (c.keptFolderGone) {
            const std::string gone = MakeFolder("dialogs-gone");
            ed.openAnswer = gone + "/image.nes";
            WriteFile(*ed.openAnswer, image_, image_.size());
            ed.Menu("LoadROM2");
            ASSERT_EQ(ed.State().RomLoaded, 1);
            fs::remove_all(gone);
        }
        UseRealDialogs();
        const DialogSeen seen = AnswerDialog(ed, c.item, kCancel);
        EXPECT_TRUE(seen.shown);
        EXPECT_TRUE(SameFolder(seen.folder, current_)) << seen.folder;
    }
}

// A load that is refused, a save that fails and a dialog that is cancelled keep the folder of the
// last file loaded or saved.
TEST_F(FileDialogs, OnlyAFileLoadedOrSavedMovesThem) {
    Editor ed;
    UseRealDialogs();
    const std::string a = MakeFolder("dialogs-good");
    WriteFile(a + "/good.nes", image_, image_.size());
    const std::string b = MakeFolder("dialogs-bad");
    WriteFile(b + "/short.nes", image_, image_.size() - 1);
    struct Case {
        const char* name;
        const char* item;
        std::string keys;
        std::size_t errors;  // what it reports
        bool wentToB;        // the dialog shows the other folder when it is cancelled
    };
    const Case cases[] = {
        {"short file", "LoadROM2", b + "/short.nes\n", 1, false},
        {"missing file", "LoadROM2", b + "/missing.nes\n", 1, false},
        {"save into no folder", "SaveROM1", b + "/none/x.nes\n", 1, false},
        // A folder's name and Return go into that folder.
        {"load cancelled in another folder", "LoadROM2", b + "\n" + kCancel, 0, true},
        {"save cancelled in another folder", "SaveROM1", b + "\n" + kCancel, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerDialog(ed, "LoadROM2", a + "/good.nes\n");
        ASSERT_EQ(ed.State().RomLoaded, 1);
        ed.errors.clear();
        const DialogSeen seen = AnswerDialog(ed, c.item, c.keys);
        ASSERT_TRUE(seen.shown);
        if (c.wentToB) {
            EXPECT_TRUE(SameFolder(seen.lastFolder, b)) << seen.lastFolder;
        }
        EXPECT_EQ(ed.errors.size(), c.errors);
        EXPECT_TRUE(ed.State().RomImage == image_);
        for (const char* item : {"LoadROM2", "SaveROM1"}) {
            const DialogSeen next = AnswerDialog(ed, item, kCancel);
            EXPECT_TRUE(SameFolder(next.folder, a)) << item << " " << next.folder;
        }
    }
}

// A name typed without an extension: Load opens the file of that very name where there is one
// (whatever it is, a link to nothing too), else the name with ".nes"; Save always writes the name
// with ".nes".
TEST_F(FileDialogs, ANameTypedWithoutAnExtension) {
    const std::string a = MakeFolder("dialogs-bare");
    rom::RomImage plain = image_, withSuffix = image_;
    plain[0x2000] ^= 0x11;
    withSuffix[0x2000] ^= 0x22;
    WriteFile(a + "/romnoext", plain, plain.size());
    WriteFile(a + "/onlynes.nes", withSuffix, withSuffix.size());
    WriteFile(a + "/both", plain, plain.size());
    WriteFile(a + "/both.nes", withSuffix, withSuffix.size());
    // A link to nothing is a name that is there, though no file is behind it.
    fs::create_symlink(a + "/nowhere", a + "/dangling");
    WriteFile(a + "/dangling.nes", withSuffix, withSuffix.size());
    struct Case {
        const char* typed;
        const rom::RomImage* loads;  // null: refused with `error`
        std::string error;
    };
    const Case cases[] = {
        {"romnoext", &plain, ""},
        {"onlynes", &withSuffix, ""},
        {"both", &plain, ""},
        {"onlynes.nes", &withSuffix, ""},
        {"missing", nullptr, "Cannot open \"" + a + "/missing\": the file does not exist."},
        {"dangling", nullptr, "Cannot open \"" + a + "/dangling\": the file does not exist."},
        {"/dev/zero", nullptr, "Cannot open \"/dev/zero\": it is a device, not a file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Editor ed;
        ed.openAnswer = a + "/onlynes.nes";
        ed.Menu("LoadROM2");  // the dialogs open in this folder from now on
        UseRealDialogs();
        ed.State().RomImage[0x3000] ^= 0x33;
        const rom::RomImage before = ed.State().RomImage;
        ed.errors.clear();
        const DialogSeen seen = AnswerDialog(ed, "LoadROM2", std::string(c.typed) + kReturn);
        ASSERT_TRUE(seen.shown);
        EXPECT_FALSE(seen.stayedOpen);
        if (c.loads) {
            EXPECT_TRUE(ed.errors.empty()) << ed.errors.front();
            EXPECT_TRUE(ed.State().RomImage == *c.loads);
        } else {
            ASSERT_EQ(ed.errors.size(), 1u) << "one message saying why the name typed cannot be loaded";
            EXPECT_EQ(ed.errors.front(), c.error);
            EXPECT_TRUE(ed.State().RomImage == before);
        }
    }

    Editor ed;
    ed.openAnswer = a + "/romnoext";
    ed.Menu("LoadROM2");
    ASSERT_EQ(ed.State().RomLoaded, 1);
    UseRealDialogs();
    AnswerDialog(ed, "SaveROM1", std::string("saved") + kReturn);
    EXPECT_TRUE(ReadFile(a + "/saved.nes") == plain);
    EXPECT_FALSE(fs::exists(a + "/saved"));
    EXPECT_TRUE(ed.errors.empty());
}

// Save ROM over an existing file asks nothing and replaces it.
TEST_F(FileDialogs, SaveReplacesAnExistingFileWithoutAQuestion) {
    Editor ed;
    UseRealDialogs();
    const std::string a = MakeFolder("dialogs-replace");
    WriteFile(a + "/image.nes", image_, image_.size());
    AnswerDialog(ed, "LoadROM2", a + "/image.nes\n");
    ASSERT_EQ(ed.State().RomLoaded, 1);
    ed.State().RomImage[0x2000] ^= 0xFF;
    WriteFile(a + "/old.nes", image_, 100);

    const DialogSeen save = AnswerDialog(ed, "SaveROM1", "old.nes\n");
    ASSERT_TRUE(save.shown);
    EXPECT_FALSE(save.asked);
    EXPECT_FALSE(save.stayedOpen);
    EXPECT_TRUE(ReadFile(a + "/old.nes") == ed.State().RomImage);
    EXPECT_TRUE(ed.errors.empty());
}

// Settings that cannot be written (their folder is taken by a file) lose the folder for the next
// run only: within the run both dialogs follow the file last loaded or saved, and nothing is said
// about the settings. So also where the settings can still be read and name an earlier run's
// folder: the run opens there at first, then follows its own files. Here that folder is read from
// the organisation's settings file, which Qt reads for a key the editor's own file lacks but never
// writes (a read-only mode would not stop a write by root, as the tests may run).
TEST_F(FileDialogs, SettingsThatCannotBeWrittenStillLeaveTheRunFollowingTheFolder) {
    for (const bool earlierRunKept : {false, true}) {
        SCOPED_TRACE(earlierRunKept ? "an earlier run's folder can be read" : "nothing can be read");
        ForgetAll();
        const std::string blocked = ConfigFolder() + "/Drovnik";
        WriteFile(blocked, image_, 16);
        std::string earlier = current_;
        const QString organisation = QString::fromStdString(ConfigFolder()) + QStringLiteral("/Drovnik.conf");
        if (earlierRunKept) {
            earlier = MakeFolder("dialogs-unkept-earlier");
            QSettings kept(organisation, QSettings::IniFormat);
            kept.setValue(QStringLiteral("FileDialogs/Folder"), QString::fromStdString(earlier));
            kept.sync();
            ASSERT_EQ(kept.status(), QSettings::NoError);
        }
        Editor ed;
        UseRealDialogs();
        DialogSeen load = AnswerDialog(ed, "LoadROM2", kCancel);
        EXPECT_TRUE(SameFolder(load.folder, earlier)) << load.folder;

        const std::string a = MakeFolder("dialogs-unkept-a");
        WriteFile(a + "/first.nes", image_, image_.size());
        AnswerDialog(ed, "LoadROM2", a + "/first.nes\n");
        ASSERT_EQ(ed.State().RomLoaded, 1);
        DialogSeen save = AnswerDialog(ed, "SaveROM1", kCancel);
        EXPECT_TRUE(SameFolder(save.folder, a)) << save.folder;

        // A save into another folder, then a bare name given to Save: it lands in that folder.
        const std::string b = MakeFolder("dialogs-unkept-b");
        AnswerDialog(ed, "SaveROM1", b + "/moved.nes\n");
        ASSERT_TRUE(ReadFile(b + "/moved.nes") == image_);
        ed.State().RomImage[0x2000] ^= 0xFF;
        save = AnswerDialog(ed, "SaveROM1", "bare.nes\n");
        EXPECT_TRUE(SameFolder(save.folder, b)) << save.folder;
        EXPECT_TRUE(ReadFile(b + "/bare.nes") == ed.State().RomImage);
        load = AnswerDialog(ed, "LoadROM2", kCancel);
        EXPECT_TRUE(SameFolder(load.folder, b)) << load.folder;
        EXPECT_TRUE(ed.errors.empty());
        EXPECT_TRUE(fs::is_regular_file(blocked));
        if (earlierRunKept) {
            EXPECT_EQ(QSettings(organisation, QSettings::IniFormat).value(QStringLiteral("FileDialogs/Folder")),
                      QString::fromStdString(earlier));
        }
    }
}

// A letter an input method composes (a dead key, then a letter, as the compose input method and
// ibus hand it over: the text it is composing, then the text it commits) while the dialog's list
// has the keyboard, after a click on a file's row, begins the name in the field, and the letters
// typed next go on from it. Qt's list searched its rows for the letter and dropped it, and
// "cole.nes" was written.
TEST_F(FileDialogs, ALetterComposedInTheListBeginsTheName) {
    const std::string a = MakeFolder("dialogs-composed");
    WriteFile(a + "/bank.nes", image_, image_.size());
    const std::string named = a + "/\u00e9cole.nes";
    struct Case {
        const char* name;
        QString composing;  // shown while the letter is composed; none where the method shows nothing
    };
    const Case cases[] = {{"the letter committed at once", QString()},
                          {"the accent shown while composing, then the letter committed", QStringLiteral("\u00b4")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(named);
        Editor ed;
        ed.openAnswer = a + "/bank.nes";
        ed.Menu("LoadROM2");
        ASSERT_EQ(ed.State().RomLoaded, 1);
        UseRealDialogs();
        ed.State().RomImage[0x2000] ^= 0x44;
        bool composed = false;
        // An input method hands its text to the control with the keyboard where that control says it
        // takes some.
        const auto inputMethod = [](QInputMethodEvent& text) {
            QObject* to = QGuiApplication::focusObject();
            QInputMethodQueryEvent takes(Qt::ImEnabled);
            if (!to) return false;
            QCoreApplication::sendEvent(to, &takes);
            if (!takes.value(Qt::ImEnabled).toBool()) return false;
            QCoreApplication::sendEvent(to, &text);
            return true;
        };
        const DialogSeen seen = AnswerDialog(ed, "SaveROM1", "cole\n", [&](ui::FileChooser& dialog) {
            // The view the dialog shows (Qt's dialog keeps a detail view or a list, as last used).
            QAbstractItemView* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
            auto* files = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
            if (!files) return;
            const QModelIndex row = files->index(QString::fromStdString(a + "/bank.nes"));
            const ::testing::AssertionResult inSight =
                WaitFor([&] { return row.isValid() && list->viewport()->rect().contains(list->visualRect(row)); },
                        "the row of bank.nes in sight in the dialog's list");
            EXPECT_TRUE(inSight);
            if (!inSight) return;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
            if (QApplication::focusWidget() != list) return;
            if (!c.composing.isEmpty()) {
                QInputMethodEvent showing(c.composing, {});
                if (!inputMethod(showing)) return;
            }
            QInputMethodEvent committed;
            committed.setCommitString(QStringLiteral("\u00e9"));
            composed = inputMethod(committed);
        });
        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(composed) << "the list had the keyboard after the click and took the input method's text";
        EXPECT_FALSE(seen.stayedOpen);
        EXPECT_TRUE(ed.errors.empty()) << ed.errors.front();
        EXPECT_TRUE(fs::exists(named) && ReadFile(named) == ed.State().RomImage) << named << " holds the image saved";
        EXPECT_FALSE(fs::exists(a + "/cole.nes"));
        EXPECT_TRUE(ReadFile(a + "/bank.nes") == image_) << "bank.nes was written";
    }
}

// The names below `root` and the size of each file: what a file manager's action would change.
std::map<std::string, std::uintmax_t> Listing(const std::string& root) {
    std::map<std::string, std::uintmax_t> names;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        names[fs::relative(entry.path(), root).string()] = entry.is_regular_file() ? entry.file_size() : 0;
    return names;
}

// A right click on a file's row in either dialog opens no menu and changes nothing: Qt's own
// dialog offered a menu that renamed and deleted files, and made folders.
TEST_F(FileDialogs, ARightClickOnAFileRowOpensNoMenu) {
    const std::string a = MakeFolder("dialogs-menu");
    WriteFile(a + "/ba.nes", image_, image_.size());
    fs::create_directories(a + "/bdir");
    for (const char* item : {"LoadROM2", "SaveROM1"}) {
        SCOPED_TRACE(item);
        Editor ed;
        ed.openAnswer = a + "/ba.nes";
        ed.Menu("LoadROM2");
        ASSERT_EQ(ed.State().RomLoaded, 1);
        UseRealDialogs();
        const auto before = Listing(a);
        std::vector<std::string> offered;  // what a menu, where one opens, offers
        std::string field;
        AnswerDialog(ed, item, kCancel, [&](ui::FileChooser& dialog) {
            auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
            auto* files = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
            ASSERT_TRUE(files);
            const QModelIndex row = files->index(QString::fromStdString(a + "/ba.nes"));
            ASSERT_TRUE(WaitFor([&] { return row.isValid() && list->viewport()->rect().contains(list->visualRect(row)); },
                                "the row of ba.nes in sight in the dialog's list"));
            // A menu runs a loop of its own inside the click: it is read and closed from there.
            QTimer menuWatch;
            QObject::connect(&menuWatch, &QTimer::timeout, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) return;
                for (QAction* action : menu->actions())
                    if (!action->isSeparator()) offered.push_back(action->text().toStdString());
                QTest::keyClick(menu, Qt::Key_Escape);
            });
            menuWatch.start(10);
            const QPoint at = list->viewport()->mapTo(&dialog, list->visualRect(row).center());
            QTest::mouseClick(dialog.windowHandle(), Qt::RightButton, {}, at);
            menuWatch.stop();
            field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().toStdString();
        });
        EXPECT_EQ(offered, std::vector<std::string>()) << "a right click on ba.nes's row opened a menu";
        EXPECT_EQ(field, "") << "a right click chose the row";
        EXPECT_EQ(Listing(a), before) << "the files stayed as they were";
    }
}

// When a file dialog or a message box closes, the window has the keyboard again by itself, as a
// desktop without a window manager gives it back to no window.
TEST_F(FileDialogs, TheWindowHasTheKeyboardAgainWhenADialogCloses) {
    Editor ed;
    UseRealDialogs();
    ASSERT_TRUE(WaitActive(&ed.Window()));
    const std::string a = MakeFolder("dialogs-keyboard");
    WriteFile(a + "/image.nes", image_, image_.size());
    struct Case {
        const char* name;
        const char* item;
        std::string keys;
    };
    const Case cases[] = {
        {"image loaded", "LoadROM2", a + "/image.nes\n"},
        {"load cancelled", "LoadROM2", kCancel},
        {"image saved", "SaveROM1", a + "/saved.nes\n"},
        {"save cancelled", "SaveROM1", kCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DialogSeen seen = AnswerDialog(ed, c.item, c.keys);
        ASSERT_TRUE(seen.shown);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &ed.Window());
    }
    ASSERT_EQ(ed.State().RomLoaded, 1);
    // A message box, closed as a user closes it.
    QTimer::singleShot(50, [] {
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
    });
    ui::DesktopServices().ShowError("A message.");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &ed.Window());
}

}  // namespace
