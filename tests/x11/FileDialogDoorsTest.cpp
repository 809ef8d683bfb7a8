// Runs at scale factors 1 and 2, in a real X server with no window manager: the doors of the file
// dialogs. Every control of the Save and the Load dialog that can have the keyboard or a click,
// found by walking the dialog's children (the name field's completion list and the list of "Look
// in" besides), meets every kind of input a user gives it: a printable key, a letter typed with
// AltGr, Space, Backspace, Delete, F2, a paste, an input method's text, Return, a double click, a
// drag onto a folder's row, a drag out onto the editor's window and a right click. The table says
// where each goes, one row per door: into the name field, to the rule (a decision taken), up a
// folder, the control's own work, nowhere, or the dialog closed. No door opens a menu but the name
// field's own of edit commands, none starts a drag, and none changes a file on disk: a decision
// only names one. A control the walk finds without a row fails the test, so that a door added to
// the dialog is seen.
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
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSizeGrip>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "support/Driver.h"
#include "support/Folders.h"
#include "support/SyntheticRom.h"
#include "ui/FileChooser.h"

#include "x11/FileDialogInput.h"
#include "x11/FileDialogRows.h"
#include "x11/XServer.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The kinds of input, in the order of a row's doors.
enum class In { Key, AltGr, Space, Backspace, Delete, F2, Paste, Ime, Return, DoubleClick, Drag, DragOut, RightClick };
constexpr const char* kInputs[] = {"a printable key",
                                   "a letter typed with AltGr",
                                   "Space",
                                   "Backspace",
                                   "Delete",
                                   "F2",
                                   "a paste",
                                   "an input method's text",
                                   "Return",
                                   "a double click",
                                   "a drag onto a folder's row",
                                   "a drag out onto the editor's window",
                                   "a right click"};
constexpr std::size_t kKinds = std::size(kInputs);

// Where an input goes.
enum class Goes {
    // The name field shows `text` and has the keyboard, every list of the dialog closed; nothing
    // decided.
    Field,
    // The rule decides (once, or more for two clicks), each time with the field's text as the user
    // saw it.
    Rule,
    // The dialog shows the folder `text` (relative to the one it showed), the field keeps its text
    // and has the keyboard; nothing decided.
    Up,
    // The control does its own work (a list of its own opened, a folder of "Look in" gone to, a row
    // chosen, the list sorted, the dialog resized); nothing decided, the dialog open.
    Own,
    // Nothing changes: the field's text, the folder shown, the row chosen in the list, where the
    // keyboard is; nothing decided, the dialog open.
    Nowhere,
    // The name field's own menu of edit commands opens; nothing else changes.
    Menu,
    // The dialog closes, taking no file; nothing decided.
    Closes,
    // The control never has the keyboard, which stays where it is: a key goes there (the name
    // field's row tries it).
    NoKeys,
};

struct Door {
    Goes goes;
    const char* text = "";  // for Field: what the field shows; for Up: the folder shown
};

// A control, by the name the walk gives it, and where each kind of input goes there. Before the
// input the field shows "seed", except in the list, where the row ba.nes was clicked (the field
// then shows "ba.nes"), and in the completion list, opened by "ba" typed into the empty field.
// "Look in"'s list is opened by a click on "Look in".
struct Row {
    const char* control;
    std::array<Door, kKinds> doors;
};

using enum Goes;

// A row of a control that takes no keyboard, only the mouse's four inputs.
constexpr std::array<Door, kKinds> MouseOnly(Door doubleClick, Door drag, Door dragOut, Door rightClick) {
    std::array<Door, kKinds> doors{};
    for (Door& d : doors) d.goes = NoKeys;
    doors[static_cast<std::size_t>(In::DoubleClick)] = doubleClick;
    doors[static_cast<std::size_t>(In::Drag)] = drag;
    doors[static_cast<std::size_t>(In::DragOut)] = dragOut;
    doors[static_cast<std::size_t>(In::RightClick)] = rightClick;
    return doors;
}

const Row kRows[] = {
    // The field's own: text typed, pasted or composed joins the name; a double click selects a word,
    // a drag selects text; a right click opens its menu of edit commands.
    {"fileNameEdit",
     {{{Field, "seedk"}, {Field, "seed\u0105"}, {Field, "seed "}, {Field, "see"}, {Field, "seed"}, {Field, "seed"},
       {Field, "seedpasted"}, {Field, "seed\u00e9"}, {Rule}, {Nowhere}, {Nowhere}, {Nowhere}, {Menu}}}},
    // Keys go on to the field; the mouse picks an entry or closes the list.
    {"completion",
     {{{Field, "bak"}, {Field, "ba\u0105"}, {Field, "ba "}, {Field, "b"}, {Field, "ba"}, {Field, "ba"},
       {Field, "bapasted"}, {Field, "ba\u00e9"}, {Rule}, {Own}, {Own}, {Own}, {Own}}}},
    // Text goes to the field as a new name, Backspace shortens it; Space chooses the row the list
    // stands on (the one clicked); Return and a double click (on the folder bdir's row) reach the
    // rule; Delete, F2, a right click and a drag leave every file as it is, and a drag chooses no
    // row it passes.
    {"treeView",
     {{{Field, "k"}, {Field, "\u0105"}, {Nowhere}, {Field, "ba.ne"}, {Nowhere}, {Nowhere}, {Field, "pasted"},
       {Field, "\u00e9"}, {Rule}, {Rule}, {Nowhere}, {Nowhere}, {Nowhere}}}},
    // Space and a click open its list; Return, which it leaves alone, accepts the field.
    {"lookInCombo",
     {{{Field, "k"}, {Field, "\u0105"}, {Own}, {Field, "see"}, {Nowhere}, {Nowhere}, {Field, "pasted"},
       {Field, "\u00e9"}, {Rule}, {Own}, {Own}, {Own}, {Nowhere}}}},
    // Its open list: text closes it and goes to the field; Return, a click or a right click on an
    // entry goes to that folder (the one shown, the first entry), as does a press let go on one.
    {"lookInList",
     {{{Field, "k"}, {Field, "\u0105"}, {Nowhere}, {Field, "see"}, {Nowhere}, {Nowhere}, {Field, "pasted"},
       {Field, "\u00e9"}, {Own}, {Own}, {Own}, {Own}, {Own}}}},
    // Space or a click goes up a folder; two clicks two.
    {"toParentButton",
     {{{Field, "k"}, {Field, "\u0105"}, {Up, ".."}, {Field, "see"}, {Nowhere}, {Nowhere}, {Field, "pasted"},
       {Field, "\u00e9"}, {Rule}, {Up, "../.."}, {Nowhere}, {Nowhere}, {Nowhere}}}},
    {"accept",
     {{{Field, "k"}, {Field, "\u0105"}, {Rule}, {Field, "see"}, {Nowhere}, {Nowhere}, {Field, "pasted"},
       {Field, "\u00e9"}, {Rule}, {Rule}, {Nowhere}, {Nowhere}, {Nowhere}}}},
    {"cancel",
     {{{Field, "k"}, {Field, "\u0105"}, {Closes}, {Field, "see"}, {Nowhere}, {Nowhere}, {Field, "pasted"},
       {Field, "\u00e9"}, {Closes}, {Closes}, {Nowhere}, {Nowhere}, {Nowhere}}}},
    // The list's header sorts it by a click; a drag moves a column. A click of either button on it
    // gives the list the keyboard, as one on the list does.
    {"treeView header", MouseOnly({Own}, {Own}, {Own}, {Own})},
    // The size grip resizes the dialog.
    {"sizeGrip", MouseOnly({Nowhere}, {Own}, {Own}, {Nowhere})},
};

// The name the walk gives a control: its object name, the button box's role for its buttons, a
// view's name for its header.
std::string NameOf(const QWidget* w) {
    if (const auto* box = qobject_cast<const QDialogButtonBox*>(w->parentWidget())) {
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        const QDialogButtonBox::ButtonRole role = button ? box->buttonRole(const_cast<QAbstractButton*>(button))
                                                         : QDialogButtonBox::InvalidRole;
        if (role == QDialogButtonBox::AcceptRole) return "accept";
        if (role == QDialogButtonBox::RejectRole) return "cancel";
    }
    if (qobject_cast<const QHeaderView*>(w) && w->parentWidget()) return NameOf(w->parentWidget()) + " header";
    if (qobject_cast<const QSizeGrip*>(w)) return "sizeGrip";
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
}

// Whether `w` acts on a click whether or not it takes the keyboard: a button, a slider or scroll
// bar, a view or its header, a box with a list, a text field, a size grip.
bool TakesAClick(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QSizeGrip*>(w);
}

// Every control of `dialog` that can have the keyboard or a click, by name: each in the dialog's
// own window that shows with it and takes the keyboard in any way or acts on a click, and the two
// lists that open over it, the name field's completion list and the list of "Look in".
std::map<std::string, QWidget*> Controls(ui::FileChooser* dialog) {
    std::map<std::string, QWidget*> controls;
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (w->window() == dialog && w->isVisibleTo(dialog) && (w->focusPolicy() != Qt::NoFocus || TakesAClick(w)))
            controls[NameOf(w)] = w;
    if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); field && field->completer())
        controls["completion"] = field->completer()->popup();
    if (auto* lookIn = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"))) controls["lookInList"] = lookIn->view();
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

// What every drag the program starts while this stands offers to do with what it carries, and how
// many it starts.
class DragsOffered : public QObject {
public:
    DragsOffered() { qApp->installEventFilter(this); }
    ~DragsOffered() override { qApp->removeEventFilter(this); }
    int drags = 0;
    Qt::DropActions actions;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // A drag is made with its source for a parent, and read once it runs its loop.
        if (e->type() == QEvent::ChildAdded)
            QMetaObject::invokeMethod(
                this,
                [this, child = QPointer<QObject>(static_cast<QChildEvent*>(e)->child())] {
                    if (auto* drag = qobject_cast<QDrag*>(child.data())) {
                        ++drags;
                        actions |= drag->supportedActions();
                    }
                },
                Qt::QueuedConnection);
        return false;
    }
};

// The names of the rows selected in the dialog's list.
QStringList ChosenRows(ui::FileChooser* dialog) {
    QStringList names;
    if (auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView")))
        for (const QModelIndex& row : view->selectionModel()->selectedRows()) names << row.data().toString();
    return names;
}

// The texts of a menu's actions, parted by "|".
std::string Items(const QMenu* menu) {
    std::string items;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) items += (items.empty() ? "" : "|") + a->text().toStdString();
    return items;
}

class FileDialogDoors : public RealX, public ::testing::WithParamInterface<std::tuple<bool, std::size_t>> {
protected:
    // The centre of the row `name` of the dialog's list, on the screen; none where the row never
    // settles in sight.
    std::optional<QPoint> RowAt(ui::FileChooser* dialog, const QString& name) {
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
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
    const std::string folder = TempPath("doors-walk");
    fs::create_directories(folder + "/bdir");
    const rom::RomImage image = MakeSyntheticRom();
    WriteFile(folder + "/ba.nes", image, image.size());
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Save" : "Load");
        ui::FileChooser dialog(&ed.Window(), save, QString::fromStdString(folder));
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
    const std::string control_ = r.control;
    Editor ed;
    ed.Window().setGeometry(200, 100, 900, 700);
    ASSERT_TRUE(WaitShown(&ed.Window()));
    std::string root = TempPath("doors-" + control_ + (save ? "-save" : "-load"));
    std::replace(root.begin(), root.end(), ' ', '-');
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
        ui::FileChooser dialog(&ed.Window(), save, QString::fromStdString(here));
        dialog.setWindowModality(Qt::ApplicationModal);
        std::vector<QString> decided;
        ui::FileChooser::decisionInputs = [&](const ui::FileNameInput& in) { decided.push_back(in.text); };
        dialog.show();
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* lookIn = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        ASSERT_TRUE(field && lookIn);
        ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == field; }, "the name field to have the keyboard"));
        QWidget* control = Controls(&dialog)[control_];
        ASSERT_TRUE(control) << "no control " << control_;
        if (door.goes == NoKeys) {
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control_ << " takes the keyboard";
            ui::FileChooser::decisionInputs = nullptr;
            continue;
        }

        // The keyboard in the control, as the row says.
        const bool list = control_ == "treeView";
        if (list) {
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
            ASSERT_TRUE(RowsSettled(dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"))));
            x.Type("ba");
            ASSERT_TRUE(WaitFor([&] { return control->isVisible() && field->text() == "ba"; },
                                "the completion list open under \"ba\""));
        } else if (control_ == "lookInList") {
            field->setText(QStringLiteral("seed"));
            const QPoint at = OnScreen(lookIn, lookIn->rect().center());
            apart_.Before(at);
            x.Click(at.x(), at.y());
            apart_.Pressed(at);
            ASSERT_TRUE(WaitFor([&] { return control->isVisible() && QApplication::focusWidget() == control; },
                                "the list of \"Look in\" open with the keyboard"));
        } else {
            field->setText(QStringLiteral("seed"));
            if (control != field && control->focusPolicy() != Qt::NoFocus) {
                control->setFocus(Qt::OtherFocusReason);
                ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == control; },
                                    "the keyboard in " + control_));
            }
        }
        const QString shown = dialog.directory().absolutePath();
        const QString text = field->text();
        const QWidget* keyboard = QApplication::focusWidget();
        const QStringList chosen = ChosenRows(&dialog);

        // A window of Qt's own that opens (a question, a menu) is a door of its own, which only the
        // field's menu of edit commands is allowed: each is told and closed as it opens, so that
        // a loop of its own holds no wait.
        std::string opened;
        const QWidget* menuOf = nullptr;
        std::string menuItems;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &dialog) {
                opened = modal->windowTitle().toStdString();
                modal->close();
            }
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menuOf = menu->parentWidget();
                menuItems = Items(menu);
                menu->close();
            }
        });
        guard.start(10);
        const DragsOffered offered;

        // The input.
        const auto key = [&](auto give) {
            const Handled released(QEvent::KeyRelease);
            give();
            EXPECT_TRUE(WaitFor([&] { return released.count > 0; }, "the key's release handled"));
        };
        // Where a mouse input aims: in the list, the row `name`; in the completion list or "Look
        // in"'s, its first entry; in the header, the name column's; elsewhere, the control's centre.
        const auto Aim = [&](const QString& name) -> std::optional<QPoint> {
            if (list) return RowAt(&dialog, name);
            if (auto* entries = qobject_cast<QAbstractItemView*>(control); entries && !qobject_cast<QHeaderView*>(control))
                return OnScreen(entries->viewport(), entries->visualRect(entries->model()->index(0, 0)).center());
            if (auto* header = qobject_cast<QHeaderView*>(control))
                return OnScreen(header->viewport(), QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2,
                                                           header->viewport()->height() / 2));
            return OnScreen(control, control->rect().center());
        };
        const auto drag = [&](QPoint from, QPoint to) {
            apart_.Before(from);
            const Handled pressed(QEvent::MouseButtonPress);
            x.Drag(from, to);
            apart_.Pressed(from);
            // A drag Qt carries out ends in a drop that takes the release; Qt counts the button up
            // once it has read it.
            EXPECT_TRUE(WaitFor([&] { return pressed.count > 0 && QGuiApplication::mouseButtons() == Qt::NoButton; },
                                "the drag ended"));
        };
        switch (input) {
        case In::Key: key([&] { x.Type("k"); }); break;
        case In::AltGr: {
            bool typed = false;
            key([&] { typed = x.TypeAltGr(XK_a, XK_aogonek); });
            ASSERT_TRUE(typed) << "the X server's keyboard has no AltGr or no code to give the letter";
            break;
        }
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
            const std::optional<QPoint> from = Aim(QStringLiteral("ba.nes"));
            ASSERT_TRUE(from);
            const std::optional<QPoint> onto = RowAt(&dialog, QStringLiteral("bdir"));
            ASSERT_TRUE(onto);
            drag(*from, *onto);
            break;
        }
        case In::DragOut: {
            const std::optional<QPoint> from = Aim(QStringLiteral("ba.nes"));
            ASSERT_TRUE(from);
            QWidget& editor = ed.Window();
            const QPoint onto = OnScreen(&editor, QPoint(editor.width() / 2, editor.height() - 20));
            ASSERT_FALSE(x.Covers(&dialog, dialog.rect()).contains(onto))
                << "the dialog covers the point of the editor's window the drag ends on";
            drag(*from, onto);
            break;
        }
        case In::RightClick: {
            const std::optional<QPoint> aim = Aim(QStringLiteral("ba.nes"));
            ASSERT_TRUE(aim);
            apart_.Before(*aim);
            const Handled released(QEvent::MouseButtonRelease);
            x.RightClick(aim->x(), aim->y());
            apart_.Pressed(*aim);
            EXPECT_TRUE(WaitFor([&] { return released.count > 0; }, "the right click handled"));
            break;
        }
        }
        QApplication::processEvents();

        guard.stop();
        EXPECT_EQ(opened, "") << "a window of Qt's own opened";
        EXPECT_EQ(offered.drags, 0) << "a drag began" << (offered.actions & Qt::MoveAction ? ", offering to move" : "");
        EXPECT_FALSE(offered.actions & Qt::MoveAction) << "a drag offered to move what it carried";
        if (door.goes == Menu) {
            EXPECT_TRUE(menuOf == control) << "the field's own menu never opened";
        } else {
            EXPECT_TRUE(menuItems.empty()) << "a menu opened: " << menuItems;
        }
        const bool listsClosed = !lookIn->view()->isVisible();
        const QWidget* keyboardNow = QApplication::focusWidget();
        ClosePopups();

        // Where it went.
        const QString now = dialog.isVisible() ? dialog.directory().absolutePath() : shown;
        const auto nothingDecided = [&] { EXPECT_EQ(decided.size(), 0u) << "the rule was asked"; };
        switch (door.goes) {
        case Field:
            EXPECT_TRUE(dialog.isVisible()) << "the dialog closed";
            EXPECT_EQ(field->text().toStdString(), std::string(door.text));
            EXPECT_EQ(keyboardNow, field) << "the keyboard is not in the name field";
            EXPECT_TRUE(listsClosed) << "the list of \"Look in\" stayed open";
            nothingDecided();
            EXPECT_EQ(now, shown);
            break;
        case Rule:
            EXPECT_GE(decided.size(), 1u) << "the rule was never asked";
            for (const QString& t : decided) EXPECT_EQ(t.toStdString(), text.toStdString()) << "the text decided on";
            break;
        case Up:
            EXPECT_TRUE(dialog.isVisible()) << "the dialog closed";
            EXPECT_TRUE(SameFolder(now.toStdString(), shown.toStdString() + "/" + door.text))
                << "the dialog shows " << now.toStdString();
            EXPECT_EQ(field->text(), text);
            EXPECT_EQ(keyboardNow, field) << "the keyboard is not in the name field";
            nothingDecided();
            break;
        case Own:
            EXPECT_TRUE(dialog.isVisible()) << "the dialog closed";
            EXPECT_FALSE(dialog.Chosen()) << "the dialog took a file";
            nothingDecided();
            break;
        case Nowhere:
        case Menu:
            EXPECT_TRUE(dialog.isVisible()) << "the dialog closed";
            EXPECT_EQ(field->text(), text);
            EXPECT_EQ(now, shown);
            EXPECT_EQ(keyboardNow, keyboard) << "the keyboard moved";
            EXPECT_EQ(ChosenRows(&dialog).join(u'|').toStdString(), chosen.join(u'|').toStdString())
                << "the rows chosen in the list";
            nothingDecided();
            break;
        case Closes:
            EXPECT_FALSE(dialog.isVisible()) << "the dialog stayed open";
            EXPECT_FALSE(dialog.Chosen()) << "the dialog took a file";
            nothingDecided();
            break;
        case NoKeys:
            break;
        }
        ui::FileChooser::decisionInputs = nullptr;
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
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
