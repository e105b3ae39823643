#include "tools/DatabaseFiles.h"

#include "data/DbConnection.h"
#include "data/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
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

} // namespace

namespace DatabaseFiles {

bool SameFile(const QString& a, const QString& b)
{
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

bool CopyReplacing(const QString& source, const QString& target, QString* error)
{
    const QFileInfo existing(target);
    // A file marked read-only stays as it is, also for a user who could write it.
    const bool readOnly = !(existing.permissions() & QFileDevice::WriteOwner) || !existing.isWritable();
    if (existing.exists() && (!existing.isFile() || readOnly)) {
        setError(error, QStringLiteral("cannot write %1").arg(target));
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(error, in.errorString());
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        setError(error, out.errorString());
        return false;
    }
    if (!copyStream(in, out, error)) {
        out.cancelWriting(); // the temporary file goes with `out`
        return false;
    }
    if (!out.commit()) {
        setError(error, out.errorString());
        return false;
    }
    return true;
}

bool CopyInto(const QString& source, QFile& destination, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(error, in.errorString());
        return false;
    }
    if (!copyStream(in, destination, error))
        return false;
    if (!destination.flush() || ::fsync(destination.handle()) != 0) {
        setError(error, destination.errorString());
        return false;
    }
    return true;
}

bool RenameReplacing(const QString& source, const QString& target, QString* error)
{
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) {
        setError(error, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

bool IsSystemDatabase(const QString& path, const QString& key, QString* error)
{
    if (!QFileInfo(path).isFile()) {
        setError(error, QStringLiteral("%1 is not a file").arg(path));
        return false;
    }
    try {
        const auto db = DbConnection::open(path, key);
        const auto check = db->query(QStringLiteral("PRAGMA quick_check"));
        if (check.size() != 1 || check.constFirst().value(0).toString() != QStringLiteral("ok")) {
            setError(error, QStringLiteral("the database file is damaged"));
            return false;
        }
        const QString problem = SchemaProblem(*db);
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
