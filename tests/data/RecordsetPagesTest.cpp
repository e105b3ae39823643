// Large results: values kept by the opening pass, pages of rows read with one
// statement, and positioning by index.
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "support/TempProgramDir.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Counts the statements the engine runs on a connection while it lives.
class StatementCounter {
public:
    // Registers onStatement as the connection's trace callback for statement events only. Passing
    // this lets the static callback reach count. A connection holds one trace callback, so a new
    // counter replaces any earlier one on that handle.
    explicit StatementCounter(sqlite3* db) : db_(db)
    {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementCounter::onStatement, this);
    }
    // A zero mask and null callback detach the counter. Otherwise the engine would keep calling
    // through the stored pointer after the object is gone.
    ~StatementCounter() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    // Public, so a test can read it and set it back to zero between the parts it measures.
    int count = 0;

private:
    // Only statement events were asked for, so each call means one statement starting to run.
    static int onStatement(unsigned, void* self, void*, void*)
    {
        ++static_cast<StatementCounter*>(self)->count;
        return 0;
    }
    sqlite3* db_;
};

// Record sets open on ModulePubvar::DbConnection, while rows are inserted and checked through
// home.db().
class RecordsetPagesTest : public ::testing::Test {
protected:
    // Payees 1..n named "名n", account "n", every third with a Null remark.
    void addPayees(int from, int to)
    {
        // The rows only stay because commit is reached. A transaction left without commit is
        // undone when it leaves scope.
        DbTransaction transaction(home.db());
        for (int i = from; i <= to; ++i)
            home.db().execute(QStringLiteral("INSERT INTO payee (收款人全称, 收款人帐号, 备注) VALUES (?, ?, ?)"),
                              {QStringLiteral("名%1").arg(i), QString::number(i),
                               i % 3 == 0 ? QVariant() : QVariant(QStringLiteral("备注%1").arg(i))});
        transaction.commit();
    }
    // keep lists the columns whose values are taken during the opening pass. keptValue then reads
    // them by position and by index within keep.
    std::unique_ptr<Recordset> open(const QString& sql, const QVariantList& params = {},
                                    const QStringList& keep = {})
    {
        return std::make_unique<Recordset>(ModulePubvar::DbConnection, sql, params, keep);
    }
    // Every live row as field() reads it, walking the record set.
    static QList<QVariantList> walk(Recordset& rs)
    {
        QList<QVariantList> out;
        // Starting with moveFirst makes the walk independent of the current position.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QVariantList row;
            for (const QString& column : rs.fieldNames())
                row << rs.field(column);
            out << row;
        }
        return out;
    }
    // Position p counts live rows only, so after a deletion the list is one shorter and later rows
    // move up.
    static QStringList keptTexts(const Recordset& rs, int column)
    {
        QStringList out;
        for (int p = 0; p < rs.recordCount(); ++p)
            out << rs.keptValue(p, column).toString();
        return out;
    }
    TempProgramDir home;
};

TEST_F(RecordsetPagesTest, KeptValuesComeFromTheOpeningPassWithoutAStatementPerRow)
{
    addPayees(1, 40);
    // Statements spent opening the 10-row result, kept as the baseline for the 370-row open below.
    int statementsFor40 = 0;
    {
        StatementCounter counter(home.db().handle());
        auto rs = open(QStringLiteral("select * from payee where 编号 > ?"), {30}, {QStringLiteral("收款人全称"),
                                                                                 QStringLiteral("编号")});
        statementsFor40 = counter.count;
        ASSERT_EQ(rs->recordCount(), 10);
        EXPECT_EQ(rs->keptColumns(), (QStringList{QStringLiteral("收款人全称"), QStringLiteral("编号")}));
        // Zeroed so that only statements run by the kept-value reads below would be counted.
        counter.count = 0;
        QStringList expected;
        for (int i = 31; i <= 40; ++i)
            expected << QStringLiteral("名%1").arg(i);
        EXPECT_EQ(keptTexts(*rs, 0), expected);
        // Position 9 is the last row, 编号 40. Kept integers come back as qint64.
        EXPECT_EQ(rs->keptValue(9, 1), QVariant(qint64(40)));
        EXPECT_EQ(counter.count, 0) << "kept values are read without a statement";
        EXPECT_EQ(rs->fieldNames().size(), 8) << "a select of * still has every column";
    }
    // Adds 360 more rows, so 370 rows (31 to 400) now have 编号 above 30.
    addPayees(41, 400);
    StatementCounter counter(home.db().handle());
    auto rs = open(QStringLiteral("select * from payee where 编号 > ?"), {30}, {QStringLiteral("收款人全称")});
    EXPECT_EQ(rs->recordCount(), 370);
    EXPECT_EQ(counter.count, statementsFor40) << "opening costs the same for 10 and for 370 rows";
    // Position 370 equals the count, one past the last row. Column 1 does not exist with a single
    // kept column, so both calls throw.
    EXPECT_THROW(rs->keptValue(370, 0), DbError);
    EXPECT_THROW(rs->keptValue(0, 1), DbError);
}

TEST_F(RecordsetPagesTest, KeptValuesFollowDeletionsAndWritesThroughTheRecordSet)
{
    addPayees(1, 5);
    auto rs = open(QStringLiteral("select * from payee"), {}, {QStringLiteral("编号"), QStringLiteral("收款人全称")});
    // Position 1 is 名2, and deleting it shortens the kept list at once.
    rs->setAbsolutePosition(1);
    rs->deleteCurrent();
    EXPECT_EQ(keptTexts(*rs, 1), (QStringList{"名1", "名3", "名4", "名5"}));

    // Among the live rows 名1, 名3, 名4 and 名5, position 2 is 名4.
    rs->setAbsolutePosition(2);
    rs->setField(QStringLiteral("收款人全称"), QStringLiteral("改名"));
    EXPECT_EQ(rs->keptValue(2, 1).toString(), QStringLiteral("名4")) << "an edit counts once it is written";
    rs->update();
    EXPECT_EQ(rs->keptValue(2, 1).toString(), QStringLiteral("改名"));

    // The new row takes position 4, after the four live rows, and its kept values stay Null until
    // it is written.
    rs->addNew();
    EXPECT_TRUE(rs->keptValue(4, 0).isNull());
    rs->setField(QStringLiteral("收款人全称"), QStringLiteral("新"));
    rs->update();
    EXPECT_EQ(rs->keptValue(4, 0), QVariant(qint64(6))) << "the number the database gave the new row";
    EXPECT_EQ(rs->keptValue(4, 1).toString(), QStringLiteral("新"));

    // An addNew that is cancelled leaves the count at 5 and the written rows' kept values
    // unchanged.
    rs->addNew();
    rs->cancelUpdate();
    EXPECT_EQ(rs->recordCount(), 5);
    EXPECT_EQ(keptTexts(*rs, 1), (QStringList{"名1", "名3", "改名", "名5", "新"}));
}

// Rows lying close together are read as one stretch of the table, rows far
// apart by their numbers: both give what field() gives, one statement a page.
class RecordsetPageShapes : public RecordsetPagesTest, public ::testing::WithParamInterface<int> {};

// With every 2 the matching 编号 are 1, 3, 5 and so on; with every 9 they are 1, 10, 19 and so on.
// Either way 1203 of the 1203 × every rows match.
TEST_P(RecordsetPageShapes, APageReadsWhatFieldReadsWithOneStatement)
{
    const int every = GetParam();
    addPayees(1, 1203 * every);
    auto rs = open(QStringLiteral("select 编号, 收款人全称 as 名称, 备注 from payee where 编号 % ? = 1"), {every});
    const QList<QVariantList> walked = walk(*rs);
    ASSERT_EQ(walked.size(), 1203);

    // Counting starts after the open and the walk, so only the page reads are measured.
    StatementCounter counter(home.db().handle());
    EXPECT_EQ(rs->readRows(0, 100), walked.mid(0, 100));
    EXPECT_EQ(counter.count, 1);
    // Only rows 1190 to 1202 exist, so 13 rows come back instead of 100.
    EXPECT_EQ(rs->readRows(1190, 100), walked.mid(1190)) << "clipped at the end";
    counter.count = 0;
    EXPECT_EQ(rs->readRows(0, 1203), walked);
    // Three statements for 1203 rows mean kPageRows lies between 401 and 601.
    EXPECT_EQ(counter.count, 3) << "pages of " << Recordset::kPageRows << " rows";
    // A start at or past the count, a negative start and a zero count each give an empty list.
    EXPECT_TRUE(rs->readRows(1203, 5).isEmpty());
    EXPECT_TRUE(rs->readRows(-1, 5).isEmpty());
    EXPECT_TRUE(rs->readRows(3, 0).isEmpty());

    // The same rows as texts, the fields chosen and ordered by the caller.
    const QList<QStringList> texts = rs->readRowTexts(0, 1203, {2, 0});
    // The field list {2, 0} picks 备注, then 编号.
    ASSERT_EQ(texts.size(), 1203);
    for (int r = 0; r < texts.size(); ++r) {
        ASSERT_EQ(texts[r], (QStringList{Recordset::ValueText(walked[r][2]), Recordset::ValueText(walked[r][0])}))
            << "row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(CloseAndFarApart, RecordsetPageShapes, ::testing::Values(2, 9));

// After other deletes 编号 5 and rs deletes 编号 2, rs has five members: 1, 3, 4, 5 and 6.
TEST_F(RecordsetPagesTest, APageSkipsDeletedRowsAndShowsPendingEdits)
{
    addPayees(1, 6);
    auto rs = open(QStringLiteral("select * from payee"));
    auto other = open(QStringLiteral("select * from payee where 编号 = ?"), {5});
    other->deleteCurrent();
    rs->setAbsolutePosition(1);
    rs->deleteCurrent();
    rs->setAbsolutePosition(2);
    rs->setField(QStringLiteral("备注"), QStringLiteral("未写"));

    // Ten rows are asked for and five come back. The row rs deleted is skipped, while 编号 5 stays a
    // member with every field Null.
    const QList<QVariantList> page = rs->readRows(0, 10);
    ASSERT_EQ(page.size(), 5);
    const int number = int(rs->fieldNames().indexOf(QStringLiteral("编号")));
    const int remark = int(rs->fieldNames().indexOf(QStringLiteral("备注")));
    QStringList numbers;
    for (const QVariantList& row : page)
        numbers << row.value(number).toString();
    EXPECT_EQ(numbers, (QStringList{"1", "3", "4", "", "6"})) << "a row deleted elsewhere reads as Null";
    // Position 2 is 编号 4, and its unwritten remark shows in the page.
    EXPECT_EQ(page.at(2).value(remark).toString(), QStringLiteral("未写"));
    EXPECT_TRUE(page.at(3).value(remark).isNull());

    const int name = int(rs->fieldNames().indexOf(QStringLiteral("收款人全称")));
    // Null values come out as empty texts.
    EXPECT_EQ(rs->readRowTexts(2, 2, {remark, number}),
              (QList<QStringList>{{QStringLiteral("未写"), QStringLiteral("4")}, {QString(), QString()}}));

    // The added row is position 5. Its pending name shows, while 编号 stays Null until the row is
    // written.
    rs->addNew();
    rs->setField(QStringLiteral("收款人全称"), QStringLiteral("新"));
    EXPECT_EQ(rs->readRowTexts(5, 1, {name, number}), (QList<QStringList>{{QStringLiteral("新"), QString()}}));
    const QVariantList added = rs->readRows(5, 1).value(0);
    EXPECT_EQ(added.value(int(rs->fieldNames().indexOf(QStringLiteral("收款人全称")))).toString(), QStringLiteral("新"));
    EXPECT_TRUE(added.value(number).isNull());
}

// After 名1 is deleted the live rows are 名2, 名3 and 名4. Position 2 is 名4, and position 3, equal to
// the count, is eof.
TEST_F(RecordsetPagesTest, PositionByIndexAmongLiveRows)
{
    addPayees(1, 4);
    auto rs = open(QStringLiteral("select * from payee"));
    rs->setAbsolutePosition(0);
    rs->deleteCurrent();
    rs->setAbsolutePosition(2);
    EXPECT_EQ(rs->text(QStringLiteral("收款人全称")), QStringLiteral("名4"));
    EXPECT_EQ(rs->absolutePosition(), 2);
    rs->setField(QStringLiteral("备注"), QStringLiteral("移动时保存"));
    // Moving to eof writes the pending remark, which the check in the file then reads.
    rs->setAbsolutePosition(3);
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(home.db().query(QStringLiteral("SELECT 备注 FROM payee WHERE 编号 = 4")).value(0).value(0).toString(),
              QStringLiteral("移动时保存"));
    // A negative position also lands at eof.
    rs->setAbsolutePosition(-1);
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 3);
}

// The distinct select gives two rows: payee 3's Null bank sorts before 工行.
TEST_F(RecordsetPagesTest, SnapshotsKeepAndPageToo)
{
    addPayees(1, 3);
    home.db().execute(QStringLiteral("UPDATE payee SET 收款人开户银行 = '工行' WHERE 编号 < 3"));
    auto rs = open(QStringLiteral("select distinct 收款人开户银行 from payee order by 收款人开户银行"), {},
                   {QStringLiteral("收款人开户银行")});
    ASSERT_FALSE(rs->updatable());
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_TRUE(rs->keptValue(0, 0).isNull());
    EXPECT_EQ(rs->keptValue(1, 0).toString(), QStringLiteral("工行"));
    // A snapshot's pages match its walk, and its Null reads as an empty text.
    EXPECT_EQ(rs->readRows(0, 5), walk(*rs));
    EXPECT_EQ(rs->readRowTexts(0, 5, {0}), (QList<QStringList>{{QString()}, {QStringLiteral("工行")}}));
    // A kept column the result lacks is refused at open for snapshots too.
    EXPECT_THROW(open(QStringLiteral("select distinct 收款人开户银行 from payee"), {}, {QStringLiteral("无此列")}),
                 DbError);
}

TEST_F(RecordsetPagesTest, AKeptColumnTheTableLacksIsRefusedAtOpen)
{
    EXPECT_THROW(open(QStringLiteral("select * from payee"), {}, {QStringLiteral("金额")}), DbError);
    // Even the refused open leaves no prepared statement on the connection.
    EXPECT_EQ(sqlite3_next_stmt(home.db().handle(), nullptr), nullptr);
}

} // namespace

namespace {

// A file made elsewhere may number its rows anywhere in the range, negative
// numbers and both ends included: each row is read as field() reads it,
// both as a scattered page and as a stretch, and no distance wraps round.
TEST_F(RecordsetPagesTest, RowsNumberedAnywhereInTheRangeAreRead)
{
    // The first file holds the smallest and largest qint64, so its end numbers lie further apart
    // than qint64 can count. The second holds small numbers around zero.
    const QList<QList<qint64>> files = {
        {std::numeric_limits<qint64>::min(), -1, 0, 5, std::numeric_limits<qint64>::max()},
        {-3, -2, -1, 0, 1},
    };
    for (const QList<qint64>& rowids : files) {
        // Emptied first, so only this file's numbers are members.
        home.db().execute(QStringLiteral("DELETE FROM purpose"));
        for (qint64 rowid : rowids)
            home.db().execute(QStringLiteral("INSERT INTO purpose (编号, 用途) VALUES (?, ?)"),
                              {rowid, QStringLiteral("用途%1").arg(rowid)});
        auto rs = open(QStringLiteral("select 编号, 用途 from purpose"));
        QList<QVariantList> expected;
        for (qint64 rowid : rowids)
            expected << QVariantList{rowid, QStringLiteral("用途%1").arg(rowid)};
        EXPECT_EQ(walk(*rs), expected);
        // The whole result read as a single page must match the walk too.
        EXPECT_EQ(rs->readRows(0, int(rowids.size())), expected);
    }
}

} // namespace
