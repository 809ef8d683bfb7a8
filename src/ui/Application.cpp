#include "Application.h"

#include "FileNameRule.h"

#include <algorithm>
#include <exception>

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QWidget>

namespace ui {

namespace {

QWidget* LayoutStandIn() {
    // Never shown: it has no window, so its grab reaches no window system.
    static QWidget* standIn = new QWidget;
    return standIn;
}

}  // namespace

PageLayoutHold::PageLayoutHold() {
    if (QWidget::mouseGrabber() || QApplication::activePopupWidget()) return;
    LayoutStandIn()->grabMouse();
    holds_ = true;
}

PageLayoutHold::~PageLayoutHold() {
    if (holds_) End();
}

void PageLayoutHold::End() {
    if (QWidget::mouseGrabber() == LayoutStandIn()) LayoutStandIn()->releaseMouse();
}

namespace {

// While a dialog is up, the window the user works in: the dialog it opens over (a message box from a
// file dialog), else the editor's main window, whether or not it had the keyboard when the dialog
// opened (without a window manager no window has it until the user clicks into one). When the
// dialog has closed, that window takes the keyboard itself: without a window manager nothing else
// gives it back, the X input focus falls to the screen's root, and the user's keys reach no window.
// Qt may still count the closed dialog as the active window then, so the window asks for the
// keyboard in any case; with a window manager that only makes it the active window again, as the
// manager would.
class KeyboardBackAfterDialog {
public:
    KeyboardBackAfterDialog()
        : window_(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : MainWindow()) {}
    ~KeyboardBackAfterDialog() {
        if (window_ && window_->isVisible() && !window_->isMinimized()) window_->activateWindow();
    }
    // That window, where one is shown.
    QWidget* Window() const { return window_; }

private:
    static QWidget* MainWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
        return nullptr;
    }
    QPointer<QWidget> window_;
};

// A dialog of the editor's main window, its parent: Qt keeps it above that window, with or without
// a window manager, and it opens centred over the window's frame. Qt's own placing allows for the
// frame of a window manager it guesses where none drew one, and puts the dialog tens of pixels off.
template <class Dialog>
class OverTheWindow : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* e) override {
        // A message box takes its size here, before it is mapped.
        Dialog::showEvent(e);
        QWidget* window = this->parentWidget();
        if (e->spontaneous() || !window) return;
        QRect frame = this->frameGeometry();
        frame.moveCenter(window->frameGeometry().center());
        // A dialog larger than the room around the window stays whole on the screen.
        const QRect screen = window->screen()->availableGeometry();
        frame.moveLeft(std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width())));
        frame.moveTop(std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height())));
        this->move(frame.topLeft());
    }
};

// Where the settings keep the folder of the file last loaded or saved.
const QString kDialogFolderKey = QStringLiteral("FileDialogs/Folder");

// The folder of the file last loaded or saved in this run, whether or not the settings took it.
QString& RunFolder() {
    static QString folder;
    return folder;
}

// A file dialog that takes what the user names or chooses, by one rule (DecideFileName):
// - a folder chosen in the list (its row the current one and selected) is entered, whatever the
//   field holds, and a name there that names it is used up;
// - else the field's text: a list of names in quotes is names (several are refused), other text is
//   one name, taken as typed in the folder the dialog shows ("~" the home folder, "~user" theirs);
// - a folder's name enters it and is used up; a file's name is the file, ".nes" added on Save.
// The dialog only gathers the inputs and applies the answer itself. No name goes back to
// QFileDialog::accept, which reads the field again by rules of its own: a quote anywhere split the
// text into names (my"bank became bank), and its default suffix asked the program's working folder,
// not the folder shown, whether a name named a folder. Each other way of Qt's that sent a name or a
// key astray is answered beside the line that answers it (marked "- ").
class FileNameDialog : public OverTheWindow<QFileDialog> {
public:
    FileNameDialog(QWidget* parent, QFileDialog::AcceptMode mode) : OverTheWindow<QFileDialog>(parent) {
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
        setDirectory(QString::fromStdString(DialogFolder()));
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
    }

    // The file the dialog was accepted with; none where it was cancelled.
    std::optional<QString> Chosen() const { return chosen_; }

    void accept() override {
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
                               acceptMode() == QFileDialog::AcceptSave};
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
            //   field takes it, for the file's name. A Return in the list leaves it there.
            if (!returnInList_) field_->setFocus(Qt::OtherFocusReason);
            break;
        case FileNameAnswer::Kind::Take:
            chosen_ = answer.path;
            QDialog::accept();
            break;
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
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
        if ((o == list_ || o == tree_) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Qt's dialog answers it with its default button, within this key's delivery.
            returnInList_ = true;
            QMetaObject::invokeMethod(this, [this] { returnInList_ = false; }, Qt::QueuedConnection);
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

private:
    bool IsCompletionList(const QObject* o) const {
        return field_->completer() && o == field_->completer()->popup();
    }

    static bool Printable(const QKeyEvent& key) {
        const Qt::KeyboardModifiers held = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        return held == Qt::NoModifier && !key.text().isEmpty() && key.text().front().isPrint();
    }

    // - A file row the user chose in the list (a click, the arrow keys) writes its own name into the
    //   field, and nothing else: Qt reads a quote in the name written there as the start of a
    //   list of names and selected the rows it found between quotes too, writing them all back.
    void KeepRowsName() {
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
    void Enter(const QString& folder, const QString& text) {
        setDirectory(folder);
        if (field_->text() != text) field_->setText(text);
        if (QCompleter* completer = field_->completer()) completer->popup()->hide();
    }

    QPointer<QLineEdit> field_;
    QPointer<QAbstractItemView> list_, tree_;
    bool keeping_ = false;
    // A Return in the list is being answered.
    bool returnInList_ = false;
    std::optional<QString> chosen_;
};

std::optional<std::string> AskFileName(QFileDialog::AcceptMode mode) {
    PageLayoutHold::End();
    const KeyboardBackAfterDialog back;
    FileNameDialog d(back.Window(), mode);
    if (d.exec() != QDialog::Accepted || !d.Chosen()) return std::nullopt;
    return d.Chosen()->toStdString();
}

}  // namespace

std::string DialogFolder() {
    for (const QString& folder : {RunFolder(), QSettings().value(kDialogFolderKey).toString()})
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder.toStdString();
    return QDir::currentPath().toStdString();
}

void BeginDialogFolderRun() { RunFolder().clear(); }

void RememberDialogFolder(const std::string& fileName) {
    const QString folder = QFileInfo(QString::fromStdString(fileName)).absolutePath();
    RunFolder() = folder;
    QSettings settings;
    if (settings.value(kDialogFolderKey).toString() == folder) return;
    settings.setValue(kDialogFolderKey, folder);
    settings.sync();
}

Services DesktopServices() {
    return {
        [] { return AskFileName(QFileDialog::AcceptOpen); },
        [] { return AskFileName(QFileDialog::AcceptSave); },
        [](const std::string& message) {
            PageLayoutHold::End();
            const KeyboardBackAfterDialog back;
            OverTheWindow<QMessageBox> box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                                           QString::fromStdString(message), QMessageBox::Ok, back.Window());
            box.exec();
        },
    };
}

Services& AppServices() {
    static Services s = DesktopServices();
    return s;
}

void PrepareQt() {
    // The settings file: Drovnik/Drovnik 2.0.conf in the user's configuration folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Drovnik"));
    QCoreApplication::setApplicationName(QStringLiteral("Drovnik 2.0"));
    // Opening a page shows hundreds of controls, and Qt posts an event for each one. Glib's event
    // loop wakes itself with a system call for every event posted, Qt's own loop once for all. The
    // file dialogs are Qt's own, so nothing needs glib's loop.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

void Dispatch(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& e) {
        AppServices().ShowError(e.what());
    } catch (...) {
        AppServices().ShowError("");
    }
}

TApplication& TApplication::Instance() {
    static TApplication* app = new TApplication;
    return *app;
}

TApplication::TApplication() {
    qApp->installEventFilter(this);
    QObject::connect(QAbstractEventDispatcher::instance(qApp->thread()),
                     &QAbstractEventDispatcher::aboutToBlock, this, [this] { AboutToBlock(); });
}

void TApplication::SetTitle(const std::string& title) {
    // Only what the user sees: the name the settings are kept under stays as PrepareQt set it.
    QApplication::setApplicationDisplayName(QString::fromStdString(title));
}

std::string TApplication::Title() const { return QApplication::applicationDisplayName().toStdString(); }

void TApplication::SetOnIdle(IdleEvent handler) {
    onIdle_ = std::move(handler);
    armed_ = true;
}

namespace {

// Whether no part of a control lies within what its parents show of it.
bool OutOfSight(const QWidget* w) {
    QRect r = w->rect();
    for (const QWidget* c = w; !c->isWindow(); c = c->parentWidget()) {
        const QWidget* parent = c->parentWidget();
        if (!parent) return false;
        r = r.translated(c->pos()) & parent->rect();
        if (r.isEmpty()) return true;
    }
    return false;
}

}  // namespace

bool TApplication::eventFilter(QObject* o, QEvent* e) {
    // A control that shows posts itself a repaint, and Qt weighs every repaint against all the
    // controls of its frame: a page of 1,400 controls would pay that 1,400 times over. A control
    // that lies wholly outside what its frames show has nothing to paint; when scrolling brings
    // it into view, the area it comes into is painted anew with it.
    if (e->type() == QEvent::UpdateLater && o->isWidgetType() && OutOfSight(static_cast<QWidget*>(o)))
        return true;
    if (inIdle_) return false;
    switch (e->type()) {
    // Painting, layout, the object tree's bookkeeping and the timers Qt keeps for itself are
    // what an idle pass causes or what happens with nothing going on; they must not start
    // another pass. A label whose text the handler changes posts a layout request, a
    // one-shot timer adds and removes a child of the event dispatcher.
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::LayoutRequest:
    case QEvent::Timer:
    case QEvent::ZeroTimerEvent:
    case QEvent::DeferredDelete:
    case QEvent::Expose:
    case QEvent::PlatformSurface:
    case QEvent::SockAct:
    case QEvent::SockClose:
    case QEvent::MetaCall:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::StyleAnimationUpdate:
    case QEvent::DynamicPropertyChange:
        break;
    default:
        armed_ = true;
    }
    return false;
}

void TApplication::AboutToBlock() {
    if (!armed_ || !onIdle_ || inIdle_) return;
    // Some event dispatchers (glib's) announce blocking before they look for work, so the
    // queue may still hold events. Handle what is waiting first; if there was anything, wake
    // the loop so that it comes back here (and sees a quit request) instead of blocking.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
    if (dispatcher && dispatcher->processEvents(QEventLoop::AllEvents)) {
        dispatcher->wakeUp();
        return;
    }
    if (!armed_ || !onIdle_ || inIdle_) return;
    armed_ = false;
    inIdle_ = true;
    ++passes_;
    bool done = true;
    Dispatch([&] { onIdle_(done); });
    inIdle_ = false;
    // A handler that asks for more runs again once the queue empties.
    if (!done) {
        armed_ = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
}

}  // namespace ui
