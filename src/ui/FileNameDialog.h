#pragma once
#include <functional>
#include <optional>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QString>

#include "FileNameRule.h"
#include "OverTheWindow.h"

namespace ui {

// A file dialog that takes what the user names or chooses, by one rule (DecideFileName), which every
// way of accepting reaches (Return or Enter in the field or a view, a row activated, the button and
// its mnemonic):
// - a row activated (double clicked, or Return on it in a view) is the user's choice: a folder's
//   is entered, a file's is that file;
// - a folder chosen in the list (its row the current one and selected) is entered, whatever the
//   field holds, and a name there that names it is used up;
// - else the field's text: a list of names in quotes is names (several are refused), other text is
//   one name, taken as typed in the folder the dialog shows ("~" the home folder, "~user" theirs);
// - a folder's name enters it and is used up; a file's name is the file, ".nes" added on Save.
// The dialog only gathers the inputs and applies the answer itself. No name goes back to
// QFileDialog::accept, which reads the field again by rules of its own: a quote anywhere split the
// text into names (my"bank became bank), and its default suffix asked the program's working folder,
// not the folder shown, whether a name named a folder. The dialog is a chooser: nothing in it
// deletes, moves or renames a file. Each other way of Qt's that sent a name or a key astray is
// answered beside the line that answers it (marked "- ").
class FileNameDialog : public OverTheWindow<QFileDialog> {
public:
    // Opens in `folder`.
    FileNameDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& folder);

    // The file the dialog was accepted with; none where it was cancelled.
    std::optional<QString> Chosen() const { return chosen_; }

    void accept() override;

    // Told of the inputs of each decision the dialogs take, as DecideFileName receives them; set by
    // tests only, which compare them with what the user sees.
    static inline std::function<void(const FileNameInput&)> decisionInputs;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool IsCompletionList(const QObject* o) const;
    // Text the user gives a control other than the field (a key, a paste, an input method's
    // text), moved to the field as a new name; whether it was moved.
    bool TextToField(QObject* o, QEvent* e);
    // Whether `o` is a control whose text belongs in the field: the views, "Look in" and its
    // list, the sidebar.
    bool PassesTextOn(const QObject* o) const;
    // Watches "Look in", its list, the sidebar and the tool buttons for text and folder changes.
    void WatchOtherControls();
    void KeepRowsName();
    void Enter(const QString& folder, const QString& text);
    void ChooseOnly();
    void TakeOverActivation();
    void Activate(const QAbstractItemView* view, const QModelIndex& row);
    void Decide(const QString& activated, bool inView);
    bool ClickPastCompletion(const QMouseEvent& click);

    QPointer<QLineEdit> field_;
    QPointer<QAbstractItemView> list_, tree_;
    QPointer<QComboBox> lookIn_;
    QPointer<QAbstractItemView> sidebar_;
    bool keeping_ = false;
    std::optional<QString> chosen_;
};

}  // namespace ui
