// Running queries: the rows, count and total each filter finds for every
// kind, the grid layouts, and the messages and refusals.
#include "QueryWindowFixture.h"

#include "platform/forms/Twips.h"
#include "platform/services/MsgBox.h"

#include <optional>

namespace query_test {
namespace {

// These are the low and high texts as typed into a pair of boxes; an empty text sets no bound.
struct Range {
    QString low;
    QString high;
};

// What the operator ticks and types; an absent part stays unticked.
struct Filter {
    // An empty bank string still ticks the box, and it matches only records whose bank is empty.
    std::optional<QString> bank;
    std::optional<std::pair<QDate, QDate>> dates;
    std::optional<Range> amounts;
    std::optional<QString> op;
    std::optional<Range> numbers;
};

struct QueryCase {
    const char* name;
    Filter filter;
    QStringList keys; // 序号 of the rows found, in grid order
    // The total as shown, with two decimals. Endorsement kinds show 0.00 instead.
    QString total;
};

const QString kBig = QString::number(kBigKey);

// Every fixture date falls in 2024, so the cases give only the month and day.
QDate Day(int month, int day) { return QDate(2024, month, day); }

const QList<QueryCase>& Cases()
{
    // Each case runs against every kind. Number bounds compare as texts, so they pick records by
    // string order rather than by value. A percent sign matches literally, the operator must match
    // whole in any letter case, and reversed dates find nothing.
    static const QList<QueryCase> cases = {
        {"no condition", {}, {"1", "2", "3", "4", kBig}, "1234918.50"},
        {"bank", {.bank = "中国建设银行"}, {"1", kBig}, "100.19"},
        {"bank in another letter case", {.bank = "icbc中国工商银行"}, {"2"}, "250.50"},
        {"empty bank", {.bank = ""}, {"3"}, "0.00"},
        {"bank with a quote", {.bank = "农业银行'东城"}, {"4"}, "1234567.81"},
        {"a percent sign is no pattern", {.bank = "%"}, {}, "0.00"},
        {"dates on one day", {.dates = {{Day(3, 6), Day(3, 6)}}}, {"2", "3"}, "250.50"},
        {"dates reversed", {.dates = {{Day(3, 10), Day(3, 5)}}}, {}, "0.00"},
        {"date range", {.dates = {{Day(3, 5), Day(3, 10)}}}, {"1", "2", "3", "4"}, "1234918.31"},
        {"lowest amount only", {.amounts = Range{"250.5", ""}}, {"2", "4"}, "1234818.31"},
        {"highest amount with blanks", {.amounts = Range{"", " 100 "}}, {"1", kBig}, "100.19"},
        {"amounts with exponents", {.amounts = Range{"1e2", "1E2"}}, {"1"}, "100.00"},
        {"amount ticked, both empty", {.amounts = Range{"", ""}}, {"1", "2", "3", "4", kBig}, "1234918.50"},
        {"numbers 10 to 10", {.numbers = Range{"10", "10"}}, {"2"}, "250.50"},
        {"numbers from 10 as texts", {.numbers = Range{"10", ""}}, {"1", "2", "3", "4"}, "1234918.31"},
        {"numbers up to 10 as texts", {.numbers = Range{"", "10"}}, {"2", kBig}, "250.69"},
        {"operator in another letter case", {.op = "ADMIN"}, {"1", "2"}, "350.50"},
        {"operator with a percent sign", {.op = "zhang%"}, {"4"}, "1234567.81"},
        {"operator is no prefix", {.op = "zhang"}, {}, "0.00"},
        {"everything at once",
         {.bank = "中国建设银行",
          .dates = {{Day(3, 1), Day(3, 31)}},
          .amounts = Range{"50", "150"},
          .op = "ADMIN",
          .numbers = Range{"9", "9"}},
         {"1"},
         "100.00"},
    };
    return cases;
}

// Amounts ticked with both boxes empty impose no condition, whereas any numbers range counts, even
// an empty one; this predicts which cases an endorsement refuses.
bool UsesAmountsOrNumbers(const Filter& f)
{
    return (f.amounts && !(f.amounts->low.isEmpty() && f.amounts->high.isEmpty())) || f.numbers.has_value();
}

class QueryRun : public QueryWindowTest {
protected:
    void setTick(const char* name, bool ticked)
    {
        // A nonzero value means ticked. The box is clicked only when it disagrees, since a click
        // toggles it.
        if ((check(name)->value() != 0) != ticked)
            Click(check(name));
    }
    void apply(const Filter& f)
    {
        setTick("Chk_Bank", f.bank.has_value());
        // The text is written even when the box is unticked, so a value from the previous case
        // never lingers.
        retype(combo("Cmb_Bank"), f.bank.value_or(QString()));
        setTick("Chk_Date", f.dates.has_value());
        // Without dates the pickers keep their earlier values, and their box stays unticked.
        if (f.dates) {
            picker("DTPicker1")->setValue(f.dates->first);
            picker("DTPicker2")->setValue(f.dates->second);
        }
        setTick("Chk_Money", f.amounts.has_value());
        setText("Txt_Money1", f.amounts ? f.amounts->low : QString());
        setText("Txt_Money2", f.amounts ? f.amounts->high : QString());
        setTick("Chk_Operator", f.op.has_value());
        retype(combo("Cmb_Operator"), f.op.value_or(QString()));
        setTick("Chk_Code", f.numbers.has_value());
        setText("Txt_Code1", f.numbers ? f.numbers->low : QString());
        setText("Txt_Code2", f.numbers ? f.numbers->high : QString());
        // Messages caused while ticking and typing are dropped, so the checks after query() see
        // only what the query showed.
        dir.boxes.clear();
    }
    // The amount and number boxes may be switched off; their text still counts.
    void setText(const char* name, const QString& text) { box(name)->setText(text); }

    // The state a refused statement leaves.
    void expectRefused(const QString& kind, const QString& messageStart)
    {
        ASSERT_EQ(dir.boxes.shown().size(), 1);
        EXPECT_TRUE(dir.boxes.shown()[0].text.startsWith(messageStart)) << dir.boxes.texts()[0].toStdString();
        EXPECT_EQ(dir.boxes.shown()[0].title, AppTitle());
        // A refusal leaves the kind's header over blank rows, an empty count and total, no result
        // and no chosen record.
        EXPECT_EQ(header(), FindRecordKind(kind)->columns);
        for (const QStringList& row : body())
            EXPECT_EQ(row.join(QString()), QString());
        EXPECT_EQ(records(), QString());
        EXPECT_EQ(sum(), QString());
        EXPECT_EQ(window->result(), nullptr);
        EXPECT_EQ(window->selectedRecord().key, 0);
    }
};

// The shared cases run once for each of the four kinds.
class QueryEveryKind : public QueryRun, public ::testing::WithParamInterface<QString> {};

TEST_P(QueryEveryKind, EachFilterFindsItsRowsCountAndTotal)
{
    const QString kind = GetParam();
    const bool endorsement = kind == kEndorsement;
    open();
    setKind(kind);
    for (const QueryCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        apply(c.filter);
        query();
        // Endorsement records have no amount or number columns, so any case that sets such a
        // condition is refused instead of run.
        if (endorsement && UsesAmountsOrNumbers(c.filter)) {
            expectRefused(kind, QStringLiteral("查询错误："));
            continue;
        }
        EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
        EXPECT_EQ(records(), QString::number(c.keys.size()));
        // With no amounts, the endorsement total is always 0.00.
        EXPECT_EQ(sum(), endorsement ? QStringLiteral("0.00") : c.total);
        if (!c.keys.isEmpty())
            EXPECT_EQ(keys(), c.keys);
        else
            EXPECT_EQ(window->resultCount(), 0);
        EXPECT_EQ(header(), FindRecordKind(kind)->columns);
    }
}

// Test names use the index, because gtest parameter names may hold only ASCII letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, QueryEveryKind, ::testing::Values(kCheque, kSlip, kVoucher, kEndorsement),
                         [](const auto& info) { return std::to_string(info.index); });

// What a cell of a fixture record shows.
QString Expected(const QString& column, const Record& r)
{
    if (column == QStringLiteral("序号"))
        return QString::number(r.key);
    if (column == QStringLiteral("开户银行"))
        return r.bank;
    if (column == QStringLiteral("日期"))
        return r.date;
    if (column == QStringLiteral("操作员"))
        return r.op;
    if (column == QStringLiteral("号码"))
        return r.number;
    // Amounts print with up to 15 significant digits, so 100.00 shows as 100 and 250.50 as 250.5;
    // a Null amount gives an empty cell.
    if (column == QStringLiteral("金额"))
        return r.amount.isNull() ? QString() : QString::number(r.amount.toDouble(), 'g', 15);
    // Any other column is expected to hold its name, a dash and the record's key.
    return column + QLatin1Char('-') + QString::number(r.key);
}

TEST_F(QueryRun, EachKindsGridCellByCell)
{
    open();
    for (const Layout& layout : TypedLayouts()) {
        SCOPED_TRACE(layout.kind.toStdString());
        setKind(layout.kind);
        query();
        ASSERT_EQ(grid()->cols(), layout.header.size());
        EXPECT_EQ(header(), layout.header);
        const QList<QStringList> rows = body();
        ASSERT_EQ(rows.size(), SharedRecords().size());
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < layout.header.size(); ++c)
                EXPECT_EQ(rows[r][c], Expected(layout.header[c], SharedRecords()[r])) << "row " << r + 1 << " col " << c;
        }
        for (int c = 0; c < layout.header.size(); ++c) {
            EXPECT_EQ(grid()->colAlignment(c), Qt::AlignCenter);
            // Every column is centred and 1200 twips wide, converted to screen pixels.
            EXPECT_EQ(grid()->columnWidth(c), TwipsToPixels(1200));
        }
    }
    setKind(kCheque);
    query();
    EXPECT_EQ(body()[0][8], QStringLiteral("100"));
    EXPECT_EQ(body()[1][8], QStringLiteral("250.5"));
    EXPECT_EQ(body()[2][8], QString()) << "Null shows an empty cell";
}

TEST_F(QueryRun, TotalsAreAddedInWholeCents)
{
    // Index 1 of the printed tables is used together with kSlip below.
    const TableColumns& slip = PrintedRecordTables()[1];
    // The total is kept in whole cents: 10 + 20 + 30 = 60. The Null amount adds nothing but is
    // still counted.
    InsertRecord(dir.db(), slip, {11, "合计银行", "20240305", "admin", "1", 0.10});
    InsertRecord(dir.db(), slip, {12, "合计银行", "20240305", "admin", "2", 0.20});
    InsertRecord(dir.db(), slip, {13, "合计银行", "20240305", "admin", "3", 0.30});
    InsertRecord(dir.db(), slip, {14, "合计银行", "20240305", "admin", "4", QVariant()});
    // 10 - 60 gives -50 cents, which shows as -0.50.
    InsertRecord(dir.db(), slip, {15, "负数银行", "20240305", "admin", "5", 0.10});
    InsertRecord(dir.db(), slip, {16, "负数银行", "20240305", "admin", "6", -0.60});
    open();
    setKind(kSlip);
    apply({.bank = "合计银行"});
    query();
    EXPECT_EQ(records(), QStringLiteral("4")) << "a Null amount is counted";
    EXPECT_EQ(sum(), QStringLiteral("0.60"));
    EXPECT_EQ(window->amountTotalCents(), 60);
    apply({.bank = "负数银行"});
    query();
    EXPECT_EQ(sum(), QStringLiteral("-0.50"));
}

TEST_F(QueryRun, AnEmptyKindIsRefusedAndAKindOfNoTableFindsNothing)
{
    open();
    query();
    ASSERT_EQ(grid()->rows(), 6);
    // An empty kind is refused before any statement runs. The grid keeps its six rows, but every
    // cell, header included, is blanked and focus goes to the kind box.
    setKind(QString());
    query();
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("支票名称不能为空，请重输！")});
    EXPECT_EQ(dir.boxes.shown()[0].title, kTitle);
    EXPECT_TRUE(combo("Cmb_BillName")->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(records(), QString());
    EXPECT_EQ(sum(), QString());
    EXPECT_EQ(grid()->rows(), 6);
    EXPECT_EQ(header().join(QString()), QString()) << "the grid is cleared, the header too";

    dir.boxes.clear();
    // With a trailing space the kind is named wrongly, which gives no message, a count of 0 and a
    // total of 0.00 over a blank grid.
    setKind(QStringLiteral("支票 "));
    query();
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
    EXPECT_EQ(records(), QStringLiteral("0"));
    EXPECT_EQ(sum(), QStringLiteral("0.00"));
    EXPECT_EQ(grid()->rows(), 6);
    EXPECT_EQ(header().join(QString()), QString());
    EXPECT_EQ(keys().join(QString()), QString());
}

TEST_F(QueryRun, ANewQueryThatFindsNothingKeepsTheBlankRowsBelowTheHeader)
{
    open();
    query();
    ASSERT_EQ(records(), QStringLiteral("5"));
    apply({.bank = "无此银行"});
    query();
    EXPECT_EQ(records(), QStringLiteral("0"));
    EXPECT_EQ(sum(), QStringLiteral("0.00"));
    EXPECT_EQ(grid()->rows(), 6);
    EXPECT_EQ(header(), FindRecordKind(kCheque)->columns);
    // The five earlier record rows become blank rows; the row count does not shrink.
    EXPECT_EQ(keys(), QStringList(5, QString()));
}

TEST_F(QueryRun, AnAmountThatIsNoNumberIsRefusedBeforeTheDatabase)
{
    open();
    query();
    tick("Chk_Money");
    // The text 12a fails the numeric check before any statement reaches the database, and the
    // message quotes it.
    Type(box("Txt_Money1"), QStringLiteral("12a"));
    dir.boxes.clear();
    query();
    expectRefused(kCheque, QStringLiteral("查询错误：金额不是数字：12a"));
    EXPECT_EQ(dir.boxes.texts()[0], QStringLiteral("查询错误：金额不是数字：12a"));

    // A minus sign is a number; an emptied box admits no condition.
    retype(box("Txt_Money1")->editWidget(), QStringLiteral("-5"));
    dir.boxes.clear();
    query();
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
    EXPECT_EQ(keys(), (QStringList{"1", "2", "4", kBig})) << "a Null amount meets no bound";
    // Emptying the only filled box leaves the amount ticked but with no condition, so all five
    // records come back.
    Erase(box("Txt_Money1")->editWidget());
    dir.boxes.clear();
    query();
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
    EXPECT_EQ(records(), QStringLiteral("5"));
}

// A ticked condition on a column the kind's records lack is refused in the
// window's own words, as typed by the operator: the amount or number first,
// then the kind.
TEST_F(QueryRun, AConditionOnAColumnTheKindLacksIsRefusedInChinese)
{
    struct Case {
        const char* name;
        QStringList amounts; // lowest, highest
        QStringList numbers;
        QString message;
    };
    const QString noAmount = QStringLiteral("查询错误：支票背书记录没有金额一项");
    const QString noNumber = QStringLiteral("查询错误：支票背书记录没有号码一项");
    const QList<Case> cases = {
        {"lowest amount", {"100", ""}, {}, noAmount},
        {"highest amount", {"", "100"}, {}, noAmount},
        {"an amount that is no number", {"12a", ""}, {}, noAmount},
        {"lowest number", {}, {"10", ""}, noNumber},
        {"highest number", {}, {"", "10"}, noNumber},
        {"amount and number: the amount's column first", {"1", "2"}, {"10", "20"}, noAmount},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setKind(kCheque);
        apply({});
        // The boxes are filled while the cheque kind has them enabled. Switching to endorsement
        // then disables the amount box without clearing it or unticking it.
        if (!c.amounts.isEmpty()) {
            retype(box("Txt_Money1")->editWidget(), c.amounts[0]);
            retype(box("Txt_Money2")->editWidget(), c.amounts[1]);
            tick("Chk_Money");
        }
        if (!c.numbers.isEmpty()) {
            retype(box("Txt_Code1")->editWidget(), c.numbers[0]);
            retype(box("Txt_Code2")->editWidget(), c.numbers[1]);
            tick("Chk_Code");
        }
        setKind(kEndorsement);
        // The box is disabled, so the refusal comes from a condition that is still ticked on a
        // disabled box.
        ASSERT_FALSE(box("Txt_Money1")->isEnabled());
        dir.boxes.clear();
        query();
        expectRefused(kEndorsement, c.message);
        EXPECT_EQ(dir.boxes.texts(), QStringList{c.message});
    }

    // Ticked with both boxes empty, the amount admits no condition.
    setKind(kCheque);
    // Both boxes are ticked but empty, so there is no condition, and the endorsement query runs
    // and finds all five records.
    apply({.amounts = Range{"", ""}});
    setKind(kEndorsement);
    query();
    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(records(), QStringLiteral("5"));
}

TEST_F(QueryRun, AMissingTableIsARefusedStatement)
{
    // Dropping the voucher table makes the statement itself fail, and the database error naming
    // the table follows the prefix.
    dir.db().execute("DROP TABLE TelCredenceInfo");
    open();
    setKind(kVoucher);
    query();
    expectRefused(kVoucher, QStringLiteral("查询错误："));
    EXPECT_TRUE(dir.boxes.texts()[0].contains(QStringLiteral("TelCredenceInfo")));
}

TEST_F(QueryRun, ATableWithoutOneOfTheKindsColumnsIsARefusedStatement)
{
    dir.db().execute("DROP TABLE CheckBookInfo");
    // The rebuilt table lacks 支票类型, a column the endorsement kind selects, so the error names it.
    dir.db().execute("CREATE TABLE CheckBookInfo (开户银行 TEXT, 日期 TEXT, 操作员 TEXT, 序号 INTEGER PRIMARY KEY)");
    open();
    setKind(kEndorsement);
    query();
    expectRefused(kEndorsement, QStringLiteral("查询错误："));
    EXPECT_TRUE(dir.boxes.texts()[0].contains(QStringLiteral("支票类型")));
}

TEST_F(QueryRun, EveryQueryTakesTheBoxesAsTheyAreThen)
{
    open();
    apply({.op = "li"});
    query();
    EXPECT_EQ(keys(), (QStringList{"3", kBig}));
    apply({});
    // The operator box is unticked, so its text is ignored; each query reads the tick and the text
    // as they are when it runs.
    retype(combo("Cmb_Operator"), QStringLiteral("li")); // typed, not ticked
    query();
    EXPECT_EQ(records(), QStringLiteral("5"));
}

} // namespace
} // namespace query_test
