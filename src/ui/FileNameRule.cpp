#include "FileNameRule.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace ui {

namespace {

using Kind = FileNameAnswer::Kind;

// `path` made plain (no "." or "..", no doubled slashes), a slash at its end kept: "nodir/" names
// a folder, and must not become the file "nodir".
QString Plain(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    return path.endsWith(u'/') && !clean.endsWith(u'/') ? clean + u'/' : clean;
}

// Where a name leads: a full path, or the reason it leads nowhere.
struct Resolved {
    QString path;     // empty where the name names nothing
    QString problem;  // why, where that is worth saying
};

// A name as a full path, taken in the folder the dialog shows, never in the editor's working
// folder. "~", "~/..." and "~user/..." are home folders, unless the folder shown holds a file or
// folder of that very name; a bare "~name" that is no user's is a name as any other where the
// folder shown holds "~name.nes", as a bare name is. A home folder that is not there is named,
// not taken for the top of the file system (a user "nobody" has the home "/nonexistent").
Resolved Resolve(const QString& name, const FileNameInput& in, const FileNameDisk& disk) {
    const QString inFolder = QDir(in.folder).absoluteFilePath(name);
    if (name.startsWith(u'~') && !disk.exists(inFolder)) {
        const qsizetype slash = name.indexOf(u'/');
        const QString user = name.mid(1, slash < 0 ? -1 : slash - 1);
        const QString rest = slash < 0 ? QString() : name.mid(slash);
        const std::optional<QString> home = user.isEmpty() ? in.home : disk.userHome(user);
        if (!home) {
            if (slash < 0 && disk.exists(inFolder + QStringLiteral(".nes"))) return {Plain(inFolder), {}};
            return {{}, QStringLiteral("there is no user \"%1\"").arg(user)};
        }
        if (!disk.isFolder(*home))
            return {{},
                    user.isEmpty() ? QStringLiteral("the home folder \"%1\" does not exist").arg(*home)
                                   : QStringLiteral("the home folder \"%1\" of user \"%2\" does not exist")
                                         .arg(*home, user)};
        return {Plain(*home + rest), {}};
    }
    // Slashes alone name no file (Qt's own dialog takes "//" for the start of a network name).
    if (name.startsWith(QStringLiteral("//")) && name.count(u'/') == name.size()) return {};
    return {Plain(QFileInfo(name).isAbsolute() ? name : inFolder), {}};
}

// The file a name to open names: that name where anything stands under it; otherwise, for a name
// without an extension, the name with ".nes" where that is there.
QString ToOpen(const QString& path, const FileNameDisk& disk) {
    if (disk.exists(path) || !QFileInfo(path).suffix().isEmpty()) return path;
    const QString withSuffix = path + QStringLiteral(".nes");
    return disk.exists(withSuffix) ? withSuffix : path;
}

// The file a name to save names: ".nes" added where its last part has no dot.
QString ToSave(const QString& path) {
    return QFileInfo(path).fileName().contains(u'.') ? path : path + QStringLiteral(".nes");
}

// The row the user chose in the list (a click, the arrow keys), where it is still chosen and a row
// of the folder shown.
QString ChosenRow(const FileNameInput& in) {
    if (in.current.isEmpty() || !in.currentSelected) return {};
    if (QFileInfo(in.current).absolutePath() != QDir::cleanPath(in.folder)) return {};
    return in.current;
}

}  // namespace

QStringList FileNames(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'"') || trimmed.count(u'"') % 2 != 0)
        return trimmed.isEmpty() ? QStringList() : QStringList{trimmed};
    QStringList names;
    const QStringList parts = trimmed.split(u'"');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i % 2 == 1) {
            if (const QString name = parts[i].trimmed(); !name.isEmpty()) names << name;
        } else {
            names << parts[i].simplified().split(u' ', Qt::SkipEmptyParts);
        }
    }
    return names;
}

FileNameAnswer DecideFileName(const FileNameInput& in, const FileNameDisk& disk) {
    const QStringList names = FileNames(in.text);
    const QString chosen = ChosenRow(in);
    // A folder chosen in the list is entered whatever the field holds; a name there that names the
    // same folder is used up with it, so that a second Return does not take it again inside.
    if (!chosen.isEmpty() && disk.isFolder(chosen)) {
        const bool namesIt =
            names.size() == 1 && QDir::cleanPath(Resolve(names.front(), in, disk).path) == chosen;
        return {Kind::Enter, chosen, namesIt ? QString() : in.text, {}};
    }
    // A file chosen in the list whose very name the field shows is that file, whatever quotes or
    // blanks its name holds: read as typed text, `""bank.nes` named bank.nes and `"x" y.nes` two
    // files.
    if (!chosen.isEmpty() && QFileInfo(chosen).fileName() == in.text) return {Kind::Take, chosen, {}, {}};
    const QString verb = in.save ? QStringLiteral("save") : QStringLiteral("open");
    if (names.size() > 1)
        return {Kind::Refuse,
                {},
                {},
                QStringLiteral("One file is %1 at a time; the name field holds %2 names.")
                    .arg(in.save ? QStringLiteral("saved") : QStringLiteral("loaded"))
                    .arg(names.size())};
    if (names.isEmpty()) return {};
    // A pattern, as the original platform's dialogs took one: its last part is matched against the
    // names of the folder its other parts name. Nothing is written or loaded.
    const qsizetype slash = names.front().lastIndexOf(u'/');
    if (const QString last = names.front().mid(slash + 1); last.contains(u'*') || last.contains(u'?')) {
        if (slash < 0) return {Kind::Filter, QDir::cleanPath(in.folder), last, {}};
        const QString folderName = names.front().left(slash + 1);
        const Resolved where = Resolve(folderName, in, disk);
        if (!where.problem.isEmpty())
            return {Kind::Refuse, {}, {}, QStringLiteral("Cannot %1 \"%2\": %3.").arg(verb, names.front(), where.problem)};
        if (where.path.isEmpty() || !disk.isFolder(where.path))
            return {Kind::Refuse,
                    {},
                    {},
                    QStringLiteral("Cannot %1 \"%2\": the folder \"%3\" does not exist.")
                        .arg(verb, names.front(), QDir::cleanPath(where.path.isEmpty() ? folderName : where.path))};
        return {Kind::Filter, QDir::cleanPath(where.path), last, {}};
    }
    const Resolved named = Resolve(names.front(), in, disk);
    if (!named.problem.isEmpty())
        return {Kind::Refuse,
                {},
                {},
                QStringLiteral("Cannot %1 \"%2\": %3.").arg(verb, names.front(), named.problem)};
    if (named.path.isEmpty()) return {};
    // A name that names a folder enters it and is used up.
    if (disk.isFolder(named.path)) return {Kind::Enter, QDir::cleanPath(named.path), {}, {}};
    return {Kind::Take, in.save ? ToSave(named.path) : ToOpen(named.path, disk), {}, {}};
}

FileNameDisk RealDisk() {
    return {
        [](const QString& path) { return QFileInfo(path).isDir(); },
        [](const QString& path) {
            const QFileInfo file(path);
            return file.exists() || file.isSymLink();
        },
        [](const QString& user) -> std::optional<QString> {
            const long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
            std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
            passwd entry{};
            passwd* found = nullptr;
            const QByteArray login = user.toLocal8Bit();
            if (getpwnam_r(login.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
                return std::nullopt;
            return QString::fromLocal8Bit(found->pw_dir);
        },
    };
}

}  // namespace ui
