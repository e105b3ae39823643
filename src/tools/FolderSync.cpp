/*
 * Syncs a folder's entries to the disk. FolderSync::instance() hands out the installed service:
 * the real one, unless a ScriptedFolderSync lives. The scripted one records each folder, can fail
 * on demand, and otherwise does the real sync; its destructor installs the real one again.
 */
#include "tools/FolderSync.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

class RealFolderSync : public FolderSync {
public:
    bool sync(const QString& folder, QString* error) override
    {
        // O_DIRECTORY makes a name that is no folder fail to open instead of syncing a file.
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) {
            if (error)
                *error = QStringLiteral("cannot sync the folder %1: %2")
                             .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
            // The open may have failed, leaving nothing to close.
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        ::close(fd);
        return true;
    }
};

RealFolderSync g_real;
FolderSync* g_current = &g_real;

} // namespace

FolderSync& FolderSync::instance() { return *g_current; }
void FolderSync::install(FolderSync* sync) { g_current = sync ? sync : &g_real; }

ScriptedFolderSync::ScriptedFolderSync() { install(this); }
ScriptedFolderSync::~ScriptedFolderSync() { install(nullptr); }

bool ScriptedFolderSync::sync(const QString& folder, QString* error)
{
    synced << folder;
    if (onSync)
        onSync(folder);
    if (failing) {
        if (error)
            *error = QStringLiteral("cannot sync the folder %1").arg(folder);
        return false;
    }
    // Unless failing, the folder is still really synced.
    return g_real.sync(folder, error);
}
