#include "support/SqlcipherTool.h"

#include "data/DbConnection.h"

#include <QFileInfo>
#include <QProcess>

namespace {

// The key statements, then `statements`, each ended by ";".
QString Script(const QString& key, const QStringList& statements)
{
    QString quoted = key;
    // Doubled quotes keep the key inside the SQL literal: a key o'k is sent as 'o''k'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    QStringList script = {QStringLiteral("PRAGMA key = '%1';").arg(quoted)};
    // Sent only when a test iteration count is set, so the tool derives the key the way the test
    // programs' connections do.
    if (const int iterations = DbConnection::TestKeyIterations(); iterations > 0)
        script << QStringLiteral("PRAGMA kdf_iter = %1;").arg(iterations);
    for (const QString& statement : statements)
        script << statement + QLatin1Char(';');
    return script.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void Start(QProcess& tool, const QString& path)
{
    // An absolute name never reads as one of the tool's options.
    tool.start(QStringLiteral("sqlcipher"), {QStringLiteral("-bail"), QStringLiteral("-batch"), QFileInfo(path).absoluteFilePath()});
}

} // namespace

SqlcipherRun RunSqlcipherTool(const QString& path, const QString& key, const QStringList& statements)
{
    SqlcipherRun run;
    QProcess tool;
    Start(tool, path);
    if (!tool.waitForStarted(60000)) {
        run.errors = tool.errorString();
        return run;
    }
    tool.write(Script(key, statements).toUtf8());
    tool.closeWriteChannel();
    // On a timeout the tool is killed and reaped, and none of its output is read.
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished();
        run.errors = QStringLiteral("the tool did not end");
        return run;
    }
    run.errors = QString::fromUtf8(tool.readAllStandardError());
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    run.lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Anything written to standard error counts as a failure, even when the exit code is 0.
    run.ok = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0 && run.errors.isEmpty();
    return run;
}

SqlcipherWriteLock::SqlcipherWriteLock(const QString& path, const QString& key)
{
    Start(tool_, path);
    if (!tool_.waitForStarted(60000)) {
        errors_ = tool_.errorString();
        return;
    }
    // The tool answers each statement as it has run it: "held" comes once it
    // has the lock.
    tool_.write(Script(key, {QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("SELECT 'held'")}).toUtf8());
    QByteArray out;
    // Stops when the mark appears, when the tool ends (-bail ends it on a failed BEGIN IMMEDIATE),
    // or when sixty seconds pass without output.
    while (!out.contains("held\n") && tool_.state() == QProcess::Running && tool_.waitForReadyRead(60000))
        out += tool_.readAllStandardOutput();
    held_ = out.contains("held\n");
    if (!held_)
        errors_ = QString::fromUtf8(tool_.readAllStandardError());
}

SqlcipherWriteLock::~SqlcipherWriteLock()
{
    if (tool_.state() != QProcess::Running)
        return;
    // The input is closed only after ROLLBACK, so the tool ends holding nothing.
    tool_.write("ROLLBACK;\n");
    tool_.closeWriteChannel();
    if (!tool_.waitForFinished(60000)) {
        tool_.kill();
        tool_.waitForFinished();
    }
}

SqlcipherSession::SqlcipherSession(const QString& path, const QString& key)
{
    Start(tool_, path);
    // If the tool does not start, nothing is written, and run() then reports that the tool is not
    // running.
    if (tool_.waitForStarted(60000))
        tool_.write(Script(key, {}).toUtf8());
}

SqlcipherSession::~SqlcipherSession()
{
    if (tool_.state() != QProcess::Running)
        return;
    tool_.closeWriteChannel();
    if (!tool_.waitForFinished(60000)) {
        tool_.kill();
        tool_.waitForFinished();
    }
}

SqlcipherRun SqlcipherSession::run(const QString& statement)
{
    SqlcipherRun run;
    if (tool_.state() != QProcess::Running) {
        run.errors = QStringLiteral("the tool is not running");
        return run;
    }
    // The tool answers each statement as it has run it: the mark after the
    // statement comes once the statement has run.
    const QByteArray mark = QByteArrayLiteral("ran-") + QByteArray::number(++runs_);
    tool_.write(statement.toUtf8() + ";\nSELECT '" + mark + "';\n");
    QByteArray out;
    while (!out.contains(mark + '\n') && tool_.state() == QProcess::Running && tool_.waitForReadyRead(60000))
        out += tool_.readAllStandardOutput();
    // A failing statement ends the tool, and waiting for it to finish lets its last output and
    // errors be read in full.
    if (tool_.state() != QProcess::Running)
        tool_.waitForFinished();
    out += tool_.readAllStandardOutput();
    run.errors = QString::fromUtf8(tool_.readAllStandardError());
    run.ok = out.contains(mark + '\n') && run.errors.isEmpty();
    out.replace(mark + '\n', QByteArray());
    run.lines = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}
