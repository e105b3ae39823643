#include "tools/DatabaseFiles.h"

#include "data/DbConnection.h"
#include "data/PasswordHash.h"
#include "data/Schema.h"
#include "data/VbText.h"
#include "masterdata/UserPasswords.h"
#include "tools/FolderSync.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Opens `path` for reading when it is a regular file, also through a link.
// A pipe, a device or a folder is refused: a pipe would hold the copy until
// someone writes into it, a device such as /dev/zero would never end it. The
// open does not wait (a pipe without writer would block it) and the kind is
// checked again on the opened file, so a name swapped meanwhile gains nothing.
bool openRegularFile(const QString& path, QFile& in, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        setError(error, systemError());
        return false;
    }
    const QString notRegular = QStringLiteral("%1 is not a regular file").arg(path);
    if (!S_ISREG(st.st_mode)) {
        setError(error, notRegular);
        return false;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, systemError());
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        setError(error, notRegular);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setError(error, in.errorString());
        return false;
    }
    return true;
}

// True when `path` names the file that is open in `in`.
bool stillNames(const QString& path, const QFile& in)
{
    struct stat named {};
    struct stat open {};
    return ::stat(QFile::encodeName(path).constData(), &named) == 0 && ::fstat(in.handle(), &open) == 0
        && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool copyStream(QFile& in, QFileDevice& out, QString* error)
{
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            setError(error, in.errorString());
            return false;
        }
        if (n == 0)
            return true;
        if (out.write(buffer, n) != n) {
            setError(error, out.errorString());
            return false;
        }
    }
}

// The engine's journals beside a database file: a rollback journal, or a
// write-ahead log.
const char* const kJournals[] = {"-journal", "-wal"};

// True when the engine keeps a journal beside `path` (or beside the file a
// link names): the file was left in the middle of a write, or is being
// written now. Opened in place, the engine would roll the journal back into
// the file or read the log with it; the file alone holds neither state.
bool journalBeside(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QString& file : {path, target}) {
        for (const char* journal : kJournals) {
            struct stat st {};
            if (!file.isEmpty() && ::lstat(QFile::encodeName(file + QLatin1String(journal)).constData(), &st) == 0)
                return true;
        }
    }
    return false;
}

// Why the login users of a file are none this program writes: every user
// has a name, and a password that is none or a hash the program makes
// (IsPasswordHash: its own limits, so that no login costs more than the
// program's own check), no two users share a name as the login compares
// names (the users window never stores a second one), and there is at least
// one user.
QString loginUsersProblem(DbConnection& db)
{
    const auto users = db.query(QStringLiteral("SELECT 用户名, 密码 FROM userMin"));
    // A file this program made always holds the administrator, whom no
    // window deletes: without any user nobody could log in again.
    if (users.isEmpty())
        return QStringLiteral("the file holds no login user");
    QStringList names;
    names.reserve(users.size());
    for (const QVariantList& user : users) {
        const QVariant name = user.value(0);
        const QVariant password = user.value(1);
        if (name.typeId() != QMetaType::QString || TrimBlanks(name.toString()).isEmpty())
            return QStringLiteral("a login user has no name");
        const bool text = password.typeId() == QMetaType::QString;
        const bool none = password.isNull() || (text && password.toString().isEmpty());
        if (!none && (!text || !IsPasswordHash(password.toString())))
            return QStringLiteral("the password of %1 is not kept as this program keeps passwords").arg(name.toString());
        names.append(name.toString());
    }
    // Sorted as the login compares them, the names of one user stand side by side.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return UserPasswords::CompareUserNames(a, b) < 0; });
    const auto shared = std::adjacent_find(names.cbegin(), names.cend(), UserPasswords::SameUserName);
    if (shared != names.cend())
        return QStringLiteral("the login users \"%1\" and \"%2\" share one name").arg(*shared, *(shared + 1));
    return {};
}

// Puts the names in the folder of `file` on the disk.
bool syncFolderOf(const QString& file, QString* error)
{
    return FolderSync::instance().sync(QFileInfo(file).absolutePath(), error);
}

// Gives `mode` to the open file `fd`: read and write for its owner (0600),
// never more than `replaced` allows its owner.
bool setReplacingMode(int fd, const QString& replaced, QString* error)
{
    mode_t mode = S_IRUSR | S_IWUSR;
    struct stat st {};
    if (::stat(QFile::encodeName(replaced).constData(), &st) == 0)
        mode &= st.st_mode;
    if (::fchmod(fd, mode) != 0) {
        setError(error, systemError());
        return false;
    }
    return true;
}

// The file a backup writes its copy into, beside the target and named after
// TemporaryPattern(target, kBackupCopy). It is made exclusively, its
// owner's alone, and from the moment it is made until it has the target's
// name or is removed this process holds a lock on its first byte: by that
// lock another backup into the same target (another copy of the program)
// tells it from a copy a killed backup left there (RemoveBackupLeftovers). The
// engine writes the copy through a connection of its own (`engine`), which
// is closed before the descriptor here: closing a descriptor of a file
// drops every lock this process holds on it, the engine's included.
class BackupCopy {
public:
    explicit BackupCopy(const QString& target)
        : pattern_(DatabaseFiles::TemporaryPattern(target, DatabaseFiles::kBackupCopy))
    {
    }
    ~BackupCopy()
    {
        // Removed while still locked: nobody else removes it meanwhile, and
        // no other backup's file of the same name can have come in its place.
        if (!named_ && !name_.isEmpty())
            ::unlink(QFile::encodeName(name_).constData());
        engine.reset();
        if (fd_ >= 0)
            ::close(fd_);
    }
    BackupCopy(const BackupCopy&) = delete;
    BackupCopy& operator=(const BackupCopy&) = delete;

    bool create(QString* error)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            QString name = pattern_;
            for (qsizetype at = name.size() - 6; at < name.size(); ++at) {
                const int letter = QRandomGenerator::global()->bounded(52);
                name[at] = QLatin1Char(char(letter < 26 ? 'A' + letter : 'a' + letter - 26));
            }
            const int fd = ::open(QFile::encodeName(name).constData(),
                                  O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd < 0) {
                setError(error, systemError());
                return false;
            }
            fd_ = fd;
            name_ = name;
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = 0;
            lock.l_len = 1;
            if (::fcntl(fd_, F_SETLK, &lock) != 0) {
                setError(error, systemError());
                return false;
            }
            return true;
        }
        setError(error, QStringLiteral("no free name for %1").arg(pattern_));
        return false;
    }

    // Puts the copy the engine has written on the disk, with the mode it
    // keeps once it replaces `replaced`.
    bool finish(const QString& replaced, QString* error)
    {
        if (::fsync(fd_) != 0) {
            setError(error, systemError());
            return false;
        }
        return setReplacingMode(fd_, replaced, error);
    }

    QString fileName() const { return name_; }
    // The descriptor, to write the copy through; it stays open.
    int handle() const { return fd_; }
    // Tells that the copy has another name now: it is no longer removed.
    void named() { named_ = true; }

    std::shared_ptr<DbConnection> engine;

private:
    QString pattern_;
    QString name_;
    int fd_ = -1;
    bool named_ = false;
};

// Gives the file `from` the new name `to` in one step, never replacing a
// file of that name made meanwhile (a folder that cannot do that in one
// step gets a link and the old name's removal, or, where files cannot be
// linked, a look for the name before a rename).
bool renameToNewName(const QString& from, const QString& to, QString* error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        setError(error, systemError());
        return false;
    }
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS) {
        setError(error, systemError());
        return false;
    }
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0 || errno != ENOENT) {
        setError(error, QStringLiteral("%1 exists").arg(to));
        return false;
    }
    if (std::rename(source.constData(), target.constData()) != 0) {
        setError(error, systemError());
        return false;
    }
    return true;
}

// Gives the finished copy the name `target` and syncs the folder. A new file
// takes its name in one step; when the folder then cannot be synced, the
// name goes again. An existing one is replaced by a rename, which stays
// when the folder then cannot be synced (the file replaced is gone).
DatabaseFiles::CopyOutcome nameCopy(BackupCopy& copy, const QString& target, QString* error)
{
    using DatabaseFiles::CopyOutcome;
    const bool replacing = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
    if (replacing) {
        if (!DatabaseFiles::RenameReplacing(copy.fileName(), target, error)) {
            struct stat st {};
            if (::lstat(QFile::encodeName(copy.fileName()).constData(), &st) == 0)
                return CopyOutcome::Failed;
            copy.named(); // renamed, but the folder was not synced
            return CopyOutcome::ReplacedNotSynced;
        }
        copy.named(); // the copy is the target now
        return CopyOutcome::Copied;
    }
    if (!renameToNewName(copy.fileName(), target, error))
        return CopyOutcome::Failed;
    copy.named(); // the copy is the target now
    if (!syncFolderOf(target, error)) {
        QFile::remove(target);
        return CopyOutcome::Failed;
    }
    return CopyOutcome::Copied;
}

// A name's last part and the folder its folder part reaches. The kernel
// finds the folder, so that links and ".." in the name count as they do
// for a write.
struct NameInFolder {
    bool found = false;
    QByteArray name;
    struct stat folder {};
};

NameInFolder nameInFolder(const QString& path)
{
    NameInFolder entry;
    const QByteArray native = QFile::encodeName(path);
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
    entry.name = native.mid(slash + 1);
    entry.found = !entry.name.isEmpty() && entry.name != "." && entry.name != ".."
        && ::stat(folder.constData(), &entry.folder) == 0 && S_ISDIR(entry.folder.st_mode);
    return entry;
}

} // namespace

namespace DatabaseFiles {

bool SameFile(const QString& a, const QString& b)
{
    struct stat sa {};
    struct stat sb {};
    const bool aIs = ::stat(QFile::encodeName(a).constData(), &sa) == 0;
    const bool bIs = ::stat(QFile::encodeName(b).constData(), &sb) == 0;
    if (aIs && bIs)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // A name of no file (or of a link to none) names the entry a write
    // would make: that name in the folder its folder part reaches, however
    // that folder is spelled (a link to it, "..").
    const NameInFolder na = nameInFolder(a);
    const NameInFolder nb = nameInFolder(b);
    if (na.found && nb.found)
        return na.name == nb.name && na.folder.st_dev == nb.folder.st_dev && na.folder.st_ino == nb.folder.st_ino;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

bool NamesTheDatabase(const QString& path, const QString& database)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        if (SameFile(path, database + QLatin1String(suffix)))
            return true;
    }
    return false;
}

CopyOutcome CopyReplacing(DbConnection& source, const QString& key, const QString& target, QString* error)
{
    const QFileInfo existing(target);
    // A file marked read-only stays as it is, also for a user who could write it.
    const bool readOnly = !(existing.permissions() & QFileDevice::WriteOwner) || !existing.isWritable();
    if (existing.exists() && (!existing.isFile() || readOnly)) {
        setError(error, QStringLiteral("cannot write %1").arg(target));
        return CopyOutcome::Failed;
    }
    // A link is followed: the file it names is the one replaced.
    const QString replaced = existing.exists() ? existing.canonicalFilePath() : target;
    RemoveBackupLeftovers(replaced, source.path(), key);
    BackupCopy copy(replaced);
    if (!copy.create(error))
        return CopyOutcome::Failed; // nothing made, or removed with `copy`
    try {
        // The file's bytes when the log can be emptied into it at once: as
        // fast as the disk. Otherwise the engine copies the rows, page by
        // page, decrypting and encrypting each (several times slower on a
        // large file), while other programs read and write on.
        bool atOnce = false;
        {
            QFile out;
            if (!out.open(copy.handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
                setError(error, out.errorString());
                return CopyOutcome::Failed;
            }
            atOnce = source.copyFileAtOnce(out);
            if (atOnce && !out.flush()) {
                setError(error, out.errorString());
                return CopyOutcome::Failed;
            }
        }
        if (!atOnce) {
            copy.engine = DbConnection::openCopyTarget(copy.fileName(), key);
            source.backUpInto(*copy.engine);
        }
    } catch (const DbError& e) {
        setError(error, e.description());
        return e.lockedElsewhere() ? CopyOutcome::InUse : CopyOutcome::Failed;
    }
    if (!copy.finish(replaced, error))
        return CopyOutcome::Failed;
    return nameCopy(copy, replaced, error);
}

CopyOutcome CopyReplacing(const QString& source, const QString& key, const QString& target, QString* error)
{
    std::shared_ptr<DbConnection> db;
    try {
        db = DbConnection::open(source, key);
    } catch (const DbError& e) {
        setError(error, e.description());
        return e.lockedElsewhere() ? CopyOutcome::InUse : CopyOutcome::Failed;
    }
    return CopyReplacing(*db, key, target, error);
}

bool CopyInto(const QString& source, QFile& destination, QString* error)
{
    QFile in;
    if (!openRegularFile(source, in, error))
        return false;
    if (!copyStream(in, destination, error))
        return false;
    if (!destination.flush() || ::fsync(destination.handle()) != 0) {
        setError(error, destination.errorString());
        return false;
    }
    return true;
}

bool OpenElsewhere(const QString& path, const QString& key)
{
    try {
        return DbConnection::open(path, key)->takeFileAlone() == false;
    } catch (const DbError&) {
        return false;
    }
}

bool RemoveWriteAheadLog(const QString& path)
{
    bool removed = true;
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString file = path + QLatin1String(suffix);
        if (::unlink(QFile::encodeName(file).constData()) != 0 && errno != ENOENT)
            removed = false;
    }
    return removed;
}

QString TemporaryPattern(const QString& file, const char* purpose)
{
    return file + QLatin1Char('.') + QLatin1String(purpose) + QStringLiteral("-XXXXXX");
}

bool SetReplacingMode(QFileDevice& file, const QString& replaced, QString* error)
{
    return setReplacingMode(file.handle(), replaced, error);
}

bool RenameReplacing(const QString& source, const QString& target, QString* error)
{
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) {
        setError(error, systemError());
        return false;
    }
    return syncFolderOf(target, error);
}

bool CouldBeSystemDatabase(const QString& path, const QString& key, QString* error)
{
    QFile in;
    if (!openRegularFile(path, in, error))
        return false;
    if (journalBeside(path)) {
        setError(error, QStringLiteral("%1 has a journal beside it: it was left in the middle of a write").arg(path));
        return false;
    }
    const qint64 size = in.size();
    // An encrypted file begins with random bytes; only a file the engine
    // wrote without a key begins with its plain header.
    static const QByteArray plainHeader("SQLite format 3", 16); // with its closing zero byte
    if (in.read(plainHeader.size()) == plainHeader) {
        setError(error, QStringLiteral("%1 is a database without encryption").arg(path));
        return false;
    }
    // A database is a whole number of pages, and no page is smaller than 512 bytes.
    if (size == 0 || size % 512 != 0) {
        setError(error, QStringLiteral("%1 bytes are no whole number of database pages").arg(size));
        return false;
    }
    // The engine opens the file again by its name: that must still be the
    // file looked at here (a pipe put in its place would hold the open).
    if (!stillNames(path, in)) {
        setError(error, QStringLiteral("%1 was replaced while it was read").arg(path));
        return false;
    }
    try {
        // The first page opens only with the key; it counts the pages the
        // database holds, which must be every page of the file.
        const auto db = DbConnection::openUnchanged(path, key);
        const qint64 pageSize = db->query(QStringLiteral("PRAGMA page_size")).value(0).value(0).toLongLong();
        const qint64 pages = db->query(QStringLiteral("PRAGMA page_count")).value(0).value(0).toLongLong();
        if (pageSize <= 0 || pages * pageSize != size) {
            setError(error, QStringLiteral("the file holds %1 bytes, its database %2 pages of %3 bytes")
                                .arg(size)
                                .arg(pages)
                                .arg(pageSize));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        setError(error, QString::fromUtf8(e.what()));
        return false;
    }
}

bool IsSystemDatabase(const QString& path, const QString& key, QString* error)
{
    if (!QFileInfo(path).isFile()) {
        setError(error, QStringLiteral("%1 is not a file").arg(path));
        return false;
    }
    try {
        const auto db = DbConnection::open(path, key);
        // The full check: unlike the quick one it also compares every index
        // with its table, and a look-up through a stale index misses rows.
        const auto check = db->query(QStringLiteral("PRAGMA integrity_check"));
        if (check.size() != 1 || check.constFirst().value(0).toString() != QStringLiteral("ok")) {
            setError(error, QStringLiteral("the database file is damaged"));
            return false;
        }
        QString problem = SchemaProblem(*db);
        if (problem.isEmpty())
            problem = loginUsersProblem(*db);
        if (!problem.isEmpty()) {
            setError(error, problem);
            return false;
        }
        db->close();
        return true;
    } catch (const std::exception& e) {
        setError(error, QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace DatabaseFiles
