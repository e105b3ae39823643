/*
 * Opens a spreadsheet with a desktop program. show tries soffice first, then xdg-open, but the
 * latter only when the desktop names a default application for the xlsx MIME type. The checks show
 * relies on are virtual, so ScriptedViewer can record starts and choose which fail. instance()
 * returns whichever viewer install last set, the desktop one by default.
 */
#include "platform/services/SpreadsheetViewer.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

const char* const kXlsxMimeType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
// This bounds each wait on xdg-mime (start, finish, and the reap after a kill), so a hanging query
// blocks for at most about nine seconds.
constexpr int kAskMilliseconds = 3000;

class DesktopViewer : public SpreadsheetViewer {
public:
    bool isInstalled(const QString& program) override
    {
        return !QStandardPaths::findExecutable(program).isEmpty();
    }

    bool hasDefaultApplication(const QString& mimeType) override
    {
        if (!isInstalled(QStringLiteral("xdg-mime")))
            return false;
        QProcess ask;
        ask.setProcessChannelMode(QProcess::SeparateChannels);
        ask.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
        if (!ask.waitForStarted(kAskMilliseconds))
            return false;
        ask.closeWriteChannel();
        // A query that does not finish in time is killed and reaped, and is reported as no
        // default.
        if (!ask.waitForFinished(kAskMilliseconds)) {
            ask.kill();
            ask.waitForFinished(kAskMilliseconds);
            return false;
        }
        // A default counts only when xdg-mime exits normally with code 0 and prints a non-blank
        // name.
        return ask.exitStatus() == QProcess::NormalExit && ask.exitCode() == 0
            && !ask.readAllStandardOutput().trimmed().isEmpty();
    }

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

DesktopViewer g_desktop;
SpreadsheetViewer* g_current = &g_desktop;

} // namespace

bool SpreadsheetViewer::show(const QString& file)
{
    const QString office = QStringLiteral("soffice");
    // When soffice is missing or does not start, show falls through to xdg-open.
    if (isInstalled(office) && startDetached(office, {QStringLiteral("-n"), file}))
        return true;
    const QString opener = QStringLiteral("xdg-open");
    // Without a registered default, show returns false rather than handing the file to xdg-open.
    return isInstalled(opener) && hasDefaultApplication(QString::fromLatin1(kXlsxMimeType))
        && startDetached(opener, {file});
}

SpreadsheetViewer& SpreadsheetViewer::instance() { return *g_current; }

void SpreadsheetViewer::install(SpreadsheetViewer* viewer) { g_current = viewer ? viewer : &g_desktop; }

ScriptedViewer::ScriptedViewer() { install(this); }

ScriptedViewer::~ScriptedViewer() { install(nullptr); }

bool ScriptedViewer::startDetached(const QString& program, const QStringList& arguments)
{
    // Each start is recorded as the program followed by its arguments. It fails only for programs
    // listed in failing, so a test can fail soffice and see the xdg-open fallback.
    started.append(QStringList{program} + arguments);
    return !failing.contains(program);
}
