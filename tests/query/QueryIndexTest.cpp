// The statements a query runs are answered through the tables' indexes.
#include "QueryWindowFixture.h"

#include "data/ModulePubvar.h"
#include "data/PlannerStatistics.h"
#include "query/QueryResult.h"

#include <sqlcipher/sqlite3.h>

#include <random>

namespace query_test {
namespace {

// Records the text of every statement the engine runs.
class StatementLog {
public:
    // Registers onStatement as this log's trace callback for statement starts, passing this object
    // as the context pointer, so every statement the connection runs from now on is appended;
    // create the log only after any setup whose statements should not be counted.
    explicit StatementLog(sqlite3* db) : db_(db) { sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementLog::onStatement, this); }
    // Passing a zero mask removes the callback, so the engine stops calling into a log that no
    // longer exists.
    ~StatementLog() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    QStringList texts;
    // Filled in step with texts, so the same index in both lists names the same statement.
    QStringList withValues; // the same with the bound values written in

private:
    // For a statement-start trace the third argument is the prepared statement; the return value
    // is ignored by the engine.
    static int onStatement(unsigned, void* self, void* statement, void*)
    {
        auto* log = static_cast<StatementLog*>(self);
        auto* stmt = static_cast<sqlite3_stmt*>(statement);
        log->texts << QString::fromUtf8(sqlite3_sql(stmt));
        // The expanded text is allocated by the engine and must be released with sqlite3_free once
        // copied into the QString.
        char* expanded = sqlite3_expanded_sql(stmt);
        log->withValues << QString::fromUtf8(expanded);
        sqlite3_free(expanded);
        return 0;
    }
    sqlite3* db_;
};

// The plan of a statement, one detail line per step.
QStringList Plan(DbConnection& db, const QString& sql, const QVariantList& params)
{
    // Each EXPLAIN QUERY PLAN row holds id, parent, an unused column and the detail text, so
    // column 3 is the readable step.
    QStringList details;
    for (const QVariantList& row : db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params))
        details << row.value(3).toString();
    return details;
}

struct IndexCase {
    const char* name;
    QueryInputs inputs;
    // A substring the joined plan lines must contain, such as the indexed comparison.
    const char* searched; // what the index search must name
};

TEST_F(QueryWindowTest, EveryFilterOfEveryKindSearchesAnIndex)
{
    const QList<IndexCase> cases = {
        {"dates", {.date = true, .firstDate = QDate(2024, 3, 1), .lastDate = QDate(2024, 3, 31)}, "日期>? AND 日期<?"},
        {"bank", {.bank = true, .bankText = "中国建设银行"}, "开户银行=?"},
        {"operator on one day",
         {.date = true, .firstDate = QDate(2024, 3, 5), .lastDate = QDate(2024, 3, 5), .byOperator = true,
          .operatorText = "ADMIN"},
         "操作员=? AND 日期>? AND 日期<?"},
        {"numbers", {.code = true, .lowestCode = "10", .highestCode = "20"}, "号码>? AND 号码<?"},
    };
    for (const RecordKind& kind : RecordKinds()) {
        for (const IndexCase& c : cases) {
            // Cases that filter on 号码 are skipped for any kind whose columns lack it.
            if (!kind.columns.contains(QStringLiteral("号码")) && QString::fromUtf8(c.searched).contains(QStringLiteral("号码")))
                continue; // the endorsement has no numbers
            SCOPED_TRACE(kind.name.toStdString() + " " + c.name);
            const QueryFilter filter = BuildQueryFilter(c.inputs, kind);
            // Created after the filter is built, so only statements run by QueryResult::Run are
            // recorded.
            StatementLog log(dir.db().handle());
            ASSERT_NE(QueryResult::Run(kind, filter), nullptr);
            QStringList filtered;
            for (const QString& text : log.texts) {
                // The filter's where text picks out the one statement that applies it; exactly one
                // must match, or the plan checked could belong to another statement.
                if (text.contains(filter.where))
                    filtered << text;
            }
            ASSERT_EQ(filtered.size(), 1) << log.texts.join('\n').toStdString();
            // Planned with the same placeholders and bound values as the run, so the planner sees
            // the statement as it ran.
            const QStringList plan = Plan(dir.db(), filtered[0], filter.params);
            const QString joined = plan.join(QStringLiteral(" | "));
            EXPECT_TRUE(joined.contains(QStringLiteral("USING INDEX")) || joined.contains(QStringLiteral("USING COVERING INDEX")))
                << joined.toStdString();
            EXPECT_TRUE(joined.contains(QString::fromUtf8(c.searched))) << joined.toStdString();
            EXPECT_FALSE(joined.contains(QStringLiteral("SCAN TABLE"))) << joined.toStdString();
        }
    }
}

// The engine takes the date index for any date range. Once a table has its
// planner statistics, a range holding much of it reads the table through; a
// narrow one searches the date index, and one with a bank or an operator
// that condition's index. Each finds the rows the comparison finds.
TEST_F(QueryWindowTest, AWideDateRangeReadsTheTableThroughANarrowOneSearchesTheIndex)
{
    DbConnection& db = dir.db();
    {
        // 2,000 more cheques, their dates over six years in no order.
        DbTransaction transaction(db);
        // A fixed seed gives the same 2,000 dates on every run.
        std::mt19937 random(7);
        for (int i = 0; i < 2000; ++i) {
            // 2190 days is six years of 365 days: offset 0 gives 2019-01-01 and the largest
            // offset, 2189, gives 2024-12-29.
            const QString date = DateKey(QDate(2019, 1, 1).addDays(qint64(random() % 2190)));
            // Keys from 100 up stay clear of the fixture's keys 1 to 4 and kBigKey; the first
            // table is checkinfo.
            InsertRecord(db, PrintedRecordTables()[0], {100 + i, "中国银行", date, "li", QString::number(i), 1.0});
        }
        transaction.commit();
    }
    // Statistics are gathered after the inserts so the planner weighs ranges against the full
    // table.
    PlannerStatistics::Refresh(db);
    ASSERT_TRUE(PlannerStatistics::TableRows(db, "checkinfo").has_value());

    struct Case {
        const char* name;
        QDate first;
        QDate last;
        const char* bank;
        const char* op;
        const char* plan;
    };
    const QList<Case> cases = {
        {"one month", QDate(2020, 3, 1), QDate(2020, 3, 31), nullptr, nullptr, "USING INDEX checkinfo_date"},
        {"half the years", QDate(2019, 1, 1), QDate(2021, 12, 31), nullptr, nullptr, "SCAN TABLE checkinfo"},
        {"every year", QDate(2000, 1, 1), QDate(2030, 12, 31), nullptr, nullptr, "SCAN TABLE checkinfo"},
        {"half the years of one bank", QDate(2019, 1, 1), QDate(2021, 12, 31), "中国银行", nullptr,
         "USING INDEX checkinfo_bank_date"},
        {"half the years of one operator", QDate(2019, 1, 1), QDate(2021, 12, 31), nullptr, "li",
         "USING INDEX checkinfo_operator_date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case makes a new window, so ticks and texts from the previous case do not carry
        // over.
        open();
        setKind(kCheque);
        tick("Chk_Date");
        picker("DTPicker1")->setValue(c.first);
        picker("DTPicker2")->setValue(c.last);
        if (c.bank) {
            tick("Chk_Bank");
            retype(combo("Cmb_Bank"), QString::fromUtf8(c.bank));
        }
        if (c.op) {
            tick("Chk_Operator");
            retype(combo("Cmb_Operator"), QString::fromUtf8(c.op));
        }
        StatementLog log(db.handle());
        query();
        QString statement;
        // The last matching statement is kept, taken with its values written in, so Plan needs no
        // parameters.
        for (int i = 0; i < log.texts.size(); ++i) {
            if (log.texts[i].contains(QStringLiteral("FROM checkinfo where")))
                statement = log.withValues[i];
        }
        ASSERT_FALSE(statement.isEmpty()) << log.texts.join('\n').toStdString() << dir.boxes.texts().join('|').toStdString();
        const QString plan = Plan(db, statement, {}).join(QStringLiteral(" | "));
        EXPECT_TRUE(plan.contains(QString::fromUtf8(c.plan))) << plan.toStdString();

        // An independent count with inclusive bounds and case-blind matching must equal what the
        // window shows as its record count.
        QString counted = QStringLiteral("SELECT count(*) FROM checkinfo WHERE 日期 >= ? AND 日期 <= ?");
        QVariantList values{DateKey(c.first), DateKey(c.last)};
        if (c.bank) {
            counted += QStringLiteral(" AND 开户银行 = ? COLLATE NOCASE");
            values << QString::fromUtf8(c.bank);
        }
        if (c.op) {
            counted += QStringLiteral(" AND 操作员 = ? COLLATE NOCASE");
            values << QString::fromUtf8(c.op);
        }
        EXPECT_EQ(box("Txt_Records")->text(), db.query(counted, values).value(0).value(0).toString());
        EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    }
}

} // namespace
} // namespace query_test
