#pragma once
#include <functional>
#include <optional>

#include <QDialog>
#include <QDir>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include "FileNameRule.h"
#include "OverTheWindow.h"

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QToolButton;
class QTreeView;

namespace ui {

// The Load ROM and Save ROM dialogs: a chooser of one file, built of public Qt parts only. It shows
// one folder (a read-only list of its folders and "*.nes" files, with their sizes and dates), a
// "Look in" list of the folders above it and the home folder, an Up button, the name field with a
// completion of the folder's names, and the accept and Cancel buttons. Nothing in it deletes,
// renames or moves a file, and nothing is read from or written to the settings of other programs.
//
// The name field is what the dialog takes. Return or Enter anywhere in it, the accept button and
// its mnemonic all ask the one rule, DecideFileName, with the field's text, the folder shown and the
// row the user chose in the list. The list writes the field only at the user's own act (a click or
// the arrow keys on a file's row; a double click on a file's row also accepts, on a folder's row
// enters it); nothing the program, the file model or another program does changes the field or the
// choice. Text typed, pasted or composed anywhere in the dialog goes to the field.
class FileChooser : public OverTheWindow<QDialog> {
    Q_OBJECT

public:
    // Opens in `folder`: Save ROM's dialog where `save`, else Load ROM's.
    FileChooser(QWidget* parent, bool save, const QString& folder);
    ~FileChooser() override;

    // The file the dialog was accepted with; none where it was cancelled.
    std::optional<QString> Chosen() const { return chosen_; }
    // The folder the dialog shows.
    QDir directory() const { return QDir(folder_); }
    bool IsSave() const { return save_; }

    // Told of the inputs of each decision the dialogs take, as DecideFileName receives them; set by
    // tests only, which compare them with what the user sees.
    static inline std::function<void(const FileNameInput&)> decisionInputs;

    // The one door: decides by the rule on what the dialog shows and applies the answer. `fromList`:
    // the user accepted in the list (Return there, a double click), which keeps the keyboard.
    void Accept(bool fromList = false);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    class List;

    FileNameInput Input() const;
    void Show(const QString& folder);
    void FillLookIn();
    void ToParent();
    // The user's own act in the list: `row` chosen (a file's name then written into the field), or
    // no row.
    void Choose(const QModelIndex& row);
    void ChooseNone();
    // The accept button and the list's highlight follow what the rule would do now.
    void FollowTheRule();
    // Text given to a control other than the field goes there as a new name; whether it went.
    bool TextToField(QObject* o, QEvent* e);
    bool CompletionListEvent(QEvent* e);
    bool CompleteOnTab();
    bool ClickPastCompletion(const QMouseEvent& click);

    bool save_;
    QString folder_;
    // The file model's name filter: "*.nes", or the pattern a name with "*" or "?" asked for.
    QString pattern_;
    QFileSystemModel* files_;
    List* list_;
    QComboBox* lookIn_;
    QToolButton* up_;
    QLineEdit* field_;
    QPushButton* accept_;
    QPushButton* cancel_;
    // The row the user chose in the list; none where they chose none, or typed a name since.
    QPersistentModelIndex choice_;
    std::optional<QString> chosen_;
    // "Look in"'s list was closed by text typed there, and has not opened since.
    bool lookInClosedByText_ = false;
};

}  // namespace ui
