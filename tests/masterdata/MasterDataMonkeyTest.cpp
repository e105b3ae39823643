// Random, repeatable operator actions on every master-data window: hostile
// texts in every box, grid rows, every button, message boxes answered OK and
// Cancel in turn; then the database file is damaged or removed under the open
// window. The window must stay open, every failure must come as a box, and
// the database must still open.
#include "data/ModulePubvar.h"
#include "masterdata/FrmAccount.h"
#include "masterdata/FrmAddUser.h"
#include "masterdata/FrmBillClass.h"
#include "masterdata/FrmPurpose.h"
#include "masterdata/FrmUser.h"
#include "support/Monkey.h"
#include "support/TempProgramDir.h"
#include "WindowDriver.h"

#include <QFile>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

struct MonkeyCase {
    const char* name;
    std::function<std::unique_ptr<VbForm>()> make;
    QStringList closers;
    QStringList skipped;
    unsigned seed;
    int steps;
    // A save the operator makes (the boxes answer OK), and the box that
    // reports its success.
    std::function<void(VbForm&)> save;
    QString savedMessage;
};

void PrintTo(const MonkeyCase& c, std::ostream* out) { *out << c.name; }

const QStringList kListClosers{QStringLiteral("Btn_exit")};

// Types a new key into the key box and saves it.
std::function<void(VbForm&)> SaveNewKey(const char* keyBox)
{
    return [keyBox](VbForm& w) {
        w.show();
        TypeText(w, QString::fromLatin1(keyBox), QStringLiteral("新的一行"));
        ClickButton(w, QStringLiteral("Command1"));
    };
}

void ChangeOwnPassword(VbForm& w)
{
    w.show();
    TypeText(w, QStringLiteral("Txt_Oldcode"), QString::fromLatin1(TempProgramDir::kAdminPassword));
    TypeText(w, QStringLiteral("Txt_Newcode"), QStringLiteral("new"));
    TypeText(w, QStringLiteral("TxtNewcode"), QStringLiteral("new"));
    ClickButton(w, QStringLiteral("Btn_Change"));
}

const QString kSaved = QStringLiteral("数据保存成功！");

std::vector<MonkeyCase> Cases()
{
    return {
        {"Purpose", [] { return std::make_unique<FrmPurpose>(); }, kListClosers, {}, 1101, 300,
         SaveNewKey("username"), kSaved},
        {"BillClass", [] { return std::make_unique<FrmBillClass>(); }, kListClosers, {}, 1202, 300,
         SaveNewKey("username"), kSaved},
        {"Account", [] { return std::make_unique<FrmAccount>(); }, kListClosers, {}, 1303, 300,
         SaveNewKey("Txt_PayeeAccount"), kSaved},
        // Each stored password is an Argon2id hash: fewer steps keep it quick.
        {"AddUser", [] { return std::make_unique<FrmAddUser>(); }, kListClosers, {}, 1404, 150,
         SaveNewKey("username"), kSaved},
        {"User", [] { return std::make_unique<FrmUser>(); }, {QStringLiteral("Command2")},
         {QStringLiteral("Btn_Adduser")}, 1505, 100, ChangeOwnPassword, QStringLiteral("密码修改成功")},
    };
}

class MasterDataMonkeyTest : public ::testing::TestWithParam<MonkeyCase> {
protected:
    MasterDataMonkeyTest() { ModulePubvar::CurrentUser = QStringLiteral("admin"); }

    VbForm* open()
    {
        window = GetParam().make();
        window->show();
        QApplication::processEvents();
        return window.get();
    }

    // Runs the monkey; the window is made anew whenever an action closed it.
    void runMonkey(unsigned seed, int steps)
    {
        Monkey monkey(seed, program.boxes);
        monkey.setClosers(GetParam().closers);
        monkey.setSkipped(GetParam().skipped);
        monkey.setReopen([this]() -> QWidget* { return open(); });
        QWidget* last = monkey.run(window.get(), steps);
        ASSERT_NE(last, nullptr) << monkey.trail().toStdString();
        EXPECT_TRUE(last->isVisible()) << monkey.trail().toStdString();
        EXPECT_EQ(monkey.actionsDone(), steps);
    }

    QString databaseProblem()
    {
        return DatabaseProblem(program.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    }

    // The boxes shown since `from` that report a failure.
    QStringList failureBoxes(qsizetype from)
    {
        QStringList out;
        const QStringList texts = program.boxes.texts();
        for (qsizetype i = from; i < texts.size(); ++i) {
            const QString& t = texts.at(i);
            if (t.startsWith(QStringLiteral("查询错误：")) || t.startsWith(QStringLiteral("数据保存失败："))
                || t.startsWith(QStringLiteral("数据读取失败：")))
                out << t;
        }
        return out;
    }

    TempProgramDir program;
    std::unique_ptr<VbForm> window;
};

TEST_P(MasterDataMonkeyTest, HostileInputNeverEndsTheWindowNorHarmsTheDatabase)
{
    open();
    runMonkey(GetParam().seed, GetParam().steps);
    EXPECT_EQ(databaseProblem(), QString());
}

TEST_P(MasterDataMonkeyTest, ADatabaseFileOverwrittenWithGarbageGivesBoxesNotACrash)
{
    open();
    {
        QFile file(program.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        QByteArray garbage(size, '\0');
        for (qint64 i = 0; i < size; ++i)
            garbage[i] = char((i * 131 + 7) & 0xFF);
        ASSERT_EQ(file.write(garbage), size);
    }
    program.boxes.clear();
    GetParam().save(*window);
    const QStringList texts = program.boxes.texts();
    EXPECT_FALSE(texts.contains(GetParam().savedMessage)) << texts.join('\n').toStdString();
    EXPECT_FALSE(failureBoxes(0).isEmpty()) << texts.join('\n').toStdString();
    EXPECT_TRUE(window->isVisible());

    runMonkey(GetParam().seed + 1, 80);
}

TEST_P(MasterDataMonkeyTest, ADeletedDatabaseFileGivesBoxesAndNoSaveIsReportedDone)
{
    open();
    ASSERT_TRUE(QFile::remove(program.databasePath()));
    program.boxes.clear();
    GetParam().save(*window);
    const QStringList texts = program.boxes.texts();
    EXPECT_FALSE(texts.contains(GetParam().savedMessage)) << texts.join('\n').toStdString();
    EXPECT_FALSE(failureBoxes(0).isEmpty()) << texts.join('\n').toStdString();
    EXPECT_TRUE(window->isVisible());

    runMonkey(GetParam().seed + 2, 80);
    EXPECT_FALSE(QFile::exists(program.databasePath())); // never made anew
}

INSTANTIATE_TEST_SUITE_P(Windows, MasterDataMonkeyTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The users window that the own-password window opens modally gets its own
// monkey while it is open.
TEST(MasterDataMonkey, TheUsersWindowOpenedFromTheOwnPasswordWindowSurvivesTheMonkey)
{
    TempProgramDir program;
    ModulePubvar::CurrentUser = QStringLiteral("admin");
    FrmUser own;
    own.show();
    QApplication::processEvents();
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* users = qobject_cast<FrmAddUser*>(QApplication::activeModalWidget());
        if (!users) {
            ADD_FAILURE() << "the users window is not open";
            return;
        }
        Monkey monkey(1606, program.boxes);
        monkey.setClosers({QStringLiteral("Btn_exit")});
        monkey.run(users, 60); // not made anew: a closed modal window ends the run
        ran = true;
        if (users == QApplication::activeModalWidget())
            users->close();
    });
    ClickButton(own, QStringLiteral("Btn_Adduser"));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(own.isVisible());
    EXPECT_EQ(DatabaseProblem(program.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey)), QString());
}

} // namespace
