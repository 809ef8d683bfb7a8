#include "FileChooser.h"

#include <functional>
#include <initializer_list>
#include <memory>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

#include "Application.h"

namespace ui {

namespace {

// Whether `text` can begin a name: a blank cannot (Space is the list's own key).
bool BeginsName(const QString& text) {
    return !text.isEmpty() && text.front().isPrint() && !text.front().isSpace();
}

// Whether a key gives a letter of a name: printable text with no modifier but those that still
// give text (Shift, AltGr, the keypad's). Ctrl, Alt and Meta make commands; Ctrl with Alt is how
// some keyboards report AltGr.
bool GivesText(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool altGr = held == (Qt::ControlModifier | Qt::AltModifier);
    return (held == Qt::NoModifier || altGr) && BeginsName(key.text());
}

bool IsReturn(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// `path` with a slash at its end kept: "bdir/" completes the names inside bdir.
QString Cleaned(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    return path.endsWith(u'/') && !clean.endsWith(u'/') ? clean + u'/' : clean;
}

// The field's completion: the names of the folder shown that go on from what the field holds, or
// of the folder a path there leads to. A name typed in the folder shown stays one: its completion
// is written back as the user wrote the way there (relative, from "~", or full). What the dialog
// does with an event of the completion list (`listEvent`, where it takes the event) comes before
// what the completion does with it.
class NameCompleter : public QCompleter {
public:
    NameCompleter(QFileSystemModel* files, const QString& folder, QObject* parent)
        : QCompleter(files, parent), folder_(folder) {
        setCaseSensitivity(Qt::CaseSensitive);
        setCompletionRole(QFileSystemModel::FileNameRole);
    }
    void SetFolder(const QString& folder) { folder_ = folder; }
    // The completion list's events go to `answer` first, from now on.
    void Listen(std::function<bool(QEvent*)> answer) {
        list_ = popup();
        listEvent_ = std::move(answer);
    }

    QStringList splitPath(const QString& path) const override { return QCompleter::splitPath(Full(path)); }

    QString pathFromIndex(const QModelIndex& index) const override {
        const QString full = index.data(QFileSystemModel::FilePathRole).toString();
        const QString typed = completionPrefix();
        if (QDir::isAbsolutePath(typed)) return full;
        if (typed.startsWith(QStringLiteral("~/")) || typed == u'~') {
            const QString home = QDir::homePath();
            return full.startsWith(home + u'/') ? u'~' + full.mid(home.size()) : full;
        }
        return QDir(folder_).relativeFilePath(full);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (list_ && o == list_ && listEvent_ && listEvent_(e)) return true;
        return QCompleter::eventFilter(o, e);
    }

private:
    QString Full(const QString& path) const {
        if (path == u'~' || path.startsWith(QStringLiteral("~/"))) return Cleaned(QDir::homePath() + path.mid(1));
        if (QDir::isAbsolutePath(path)) return Cleaned(path);
        return Cleaned(folder_ + u'/' + path);
    }
    QString folder_;
    QPointer<QAbstractItemView> list_;
    std::function<bool(QEvent*)> listEvent_;
};

}  // namespace

// The list of the folder shown. Only the user's own act chooses a row: a left click, the arrow and
// page keys, Space; a double click chooses and accepts. A row made current by Tab, the file model's
// sorting, a file deleted or added by another program, or the highlight the dialog sets, chooses
// nothing. Nothing is dragged out of or dropped into it, and it has no menu.
class FileChooser::List : public QTreeView {
public:
    explicit List(FileChooser* chooser) : QTreeView(chooser), chooser_(chooser) {
        setObjectName(QStringLiteral("treeView"));
        setRootIsDecorated(false);
        setItemsExpandable(false);
        setUniformRowHeights(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setDragEnabled(false);
        setAcceptDrops(false);
        setDragDropMode(QAbstractItemView::NoDragDrop);
        setContextMenuPolicy(Qt::NoContextMenu);
        setAttribute(Qt::WA_InputMethodEnabled);
    }

protected:
    // Letters typed here go to the name field; the list searches its rows for none.
    void keyboardSearch(const QString&) override {}

    // Of the mouse, only a press chooses a row. A press held and moved, as a user drags a file out
    // to another program, chooses none of the rows it passes nor the one it is let go on (Qt
    // selects there a row pressed while already selected): the row pressed stays the choice.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* e) const override {
        if (e && (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease))
            return QItemSelectionModel::NoUpdate;
        return QTreeView::selectionCommand(index, e);
    }

    void mousePressEvent(QMouseEvent* e) override {
        // A right or middle click chooses nothing.
        if (e->button() != Qt::LeftButton) return;
        const QPersistentModelIndex before = Selected();
        QTreeView::mousePressEvent(e);
        const QModelIndex at = indexAt(e->position().toPoint());
        if (at.isValid() && selectionModel()->isRowSelected(at.row(), at.parent()))
            chooser_->Choose(at);
        else
            Followed(before);
    }

    // The pointer moved with the button held chooses nothing more: the row pressed stays the
    // choice, and nothing is dragged.
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() != Qt::NoButton) return;
        QTreeView::mouseMoveEvent(e);
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        const QModelIndex at = indexAt(e->position().toPoint());
        if (!at.isValid()) return;
        chooser_->Choose(at);
        chooser_->Accept(true);
    }

    void keyPressEvent(QKeyEvent* e) override {
        // Return and Enter accept what the field shows and the row the user chose, if any: a row
        // that is only current (Tab made it so) is no choice.
        if (IsReturn(*e)) {
            chooser_->Accept(true);
            return;
        }
        if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
            if (currentIndex().isValid()) chooser_->Choose(currentIndex());
            return;
        }
        const QPersistentModelIndex before = Selected();
        QTreeView::keyPressEvent(e);
        Followed(before);
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTreeView::currentChanged(current, previous);
        // Qt's views say they take no input method's text where their current row cannot be edited;
        // this one takes it for the name field.
        setAttribute(Qt::WA_InputMethodEnabled);
    }

private:
    QPersistentModelIndex Selected() const {
        const QModelIndexList rows = selectionModel()->selectedRows();
        return rows.size() == 1 ? QPersistentModelIndex(rows.front()) : QPersistentModelIndex();
    }

    // Where the user's input moved the selection, that is their choice.
    void Followed(const QPersistentModelIndex& before) {
        const QPersistentModelIndex after = Selected();
        if (after == before) return;
        if (after.isValid())
            chooser_->Choose(after);
        else
            chooser_->ChooseNone();
    }

    FileChooser* chooser_;
};

FileChooser::FileChooser(QWidget* parent, bool save, const QString& folder)
    : OverTheWindow<QDialog>(parent), save_(save), pattern_(QStringLiteral("*.nes")) {
    // The titles a file dialog has where the program sets none.
    setWindowTitle(save ? QStringLiteral("Save As") : QStringLiteral("Open"));
    setSizeGripEnabled(true);

    files_ = new QFileSystemModel(this);
    files_->setReadOnly(true);
    files_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    files_->setNameFilterDisables(false);
    files_->setNameFilters({pattern_});

    lookIn_ = new QComboBox(this);
    lookIn_->setObjectName(QStringLiteral("lookInCombo"));
    lookIn_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lookIn_->setMinimumContentsLength(20);
    up_ = new QToolButton(this);
    up_->setObjectName(QStringLiteral("toParentButton"));
    up_->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent, nullptr, this));
    up_->setToolTip(QStringLiteral("Up one folder"));
    up_->setAccessibleName(QStringLiteral("Up"));

    list_ = new List(this);
    list_->setModel(files_);
    list_->setSortingEnabled(true);
    list_->sortByColumn(0, Qt::AscendingOrder);
    // Name, size and date; the kind of each entry says nothing here.
    list_->setColumnHidden(2, true);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setStretchLastSection(false);

    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("fileNameEdit"));
    auto* completer = new NameCompleter(files_, folder, this);
    field_->setCompleter(completer);
    completer->Listen([this](QEvent* e) { return CompletionListEvent(e); });

    auto* buttons = new QDialogButtonBox(
        (save ? QDialogButtonBox::Save : QDialogButtonBox::Open) | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    accept_ = buttons->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    accept_->setText(save ? QStringLiteral("&Save") : QStringLiteral("&Open"));
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    connect(accept_, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* lookInLabel = new QLabel(QStringLiteral("Look &in:"), this);
    lookInLabel->setBuddy(lookIn_);
    auto* nameLabel = new QLabel(QStringLiteral("File &name:"), this);
    nameLabel->setBuddy(field_);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lookInLabel, 0, 0);
    grid->addWidget(lookIn_, 0, 1);
    grid->addWidget(up_, 0, 2);
    grid->addWidget(list_, 1, 0, 1, 3);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(field_, 2, 1, 1, 2);
    grid->addWidget(buttons, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    setTabOrder(lookIn_, up_);
    setTabOrder(up_, list_);
    setTabOrder(list_, field_);
    setTabOrder(field_, accept_);
    setTabOrder(accept_, cancel_);

    // The user's own edit of the name lets go of the row chosen in the list; whatever sets the
    // field's text, what the dialog shows follows the rule.
    connect(field_, &QLineEdit::textEdited, this, [this] { ChooseNone(); });
    connect(field_, &QLineEdit::textChanged, this, [this] { FollowTheRule(); });
    // The file model fills and changes the list in the background: the highlight and the button
    // follow, the field and the choice stay as the user left them.
    connect(files_, &QFileSystemModel::directoryLoaded, this, [this] { FollowTheRule(); });
    connect(files_, &QAbstractItemModel::rowsInserted, this, [this] { FollowTheRule(); });
    connect(files_, &QAbstractItemModel::rowsRemoved, this, [this] { FollowTheRule(); });
    connect(lookIn_, &QComboBox::activated, this, [this](int at) {
        Show(lookIn_->itemData(at).toString());
        field_->setFocus(Qt::OtherFocusReason);
    });
    connect(up_, &QToolButton::clicked, this, [this] { ToParent(); });

    // Text given to these goes to the field. An input method hands its text only to a control that
    // says it takes some: each says so.
    for (QWidget* control : {static_cast<QWidget*>(list_), static_cast<QWidget*>(lookIn_),
                             static_cast<QWidget*>(lookIn_->view()), static_cast<QWidget*>(up_),
                             static_cast<QWidget*>(accept_), static_cast<QWidget*>(cancel_)}) {
        control->setAttribute(Qt::WA_InputMethodEnabled);
        control->installEventFilter(this);
    }
    field_->installEventFilter(this);

    Show(QDir(folder).absolutePath());
    resize(640, 420);
    field_->setFocus(Qt::OtherFocusReason);
}

FileChooser::~FileChooser() {
    // The completion may outlive the dialog's parts by a moment; it reports nothing more.
    static_cast<NameCompleter*>(field_->completer())->Listen({});
}

FileNameInput FileChooser::Input() const {
    const bool chosen = choice_.isValid();
    return {field_->text(), chosen ? files_->filePath(choice_) : QString(), chosen, folder_, QDir::homePath(),
            save_};
}

void FileChooser::Accept(bool fromList) {
    const FileNameInput in = Input();
    if (decisionInputs) decisionInputs(in);
    const FileNameAnswer answer = DecideFileName(in, RealDisk());
    switch (answer.kind) {
    case FileNameAnswer::Kind::Stay:
        return;
    case FileNameAnswer::Kind::Refuse:
        AppServices().ShowError(answer.message.toStdString());
        return;
    case FileNameAnswer::Kind::Filter:
        pattern_ = answer.field;
        // The folders too are shown only where their names match.
        files_->setFilter(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
        files_->setNameFilters({pattern_});
        Show(answer.path);
        // The pattern stays in the field, selected, so that the name typed next replaces it.
        field_->selectAll();
        break;
    case FileNameAnswer::Kind::Enter:
        Show(answer.path);
        if (field_->text() != answer.field) field_->setText(answer.field);
        break;
    case FileNameAnswer::Kind::Take:
        chosen_ = answer.path;
        QDialog::accept();
        return;
    }
    // A folder entered from the list leaves the keyboard there, for the next row; entered by the
    // field or the button, it leaves it in the field, for the file's name.
    if (!fromList) field_->setFocus(Qt::OtherFocusReason);
}

void FileChooser::Show(const QString& folder) {
    folder_ = QDir::cleanPath(folder);
    static_cast<NameCompleter*>(field_->completer())->SetFolder(folder_);
    choice_ = QPersistentModelIndex();
    list_->setRootIndex(files_->setRootPath(folder_));
    list_->selectionModel()->clear();
    list_->scrollToTop();
    FillLookIn();
    up_->setEnabled(!QDir(folder_).isRoot());
    // Left open under the field, the completion list would take the next click.
    field_->completer()->popup()->hide();
    FollowTheRule();
}

// "Look in" lists the folder shown, each folder above it, and the home folder.
void FileChooser::FillLookIn() {
    const QSignalBlocker quiet(lookIn_);
    lookIn_->clear();
    QStringList folders;
    for (QDir at(folder_);; ) {
        folders << at.absolutePath();
        if (!at.cdUp()) break;
    }
    if (!folders.contains(QDir::homePath())) folders << QDir::homePath();
    for (const QString& f : folders) lookIn_->addItem(QDir::toNativeSeparators(f), f);
    lookIn_->setCurrentIndex(0);
}

void FileChooser::ToParent() {
    QDir above(folder_);
    if (above.cdUp()) Show(above.absolutePath());
    field_->setFocus(Qt::OtherFocusReason);
}

void FileChooser::Choose(const QModelIndex& row) {
    const QModelIndex name = row.siblingAtColumn(0);
    if (!name.isValid() || name.parent() != list_->rootIndex()) {
        ChooseNone();
        return;
    }
    choice_ = name;
    list_->selectionModel()->setCurrentIndex(name, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!files_->isDir(name) && field_->text() != files_->fileName(name)) field_->setText(files_->fileName(name));
    FollowTheRule();
}

void FileChooser::ChooseNone() {
    choice_ = QPersistentModelIndex();
    FollowTheRule();
}

void FileChooser::FollowTheRule() {
    const FileNameAnswer answer = DecideFileName(Input(), RealDisk());
    using Kind = FileNameAnswer::Kind;
    accept_->setEnabled(answer.kind != Kind::Stay);
    // Save reads "Open" where it would open a folder.
    const QString label = save_ && answer.kind != Kind::Enter ? QStringLiteral("&Save") : QStringLiteral("&Open");
    if (accept_->text() != label) accept_->setText(label);
    // The row highlighted: the one chosen, else the one the rule would take or enter, where the
    // list shows it.
    QModelIndex shown = choice_;
    if (!shown.isValid() && (answer.kind == Kind::Take || answer.kind == Kind::Enter) &&
        QFileInfo(answer.path).absolutePath() == folder_) {
        const QModelIndex row = files_->index(answer.path);
        if (row.isValid() && row.parent() == list_->rootIndex()) shown = row;
    }
    QItemSelectionModel* selection = list_->selectionModel();
    const QModelIndexList now = selection->selectedRows();
    if (shown.isValid() && !(now.size() == 1 && now.front() == shown))
        selection->select(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else if (!shown.isValid() && !now.isEmpty())
        selection->clearSelection();
}

void FileChooser::keyPressEvent(QKeyEvent* e) {
    // Return or Enter that no control took (in "Look in" or at the Up button) accepts the field.
    if (IsReturn(*e)) {
        Accept();
        return;
    }
    OverTheWindow<QDialog>::keyPressEvent(e);
}

// The completion list's clicks and keys that the dialog answers itself.
bool FileChooser::CompletionListEvent(QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) return ClickPastCompletion(*static_cast<QMouseEvent*>(e));
    if (e->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) return CompleteOnTab();
    // The field shows the entry highlighted, if any, by now; Return takes the field.
    if (IsReturn(*key)) {
        field_->completer()->popup()->hide();
        Accept();
        return true;
    }
    return false;
}

bool FileChooser::eventFilter(QObject* o, QEvent* e) {
    // - Keys that still reach "Look in"'s list once a name typed there has closed it (without a
    //   window manager the window system keeps sending them to the list's window for a while) go
    //   where the keyboard is: Return there chose the folder shown and took nothing.
    if (o == lookIn_->view() && e->type() == QEvent::Show) lookInClosedByText_ = false;
    if (o == lookIn_->view() && lookInClosedByText_ && !lookIn_->view()->isVisible() &&
        (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused->window() != this || focused == lookIn_->view()) return true;
        const auto* key = static_cast<QKeyEvent*>(e);
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(focused, &copy);
        return true;
    }
    if (o == field_ && e->type() == QEvent::KeyPress && IsReturn(*static_cast<QKeyEvent*>(e))) {
        Accept();
        return true;
    }
    if (TextToField(o, e)) return true;
    return OverTheWindow<QDialog>::eventFilter(o, e);
}

// Text the user gives a control other than the field (a letter, a paste, an input method's text)
// starts a new name there; Backspace shortens the name. Space, the arrows, Home, End, the page keys
// and Return stay the control's own.
bool FileChooser::TextToField(QObject* o, QEvent* e) {
    const bool passes = o == list_ || o == lookIn_ || o == lookIn_->view() || o == up_ || o == accept_ ||
                        o == cancel_;
    if (!passes) return false;
    std::unique_ptr<QEvent> text;
    bool newName = true;
    if (e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        newName = GivesText(*key) || key->matches(QKeySequence::Paste);
        if (!newName && !(key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier)) return false;
        text = std::make_unique<QKeyEvent>(QEvent::KeyPress, key->key(), key->modifiers(), key->text(),
                                           key->isAutoRepeat(), key->count());
    } else if (e->type() == QEvent::InputMethod) {
        const auto* composed = static_cast<QInputMethodEvent*>(e);
        if (!BeginsName(composed->commitString()) && !BeginsName(composed->preeditString())) return false;
        text.reset(composed->clone());
    } else {
        return false;
    }
    // Look in's list, left open, would take the next key (Return among them) for a folder. An input
    // method hands its text to the box itself while the list is open. The window system is asked
    // to send the keys to the dialog again, not to the closed list.
    if (lookIn_->view()->isVisible()) {
        lookInClosedByText_ = true;
        lookIn_->hidePopup();
        activateWindow();
    }
    field_->setFocus(Qt::OtherFocusReason);
    if (newName)
        field_->selectAll();
    else
        field_->end(false);
    QCoreApplication::sendEvent(field_, text.get());
    return true;
}

// Tab with the completion list open completes the name as far as the list goes: to the entry
// highlighted, else to what every entry begins with. The keyboard stays in the field.
bool FileChooser::CompleteOnTab() {
    QCompleter* completer = field_->completer();
    QAbstractItemView* popup = completer->popup();
    const auto* entries = qobject_cast<const QAbstractProxyModel*>(completer->completionModel());
    if (!entries) return false;
    QString completed;
    if (popup->currentIndex().isValid()) {
        completed = completer->pathFromIndex(entries->mapToSource(popup->currentIndex()));
    } else {
        for (int row = 0; row < entries->rowCount(); ++row) {
            const QString path = completer->pathFromIndex(entries->mapToSource(entries->index(row, 0)));
            if (row == 0) {
                completed = path;
                continue;
            }
            qsizetype same = 0;
            while (same < completed.size() && same < path.size() && completed[same] == path[same]) ++same;
            completed.truncate(same);
        }
    }
    popup->hide();
    if (completed.size() > field_->text().size() && completed.startsWith(field_->text())) {
        field_->setText(completed);
        ChooseNone();
    }
    return true;
}

// A click while the completion list is open closes the list and goes on to the control of the
// dialog under the pointer, which takes the keyboard as a click gives it: the list takes every click
// while it is open, and Qt hands none on to the control under the pointer on this platform. A click
// outside the dialog only closes the list.
bool FileChooser::ClickPastCompletion(const QMouseEvent& click) {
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
