#include "support/ProcessLocks.h"

#include <QFile>
#include <QStringList>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

bool HoldsLockOn(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // A lock is listed as "1: POSIX  ADVISORY  READ 1234 08:01:5678 128 128":
    // its owner, then the file as major:minor (hex) and inode.
    const QString file = QStringLiteral("%1:%2:%3")
                             .arg(major(st.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(minor(st.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(quint64(st.st_ino));
    const QString owner = QString::number(::getpid());
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QStringList lines = QString::fromLatin1(locks.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A waiter is listed after "->" and holds nothing yet.
        if (fields.size() >= 6 && fields.at(1) == QLatin1String("POSIX") && fields.at(4) == owner
            && fields.at(5) == file)
            return true;
    }
    return false;
}
