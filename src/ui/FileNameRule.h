#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ui {

// What a file dialog's Return (in the name field or the list), its accept button, the button's
// mnemonic or a double click on a row means, decided from plain inputs so that a table can test it
// without a window.
struct FileNameInput {
    QString text;            // what the name field shows
    QString current;         // full path of the row the user chose in the list; empty where none
    bool currentSelected{};  // whether that row is chosen still
    QString folder;          // full path of the folder the dialog shows
    QString home;            // the user's home folder, for "~"
    bool save{};             // Save ROM; else Load ROM
    bool operator==(const FileNameInput&) const = default;
};

// What the disk holds, as the rule asks it.
struct FileNameDisk {
    std::function<bool(const QString& path)> isFolder;
    // Whether anything stands under that name (a link to nothing too).
    std::function<bool(const QString& path)> exists;
    // The home folder of the user of that login name; none where there is no such user.
    std::function<std::optional<QString>(const QString& user)> userHome;
};
// The real disk and the system's list of users.
FileNameDisk RealDisk();

struct FileNameAnswer {
    enum class Kind {
        Stay,    // nothing named: the dialog stays as it is
        Enter,   // show the folder `path`, the field then showing `field`
        Take,    // the dialog closes with the file `path`
        Refuse,  // the dialog stays open and says `message`
        Filter,  // show the folder `path`, listing only what matches the pattern `field`
    };
    Kind kind = Kind::Stay;
    QString path;
    QString field;
    QString message;
    bool operator==(const FileNameAnswer&) const = default;
};

// The rule of both file dialogs, which every way of accepting reaches:
// - a folder chosen in the list (a row of the folder shown) is entered, whatever the field holds,
//   and a name there that names it is used up; a file chosen there whose very name the field shows
//   is that file, whatever quotes its name holds;
// - else the field's text (FileNames): several names are refused, none is nothing; a name whose
//   last part holds "*" or "?" is a pattern, which the list is to show the matches of (in the
//   folder its other parts name), writing or loading nothing; one name is taken in the folder shown ("~" the home folder, "~user" that user's, refused where the user or
//   the home folder is not there; a bare "~name" of no user is a name where "~name.nes" is there);
// - a name of a folder enters it and is used up; a name of a file is the file: on Save with ".nes"
//   added where the name's own last part has no dot, on Load with ".nes" where only that is there.
FileNameAnswer DecideFileName(const FileNameInput& in, const FileNameDisk& disk);

// The names the field's text holds: where the text, blanks aside, begins with a quote and its
// quotes pair up, each name between a pair and each word between the pairs (quotes with nothing
// between them name nothing); any other text is one name, taken as typed. Blanks and line breaks
// at a name's ends are no part of it (a pasted line brings its line break); blanks alone name
// nothing.
QStringList FileNames(const QString& text);

}  // namespace ui
