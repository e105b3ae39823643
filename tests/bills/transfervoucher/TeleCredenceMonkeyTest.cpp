// Random, repeatable operator actions on the transfer-voucher window: hostile
// texts in every box and list, list picks, the template panel, the "建设银行"
// button, the position adjuster, printing with the printer dialog answered
// OK and Cancel in turn; then the database file damaged under the open
// window, and master tables without the columns the window reads.
#include "TeleCredenceWindowFixture.h"

#include "platform/print/PrinterDialog.h"
#include "support/Monkey.h"

namespace voucher_test {
namespace {

class VoucherMonkey : public VoucherWindowTest {
protected:
    VoucherMonkey()
    {
        addTemplate(QStringLiteral("华夏银行"), QStringLiteral("0"), QStringLiteral("EPSON LQ1600K 左进纸"));
        addPayee(QStringLiteral("O'Neil"), QStringLiteral("1'2"), QStringLiteral("Bank 'B'"));
        for (int i = 0; i < 200; ++i) {
            if (i % 2 == 0)
                printers.setNextAnswerOk();
            else
                printers.setNextAnswerCancel();
        }
    }

    void runMonkey(unsigned seed, int steps)
    {
        Monkey monkey(seed, dir.boxes);
        monkey.setClosers({QStringLiteral("Cmd_Quit")});
        monkey.setReopen([this]() -> QWidget* { return &open(); });
        QWidget* last = monkey.run(window.get(), steps);
        ASSERT_NE(last, nullptr) << monkey.trail().toStdString();
        EXPECT_TRUE(last->isVisible()) << monkey.trail().toStdString();
        EXPECT_EQ(monkey.actionsDone(), steps);
    }

    QString databaseProblem()
    {
        return DatabaseProblem(dir.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    }

    ScriptedPrinterDialog printers;
};

TEST_F(VoucherMonkey, HostileInputNeverEndsTheWindowNorHarmsTheDatabase)
{
    open();
    runMonkey(3101, 400);
    EXPECT_EQ(databaseProblem(), QString());
    EXPECT_TRUE(allKeys().contains(kMother));
    EXPECT_LE(currentKeys().size(), 1);
    // No payment password is ever logged in clear.
    for (const auto& row : dir.db().query("SELECT 支付密码 FROM TelCredenceInfo"))
        EXPECT_EQ(row.value(0).toString(), QString(row.value(0).toString().size(), QLatin1Char('*')));
}

TEST_F(VoucherMonkey, ASecondSeedWithTheTemplatePanelOpen)
{
    open();
    Click(button("Cmd_newCheck"));
    runMonkey(3202, 300);
    EXPECT_EQ(databaseProblem(), QString());
    EXPECT_TRUE(allKeys().contains(kMother));
}

TEST_F(VoucherMonkey, ADatabaseFileOverwrittenWithGarbageGivesBoxesNotACrash)
{
    open();
    {
        QFile file(dir.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray(int(file.size()), '\x5A')), file.size());
    }
    dir.boxes.clear();
    Pick(combo("Cmb_TelCredence"), QStringLiteral("华夏银行"));
    EXPECT_TRUE(dir.boxes.texts().value(0).startsWith(QStringLiteral("查询错误：")))
        << dir.boxes.texts().join('\n').toStdString();
    runMonkey(3303, 120);
}

// A payee table of a foreign file without the columns the look-ups read.
TEST_F(VoucherMonkey, APayeeTableWithoutItsColumnsGivesBoxes)
{
    dir.db().execute("DROP TABLE payee");
    dir.db().execute("CREATE TABLE payee (编号 INTEGER PRIMARY KEY, 名称 TEXT)");
    dir.db().execute("INSERT INTO payee VALUES (1, '甲')");
    open();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dir.boxes.texts().value(0).startsWith(QStringLiteral("查询错误："))) << dir.boxes.texts().join('\n').toStdString();
    dir.boxes.clear();
    Type(combo("Cmb_RemitterFullName"), QStringLiteral("甲"));
    Click(button("Cmd_Payee"));
    EXPECT_FALSE(dir.boxes.texts().contains(QStringLiteral("数据保存成功！")));
    runMonkey(3404, 100);
}

} // namespace
} // namespace voucher_test
