// Random, repeatable operator actions on the deposit-slip window: hostile
// texts in every box and list, list picks, the variant, the template panel,
// the position adjuster, printing with the printer dialog answered OK and
// Cancel in turn; then a damaged database file and a payee table of a
// foreign shape under the open window.
#include "SlipWindowFixture.h"

#include "platform/print/PrinterDialog.h"
#include "support/Monkey.h"

namespace slip_test {
namespace {

class SlipMonkeyTest : public SlipWindowTest {
protected:
    SlipMonkeyTest()
    {
        addTemplate(QStringLiteral("中国银行"), QStringLiteral("0"), QStringLiteral("EPSON LQ1600K 左进纸"));
        addPayee(QStringLiteral("甲公司"), QStringLiteral("A1"), QStringLiteral("甲银行"));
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

    ScriptedPrinterDialog printers;
};

TEST_F(SlipMonkeyTest, HostileInputNeverEndsTheWindowNorHarmsTheDatabase)
{
    open();
    runMonkey(3101, 400);
    EXPECT_EQ(DatabaseProblem(dir.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey)), QString());
    EXPECT_TRUE(allKeys().contains(kMother));
    EXPECT_LE(currentKeys().size(), 1);
}

TEST_F(SlipMonkeyTest, ASecondSeedInVariantTwoWithThePanelOpen)
{
    open();
    Click(button("Cmd_Common1"));
    Click(button("Cmd_newCheck"));
    runMonkey(3202, 300);
    EXPECT_TRUE(allKeys().contains(kMother));
}

TEST_F(SlipMonkeyTest, ADatabaseFileOverwrittenWithGarbageGivesBoxesNotACrash)
{
    open();
    {
        QFile file(dir.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray(int(file.size()), '\x5A')), file.size());
    }
    dir.boxes.clear();
    Pick(combo("Cmb_Reckoning"), QStringLiteral("中国银行"));
    EXPECT_TRUE(dir.boxes.texts().value(0).startsWith(QStringLiteral("查询错误："))) << dir.boxes.texts().join('\n').toStdString();
    runMonkey(3303, 120);
}

TEST_F(SlipMonkeyTest, APayeeTableWithoutTheBankColumnTellsOnAPick)
{
    dir.db().execute("DROP TABLE payee");
    dir.db().execute("CREATE TABLE payee (编号 INTEGER PRIMARY KEY, 收款人全称 TEXT, 收款人帐号 TEXT)");
    dir.db().execute("INSERT INTO payee VALUES (1, '某公司', 'K1')");
    open();
    dir.boxes.clear();
    Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("某公司"));
    EXPECT_TRUE(dir.boxes.texts().value(0).startsWith(QStringLiteral("查询错误："))) << dir.boxes.texts().join('\n').toStdString();
    EXPECT_EQ(box("Txt_CheckTakerFullName")->text(), QStringLiteral("某公司"));
    EXPECT_TRUE(window->isVisible());
}

} // namespace
} // namespace slip_test
