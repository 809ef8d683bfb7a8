#include "Application.h"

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
// opened (without a window manager no window has it until the user clicks into one). When the dialog has closed, that window takes the keyboard itself: without
// a window manager nothing else gives it back, the X input focus falls to the screen's root, and
// the user's keys reach no window. Qt may still count the closed dialog as the active window then,
// so the window asks for the keyboard in any case; with a window manager that only makes it the
// active window again, as the manager would.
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

// The file a name typed in the Open dialog names: that name where something of that name is
// there; otherwise, for a name without an extension, the name with ".nes" where that file is there.
QString NameToOpen(const QString& typed) {
    const QFileInfo file(typed);
    if (file.exists() || file.isSymLink() || !file.suffix().isEmpty()) return typed;
    const QString withSuffix = typed + QStringLiteral(".nes");
    return QFileInfo::exists(withSuffix) ? withSuffix : typed;
}

// What Qt's file dialog takes when it is accepted, and where this dialog sets Qt's answer aside.
//
// A row selected in the list outranks the name the field shows, and Qt's own completion selects
// rows behind the user's back: each time the field's text changes, it selects the row of the file
// the text names so far, a name without an extension taken with the default suffix ("b" names
// "b.nes"), and lets go of the rows it selected before only while the field has the keyboard in
// Qt's eyes (QFileDialogPrivate::_q_autoCompleteFileName, connected to the field's textChanged).
// Without a window manager the X server may send the keys to the dialog while Qt counts no window
// as the active one: each row so selected then also wrote its name into the field over what was
// typed (QFileDialogPrivate::_q_selectionChanged writes a selected file's name into a field that
// has not the keyboard), and the dialog answered with that row, so Save ROM replaced another file
// than the one named, the one loaded among them. So a file row never outranks the name the field
// shows; a file clicked in the list has written its name there already.
//
// A folder row selected in the list is the user's choice of a folder (a click, the arrow keys; Qt
// relabels the button "Open"): the button, its mnemonic and Return enter it, as in Qt's own dialog,
// whatever the field holds (Qt itself looks for ".." in the field before the list, and went up
// again), and the field keeps the name the user typed.
//
// Qt takes a relative name in the folder the dialog shows, but its default-suffix step asks the
// program's working folder whether the name names a folder (QFileDialogPrivate::
// addDefaultSuffixToFiles looks at a QFileInfo of the bare name, also of a name in quotes): once the
// dialog showed another folder than the one the editor was started in, "bdir" saved "bdir.nes"
// beside the folder bdir, and the name both in quotes replaced a file "both" where the working
// folder held a folder of that name. So every name is taken here, in the folder the dialog shows; a name in
// quotes is the same name without them, and several names are refused in plain words (one file is
// loaded or saved at a time). A folder, chosen in the list or named in the field, is entered by one
// helper, and a name that named a folder is used up (the field left empty, so that a second Return
// writes nothing). Only the name of a file reaches QFileDialog::accept, as a full path, so nothing
// of its answer hangs on the working folder; a name whose folder does not exist goes on to the load
// or the save, which refuses it naming that folder. Where the field's text is left to Qt ("~user",
// a network name "//..."), an answer that names no file is no name: the dialog stays open, as for
// an empty field.
class FileNameDialog : public OverTheWindow<QFileDialog> {
public:
    FileNameDialog(QWidget* parent, QFileDialog::AcceptMode mode) : OverTheWindow<QFileDialog>(parent) {
        setOption(QFileDialog::DontUseNativeDialog, true);
        setAcceptMode(mode);
        // Open: a name that is not there is reported by the load. Save: an existing file is
        // replaced without a question.
        setFileMode(QFileDialog::AnyFile);
        setOption(QFileDialog::DontConfirmOverwrite, true);
        // A name saved without an extension gets ".nes". A name to open is taken as typed: a file of
        // any name may hold an image, and what is not a file is refused by the load, not hidden
        // behind a name that does not exist.
        if (mode == QFileDialog::AcceptSave) setDefaultSuffix(QStringLiteral("nes"));
        setNameFilter(QStringLiteral("*.nes"));
        // A bare name typed in names a file of this folder.
        setDirectory(QString::fromStdString(DialogFolder()));
        field_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        list_ = findChild<QAbstractItemView*>(QStringLiteral("listView"));
        if (field_) {
            field_->installEventFilter(this);
            // While the completion list is open it takes the keys and hands them to the field
            // itself, past the field's filters. Installed after the completion's own filter, this
            // one sees them first.
            if (QCompleter* completer = field_->completer()) completer->popup()->installEventFilter(this);
        }
        // The name Qt accepts, as it accepts it.
        connect(this, &QFileDialog::fileSelected, this, [this](const QString& file) { chosen_ = file; });
    }

    // The name the dialog was accepted with; none where it was cancelled.
    std::optional<QString> Chosen() const { return chosen_; }

    void accept() override {
        if (!field_ || !list_ || !list_->selectionModel()) {
            QFileDialog::accept();
            return;
        }
        const QString text = field_->text();
        if (const QString folder = ChosenFolder(); !folder.isEmpty()) {
            Enter(folder, text);
            return;
        }
        // An empty field: Qt's own answer (a file chosen in the list, or the folder shown again).
        if (text.isEmpty()) {
            QFileDialog::accept();
            return;
        }
        list_->selectionModel()->clearSelection();
        const QStringList names = Names(text);
        if (names.size() > 1) {
            const bool save = acceptMode() == QFileDialog::AcceptSave;
            AppServices().ShowError(QStringLiteral("One file is %1 at a time; the name field holds %2 names.")
                                        .arg(save ? QStringLiteral("saved") : QStringLiteral("loaded"))
                                        .arg(names.size())
                                        .toStdString());
            return;
        }
        // Quotes around nothing name nothing.
        if (names.isEmpty()) return;
        const QString named = Named(names.front());
        if (named.isEmpty()) {
            const QStringList answer = selectedFiles();
            if (!answer.isEmpty() && !answer.front().isEmpty()) QFileDialog::accept();
            return;
        }
        if (QFileInfo(named).isDir()) {
            Enter(named, QString());
            return;
        }
        // Where the dialog stays open (Qt refuses an over-long name), the field shows again what the
        // user typed.
        {
            const QSignalBlocker quiet(field_);
            field_->setText(named);
        }
        QFileDialog::accept();
        if (isVisible()) field_->setText(text);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A key for the field (or for its completion list, which hands it on to the field) while the
        // field is the dialog's focus control but Qt counts another window, or none, as active: the
        // window system gave this dialog the keyboard, since the key came to it, so Qt is told so,
        // and its completion then lets go of the rows it selected before. Qt's focus window stays
        // unset until the window system's next focus event, so an input method may not see the field
        // meanwhile. QApplication::setActiveWindow is not deprecated in the Qt 6.4 the editor builds
        // on; the warning is silenced for Qt 6.5 on, which deprecates it.
        if (e->type() == QEvent::KeyPress && field_ && focusWidget() == field_ && QApplication::focusWidget() != field_) {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(this);
            QT_WARNING_POP
            // While a popup is open (the completion list), Qt makes the window active but hands its
            // focus control no keyboard; the field takes it itself.
            if (QApplication::focusWidget() != field_) field_->setFocus(Qt::ActiveWindowFocusReason);
        }
        return OverTheWindow<QFileDialog>::eventFilter(o, e);
    }

private:
    // The folder the user chose in the list: its row the list's current one (a click or the arrow
    // keys make it so), selected, and among the rows the list shows; none where no such row is.
    // Qt's completion selects rows without making them current, also rows the list does not show:
    // a full path typed through a folder of the list (".../roms/a.nes" where the list shows roms)
    // selects that folder's row on the way, and Qt lets go of it only while the field has the
    // keyboard in its eyes; where it stayed selected, Return entered the folder instead of taking the
    // file named. "../there" selected the folder above and "there".
    QString ChosenFolder() const {
        const QItemSelectionModel* selection = list_->selectionModel();
        const QModelIndex row = selection->currentIndex().siblingAtColumn(0);
        const QString path = row.data(QFileSystemModel::FilePathRole).toString();
        if (!row.isValid() || !selection->isRowSelected(row.row(), row.parent()) || row.parent() != list_->rootIndex() ||
            !QFileInfo(path).isDir())
            return {};
        return path;
    }

    // Enters `folder`, every folder the user chose or named, with nothing selected and the field
    // showing `text`.
    void Enter(const QString& folder, const QString& text) {
        setDirectory(folder);
        if (field_->text() != text) field_->setText(text);
    }

    // The names the field's text holds: the text itself, or, where it has quotes, each name between
    // a pair of them, as Qt reads them (the text between the pairs is passed over); names in quotes
    // with nothing between them are none.
    static QStringList Names(const QString& text) {
        if (!text.contains(u'"')) return {text};
        QStringList names;
        const QStringList parts = text.split(u'"');
        for (qsizetype i = 1; i < parts.size(); i += 2)
            if (!parts[i].isEmpty()) names << parts[i];
        return names;
    }

    // A name as a full path, taken in the folder the dialog shows ("~" and "~/..." in the home
    // folder); empty where Qt's own reading of the name stands: "~user", and a name Qt takes for a
    // network one ("//...").
    QString Named(const QString& name) const {
        if (name.startsWith(QStringLiteral("//"))) return {};
        const QString folder = directory().absolutePath();
        if (QFileInfo(name).isAbsolute()) return name;
        if (name.startsWith(u'~') && !QFileInfo::exists(QDir(folder).absoluteFilePath(name))) {
            if (name == QStringLiteral("~")) return QDir::homePath();
            if (name.startsWith(QStringLiteral("~/"))) return QDir::homePath() + name.mid(1);
            return {};
        }
        return QDir(folder).absoluteFilePath(name);
    }

    QPointer<QLineEdit> field_;
    QPointer<QAbstractItemView> list_;
    std::optional<QString> chosen_;
};

std::optional<std::string> AskFileName(QFileDialog::AcceptMode mode) {
    PageLayoutHold::End();
    const KeyboardBackAfterDialog back;
    FileNameDialog d(back.Window(), mode);
    if (d.exec() != QDialog::Accepted || !d.Chosen()) return std::nullopt;
    const QString chosen = *d.Chosen();
    return (mode == QFileDialog::AcceptOpen ? NameToOpen(chosen) : chosen).toStdString();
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
    if (e->type() == QEvent::UpdateLater && o->isWidgetType() && OutOfSight(static_cast<QWidget*>(o))) return true;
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
