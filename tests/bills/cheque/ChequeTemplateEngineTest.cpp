/*
 * Tests how TemplateEngine manages cheque templates, using a temporary program directory whose
 * checkformat table SetUp seeds with the mother template. Each test acts through the engine and
 * then reads the table back with direct SQL. It checks which keys exist, which single row has
 * state "1" (the template in use), and what each column holds. Whenever an action is refused or
 * fails, a whole-table snapshot taken before and after shows that nothing was written. The
 * FailingStep fixture adds a trigger that aborts one statement, to show that a failing action
 * leaves both the table and the engine's current template as they were.
 */
#include "bills/cheque/ChequeKind.h"
#include "bills/common/TemplateEngine.h"
#include "data/DbConnection.h"
#include "data/Recordset.h"
#include "support/QtPrinters.h"
#include "support/TempProgramDir.h"

#include <gtest/gtest.h>

namespace {

// Keys join the bank and the cheque type with "*"; this is the key seeding writes and the one key
// the engine refuses to delete.
const QString kMother = QStringLiteral("中国建设银行*现金支票");
const QString kIcbc = QStringLiteral("中国工商银行*现金支票");
// The engine appends this message whenever an action leaves no row marked as in use.
const QString kNoCurrent = QStringLiteral("上次没有使用过支票");

// One stored row; a state of "1" marks the template in use and any other text leaves it unmarked.
struct Row {
    QString key;
    QString state;
};

class ChequeTemplates : public ::testing::Test {
protected:
    // Every test starts from a table holding only the seeded mother row, marked in use.
    void SetUp() override { SeedTemplates(program.db()); }

    DbConnection& db() { return program.db(); }

    // Every row in stored order.
    QList<Row> Rows()
    {
        QList<Row> rows;
        // Ordering by rowid gives insertion order, which differs from the key order the engine
        // reports from Open.
        for (const auto& r : db().query("SELECT 开户银行和支票类型, 状态 FROM checkformat ORDER BY rowid"))
            rows << Row{r.value(0).toString(), r.value(1).toString()};
        return rows;
    }
    QStringList Keys()
    {
        QStringList keys;
        for (const Row& r : Rows())
            keys << r.key;
        return keys;
    }
    QStringList Marked()
    {
        // Keeps the rows whose state is exactly "1"; the rule checked throughout is that at most
        // one key lands here.
        QStringList keys;
        for (const Row& r : Rows()) {
            if (r.state == "1")
                keys << r.key;
        }
        return keys;
    }
    QVariant Column(const QString& key, const QString& column)
    {
        // The column name is spliced in as a quoted identifier while the key is bound as a
        // parameter. COLLATE BINARY makes the match case-sensitive, so "hsbc" never reads the
        // "HSBC" row, unlike the engine's own lookup. LIMIT 1 picks the first stored row when a
        // key is duplicated.
        const auto rows = db().query(QStringLiteral("SELECT \"%1\" FROM checkformat WHERE 开户银行和支票类型 = ? "
                                                    "COLLATE BINARY ORDER BY rowid LIMIT 1")
                                         .arg(column),
                                     {key});
        // A missing row gives a null QVariant, which reads as 0.0 or an empty string in the
        // checks.
        return rows.isEmpty() ? QVariant() : rows.first().value(0);
    }
    // The whole table as text, to show that an action wrote nothing.
    QString Snapshot()
    {
        // Each value is followed by "|" and each row ends with a newline, so any changed, added or
        // removed row changes the text.
        QString text;
        for (const auto& row : db().query("SELECT * FROM checkformat ORDER BY rowid")) {
            for (const QVariant& v : row)
                text += v.toString() + QLatin1Char('|');
            text += QLatin1Char('\n');
        }
        return text;
    }
    void ExpectFactoryLayout(const QString& key, int type)
    {
        const TemplateKind& kind = ChequeKind();
        // The type is 1-based: type 1 reads factoryLayouts.at(0), and the values pair with
        // factoryColumns by index.
        const FactoryLayout& layout = kind.factoryLayouts.at(type - 1);
        for (int i = 0; i < kind.factoryColumns.size(); ++i)
            EXPECT_EQ(Column(key, kind.factoryColumns.at(i)).toDouble(), layout.values.at(i))
                << kind.factoryColumns.at(i).toStdString();
    }
    void Create(TemplateEngine& engine, const QString& bank, const QString& type = "现金支票")
    {
        // Start "00000000" and used "0" give a next bill number of "00000000"; the engine's
        // messages are printed if the create is not Done.
        const TemplateResult r = engine.CreateTemplate(bank, type, "00000000", "0");
        ASSERT_EQ(r.status, TemplateStatus::Done) << r.messages.join(",").toStdString();
    }

    // Owns the temporary directory, its database and the record of message boxes shown.
    TempProgramDir program;
};

TEST_F(ChequeTemplates, NewDatabaseHoldsTheMotherTemplateInUse)
{
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Rows().first().key, kMother);
    EXPECT_EQ(Rows().first().state, "1");
    // The seeded mother uses the horizontal left-feed dot-matrix type, factory layout 1, font size
    // 10 and 12 characters per line.
    EXPECT_EQ(Column(kMother, "打印机类型").toString(), "针式打印机_横向靠左进纸");
    EXPECT_EQ(Column(kMother, "支票起始编号").toString(), "00000000");
    EXPECT_EQ(Column(kMother, "已用张数").toString(), "0");
    EXPECT_EQ(Column(kMother, "票面付款行名称字体大小").toDouble(), 10.0);
    EXPECT_EQ(Column(kMother, "票面付款行名称每行字数").toDouble(), 12.0);
    ExpectFactoryLayout(kMother, 1);

    SeedTemplates(db()); // a second seeding adds nothing
    EXPECT_EQ(Rows().size(), 1);
}

TEST_F(ChequeTemplates, OpenLoadsTheCurrentTemplate)
{
    // A fresh engine has no current template until Open runs.
    TemplateEngine engine(ChequeKind());
    const TemplateResult r = engine.Open();
    EXPECT_EQ(r.status, TemplateStatus::Done);
    EXPECT_TRUE(r.messages.isEmpty());
    ASSERT_TRUE(r.keys.has_value());
    EXPECT_EQ(*r.keys, QStringList{kMother});
    // TemplateNameList puts "-" before each key, so a single key gives "-" followed by the mother
    // key.
    EXPECT_EQ(engine.TemplateNameList(), "-" + kMother);

    const auto current = engine.Current();
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->key, kMother);
    EXPECT_EQ(current->keyParts.bank, "中国建设银行");
    EXPECT_EQ(current->keyParts.type, "现金支票");
    EXPECT_EQ(current->printerType, "针式打印机_横向靠左进纸");
    ASSERT_TRUE(current->illustration.has_value());
    // The picture is chosen from the printer type; the mother's type maps to Checkprint_HL.jpg.
    EXPECT_TRUE(current->illustration->endsWith("images/Checkprint_HL.jpg"));
    EXPECT_EQ(current->nextBillNumber, "00000000");
    // 8 is the length of the stored start "00000000" and 1 the length of the used count "0".
    EXPECT_EQ(engine.StartNumberLength(), 8);
    EXPECT_EQ(engine.UsedCountLength(), 1);
    EXPECT_EQ(engine.Value("存根收款人字体大小")->toDouble(), 9.0);
    EXPECT_EQ(engine.Value("票面大写金额字体大小")->toDouble(), 12.0);

    ASSERT_NE(engine.TemplateRecordset(), nullptr);
    EXPECT_FALSE(engine.TemplateRecordset()->eof());
    EXPECT_EQ(engine.TemplateRecordset()->text("开户银行和支票类型"), kMother);
}

TEST_F(ChequeTemplates, OpenListsKeysInKeyOrderAndTakesTheMarkedRow)
{
    {
        // The setup engine lives in its own block and is gone before the direct UPDATE, so the
        // second engine sees only what is stored.
        TemplateEngine setup(ChequeKind());
        setup.Open();
        Create(setup, "B银行");
        Create(setup, "A银行");
        // Selecting B makes it the marked row, which the reopened engine must load as current.
        ASSERT_EQ(setup.SelectTemplate("B银行*现金支票").status, TemplateStatus::Done);
    }
    // Changing B behind the engine's back shows that Open reads the printer type and used count
    // from the table.
    db().execute("UPDATE checkformat SET 打印机类型 = '激光打印机_纵向靠左进纸', 已用张数 = '7' "
                 "WHERE 开户银行和支票类型 = 'B银行*现金支票'");
    TemplateEngine engine(ChequeKind());
    const TemplateResult r = engine.Open();
    EXPECT_TRUE(r.messages.isEmpty());
    // Open sorts by key, not by rowid: A and B were inserted after the mother yet come first,
    // since ASCII letters sort before the Chinese key.
    const QStringList expected{"A银行*现金支票", "B银行*现金支票", kMother};
    EXPECT_EQ(*r.keys, expected);
    EXPECT_EQ(engine.TemplateNameList(), "-A银行*现金支票-B银行*现金支票-" + kMother);
    const auto current = engine.Current();
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->key, "B银行*现金支票");
    EXPECT_EQ(current->printerType, "激光打印机_纵向靠左进纸");
    // The vertical left-feed laser type maps to the ZL picture.
    EXPECT_TRUE(current->illustration->endsWith("Checkprint_ZL.jpg"));
    // Start "00000000" with 7 used gives "00000007", kept at the start's width of 8.
    EXPECT_EQ(current->nextBillNumber, "00000007");
}

TEST_F(ChequeTemplates, CreateMakesTheNewTemplateTheOnlyOneInUse)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    // Blanks around the start and used texts are trimmed before storing.
    const TemplateResult r = engine.CreateTemplate("中国工商银行", "现金支票", " 00000100 ", " 3 ");
    EXPECT_EQ(r.status, TemplateStatus::Done);
    EXPECT_EQ(r.messages, QStringList{"中国工商银行*现金支票保存成功！"});
    EXPECT_EQ(r.addedKey, kIcbc);
    // A successful create does not ask for focus on the bank box.
    EXPECT_FALSE(r.focusBankBox);

    EXPECT_EQ(Keys(), (QStringList{kMother, kIcbc}));
    // Creating unmarks the mother, so the new key is the only row in use.
    EXPECT_EQ(Marked(), QStringList{kIcbc});
    EXPECT_EQ(Column(kIcbc, "打印机类型").toString(), "针式打印机_横向靠左进纸");
    EXPECT_EQ(Column(kIcbc, "支票起始编号").toString(), "00000100");
    EXPECT_EQ(Column(kIcbc, "已用张数").toString(), "3");
    EXPECT_EQ(Column(kIcbc, "票面付款行名称字体大小").toDouble(), 10.0);
    EXPECT_EQ(Column(kIcbc, "票面付款行名称每行字数").toDouble(), 12.0);
    ExpectFactoryLayout(kIcbc, 1);

    const auto current = engine.Current();
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->key, kIcbc);
    // 100 plus 3 used is 103, padded to the start's 8 digits: "00000103".
    EXPECT_EQ(current->nextBillNumber, "00000103");
    EXPECT_TRUE(current->illustration->endsWith("Checkprint_HL.jpg"));
    EXPECT_EQ(engine.TemplateNameList(), "-" + kMother + "-" + kIcbc);

    // The same bank with the other cheque type is a second template.
    Create(engine, "中国工商银行", "转帐支票");
    EXPECT_EQ(Keys().size(), 3);
    // A create always marks the newest row, so the earlier ICBC cash cheque row is unmarked again.
    EXPECT_EQ(Marked(), QStringList{"中国工商银行*转帐支票"});
}

TEST_F(ChequeTemplates, CreateTrimsTheKeyAndRefusesOnlyAWholeExistingKey)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    const QString before = Snapshot();

    // Bank and type are trimmed before lookup, so these texts match the mother key exactly.
    const TemplateResult dup = engine.CreateTemplate(" 中国建设银行", "现金支票 ", "00000000", "0");
    EXPECT_EQ(dup.status, TemplateStatus::Refused);
    EXPECT_EQ(dup.messages, QStringList{"支票所在银行和类型已存在，请重输！"});
    // Only the duplicate refusal sets focusBankBox, sending the operator back to the bank box.
    EXPECT_TRUE(dup.focusBankBox);
    // The refusal writes nothing and keeps the mother in use.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(engine.Current()->key, kMother);

    // Part of an existing key is a new key.
    const TemplateResult part = engine.CreateTemplate("建设银行", "现金支票", "00000000", "0");
    EXPECT_EQ(part.status, TemplateStatus::Done);
    EXPECT_EQ(Keys(), (QStringList{kMother, "建设银行*现金支票"}));

    // A key typed with a leading blank is stored without it; the message keeps it.
    const TemplateResult blank = engine.CreateTemplate(" 华夏银行", "现金支票", "00000000", "0");
    EXPECT_EQ(blank.messages, QStringList{" 华夏银行*现金支票保存成功！"});
    EXPECT_EQ(blank.addedKey, "华夏银行*现金支票");
    // The trimmed key is now stored, so typing it without the blank is refused as a duplicate.
    EXPECT_EQ(engine.CreateTemplate("华夏银行", "现金支票", "00000000", "0").status, TemplateStatus::Refused);

    // Keys are looked up without letter case, so a case variant exists already.
    Create(engine, "HSBC");
    EXPECT_EQ(engine.CreateTemplate("hsbc", "现金支票", "00000000", "0").status, TemplateStatus::Refused);
    // The refused lowercase create leaves "HSBC" as the marked row.
    EXPECT_EQ(Marked(), QStringList{"HSBC*现金支票"});
}

TEST_F(ChequeTemplates, CreateRefusesAnEmptyBank)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    const QString before = Snapshot();
    // Both a null string and a blank-only bank count as empty after trimming.
    for (const QString& bank : {QString(), QStringLiteral("   ")}) {
        const TemplateResult r = engine.CreateTemplate(bank, "现金支票", "00000000", "0");
        EXPECT_EQ(r.status, TemplateStatus::Refused);
        EXPECT_EQ(r.messages, QStringList{"支票所在银行不能为空，请重输！"});
        // Unlike a duplicate, an empty bank does not ask for focus on the bank box.
        EXPECT_FALSE(r.focusBankBox);
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(engine.Current()->key, kMother);
}

TEST_F(ChequeTemplates, UpdateNumberingStoresTrimmedTextsAndTheNextNumber)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    const struct {
        const char* start;
        const char* used;
        const char* storedStart;
        const char* storedUsed;
        const char* next;
    } cases[] = {
        {"00000000", "12", "00000000", "12", "00000012"},
        {" 00001234 ", " 5 ", "00001234", "5", "00001235"},
        {"00000000", "0", "00000000", "0", "00000000"},
        {"123", "45678", "123", "45678", "45678"},
        {"00000000", "1a", "00000000", "1a", "0000001a"},
    };
    for (const auto& c : cases) {
        const TemplateResult r = engine.UpdateNumbering(c.start, c.used);
        EXPECT_EQ(r.status, TemplateStatus::Done);
        EXPECT_TRUE(r.messages.isEmpty());
        EXPECT_EQ(Column(kMother, "支票起始编号").toString(), c.storedStart);
        EXPECT_EQ(Column(kMother, "已用张数").toString(), c.storedUsed);
        // The failing row is named by its start and used texts.
        EXPECT_EQ(engine.Current()->nextBillNumber, c.next) << c.start << "/" << c.used;
    }
    // Numbering touches only its two columns; no row is added and the placement layout stays at
    // factory layout 1.
    EXPECT_EQ(Rows().size(), 1);
    ExpectFactoryLayout(kMother, 1);
}

TEST_F(ChequeTemplates, TheMotherTemplateIsNeverDeleted)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    const QString before = Snapshot();
    const TemplateResult r = engine.DeleteTemplate();
    EXPECT_EQ(r.status, TemplateStatus::Refused);
    EXPECT_EQ(r.messages, QStringList{"中国建设银行*现金支票作为母票不能删！"});
    // A refused delete returns no key list, so callers know not to reload their list.
    EXPECT_FALSE(r.keys.has_value());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(engine.Current()->key, kMother);
}

// After a delete, the first row in stored order becomes current, not the neighbour of the deleted
// key in key order.
TEST_F(ChequeTemplates, DeleteMakesTheFirstStoredRowCurrent)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    Create(engine, "中国农业银行");
    Create(engine, "中国工商银行");
    Create(engine, "交通银行");
    ASSERT_EQ(engine.SelectTemplate(kIcbc).status, TemplateStatus::Done);

    const TemplateResult r = engine.DeleteTemplate();
    EXPECT_EQ(r.status, TemplateStatus::Done);
    EXPECT_EQ(r.messages, QStringList{"中国工商银行*现金支票删除成功！"});
    ASSERT_TRUE(r.keys.has_value());
    // The remaining keys are in rowid order: the mother first, then the rows in the order they
    // were created.
    const QStringList remaining{kMother, "中国农业银行*现金支票", "交通银行*现金支票"};
    EXPECT_EQ(*r.keys, remaining);
    EXPECT_EQ(Keys(), remaining);
    EXPECT_EQ(Marked(), QStringList{kMother});
    EXPECT_EQ(engine.Current()->key, kMother);
    // The name list is rebuilt from the remaining keys in the same order.
    EXPECT_EQ(engine.TemplateNameList(), "-" + remaining.join("-"));

    // The deleted key can be created again.
    Create(engine, "中国工商银行");
    // A create after the delete marks the new ICBC row and unmarks the mother again.
    EXPECT_EQ(Marked(), QStringList{kIcbc});
}

TEST_F(ChequeTemplates, DeleteRemovesEveryRowOfTheKeyWithOneMessageEach)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    Create(engine, "中国工商银行");
    // A copied row with the same key, as an older database may hold.
    db().execute("INSERT INTO checkformat (开户银行和支票类型, 状态) VALUES (?, '0')", {kIcbc});
    const TemplateResult r = engine.DeleteTemplate();
    // Both rows with the ICBC key go, and each removal adds its own success message.
    EXPECT_EQ(r.messages, (QStringList{"中国工商银行*现金支票删除成功！", "中国工商银行*现金支票删除成功！"}));
    EXPECT_EQ(Keys(), QStringList{kMother});
    // With ICBC gone, the mother is marked again as the first stored row.
    EXPECT_EQ(Marked(), QStringList{kMother});
}

TEST_F(ChequeTemplates, DeletingTheLastTemplateLeavesNoCurrentTemplate)
{
    // The mother is removed too, so the created ICBC row is the only template.
    db().execute("DELETE FROM checkformat");
    TemplateEngine engine(ChequeKind());
    engine.Open();
    Create(engine, "中国工商银行");
    const TemplateResult r = engine.DeleteTemplate();
    EXPECT_EQ(r.status, TemplateStatus::Done);
    // With no row left to mark, kNoCurrent follows the success message.
    EXPECT_EQ(r.messages, (QStringList{"中国工商银行*现金支票删除成功！", kNoCurrent}));
    EXPECT_EQ(*r.keys, QStringList());
    EXPECT_FALSE(engine.HasCurrent());
    EXPECT_TRUE(engine.TemplateNameList().isEmpty());
    ASSERT_NE(engine.TemplateRecordset(), nullptr);
    // The record set still exists but is positioned at end of file.
    EXPECT_TRUE(engine.TemplateRecordset()->eof());
}

TEST_F(ChequeTemplates, SelectMarksTheChosenRowOnly)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    Create(engine, "中国工商银行");
    Create(engine, "中国农业银行");
    // This writes to the current row, the last one created, which is the agricultural bank row.
    engine.WriteValue("附加信息与上", 99.5);

    TemplateResult r = engine.SelectTemplate(kIcbc);
    EXPECT_EQ(r.status, TemplateStatus::Done);
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(Marked(), QStringList{kIcbc});
    EXPECT_EQ(engine.Current()->key, kIcbc);

    // Choosing the current one again changes nothing.
    engine.SelectTemplate(kIcbc);
    EXPECT_EQ(Marked(), QStringList{kIcbc});
    engine.SelectTemplate(kMother);
    EXPECT_EQ(Marked(), QStringList{kMother});
    // The earlier write stayed on the agricultural bank row.
    EXPECT_EQ(Column("中国农业银行*现金支票", "附加信息与上").toDouble(), 99.5);
    // The ICBC row still holds the value it was created with, showing the write went to one row
    // only.
    EXPECT_EQ(Column(kIcbc, "附加信息与上").toDouble(), 28.8);
}

TEST_F(ChequeTemplates, SelectingAKeyNoRowHoldsLeavesNoCurrentTemplate)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    // An unknown key is still Done, but it clears every mark and reports kNoCurrent.
    const TemplateResult r = engine.SelectTemplate("没有的银行*现金支票");
    EXPECT_EQ(r.status, TemplateStatus::Done);
    EXPECT_EQ(r.messages, QStringList{kNoCurrent});
    EXPECT_FALSE(engine.HasCurrent());
    EXPECT_TRUE(Marked().isEmpty());

    // The next opening says so too, until a template is chosen.
    TemplateEngine reopened(ChequeKind());
    // The cleared marks are stored, so a new engine's Open reports kNoCurrent until a select
    // succeeds.
    EXPECT_EQ(reopened.Open().messages, QStringList{kNoCurrent});
    EXPECT_EQ(reopened.SelectTemplate(kMother).messages, QStringList());
    EXPECT_EQ(Marked(), QStringList{kMother});
}

TEST_F(ChequeTemplates, SelectingFromAnEmptyTable)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    // The table is emptied after Open, so the engine's key list is stale when it selects.
    db().execute("DELETE FROM checkformat");
    const TemplateResult r = engine.SelectTemplate(kMother);
    // The missing-row message comes first, followed by kNoCurrent.
    EXPECT_EQ(r.messages, (QStringList{"库中没有当前支票,请重新选择", kNoCurrent}));
    EXPECT_FALSE(engine.HasCurrent());
}

TEST_F(ChequeTemplates, WithoutACurrentTemplateEveryActionIsHarmless)
{
    // Clearing every mark makes Open load no current template while the mother row still exists.
    db().execute("UPDATE checkformat SET 状态 = '0'");
    TemplateEngine engine(ChequeKind());
    const TemplateResult opened = engine.Open();
    EXPECT_EQ(opened.messages, QStringList{kNoCurrent});
    EXPECT_EQ(*opened.keys, QStringList{kMother});
    EXPECT_FALSE(engine.HasCurrent());
    EXPECT_FALSE(engine.Current().has_value());
    ASSERT_NE(engine.TemplateRecordset(), nullptr);
    EXPECT_TRUE(engine.TemplateRecordset()->eof());
    const QString before = Snapshot();

    const TemplateResult numbering = engine.UpdateNumbering("00000000", "5");
    EXPECT_EQ(numbering.status, TemplateStatus::NoCurrent);
    EXPECT_EQ(numbering.messages, QStringList{kNoCurrent});
    EXPECT_EQ(engine.DeleteTemplate().status, TemplateStatus::NoCurrent);
    EXPECT_EQ(engine.ApplyPrinterDefaults("喷墨打印机_纵向靠右进纸").status, TemplateStatus::NoCurrent);
    // Value and WriteValue have no row to act on, so they give an empty optional and false.
    EXPECT_FALSE(engine.WriteValue("附加信息与上", 1.0));
    EXPECT_FALSE(engine.Value("附加信息与上").has_value());
    // None of the actions above writes to the table or shows a message box.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(program.boxes.shown().isEmpty());

    // A template can still be created, and it becomes the one in use.
    Create(engine, "中国工商银行");
    EXPECT_EQ(Marked(), QStringList{kIcbc});
    EXPECT_EQ(engine.Current()->key, kIcbc);
}

TEST_F(ChequeTemplates, AnEmptyTableOpensWithBothMessagesAndAllowsCreating)
{
    db().execute("DELETE FROM checkformat");
    TemplateEngine engine(ChequeKind());
    const TemplateResult r = engine.Open();
    // An empty table gives the add-a-type message followed by kNoCurrent.
    EXPECT_EQ(r.messages, (QStringList{"数据库中没有支票类型，请按支票管理添加", kNoCurrent}));
    EXPECT_TRUE(r.keys->isEmpty());
    EXPECT_FALSE(engine.HasCurrent());
    EXPECT_EQ(engine.DeleteTemplate().status, TemplateStatus::NoCurrent);
    Create(engine, "中国工商银行");
    EXPECT_EQ(Keys(), QStringList{kIcbc});
    EXPECT_EQ(Marked(), QStringList{kIcbc});
}

TEST_F(ChequeTemplates, KeysWithQuotesAreTakenLiterally)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    // The quotes must stay in the key as typed for create, select, duplicate check and delete all
    // to match it.
    const QString bank = QStringLiteral("O'Brien' OR '1'='1");
    const QString key = bank + "*现金支票";
    Create(engine, bank);
    EXPECT_EQ(Keys(), (QStringList{kMother, key}));
    ASSERT_EQ(engine.SelectTemplate(kMother).status, TemplateStatus::Done);
    ASSERT_EQ(engine.SelectTemplate(key).status, TemplateStatus::Done);
    EXPECT_EQ(Marked(), QStringList{key});
    EXPECT_EQ(engine.Current()->key, key);
    EXPECT_EQ(engine.Current()->keyParts.bank, bank);
    EXPECT_EQ(engine.CreateTemplate(bank, "现金支票", "0", "0").status, TemplateStatus::Refused);
    EXPECT_EQ(engine.DeleteTemplate().messages, QStringList{key + "删除成功！"});
    EXPECT_EQ(Keys(), QStringList{kMother});
    EXPECT_TRUE(program.boxes.shown().isEmpty()); // no query error on the way
}

TEST_F(ChequeTemplates, PrinterTypeChoiceWritesTheTypeAndItsFactoryLayout)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    // These writes change placement and text columns so the loop can show which ones a printer
    // choice resets.
    ASSERT_TRUE(engine.WriteValue("支票整体与上", 3.5));
    ASSERT_TRUE(engine.WriteValue("票面用途与左", 88.1));
    ASSERT_TRUE(engine.WriteValue("票面付款行名称字体大小", 14));
    ASSERT_TRUE(engine.WriteValue("票面付款行名称每行字数", 8));

    // Type i is the feed type text AllPrinterFeedTypes().at(i - 1) and its layout
    // factoryLayouts.at(i - 1).
    for (int type = 1; type <= 8; ++type) {
        const QString text = AllPrinterFeedTypes().at(type - 1);
        const TemplateResult r = engine.ApplyPrinterDefaults(text);
        EXPECT_EQ(r.status, TemplateStatus::Done);
        EXPECT_TRUE(r.messages.isEmpty());
        EXPECT_EQ(Column(kMother, "打印机类型").toString(), text);
        ExpectFactoryLayout(kMother, type);
        // Font size and characters per line are not part of a factory layout, so the written 14
        // and 8 survive every choice, as does the numbering.
        EXPECT_EQ(Column(kMother, "票面付款行名称字体大小").toDouble(), 14.0);
        EXPECT_EQ(Column(kMother, "票面付款行名称每行字数").toDouble(), 8.0);
        EXPECT_EQ(Column(kMother, "支票起始编号").toString(), "00000000");
        EXPECT_EQ(Marked(), QStringList{kMother});
    }
    // FeedIllustration maps a type text to its picture without storing anything.
    EXPECT_TRUE(engine.FeedIllustration("激光打印机_纵向靠右进纸")->endsWith("Checkprint_ZR.jpg"));
    EXPECT_TRUE(engine.Current()->illustration->endsWith("Checkprint_ZR.jpg"));

    // A text that names no type is stored, the layout stays.
    engine.WriteValue("附加信息与上", 1.5);
    engine.ApplyPrinterDefaults("其他打印机");
    EXPECT_EQ(Column(kMother, "打印机类型").toString(), "其他打印机");
    EXPECT_EQ(Column(kMother, "附加信息与上").toDouble(), 1.5);
    // A type with no picture leaves the current illustration empty.
    EXPECT_FALSE(engine.Current()->illustration.has_value());
}

TEST_F(ChequeTemplates, OneColumnOfTheCurrentRow)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    EXPECT_TRUE(engine.WriteValue("存根收款人每行字数", 10));
    EXPECT_EQ(engine.Value("存根收款人每行字数")->toDouble(), 10.0);
    // The record set reads the row afresh.
    EXPECT_EQ(engine.TemplateRecordset()->field("存根收款人每行字数").toDouble(), 10.0);

    // Only placement columns are written.
    for (const char* column : {"状态", "开户银行和支票类型", "打印机类型", "支票起始编号", "已用张数", "nosuch"})
        EXPECT_FALSE(engine.WriteValue(column, 5)) << column;
    // Refused writes never touch the state column, so the mother stays marked.
    EXPECT_EQ(Marked(), QStringList{kMother});
    EXPECT_FALSE(engine.Value("nosuch").has_value());

    // A row the adjuster never wrote reads the agreed values.
    db().execute("UPDATE checkformat SET 票面付款行名称字体大小 = NULL, 票面付款行名称每行字数 = NULL");
    EXPECT_EQ(engine.Value("票面付款行名称字体大小")->toDouble(), 10.0);
    EXPECT_EQ(engine.Value("票面付款行名称每行字数")->toDouble(), 12.0);
}

// A trigger that fails one step of an action: the whole action is undone.
class FailingStep : public ChequeTemplates {
protected:
    void Fail(const QString& when)
    {
        // The trigger name is fixed, so a test can add only one; RAISE(ABORT) fails the statement
        // it fires on.
        db().execute("CREATE TRIGGER fail_step " + when + " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    void ExpectQueryErrorBox()
    {
        // Exactly one box must appear, with the program title and text starting with the
        // query-error prefix.
        ASSERT_EQ(program.boxes.shown().size(), 1);
        EXPECT_TRUE(program.boxes.shown().first().text.startsWith("查询错误："));
        EXPECT_EQ(program.boxes.shown().first().title, AppTitle());
    }
};

TEST_F(FailingStep, CreateFailingOnTheNewRowKeepsTheOldTemplateInUse)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    const QString before = Snapshot();
    // The insert of the new row fails, which is the first write a create makes.
    Fail("BEFORE INSERT ON checkformat");
    const TemplateResult r = engine.CreateTemplate("中国工商银行", "现金支票", "00000000", "0");
    EXPECT_EQ(r.status, TemplateStatus::Failed);
    // A failed action returns no messages; the error reaches the operator only through the box.
    EXPECT_TRUE(r.messages.isEmpty());
    ExpectQueryErrorBox();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(engine.Current()->key, kMother);
}

TEST_F(FailingStep, DeleteFailingOnTheNewMarkKeepsTheTemplate)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    Create(engine, "中国工商银行");
    const QString before = Snapshot();
    // The delete aborts when it sets the mother's mark, and the row deletion before it is undone
    // too.
    Fail("BEFORE UPDATE OF 状态 ON checkformat");
    const TemplateResult r = engine.DeleteTemplate();
    EXPECT_EQ(r.status, TemplateStatus::Failed);
    EXPECT_TRUE(r.messages.isEmpty());
    ExpectQueryErrorBox();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Marked(), QStringList{kIcbc});
    EXPECT_EQ(engine.Current()->key, kIcbc);
}

TEST_F(FailingStep, SelectFailingHalfwayKeepsOneRowMarked)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    Create(engine, "中国工商银行");
    Create(engine, "中国农业银行");
    const QString before = Snapshot();
    // Fails when the second row would change its mark.
    Fail("BEFORE UPDATE OF 状态 ON checkformat WHEN NEW.开户银行和支票类型 = '中国农业银行*现金支票'");
    // Select would mark ICBC and then unmark the agricultural row; the failure on the second step
    // undoes the first.
    EXPECT_EQ(engine.SelectTemplate(kIcbc).status, TemplateStatus::Failed);
    ExpectQueryErrorBox();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Marked(), QStringList{"中国农业银行*现金支票"});
    EXPECT_EQ(engine.Current()->key, "中国农业银行*现金支票");
}

TEST_F(FailingStep, PrinterTypeChoiceFailingOnTheLayoutKeepsTheOldType)
{
    TemplateEngine engine(ChequeKind());
    engine.Open();
    const QString before = Snapshot();
    // The layout write fails, and the printer-type write made in the same action is undone with
    // it.
    Fail("BEFORE UPDATE OF 附加信息与上 ON checkformat");
    EXPECT_EQ(engine.ApplyPrinterDefaults("喷墨打印机_纵向靠右进纸").status, TemplateStatus::Failed);
    ExpectQueryErrorBox();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Column(kMother, "打印机类型").toString(), "针式打印机_横向靠左进纸");
}

} // namespace
