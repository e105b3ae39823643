// The database tool the build runs: creates lib/ri2006.mdb (tables and first
// rows) when it is missing, and never touches an existing file.
//
//   mkdb --if-missing <path>
//
// The key and the administrator's password come from settings.ini beside the
// database file (database/key, login/defaultAdminPassword), with the defaults.
#include "data/DbConnection.h"
#include "bills/FormKinds.h"
#include "data/Schema.h"
#include "platform/services/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "mkdb: %s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args.at(0) != QLatin1String("--if-missing")) {
        std::fprintf(stderr, "usage: mkdb --if-missing <path>\n");
        return 2;
    }
    const QString path = QFileInfo(args.at(1)).absoluteFilePath();
    if (QFileInfo::exists(path))
        return 0;

    const QString ini = QFileInfo(path).absolutePath() + QStringLiteral("/settings.ini");
    const QString key = Settings::ValueFrom(ini, QStringLiteral("database/key"), QStringLiteral("350146.2097"));
    const QString adminPassword =
        Settings::ValueFrom(ini, QStringLiteral("login/defaultAdminPassword"), QStringLiteral("6179"));

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Fail(QStringLiteral("cannot make the folder of %1").arg(path));

    // Built under a temporary name and renamed at the end, so an interrupted
    // run never leaves a half-made database behind.
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    try {
        auto db = DbConnection::create(partial, key);
        CreateSchema(*db);
        SeedMasterData(*db, adminPassword);

        // The first rows of the bill-template tables: each kind's mother template.
        SeedAllMotherTemplates(*db);

        db->close();
    } catch (const std::exception& e) {
        QFile::remove(partial);
        return Fail(QString::fromUtf8(e.what()));
    }
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        return Fail(QStringLiteral("cannot rename %1 to %2").arg(partial, path));
    }
    std::printf("mkdb: created %s\n", path.toLocal8Bit().constData());
    return 0;
}
