/*
 * Prepares a private export folder for each user, prunes workbooks from earlier exports and
 * reserves a new file name there. Prepare comes first, and the path it returns is the folder the
 * other two take. Names carry the clock's second plus a counter, so exports in the same second
 * still get distinct files.
 */
#include "query/ExportFolder.h"

#include "query/SpreadsheetSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kPrefix = QStringLiteral("查询统计-");
const QString kSuffix = QStringLiteral(".xlsx");

QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

} // namespace

namespace ExportFolder {

QString Prepare()
{
    // One folder per effective user id, so two operators sharing the temporary folder never share
    // it.
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("billprint-%1").arg(geteuid()));
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        throw ExportError(QStringLiteral("不能建立导出文件夹 %1：%2").arg(folder, SystemError()));
    struct stat info {};
    // lstat does not follow a link, so a symbolic link standing at the folder's path fails the
    // directory check below.
    if (::lstat(path.constData(), &info) != 0)
        throw ExportError(QStringLiteral("不能读取导出文件夹 %1：%2").arg(folder, SystemError()));
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        throw ExportError(QStringLiteral("导出文件夹 %1 不是本用户的文件夹").arg(folder));
    if ((info.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        throw ExportError(QStringLiteral("不能设置导出文件夹 %1 的权限：%2").arg(folder, SystemError()));
    return folder;
}

void RemoveOldFiles(const QString& folder, const QDateTime& now)
{
    const QDateTime limit = now.addDays(-1);
    const QFileInfoList files =
        QDir(folder).entryInfoList({kPrefix + QStringLiteral("*") + kSuffix}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        if (file.lastModified() < limit)
            QFile::remove(file.filePath());
    }
}

QString CreateFile(const QString& folder, const QDateTime& now)
{
    const QString stem = kPrefix + now.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('-');
    for (int n = 1; n < 100000; ++n) {
        const QString file = QDir(folder).filePath(stem + QString::number(n) + kSuffix);
        // O_EXCL makes creation fail with EEXIST when the name is taken, which moves on to the
        // next counter: a second export in the same second gets -2.
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return file;
        }
        if (errno != EEXIST)
            throw ExportError(QStringLiteral("不能建立导出文件 %1：%2").arg(file, SystemError()));
    }
    throw ExportError(QStringLiteral("导出文件夹 %1 中没有空余的文件名").arg(folder));
}

} // namespace ExportFolder
