#pragma once
// Program settings from lib/settings.ini beside the program; every key has a
// built-in default, so the file may be absent.
#include <QString>
#include <QStringList>

namespace Settings {

// The folder that holds lib/, images/ and help/. Defaults to the program's own
// folder (also before the application object exists); tests point it at a
// temporary folder.
QString ProgramDir();
void SetProgramDir(const QString& dir);

QString DatabasePath();          // ProgramDir()/lib/ri2006.mdb
QString DatabaseKey();           // database/key
QString DefaultAdminPassword();  // login/defaultAdminPassword
QString PrintFontFamily();       // print/fontFamily
QStringList CalculatorCommands(); // tools/calculator, split at ';'

// Reads one key of an explicit settings file (used by the database tool).
QString ValueFrom(const QString& iniPath, const QString& key, const QString& fallback);

} // namespace Settings
