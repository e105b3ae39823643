/*
 * Tests of RunSql and ValueExistsInRecordset against a temporary program directory whose database
 * gets two payees in SetUp. RunSql should return an open record set only when the text's first
 * word, ended by a plain space, is select in any letter case. Other text runs as a command and
 * returns null. A refused statement, empty text, or a closed or missing connection returns null
 * after exactly one error box. Quotes in bound values must match as data, and
 * ValueExistsInRecordset must scan from the current row to EOF. A last test checks the money unit
 * table filled by ModulePubvar.
 */
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "support/TempProgramDir.h"

#include <gtest/gtest.h>

namespace {

class RunSqlTest : public ::testing::Test {
protected:
    // Each test starts with two payees, 甲 then 乙. The record-set cases therefore expect a count of
    // 2 and 甲 in the first row.
    void SetUp() override
    {
        home.db().execute(QStringLiteral("INSERT INTO payee (收款人全称) VALUES ('甲')"));
        home.db().execute(QStringLiteral("INSERT INTO payee (收款人全称) VALUES ('乙')"));
    }
    // Asserts that exactly one box was shown since the last clear, and that it is the plain error
    // box: the prefix followed by the engine's text, an OK button only, no icon and the program's
    // title. A test that triggers a second error must clear home.boxes first, or the size check
    // fails.
    void expectErrorBox()
    {
        ASSERT_EQ(home.boxes.shown().size(), 1);
        const MsgBoxRequest& box = home.boxes.shown().first();
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("查询错误："))) << box.text.toStdString();
        EXPECT_GT(box.text.size(), QStringLiteral("查询错误：").size()); // the engine's description follows
        EXPECT_EQ(box.buttons, MsgButtons::OkOnly);
        EXPECT_EQ(box.icon, MsgIcon::None);
        EXPECT_EQ(box.title, QStringLiteral("澄川票据打印软件"));
    }
    // Holds the temporary directory, its database and the recorded message boxes; gtest builds a
    // new fixture per test, so none of this crosses tests.
    TempProgramDir home;
};

// One RunSql input and whether it should come back as a record set.
struct FirstWordCase {
    const char* sql;
    bool returnsRecordset;
};

class RunSqlFirstWordTest : public RunSqlTest, public ::testing::WithParamInterface<FirstWordCase> {};

// A space is the only character that ends the first word. With a tab or line break after select,
// or with a leading space, the first word is not select, so the text runs as a command, returns
// null and shows no box.
TEST_P(RunSqlFirstWordTest, OnlyABlankEndsTheFirstWord)
{
    const auto rs = RunSql(QString::fromUtf8(GetParam().sql));
    EXPECT_EQ(rs != nullptr, GetParam().returnsRecordset) << GetParam().sql;
    EXPECT_TRUE(home.boxes.shown().isEmpty()) << GetParam().sql;
    if (rs) {
        EXPECT_TRUE(rs->isOpen());
        EXPECT_EQ(rs->recordCount(), 2);
        EXPECT_EQ(rs->text(QStringLiteral("收款人全称")), QStringLiteral("甲"));
    }
}

// Letter case of select does not matter, and trailing spaces after the statement still give a
// record set.
INSTANTIATE_TEST_SUITE_P(Cases, RunSqlFirstWordTest,
                         ::testing::Values(FirstWordCase{"select * from payee", true},
                                           FirstWordCase{"SELECT * from payee", true},
                                           FirstWordCase{"Select * from payee", true},
                                           FirstWordCase{"select * from payee   ", true},
                                           // executed as a command: no record set, no box
                                           FirstWordCase{" select * from payee", false},
                                           FirstWordCase{"select\t* from payee", false},
                                           FirstWordCase{"select\r\n* from payee", false},
                                           FirstWordCase{"select\n* from payee", false}));

// A null QString counts as a refused statement, not as a command that does nothing.
TEST_F(RunSqlTest, EmptyTextShowsTheErrorBox)
{
    EXPECT_EQ(RunSql(QString()), nullptr);
    expectErrorBox();
}

TEST_F(RunSqlTest, RefusedStatementShowsTheErrorBoxAndReturnsNothing)
{
    EXPECT_EQ(RunSql(QStringLiteral("select * from nosuchtable")), nullptr);
    expectErrorBox();
    // The engine's description names the missing table, which shows that the text after the prefix
    // comes from the failure itself.
    EXPECT_TRUE(home.boxes.texts().first().contains(QStringLiteral("nosuchtable")));
    // Cleared so the second expectErrorBox sees only the box from the update.
    home.boxes.clear();
    EXPECT_EQ(RunSql(QStringLiteral("update nosuchtable set a = 1")), nullptr);
    expectErrorBox();
    // The connection is left as it was.
    EXPECT_TRUE(ModulePubvar::DbConnection->isOpen());
    // A failed statement must leave the shared connection open and usable for the next call.
    EXPECT_NE(RunSql(QStringLiteral("select * from payee")), nullptr);
}

// The second bound value holds SQL text; it must match no password, so the look-up returns an
// empty record set at EOF rather than every row.
TEST_F(RunSqlTest, QuoteInABoundValueIsAnOrdinaryLookUp)
{
    const auto none = RunSql(QStringLiteral("select * from userMin where 用户名 = ? and 密码 = ?"),
                             {QStringLiteral("admin"), QStringLiteral("' or '1'='1")});
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->recordCount(), 0);
    EXPECT_TRUE(none->eof());

    home.db().execute(QStringLiteral("INSERT INTO purpose (用途) VALUES (?)"), {QStringLiteral("It's")});
    // it's finds the row stored as It's because 用途 compares without letter case, as SchemaTest
    // checks; the apostrophe passes through as an ordinary character.
    const auto one = RunSql(QStringLiteral("select * from purpose where 用途 = ?"), {QStringLiteral("it's")});
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->recordCount(), 1);
    EXPECT_TRUE(home.boxes.shown().isEmpty());
}

// An insert with a bound value returns null and shows no box; the count read back confirms that
// the quote was stored as part of the text.
TEST_F(RunSqlTest, CommandsRunWithBoundValuesAndReturnNothing)
{
    EXPECT_EQ(RunSql(QStringLiteral("insert into purpose (用途) values (?)"), {QStringLiteral("a'b")}), nullptr);
    EXPECT_TRUE(home.boxes.shown().isEmpty());
    EXPECT_EQ(home.db().query(QStringLiteral("SELECT count(*) FROM purpose WHERE 用途 = ?"), {QStringLiteral("a'b")})[0][0]
                  .toInt(),
              1);
}

// A select that matches nothing still returns a record set, open and at EOF, which callers can
// tell apart from the null of a failure.
TEST_F(RunSqlTest, NoSelectWithoutRowsIsAnOpenRecordSetAtEof)
{
    const auto rs = RunSql(QStringLiteral("select * from payee where 收款人全称 = ?"), {QStringLiteral("无")});
    ASSERT_NE(rs, nullptr);
    EXPECT_TRUE(rs->isOpen());
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 0);
}

// A closed connection and a reset, null one must both be reported through the box; the list is
// cleared between them so each call is checked on its own.
TEST_F(RunSqlTest, MissingOrClosedConnectionShowsTheErrorBox)
{
    ModulePubvar::DbConnection->close();
    EXPECT_EQ(RunSql(QStringLiteral("select * from payee")), nullptr);
    expectErrorBox();

    home.boxes.clear();
    ModulePubvar::DbConnection.reset();
    EXPECT_EQ(RunSql(QStringLiteral("select * from payee")), nullptr);
    expectErrorBox();
}

// ValueExistsInRecordset: exact text, no early exit, always ends at EOF.
class ValueExistsTest : public RunSqlTest {
protected:
    // Adds five rows after the seeded purpose rows: a mixed-case value, one with a trailing space,
    // a Null, full-width letters, and last so the final row can be checked.
    void SetUp() override
    {
        for (const QVariant& v : {QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("Abc ")), QVariant(),
                                  QVariant(QStringLiteral("ＡＢＣ")), QVariant(QStringLiteral("last"))})
            home.db().execute(QStringLiteral("INSERT INTO purpose (用途) VALUES (?)"), {v});
    }
    // Returns a fresh record set on every call, positioned at its first row.
    std::unique_ptr<Recordset> purposes() { return RunSql(QStringLiteral("select * from purpose")); }
};

TEST_F(ValueExistsTest, ComparesExactTextOverTheWholeRecordSet)
{
    // Abc is found only with its trailing space, and ASCII ABC never matches ＡＢＣ, so the
    // comparison is exact text with no case or width folding.
    const struct {
        QString value;
        bool found;
    } cases[] = {
        {QStringLiteral("货款"), true},  // the first row (seeded)
        {QStringLiteral("last"), true},  // the last row
        {QStringLiteral("abc"), true},
        {QStringLiteral("Abc"), false},  // letter case counts
        {QStringLiteral("ABC"), false},  // full-width characters count
        {QStringLiteral("Abc "), true},
        {QString(), false},              // Null never matches
        {QStringLiteral("不存在"), false},
    };
    // Each case gets its own record set, because every search, found or not, leaves the record set
    // at EOF.
    for (const auto& c : cases) {
        auto rs = purposes();
        ASSERT_NE(rs, nullptr);
        EXPECT_EQ(ValueExistsInRecordset(c.value, *rs, QStringLiteral("用途")), c.found) << c.value.toStdString();
        EXPECT_TRUE(rs->eof()) << c.value.toStdString();
    }
}

TEST_F(ValueExistsTest, StartsAtTheCurrentRow)
{
    auto rs = purposes();
    // Skips the first row, which holds 货款, so 货款 is not found even though the table holds it: the
    // search begins at the current row.
    rs->moveNext();
    EXPECT_FALSE(ValueExistsInRecordset(QStringLiteral("货款"), *rs, QStringLiteral("用途")));
    EXPECT_FALSE(ValueExistsInRecordset(QStringLiteral("abc"), *rs, QStringLiteral("用途"))); // already at EOF
    EXPECT_TRUE(rs->eof());
    // Callers add their new row from there.
    rs->addNew();
    // Appending from EOF is the pattern callers follow: search for the value, and if it is absent
    // add it with addNew, setField and update.
    rs->setField(QStringLiteral("用途"), QStringLiteral("新"));
    rs->update();
    // The count is read straight from the database, so it proves that update wrote the row.
    EXPECT_EQ(home.db().query(QStringLiteral("SELECT count(*) FROM purpose WHERE 用途 = '新'"))[0][0].toInt(), 1);
}

TEST(MoneyUnitChars, HoldTheUnitOfEachDigitPlace)
{
    // FillMoneyUnitChars must run before MoneyUnitChars is read. Only ten entries are listed, so
    // indexes 10 to 20 of expected are default empty strings, and those places are expected empty
    // just like indexes 0 and 1.
    ModulePubvar::FillMoneyUnitChars();
    const QString expected[21] = {QString(), QString(), QStringLiteral("拾"), QStringLiteral("佰"),
                                  QStringLiteral("仟"), QStringLiteral("万"), QStringLiteral("拾"),
                                  QStringLiteral("佰"), QStringLiteral("仟"), QStringLiteral("亿")};
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(ModulePubvar::MoneyUnitChars[i], expected[i]) << i;
}

} // namespace
