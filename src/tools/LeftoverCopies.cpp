// The clean-ups of DatabaseFiles (declared in DatabaseFiles.h): the copies
// that a killed backup left beside its target, and those a killed restore
// left beside the database. A file goes only when it is proved to be such a
// copy; a file of the user's of a look-alike name stays.
#include "tools/DatabaseFiles.h"

#include "data/DbConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <initializer_list>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The files the engine keeps beside a database file it has open: its
// rollback journal, its write-ahead log and the log's index.
const char* const kEngineFiles[] = {"-journal", "-wal", "-shm"};

// A descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when `file` is the database `database` or a file the engine keeps
// beside it. The database's names are looked at, never opened.
bool isTheDatabases(const struct stat& file, const QString& database)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        struct stat own {};
        if (::stat(QFile::encodeName(database + QLatin1String(suffix)).constData(), &own) == 0 && sameFile(file, own))
            return true;
    }
    return false;
}

// The characters QTemporaryFile puts in place of the X's of a pattern (and
// a backup in place of its own): ASCII letters.
bool isPatternLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// True when `name` is `prefix` followed by exactly six pattern letters.
bool isCopyName(const QString& name, const QString& prefix)
{
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
        return false;
    for (qsizetype at = prefix.size(); at < name.size(); ++at) {
        if (!isPatternLetter(name.at(at)))
            return false;
    }
    return true;
}

// The name through which this process reaches the file open in `fd`.
QByteArray ownName(int fd) { return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd); }

// True when the file open in `fd` is a database that `key` opens. The
// engine opens it for reading only, as it lies (DbConnection::openUnchanged):
// no lock, no journal looked for, nothing written or made beside it.
bool opensWithKey(int fd, const QString& key)
{
    try {
        DbConnection::openUnchanged(QString::fromLatin1(ownName(fd)), key);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// True when `path` is proved to be a copy that a killed backup or restore
// of this program left, and then `proved` is that file. The program makes
// such a copy exclusively, as a regular file of its own user readable and
// writable by that user alone, and writes a database of its key into it;
// killed right after making it, it leaves it empty. A copy another process
// holds a lock on (another copy of the program writing or checking it) is
// in use. Nothing is taken for a copy that is anything else: a link, a
// file of another user, one others may read, one of other content.
//
// The name is opened for its path alone first: closing such a descriptor
// drops no lock of this process's, were the name to reach the database
// (the engine's locks on it belong to the process, and closing any other
// descriptor of the file would drop them). The file is opened for reading
// only once it is known not to be the database or a file beside it, and
// then through that descriptor: the same file, whatever the name reaches
// meanwhile.
bool isProvedCopy(const QString& path, const QString& database, const QString& key, struct stat& proved)
{
    const Descriptor named(::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (named.get() < 0 || ::fstat(named.get(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0
        || isTheDatabases(st, database))
        return false;
    const Descriptor file(::open(ownName(named.get()).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // A lock of another process is looked for without taking one.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(file.get(), F_GETLK, &lock) != 0 || lock.l_type != F_UNLCK)
        return false;
    if (st.st_size != 0 && !opensWithKey(file.get(), key))
        return false;
    proved = st;
    return true;
}

// Removes `path` when it still names the file `proved`, and with it the
// engine's files beside it that are regular files (not links) and not the
// database's.
void removeCopy(const QString& path, const struct stat& proved, const QString& database)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || !sameFile(st, proved)
        || ::unlink(name.constData()) != 0)
        return;
    for (const char* suffix : kEngineFiles) {
        const QByteArray beside = QFile::encodeName(path + QLatin1String(suffix));
        if (::lstat(beside.constData(), &st) == 0 && S_ISREG(st.st_mode) && !isTheDatabases(st, database))
            ::unlink(beside.constData());
    }
}

// Removes beside `file` the proved copies (isProvedCopy) named after
// TemporaryPattern(file, purpose) for each of `purposes`, with six letters
// in place of the X's, and the engine's files beside each.
void removeProvedCopies(const QString& file, std::initializer_list<const char*> purposes, const QString& database,
                        const QString& key)
{
    const QFileInfo info(file);
    const QDir folder = info.absoluteDir();
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const char* purpose : purposes) {
        const QString prefix = DatabaseFiles::TemporaryPattern(info.fileName(), purpose).chopped(6);
        for (const QString& name : entries) {
            if (!isCopyName(name, prefix))
                continue;
            const QString path = folder.filePath(name);
            struct stat proved {};
            if (isProvedCopy(path, database, key, proved))
                removeCopy(path, proved, database);
        }
    }
}

} // namespace

namespace DatabaseFiles {

void RemoveLeftovers(const QString& databasePath, const QString& key)
{
    removeProvedCopies(databasePath, {kIncomingCopy, kPreviousCopy}, databasePath, key);
}

void RemoveBackupLeftovers(const QString& target, const QString& database, const QString& key)
{
    removeProvedCopies(target, {kBackupCopy}, database, key);
}

} // namespace DatabaseFiles
