/*
 * Checks that Settings reads lib/settings.ini under the program folder as an INI file, with each
 * absent key falling back to its own built-in default, and that the program folder can be
 * redirected. Before each test the fixture points the program folder at a fresh temporary
 * directory that holds an empty lib subfolder. After the test it puts the earlier folder back, so
 * no test sees the real settings file or another test's writes. Values are written through
 * QSettings or as raw bytes, then read back through the static getters of Settings, with no reload
 * step in between.
 */
#include "platform/services/Settings.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the temporary directory is invalid, every path would point nowhere, so the test stops
        // here instead of reading some other location.
        ASSERT_TRUE(dir.isValid());
        // Only the lib folder is created and settings.ini is left absent, so each test starts from
        // the defaults.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("lib")));
        // The current folder is saved before the change so that TearDown can restore what other
        // tests in the same process expect.
        previous = Settings::ProgramDir();
        Settings::SetProgramDir(dir.path());
    }
    void TearDown() override { Settings::SetProgramDir(previous); }
    void write(const QString& key, const QString& value)
    {
        // This QSettings object is destroyed when the call returns, and that writes the value to
        // disk before the test reads it through Settings.
        QSettings ini(ini_path(), QSettings::IniFormat);
        ini.setValue(key, value);
    }
    QString ini_path() const { return dir.filePath(QStringLiteral("lib/settings.ini")); }
    QTemporaryDir dir;
    QString previous;
};

TEST_F(SettingsTest, DefaultsWithoutASettingsFile)
{
    ASSERT_FALSE(QFile::exists(ini_path()));
    // Settings hands the folder back in cleaned form, so the expected value cleans the temporary
    // path the same way.
    EXPECT_EQ(Settings::ProgramDir(), QDir::cleanPath(dir.path()));
    EXPECT_EQ(Settings::DatabasePath(), QDir::cleanPath(dir.path()) + QStringLiteral("/lib/ri2006.mdb"));
    EXPECT_EQ(Settings::DatabaseKey(), QStringLiteral("350146.2097"));
    EXPECT_EQ(Settings::DefaultAdminPassword(), QStringLiteral("6179"));
    EXPECT_EQ(Settings::PrintFontFamily(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(Settings::CalculatorCommands(), (QStringList{QStringLiteral("gnome-calculator"), QStringLiteral("galculator"),
                                                           QStringLiteral("kcalc"), QStringLiteral("xcalc")}));
}

// Without a folder set, the program's own folder: the one the application
// object reports, found without it (the program reads its settings first).
TEST_F(SettingsTest, TheDefaultFolderIsTheProgramsOwn)
{
    // An empty folder removes the override. TearDown still restores the saved folder afterwards.
    Settings::SetProgramDir(QString());
    EXPECT_EQ(Settings::ProgramDir(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(Settings::DatabasePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/lib/ri2006.mdb"));
}

TEST_F(SettingsTest, KeysInTheFileOverrideTheDefaults)
{
    write(QStringLiteral("database/key"), QStringLiteral("another.key"));
    write(QStringLiteral("login/defaultAdminPassword"), QStringLiteral("密码1"));
    write(QStringLiteral("print/fontFamily"), QStringLiteral("Noto Serif CJK SC"));
    // The value holds two names with an empty piece between the semicolons, and the expected list
    // keeps only the two names.
    write(QStringLiteral("tools/calculator"), QStringLiteral("mycalc;;othercalc"));
    EXPECT_EQ(Settings::DatabaseKey(), QStringLiteral("another.key"));
    EXPECT_EQ(Settings::DefaultAdminPassword(), QStringLiteral("密码1"));
    EXPECT_EQ(Settings::PrintFontFamily(), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(Settings::CalculatorCommands(), (QStringList{QStringLiteral("mycalc"), QStringLiteral("othercalc")}));
}

TEST_F(SettingsTest, AbsentKeysKeepTheirDefaultsBesideSetOnes)
{
    // Only one key is written, so the file exists, yet the other key must still fall back to its
    // default.
    write(QStringLiteral("database/key"), QStringLiteral("k"));
    EXPECT_EQ(Settings::DatabaseKey(), QStringLiteral("k"));
    EXPECT_EQ(Settings::DefaultAdminPassword(), QStringLiteral("6179"));
}

TEST_F(SettingsTest, ValueFromReadsAnExplicitFile)
{
    const QString other = dir.filePath(QStringLiteral("other.ini"));
    // Before the file exists, the fallback comes back. After the write, the stored value wins, and
    // a key that is still absent gives the fallback again.
    EXPECT_EQ(Settings::ValueFrom(other, QStringLiteral("database/key"), QStringLiteral("fallback")),
              QStringLiteral("fallback"));
    {
        // The block is scoped so that QSettings is destroyed, and its write is flushed, before
        // ValueFrom opens the same file.
        QSettings ini(other, QSettings::IniFormat);
        ini.setValue(QStringLiteral("database/key"), QStringLiteral("from-file"));
    }
    EXPECT_EQ(Settings::ValueFrom(other, QStringLiteral("database/key"), QStringLiteral("fallback")),
              QStringLiteral("from-file"));
    EXPECT_EQ(Settings::ValueFrom(other, QStringLiteral("login/defaultAdminPassword"), QStringLiteral("6179")),
              QStringLiteral("6179"));
}

TEST_F(SettingsTest, HandWrittenFileIsRead)
{
    QFile f(ini_path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is written as raw bytes rather than through QSettings, to show that a plain
    // hand-edited file with a blank line between sections is read.
    f.write("[database]\nkey=350146.2097x\n\n[login]\ndefaultAdminPassword=abc\n");
    f.close();
    EXPECT_EQ(Settings::DatabaseKey(), QStringLiteral("350146.2097x"));
    EXPECT_EQ(Settings::DefaultAdminPassword(), QStringLiteral("abc"));
}

// An unquoted comma is part of the value, not a list separator (a value with
// a semicolon is written in quotes, as QSettings writes it).
TEST_F(SettingsTest, HandWrittenValueWithACommaIsReadWhole)
{
    QFile f(ini_path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The calculator value is quoted, so its comma stays inside the first command, and the list is
    // split only at the semicolon.
    f.write("[database]\nkey=abc,def\n[tools]\ncalculator=\"mycalc,x;othercalc\"\n");
    f.close();
    EXPECT_EQ(Settings::DatabaseKey(), QStringLiteral("abc,def"));
    EXPECT_EQ(Settings::CalculatorCommands(), (QStringList{QStringLiteral("mycalc,x"), QStringLiteral("othercalc")}));
}

} // namespace
