#pragma once
#include <functional>
#include <optional>
#include <string>

#include <QObject>

namespace ui {

// What Qt must know before the QApplication is made, the names its settings are kept under
// included; every main calls this first.
void PrepareQt();

// Runs a handler; an exception it throws is shown in a message box and the loop goes on.
void Dispatch(const std::function<void()>& handler);

// Held while a page is laid out. After each control Qt shows, it asks where the mouse is and
// which control lies under it, to send hover events: on X that is a round trip to the server for
// each control, hundreds when a page opens. While this is held, a stand-in with no window holds
// the widgets' mouse grab, which is what makes Qt skip that; hover catches up with the next move
// of the mouse. Nothing is held when some control really has the grab, and the hold ends before
// any dialog waits for the user.
class PageLayoutHold {
public:
    PageLayoutHold();
    ~PageLayoutHold();
    PageLayoutHold(const PageLayoutHold&) = delete;
    PageLayoutHold& operator=(const PageLayoutHold&) = delete;
    // Ends any hold now: the mouse must reach a dialog about to wait for the user.
    static void End();

private:
    bool holds_ = false;
};

// What the window asks of the desktop. Tests replace these with plain functions.
struct Services {
    // A file to open or to save to ("*.nes"); nothing when the user cancels.
    std::function<std::optional<std::string>()> OpenFileName;
    std::function<std::optional<std::string>()> SaveFileName;
    std::function<void(const std::string&)> ShowError;
};
Services& AppServices();
// The folder the file dialogs open in: that of the file last loaded or saved in this run; before
// that, the one the user's settings kept from an earlier run; the current folder when neither is
// there. A folder that is gone is passed over.
std::string DialogFolder();
// Keeps the folder of a file just loaded or saved for the file dialogs, for this run, and writes
// it to the settings at once, so that it outlasts the run however the run ends. Settings that
// cannot be written only lose it for the next run.
void RememberDialogFolder(const std::string& fileName);
// A run of the editor begins (its main window is made): the dialogs follow the settings again
// until a file is loaded or saved.
void BeginDialogFolderRun();

// The desktop's own answers: Qt's file dialogs, opened in DialogFolder, and a message box.
// AppServices starts with these; a test that replaced them takes them back from here.
Services DesktopServices();

// The application: title and idle hook. OnIdle runs once each time the event queue has been
// emptied after something happened; what it paints does not wake it again.
class TApplication : public QObject {
public:
    static TApplication& Instance();
    void SetTitle(const std::string& title);
    std::string Title() const;

    using IdleEvent = std::function<void(bool& done)>;
    void SetOnIdle(IdleEvent handler);
    // Counts every idle pass that ran a handler, for tests and benchmarks.
    long IdlePasses() const { return passes_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TApplication();
    void AboutToBlock();
    IdleEvent onIdle_;
    bool armed_ = true;
    bool inIdle_ = false;
    long passes_ = 0;
};

}  // namespace ui
