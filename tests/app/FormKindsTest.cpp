// Every bill form's built-in template: written by the database tool into a
// new database, and added when the program opens a database made by an
// earlier version.
#include "bills/FormKinds.h"
#include "bills/cheque/FrmCheck.h"
#include "bills/depositslip/FrmReckoning.h"
#include "bills/endorsement/FrmCheckBook.h"
#include "bills/transfervoucher/FrmTeleCredence.h"
#include "platform/forms/VbComboBox.h"
#include "data/DatabaseUpgrade.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Schema.h"
#include "support/TempProgramDir.h"

#include <gtest/gtest.h>

namespace {

struct MotherTemplate {
    const char* table;
    const char* keyColumn;
    const char* key;
};

// One row per bill form.
const MotherTemplate kMothers[] = {
    {"checkformat", "开户银行和支票类型", "中国建设银行*现金支票"},
    {"Reckoning", "开户银行", "中国建设银行"},
    {"TelCredence", "开户银行", "中国建设银行"},
    {"CheckBook", "开户银行和支票类型", "中国建设银行*现金支票"},
};

TEST(FormKinds, AnOlderDatabaseGetsEveryBuiltInTemplateWhenOpened)
{
    TempProgramDir home;
    for (const TableSchema& table : SchemaTables())
        if (table.addedByUpgrade)
            home.db().execute(QStringLiteral("DROP TABLE ") + table.name);
    home.db().execute(QStringLiteral("DELETE FROM checkformat"));
    InstallTemplateSeeder();
    struct Uninstall {
        ~Uninstall() { DatabaseUpgrade::SetTemplateSeeder({}); }
    } uninstall;

    const auto db = OpenDatabaseConnection();
    for (const MotherTemplate& m : kMothers) {
        const auto rows = db->query(QStringLiteral("SELECT %1, 状态, 打印机类型 FROM %2").arg(QString::fromUtf8(m.keyColumn),
                                                                                          QString::fromUtf8(m.table)));
        ASSERT_EQ(rows.size(), 1) << m.table;
        EXPECT_EQ(rows[0][0].toString(), QString::fromUtf8(m.key));
        EXPECT_EQ(rows[0][1].toString(), QStringLiteral("1"));
        EXPECT_EQ(rows[0][2].toString(), QStringLiteral("针式打印机_横向靠左进纸"));
    }
    // A second opening adds nothing.
    db->close();
    ModulePubvar::DbConnection = OpenDatabaseConnection();
    for (const MotherTemplate& m : kMothers)
        EXPECT_EQ(home.db().query(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromUtf8(m.table)))[0][0].toInt(),
                  1);

    // Every bill-form window opens on the upgraded file with its built-in
    // template in use and nothing to complain about.
    home.boxes.clear();
    {
        FrmCheck cheque;
        FrmReckoning slip;
        FrmTeleCredence voucher;
        FrmCheckBook endorsement;
        EXPECT_EQ(cheque.control<VbComboBox>("Cmb_CheckBank")->text(), QStringLiteral("中国建设银行*现金支票"));
        EXPECT_EQ(slip.control<VbComboBox>("Cmb_Reckoning")->text(), QStringLiteral("中国建设银行"));
        EXPECT_EQ(voucher.control<VbComboBox>("Cmb_TelCredence")->text(), QStringLiteral("中国建设银行"));
        EXPECT_EQ(endorsement.control<VbComboBox>("Cmb_CheckBook")->text(), QStringLiteral("中国建设银行*现金支票"));
    }
    EXPECT_TRUE(home.boxes.shown().isEmpty()) << home.boxes.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
