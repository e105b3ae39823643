#include "support/SqlcipherTool.h"

#include "data/DbConnection.h"

#include <QFileInfo>
#include <QProcess>

SqlcipherRun RunSqlcipherTool(const QString& path, const QString& key, const QStringList& statements)
{
    QString quoted = key;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    QStringList script = {QStringLiteral("PRAGMA key = '%1';").arg(quoted)};
    if (const int iterations = DbConnection::TestKeyIterations(); iterations > 0)
        script << QStringLiteral("PRAGMA kdf_iter = %1;").arg(iterations);
    for (const QString& statement : statements)
        script << statement + QLatin1Char(';');

    SqlcipherRun run;
    QProcess tool;
    // An absolute name never reads as one of the tool's options.
    tool.start(QStringLiteral("sqlcipher"), {QStringLiteral("-bail"), QStringLiteral("-batch"), QFileInfo(path).absoluteFilePath()});
    if (!tool.waitForStarted(60000)) {
        run.errors = tool.errorString();
        return run;
    }
    tool.write(script.join(QLatin1Char('\n')).toUtf8() + '\n');
    tool.closeWriteChannel();
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished();
        run.errors = QStringLiteral("the tool did not end");
        return run;
    }
    run.errors = QString::fromUtf8(tool.readAllStandardError());
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    run.lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.ok = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0 && run.errors.isEmpty();
    return run;
}
