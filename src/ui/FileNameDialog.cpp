#include "FileNameDialog.h"

#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "Application.h"
#include "FileNameRule.h"

namespace ui {

namespace {

bool Printable(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return held == Qt::NoModifier && !key.text().isEmpty() && key.text().front().isPrint();
}

}  // namespace

FileNameDialog::FileNameDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& folder)
    : OverTheWindow<QFileDialog>(parent) {
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(mode);
    // Open: a name that is not there is reported by the load. Save: an existing file is
    // replaced without a question.
    setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, true);
    // A name saved without an extension gets ".nes" (DecideFileName adds it; Qt's completion
    // then shows the file the name will be).
    if (mode == QFileDialog::AcceptSave) setDefaultSuffix(QStringLiteral("nes"));
    setNameFilter(QStringLiteral("*.nes"));
    setDirectory(folder);
    field_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    list_ = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    tree_ = findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    if (!field_ || !list_ || !list_->selectionModel()) return;
    field_->installEventFilter(this);
    // While the completion list is open it takes the keys and hands them to the field itself,
    // past the field's filters. Installed after the completion's own filter, this one sees
    // them first.
    if (QCompleter* completer = field_->completer()) completer->popup()->installEventFilter(this);
    for (QAbstractItemView* view : {list_.data(), tree_.data()})
        if (view) view->installEventFilter(this);
    // Connected after Qt's own handlers, so this sees what they left.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { KeepRowsName(); });
    ChooseOnly();
    TakeOverActivation();
}

void FileNameDialog::accept() { Decide({}, false); }

// Decides by the one rule what the user named or chose, `activated` the row they activated (none
// where they did not), and applies the answer. `inView`: the keyboard or the mouse was in a view.
void FileNameDialog::Decide(const QString& activated, bool inView) {
    if (!field_ || !list_ || !list_->selectionModel()) return;
    const QItemSelectionModel* selection = list_->selectionModel();
    const QModelIndex row = selection->currentIndex().siblingAtColumn(0);
    const QString current =
        row.isValid() ? row.data(QFileSystemModel::FilePathRole).toString() : QString();
    const FileNameInput in{field_->text(),
                           current,
                           row.isValid() && selection->isRowSelected(row.row(), row.parent()),
                           directory().absolutePath(),
                           QDir::homePath(),
                           acceptMode() == QFileDialog::AcceptSave,
                           activated};
    if (decisionInputs) decisionInputs(in);
    const FileNameAnswer answer = DecideFileName(in, RealDisk());
    switch (answer.kind) {
    case FileNameAnswer::Kind::Stay:
        break;
    case FileNameAnswer::Kind::Refuse:
        AppServices().ShowError(answer.message.toStdString());
        break;
    case FileNameAnswer::Kind::Enter:
        Enter(answer.path, answer.field);
        // - The button that entered the folder turns grey where the field is left empty, and Qt
        //   hands the keyboard on to Cancel, where the next name typed went nowhere and Return
        //   cancelled the dialog; after the mnemonic it stayed in the list clicked before. The
        //   field takes it, for the file's name. A row activated in a view leaves it there.
        if (!inView) field_->setFocus(Qt::OtherFocusReason);
        break;
    case FileNameAnswer::Kind::Take:
        chosen_ = answer.path;
        QDialog::accept();
        break;
    }
}

bool FileNameDialog::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && field_ && IsCompletionList(o) &&
        ClickPastCompletion(*static_cast<QMouseEvent*>(e)))
        return true;
    if (e->type() != QEvent::KeyPress || !field_) return OverTheWindow<QFileDialog>::eventFilter(o, e);
    auto* key = static_cast<QKeyEvent*>(e);
    // - A key for the field (or its completion list, which hands it on to the field) while the
    //   field is the dialog's focus control but Qt counts another window, or none, as active:
    //   without a window manager the X server may send keys before Qt hears of the focus. The
    //   window system gave this dialog the keyboard, since the key came to it, so Qt is told so,
    //   and its completion then lets go of the rows it selected on the way (it does so only
    //   while the field has the keyboard in its eyes). QApplication::setActiveWindow is not
    //   deprecated in the Qt 6.4 the editor builds on; the warning is silenced for 6.5 on.
    if (focusWidget() == field_ && QApplication::focusWidget() != field_ &&
        (o == field_ || IsCompletionList(o))) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(this);
        QT_WARNING_POP
        // While a popup is open, Qt makes the window active but hands its focus control no
        // keyboard; the field takes it itself.
        if (QApplication::focusWidget() != field_) field_->setFocus(Qt::ActiveWindowFocusReason);
    }
    // - A printable key while the list has the keyboard: Qt's list would search its rows for it
    //   and write the row it found into the field, so that Return took a file nobody named. The
    //   key starts a new name in the field instead; the arrows, Home, End, the Page keys and
    //   Return stay the list's.
    // - Return or Enter in a view activates its current row (see Activate), and Qt's views keep
    //   the key from the dialog's default button; with no current row it went nowhere. It is an
    //   accept of the field's text then, as in the field.
    if ((o == list_ || o == tree_) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !static_cast<QAbstractItemView*>(o)->currentIndex().isValid()) {
        Decide({}, true);
        return true;
    }
    if ((o == list_ || o == tree_) && Printable(*key)) {
        field_->setFocus(Qt::OtherFocusReason);
        field_->selectAll();
        QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                        key->count());
        QCoreApplication::sendEvent(field_, &typed);
        return true;
    }
    return OverTheWindow<QFileDialog>::eventFilter(o, e);
}

bool FileNameDialog::IsCompletionList(const QObject* o) const {
    return field_->completer() && o == field_->completer()->popup();
}

// - A file row the user chose in the list (a click, the arrow keys) writes its own name into the
//   field, and nothing else: Qt reads a quote in the name written there as the start of a
//   list of names and selected the rows it found between quotes too, writing them all back.
void FileNameDialog::KeepRowsName() {
    if (keeping_ || (focusWidget() != list_ && focusWidget() != tree_)) return;
    QItemSelectionModel* selection = list_->selectionModel();
    const QModelIndex row = selection->currentIndex().siblingAtColumn(0);
    if (!row.isValid() || !selection->isRowSelected(row.row(), row.parent()) ||
        row.parent() != list_->rootIndex())
        return;
    const QFileInfo file(row.data(QFileSystemModel::FilePathRole).toString());
    if (file.isDir() || (field_->text() == file.fileName() && selection->selectedRows().size() == 1))
        return;
    keeping_ = true;
    {
        const QSignalBlocker quiet(field_);
        selection->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        field_->setText(file.fileName());
    }
    keeping_ = false;
}

// Enters `folder` with the field showing `text`. The completion list closes: left open under
// the emptied field, it took the next click (a row clicked was not chosen).
void FileNameDialog::Enter(const QString& folder, const QString& text) {
    setDirectory(folder);
    if (field_->text() != text) field_->setText(text);
    if (QCompleter* completer = field_->completer()) completer->popup()->hide();
}

// - Qt's dialog is a file manager besides a chooser: Delete in a view asked whether to delete the
//   selected file, and a name typed next that began with "y" answered Yes; F2 and the views' menu
//   renamed a file, a drag onto a folder's row moved it there, and "New Folder" made folders. Its
//   read-only option leaves the files as they are: the model takes no edit or drop, Delete and
//   the menu's Rename and Delete do nothing, and "New Folder" is greyed.
void FileNameDialog::ChooseOnly() { setOption(QFileDialog::ReadOnly, true); }

// - Qt's dialog answers a row activated (a double click, or Return on the current row in a view)
//   itself: a folder's row it entered, the rule unasked, leaving a name in the field that the next
//   Return took inside that folder (bdir typed, the row bdir double clicked, Return: bdir/bdir.nes
//   replaced or loaded). Its handler is let go, and the rule decides with the row activated.
void FileNameDialog::TakeOverActivation() {
    for (QAbstractItemView* view : {list_.data(), tree_.data()}) {
        if (!view) continue;
        disconnect(view, &QAbstractItemView::activated, this, nullptr);
        connect(view, &QAbstractItemView::activated, this,
                [this, view](const QModelIndex& row) { Activate(view, row); });
    }
}

void FileNameDialog::Activate(const QAbstractItemView* view, const QModelIndex& row) {
    const QModelIndex name = row.siblingAtColumn(0);
    // A row of another folder than the one shown is no choice.
    const bool shown = name.isValid() && name.parent() == view->rootIndex();
    Decide(shown ? name.data(QFileSystemModel::FilePathRole).toString() : QString(), true);
}

// - A click while the completion list is open only closed the list: the list takes every click
//   while it is open, and Qt hands none on to the control under the pointer on this platform. A
//   row clicked was not chosen (".." typed, the folder bdir clicked, the button: the next name was
//   saved in the folder above), a file clicked was not the one Return took. The list closes, and
//   the click goes on to the control of the dialog under the pointer, which takes the keyboard
//   as a click gives it; the button's release follows it there.
bool FileNameDialog::ClickPastCompletion(const QMouseEvent& click) {
    QAbstractItemView* popup = field_->completer()->popup();
    const QPoint at = click.globalPosition().toPoint();
    if (popup->rect().contains(popup->mapFromGlobal(at))) return false;
    popup->hide();
    QWidget* under = QApplication::widgetAt(at);
    if (!under || under->window() != this || !under->isEnabled()) return true;
    for (QWidget* w = under; w && !w->hasFocus(); w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (w->isWindow()) break;
    }
    QMouseEvent press(QEvent::MouseButtonPress, under->mapFromGlobal(click.globalPosition()), click.globalPosition(),
                      click.button(), click.buttons(), click.modifiers());
    QCoreApplication::sendEvent(under, &press);
    return true;
}

}  // namespace ui
