// Random, repeatable operator actions on the endorsement window: hostile
// texts in every box and list, list picks, the template panel, the position
// adjuster, printing with the printer dialog answered OK and Cancel in turn;
// then a payee table of another shape and the database file damaged under
// the open window.
#include "EndorsementWindowFixture.h"

#include "support/Monkey.h"

namespace endorsement_test {
namespace {

class EndorsementMonkeyTest : public EndorsementWindowTest {
protected:
    EndorsementMonkeyTest()
    {
        addTemplate(QStringLiteral("中国银行*转帐支票"), QStringLiteral("0"), QStringLiteral("EPSON LQ1600K 左进纸"));
        dir.db().execute("INSERT INTO payee (收款人全称, 身份证) VALUES ('张三', '110105199001011234')");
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
};

TEST_F(EndorsementMonkeyTest, HostileInputNeverEndsTheWindowNorHarmsTheDatabase)
{
    open();
    runMonkey(3101, 400);
    EXPECT_EQ(databaseProblem(), QString());
    EXPECT_TRUE(allKeys().contains(kMother));
    EXPECT_LE(currentKeys().size(), 1);
}

TEST_F(EndorsementMonkeyTest, ASecondSeedWithTheTemplatePanelOpen)
{
    open();
    Click(button("Cmd_newCheck"));
    runMonkey(3202, 300);
    EXPECT_EQ(databaseProblem(), QString());
    EXPECT_TRUE(allKeys().contains(kMother));
}

TEST_F(EndorsementMonkeyTest, APayeeTableOfAnotherShapeGivesBoxesNotACrash)
{
    dir.db().execute("DROP TABLE payee");
    dir.db().execute("CREATE TABLE payee (编号 INTEGER PRIMARY KEY, 名称 TEXT)");
    dir.boxes.clear();
    open();
    EXPECT_TRUE(dir.boxes.texts().value(0).startsWith(QStringLiteral("查询错误："))) << dir.boxes.texts().join('\n').toStdString();
    dir.boxes.clear();
    Type(combo("Cmb_RemitterFullName"), QStringLiteral("张三"));
    Click(button("Cmd_Payee"));
    EXPECT_TRUE(dir.boxes.texts().value(0).startsWith(QStringLiteral("查询错误："))) << dir.boxes.texts().join('\n').toStdString();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(EndorsementMonkeyTest, ADatabaseFileOverwrittenWithGarbageGivesBoxesNotACrash)
{
    open();
    {
        QFile file(dir.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray(int(file.size()), '\x5A')), file.size());
    }
    dir.boxes.clear();
    Pick(combo("Cmb_CheckBook"), QStringLiteral("中国银行*转帐支票"));
    EXPECT_TRUE(dir.boxes.texts().value(0).startsWith(QStringLiteral("查询错误："))) << dir.boxes.texts().join('\n').toStdString();
    runMonkey(3303, 120);
}

} // namespace
} // namespace endorsement_test
