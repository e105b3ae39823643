#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/PasswordHash.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "support/FirstVersionDatabase.h"
#include "support/TempProgramDir.h"

#include <gtest/gtest.h>

namespace {

class SchemaTest : public ::testing::Test {
protected:
    // (name, declared type) of every column in order.
    QList<QPair<QString, QString>> columns(const QString& table)
    {
        QList<QPair<QString, QString>> out;
        for (const auto& row : home.db().query(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            out.append({row[1].toString(), row[2].toString()});
        return out;
    }
    QStringList names(const QString& table)
    {
        QStringList out;
        for (const auto& c : columns(table))
            out << c.first;
        return out;
    }
    // Indexes [0][0] without checking, so the SQL must always return at least one row, as count(*)
    // does.
    int count(const QString& sql, const QVariantList& params = {}) { return home.db().query(sql, params)[0][0].toInt(); }
    TempProgramDir home;
};

// Splits on single spaces only, so every list in these tests must use exactly one space between
// names and none at either end.
QStringList Split(const char* text) { return QString::fromUtf8(text).split(QLatin1Char(' ')); }

TEST_F(SchemaTest, MasterTablesHaveTheirColumns)
{
    EXPECT_EQ(names(QStringLiteral("userMin")), Split("编号 用户名 密码"));
    EXPECT_EQ(names(QStringLiteral("payee")), Split("编号 收款人帐号 收款人开户银行 收款人全称 收款人简称 身份证 地址 备注"));
    EXPECT_EQ(names(QStringLiteral("purpose")), Split("编号 用途"));
    EXPECT_EQ(names(QStringLiteral("BillClass")), Split("编号 票据种类"));
    EXPECT_EQ(names(QStringLiteral("checkinfo")),
              Split("号码 出票人帐号 附加信息 开户银行 支票类型 日期 票面收款人 存根收款人 金额 用途 操作员 备注 序号"));
}

TEST_F(SchemaTest, CheckFormatHasItsFiftyColumnsInOrder)
{
    // texts names the five TEXT columns. Its first entry is also column 0, and the other four,
    // given by texts.mid(1), must sit at indexes 44 to 47. Every column not in texts must be
    // declared REAL.
    const auto cols = columns(QStringLiteral("checkformat"));
    ASSERT_EQ(cols.size(), 50);
    EXPECT_EQ(cols[0].first, QStringLiteral("开户银行和支票类型"));
    EXPECT_EQ(cols[1].first, QStringLiteral("支票整体与上"));
    EXPECT_EQ(cols[37].first, QStringLiteral("小写金额字符间距"));
    EXPECT_EQ(cols[43].first, QStringLiteral("支票密码字体大小"));
    EXPECT_EQ(cols[48].first, QStringLiteral("票面付款行名称字体大小"));
    EXPECT_EQ(cols[49].first, QStringLiteral("票面付款行名称每行字数"));
    const QStringList texts = Split("开户银行和支票类型 打印机类型 状态 支票起始编号 已用张数");
    EXPECT_EQ(QStringList({cols[44].first, cols[45].first, cols[46].first, cols[47].first}), texts.mid(1));
    for (const auto& c : cols) {
        const bool text = texts.contains(c.first);
        EXPECT_EQ(c.second, text ? QStringLiteral("TEXT") : QStringLiteral("REAL")) << c.first.toStdString();
    }
}

TEST_F(SchemaTest, NumberingColumnsKeepLeadingZeros)
{
    // TEXT affinity keeps 00001234 and 05 exactly as written, where a numeric column would store
    // 1234 and 5. 状态 must also come back as a QString, not a number.
    home.db().execute(QStringLiteral("INSERT INTO checkformat (开户银行和支票类型, 支票起始编号, 已用张数, 状态) "
                                     "VALUES (?, ?, ?, ?)"),
                      {QStringLiteral("中国建设银行*现金支票"), QStringLiteral("00001234"), QStringLiteral("05"),
                       QStringLiteral("1")});
    const auto row = home.db().query(QStringLiteral("SELECT 支票起始编号, 已用张数, 状态 FROM checkformat"))[0];
    EXPECT_EQ(row[0].toString(), QStringLiteral("00001234"));
    EXPECT_EQ(row[1].toString(), QStringLiteral("05"));
    EXPECT_EQ(row[2].typeId(), QMetaType::QString);
}

TEST_F(SchemaTest, AdminRowHoldsAHashOfTheDefaultPassword)
{
    // A fresh database has a single user row. The stored password must differ from the default
    // text yet verify against it, and a one-digit change must fail, so the column holds a hash and
    // VerifyPassword really compares.
    const auto rows = home.db().query(QStringLiteral("SELECT 用户名, 密码 FROM userMin"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("admin"));
    const QString stored = rows[0][1].toString();
    EXPECT_NE(stored, QStringLiteral("6179"));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("6179"), stored));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("6178"), stored));
}

TEST_F(SchemaTest, TextKeysCompareWithoutLetterCase)
{
    home.db().execute(QStringLiteral("INSERT INTO payee (收款人帐号, 收款人开户银行, 收款人全称, 收款人简称) "
                                     "VALUES ('ab-1', 'Bank of X', 'Acme Ltd', 'Acme')"));
    home.db().execute(QStringLiteral("INSERT INTO purpose (用途) VALUES ('Rent')"));
    home.db().execute(QStringLiteral("INSERT INTO BillClass (票据种类) VALUES ('Draft')"));
    home.db().execute(QStringLiteral("INSERT INTO checkformat (开户银行和支票类型) VALUES ('ABC*现金支票')"));
    // Each stored value differs from the looked-up one only in letter case, so every key column
    // listed must compare without case. 收款人简称, stored as Acme, must still not match ACME.
    const struct {
        const char* sql;
        const char* value;
    } keys[] = {
        {"SELECT count(*) FROM userMin WHERE 用户名 = ?", "Admin"},
        {"SELECT count(*) FROM payee WHERE 收款人帐号 = ?", "AB-1"},
        {"SELECT count(*) FROM payee WHERE 收款人开户银行 = ?", "bank of x"},
        {"SELECT count(*) FROM payee WHERE 收款人全称 = ?", "ACME LTD"},
        {"SELECT count(*) FROM purpose WHERE 用途 = ?", "rent"},
        {"SELECT count(*) FROM BillClass WHERE 票据种类 = ?", "DRAFT"},
        {"SELECT count(*) FROM checkformat WHERE 开户银行和支票类型 = ?", "abc*现金支票"},
    };
    for (const auto& k : keys)
        EXPECT_EQ(count(QString::fromUtf8(k.sql), {QString::fromUtf8(k.value)}), 1) << k.sql;
    // Other texts keep their letter case.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM payee WHERE 收款人简称 = 'ACME'")), 0);
}

TEST_F(SchemaTest, NumbersAreAssignedInIncreasingOrderAndNeverReused)
{
    // Reads BillClass ids in order and checks that each is above the one before.
    auto rs = std::make_unique<Recordset>(ModulePubvar::DbConnection, QStringLiteral("select * from BillClass order by 编号"));
    qint64 last = 0;
    for (; !rs->eof(); rs->moveNext()) {
        EXPECT_GT(rs->field(QStringLiteral("编号")).toLongLong(), last);
        last = rs->field(QStringLiteral("编号")).toLongLong();
    }
    // Deleting the highest id and inserting again must give a larger id, not the freed one.
    // AUTOINCREMENT gives this; a plain rowid key would reuse the freed id.
    home.db().execute(QStringLiteral("DELETE FROM BillClass WHERE 编号 = ?"), {last});
    home.db().execute(QStringLiteral("INSERT INTO BillClass (票据种类) VALUES ('新')"));
    EXPECT_GT(home.db().lastInsertRowId(), last);

    // In checkinfo 序号 is the counter, and the first row gets 1. 金额 given as the text 12.50 comes
    // back as the number 12.5 through REAL affinity.
    home.db().execute(QStringLiteral("INSERT INTO checkinfo (号码, 金额) VALUES ('00000001', '12.50')"));
    const auto row = home.db().query(QStringLiteral("SELECT 序号, 金额 FROM checkinfo"))[0];
    EXPECT_EQ(row[0].toLongLong(), 1);
    EXPECT_EQ(row[1].toDouble(), 12.5);
}

} // namespace

namespace {

// The bill-form tables: (table, column count, the text columns; every other
// column a number, the counter an integer key).
struct BillTable {
    // Table name, also used as the name of each test instance.
    const char* table;
    int columns;
    // Space-separated names of the TEXT columns, split by Split.
    const char* texts;
};

class BillTableTest : public SchemaTest, public ::testing::WithParamInterface<BillTable> {};

// Each column is expected to be INTEGER when it is 序号, TEXT when listed and REAL otherwise. The
// second loop catches a listed name that matches no column, which the first loop would pass
// silently.
TEST_P(BillTableTest, HasItsColumnsWithTheirTypes)
{
    const BillTable& t = GetParam();
    const auto cols = columns(QString::fromLatin1(t.table));
    ASSERT_EQ(cols.size(), t.columns);
    const QStringList texts = Split(t.texts);
    for (const auto& c : cols) {
        QString expected = texts.contains(c.first) ? QStringLiteral("TEXT") : QStringLiteral("REAL");
        if (c.first == QStringLiteral("序号"))
            expected = QStringLiteral("INTEGER");
        EXPECT_EQ(c.second, expected) << t.table << " " << c.first.toStdString();
    }
    for (const QString& text : texts)
        EXPECT_TRUE(names(QString::fromLatin1(t.table)).contains(text)) << text.toStdString();
}

// The last argument names each instance after its table, so a failing case reports which table it
// was.
INSTANTIATE_TEST_SUITE_P(
    Schema, BillTableTest,
    ::testing::Values(
        BillTable{"Reckoning", 79, "开户银行 打印机类型 状态 起始编号 已用张数"},
        BillTable{"ReckoningInfo", 16,
                  "开户银行 类型 日期 出票人全称 出票人帐号 出票人开户银行 收款人全称 收款人帐号 收款人开户银行 票据种类 "
                  "票据张数 号码 备注 操作员"},
        BillTable{"TelCredence", 58, "开户银行 打印机类型 状态 起始编号 已用张数"},
        BillTable{"TelCredenceInfo", 17,
                  "开户银行 号码 类型 日期 汇款人全称 汇款人帐号 汇出地点 汇出行名称 收款人全称 收款人帐号 汇入地点 "
                  "汇入行名称 支付密码 用途 操作员"},
        BillTable{"CheckBook", 42, "开户银行和支票类型 打印机类型 状态"},
        BillTable{"CheckBookInfo", 15,
                  "开户银行 支票类型 左被背书人 左身份证 左备注 日期 右背书人 右身份证 右备注 右日期 证件名称 发证机关 "
                  "证件号码 操作员"}),
    [](const auto& info) { return std::string(info.param.table); });

TEST_F(SchemaTest, BillFormKeysCompareWithoutLetterCaseAndNumbersKeepTheirDecimals)
{
    // Bill-form keys compare without letter case, the text numbering column keeps its leading
    // zeros, and REAL spacing columns return the doubles stored. 5.16 compares equal because both
    // sides parse the same literal.
    home.db().execute(QStringLiteral("INSERT INTO Reckoning (开户银行, 起始编号, 右联人民币小写间距) VALUES ('Bank A', '00000123', 5.2)"));
    home.db().execute(QStringLiteral("INSERT INTO TelCredence (开户银行, 人民币小写间距) VALUES ('Bank B', 5.16)"));
    home.db().execute(QStringLiteral("INSERT INTO CheckBook (开户银行和支票类型, 证件号码间距) VALUES ('Bank C*现金支票', 4.03)"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Reckoning WHERE 开户银行 = 'bank a'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM TelCredence WHERE 开户银行 = 'BANK B'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CheckBook WHERE 开户银行和支票类型 = 'bank c*现金支票'")), 1);
    EXPECT_EQ(home.db().query(QStringLiteral("SELECT 起始编号 FROM Reckoning"))[0][0].toString(), QStringLiteral("00000123"));
    EXPECT_EQ(home.db().query(QStringLiteral("SELECT 人民币小写间距 FROM TelCredence"))[0][0].toDouble(), 5.16);
    EXPECT_EQ(home.db().query(QStringLiteral("SELECT 证件号码间距 FROM CheckBook"))[0][0].toDouble(), 4.03);
}

} // namespace

namespace {

// A file of the first version laid its statements out otherwise (other
// indents, no indexes, fewer tables): its definitions are this program's
// all the same, before the upgrade and after it.
TEST(SchemaDefinitions, AFileOfTheFirstVersionIsThisProgramsOwn)
{
    TempProgramDir home;
    const QString path = home.path() + QStringLiteral("/first.mdb");
    const QString key = QString::fromLatin1(TempProgramDir::kDefaultKey);
    // Builds the file in the first version's layout, then checks it twice: once opened as it is
    // with DbConnection::open, and once after OpenDatabaseConnection, which must leave a file
    // SchemaProblem accepts.
    MakeFirstVersionDatabase(path);
    EXPECT_EQ(SchemaProblem(*DbConnection::open(path, key)), QString());
    const auto upgraded = OpenDatabaseConnection(path, key);
    EXPECT_EQ(SchemaProblem(*upgraded), QString());
    // After the upgrade the file must hold exactly as many indexes as SchemaIndexes lists. If the
    // query returned no rows, value(0).value(0) would give an invalid QVariant and fail the
    // comparison rather than crash.
    EXPECT_EQ(upgraded->query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'")).value(0).value(0),
              QVariant(qint64(SchemaIndexes().size())));
}

// Only the engine's own blanks are evened out when definitions are
// compared: a definition laid out with other blanks is the same, one with an
// ideographic space (to the engine part of a column's name) or another word
// is another.
TEST(SchemaDefinitions, OnlyTheEnginesBlanksAreLaidOutFreely)
{
    // Each case replaces from with to in the stored checkinfo definition; same tells whether
    // SchemaProblem must still accept it. Tab, CR, LF, form feed and repeated or trailing spaces
    // are engine whitespace; the ideographic space is not.
    const struct {
        const char* from;
        const char* to;
        bool same;
    } cases[] = {
        {"备注 TEXT,", "备注\tTEXT ,\r\n", true},
        {"CREATE TABLE checkinfo (", "CREATE  TABLE checkinfo(\f", true},
        {"金额 REAL", "金额　REAL", false},
        {"金额 REAL", "金额 REAL ", true},
        {"序号 INTEGER PRIMARY KEY AUTOINCREMENT", "序号 INTEGER PRIMARY  KEY AUTOINCREMENT", true},
        {"存根收款人 TEXT", "存根 收款人 TEXT", false}, // the column 存根 of the type 收款人 TEXT
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        TempProgramDir home;
        // writable_schema lets the test rewrite the CREATE text stored in sqlite_master directly.
        // The edit is read back when the file is opened again below.
        home.db().execute(QStringLiteral("PRAGMA writable_schema = ON"));
        home.db().execute(QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, ?, ?) WHERE name = 'checkinfo'"),
                          {QString::fromUtf8(c.from), QString::fromUtf8(c.to)});
        QString problem;
        try {
            // A new DbConnection reads the edited definition, opened with the key the directory
            // created the file with.
            problem = SchemaProblem(*DbConnection::open(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey)));
        } catch (const DbError& e) {
            problem = e.description(); // a text the engine cannot read at all
        }
        // An empty problem means the definition was judged the same. Any text, whether from
        // SchemaProblem or from a DbError while opening, means it was judged different.
        EXPECT_EQ(problem.isEmpty(), c.same) << problem.toStdString();
    }
}

} // namespace
