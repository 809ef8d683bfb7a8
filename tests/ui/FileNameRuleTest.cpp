// What a file dialog's Return, accept button, mnemonic or double click means, from the field's
// text, the row the user chose in the list and what the disk holds: every case the dialogs' X test
// walks with real keys and clicks, each Return there a row here, and the ways of naming a file that
// need no window.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <string>

#include "support/SyntheticRom.h"
#include "ui/FileNameRule.h"

namespace fs = std::filesystem;
using ui::FileNameAnswer;
using Kind = FileNameAnswer::Kind;

namespace {

struct Row {
    const char* name;
    bool save = false;
    const char* text = "";     // "$" at its start stands for the folder the dialog shows first
    const char* current = "";  // the row chosen in the list, in the folder shown first; "" for none
    bool selected = true;      // whether it is chosen still (else only current)
    const char* shown = "";    // the folder the dialog shows, in the one it showed first
    const char* home = "../../home";  // the user's home folder, in the folder shown first
    Kind kind = Kind::Stay;
    const char* path = "";  // the folder entered or the file taken, in the folder shown first
    const char* field = "";
    const char* message = "";  // "$" stands for the folder shown first
};

#define Q(name) "\"" name "\""
// Longer than the 255 bytes a file name may have.
#define LONG_NAME \
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx" \
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx" \
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"

const Row kRows[] = {
    // Names typed or pasted, rows of other files selected on the way by Qt's completion, never
    // made the current row.
    {.name = "save, typed", .save = true, .text = "$/bank2", .kind = Kind::Take, .path = "bank2.nes"},
    {.name = "save, typed with the extension",
     .save = true,
     .text = "$/bank2.nes",
     .kind = Kind::Take,
     .path = "bank2.nes"},
    {.name = "save, the beginning of other names",
     .save = true,
     .text = "$/ban",
     .kind = Kind::Take,
     .path = "ban.nes"},
    {.name = "load, typed", .text = "$/ba.nes-2.nes", .kind = Kind::Take, .path = "ba.nes-2.nes"},
    {.name = "save, typed while a file row is current and selected",
     .save = true,
     .text = "$/bank2",
     .current = "b.nes",
     .kind = Kind::Take,
     .path = "bank2.nes"},
    {.name = "load, typed while a file row is current and selected",
     .text = "$/bank-old.nes",
     .current = "b.nes",
     .kind = Kind::Take,
     .path = "bank-old.nes"},
    {.name = "save, a file clicked in the list",
     .save = true,
     .text = "bank.nes",
     .current = "bank.nes",
     .kind = Kind::Take,
     .path = "bank.nes"},
    {.name = "load, a file clicked in the list",
     .text = "bank-old.nes",
     .current = "bank-old.nes",
     .kind = Kind::Take,
     .path = "bank-old.nes"},
    {.name = "load, a file whose name holds a quote clicked",
     .text = "a\"b.nes",
     .current = "a\"b.nes",
     .kind = Kind::Take,
     .path = "a\"b.nes"},

    // A folder chosen in the list is entered whatever the field holds; the field keeps it unless
    // it names that folder.
    {.name = "save, a file clicked, then a folder",
     .save = true,
     .text = "bank.nes",
     .current = "bdir",
     .kind = Kind::Enter,
     .path = "bdir",
     .field = "bank.nes"},
    {.name = "load, a name typed, then a folder clicked",
     .text = "other.nes",
     .current = "bdir",
     .kind = Kind::Enter,
     .path = "bdir",
     .field = "other.nes"},
    {.name = "save, \"..\" pasted, then a folder clicked",
     .save = true,
     .text = "..",
     .current = "bdir",
     .kind = Kind::Enter,
     .path = "bdir",
     .field = ".."},
    {.name = "load, a folder clicked in the folder above",
     .current = "../there",
     .shown = "..",
     .kind = Kind::Enter,
     .path = "../there"},
    {.name = "save, a folder clicked, then its own name typed",
     .save = true,
     .text = "bdir",
     .current = "bdir",
     .kind = Kind::Enter,
     .path = "bdir"},
    {.name = "load, a folder clicked, then its name with a slash",
     .text = "bdir/",
     .current = "bdir",
     .kind = Kind::Enter,
     .path = "bdir"},
    // The folder's row is no longer selected once a name is typed over it: the name is taken.
    {.name = "save, a folder clicked, then a file's name typed over it",
     .save = true,
     .text = "bank3",
     .current = "bdir",
     .selected = false,
     .kind = Kind::Take,
     .path = "bank3.nes"},
    {.name = "load, a folder clicked, then a file's name typed over it",
     .text = "bank-old.nes",
     .current = "bdir",
     .selected = false,
     .kind = Kind::Take,
     .path = "bank-old.nes"},
    // A row that is not one of the folder shown (Qt's completion selects the folders a path runs
    // through) is no choice.
    {.name = "save, a full path through a folder of the list",
     .save = true,
     .text = "$/bdir/bd",
     .current = "bdir/bdir.nes",
     .kind = Kind::Take,
     .path = "bdir/bd.nes"},
    {.name = "load, a full path through a folder of the list",
     .text = "$/bdir/bdir.nes",
     .current = "",
     .kind = Kind::Take,
     .path = "bdir/bdir.nes"},
    {.name = "save, a name after entering a folder",
     .save = true,
     .text = "bank2",
     .shown = "bdir",
     .kind = Kind::Take,
     .path = "bdir/bank2.nes"},

    // A name that names a folder enters it and is used up.
    {.name = "save, a folder's name", .save = true, .text = "bdir", .kind = Kind::Enter, .path = "bdir"},
    {.name = "save, a folder's name and a slash",
     .save = true,
     .text = "bdir/",
     .kind = Kind::Enter,
     .path = "bdir"},
    {.name = "save, a folder's name after ./",
     .save = true,
     .text = "./bdir",
     .kind = Kind::Enter,
     .path = "bdir"},
    {.name = "save, a folder beside",
     .save = true,
     .text = "../there",
     .kind = Kind::Enter,
     .path = "../there"},
    {.name = "save, a folder's full path",
     .save = true,
     .text = "$/bdir",
     .kind = Kind::Enter,
     .path = "bdir"},
    {.name = "save, the folder above", .save = true, .text = "..", .kind = Kind::Enter, .path = ".."},
    {.name = "load, a folder's name", .text = "bdir", .kind = Kind::Enter, .path = "bdir"},
    {.name = "load, a folder's name in quotes", .text = Q("bdir"), .kind = Kind::Enter, .path = "bdir"},
    // Nothing named: an empty field, a folder's name used up, quotes around nothing, slashes alone.
    {.name = "save, an empty field", .save = true, .shown = "bdir"},
    {.name = "save, an empty field, a file row current and selected", .save = true, .current = "b.nes"},
    {.name = "load, quotes around nothing", .text = Q("")},
    {.name = "save, //", .save = true, .text = "//"},
    {.name = "load, //", .text = "//"},

    // A name whose folder is not there goes on to the save or the load, which names that folder.
    {.name = "save, a name whose folder is not there",
     .save = true,
     .text = "nodir/bank2",
     .kind = Kind::Take,
     .path = "nodir/bank2.nes"},
    {.name = "save, a folder's name that is not there",
     .save = true,
     .text = "nodir/",
     .kind = Kind::Take,
     .path = "nodir/.nes"},
    {.name = "load, a name whose folder is not there",
     .text = "nodir/bank2.nes",
     .kind = Kind::Take,
     .path = "nodir/bank2.nes"},
    // Load: a name without an extension is that file where it is there, else the name with ".nes".
    {.name = "load, a name without its extension",
     .text = "bank-old",
     .kind = Kind::Take,
     .path = "bank-old.nes"},
    {.name = "load, a file of that very name", .text = "both", .kind = Kind::Take, .path = "both"},
    {.name = "load, a name that is nowhere", .text = "gone", .kind = Kind::Take, .path = "gone"},
    // Save: ".nes" where the name's last part has no dot.
    {.name = "save, a name with another extension",
     .save = true,
     .text = "bank.bin",
     .kind = Kind::Take,
     .path = "bank.bin"},
    {.name = "save, a file the filter hides",
     .save = true,
     .text = "both",
     .kind = Kind::Take,
     .path = "both.nes"},
    // A name longer than a file's name may be is taken; the save refuses it, saying so.
    {.name = "save, an over-long name",
     .save = true,
     .text = LONG_NAME,
     .kind = Kind::Take,
     .path = LONG_NAME ".nes"},

    // Quotes: a list of names in quotes is names; any other text is one name, as typed.
    {.name = "save, a name in quotes",
     .save = true,
     .text = Q("bank2"),
     .kind = Kind::Take,
     .path = "bank2.nes"},
    {.name = "save, a name in quotes with blanks around",
     .save = true,
     .text = "  " Q("bank2") " ",
     .kind = Kind::Take,
     .path = "bank2.nes"},
    {.name = "load, a name in quotes", .text = Q("bank-old.nes"), .kind = Kind::Take, .path = "bank-old.nes"},
    {.name = "save, a quote inside a name",
     .save = true,
     .text = "a\"b",
     .kind = Kind::Take,
     .path = "a\"b.nes"},
    {.name = "load, a quote inside a name", .text = "a\"b.nes", .kind = Kind::Take, .path = "a\"b.nes"},
    {.name = "save, a name before a name in quotes",
     .save = true,
     .text = "x " Q("b.nes"),
     .kind = Kind::Take,
     .path = "x \"b.nes\""},
    {.name = "save, a quote at a name's end",
     .save = true,
     .text = "bank\"",
     .kind = Kind::Take,
     .path = "bank\".nes"},
    {.name = "save, quotes that do not pair",
     .save = true,
     .text = Q("a") Q("b") "\"",
     .kind = Kind::Take,
     .path = "\"a\"\"b\"\".nes"},
    {.name = "save, two names in quotes",
     .save = true,
     .text = Q("a.nes") " " Q("b.nes"),
     .kind = Kind::Refuse,
     .message = "One file is saved at a time; the name field holds 2 names."},
    {.name = "load, three names, one without quotes",
     .text = Q("a.nes") " bank.nes " Q("c.nes"),
     .kind = Kind::Refuse,
     .message = "One file is loaded at a time; the name field holds 3 names."},
    {.name = "load, a name in quotes and a folder's",
     .text = Q("bank-old.nes") " " Q("bdir"),
     .kind = Kind::Refuse,
     .message = "One file is loaded at a time; the name field holds 2 names."},
    {.name = "save, a name in quotes beside quotes around nothing",
     .save = true,
     .text = Q("bank2") " " Q(""),
     .kind = Kind::Take,
     .path = "bank2.nes"},

    // "~": the home folder; "~user": that user's; a file of that very name in the folder shown.
    {.name = "save, ~", .save = true, .text = "~", .kind = Kind::Enter, .path = "../../home"},
    {.name = "save, a name below ~",
     .save = true,
     .text = "~/sub/name",
     .kind = Kind::Take,
     .path = "../../home/sub/name.nes"},
    {.name = "load, a name below ~",
     .text = "~/sub/name.nes",
     .kind = Kind::Take,
     .path = "../../home/sub/name.nes"},
    {.name = "load, ~user", .text = "~pat", .kind = Kind::Enter, .path = "../../users/pat"},
    {.name = "save, ~user and a slash",
     .save = true,
     .text = "~pat/",
     .kind = Kind::Enter,
     .path = "../../users/pat"},
    {.name = "save, a name below ~user",
     .save = true,
     .text = "~pat/x",
     .kind = Kind::Take,
     .path = "../../users/pat/x.nes"},
    {.name = "save, a name below a user who is not there",
     .save = true,
     .text = "~nosuchuser/x",
     .kind = Kind::Refuse,
     .message = "Cannot save \"~nosuchuser/x\": there is no user \"nosuchuser\"."},
    {.name = "load, a user who is not there",
     .text = "~nosuchuser",
     .kind = Kind::Refuse,
     .message = "Cannot open \"~nosuchuser\": there is no user \"nosuchuser\"."},
    {.name = "load, a file named like ~user", .text = "~pat.nes", .kind = Kind::Take, .path = "~pat.nes"},
    // A home folder that is not there is named, not taken for the top of the file system.
    {.name = "save, a user whose home folder is not there",
     .save = true,
     .text = "~nobody",
     .kind = Kind::Refuse,
     .message =
         "Cannot save \"~nobody\": the home folder \"$/nonexistent\" of user \"nobody\" does not exist."},
    {.name = "load, a name below a user whose home folder is not there",
     .text = "~nobody/x.nes",
     .kind = Kind::Refuse,
     .message = "Cannot open \"~nobody/x.nes\": the home folder \"$/nonexistent\" of user \"nobody\" does not "
                "exist."},
    {.name = "save, ~ where the home folder is not there",
     .save = true,
     .text = "~/x",
     .home = "nohome",
     .kind = Kind::Refuse,
     .message = "Cannot save \"~/x\": the home folder \"$/nohome\" does not exist."},
    // A bare "~name" that is no user's names "~name.nes" where the folder shown holds it, as any
    // bare name; a user's home outranks it.
    {.name = "load, a bare ~name that is no user's, its .nes file there",
     .text = "~bk",
     .kind = Kind::Take,
     .path = "~bk.nes"},
    {.name = "save, a bare ~name that is no user's, its .nes file there",
     .save = true,
     .text = "~bk",
     .kind = Kind::Take,
     .path = "~bk.nes"},
    {.name = "load, a name below a ~name that is no user's, its .nes file there",
     .text = "~bk/x.nes",
     .kind = Kind::Refuse,
     .message = "Cannot open \"~bk/x.nes\": there is no user \"bk\"."},

    // Blanks and line breaks at a name's ends are no part of it; blanks alone name nothing.
    {.name = "save, a blank after the name",
     .save = true,
     .text = "b.nes ",
     .kind = Kind::Take,
     .path = "b.nes"},
    {.name = "save, a pasted line", .save = true, .text = "bank2\n", .kind = Kind::Take, .path = "bank2.nes"},
    {.name = "load, a pasted line", .text = "bank-old.nes\n", .kind = Kind::Take, .path = "bank-old.nes"},
    {.name = "load, a pasted line without the extension",
     .text = " bank-old\r\n",
     .kind = Kind::Take,
     .path = "bank-old.nes"},
    {.name = "save, a folder's name and a blank",
     .save = true,
     .text = "bdir ",
     .kind = Kind::Enter,
     .path = "bdir"},
    {.name = "save, blanks only", .save = true, .text = "   "},
    {.name = "load, a blank and a line break", .text = " \n"},
    {.name = "save, blanks inside quotes",
     .save = true,
     .text = Q(" bank2 "),
     .kind = Kind::Take,
     .path = "bank2.nes"},
    {.name = "load, names in quotes on two lines",
     .text = Q("a.nes") "\n" Q("b.nes"),
     .kind = Kind::Refuse,
     .message = "One file is loaded at a time; the name field holds 2 names."},

    // A file chosen in the list whose very name the field shows is that file, whatever its name.
    {.name = "load, a file whose name begins with quotes clicked",
     .text = "\"\"bank.nes",
     .current = "\"\"bank.nes",
     .kind = Kind::Take,
     .path = "\"\"bank.nes"},
    {.name = "save, a file whose name begins with quotes clicked",
     .save = true,
     .text = "\"\"bank.nes",
     .current = "\"\"bank.nes",
     .kind = Kind::Take,
     .path = "\"\"bank.nes"},
    {.name = "load, a file whose name is like two names clicked",
     .text = Q("x") " y.nes",
     .current = Q("x") " y.nes",
     .kind = Kind::Take,
     .path = "\"x\" y.nes"},
    {.name = "load, a file whose name ends in a blank clicked",
     .text = "b.nes ",
     .current = "b.nes ",
     .kind = Kind::Take,
     .path = "b.nes "},
    // Not chosen, the same text is read as typed.
    {.name = "save, a name beginning with quotes typed over the row of that name",
     .save = true,
     .text = "\"\"bank.nes",
     .current = "\"\"bank.nes",
     .selected = false,
     .kind = Kind::Take,
     .path = "bank.nes"},
    {.name = "load, a name like two names typed",
     .text = Q("x") " y.nes",
     .kind = Kind::Refuse,
     .message = "One file is loaded at a time; the name field holds 2 names."},
    // A row of another folder than the one shown, left current and selected, is no choice.
    {.name = "save, a folder of another folder left current and selected",
     .save = true,
     .text = "bank2",
     .current = "../there",
     .kind = Kind::Take,
     .path = "bank2.nes"},
    {.name = "load, a folder of another folder left current and selected, the field empty",
     .current = "bdir",
     .shown = "../there"},

    // ".nes" goes where the name's own last part has no dot, whatever dots the folders' names hold.
    {.name = "save, a name in a folder whose name holds a dot",
     .save = true,
     .text = "bank2",
     .shown = "my.roms",
     .kind = Kind::Take,
     .path = "my.roms/bank2.nes"},
    {.name = "save, a name in a folder below a hidden one",
     .save = true,
     .text = "bank2",
     .shown = ".hid/sub",
     .kind = Kind::Take,
     .path = ".hid/sub/bank2.nes"},
    {.name = "save, a name through a folder whose name holds a dot",
     .save = true,
     .text = "my.roms/bank2",
     .kind = Kind::Take,
     .path = "my.roms/bank2.nes"},
    {.name = "load, a name without its extension in a folder whose name holds a dot",
     .text = "bank",
     .shown = "my.roms",
     .kind = Kind::Take,
     .path = "my.roms/bank.nes"},

    // A row double clicked is chosen, and accepted: a folder is entered, its own name in the field
    // used up, other text kept; a file's name is written into the field first, and the file is
    // that file, as its row names it.
    {.name = "save, a folder's name typed, then its row double clicked",
     .save = true,
     .text = "bdir",
     .current = "bdir",
     .kind = Kind::Enter,
     .path = "bdir"},
    {.name = "load, a folder's name and a slash typed, then its row double clicked",
     .text = "bdir/",
     .current = "bdir",
     .kind = Kind::Enter,
     .path = "bdir"},
    {.name = "save, another name typed, then a folder's row double clicked",
     .save = true,
     .text = "bank2",
     .current = "bdir",
     .kind = Kind::Enter,
     .path = "bdir",
     .field = "bank2"},
    {.name = "load, \"..\" typed, then a folder's row double clicked",
     .text = "..",
     .current = "bdir",
     .kind = Kind::Enter,
     .path = "bdir",
     .field = ".."},
    {.name = "save, a file's row double clicked is taken without an extension added",
     .save = true,
     .text = "both",
     .current = "both",
     .kind = Kind::Take,
     .path = "both"},
    {.name = "load, a file's row double clicked whose name begins with quotes",
     .text = Q("") "bank.nes",
     .current = Q("") "bank.nes",
     .kind = Kind::Take,
     .path = Q("") "bank.nes"},
    {.name = "load, a file's row double clicked whose name holds a word in quotes",
     .text = Q("x") " y.nes",
     .current = Q("x") " y.nes",
     .kind = Kind::Take,
     .path = Q("x") " y.nes"},
    // A row that is only current, not chosen (Tab made it so), is no choice: the field decides.
    {.name = "save, the field empty, a folder's row current only",
     .save = true,
     .current = "bdir",
     .selected = false},
    {.name = "save, a new name, a file's row current only",
     .save = true,
     .text = "new1",
     .current = "bank.nes",
     .selected = false,
     .kind = Kind::Take,
     .path = "new1.nes"},

    // A name whose last part holds "*" or "?" is a pattern: the list shows what matches it, in the
    // folder its other parts name; nothing is written or loaded.
    {.name = "save, *.nes", .save = true, .text = "*.nes", .kind = Kind::Filter, .field = "*.nes"},
    {.name = "load, b*", .text = "b*", .kind = Kind::Filter, .field = "b*"},
    {.name = "save, a pattern with ?", .save = true, .text = "ba?.nes", .kind = Kind::Filter, .field = "ba?.nes"},
    {.name = "load, b* after a file clicked", .text = "b*", .current = "bank.nes", .kind = Kind::Filter, .field = "b*"},
    {.name = "load, a pattern in a folder", .text = "bdir/*.nes", .kind = Kind::Filter, .path = "bdir", .field = "*.nes"},
    {.name = "save, a pattern in a full path", .save = true, .text = "$/bdir/b*", .kind = Kind::Filter, .path = "bdir",
     .field = "b*"},
    {.name = "load, a pattern in a folder that is not there",
     .text = "nodir/*.nes",
     .kind = Kind::Refuse,
     .message = "Cannot open \"nodir/*.nes\": the folder \"$/nodir\" does not exist."},
    {.name = "save, a pattern in a file's name",
     .save = true,
     .text = "bank.nes/*",
     .kind = Kind::Refuse,
     .message = "Cannot save \"bank.nes/*\": the folder \"$/bank.nes\" does not exist."},
    {.name = "load, a folder's name holding a star is no pattern", .text = "b*/x.nes", .kind = Kind::Take, .path = "b*/x.nes"},
    // A file whose own name holds a star, clicked in the list, is that file.
    {.name = "load, a file whose name holds a star clicked",
     .text = "st*r.nes",
     .current = "st*r.nes",
     .kind = Kind::Take,
     .path = "st*r.nes"},
};

std::string Expand(const std::string& text, const std::string& here) {
    return text.starts_with('$') ? here + text.substr(1) : text;
}

QString In(const std::string& here, const char* rel) {
    return QDir::cleanPath(QString::fromStdString(here + "/" + rel));
}

TEST(FileNameRule, EachWayOfNamingOrChoosingDecidesWhatTheDialogDoes) {
    const std::string root = testing_support::TempPath("file-name-rule");
    const std::string here = root + "/a/here";
    for (const char* folder : {"/a/here/bdir", "/a/here/my.roms", "/a/here/.hid/sub", "/a/there", "/home/sub",
                               "/users/pat"})
        fs::create_directories(root + folder);
    for (const char* file : {"b.nes", "b.nes ", "bank.nes", "bank-old.nes", "ba.nes-2.nes", "a\"b.nes", "both",
                             "~pat.nes", "~bk.nes", "\"\"bank.nes", "\"x\" y.nes", "bdir/bdir.nes",
                             "my.roms/bank.nes", "st*r.nes"})
        testing_support::WriteFile(here + "/" + file, testing_support::MakeSyntheticRom(), 16);
    ui::FileNameDisk disk = ui::RealDisk();
    disk.userHome = [&](const QString& user) -> std::optional<QString> {
        if (user == QStringLiteral("pat")) return QString::fromStdString(root + "/users/pat");
        if (user == QStringLiteral("nobody")) return QString::fromStdString(here + "/nonexistent");
        return std::nullopt;
    };
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        const ui::FileNameInput in{QString::fromStdString(Expand(r.text, here)),
                                   *r.current ? In(here, r.current) : QString(),
                                   r.selected,
                                   In(here, r.shown),
                                   In(here, r.home),
                                   r.save};
        const FileNameAnswer got = ui::DecideFileName(in, disk);
        std::string message = r.message;
        if (const std::size_t at = message.find('$'); at != std::string::npos) message.replace(at, 1, here);
        const FileNameAnswer want{
            r.kind, r.kind == Kind::Take || r.kind == Kind::Enter || r.kind == Kind::Filter ? In(here, r.path) : QString(),
            QString::fromUtf8(r.field), QString::fromStdString(message)};
        EXPECT_EQ(static_cast<int>(got.kind), static_cast<int>(want.kind));
        EXPECT_EQ(got.path.toStdString(), want.path.toStdString());
        EXPECT_EQ(got.field.toStdString(), want.field.toStdString());
        EXPECT_EQ(got.message.toStdString(), want.message.toStdString());
    }
}

}  // namespace
