// The statements a query runs are answered through the tables' indexes.
#include "QueryWindowFixture.h"

#include "data/ModulePubvar.h"
#include "query/QueryResult.h"

#include <sqlcipher/sqlite3.h>

namespace query_test {
namespace {

// Records the text of every statement the engine runs.
class StatementLog {
public:
    explicit StatementLog(sqlite3* db) : db_(db) { sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementLog::onStatement, this); }
    ~StatementLog() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    QStringList texts;

private:
    static int onStatement(unsigned, void* self, void* statement, void*)
    {
        static_cast<StatementLog*>(self)->texts << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        return 0;
    }
    sqlite3* db_;
};

// The plan of a statement, one detail line per step.
QStringList Plan(DbConnection& db, const QString& sql, const QVariantList& params)
{
    QStringList details;
    for (const QVariantList& row : db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params))
        details << row.value(3).toString();
    return details;
}

struct IndexCase {
    const char* name;
    QueryInputs inputs;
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
            if (!kind.columns.contains(QStringLiteral("号码")) && QString::fromUtf8(c.searched).contains(QStringLiteral("号码")))
                continue; // the endorsement has no numbers
            SCOPED_TRACE(kind.name.toStdString() + " " + c.name);
            const QueryFilter filter = BuildQueryFilter(c.inputs, kind);
            StatementLog log(dir.db().handle());
            ASSERT_NE(QueryResult::Run(kind, filter), nullptr);
            QStringList filtered;
            for (const QString& text : log.texts) {
                if (text.contains(filter.where))
                    filtered << text;
            }
            ASSERT_EQ(filtered.size(), 1) << log.texts.join('\n').toStdString();
            const QStringList plan = Plan(dir.db(), filtered[0], filter.params);
            const QString joined = plan.join(QStringLiteral(" | "));
            EXPECT_TRUE(joined.contains(QStringLiteral("USING INDEX")) || joined.contains(QStringLiteral("USING COVERING INDEX")))
                << joined.toStdString();
            EXPECT_TRUE(joined.contains(QString::fromUtf8(c.searched))) << joined.toStdString();
            EXPECT_FALSE(joined.contains(QStringLiteral("SCAN TABLE"))) << joined.toStdString();
        }
    }
}

} // namespace
} // namespace query_test
