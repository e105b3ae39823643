// The file steps of backup and restore, and the remembered dialog name.
#include "tools/DatabaseFileDialog.h"
#include "tools/DatabaseFiles.h"
#include "tools/FileDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DatabaseFiles, SameFileSeesLinksAndOtherSpellings)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.mdb"));
    writeBytes(a, "x");
    writeBytes(dir.filePath(QStringLiteral("b.mdb")), "x");
    ASSERT_TRUE(QFile::link(a, dir.filePath(QStringLiteral("soft.mdb"))));
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(dir.filePath(QStringLiteral("hard.mdb"))).constData()), 0);
    QDir(dir.path()).mkdir(QStringLiteral("sub"));

    EXPECT_TRUE(DatabaseFiles::SameFile(a, dir.filePath(QStringLiteral("soft.mdb"))));
    EXPECT_TRUE(DatabaseFiles::SameFile(a, dir.filePath(QStringLiteral("hard.mdb"))));
    EXPECT_TRUE(DatabaseFiles::SameFile(a, dir.path() + QStringLiteral("/sub/../a.mdb")));
    EXPECT_FALSE(DatabaseFiles::SameFile(a, dir.filePath(QStringLiteral("b.mdb"))));
    EXPECT_FALSE(DatabaseFiles::SameFile(a, dir.filePath(QStringLiteral("missing.mdb"))));
}

TEST(DatabaseFiles, CopyReplacingLeavesTheTargetAsItWasOnFailure)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.mdb"));
    writeBytes(target, "keep me");
    EXPECT_FALSE(DatabaseFiles::CopyReplacing(dir.filePath(QStringLiteral("missing.mdb")), target));
    EXPECT_EQ(fileBytes(target), QByteArray("keep me"));

    QFile::setPermissions(target, QFile::ReadOwner);
    writeBytes(dir.filePath(QStringLiteral("source.mdb")), "new content");
    EXPECT_FALSE(DatabaseFiles::CopyReplacing(dir.filePath(QStringLiteral("source.mdb")), target));
    EXPECT_EQ(fileBytes(target), QByteArray("keep me"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

class DatabaseFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override { DatabaseFileDialog::SetFileName(QString()); }
    void TearDown() override { DatabaseFileDialog::SetFileName(QString()); }
    ScriptedFileDialog dialogs;
    QTemporaryDir dir;
};

TEST_F(DatabaseFileDialogTest, SuffixGoesOnlyOntoANameWithoutOne)
{
    const struct {
        FileDialogMode mode;
        const char* typed;
        bool exists;
        const char* expected;
    } cases[] = {
        {FileDialogMode::Save, "copy", false, "copy.mdb"},
        {FileDialogMode::Save, "copy.mdb", false, "copy.mdb"},
        {FileDialogMode::Save, "copy.bak", false, "copy.bak"},
        {FileDialogMode::Open, "copy", false, "copy.mdb"},
        {FileDialogMode::Open, "plain", true, "plain"}, // an existing file is taken as it is
    };
    for (const auto& c : cases) {
        const QString typed = dir.filePath(QString::fromUtf8(c.typed));
        if (c.exists)
            writeBytes(typed, "x");
        dialogs.setNextAnswer(typed);
        const QString chosen = c.mode == FileDialogMode::Save ? DatabaseFileDialog::ShowSave(nullptr)
                                                              : DatabaseFileDialog::ShowOpen(nullptr);
        EXPECT_EQ(chosen, dir.filePath(QString::fromUtf8(c.expected))) << c.typed;
        EXPECT_EQ(DatabaseFileDialog::FileName(), chosen);
    }
}

TEST_F(DatabaseFileDialogTest, CancelReturnsNothingAndKeepsTheLastName)
{
    DatabaseFileDialog::SetFileName(QStringLiteral("/tmp/last.mdb"));
    EXPECT_TRUE(DatabaseFileDialog::ShowOpen(nullptr).isEmpty());
    EXPECT_EQ(DatabaseFileDialog::FileName(), QStringLiteral("/tmp/last.mdb"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().constFirst().fileName, QStringLiteral("/tmp/last.mdb"));
}

} // namespace
