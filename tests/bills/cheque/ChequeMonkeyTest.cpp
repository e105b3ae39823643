// Random, repeatable operator actions on the cheque window: hostile texts in
// every box and list, list picks, the template panel, the position adjuster,
// printing with the printer dialog answered OK and Cancel in turn; then the
// database file damaged or removed under the open window.
#include "ChequeWindowFixture.h"

#include "platform/print/PrinterDialog.h"
#include "support/Monkey.h"

namespace cheque_test {
namespace {

class ChequeMonkeyTest : public ChequeWindowTest {
protected:
    ChequeMonkeyTest()
    {
        addTemplate(QStringLiteral("中国银行*转帐支票"), QStringLiteral("0"), QStringLiteral("EPSON LQ1600K 左进纸"));
        for (int i = 0; i < 200; ++i) {
            if (i % 2 == 0)
                printers.setNextAnswerOk();
            else
                printers.setNextAnswerCancel();
        }
    }

    void runMonkey(unsigned seed, int steps)
    {
        RunWindowMonkey(seed, dir.boxes, window.get(), [this]() -> QWidget* { return &open(); }, steps);
    }

    QString databaseProblem()
    {
        return DatabaseProblem(dir.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    }

    ScriptedPrinterDialog printers;
};

TEST_F(ChequeMonkeyTest, HostileInputNeverEndsTheWindowNorHarmsTheDatabase)
{
    open();
    runMonkey(2101, 400);
    EXPECT_EQ(databaseProblem(), QString());
    // The mother template can never be deleted.
    EXPECT_TRUE(allKeys().contains(kMother));
    EXPECT_LE(currentKeys().size(), 1);
}

TEST_F(ChequeMonkeyTest, ASecondSeedWithTheTemplatePanelOpen)
{
    open();
    Click(button("Cmd_newCheck"));
    runMonkey(2202, 300);
    EXPECT_EQ(databaseProblem(), QString());
    EXPECT_TRUE(allKeys().contains(kMother));
}

TEST_F(ChequeMonkeyTest, ADatabaseFileOverwrittenWithGarbageGivesBoxesNotACrash)
{
    open();
    {
        QFile file(dir.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray(int(file.size()), '\x5A')), file.size());
    }
    dir.boxes.clear();
    Pick(combo("Cmb_CheckBank"), QStringLiteral("中国银行*转帐支票"));
    EXPECT_TRUE(dir.boxes.texts().value(0).startsWith(QStringLiteral("查询错误："))) << dir.boxes.texts().join('\n').toStdString();
    EXPECT_EQ(combo("Cmb_CheckBank")->text(), QStringLiteral("中国银行*转帐支票"));

    runMonkey(2303, 120);
}

TEST_F(ChequeMonkeyTest, ADeletedDatabaseFileGivesBoxesAndIsNotMadeAnew)
{
    open();
    ASSERT_TRUE(QFile::remove(dir.databasePath()));
    dir.boxes.clear();
    Type(combo("Cmb_Purpose"), QStringLiteral("新用途"));
    Click(button("Cmd_Purpose"));
    const QStringList texts = dir.boxes.texts();
    EXPECT_FALSE(texts.contains(QStringLiteral("数据保存成功！"))) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.value(0).contains(QStringLiteral("数据库文件已被删除或替换"))) << texts.join('\n').toStdString();

    runMonkey(2404, 120);
    EXPECT_FALSE(QFile::exists(dir.databasePath()));
}

} // namespace
} // namespace cheque_test

namespace cheque_test {
namespace {

// Master tables of an older or foreign file with the same key, whose columns
// are not the ones the window reads: every such read comes back as a box,
// never as an exception out of the start-up or a click.
class ChequeForeignTablesTest : public ChequeWindowTest {
protected:
    void replaceTable(const QString& table, const QString& columns, const QString& row)
    {
        dir.db().execute(QStringLiteral("DROP TABLE ") + table);
        dir.db().execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns));
        dir.db().execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, row));
    }
    static bool HasQueryError(const QStringList& texts)
    {
        for (const QString& t : texts)
            if (t.startsWith(QStringLiteral("查询错误：")))
                return true;
        return false;
    }
};

TEST_F(ChequeForeignTablesTest, APurposeTableWithoutItsColumnOpensTheWindowWithABox)
{
    replaceTable(QStringLiteral("purpose"), QStringLiteral("编号 INTEGER PRIMARY KEY, 名称 TEXT"),
                 QStringLiteral("1, '差旅费'"));
    dir.boxes.clear();
    open();
    EXPECT_TRUE(HasQueryError(dir.boxes.texts())) << dir.boxes.texts().join('\n').toStdString();
    EXPECT_TRUE(window->isVisible());

    // Saving a typed purpose is refused with a box as well; nothing is written.
    dir.boxes.clear();
    Type(combo("Cmb_Purpose"), QStringLiteral("新用途"));
    Click(button("Cmd_Purpose"));
    EXPECT_TRUE(HasQueryError(dir.boxes.texts())) << dir.boxes.texts().join('\n').toStdString();
    EXPECT_FALSE(dir.boxes.texts().contains(QStringLiteral("数据保存成功！")));
    EXPECT_EQ(dir.db().query(QStringLiteral("SELECT count(*) FROM purpose")).value(0).value(0).toInt(), 1);
}

TEST_F(ChequeForeignTablesTest, APayeeTableWithoutTheAccountColumnTellsOnPickingABank)
{
    replaceTable(QStringLiteral("payee"),
                 QStringLiteral("编号 INTEGER PRIMARY KEY, 收款人全称 TEXT, 收款人开户银行 TEXT"),
                 QStringLiteral("1, '某公司', '工商银行'"));
    open();
    dir.boxes.clear();
    Pick(combo("Cmb_BankName"), QStringLiteral("工商银行"));
    EXPECT_TRUE(HasQueryError(dir.boxes.texts())) << dir.boxes.texts().join('\n').toStdString();
    EXPECT_EQ(label("Lbl_BankName")->caption(), QStringLiteral("工商银行"));
    EXPECT_TRUE(window->isVisible());
}

} // namespace
} // namespace cheque_test
