/*
 * Tests Recordset over a payee table seeded with 甲, 乙 and 丙. A record set fixes its members and an
 * exact count when it opens. Each field access shows the file's current values, so changes made
 * through other record sets, plain statements, rollbacks and deletions all show. Edits wait in a
 * pending buffer until update, a move or cancelUpdate settles them. addNew appends a row that
 * stays current, deleteCurrent removes the row from the file at once, and later moves skip it.
 * Only plain selects from one table are updatable; others are read-only snapshots, and no
 * statement stays open between calls.
 */
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "support/TempProgramDir.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

namespace {

// Each test starts with a fresh program directory. SetUp adds three payees of the same bank, so 甲,
// 乙 and 丙 hold 编号 1 to 3 in that order.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"甲", "乙", "丙"})
            addPayee(QString::fromUtf8(name), QStringLiteral("工商银行"));
    }
    void addPayee(const QString& name, const QString& bank)
    {
        home.db().execute(QStringLiteral("INSERT INTO payee (收款人全称, 收款人开户银行) VALUES (?, ?)"), {name, bank});
    }
    std::unique_ptr<Recordset> open(const QString& sql, const QVariantList& params = {})
    {
        return std::make_unique<Recordset>(ModulePubvar::DbConnection, sql, params);
    }
    // Starts with moveFirst, so the result does not depend on where the record set stood. The walk
    // leaves it at eof.
    QStringList names(Recordset& rs, const QString& column = QStringLiteral("收款人全称"))
    {
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.text(column);
        return out;
    }
    // Reads straight from the file through home.db(), not through any record set. This shows only
    // what update, a move or a delete has actually written.
    int countInFile(const QString& sql, const QVariantList& params = {})
    {
        return home.db().query(sql, params)[0][0].toInt();
    }
    TempProgramDir home;
};

// Right after opening, the count is already exact and the record set stands at position 0 on 甲,
// with all 8 payee columns listed.
TEST_F(RecordsetTest, OpensOnTheFirstRowWithAnExactCount)
{
    auto rs = open(QStringLiteral("select * from payee"));
    ASSERT_TRUE(rs->isOpen());
    EXPECT_TRUE(rs->updatable());
    EXPECT_FALSE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_EQ(rs->absolutePosition(), 0);
    EXPECT_EQ(rs->text(QStringLiteral("收款人全称")), QStringLiteral("甲"));
    EXPECT_EQ(rs->fieldNames().size(), 8);
}

// With no rows, eof and bof both hold and the position is -1. Reading a field throws DbError,
// while moveFirst and moveNext do nothing harmful.
TEST_F(RecordsetTest, EmptyResultStandsAtEof)
{
    auto rs = open(QStringLiteral("select * from payee where 收款人全称 = ?"), {QStringLiteral("无此人")});
    EXPECT_TRUE(rs->isOpen());
    EXPECT_TRUE(rs->eof());
    EXPECT_TRUE(rs->bof());
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_EQ(rs->absolutePosition(), -1);
    EXPECT_THROW(rs->field(QStringLiteral("收款人全称")), DbError);
    rs->moveFirst();
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
}

// Walking twice gives the same three names. moveNext at eof stays at eof, and moveFirst returns to
// 甲 at position 0.
TEST_F(RecordsetTest, MovesFirstAndNextAnyNumberOfTimes)
{
    auto rs = open(QStringLiteral("select * from payee"));
    const QStringList expected{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};
    EXPECT_EQ(names(*rs), expected);
    EXPECT_EQ(names(*rs), expected);
    rs->moveNext();
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    rs->moveFirst();
    EXPECT_EQ(rs->text(QStringLiteral("收款人全称")), QStringLiteral("甲"));
    rs->moveNext();
    EXPECT_EQ(rs->absolutePosition(), 1);
}

// Even where an index could return the rows in name order, an unsorted select keeps insertion
// order. A limit and an order by clause are still honoured.
TEST_F(RecordsetTest, UnsortedSelectListsRowsInTheOrderTheyWereAdded)
{
    // The where clause can use the index of a NOCASE key; the order stays that of the rows.
    home.db().execute(QStringLiteral("CREATE INDEX byName ON payee (收款人全称)"));
    auto rs = open(QStringLiteral("select * from payee where 收款人全称 > ''"));
    EXPECT_EQ(names(*rs), (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}));
    auto limited = open(QStringLiteral("select * from payee limit 2"));
    EXPECT_EQ(names(*limited), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
    auto sorted = open(QStringLiteral("select * from payee order by 编号 desc"));
    EXPECT_EQ(names(*sorted), (QStringList{QStringLiteral("丙"), QStringLiteral("乙"), QStringLiteral("甲")}));
}

// The rows added afterwards, one through another record set and one by plain insert, both match
// the where clause but are not members of first. Only a fresh open counts all 5.
TEST_F(RecordsetTest, MembershipIsFixedWhenItOpens)
{
    auto first = open(QStringLiteral("select * from payee where 收款人开户银行 = ?"), {QStringLiteral("工商银行")});
    auto other = open(QStringLiteral("select * from payee"));
    other->addNew();
    other->setField(QStringLiteral("收款人全称"), QStringLiteral("丁"));
    other->setField(QStringLiteral("收款人开户银行"), QStringLiteral("工商银行"));
    other->update();
    addPayee(QStringLiteral("戊"), QStringLiteral("工商银行"));

    EXPECT_EQ(first->recordCount(), 3);
    EXPECT_EQ(names(*first).size(), 3);
    auto reopened = open(QStringLiteral("select * from payee where 收款人开户银行 = ?"), {QStringLiteral("工商银行")});
    EXPECT_EQ(reopened->recordCount(), 5);
}

// first is opened before other changes 甲's name and bank.
TEST_F(RecordsetTest, ChangesMadeThroughAnotherRecordSetAreSeen)
{
    auto first = open(QStringLiteral("select * from payee where 收款人开户银行 = ?"), {QStringLiteral("工商银行")});
    EXPECT_EQ(first->text(QStringLiteral("收款人全称")), QStringLiteral("甲"));

    auto other = open(QStringLiteral("select * from payee where 收款人全称 = ?"), {QStringLiteral("甲")});
    other->setField(QStringLiteral("收款人全称"), QStringLiteral("甲改"));
    other->setField(QStringLiteral("收款人开户银行"), QStringLiteral("农业银行"));
    other->update();

    // Seen at once, and the row stays a member though it no longer matches.
    EXPECT_EQ(first->text(QStringLiteral("收款人全称")), QStringLiteral("甲改"));
    EXPECT_EQ(first->recordCount(), 3);
    EXPECT_EQ(names(*first).first(), QStringLiteral("甲改"));

    // A change made with a plain statement on the connection is seen as well.
    home.db().execute(QStringLiteral("UPDATE payee SET 收款人全称 = '甲三' WHERE 收款人全称 = '甲改'"));
    first->moveFirst();
    EXPECT_EQ(first->text(QStringLiteral("收款人全称")), QStringLiteral("甲三"));
}

// The transaction is never committed, so leaving its scope undoes the rename. first sees 临时 inside
// the scope and 甲 again after it.
TEST_F(RecordsetTest, ChangeThatIsRolledBackIsNoLongerSeen)
{
    auto first = open(QStringLiteral("select * from payee"));
    EXPECT_EQ(first->text(QStringLiteral("收款人全称")), QStringLiteral("甲"));
    {
        DbTransaction transaction(home.db());
        auto other = open(QStringLiteral("select * from payee"));
        other->setField(QStringLiteral("收款人全称"), QStringLiteral("临时"));
        other->update();
        EXPECT_EQ(first->text(QStringLiteral("收款人全称")), QStringLiteral("临时"));
    }
    EXPECT_EQ(first->text(QStringLiteral("收款人全称")), QStringLiteral("甲"));
}

// A member deleted by another record set keeps its place in the count. Its fields read as Null
// (empty text), and writing to it makes update throw.
TEST_F(RecordsetTest, RowDeletedElsewhereReadsAsNull)
{
    auto first = open(QStringLiteral("select * from payee"));
    auto other = open(QStringLiteral("select * from payee where 收款人全称 = ?"), {QStringLiteral("甲")});
    other->deleteCurrent();
    EXPECT_EQ(first->recordCount(), 3);
    EXPECT_TRUE(first->field(QStringLiteral("收款人全称")).isNull());
    EXPECT_EQ(first->text(QStringLiteral("收款人全称")), QString());
    first->setField(QStringLiteral("收款人全称"), QStringLiteral("x"));
    EXPECT_THROW(first->update(), DbError);
}

// addNew after moveNext still appends at the end, and the count rises to 4 before anything is
// written. The file keeps 3 rows until update.
TEST_F(RecordsetTest, AddNewAppendsAndStaysCurrent)
{
    auto rs = open(QStringLiteral("select * from payee where 收款人开户银行 = ?"), {QStringLiteral("工商银行")});
    rs->moveNext();
    rs->addNew();
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_TRUE(rs->field(QStringLiteral("收款人全称")).isNull());
    rs->setField(QStringLiteral("收款人全称"), QStringLiteral("丁"));
    rs->setField(QStringLiteral("收款人开户银行"), QStringLiteral("建设银行")); // not matching the where clause
    EXPECT_EQ(countInFile(QStringLiteral("SELECT count(*) FROM payee")), 3);
    rs->update();
    EXPECT_EQ(countInFile(QStringLiteral("SELECT count(*) FROM payee WHERE 收款人全称 = '丁'")), 1);

    // After update the new row stays current at position 3 and stays a member, though its bank
    // misses the where clause. It now carries the number the database gave it, above the existing
    // 1 to 3.
    EXPECT_FALSE(rs->eof());
    EXPECT_EQ(rs->absolutePosition(), 3);
    EXPECT_EQ(rs->text(QStringLiteral("收款人全称")), QStringLiteral("丁"));
    EXPECT_GT(rs->field(QStringLiteral("编号")).toLongLong(), 3);
    EXPECT_EQ(rs->recordCount(), 4);
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(names(*rs).last(), QStringLiteral("丁"));
}

// An empty record set can take a new row. After update it stands on that row with a count of 1.
TEST_F(RecordsetTest, AddNewOnAnEmptyRecordSet)
{
    auto rs = open(QStringLiteral("select * from purpose where 用途 = ?"), {QStringLiteral("新用途")});
    ASSERT_TRUE(rs->eof());
    rs->addNew();
    rs->setField(QStringLiteral("用途"), QStringLiteral("新用途"));
    rs->update();
    EXPECT_FALSE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(countInFile(QStringLiteral("SELECT count(*) FROM purpose WHERE 用途 = ?"), {QStringLiteral("新用途")}), 1);
}

// cancelUpdate drops the unwritten row, restores the count of 3 and returns to 乙, the row current
// before addNew. Nothing reaches the file.
TEST_F(RecordsetTest, CancelUpdateDropsTheNewRowAndReturns)
{
    auto rs = open(QStringLiteral("select * from payee"));
    rs->moveNext();
    rs->addNew();
    rs->setField(QStringLiteral("收款人全称"), QStringLiteral("丁"));
    rs->cancelUpdate();
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_EQ(rs->text(QStringLiteral("收款人全称")), QStringLiteral("乙"));
    EXPECT_EQ(countInFile(QStringLiteral("SELECT count(*) FROM payee")), 3);
}

// A pending value shows through text before it is written. cancelUpdate after the update brings
// back the last written value, not the original.
TEST_F(RecordsetTest, UpdateWritesTheEditBufferAndNothingBefore)
{
    auto rs = open(QStringLiteral("select * from payee"));
    rs->setField(QStringLiteral("备注"), QStringLiteral("新备注"));
    EXPECT_EQ(rs->text(QStringLiteral("备注")), QStringLiteral("新备注")); // the pending value is shown
    EXPECT_EQ(countInFile(QStringLiteral("SELECT count(*) FROM payee WHERE 备注 = '新备注'")), 0);
    rs->update();
    EXPECT_EQ(countInFile(QStringLiteral("SELECT count(*) FROM payee WHERE 备注 = '新备注'")), 1);
    rs->setField(QStringLiteral("备注"), QStringLiteral("不要"));
    rs->cancelUpdate();
    EXPECT_EQ(rs->text(QStringLiteral("备注")), QStringLiteral("新备注"));
}

// moveNext writes the pending remark, and moveFirst writes the pending new row, raising the count
// to 4.
TEST_F(RecordsetTest, MovingWritesAPendingEdit)
{
    auto rs = open(QStringLiteral("select * from payee"));
    rs->setField(QStringLiteral("备注"), QStringLiteral("移动时保存"));
    rs->moveNext();
    EXPECT_EQ(countInFile(QStringLiteral("SELECT count(*) FROM payee WHERE 备注 = '移动时保存'")), 1);
    rs->addNew();
    rs->setField(QStringLiteral("收款人全称"), QStringLiteral("丁"));
    rs->moveFirst();
    EXPECT_EQ(countInFile(QStringLiteral("SELECT count(*) FROM payee WHERE 收款人全称 = '丁'")), 1);
    EXPECT_EQ(rs->recordCount(), 4);
}

// deleteCurrent removes 乙 from the file at once and drops the count to 2. The record set still
// stands on the deleted row, so it is not eof, yet reading it or deleting it again throws.
TEST_F(RecordsetTest, DeleteMarksTheRowAndMovingSkipsIt)
{
    auto rs = open(QStringLiteral("select * from payee"));
    rs->moveNext();
    rs->deleteCurrent();
    EXPECT_EQ(countInFile(QStringLiteral("SELECT count(*) FROM payee WHERE 收款人全称 = '乙'")), 0);
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_FALSE(rs->eof());
    EXPECT_THROW(rs->field(QStringLiteral("收款人全称")), DbError);
    EXPECT_THROW(rs->deleteCurrent(), DbError);
    rs->moveNext();
    EXPECT_EQ(rs->text(QStringLiteral("收款人全称")), QStringLiteral("丙"));
    EXPECT_EQ(names(*rs), (QStringList{QStringLiteral("甲"), QStringLiteral("丙")}));

    // Positions count live rows only. After 甲 is deleted too, moveFirst reaches 丙 at position 0,
    // and deleting 丙 leaves an empty record set at eof.
    rs->moveFirst();
    rs->deleteCurrent();
    rs->moveFirst();
    EXPECT_EQ(rs->text(QStringLiteral("收款人全称")), QStringLiteral("丙"));
    EXPECT_EQ(rs->absolutePosition(), 0);
    rs->deleteCurrent();
    rs->moveFirst();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 0);
}

// Each deleteCurrent followed by moveNext reaches the next matching row. Both 乙 rows go and 甲 and
// 丙 remain, so the file holds 2.
TEST_F(RecordsetTest, DeletingEveryMatchingRowInAWalk)
{
    // The master-data windows delete every row of a key this way.
    addPayee(QStringLiteral("乙"), QStringLiteral("农业银行"));
    auto rs = open(QStringLiteral("select * from payee where 收款人全称 = ?"), {QStringLiteral("乙")});
    ASSERT_EQ(rs->recordCount(), 2);
    while (!rs->eof()) {
        rs->deleteCurrent();
        rs->moveNext();
    }
    EXPECT_EQ(countInFile(QStringLiteral("SELECT count(*) FROM payee")), 2);
}

// field, setField and hasField match column names whatever their letter case. An unknown name
// throws DbError for reading and writing alike.
TEST_F(RecordsetTest, ColumnNamesIgnoreLetterCase)
{
    home.db().execute(QStringLiteral("CREATE TABLE sample (Name TEXT, Amount REAL)"));
    home.db().execute(QStringLiteral("INSERT INTO sample VALUES ('a', 1.5)"));
    auto rs = open(QStringLiteral("select * from sample"));
    EXPECT_EQ(rs->text(QStringLiteral("NAME")), QStringLiteral("a"));
    EXPECT_EQ(rs->text(QStringLiteral("name")), QStringLiteral("a"));
    rs->setField(QStringLiteral("aMOUNT"), 2.5);
    rs->update();
    EXPECT_EQ(home.db().query(QStringLiteral("SELECT Amount FROM sample"))[0][0].toDouble(), 2.5);
    EXPECT_THROW(rs->field(QStringLiteral("nope")), DbError);
    EXPECT_THROW(rs->setField(QStringLiteral("nope"), 1), DbError);
    EXPECT_TRUE(rs->hasField(QStringLiteral("amount")));
}

// setField converts the value for the column it goes into. Text 12.5 is stored as a Double, and
// 9.0 reads back as 9.
TEST_F(RecordsetTest, NumbersAndTextsConvertTheWayTheColumnsNeed)
{
    auto rs = open(QStringLiteral("select * from checkformat"));
    rs->addNew();
    rs->setField(QStringLiteral("开户银行和支票类型"), QStringLiteral("中国建设银行*现金支票"));
    rs->setField(QStringLiteral("支票整体与上"), QStringLiteral("12.5"));
    rs->setField(QStringLiteral("支票整体与左"), 9.0);
    // Surrounding spaces are trimmed, so " -3 " stores -3.
    rs->setField(QStringLiteral("附加信息与上"), QStringLiteral(" -3 "));
    rs->setField(QStringLiteral("已用张数"), 5.0);
    // Leading zeros survive here.
    rs->setField(QStringLiteral("支票起始编号"), QStringLiteral("00000000"));
    // Text that is not a number, and an empty string, are refused with DbError. 附加信息与左 stays Null
    // as a result.
    EXPECT_THROW(rs->setField(QStringLiteral("附加信息与左"), QStringLiteral("12a")), DbError);
    EXPECT_THROW(rs->setField(QStringLiteral("附加信息与左"), QString()), DbError);
    rs->update();

    const auto row = home.db().query(QStringLiteral(
        "SELECT 支票整体与上, 支票整体与左, 附加信息与上, 已用张数, 支票起始编号, 附加信息与左 FROM checkformat"))[0];
    EXPECT_EQ(row[0].typeId(), QMetaType::Double);
    EXPECT_EQ(row[0].toDouble(), 12.5);
    EXPECT_EQ(row[2].toDouble(), -3);
    EXPECT_EQ(row[3].toString(), QStringLiteral("5"));
    EXPECT_EQ(row[4].toString(), QStringLiteral("00000000"));
    EXPECT_TRUE(row[5].isNull());
    EXPECT_EQ(rs->text(QStringLiteral("支票整体与左")), QStringLiteral("9"));
    EXPECT_EQ(rs->text(QStringLiteral("支票整体与上")), QStringLiteral("12.5"));
}

// The quote travels as a bound parameter, so the look-up finds O'Brien like any other name.
TEST_F(RecordsetTest, QuoteInABoundValueIsAnOrdinaryLookUp)
{
    addPayee(QStringLiteral("O'Brien"), QStringLiteral("中国银行"));
    auto rs = open(QStringLiteral("select * from payee where 收款人全称 = ?"), {QStringLiteral("O'Brien")});
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->text(QStringLiteral("收款人开户银行")), QStringLiteral("中国银行"));
}

// Searching for ADMIN finds the row stored as admin, and text returns the stored spelling.
TEST_F(RecordsetTest, KeyLookUpsIgnoreLetterCase)
{
    auto rs = open(QStringLiteral("select * from userMin where 用户名 = ?"), {QStringLiteral("ADMIN")});
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->text(QStringLiteral("用户名")), QStringLiteral("admin"));
}

// After reading, moving, editing and updating, plus opening a snapshot, sqlite3_next_stmt finds no
// prepared statement left on the connection.
TEST_F(RecordsetTest, HoldsNoOpenStatementBetweenCalls)
{
    auto rs = open(QStringLiteral("select * from payee"));
    rs->text(QStringLiteral("收款人全称"));
    rs->moveNext();
    rs->setField(QStringLiteral("备注"), QStringLiteral("x"));
    rs->update();
    auto snapshot = open(QStringLiteral("select distinct 收款人开户银行 from payee"));
    EXPECT_EQ(sqlite3_next_stmt(home.db().handle(), nullptr), nullptr);
    // So the table can even be changed in its structure meanwhile.
    EXPECT_NO_THROW(home.db().execute(QStringLiteral("ALTER TABLE payee ADD COLUMN 新列 TEXT")));
}

// A distinct select yields 2 banks: 工商银行 for 甲, 乙 and 丙, and 农业银行 for 丁. It can be walked but not
// written: addNew, setField and deleteCurrent all throw.
TEST_F(RecordsetTest, OtherSelectsAreReadOnlySnapshots)
{
    addPayee(QStringLiteral("丁"), QStringLiteral("农业银行"));
    auto rs = open(QStringLiteral("select distinct 收款人开户银行 from payee order by 收款人开户银行"));
    EXPECT_FALSE(rs->updatable());
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(names(*rs, QStringLiteral("收款人开户银行")).size(), 2);
    rs->moveFirst();
    EXPECT_THROW(rs->addNew(), DbError);
    EXPECT_THROW(rs->setField(QStringLiteral("收款人开户银行"), QStringLiteral("x")), DbError);
    EXPECT_THROW(rs->deleteCurrent(), DbError);

    // An aggregate reads under its alias, and the 4 payees come back as the text 4.
    auto count = open(QStringLiteral("select count(*) as n from payee"));
    EXPECT_EQ(count->text(QStringLiteral("n")), QStringLiteral("4"));
}

// One select statement, paired with whether the record set opened on it should allow writes.
struct SelectCase {
    const char* sql;
    bool updatable;
};

class SelectShapeTest : public RecordsetTest, public ::testing::WithParamInterface<SelectCase> {};

// recordCount being at least 0 only confirms that each shape opens without throwing.
TEST_P(SelectShapeTest, UpdatableOnlyForPlainSelectsFromOneTable)
{
    auto rs = open(QString::fromUtf8(GetParam().sql));
    EXPECT_EQ(rs->updatable(), GetParam().updatable) << GetParam().sql;
    EXPECT_GE(rs->recordCount(), 0);
}

// Bracketed table names, a comma inside a string literal, a subquery in the where clause and a
// trailing semicolon all stay updatable. distinct, aggregates, computed columns, two tables, join,
// group by and union all give snapshots.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SelectShapeTest,
    ::testing::Values(SelectCase{"select * from payee", true},
                      SelectCase{"SELECT * FROM payee WHERE 收款人帐号 = '1' ORDER BY 编号", true},
                      SelectCase{"select 收款人全称, 收款人帐号 from payee", true},
                      SelectCase{"select p.收款人全称 as 名称 from payee p where p.编号 > 0", true},
                      SelectCase{"select * from [payee] where 备注 = 'from x, y'", true},
                      SelectCase{"select * from payee where 编号 in (select 编号 from payee where 1)", true},
                      SelectCase{"select * from payee;", true},
                      SelectCase{"select distinct 收款人开户银行 from payee", false},
                      SelectCase{"select count(*) from payee", false},
                      SelectCase{"select 编号 + 1 from payee", false},
                      SelectCase{"select * from payee, purpose", false},
                      SelectCase{"select * from payee join purpose on 1", false},
                      SelectCase{"select 用途 from purpose group by 用途", false},
                      SelectCase{"select 用途 from purpose union select 票据种类 from BillClass", false}));

// Once the connection is closed, reading a field and opening a new record set both throw DbError
// rather than crashing.
TEST_F(RecordsetTest, ClosedRecordSetAndClosedConnectionThrowInsteadOfCrashing)
{
    auto rs = open(QStringLiteral("select * from payee"));
    home.db().close();
    EXPECT_THROW(rs->field(QStringLiteral("收款人全称")), DbError);
    EXPECT_THROW(open(QStringLiteral("select * from payee")), DbError);
    // After close the record set reads as empty and at eof. field still throws, while moveNext
    // quietly does nothing.
    rs->close();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_THROW(rs->field(QStringLiteral("收款人全称")), DbError);
    rs->moveNext();
}

} // namespace
