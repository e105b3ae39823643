#include "data/OwnerOnlyDatabase.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

void NarrowDatabaseToOwner(const QString& path)
{
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        // Changed by name: opening the file here and closing it would drop
        // the locks this process's other connections hold on it.
        const QByteArray name = QFile::encodeName(path + QLatin1String(suffix));
        struct stat st {};
        if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const mode_t mode = st.st_mode & 07777;
        if ((mode & ~kOwnerOnly) != 0)
            (void)::chmod(name.constData(), mode & kOwnerOnly);
    }
}
