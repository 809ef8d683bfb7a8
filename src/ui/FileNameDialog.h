#pragma once
#include <array>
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

// A file dialog that takes what the user names or chooses by the one rule, DecideFileName. At every
// way of accepting (Return or Enter in the field or a view, a row activated, the button and its
// mnemonic) it gathers what the user sees: the field's text, the list's current row and whether it
// is selected, the row activated, the folder shown, the home folder, Save or Load; it then applies
// the answer itself, entering the folder or taking the file. No name goes back to
// QFileDialog::accept, which reads the field again by rules of its own: a quote anywhere split the
// text into names (my"bank became bank), and its default suffix asked the program's working folder,
// not the folder shown, whether a name named a folder. What the dialog shows (the accept button,
// the highlighted row) follows the same rule, and the dialog is a chooser: nothing in it deletes,
// moves or renames a file. Each other way of Qt's that sent a name or a key astray is answered
// beside the line that answers it (marked "- ").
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
    // The controls whose text belongs in the field: the views, "Look in" and its list, the
    // sidebar (none where the dialog lacks one).
    std::array<QWidget*, 5> PassingTextOn() const;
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
