// Runs at scale factors 1 and 2, in a real X server with no window manager: what the user names or
// chooses in a file dialog, by every way of typing, pasting, clicking and accepting, is what the
// dialog takes, by the rule of ui/FileNameRule.h, which ui/FileNameRuleTest.cpp tests row by row
// without X. Each case names the file taken, or the folder the dialog is left open in and what its
// field then shows, or the refusal; every other file keeps its bytes. The folder holds files whose
// names share the typed names' beginnings, so that the completion offers several on the way, and
// the editor's working folder is another one, holding folders of some of the names typed. Each
// decision's inputs are compared with what the user saw when the input reached the program. Each
// step that accepts is over once the program has handled its input, so a case whose dialog closes,
// stays open or enters a folder where it should not ends at once, and the next case runs.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDrag>
#include <QDir>
#include <QPointer>
#include "ui/FileChooser.h"
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/Folders.h"
#include "support/SyntheticRom.h"
#include "ui/Application.h"

#include "x11/FileDialogInput.h"
#include "x11/FileDialogRows.h"
#include "x11/XServer.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// What the user does in the dialog, one step after another. A name or row given as `arg` is taken
// in the folder the dialog shows first; "$" at its start stands for that folder's full path.
enum class Do {
    // One key at a time with no pause, all sent before the program answers the first.
    Type,
    // Ctrl+V, the name on the clipboard.
    Paste,
    // Shift+Insert, the name on the clipboard.
    PasteByInsert,
    // The dead acute key, so that the letter typed next takes the accent (the compose input method,
    // Qt's own on X, composes it).
    DeadAcute,
    // Typed while the program counts no window as the active one, though the X server sends the keys
    // to the dialog: without a window manager, on a busy machine, the server's focus and Qt's active
    // window part for a while.
    TypeInactive,
    // Typed until the completion list shows what goes on from it; then the program counts no window
    // active and no control has the keyboard, while the list stays open and takes the keys that
    // follow, handing them to the field itself.
    TypeToCompletionInactive,
    // The digits `arg` typed on the keypad.
    Keypad,
    // A row of the list selected behind the field by the program, as a drag with a button the
    // program still counts as held would leave it: no choice of the user's.
    SelectBehind,
    // A row of the list selected by the program besides those selected already.
    AlsoSelect,
    // The row clicked in the list: a file's puts its name in the field, a folder's is chosen (the
    // button reads "Open").
    Click,
    // The row clicked once, as the user clicks it, whatever is open: an open completion list would
    // take the click for closing itself.
    ClickOnce,
    // The row double clicked.
    DoubleClick,
    // The list clicked below its last row.
    ClickEmpty,
    // The name field clicked, so that it has the keyboard.
    ClickField,
    // The editor's window behind the dialog clicked, on its menu bar's first item.
    ClickBehind,
    // The folder `arg` chosen in "Look in": the box clicked, then the folder's entry in its list.
    LookIn,
    // "Look in" clicked, so that its list opens.
    OpenLookIn,
    // "Look in" given the keyboard, as Tab gives it.
    KeyboardToLookIn,
    // The tool button named `arg` clicked ("toParentButton").
    Tool,
    // The accept button clicked.
    Button,
    // Alt and the accept button's mnemonic, as its label shows it then.
    Mnemonic,
    // Return, where the keyboard is.
    Return,
    // The keypad's Enter, where the keyboard is.
    KeypadEnter,
    // The Down arrow, where the keyboard is: in an open completion list, the next entry is
    // highlighted and its name shown in the field.
    Down,
    // Tab or Shift+Tab, where the keyboard is.
    Tab,
    ShiftTab,
    // Backspace, where the keyboard is.
    Backspace,
    // Waits until the field shows `arg`.
    Shows,
    // Waits until the completion list is open under the field, showing `arg` among what goes on
    // from the field's text (anything, where `arg` is empty).
    Completing,
    // Waits until the dialog shows the folder `arg`.
    Entered,
    // Waits until the keyboard is in the name field ("field") or the list ("list").
    KeyboardIn,
    // Waits until the list shows exactly the rows `arg`, names parted by "|".
    Lists,
    // Escape while the completion list is open, showing `arg`: the list closes, the field keeps its
    // text.
    Dismiss,
    // The Delete key, or F2, where the keyboard is.
    Delete,
    F2,
    // The row `arg` dragged a short way, onto the row `to`.
    Drag,
    // The row `arg` dragged out of the dialog onto the editor's window.
    DragOut,
    // The file `arg` deleted by another program; waits until the list no longer shows it.
    RemoveFile,
};

struct Step {
    Do what;
    std::string arg = {};
    std::string to = {};
};

struct Case {
    const char* name;
    bool save;  // Save ROM; else Load ROM
    std::vector<Step> steps;
    // The file the dialog takes, in the folder it showed first; none where it takes no file.
    std::string file = {};
    // Where it takes none: the folder it is left open in and what its field shows then (its text
    // never selected).
    std::string openIn = {};
    std::string field = {};
    // Where the save or the load refuses the file taken, what it says, "$" standing for the first
    // folder's full path: nothing is written or loaded.
    std::string refusal = {};
    // The editor was started in the folder the dialog shows first, as a run's first dialog opens.
    bool startedHere = false;
};

using enum Do;

// Names in quotes, as typed.
#define Q(name) "\"" name "\""

const Case kCases[] = {
    // Names typed or pasted, with rows of other files selected on the way.
    {"save, typed", true, {{Type, "$/bank2"}, {Return}}, "bank2.nes"},
    {"save, typed with the extension", true, {{Type, "$/bank2.nes"}, {Return}}, "bank2.nes"},
    // Return while the completion list shows the files whose names go on from it.
    {"save, typed, the beginning of other names", true, {{Type, "$/ban"}, {Return}}, "ban.nes"},
    {"save, pasted", true, {{Paste, "$/bank2"}, {Return}}, "bank2.nes"},
    {"save, typed to a dialog the program counts inactive", true, {{TypeInactive, "$/bank2"}, {Return}}, "bank2.nes"},
    {"save, typed over a selected row", true,
     {{Type, "$/bank2"}, {Shows, "$/bank2"}, {SelectBehind, "b.nes"}, {Return}}, "bank2.nes"},
    {"save, typed on into an open completion list while the program counts no window active", true,
     {{TypeToCompletionInactive, "$/ban"}, {Type, "k2"}, {Return}}, "bank2.nes"},
    {"load, typed", false, {{Type, "$/ba.nes-2.nes"}, {Return}}, "ba.nes-2.nes"},
    {"load, pasted", false, {{Paste, "$/ba.nes-2.nes"}, {Return}}, "ba.nes-2.nes"},
    {"load, typed to a dialog the program counts inactive", false, {{TypeInactive, "$/ba.nes-2.nes"}, {Return}},
     "ba.nes-2.nes"},
    {"load, typed over a selected row", false,
     {{Type, "$/bank-old.nes"}, {Shows, "$/bank-old.nes"}, {SelectBehind, "b.nes"}, {Return}}, "bank-old.nes"},
    {"load, typed on into an open completion list while the program counts no window active", false,
     {{TypeToCompletionInactive, "$/ba"}, {Type, ".nes-2.nes"}, {Return}}, "ba.nes-2.nes"},
    {"save, a file clicked in the list", true, {{Click, "bank.nes"}, {Return}}, "bank.nes"},
    {"load, a file clicked in the list", false, {{Click, "bank-old.nes"}, {Return}}, "bank-old.nes"},

    // A folder chosen in the list is entered, whatever the field shows.
    {"save, a file clicked, then a folder, then the button", true, {{Click, "bank.nes"}, {Click, "bdir"}, {Button}},
     "", "bdir", "bank.nes"},
    {"save, a file clicked, then a folder, then the button's mnemonic", true,
     {{Click, "bank.nes"}, {Click, "bdir"}, {Mnemonic}}, "", "bdir", "bank.nes"},
    {"save, a name typed, then a folder clicked, then the button", true,
     {{Type, "bank2"}, {Shows, "bank2"}, {Click, "bdir"}, {Button}}, "", "bdir", "bank2"},
    {"save, a name typed, then a folder clicked, then Return in the field", true,
     {{Type, "bank2"}, {Shows, "bank2"}, {Click, "bdir"}, {ClickField}, {Return}}, "", "bdir", "bank2"},
    {"save, a name typed, then a folder clicked, then Return in the list", true,
     {{Type, "bank2"}, {Shows, "bank2"}, {Click, "bdir"}, {Return}}, "", "bdir", "bank2"},
    {"save, a name typed, then a folder double clicked", true,
     {{Type, "bank2"}, {Shows, "bank2"}, {DoubleClick, "bdir"}}, "", "bdir", "bank2"},
    {"load, a file clicked, then a folder, then the button", false,
     {{Click, "bank-old.nes"}, {Click, "bdir"}, {Button}}, "", "bdir", "bank-old.nes"},
    {"load, a file clicked, then a folder, then the button's mnemonic", false,
     {{Click, "bank-old.nes"}, {Click, "bdir"}, {Mnemonic}}, "", "bdir", "bank-old.nes"},
    {"load, a name typed, then a folder clicked, then the button", false,
     {{Type, "other.nes"}, {Shows, "other.nes"}, {Click, "bdir"}, {Button}}, "", "bdir", "other.nes"},
    {"load, a name typed, then a folder clicked, then Return in the field", false,
     {{Type, "other.nes"}, {Shows, "other.nes"}, {Click, "bdir"}, {ClickField}, {Return}}, "", "bdir",
     "other.nes"},
    {"load, a folder double clicked", false, {{DoubleClick, "bdir"}}, "", "bdir", ""},
    // Chosen, entered, and the name in the field then saved there.
    {"save, a name typed, then a folder clicked and entered, then Return in the field", true,
     {{Type, "bank2"}, {Shows, "bank2"}, {Click, "bdir"}, {Button}, {Entered, "bdir"}, {ClickField}, {Return}},
     "bdir/bank2.nes"},

    // A folder chosen in the list is entered whatever the field holds, ".." too (Qt looks at the
    // field first and goes up); a ".." used up, the next folder chosen is entered.
    {"save, \"..\" pasted, then a folder clicked, then the button", true,
     {{Paste, ".."}, {Shows, ".."}, {Click, "bdir"}, {Button}}, "", "bdir", ".."},
    {"save, \"..\" pasted, then a folder clicked, then Return in the field", true,
     {{Paste, ".."}, {Shows, ".."}, {Click, "bdir"}, {ClickField}, {Return}}, "", "bdir", ".."},
    {"load, \"..\" pasted, then a folder clicked, then the button's mnemonic", false,
     {{Paste, ".."}, {Shows, ".."}, {Click, "bdir"}, {Mnemonic}}, "", "bdir", ".."},
    {"load, \"..\" entered, then a folder clicked, then the button", false,
     {{Type, ".."}, {Return}, {Entered, ".."}, {Click, "../there"}, {Button}}, "", "../there", ""},
    // A folder clicked, and a file row selected besides by the program: the folder is entered, and
    // the field keeps what it showed.
    {"save, a folder clicked and a file row selected besides, then the button", true,
     {{Click, "bdir"}, {AlsoSelect, "bank.nes"}, {Button}}, "", "bdir", ""},
    {"load, a folder clicked and a file row selected besides, then the button", false,
     {{Type, "x"}, {Click, "bdir"}, {AlsoSelect, "bank-old.nes"}, {Button}}, "", "bdir", "x"},
    // A full path through a folder the list shows, its row left selected behind the field as Qt's
    // completion selects it on the way (it lets go only while the field has the keyboard in its
    // eyes), and Return with the completion list open under the path: the file named is taken, not
    // the folder entered with the path left in the field.
    {"save, a full path through a folder of the list, its row left selected", true,
     {{Type, "$/bdir/bd"}, {Shows, "$/bdir/bd"}, {SelectBehind, "bdir"}, {Completing, "bdir.nes"}, {Return}},
     "bdir/bd.nes"},
    {"load, a full path through a folder of the list, its row left selected", false,
     {{Type, "$/bdir/bdir.nes"}, {Shows, "$/bdir/bdir.nes"}, {SelectBehind, "bdir"}, {Completing, "bdir.nes"}, {Return}},
     "bdir/bdir.nes"},

    // A folder's name highlighted in the completion list with the arrow key, then Return: the folder
    // is entered and its name used up, so a second Return writes nothing (bdir holds bdir.nes).
    {"save, a folder highlighted in the completion list, then Return twice", true,
     {{Type, "bd"}, {Completing, "bdir"}, {Down}, {Shows, "bdir"}, {Return}, {Entered, "bdir"}, {Return}}, "", "bdir", ""},
    {"load, a folder highlighted in the completion list, then Return twice", false,
     {{Type, "bd"}, {Completing, "bdir"}, {Down}, {Shows, "bdir"}, {Return}, {Entered, "bdir"}, {Return}}, "", "bdir", ""},

    // A folder clicked, then its own name typed or picked in the completion list: the name is used
    // up with the folder, so that a second Return takes nothing inside it (bdir holds bdir.nes).
    {"load, a folder clicked, then its own name typed, then Return twice", false,
     {{Click, "bdir"}, {ClickField}, {Type, "bdir"}, {Shows, "bdir"}, {Return}, {Entered, "bdir"}, {Return}}, "", "bdir",
     ""},
    {"load, a folder clicked, then its name picked in the completion list, then Return twice", false,
     {{Click, "bdir"}, {ClickField}, {Type, "bd"}, {Completing, "bdir"}, {Down}, {Shows, "bdir"}, {Return},
      {Entered, "bdir"}, {Return}}, "", "bdir", ""},
    {"save, started in the folder shown, a folder clicked, then its own name typed, then Return twice", true,
     {{Click, "bdir"}, {ClickField}, {Type, "bdir"}, {Shows, "bdir"}, {Return}, {Entered, "bdir"}, {Return}}, "", "bdir",
     "", "", true},
    // A folder clicked, then a file's name typed over it: Qt lets go of the folder's row, and the
    // file named is taken in the folder shown.
    {"save, a folder clicked, then a name typed over it in the field", true,
     {{Click, "bdir"}, {ClickField}, {Type, "bank3"}, {Return}}, "bank3.nes"},
    {"load, a folder clicked, then a name typed over it in the field", false,
     {{Click, "bdir"}, {ClickField}, {Type, "bank-old.nes"}, {Return}}, "bank-old.nes"},
    // Keys typed while the list has the keyboard start a new name in the field; Qt's list searched
    // its rows for them and wrote the row it found into the field.
    {"save, a name typed after a click on a file's row", true,
     {{Click, "bank-old.nes"}, {Type, "bank3"}, {Return}}, "bank3.nes"},
    {"load, a name typed after a click on a file's row", false,
     {{Click, "bank-old.nes"}, {Type, "bdir/bdir.nes"}, {Return}}, "bdir/bdir.nes"},
    // A folder entered by the button or its mnemonic leaves the keyboard in the field: Qt handed it
    // to Cancel, where the name went nowhere and Return cancelled.
    {"save, a folder entered by the button, then a name typed and Return", true,
     {{Click, "bdir"}, {Button}, {Entered, "bdir"}, {Type, "bank3"}, {Return}}, "bdir/bank3.nes"},
    {"save, a folder entered by the button's mnemonic, then a name typed and Return", true,
     {{Click, "bdir"}, {Mnemonic}, {Entered, "bdir"}, {Type, "bank3"}, {Return}}, "bdir/bank3.nes"},
    {"load, a folder entered by Return in the list, the keyboard left there", false,
     {{Click, "bdir"}, {Return}, {Entered, "bdir"}, {KeyboardIn, "list"}}, "", "bdir", ""},
    {"load, a folder entered by the button's mnemonic, the keyboard in the field", false,
     {{Click, "bdir"}, {Mnemonic}, {Entered, "bdir"}, {KeyboardIn, "field"}}, "", "bdir", ""},
    {"load, a folder entered by the button, then a name typed and Return", false,
     {{Click, "bdir"}, {Button}, {Entered, "bdir"}, {Type, "bdir.nes"}, {Return}}, "bdir/bdir.nes"},
    // Entering a folder closes the completion list, which took the next click.
    {"save, a folder's name entered, then a file clicked in it", true,
     {{Type, "bdir"}, {Return}, {Entered, "bdir"}, {ClickOnce, "bdir/bdir.nes"}, {Return}}, "bdir/bdir.nes"},
    {"load, \"..\" entered, then a folder clicked and the button", false,
     {{Type, ".."}, {Return}, {Entered, ".."}, {ClickOnce, "../there"}, {Button}}, "", "../there", ""},
    // A mnemonic while the completion list is open acts as the mnemonic.
    {"save, the button's mnemonic while the completion list is open", true,
     {{Type, "ban"}, {Completing, "bank.nes"}, {Mnemonic}}, "ban.nes"},

    // A quote: a list of names in quotes is names; other text is one name, as typed.
    {"save, a quote inside a name", true, {{Type, "q\"b"}, {Return}}, "q\"b.nes"},
    {"load, a quote inside a name", false, {{Type, "a\"b.nes"}, {Return}}, "a\"b.nes"},
    {"save, a name before a name in quotes", true, {{Type, "x " Q("b.nes")}, {Return}}, "x \"b.nes\""},
    {"save, a quote at a name's end", true, {{Type, "bank\""}, {Return}}, "bank\".nes"},
    {"save, three names, one without quotes", true, {{Type, Q("a.nes") " bank.nes " Q("c.nes")}, {Return}}, "",
     ".", Q("a.nes") " bank.nes " Q("c.nes"), "One file is saved at a time; the name field holds 3 names."},
    {"load, a file whose name holds a quote clicked in the list", false, {{Click, "a\"b.nes"}, {Return}},
     "a\"b.nes"},

    // A name that names a folder of the folder shown enters it, and is used up: the field is left
    // empty, so a second Return writes nothing (bdir holds a file bdir.nes).
    {"save, a folder's name", true, {{Type, "bdir"}, {Return}}, "", "bdir", ""},
    {"save, a folder's name and a slash", true, {{Type, "bdir/"}, {Return}}, "", "bdir", ""},
    {"save, a folder's name after ./", true, {{Type, "./bdir"}, {Return}}, "", "bdir", ""},
    {"save, a folder beside the one shown", true, {{Type, "../there"}, {Return}}, "", "../there", ""},
    {"save, a folder's full path", true, {{Type, "$/bdir"}, {Return}}, "", "bdir", ""},
    {"save, the folder above", true, {{Type, ".."}, {Return}}, "", "..", ""},
    {"save, a folder's name, then Return again", true, {{Type, "bdir"}, {Return}, {Entered, "bdir"}, {Return}},
     "", "bdir", ""},
    {"save, a folder's name and a slash, then Return again", true,
     {{Type, "bdir/"}, {Return}, {Entered, "bdir"}, {Return}}, "", "bdir", ""},
    {"save, a folder's name, then the name to save typed over it", true,
     {{Type, "bdir"}, {Return}, {Entered, "bdir"}, {Type, "bank3"}, {Return}}, "bdir/bank3.nes"},
    // The working folder holds a folder "bank2", "both" and "nodir/bank2": names of folders there,
    // not here, where "both" is a file the filter hides.
    {"save, a name that is a folder's only in the working folder", true, {{Type, "bank2"}, {Return}}, "bank2.nes"},
    {"save, a name whose folder is not there", true, {{Type, "nodir/bank2"}, {Return}}, "nodir/bank2.nes", "", "",
     "Cannot save \"$/nodir/bank2.nes\": the folder \"$/nodir\" does not exist."},
    {"load, a folder's name", false, {{Type, "bdir"}, {Return}}, "", "bdir", ""},
    {"load, a folder's name and a slash", false, {{Type, "bdir/"}, {Return}}, "", "bdir", ""},
    {"load, a folder beside the one shown", false, {{Type, "../there"}, {Return}}, "", "../there", ""},
    {"load, a folder's full path", false, {{Type, "$/bdir"}, {Return}}, "", "bdir", ""},
    {"load, a folder's name, then Return again", false, {{Type, "bdir"}, {Return}, {Entered, "bdir"}, {Return}},
     "", "bdir", ""},
    {"load, a name whose folder is not there", false, {{Type, "nodir/bank2.nes"}, {Return}}, "nodir/bank2.nes", "", "",
     "Cannot open \"$/nodir/bank2.nes\": the folder \"$/nodir\" does not exist."},
    // "//" names nothing: the dialog stays open, as for an empty field (Qt answered an empty name).
    {"save, //", true, {{Type, "//"}, {Return}}, "", ".", "//"},
    {"load, //", false, {{Type, "//"}, {Return}}, "", ".", "//"},

    // A name in quotes is the same name without them.
    {"save, a name in quotes that is a folder's only in the working folder", true,
     {{Type, Q("both")}, {Return}}, "both.nes"},
    {"save, a name in quotes", true, {{Type, Q("bank2")}, {Return}}, "bank2.nes"},
    {"load, a folder's name in quotes", false, {{Type, Q("bdir")}, {Return}}, "", "bdir", ""},
    {"load, a name in quotes", false, {{Type, Q("bank-old.nes")}, {Return}}, "bank-old.nes"},
    // Several names: nothing is written or loaded, and the dialog says why.
    {"save, several names in quotes", true, {{Type, Q("a.nes") " " Q("b.nes")}, {Return}}, "", ".",
     Q("a.nes") " " Q("b.nes"), "One file is saved at a time; the name field holds 2 names."},
    {"load, several names in quotes", false, {{Type, Q("bank-old.nes") " " Q("bdir")}, {Return}}, "", ".",
     Q("bank-old.nes") " " Q("bdir"), "One file is loaded at a time; the name field holds 2 names."},

    // "~" is the home folder (the test's own): a name of the home folder.
    {"save, ~", true, {{Type, "~"}, {Return}}, "", "../../home", ""},
    {"save, a name below ~", true, {{Type, "~/sub/name"}, {Return}}, "../../home/sub/name.nes"},
    {"load, ~", false, {{Type, "~"}, {Return}}, "", "../../home", ""},
    {"load, a name below ~", false, {{Type, "~/sub/name.nes"}, {Return}}, "../../home/sub/name.nes"},
    // "~user" is that user's home folder; a user who is not there is named in the refusal.
    {"save, a name below a user who is not there", true, {{Type, "~nosuchuser/x"}, {Return}}, "", ".",
     "~nosuchuser/x", "Cannot save \"~nosuchuser/x\": there is no user \"nosuchuser\"."},
    {"load, a name below a user who is not there", false, {{Type, "~nosuchuser/x.nes"}, {Return}}, "", ".",
     "~nosuchuser/x.nes", "Cannot open \"~nosuchuser/x.nes\": there is no user \"nosuchuser\"."},

    // ---- Blanks and line breaks at a name's ends, "~name", and a clicked file's own name ----
    // Blanks and line breaks at a name's ends are no part of it (a pasted line brings its line
    // break); blanks alone name nothing.
    {"save, a blank typed after the name", true, {{Type, "b.nes "}, {Return}}, "b.nes"},
    {"save, a pasted line", true, {{Paste, "bank2\n"}, {Return}}, "bank2.nes"},
    {"load, a pasted line", false, {{Paste, "ba.nes\n"}, {Return}}, "ba.nes"},
    {"save, blanks only", true, {{Type, "   "}, {Return}}, "", ".", "   "},
    // A bare "~name" that is no user's names "~name.nes" where the folder shown holds it.
    {"load, a bare ~name that is no user's, its .nes file listed", false, {{Type, "~bk"}, {Return}}, "~bk.nes"},
    {"save, a bare ~name that is no user's, its .nes file listed", true, {{Type, "~bk"}, {Return}}, "~bk.nes"},
    // A user whose home folder is not there is refused, naming it: Debian's user "nobody" has the
    // home "/nonexistent", which is not there.
    {"save, a name below a user whose home folder is not there", true, {{Type, "~nobody/x"}, {Return}}, "", ".",
     "~nobody/x", "Cannot save \"~nobody/x\": the home folder \"/nonexistent\" of user \"nobody\" does not exist."},
    {"load, a user whose home folder is not there", false, {{Type, "~nobody"}, {Return}}, "", ".", "~nobody",
     "Cannot open \"~nobody\": the home folder \"/nonexistent\" of user \"nobody\" does not exist."},
    // A file clicked in the list is that file, whatever quotes its name holds.
    {"save, a file whose name begins with quotes clicked", true, {{Click, "\"\"bank.nes"}, {Return}},
     "\"\"bank.nes"},
    {"load, a file whose name begins with quotes clicked", false, {{Click, "\"\"bank.nes"}, {Return}},
     "\"\"bank.nes"},
    {"load, a file whose name is like two names in quotes clicked", false, {{Click, "\"x\" y.nes"}, {Return}},
     "\"x\" y.nes"},
    // Text given to a control other than the field goes to the field as a new name; Space stays the
    // list's. Qt's list did nothing with a paste, and Return took the row clicked; Space started the
    // name " ", and Return wrote " .nes"; the letter a dead key composed was lost.
    {"save, a file clicked, then a name pasted with Ctrl+V", true,
     {{Click, "bank.nes"}, {Paste, "bank3"}, {Return}}, "bank3.nes"},
    {"save, a file clicked, then a name pasted with Shift+Insert", true,
     {{Click, "bank.nes"}, {PasteByInsert, "bank3"}, {Return}}, "bank3.nes"},
    {"load, a file clicked, then a name pasted with Ctrl+V", false,
     {{Click, "bank-old.nes"}, {Paste, "ba.nes-2.nes"}, {Return}}, "ba.nes-2.nes"},
    {"load, a file clicked, then a name pasted with Shift+Insert", false,
     {{Click, "bank-old.nes"}, {PasteByInsert, "ba.nes-2.nes"}, {Return}}, "ba.nes-2.nes"},
    {"save, a file clicked, then Space and Return", true, {{Click, "bank.nes"}, {Type, " "}, {Return}},
     "bank.nes"},
    {"load, a file clicked, then Space and Return", false, {{Click, "bank-old.nes"}, {Type, " "}, {Return}},
     "bank-old.nes"},
    {"save, a file clicked, then a name begun with a letter composed with a dead key", true,
     {{Click, "bank.nes"}, {DeadAcute}, {Type, "ecole"}, {Return}}, "\u00e9cole.nes"},
    // A folder chosen in "Look in" or by the up button leaves the keyboard in the field, for the
    // name.
    {"save, the folder above chosen in Look in, then a name and Return", true,
     {{LookIn, ".."}, {Type, "bank3"}, {Return}}, "../bank3.nes"},
    {"load, the folder above chosen in Look in, then a name and Return", false,
     {{LookIn, ".."}, {Type, "here/bank-old.nes"}, {Return}}, "bank-old.nes"},
    {"save, a folder clicked, then the up button, then a name and Return", true,
     {{Click, "bdir"}, {Tool, "toParentButton"}, {Entered, ".."}, {KeyboardIn, "field"}, {Type, "bank3"}, {Return}},
     "../bank3.nes"},
    // One door. A row double clicked, or chosen and Return, reaches the rule: a folder's row with its
    // own name in the field is entered and the name used up, so that the next Return takes nothing
    // inside; a file's row is that file.
    {"save, a folder's name typed, then its row double clicked, then Return", true,
     {{Type, "bdir"}, {Completing, "bdir"}, {Dismiss, "bdir"}, {DoubleClick, "bdir"}, {Entered, "bdir"}, {ClickField},
      {Return}}, "", "bdir", ""},
    {"load, a folder's name typed, then its row double clicked, then Return", false,
     {{Type, "bdir"}, {Completing, "bdir"}, {Dismiss, "bdir"}, {DoubleClick, "bdir"}, {Entered, "bdir"}, {ClickField},
      {Return}}, "", "bdir", ""},
    {"save, a folder's name typed, then its row clicked and Return in the list", true,
     {{Type, "bdir"}, {Completing, "bdir"}, {Dismiss, "bdir"}, {Click, "bdir"}, {Return}, {Entered, "bdir"}}, "", "bdir",
     ""},
    {"load, a file's row double clicked", false, {{DoubleClick, "bank-old.nes"}}, "bank-old.nes"},
    // The dialog is a chooser: Delete, F2 and a drag onto a folder's row leave every file as it is.
    // Delete asked whether to delete the file clicked, and the name typed next, beginning with "y",
    // answered Yes; F2 opened the row for a new name, which the next keys wrote; the drag moved the
    // file into the folder.
    {"save, a file clicked, Delete, then a name beginning with y", true,
     {{Click, "ba.nes"}, {Delete}, {Type, "yb"}, {Return}}, "yb.nes"},
    {"save, a file clicked, F2, then a name", true, {{Click, "ba.nes"}, {F2}, {Type, "zz"}, {Return}}, "zz.nes"},
    {"load, a file dragged onto a folder's row, then the button", false,
     {{Drag, "ba.nes", "bdir"}, {Shows, "ba.nes"}, {Button}}, "ba.nes"},
    // A click while the completion list is open closes it and acts as the click would: it only
    // closed the list, the folder clicked was not entered and the next name was saved in the folder
    // above, the file clicked was not the one Return took.
    {"save, \"..\" typed, then a folder clicked with the completion list open, then the button", true,
     {{Type, ".."}, {Completing}, {ClickOnce, "bdir"}, {Button}}, "", "bdir", ".."},
    {"save, \"..\" pasted, then a folder clicked with the completion list open, then the button", true,
     {{Paste, ".."}, {Completing}, {ClickOnce, "bdir"}, {Button}}, "", "bdir", ".."},
    {"save, a name's beginning typed, then a file clicked with the completion list open, then Return", true,
     {{Type, "ban"}, {Completing, "bank.nes"}, {ClickOnce, "bank.nes"}, {Return}}, "bank.nes"},

    // ---- The field is the one thing Return takes ----
    // A row that only has the focus frame (Tab made it current) is no choice: Return takes the
    // field's text, and an empty field nothing.
    {"save, a folder's name entered, then Shift+Tab into the list and Return", true,
     {{Type, "bdir"}, {Return}, {Entered, "bdir"}, {ShiftTab}, {KeyboardIn, "list"}, {Return}}, "", "bdir", ""},
    {"load, a folder's name entered, then Shift+Tab into the list and Return", false,
     {{Type, "bdir"}, {Return}, {Entered, "bdir"}, {ShiftTab}, {KeyboardIn, "list"}, {Return}}, "", "bdir", ""},
    {"save, a new name typed, a click on the list's empty part, then Return", true,
     {{Type, "new1"}, {Shows, "new1"}, {ClickEmpty}, {Return}}, "new1.nes"},
    {"load, a name typed, a click on the list's empty part, then Return", false,
     {{Type, "ba.nes"}, {Shows, "ba.nes"}, {ClickEmpty}, {Return}}, "ba.nes"},
    {"save, a file clicked, another name typed, a click on the list's empty part, then Return", true,
     {{Click, "ba.nes"}, {Type, "bank3"}, {Shows, "bank3"}, {ClickEmpty}, {Return}}, "bank3.nes"},
    {"load, a file clicked, another name typed, a click on the list's empty part, then Return", false,
     {{Click, "bank-old.nes"}, {Type, "ba.nes"}, {Shows, "ba.nes"}, {ClickEmpty}, {Return}}, "ba.nes"},
    // A file deleted by another program while it is chosen: the field keeps its name, no neighbour
    // takes its place.
    {"save, a file clicked, then deleted by another program, then Return", true,
     {{Click, "bank.nes"}, {RemoveFile, "bank.nes"}, {Return}}, "bank.nes"},
    {"load, a file clicked, then deleted by another program, then Return", false,
     {{Click, "bank.nes"}, {RemoveFile, "bank.nes"}, {Return}}, "bank.nes", "", "",
     "Cannot open \"$/bank.nes\": the file does not exist."},
    // Tab with the completion list open completes as far as every entry goes, and the keyboard stays
    // in the field for the rest of the name.
    {"save, the beginning of a name, Tab, the rest, Return", true,
     {{Type, "ba"}, {Completing, "bank.nes"}, {Tab}, {KeyboardIn, "field"}, {Type, "nk3"}, {Return}}, "bank3.nes"},
    // A name holding "*" or "?" is a pattern: the list shows what matches it, nothing is written.
    {"save, *.nes", true, {{Type, "*.nes"}, {Return}, {Lists, "b.nes|ba.nes|ba.nes-2.nes|bank.nes|bank-old.nes|a\"b.nes|~bk.nes|\"\"bank.nes|\"x\" y.nes"}},
     "", ".", "*.nes"},
    {"load, b*", false, {{Type, "b*"}, {Return}, {Lists, "b.nes|ba.nes|ba.nes-2.nes|bank.nes|bank-old.nes|bdir|both"}},
     "", ".", "b*"},
    {"load, b?.nes, then a name and Return", false,
     {{Type, "b?.nes"}, {Return}, {Lists, "ba.nes"}, {Type, "bank-old.nes"}, {Return}}, "bank-old.nes"},
    // Nothing is dragged out of the list: a file manager honouring a Move would take the file away.
    {"load, a file dragged out onto the editor's window, then the button", false,
     {{Click, "ba.nes"}, {DragOut, "ba.nes"}, {Button}}, "ba.nes"},
    // Backspace in the list shortens the name in the field.
    {"load, a file clicked, then Backspace in the list", false,
     {{Click, "ba.nes-2.nes"}, {Backspace}, {Backspace}, {Backspace}, {Backspace}, {Backspace}, {Backspace},
      {Shows, "ba.nes"}, {Return}}, "ba.nes"},
    // Digits typed on the keypad after a click on a file's row start the name.
    {"save, a file clicked, then digits on the keypad", true,
     {{Click, "bank-old.nes"}, {Keypad, "2024"}, {Return}}, "2024.nes"},
    // A letter composed with a dead key while "Look in" has the keyboard begins the name whole.
    {"save, a letter composed with a dead key in Look in", true,
     {{KeyboardToLookIn}, {DeadAcute}, {Type, "ecole"}, {Return}}, "\u00e9cole.nes"},
    // A name typed while "Look in"'s list is open closes the list, and Return takes the name.
    {"save, a name typed while Look in's list is open", true, {{OpenLookIn}, {Type, "bank3"}, {Return}},
     "bank3.nes"},
    // The keypad's Enter in the list with no row chosen accepts the field, as Return does.
    {"save, a name typed, Shift+Tab into the list, the keypad's Enter", true,
     {{Type, "bank3"}, {Shows, "bank3"}, {ShiftTab}, {KeyboardIn, "list"}, {KeypadEnter}}, "bank3.nes"},
    // With the completion list open, a click on the editor's window behind the dialog acts nowhere.
    {"save, a click on the editor's window with the completion list open", true,
     {{Type, "ba"}, {Completing, "bank.nes"}, {ClickBehind}, {Type, "nk3"}, {Return}}, "bank3.nes"},
};

// The files of the folder shown first besides those a save makes: the loaded one first.
const char* const kFiles[] = {"b.nes",         "ba.nes",        "ba.nes-2.nes", "bank.nes",
                              "bank-old.nes",  "a\"b.nes",     "bdir/bdir.nes", "../../home/sub/name.nes",
                              "~bk.nes",       "\"\"bank.nes", "\"x\" y.nes"};

// `text` with a "$" at its start standing for `folder`.
std::string Expand(const std::string& text, const std::string& folder) {
    return text.starts_with('$') ? folder + text.substr(1) : text;
}

// A file's bytes and the time it was last written.
struct Kept {
    rom::RomImage bytes;
    fs::file_time_type written;
};

// Everything below `root`: its folders, and its files with their bytes and write times.
struct Tree {
    std::set<std::string> folders;
    std::map<std::string, Kept> files;
};

Tree Read(const std::string& root) {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        if (entry.is_directory())
            tree.folders.insert(path);
        else
            tree.files[path] = {ReadFile(path), fs::last_write_time(path)};
    }
    return tree;
}

// What the dialog showed when it stayed open.
struct Left {
    bool open = false;
    std::string folder, field, button;
    bool selected = false;
};



// The field's completion list; none where the field completes nothing.
QAbstractItemView* CompletionList(const QLineEdit* field) {
    return field->completer() ? field->completer()->popup() : nullptr;
}

// The table is walked in parts, each a test of its own, so that each part ends well within the
// suite's time limit on a busy machine; together the parts walk every case once, in order.
constexpr std::size_t kParts = 6;

std::span<const Case> Part(std::size_t part) {
    const std::size_t all = std::size(kCases);
    const std::size_t each = (all + kParts - 1) / kParts;
    const std::size_t first = std::min(all, part * each);
    return std::span<const Case>(kCases).subspan(first, std::min(all, first + each) - first);
}

// The number of `c` in the table, counted from 1.
std::size_t Number(const Case& c) { return static_cast<std::size_t>(&c - kCases) + 1; }

class FileName : public RealX, public ::testing::WithParamInterface<std::size_t> {
protected:
    // The folders of case `n` below `root`: "a/here", where the dialog opens, with the files, the
    // loaded one among them, a file "both" the filter hides and the folder "bdir"; beside it
    // "a/there"; and "home", the home folder while the case runs. Returns the first.
    static std::string MakeFolders(const std::string& root, const rom::RomImage& image) {
        const std::string here = root + "/a/here";
        fs::create_directories(here + "/bdir");
        fs::create_directories(root + "/a/there");
        fs::create_directories(root + "/home/sub");
        WriteFile(here + "/both", image, 9);
        // Each file's bytes differ from the others' and from the image edited below.
        std::uint8_t mark = 1;
        for (const char* f : kFiles) {
            rom::RomImage bytes = image;
            bytes[100] = mark++;
            WriteFile(here + "/" + f, bytes, bytes.size());
        }
        return here;
    }

    // Opens the case's dialog with `open` (queued, so the dialog's loop runs in the test's) and takes
    // the case's steps once its name field has the keyboard; returns once the dialog has closed. A
    // dialog the case leaves open is described in `left`, then cancelled.
    template <class Open>
    void Answer(Open open, const Case& c, const std::string& here, Left& left) {
        bool answered = false;
        std::string late;
        Waiting waiting;
        waiting.For("the file dialog to come up with the keyboard in its name field");
        const auto step = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ui::FileChooser*>(modal);
            if (!dialog || answered) return;
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!field || QApplication::focusWidget() != field) return;
            answered = true;
            for (const Step& s : c.steps) {
                if (!late.empty() || !dialog->isVisible()) break;
                Take(dialog, field, s, here, c.save, late);
            }
            // Each step that accepts has been handled by now (see Take): the dialog has closed, or it
            // shows what it was left with.
            if (late.empty() && dialog->isVisible()) {
                const QAbstractItemView* popup = CompletionList(field);
                const QPushButton* button = AcceptButton(dialog, c.save);
                left = {true, dialog->directory().absolutePath().toStdString(), field->text().toStdString(),
                        button ? button->text().toStdString() : "no accept button",
                        field->hasSelectedText() && field->selectedText() == field->text()};
                if (c.openIn.empty())
                    late = "the dialog stayed open in " + left.folder + ", its field showing \"" + left.field + "\"" +
                           (popup && popup->isVisible() ? " and the completion list open" : "");
            }
            // A case that went wrong, or whose dialog is left open, ends at once: no later wait
            // stands on it.
            if (dialog->isVisible()) dialog->reject();
            waiting.For("the file dialog to close");
        };
        // A dialog that never takes the keyboard, or that takes Return for nothing and stays open,
        // must not hold the test: it is closed, and the case fails naming what its field shows.
        const auto said = [](QWidget* modal) {
            auto* dialog = qobject_cast<ui::FileChooser*>(modal);
            auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            return field ? "; its field shows \"" + field->text().toStdString() + "\"" : std::string();
        };
        EXPECT_TRUE(ThroughDialogs(
            waiting,
            [&] { QMetaObject::invokeMethod(qApp, open, Qt::QueuedConnection); }, step, [&] { return answered && !QApplication::activeModalWidget(); }, said));
        EXPECT_TRUE(late.empty()) << late;
        QApplication::processEvents();
    }

private:
    // Takes down what the rule is to receive once the input of a step that accepts (the first event
    // `is` holds for: its arrival at a window of the program, or the shortcut it makes) comes, before
    // the program handles it.
    class AtAccept : public QObject {
    public:
        AtAccept(std::function<bool(const QObject*, const QEvent&)> is, std::function<void()> note)
            : is_(std::move(is)), note_(std::move(note)) {
            qApp->installEventFilter(this);
        }
        ~AtAccept() override { qApp->removeEventFilter(this); }

    protected:
        bool eventFilter(QObject* o, QEvent* e) override {
            if (!noted_ && is_(o, *e)) {
                noted_ = true;
                note_();
            }
            return false;
        }

    private:
        std::function<bool(const QObject*, const QEvent&)> is_;
        std::function<void()> note_;
        bool noted_ = false;
    };

    // What every drag the program starts while this stands offers to do with what it carries.
    class DragsOffered : public QObject {
    public:
        DragsOffered() { qApp->installEventFilter(this); }
        ~DragsOffered() override { qApp->removeEventFilter(this); }
        Qt::DropActions actions;

    protected:
        bool eventFilter(QObject*, QEvent* e) override {
            // A drag is made with its source for a parent, and read once it runs its loop.
            if (e->type() == QEvent::ChildAdded)
                QMetaObject::invokeMethod(this, [this, child = QPointer<QObject>(static_cast<QChildEvent*>(e)->child())] {
                    if (auto* drag = qobject_cast<QDrag*>(child.data())) actions |= drag->supportedActions();
                }, Qt::QueuedConnection);
            return false;
        }
    };

    void ClickApart(QPoint at) {
        apart_.Before(at);
        x.Click(at.x(), at.y());
        apart_.Pressed(at);
    }

    // Where and when a step last pressed a button.
    PressesApart apart_;

    static QPushButton* AcceptButton(ui::FileChooser* dialog, bool save) {
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        return box ? box->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open) : nullptr;
    }

    // The list of the folder the dialog shows.
    static QAbstractItemView* ListOf(ui::FileChooser* dialog) {
        return dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    }

    // The row of `name`, in the folder the dialog shows, once it is in sight and stays where it is
    // (RowsSettled); invalid where it never is.
    QPersistentModelIndex RowInSight(QAbstractItemView* view, const std::string& name,
                                     const std::string& here, std::string& late) {
        auto* model = qobject_cast<QFileSystemModel*>(view->model());
        if (const ::testing::AssertionResult settled = RowsSettled(view); !settled) {
            late = settled.message();
            return {};
        }
        const QPersistentModelIndex row =
            model->index(QDir::cleanPath(QString::fromStdString(here + "/" + name)));
        if (!row.isValid() ||
            !WaitFor([&] { return view->viewport()->rect().contains(view->visualRect(row)); },
                     "the row of " + name + " in sight in the dialog's list")) {
            late = "the row of " + name + " never came into sight";
            return {};
        }
        return row;
    }

    // The entry of "Look in" that holds `folder`; invalid where none does. Each entry keeps its
    // folder's path as its data.
    static QModelIndex PlaceRow(const QAbstractItemModel* places, const std::string& folder) {
        for (int row = 0; row < places->rowCount(); ++row) {
            const QModelIndex at = places->index(row, 0);
            if (SameFolder(at.data(Qt::UserRole).toString().toStdString(), folder)) return at;
        }
        return {};
    }

    // The place `find()` finds in `view` clicked once it is in sight, then waits until the dialog
    // shows `folder`. The place is looked for anew each time: "Look in" fills its list again as it
    // opens.
    template <class Find>
    void ClickPlace(ui::FileChooser* dialog, QAbstractItemView* view, Find find, const std::string& folder,
                    const std::string& where, std::string& late) {
        QModelIndex at;
        if (!WaitFor([&] {
                at = find();
                return at.isValid() && view->isVisible() &&
                       view->viewport()->rect().contains(view->visualRect(at).center());
            }, folder + " in sight in " + where)) {
            late = folder + " never came into sight in " + where;
            return;
        }
        ClickApart(OnScreen(view->viewport(), view->visualRect(at).center()));
        if (!WaitFor([&] { return SameFolder(dialog->directory().absolutePath().toStdString(), folder); },
                     "the dialog to show " + folder + " chosen in " + where))
            late = "the dialog never showed " + folder + " chosen in " + where;
    }

    void ChooseInLookIn(ui::FileChooser* dialog, const std::string& folder, std::string& late) {
        auto* box = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        if (!box) {
            late = "the dialog has no \"Look in\"";
            return;
        }
        ClickApart(OnScreen(box, box->rect().center()));
        // The box fills its list with the folder shown and those above it as it opens.
        ClickPlace(dialog, box->view(), [&] { return PlaceRow(box->model(), folder); }, folder, "\"Look in\"", late);
    }

protected:
    // What the rule is to receive at each step that accepts, as the user sees it when the input
    // reaches the program: the field's text (a double click on a file's row writes the row's name
    // there first).
    std::vector<std::string> expected_;
    // The files the steps deleted, as another program would.
    std::set<std::string> removed_;

    void Expect(const QString& text) { expected_.push_back(text.toStdString()); }

private:

    void Take(ui::FileChooser* dialog, QLineEdit* field, const Step& s, const std::string& here, bool save,
              std::string& late) {
        const std::string arg = Expand(s.arg, here);
        switch (s.what) {
        case Type:
            x.Type(arg);
            break;
        case Paste:
        case PasteByInsert:
            QGuiApplication::clipboard()->setText(QString::fromStdString(arg));
            if (s.what == Paste)
                x.Paste();
            else
                x.PasteByInsert();
            break;
        case TypeInactive:
            QApplication::setActiveWindow(nullptr);
            if (QApplication::focusWidget()) late = "a control kept the keyboard with no window active";
            x.Type(arg);
            break;
        case TypeToCompletionInactive: {
            x.Type(arg);
            QAbstractItemView* popup = CompletionList(field);
            if (!popup || !WaitFor([&] { return popup->isVisible() && field->text() == QString::fromStdString(arg); },
                                   "the completion list open under \"" + arg + "\"")) {
                late = "the completion list never opened";
                break;
            }
            // Qt keeps the field's keyboard while a popup is open, so the list is closed first and
            // opened again once no window is active, as a change of the window system's focus
            // leaves it.
            popup->hide();
            QApplication::setActiveWindow(nullptr);
            field->completer()->complete();
            if (QApplication::focusWidget() || !popup->isVisible())
                late = "with no window active, a control kept the keyboard or the completion list closed";
            break;
        }
        case SelectBehind:
        case AlsoSelect: {
            auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
            auto* model = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
            if (!model) {
                late = "the dialog has no list of files";
                break;
            }
            const QModelIndex row = model->index(QString::fromStdString(here + "/" + arg));
            list->selectionModel()->select(row, (s.what == SelectBehind ? QItemSelectionModel::ClearAndSelect
                                                                         : QItemSelectionModel::Select) |
                                                    QItemSelectionModel::Rows);
            const bool heard = list->selectionModel()->isSelected(row) &&
                               (s.what == AlsoSelect || list->selectionModel()->selectedRows().size() == 1);
            if (!heard) late = "the row of " + arg + " was not selected";
            break;
        }
        case Click:
        case ClickOnce:
        case DoubleClick: {
            QAbstractItemView* view = ListOf(dialog);
            if (!view) {
                late = "the dialog has no list of files";
                break;
            }
            const QPersistentModelIndex row = RowInSight(view, arg, here, late);
            if (!row.isValid()) break;
            const QPoint at = OnScreen(view->viewport(), view->visualRect(row).center());
            const QString path = row.data(QFileSystemModel::FilePathRole).toString();
            const bool folder = QFileInfo(path).isDir();
            if (s.what == DoubleClick) {
                apart_.Before(at);
                const AtAccept accepting(
                    [](const QObject* o, const QEvent& e) {
                        return o->isWindowType() && e.type() == QEvent::MouseButtonDblClick;
                    },
                    [&] { Expect(folder ? field->text() : QFileInfo(path).fileName()); });
                const Handled released(QEvent::MouseButtonRelease);
                x.Clicks({at, at});
                apart_.Pressed(at);
                if (!WaitFor([&] { return released.count >= 2; }, "the double click on " + arg + " handled"))
                    late = "the double click on " + arg + " never reached the dialog";
                break;
            }
            // An open completion list takes the first click for closing itself, as it does the user's.
            if (QAbstractItemView* popup = CompletionList(field); s.what == Click && popup && popup->isVisible()) {
                ClickApart(at);
                if (!WaitFor([&] { return !popup->isVisible(); }, "the completion list closed by a click")) {
                    late = "a click never closed the completion list";
                    break;
                }
            }
            const auto chosen = [&] {
                return view->selectionModel()->isSelected(row) &&
                       (folder || field->text() == QString::fromStdString(fs::path(arg).filename().string()));
            };
            if (s.what == ClickOnce) {
                // Once the click is handled, the row is chosen or never will be.
                const Handled released(QEvent::MouseButtonRelease);
                ClickApart(at);
                if (!WaitFor([&] { return released.count >= 1; }, "the click on " + arg + " handled"))
                    late = "the click on " + arg + " never reached the dialog";
                else if (!chosen())
                    late = "the click on " + arg + " did not choose its row";
                break;
            }
            ClickApart(at);
            if (!WaitFor(chosen, "the row of " + arg + " chosen")) late = "the row of " + arg + " was never chosen";
            break;
        }
        case DeadAcute:
            x.PressDeadAcute();
            break;
        case LookIn:
            ChooseInLookIn(dialog, here + "/" + arg, late);
            break;
        case Tool: {
            auto* button = dialog->findChild<QToolButton*>(QString::fromStdString(arg));
            if (!button || !button->isEnabled()) {
                late = "the dialog has no " + arg + " to click";
                break;
            }
            bool clicked = false;
            const QMetaObject::Connection seen =
                QObject::connect(button, &QAbstractButton::clicked, [&clicked] { clicked = true; });
            ClickApart(OnScreen(button, button->rect().center()));
            if (!WaitFor([&] { return clicked; }, "the click on " + arg + " handled"))
                late = "the " + arg + " was never clicked";
            QObject::disconnect(seen);
            break;
        }
        case ClickField:
            ClickApart(OnScreen(field, field->rect().center()));
            if (!WaitFor([&] { return QApplication::focusWidget() == field; }, "the name field to have the keyboard"))
                late = "the name field never had the keyboard";
            break;
        case Button:
        case Mnemonic: {
            QPushButton* button = AcceptButton(dialog, save);
            if (!button) {
                late = "the dialog has no accept button";
                break;
            }
            const QString label = button->text();
            const qsizetype amp = label.indexOf(u'&');
            if (s.what == Mnemonic && (amp < 0 || amp + 1 >= label.size())) {
                late = "the accept button's label \"" + label.toStdString() + "\" has no mnemonic";
                break;
            }
            const AtAccept accepting(
                [&](const QObject* o, const QEvent& e) {
                    return s.what == Button ? o->isWindowType() && e.type() == QEvent::MouseButtonPress
                                            : o == button && e.type() == QEvent::Shortcut;
                },
                [&] {
                    if (button->isEnabled()) Expect(field->text());
                });
            // Connected after the button box's own handler, so the dialog has answered the click once
            // this hears of it.
            bool clicked = false;
            const QMetaObject::Connection seen =
                QObject::connect(button, &QAbstractButton::clicked, [&clicked] { clicked = true; });
            if (s.what == Button)
                ClickApart(OnScreen(button, button->rect().center()));
            else
                x.Mnemonic(label.at(amp + 1).toLower().toLatin1());
            if (!WaitFor([&] { return clicked; }, "the accept button's click handled"))
                late = "the accept button was never clicked";
            QObject::disconnect(seen);
            break;
        }
        case Return:
        case KeypadEnter: {
            const Qt::Key key = s.what == Return ? Qt::Key_Return : Qt::Key_Enter;
            const AtAccept accepting(
                [key](const QObject* o, const QEvent& e) {
                    return o->isWindowType() && e.type() == QEvent::KeyPress &&
                           static_cast<const QKeyEvent&>(e).key() == key;
                },
                [&] { Expect(field->text()); });
            const Handled pressed(QEvent::KeyPress, key);
            x.Press(s.what == Return ? XServer::Key::Return : XServer::Key::KeypadEnter);
            if (!WaitFor([&] { return pressed.count > 0; }, "the key handled"))
                late = "the key never reached a window of the program";
            break;
        }
        case Tab:
        case ShiftTab:
        case Backspace: {
            const Qt::Key key = s.what == Tab ? Qt::Key_Tab : s.what == ShiftTab ? Qt::Key_Backtab : Qt::Key_Backspace;
            const Handled pressed(QEvent::KeyPress, key);
            x.Press(s.what == Tab ? XServer::Key::Tab : s.what == ShiftTab ? XServer::Key::BackTab : XServer::Key::Backspace);
            if (!WaitFor([&] { return pressed.count > 0; }, "the key handled"))
                late = "the key never reached a window of the program";
            break;
        }
        case Keypad:
            x.TypeKeypad(arg);
            break;
        case ClickEmpty: {
            QAbstractItemView* view = ListOf(dialog);
            if (const ::testing::AssertionResult settled = RowsSettled(view); !settled) {
                late = settled.message();
                break;
            }
            const QModelIndex root = view->rootIndex();
            const QModelIndex last = view->model()->index(view->model()->rowCount(root) - 1, 0, root);
            const QPoint below(view->viewport()->width() / 2, view->visualRect(last).bottom() + 6);
            if (!view->viewport()->rect().contains(below) || view->indexAt(below).isValid()) {
                late = "the list has no empty part in sight";
                break;
            }
            const Handled released(QEvent::MouseButtonRelease);
            ClickApart(OnScreen(view->viewport(), below));
            if (!WaitFor([&] { return released.count >= 1; }, "the click below the rows handled"))
                late = "the click below the rows never reached the dialog";
            break;
        }
        case ClickBehind: {
            QWidget* bar = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != dialog && w->isVisible() && w->objectName() == QStringLiteral("Form1")) bar = w;
            if (!bar) {
                late = "the editor's window is not shown";
                break;
            }
            const Handled released(QEvent::MouseButtonRelease);
            ClickApart(OnScreen(bar, QPoint(20, 10)));
            if (!WaitFor([&] { return released.count >= 1; }, "the click on the editor's window handled"))
                late = "the click on the editor's window never reached the program";
            else if (QApplication::activePopupWidget() || QApplication::activeModalWidget() != dialog)
                late = "the click on the editor's window opened something";
            break;
        }
        case OpenLookIn:
        case KeyboardToLookIn: {
            auto* box = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
            if (!box) {
                late = "the dialog has no \"Look in\"";
                break;
            }
            if (s.what == KeyboardToLookIn) {
                box->setFocus(Qt::TabFocusReason);
                if (!WaitFor([&] { return QApplication::focusWidget() == box; }, "\"Look in\" to have the keyboard"))
                    late = "\"Look in\" never had the keyboard";
                break;
            }
            ClickApart(OnScreen(box, box->rect().center()));
            if (!WaitFor([&] { return box->view()->isVisible(); }, "the list of \"Look in\" open"))
                late = "the list of \"Look in\" never opened";
            break;
        }
        case Lists: {
            QAbstractItemView* view = ListOf(dialog);
            QStringList want = QString::fromStdString(s.arg).split(u'|');
            want.sort();
            const auto shown = [&] {
                QStringList names = RowNames(view);
                names.sort();
                return names;
            };
            if (!WaitFor([&] { return shown() == want; }, "the list to show " + s.arg))
                late = "the list shows " + shown().join(u'|').toStdString() + ", not " + s.arg;
            break;
        }
        case DragOut: {
            QAbstractItemView* view = ListOf(dialog);
            const QPersistentModelIndex from = RowInSight(view, arg, here, late);
            QWidget* editor = dialog->parentWidget();
            if (!from.isValid() || !editor) break;
            const DragsOffered offered;
            const Handled pressed(QEvent::MouseButtonPress);
            const QPoint start = OnScreen(view->viewport(), view->visualRect(from).center());
            apart_.Before(start);
            x.Drag(start, OnScreen(editor, QPoint(editor->width() / 2, editor->height() - 20)));
            apart_.Pressed(start);
            const auto ended = [&] { return pressed.count > 0 && QGuiApplication::mouseButtons() == Qt::NoButton; };
            if (!WaitFor(ended, "the drag of " + arg + " ended"))
                late = "the drag of " + arg + " never ended";
            else if (offered.actions & Qt::MoveAction)
                late = "a drag of " + arg + " out of the list offered to move it";
            break;
        }
        case RemoveFile: {
            QAbstractItemView* view = ListOf(dialog);
            fs::remove(here + "/" + s.arg);
            removed_.insert(here + "/" + s.arg);
            if (!WaitFor([&] { return !RowNames(view).contains(QString::fromStdString(s.arg)); },
                         "the list to drop " + s.arg + " deleted"))
                late = "the list kept " + s.arg + " deleted";
            break;
        }
        case Down:
            x.Press(XServer::Key::Down);
            break;
        case Shows:
            if (!WaitFor([&] { return field->text() == QString::fromStdString(arg); }, "\"" + arg + "\" in the field"))
                late = "the field never showed \"" + arg + "\"; it shows \"" + field->text().toStdString() + "\"";
            break;
        case Completing: {
            const QAbstractItemView* list = CompletionList(field);
            const auto showing = [&] {
                if (!list || !list->isVisible()) return false;
                if (s.arg.empty()) return true;
                const QAbstractItemModel* shown = list->model();
                for (int row = 0; row < shown->rowCount(); ++row)
                    if (shown->index(row, 0).data().toString() == QString::fromStdString(s.arg)) return true;
                return false;
            };
            if (!WaitFor(showing, "the completion list open, showing " + s.arg))
                late = "the completion list never opened showing " + s.arg;
            break;
        }
        case KeyboardIn: {
            QWidget* want = arg == "field" ? static_cast<QWidget*>(field) : ListOf(dialog);
            if (!WaitFor([&] { return QApplication::focusWidget() == want; }, "the keyboard in the " + arg)) {
                const QWidget* has = QApplication::focusWidget();
                late = "the keyboard is in " + (has ? has->objectName().toStdString() : std::string("no control")) +
                       ", not the " + arg;
            }
            break;
        }
        case Dismiss: {
            QAbstractItemView* popup = CompletionList(field);
            if (!popup || !popup->isVisible()) {
                late = "the completion list was not open to dismiss";
                break;
            }
            x.Press(XServer::Key::Escape);
            if (!WaitFor([&] { return !popup->isVisible(); }, "the completion list closed by Escape"))
                late = "Escape never closed the completion list";
            else if (field->text() != QString::fromStdString(arg))
                late = "the field shows \"" + field->text().toStdString() + "\" once the completion list closed";
            break;
        }
        case Delete:
            x.Press(XServer::Key::Delete);
            break;
        case F2:
            x.Press(XServer::Key::F2);
            break;
        case Drag: {
            QAbstractItemView* view = ListOf(dialog);
            const QPersistentModelIndex from = RowInSight(view, arg, here, late);
            const QPersistentModelIndex onto = from.isValid() ? RowInSight(view, s.to, here, late) : QPersistentModelIndex();
            if (!onto.isValid()) break;
            const Handled pressed(QEvent::MouseButtonPress);
            const QPoint start = OnScreen(view->viewport(), view->visualRect(from).center());
            apart_.Before(start);
            x.Drag(start, OnScreen(view->viewport(), view->visualRect(onto).center()));
            apart_.Pressed(start);
            // A drag Qt carries out ends in a drop, its release taken by the drag itself; Qt counts the
            // button up once it has read the release.
            const auto ended = [&] { return pressed.count > 0 && QGuiApplication::mouseButtons() == Qt::NoButton; };
            if (!WaitFor(ended, "the drag of " + arg + " ended"))
                late = "the drag of " + arg + " never ended";
            break;
        }
        case Entered:
            if (!dialog->isVisible())
                late = "the dialog closed instead of entering " + arg;
            else if (!SameFolder(dialog->directory().absolutePath().toStdString(), here + "/" + arg))
                late = "the dialog shows " + dialog->directory().absolutePath().toStdString() + ", not " + arg;
            break;
        }
    }
};

TEST_P(FileName, WhatTheUserNamesOrChoosesIsWhatTheDialogTakes) {
    const rom::RomImage image = MakeSyntheticRom();
    // The editor's working folder: another than any the dialogs show, with folders of names typed
    // below, which must not change what those names name.
    const std::string working = TempPath("file-name-working");
    fs::create_directories(working + "/bank2");
    fs::create_directories(working + "/both");
    fs::create_directories(working + "/nodir/bank2");
    const InFolder in(working);
    for (const Case& c : Part(GetParam())) {
        if (const char* only = std::getenv("DROVNIK_CASE"); only && std::string(c.name).find(only) == std::string::npos) continue;
        SCOPED_TRACE(c.name);
        const std::string root = TempPath("file-name-" + std::to_string(Number(c)));
        const std::string here = MakeFolders(root, image);
        const HomeFolder home(root + "/home");
        std::optional<InFolder> startedHere;
        if (c.startedHere) startedHere.emplace(here);
        Editor ed;
        ed.openAnswer = here + "/" + kFiles[0];
        ed.Menu("LoadROM2");
        ASSERT_EQ(ed.State().RomLoaded, 1);
        ed.State().RomImage[100] = 0xEE;
        const rom::RomImage edited = ed.State().RomImage;
        // The real file dialogs; a refusal is kept, as the editor's test window keeps it, not shown.
        ui::AppServices() = ui::DesktopServices();
        ui::AppServices().ShowError = [&ed](const std::string& m) { ed.errors.push_back(m); };
        ed.Window().setGeometry(200, 100, 900, 700);
        ASSERT_TRUE(WaitShown(&ed.Window()));
        // The files' write times are read once every write of the setup has settled.
        const Tree before = Read(root);

        Left left;
        // What each decision received, as the rule had it.
        std::vector<std::string> decided;
        expected_.clear();
        removed_.clear();
        ui::FileChooser::decisionInputs = [&decided](const ui::FileNameInput& in) {
            decided.push_back(in.text.toStdString());
        };
        Answer([&] { ed.Menu(c.save ? "SaveROM1" : "LoadROM2"); }, c, here, left);
        ui::FileChooser::decisionInputs = nullptr;
        if (HasFatalFailure()) return;
        // Each step that accepts reached the rule once, with what the user saw.
        EXPECT_EQ(decided.size(), expected_.size()) << "decisions taken";
        for (std::size_t i = 0; i < std::min(decided.size(), expected_.size()); ++i)
            EXPECT_EQ(decided[i], expected_[i]) << "the field's text at accept " << i + 1;

        // What the dialog took, or where it was left open.
        if (c.openIn.empty()) {
            EXPECT_FALSE(left.open) << "the dialog stayed open in " << left.folder;
        } else {
            EXPECT_TRUE(left.open) << "the dialog closed";
            EXPECT_TRUE(SameFolder(left.folder, here + "/" + c.openIn))
                << left.folder;
            EXPECT_EQ(left.field, Expand(c.field, here));
            // A pattern stays in the field selected, for the name typed next to replace it.
            const bool pattern = c.field.find_first_of("*?") != std::string::npos;
            EXPECT_EQ(left.selected, pattern) << "whether the field's text is selected";
            // Save's button reads "Open" while the field names a folder, such as "..".
            EXPECT_EQ(left.button, c.save && c.field != ".." ? "&Save" : "&Open");
        }
        const std::string taken =
            c.refusal.empty() && !c.file.empty() ? fs::path(here + "/" + c.file).lexically_normal().string() : "";
        std::string refusal = c.refusal;
        for (std::size_t at = refusal.find('$'); at != std::string::npos; at = refusal.find('$', at + here.size()))
            refusal.replace(at, 1, here);
        if (refusal.empty()) {
            EXPECT_TRUE(ed.errors.empty()) << ed.errors.front();
        } else {
            // Not an assertion: a failing case leaves the later ones to run.
            EXPECT_EQ(ed.errors.size(), 1u);
            EXPECT_EQ(ed.errors.empty() ? "" : ed.errors.front(), refusal);
        }
        if (!c.save && !taken.empty()) {
            EXPECT_TRUE(before.files.contains(taken) && ed.State().RomImage == before.files.at(taken).bytes)
                << "the image loaded is " << c.file << "'s";
        } else {
            EXPECT_TRUE(ed.State().RomImage == edited) << "the image in memory changed";
        }
        if (c.save && !taken.empty()) {
            EXPECT_TRUE(fs::exists(taken) && ReadFile(taken) == edited) << c.file << " holds the image saved";
        }

        // Nothing else was written, made or taken away.
        const Tree after = Read(root);
        EXPECT_EQ(after.folders, before.folders);
        for (const auto& [path, k] : after.files) {
            if (c.save && path == taken) continue;
            EXPECT_TRUE(before.files.contains(path)) << path << " was made";
        }
        for (const auto& [path, k] : before.files) {
            if ((c.save && path == taken) || removed_.contains(path)) continue;
            EXPECT_TRUE(after.files.contains(path) && after.files.at(path).bytes == k.bytes &&
                        after.files.at(path).written == k.written)
                << path << " was written";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FileName, ::testing::Range<std::size_t>(0, kParts),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             const std::span<const Case> part = Part(info.param);
                             return "Cases" + std::to_string(Number(part.front())) + "To" +
                                    std::to_string(Number(part.back()));
                         });

}  // namespace
