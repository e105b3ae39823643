#include "support/PrivateCupsServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kStartMs = 60000;
constexpr int kStopMs = 30000;

// The first of the folders holding `entry` (a file or folder below it).
QString FolderHolding(const QStringList& folders, const QString& entry)
{
    for (const QString& folder : folders)
        if (QFileInfo::exists(folder + QLatin1Char('/') + entry))
            return folder;
    return {};
}

bool WriteFile(const QString& path, const QByteArray& text, QFileDevice::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.setPermissions(permissions);
}

// A backend: without arguments it lists no devices; with a job it says why
// it fails and ends with `status`. Readable by its owner only, so that the
// scheduler runs it as the owner.
QByteArray Backend(const char* reason, int status)
{
    return QByteArray("#!/bin/sh\n[ $# -eq 0 ] && exit 0\necho \"ERROR: ") + reason + "\" >&2\nexit "
           + QByteArray::number(status) + "\n";
}

// Waits until process `pid` (not a child of ours: the scheduler runs on its
// own) has ended, up to `ms`; false when it still runs.
bool AwaitEnd(pid_t pid, int ms)
{
    const int handle = int(syscall(SYS_pidfd_open, pid, 0));
    if (handle < 0)
        return kill(pid, 0) != 0;
    pollfd ended{handle, POLLIN, 0};
    const bool done = poll(&ended, 1, ms) > 0;
    close(handle);
    return done;
}

} // namespace

PrivateCupsServer::PrivateCupsServer()
{
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
    if (cupsd.isEmpty())
        cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                               {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (cupsd.isEmpty()) {
        error_ = QStringLiteral("cupsd is not installed");
        return;
    }
    if (!writeFiles())
        return;
    // The scheduler returns once it answers, and runs on in the background.
    // Its files are named with -c and -s: -C is for the scheduler's own
    // background copy, which neither detaches nor returns but signals the
    // process that started it.
    QProcess start;
    start.setStandardOutputFile(QProcess::nullDevice());
    start.setStandardErrorFile(dir_.filePath(QStringLiteral("cupsd.stderr")));
    start.start(cupsd, {QStringLiteral("-c"), dir_.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                        dir_.filePath(QStringLiteral("cups-files.conf"))});
    if (!start.waitForFinished(kStartMs) || start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0) {
        QFile stderrFile(dir_.filePath(QStringLiteral("cupsd.stderr")));
        stderrFile.open(QIODevice::ReadOnly);
        error_ = QStringLiteral("cupsd did not start: %1 %2")
                     .arg(start.errorString(), QString::fromLocal8Bit(stderrFile.readAll()).trimmed());
        return;
    }
    QFile pidFile(dir_.filePath(QStringLiteral("state/cupsd.pid")));
    if (!pidFile.open(QIODevice::ReadOnly) || (pid_ = pidFile.readAll().trimmed().toInt()) <= 0) {
        pid_ = 0;
        error_ = QStringLiteral("cupsd started but wrote no process id");
    }
}

PrivateCupsServer::~PrivateCupsServer()
{
    if (pid_ <= 0)
        return;
    // The scheduler saves its state as it ends: its folder goes after it.
    kill(pid_, SIGTERM);
    if (!AwaitEnd(pid_, kStopMs)) {
        kill(pid_, SIGKILL);
        AwaitEnd(pid_, kStopMs);
    }
}

QString PrivateCupsServer::socket() const
{
    return dir_.filePath(QStringLiteral("cups.sock"));
}

bool PrivateCupsServer::writeFiles()
{
    // The system's programs (the helper that starts backends) and data (the
    // file types).
    const QString serverBin = FolderHolding({QStringLiteral("/usr/lib/cups"), QStringLiteral("/usr/libexec/cups"),
                                             QStringLiteral("/usr/local/lib/cups")},
                                            QStringLiteral("daemon/cups-exec"));
    const QString dataDir = FolderHolding({QStringLiteral("/usr/share/cups"), QStringLiteral("/usr/local/share/cups")},
                                          QStringLiteral("mime/mime.types"));
    if (serverBin.isEmpty() || dataDir.isEmpty()) {
        error_ = QStringLiteral("the CUPS scheduler's programs or data are not installed");
        return false;
    }
    const QDir root(dir_.path());
    for (const char* folder : {"spool", "cache", "state", "tmp", "bin/daemon", "bin/backend"}) {
        if (!root.mkpath(QString::fromLatin1(folder))) {
            error_ = QStringLiteral("cannot make %1").arg(QString::fromLatin1(folder));
            return false;
        }
    }
    const QByteArray path = QFile::encodeName(dir_.path());
    const group* own = getgrgid(getgid());
    const QByteArray systemGroup = own ? QByteArray(own->gr_name) : QByteArrayLiteral("root");
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions ownerRuns = ownerOnly | QFileDevice::ExeOwner;
    const bool written =
        WriteFile(root.filePath(QStringLiteral("cupsd.conf")),
                  "Listen " + path + "/cups.sock\n"
                  "Browsing No\n"
                  "WebInterface No\n"
                  "LogLevel warn\n"
                  "MaxJobs 0\n"
                  "PreserveJobHistory Yes\n"
                  "PreserveJobFiles No\n"
                  "<Location />\n"
                  "  Order allow,deny\n"
                  "  Allow all\n"
                  "</Location>\n"
                  "<Policy " + QByteArray(kNoCancelPolicy) + ">\n"
                  // Only a user nobody is may cancel: the client is known
                  // by its socket's credentials and refused (a client on
                  // the socket passes every address rule).
                  "  <Limit Cancel-Job Cancel-Jobs Cancel-My-Jobs Purge-Jobs>\n"
                  "    AuthType Default\n"
                  "    Require user billprint-no-one\n"
                  "    Order deny,allow\n"
                  "  </Limit>\n"
                  "  <Limit All>\n"
                  "    Order deny,allow\n"
                  "  </Limit>\n"
                  "</Policy>\n"
                  "<Policy " + QByteArray(kNoDocumentPolicy) + ">\n"
                  // As above, and nobody may send a job a document either.
                  "  <Limit Send-Document Cancel-Job Cancel-Jobs Cancel-My-Jobs Purge-Jobs>\n"
                  "    AuthType Default\n"
                  "    Require user billprint-no-one\n"
                  "    Order deny,allow\n"
                  "  </Limit>\n"
                  "  <Limit All>\n"
                  "    Order deny,allow\n"
                  "  </Limit>\n"
                  "</Policy>\n",
                  ownerOnly)
        && WriteFile(root.filePath(QStringLiteral("cups-files.conf")),
                     "ServerRoot " + path + "\n"
                     "RequestRoot " + path + "/spool\n"
                     "CacheDir " + path + "/cache\n"
                     "StateDir " + path + "/state\n"
                     "TempDir " + path + "/tmp\n"
                     "ServerBin " + path + "/bin\n"
                     "DataDir " + QFile::encodeName(dataDir) + "\n"
                     "ErrorLog " + path + "/error_log\n"
                     "AccessLog " + path + "/access_log\n"
                     "PageLog " + path + "/page_log\n"
                     "SystemGroup " + systemGroup + "\n",
                     ownerOnly)
        && WriteFile(root.filePath(QStringLiteral("bin/backend/billprint-fails")), Backend(kFailingReason, 1),
                     ownerRuns)
        && WriteFile(root.filePath(QStringLiteral("bin/backend/billprint-cancels")),
                     Backend(kCancellingReason, 5), ownerRuns)
        && WriteFile(root.filePath(QStringLiteral("bin/backend/billprint-stops")), Backend(kStoppingReason, 4),
                     ownerRuns)
        && WriteFile(root.filePath(QStringLiteral("bin/backend/billprint-slow")),
                     "#!/bin/sh\n[ $# -eq 0 ] && exit 0\nexec sleep 300\n", ownerRuns)
        && QFile::link(serverBin + QStringLiteral("/daemon/cups-exec"),
                       root.filePath(QStringLiteral("bin/daemon/cups-exec")));
    if (!written)
        error_ = QStringLiteral("the scheduler's files cannot be written");
    return written;
}
