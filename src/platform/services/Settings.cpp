#include "platform/services/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
QString g_programDir;

QString value(const QString& key, const QString& fallback)
{
    return Settings::ValueFrom(Settings::ProgramDir() + QStringLiteral("/lib/settings.ini"), key, fallback);
}
} // namespace

namespace Settings {

QString ProgramDir()
{
    if (!g_programDir.isEmpty())
        return g_programDir;
    // Read from the system, as the application object does, so that the
    // settings can be read before that object exists (the database starts
    // opening first).
    static const QString own = [] {
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        return program.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(program).path();
    }();
    return own;
}

void SetProgramDir(const QString& dir) { g_programDir = QDir::cleanPath(dir); }

QString DatabasePath() { return ProgramDir() + QStringLiteral("/lib/ri2006.mdb"); }

QString DatabaseKey() { return value(QStringLiteral("database/key"), QStringLiteral("350146.2097")); }

QString DefaultAdminPassword()
{
    return value(QStringLiteral("login/defaultAdminPassword"), QStringLiteral("6179"));
}

QString PrintFontFamily()
{
    return value(QStringLiteral("print/fontFamily"), QStringLiteral("Noto Sans CJK SC"));
}

QStringList CalculatorCommands()
{
    return value(QStringLiteral("tools/calculator"),
                 QStringLiteral("gnome-calculator;galculator;kcalc;xcalc"))
        .split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString ValueFrom(const QString& iniPath, const QString& key, const QString& fallback)
{
    if (!QFile::exists(iniPath))
        return fallback;
    QSettings ini(iniPath, QSettings::IniFormat);
    const QVariant v = ini.value(key);
    if (!v.isValid())
        return fallback;
    // An unquoted comma makes QSettings read a list; the setting is the whole text.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

} // namespace Settings
