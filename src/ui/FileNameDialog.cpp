#include "FileNameDialog.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include <QAbstractButton>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "Application.h"
#include "FileNameRule.h"

namespace ui {

namespace {

// Whether `text` can begin a name: a blank cannot (Space is a list's own key, which selects its
// current row; it made the name " ", and Return wrote " .nes").
bool BeginsName(const QString& text) {
    return !text.isEmpty() && text.front().isPrint() && !text.front().isSpace();
}

bool Printable(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return held == Qt::NoModifier && BeginsName(key.text());
}

// What the rule is to decide on: what the dialog shows, and `activated`, the row the user activated
// (none where the accept came from no activation).
FileNameInput InputOf(const QFileDialog& dialog, const QLineEdit& field, const QAbstractItemView& list,
                      const QString& activated) {
    const QItemSelectionModel* selection = list.selectionModel();
    const QModelIndex row = selection->currentIndex().siblingAtColumn(0);
    return {field.text(),
            row.isValid() ? row.data(QFileSystemModel::FilePathRole).toString() : QString(),
            row.isValid() && selection->isRowSelected(row.row(), row.parent()),
            dialog.directory().absolutePath(),
            QDir::homePath(),
            dialog.acceptMode() == QFileDialog::AcceptSave,
            activated};
}

// ---- What the dialog shows follows the rule --------------------------------------------------
// The accept button is enabled exactly where the rule would act on what the dialog shows (enter a
// folder, take a file, or say why not), and the list highlights no row but the one the rule would
// take or enter for the field's text. Qt decides both by rules of its own, each time the field's
// text, the list's selection or current row, or the folder shown changes; this decides after it.
// - Qt greyed the button for a name longer than a file's name may be, though Return took it and
//   the save then said why, and enabled it for "//", which names nothing.
// - Qt's completion highlights the rows of the names it reads in the field, by its own reading:
//   `my"bank` highlighted bank.nes (a quote starts a name there), which the rule does not take.
// The row the user made current is left as it is, selected or not: the rule reads it as the
// user's choice, and Qt, writing a clicked file's name into the field, passes through texts that
// name other rows on the way.
class ShownByTheRule : public QObject {
public:
    ShownByTheRule(QFileDialog* dialog, QLineEdit* field, QAbstractItemView* list, QAbstractItemView* tree)
        : QObject(dialog), dialog_(dialog), field_(field), list_(list), tree_(tree) {
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* button =
            box ? box->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                            : QDialogButtonBox::Open)
                : nullptr;
        if (!button) return;
        button_ = button;
        // Qt sets the button's state in further places of its own (a change of mode, the dialog
        // shown): whatever it sets, this sets it back.
        button->installEventFilter(this);
        // Connected after Qt's own handlers, so this decides last.
        connect(field, &QLineEdit::textChanged, this, [this] {
            Unhighlight();
            UpdateButton();
        });
        QItemSelectionModel* selection = list->selectionModel();
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { UpdateButton(); });
        connect(selection, &QItemSelectionModel::currentChanged, this, [this] { UpdateButton(); });
        connect(dialog, &QFileDialog::directoryEntered, this, [this] { UpdateButton(); });
        if (auto* model = qobject_cast<QFileSystemModel*>(list->model()))
            connect(model, &QFileSystemModel::directoryLoaded, this, [this] { UpdateButton(); });
        UpdateButton();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::EnabledChange && o == button_) UpdateButton();
        return QObject::eventFilter(o, e);
    }

private:
    // The dialog's parts, while each is still whole: the dialog's children are destroyed once the
    // dialog has stopped being a file dialog, and the button sends events on its way out.
    struct Parts {
        QFileDialog* dialog;
        QLineEdit* field;
        QAbstractItemView* list;
        QPushButton* button;
    };
    std::optional<Parts> Whole() const {
        const Parts p{qobject_cast<QFileDialog*>(dialog_.data()), qobject_cast<QLineEdit*>(field_.data()),
                      qobject_cast<QAbstractItemView*>(list_.data()),
                      qobject_cast<QPushButton*>(button_.data())};
        if (!p.dialog || !p.field || !p.list || !p.button) return std::nullopt;
        return p;
    }

    static FileNameAnswer Decide(const Parts& p) {
        return DecideFileName(InputOf(*p.dialog, *p.field, *p.list, {}), RealDisk());
    }

    void UpdateButton() {
        const std::optional<Parts> p = Whole();
        if (!p) return;
        const bool acts = Decide(*p).kind != FileNameAnswer::Kind::Stay;
        if (p->button->isEnabled() != acts) p->button->setEnabled(acts);
    }

    // Lets go of every selected row but the current one and the one the rule would take or enter.
    void Unhighlight() {
        const std::optional<Parts> p = Whole();
        if (!p) return;
        const FileNameAnswer answer = Decide(*p);
        const bool names =
            answer.kind == FileNameAnswer::Kind::Take || answer.kind == FileNameAnswer::Kind::Enter;
        const QString named = names ? QDir::cleanPath(answer.path) : QString();
        QItemSelectionModel* selection = p->list->selectionModel();
        const QModelIndex current = selection->currentIndex().siblingAtColumn(0);
        QItemSelection stray;
        for (const QModelIndex& row : selection->selectedRows()) {
            const QString path = QDir::cleanPath(row.data(QFileSystemModel::FilePathRole).toString());
            if (row == current || (row.parent() == p->list->rootIndex() && path == named)) continue;
            stray.select(row, row);
        }
        if (stray.isEmpty()) return;
        {
            // Unheard by Qt's dialog, which would write the names of the rows left selected into
            // the field while it counts the field without the keyboard.
            const QSignalBlocker quiet(selection);
            selection->select(stray, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
        for (QObject* view : {list_.data(), tree_.data()})
            if (auto* shown = qobject_cast<QAbstractItemView*>(view)) shown->viewport()->update();
    }

    QPointer<QObject> dialog_, field_, list_, tree_, button_;
};
// ---- end of what the dialog shows ------------------------------------------------------------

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
    WatchOtherControls();
    // Last, so that what the dialog shows is decided after every handler above.
    new ShownByTheRule(this, field_, list_, tree_);
}

void FileNameDialog::accept() { Decide({}, false); }

// Decides by the one rule what the user named or chose, `activated` the row they activated (none
// where they did not), and applies the answer. `inView`: the keyboard or the mouse was in a view.
void FileNameDialog::Decide(const QString& activated, bool inView) {
    if (!field_ || !list_ || !list_->selectionModel()) return;
    const FileNameInput in = InputOf(*this, *field_, *list_, activated);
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
    if (TextToField(o, e)) return true;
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
    // - Return or Enter in a view activates its current row (see Activate), and Qt's views keep
    //   the key from the dialog's default button; with no current row it went nowhere. It is an
    //   accept of the field's text then, as in the field.
    if ((o == list_ || o == tree_) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !static_cast<QAbstractItemView*>(o)->currentIndex().isValid()) {
        Decide({}, true);
        return true;
    }
    return OverTheWindow<QFileDialog>::eventFilter(o, e);
}

bool FileNameDialog::IsCompletionList(const QObject* o) const {
    return field_->completer() && o == field_->completer()->popup();
}

void FileNameDialog::WatchOtherControls() {
    lookIn_ = findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    sidebar_ = findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    // An input method hands its text only to a control that says it takes some. Each of these
    // says so, whatever it says by itself, so that its text reaches TextToField and goes on to the
    // field.
    for (QWidget* control : PassingTextOn()) {
        if (!control) continue;
        control->setAttribute(Qt::WA_InputMethodEnabled);
        // The views are watched already.
        if (control != list_ && control != tree_) control->installEventFilter(this);
    }
    // A view says again whether it takes such text each time its current row changes: where the
    // row cannot be edited, as in a dialog that renames nothing, it says no. Connected after the
    // views' own handler, so that they say yes again.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        for (QAbstractItemView* view : {list_.data(), tree_.data()})
            if (view) view->setAttribute(Qt::WA_InputMethodEnabled);
    });
    // - A folder chosen in "Look in" or the sidebar left the keyboard there, where the name typed
    //   next searched their lists (and could choose another folder) and Return did nothing. The
    //   field takes it, as after the accept button entered a folder. Connected after Qt's own
    //   handler, so the folder shown has changed by then. The lists themselves keep it: Return or
    //   a double click there is the user's way on through folders.
    if (auto* files = qobject_cast<QFileSystemModel*>(list_->model()))
        connect(files, &QFileSystemModel::rootPathChanged, this, [this] {
            const QWidget* has = focusWidget();
            if (has && ((lookIn_ && (has == lookIn_ || has == lookIn_->view())) || has == sidebar_))
                field_->setFocus(Qt::OtherFocusReason);
        });
    // - The back, forward and up buttons take no keyboard, which stayed where it was (in the list
    //   clicked before, or "Look in"); the field takes it.
    for (const char* name : {"backButton", "forwardButton", "toParentButton"})
        if (auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name)))
            connect(button, &QAbstractButton::clicked, this, [this] { field_->setFocus(Qt::OtherFocusReason); });
}

std::array<QWidget*, 5> FileNameDialog::PassingTextOn() const {
    return {list_, tree_, lookIn_, lookIn_ ? lookIn_->view() : nullptr, sidebar_};
}

bool FileNameDialog::PassesTextOn(const QObject* o) const {
    if (!o) return false;
    const std::array<QWidget*, 5> controls = PassingTextOn();
    return std::find(controls.begin(), controls.end(), o) != controls.end();
}

// - Text that reaches a view, "Look in" or the sidebar starts a new name in the field. Qt's views
//   search their rows for a key or an input method's text and wrote the row found into the
//   field, so that Return took a file nobody named; "Look in" and the sidebar searched their
//   places, and could enter another folder. A paste there did nothing, and Return then took the
//   clicked row's file. An input method's text (a letter composed with a dead key, as the
//   compose input method and ibus hand it over: the text being composed, then the text
//   committed) goes the same way. Space, the arrows, Home, End, the Page keys and Return stay
//   the control's own.
bool FileNameDialog::TextToField(QObject* o, QEvent* e) {
    if (!field_ || !PassesTextOn(o)) return false;
    std::unique_ptr<QEvent> text;
    if (e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (!Printable(*key) && !key->matches(QKeySequence::Paste)) return false;
        text = std::make_unique<QKeyEvent>(QEvent::KeyPress, key->key(), key->modifiers(), key->text(),
                                           key->isAutoRepeat(), key->count());
    } else if (e->type() == QEvent::InputMethod) {
        const auto* composed = static_cast<QInputMethodEvent*>(e);
        if (!BeginsName(composed->commitString()) && !BeginsName(composed->preeditString())) return false;
        text.reset(composed->clone());
    } else {
        return false;
    }
    if (lookIn_ && o == lookIn_->view()) lookIn_->hidePopup();
    field_->setFocus(Qt::OtherFocusReason);
    field_->selectAll();
    QCoreApplication::sendEvent(field_, text.get());
    return true;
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
