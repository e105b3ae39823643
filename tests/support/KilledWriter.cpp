#include "support/KilledWriter.h"

#include "data/DbConnection.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

bool RunAndKillWriter(const QString& path, const QString& key, const QStringList& statements)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The child never returns into the test program: it is killed with
        // its connection open, or ends at once when a statement fails.
        try {
            const auto db = DbConnection::open(path, key);
            for (const QString& sql : statements)
                db->execute(sql);
            ::kill(::getpid(), SIGKILL);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
