// Backups the restore accepts serve the program afterwards as its own
// database does: the administrator logs in, a cheque prints and its record
// is kept, the query finds the record and deletes it. (The backups the
// restore refuses are in tests/tools/BackupRestoreTest.)
#include "app/frmEnter.h"
#include "bills/FormKinds.h"
#include "bills/cheque/FrmCheck.h"
#include "data/DatabaseUpgrade.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "platform/print/PrinterDialog.h"
#include "platform/services/Clock.h"
#include "query/FrmQuery.h"
#include "support/FirstVersionDatabase.h"
#include "support/Gestures.h"
#include "support/TempProgramDir.h"
#include "tools/BackupRestore.h"
#include "tools/DatabaseFileDialog.h"
#include "tools/FileDialogService.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The built-in key each database here opens with; makeBackup reopens the backup with it to run the
// case's SQL.
const QString kKey = QString::fromLatin1(TempProgramDir::kDefaultKey);

// One accepted backup. Its name becomes the instantiated test's suffix. With firstVersion set, a
// first-version file is written at the backup path and changes are never run. Otherwise the
// changes run in order on a backup taken from the live database.
struct AcceptedBackup {
    const char* name;
    bool firstVersion;                // a file the first version made, in place of the backup
    std::vector<const char*> changes; // SQL run on the backup
};

class RestoredBackupTest : public ::testing::TestWithParam<AcceptedBackup> {
protected:
    // Fixes the clock so the printed record gets a known time, and clears any preset name for the
    // database file dialog. It installs the template seeder the upgrade calls on opening, and
    // seeds every form's mother template into the program's database before any backup copies it.
    RestoredBackupTest()
    {
        Clock::SetFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        DatabaseFileDialog::SetFileName(QString());
        InstallTemplateSeeder();
        program.copyProgramImages();
        SeedAllMotherTemplates(program.db());
    }
    // Undoes the process-wide settings the constructor made, so later tests see no fixed clock,
    // preset dialog name or seeder.
    ~RestoredBackupTest() override
    {
        DatabaseUpgrade::SetTemplateSeeder({});
        DatabaseFileDialog::SetFileName(QString());
        Clock::SetFixed(QDateTime());
    }

    // The backup as the case makes it, from the database in use.
    QString makeBackup()
    {
        const QString backup = elsewhere.filePath(QStringLiteral("backup.mdb"));
        // The first-version file is made directly at the backup path, so neither the backup tool
        // nor the scripted dialog is used for this case.
        if (GetParam().firstVersion) {
            MakeFirstVersionDatabase(backup);
            return backup;
        }
        // The scripted file dialog answers the backup tool's question with this path.
        dialogs.setNextAnswer(backup);
        BackupDatabase(nullptr);
        // The changes go through a connection of their own on the backup file, leaving the
        // program's connection on its own database.
        auto db = DbConnection::open(backup, kKey);
        for (const char* sql : GetParam().changes)
            db->execute(QString::fromUtf8(sql));
        return backup;
    }

    // Counts through the program's current connection, so once the restore and the login have run
    // it reads the restored file.
    qint64 chequeRecords()
    {
        return ModulePubvar::DbConnection->query(QStringLiteral("select count(*) from checkinfo")).value(0).value(0).toLongLong();
    }

    TempProgramDir program;
    ScriptedFileDialog dialogs;
    ScriptedPrinterDialog printers;
    QTemporaryDir elsewhere;
};

TEST_P(RestoredBackupTest, LogsInPrintsWithItsRecordQueriesAndDeletes)
{
    const QString backup = makeBackup();
    program.boxes.clear();
    // The restore picks the backup through the same scripted dialog and must answer with exactly
    // one success box.
    dialogs.setNextAnswer(backup);
    RestoreDatabase(nullptr);
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("恢复成功！")});
    // The count is taken on the restored data, so the print and delete steps compare against
    // whatever the backup held.
    const qint64 before = chequeRecords();

    // The program starts again on the restored file: the administrator logs in.
    program.boxes.clear();
    // Dropping the connection and the current user makes the login open the restored file afresh,
    // as a new start of the program would.
    ModulePubvar::DbConnection.reset();
    ModulePubvar::CurrentUser.clear();
    {
        frmEnter login;
        login.show();
        QSignalSpy loggedIn(&login, &frmEnter::loggedIn);
        QTest::mouseClick(login.Lbl_Login, Qt::LeftButton);
        ASSERT_EQ(loggedIn.count(), 1) << program.boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ModulePubvar::CurrentUser, QStringLiteral("admin"));
    }

    // A cheque prints and its record is kept.
    {
        FrmCheck cheque;
        cheque.show();
        QApplication::processEvents();
        Type(cheque.control<VbComboBox>("Cmb_Payee"), QStringLiteral("甲公司"));
        Type(cheque.control<VbTextBox>("Txt_Money"), QStringLiteral("12.5"));
        Click(cheque.control<VbCommandButton>("Img_Print"));
        EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("是否保存记录")});
        ASSERT_EQ(printers.timesShown(), 1);
    }
    ASSERT_EQ(chequeRecords(), before + 1);
    // The newest row by 序号 is the one just printed; its 序号 is what finds it again in the query
    // grid.
    const QVariantList record = ModulePubvar::DbConnection
                                    ->query(QStringLiteral("select 票面收款人, 金额, 操作员, 序号 from checkinfo "
                                                           "order by 序号 desc limit 1"))
                                    .value(0);
    EXPECT_EQ(record.value(0).toString(), QStringLiteral("甲公司"));
    EXPECT_EQ(record.value(1), QVariant(12.5));
    EXPECT_EQ(record.value(2).toString(), QStringLiteral("admin"));
    const QString number = record.value(3).toString();
    ASSERT_FALSE(number.isEmpty());

    // The query finds it, and deletes it.
    program.boxes.clear();
    FrmQuery query;
    query.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&query));
    Click(query.control<VbCommandButton>("CmdQuery"));
    auto* grid = query.control<VbFlexGrid>("MSFlexGrid_Result");
    // Grid row 0 is the header, so data rows are read from 1 and a match at index r is grid row r
    // + 1. The row stays 0 when no row's last column holds the number, and the last match wins if
    // it appears twice.
    const QList<QStringList> rows = grid->rowTexts(1, grid->rows() - 1);
    int row = 0;
    for (int r = 0; r < rows.size(); ++r) {
        if (rows[r].value(rows[r].size() - 1) == number)
            row = r + 1;
    }
    ASSERT_GT(row, 0) << "the printed record is in the result";
    EXPECT_EQ(query.control<VbTextBox>("Txt_Records")->text(), QString::number(before + 1));
    // Clicking the row's first cell selects the record the single-delete command acts on. The
    // delete is expected to raise one box and bring the count back to before.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, 0).center());
    Click(query.control<VbCommandButton>("Cmd_DeleteSingle"));
    EXPECT_EQ(program.boxes.texts().size(), 1) << program.boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(chequeRecords(), before);
}

// The last two cases carry an extra table with its index, and empty template tables for all four
// bill forms.
INSTANTIATE_TEST_SUITE_P(
    Backups, RestoredBackupTest,
    ::testing::Values(AcceptedBackup{"Good", false, {}},
                      AcceptedBackup{"MadeByTheFirstVersion", true, {}},
                      AcceptedBackup{"WithAnExtraTableAndItsIndex",
                                     false,
                                     {"create table extra (x TEXT)", "create index extra_x on extra (x)"}},
                      AcceptedBackup{"WithoutTemplates",
                                     false,
                                     {"delete from checkformat", "delete from Reckoning", "delete from TelCredence",
                                      "delete from CheckBook"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
