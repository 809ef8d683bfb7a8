#include "Application.h"

#include "FileChooser.h"
#include "MessageBox.h"
#include "OverTheWindow.h"

#include <algorithm>
#include <exception>

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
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

// Where the settings keep the folder of the file last loaded or saved.
const QString kDialogFolderKey = QStringLiteral("FileDialogs/Folder");

// The folder of the file last loaded or saved in this run, whether or not the settings took it.
QString& RunFolder() {
    static QString folder;
    return folder;
}

std::optional<std::string> AskFileName(bool save) {
    PageLayoutHold::End();
    const KeyboardBackAfterDialog back;
    FileChooser d(back.Window(), save, QString::fromStdString(DialogFolder()));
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
        [] { return AskFileName(false); },
        [] { return AskFileName(true); },
        [](const std::string& message) {
            PageLayoutHold::End();
            const KeyboardBackAfterDialog back;
            OverTheWindow<MessageBox> box(QMessageBox::Critical, QApplication::applicationDisplayName(),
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
    // file dialogs are the editor's own, so nothing needs glib's loop.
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
