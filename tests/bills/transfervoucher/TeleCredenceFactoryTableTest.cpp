// The transfer voucher's descriptor and its two factory layout sets: every
// cell of both tables against the tables as the forms' layouts are written
// down for the printer-type list and for the "建设银行" button, the facts a
// correct table satisfies, and what the engine stores from each set.
#include "TeleCredenceWindowFixture.h"

#include "bills/common/TemplateEngine.h"
#include "bills/transfervoucher/TeleCredenceFactoryLayout.h"

namespace voucher_test {
namespace {

// Column name, then one value per printer-and-feed type in the order
// 针式_横向靠左, 针式_纵向靠左, 激光_纵向居中, 激光_纵向靠左, 激光_纵向靠右,
// 喷墨_纵向居中, 喷墨_纵向靠左, 喷墨_纵向靠右.
const char* const kPrinterTypeTable = R"(
整体与上                   0      0      0      0      0      0      0      0
整体与左                   0      0      0      0      0      0      0      0
普通与上                 9.7  138.6     94    9.7    175  144.3   63.3  225.3
普通与左                10.8  111.5    154    154    154    190    190    190
加急与上                 9.7  138.6     94    9.7    175  144.3   63.3  225.3
加急与左                  29  100.6    171    171    171  171.8  171.8  171.8
日期与上                 9.7  138.6     90    9.7    171  144.3   63.3  225.3
年与左                    90     64  231.7  231.7  231.7   92.5   92.5   92.5
月与左                   105     55  247.5  247.5  247.5   77.5   77.5   77.5
日与左                 118.7   46.8  261.5  261.5  261.5   63.8   63.8   63.8
汇款人全称与上            16  134.8     97     16    178  136.3   55.3  217.3
汇款人全称与左            33     99    177    177    177  157.5  157.5  157.5
汇款人全称字体大小        10     10     10     10     10     10     10     10
汇款人全称每行字数        20     20     20     20     20     20     20     20
汇款人帐号与上          22.9  130.7    104   22.9    185  129.5   48.5  210.5
汇款人帐号与左            33     99    177    177    177  157.5  157.5  157.5
汇出地点省与上          29.7  126.6    111   29.7    192  122.7   41.7  203.7
汇出地点省与左            33     99    177    177    177  157.5  157.5  157.5
汇出地点县与上          29.7  126.6    111   29.7    192  122.7   41.7  203.7
汇出地点县与左            55     85    200    200    200  137.5  137.5  137.5
汇出地点县字体大小        10     10     10     10     10     10     10     10
汇出地点县每行字数         8      8      8      8      8      8      8      8
汇出银行名称与上        36.2  122.7    118   36.2    199    116     35    197
汇出银行名称与左          33     99    177    177    177  157.5  157.5  157.5
汇出银行名称字体大小      10     10     10     10     10     10     10     10
汇出银行名称每行字数      20     20     20     20     20     20     20     20
收款人全称与上            16  134.8     97     16    178  136.3   55.3  217.3
收款人全称与左         124.5     44    269    269    269   65.8   65.8   65.8
收款人全称字体大小        10     10     10     10     10     10     10     10
收款人全称每行字数        20     20     20     20     20     20     20     20
收款人帐号与上          22.9  130.7    104   22.9    185  129.5   48.5  210.5
收款人帐号与左         124.5     44    269    269    269   65.8   65.8   65.8
汇入地点省与上          29.7  126.6    111   29.7    192  122.7   41.7  203.7
汇入地点省与左         124.5     44    269    269    269   65.8   65.8   65.8
汇入地点县与上          29.7  126.6    111   29.7    192  122.7   41.7  203.7
汇入地点县与左           146   30.4    292    292    292   51.5   51.5   51.5
汇入地点县字体大小        10     10     10     10     10     10     10     10
汇入地点县每行字数        20     20     20     20     20     20     20     20
汇入银行名称与上        36.2  122.7    118   36.2    199    116     35    197
汇入银行名称与左       124.5     44    268    268    268   65.8   65.8   65.8
汇入银行名称字体大小      10     10     10     10     10     10     10     10
汇入银行名称每行字数      20     20     20     20     20     20     20     20
人民币大写与上            45  117.4    126     45    207  105.7   24.7  186.7
人民币大写与左          32.5   98.5    177    177    177  168.3  168.3  168.3
人民币大写字体大小        12     12     12     12     12     12     12     12
人民币大写每行字数        22     22     22     22     22     22     22     22
人民币小写与上          48.7  115.2    130   48.7    211    104     23    185
人民币小写与左         186.7      6  331.5  331.5  331.5   16.3   16.3   16.3
人民币小写间距           5.2    3.1    5.2    5.2    5.2   5.16   5.16   5.16
支付密码与上              55  111.4    136     55    217   96.3   15.3  177.3
支付密码与左             117     48    262    262    262   73.3   73.3   73.3
附加信息及用途与上        67  104.4    148     67    229     84      3    165
附加信息及用途与左       101     58    247    247    247     70     70     70)";

// Column name, then one value per branch of the "建设银行" button in the
// order 激光_纵向居中, 针式_纵向靠左, 针式_横向靠左, 喷墨_纵向靠右, 激光_纵向靠左.
const char* const kBankTable = R"(
整体与上                   0      0      0      0      0
整体与左                   0      0      0      0      0
普通与上                  85  138.6   20.5  225.3   20.5
普通与左                 174  111.5     46    190    174
加急与上                  85  138.6   20.5  225.3   20.5
加急与左                 215  100.6   86.5  171.8    215
日期与上                  79  138.6     13  225.3     13
年与左                   204     64     75   92.5    204
月与左                   218     55     90   77.5    218
日与左                 227.8   46.8    100   63.8  227.8
汇款人全称与上            90  134.8     26  217.3     26
汇款人全称与左           172     99   42.5  157.5    172
汇款人全称字体大小        10     10     10     10     10
汇款人全称每行字数        20     20     20     20     20
汇款人帐号与上          96.5  130.7     32  210.5   96.5
汇款人帐号与左           172     99   42.5  157.5    172
汇出地点省与上         101.5  126.6   37.5  203.7  101.5
汇出地点省与左           172     99   42.5  157.5    172
汇出地点县与上         101.5  126.6   37.5  203.7  101.5
汇出地点县与左           194     85     76  137.5    194
汇出地点县字体大小        10     10     10     10     10
汇出地点县每行字数         8      8      8      8      8
汇出银行名称与上       101.5  122.7   37.5    197  101.5
汇出银行名称与左         172     99   42.5  157.5    172
汇出银行名称字体大小      10     10     10     10     10
汇出银行名称每行字数      20     20     20     20     20
收款人全称与上            90  134.8     26  217.3     90
收款人全称与左           272     44    143   65.8    272
收款人全称字体大小        10     10     10     10     10
收款人全称每行字数        20     20     20     20     20
收款人帐号与上          96.5  130.7     32  210.5   96.5
收款人帐号与左           272     44    143   65.8    272
汇入地点省与上         101.5  126.6   37.5  203.7  101.5
汇入地点省与左           272     44    143   65.8    272
汇入地点县与上         101.5  126.6   37.5  203.7  101.5
汇入地点县与左           294   30.4    165   51.5    294
汇入地点县字体大小        10     10     10     10     10
汇入地点县每行字数        20     20     20     20     20
汇入银行名称与上       101.5  122.7   37.5    197  101.5
汇入银行名称与左         272     44    143   65.8    272
汇入银行名称字体大小      10     10     10     10     10
汇入银行名称每行字数      20     20     20     20     20
人民币大写与上           110  117.4     45  186.7    110
人民币大写与左           166   98.5     38  168.3    166
人民币大写字体大小        12     12     12     12     12
人民币大写每行字数        22     22     22     22     22
人民币小写与上           114  115.2   49.5    185    114
人民币小写与左         327.4      6    199   16.3  327.4
人民币小写间距           4.7    3.1    4.7   5.16    4.7
支付密码与上             120  111.4     55  177.3    120
支付密码与左             252     48    117   73.3    252
附加信息及用途与上       126  104.4     62    165    126
附加信息及用途与左       259     58    128     70    259)";

struct TypedRow {
    QString column;
    QList<double> values;
};

QList<TypedRow> Parse(const char* table)
{
    QList<TypedRow> rows;
    for (const QString& line : QString::fromUtf8(table).split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(' ', Qt::SkipEmptyParts);
        TypedRow row{cells.first(), {}};
        for (const QString& cell : cells.mid(1))
            row.values << cell.toDouble();
        rows << row;
    }
    return rows;
}

// Every cell of a table of rows against the typed table; both sets write
// the 53 columns in the same order.
template <class Rows>
void ExpectCells(const Rows& rows, const char* table)
{
    // These asserts stop the test before any indexing if either side does not hold exactly 53
    // rows. The rows' size is compared as unsigned to match its container's size type.
    const QList<TypedRow> typed = Parse(table);
    ASSERT_EQ(typed.size(), 53);
    ASSERT_EQ(rows.size(), 53u);
    for (int r = 0; r < 53; ++r) {
        SCOPED_TRACE(typed[r].column.toStdString());
        EXPECT_EQ(rows[r].column, typed[r].column);
        // For the printer-type table this repeats the line above. For the bank table it ties the
        // bank rows to the factory rows' column order, row for row.
        EXPECT_EQ(rows[r].column, TeleCredenceFactoryRows()[r].column);
        // The printer-type rows carry 8 values and the bank rows 5. Asserting the count first
        // keeps the loop below from reading past the shorter list.
        ASSERT_EQ(size_t(typed[r].values.size()), rows[r].values.size());
        for (size_t v = 0; v < rows[r].values.size(); ++v)
            EXPECT_EQ(rows[r].values[v], typed[r].values[int(v)]) << "value " << v + 1;
    }
}

TEST(TeleCredenceFactoryTable, EveryCellOfThePrinterTypeLayouts)
{
    ExpectCells(TeleCredenceFactoryRows(), kPrinterTypeTable);
}

TEST(TeleCredenceFactoryTable, EveryCellOfTheConstructionBankLayouts)
{
    ExpectCells(TeleCredenceBankRows(), kBankTable);
}

// The facts of the printer-type table.
TEST(TeleCredenceFactoryTable, FactsOfThePrinterTypeLayouts)
{
    // Maps each column name to a copy of its eight values. QMap's operator[] inserts a zero array
    // for an unknown name, so a misspelt name below would compare zeros rather than fail to look
    // up.
    QMap<QString, std::array<double, 8>> v;
    for (const auto& row : TeleCredenceFactoryRows())
        v.insert(row.column, row.values);
    // Index t follows the table's column order, from 针式_横向靠左 at 0 to 喷墨_纵向靠右 at 7. The trace
    // reports t+1 to match the comments' counting.
    for (int t = 0; t < 8; ++t) {
        SCOPED_TRACE(t + 1);
        EXPECT_EQ(v["整体与上"][t], 0);
        EXPECT_EQ(v["整体与左"][t], 0);
        // The payer's and payee's blocks share each top. For example, 汇款人全称与上 and 收款人全称与上 are both
        // 16 in the first column.
        EXPECT_EQ(v["汇款人全称与上"][t], v["收款人全称与上"][t]);
        EXPECT_EQ(v["汇款人帐号与上"][t], v["收款人帐号与上"][t]);
        EXPECT_EQ(v["汇出银行名称与上"][t], v["汇入银行名称与上"][t]);
        for (const char* place : {"汇出地点县与上", "汇入地点省与上", "汇入地点县与上"})
            EXPECT_EQ(v[place][t], v["汇出地点省与上"][t]);
        // Urgent and normal ticks sit on one line. In the fifth column both 加急与上 and 普通与上 are 175.
        EXPECT_EQ(v["加急与上"][t], v["普通与上"][t]);
        for (const char* left : {"汇款人帐号与左", "汇出地点省与左", "汇出银行名称与左"})
            EXPECT_EQ(v[left][t], v["汇款人全称与左"][t]);
        for (const char* left : {"收款人帐号与左", "汇入地点省与左"})
            EXPECT_EQ(v[left][t], v["收款人全称与左"][t]);
        EXPECT_EQ(v["汇出地点县每行字数"][t], 8);
        EXPECT_EQ(v["人民币大写每行字数"][t], 22);
        EXPECT_EQ(v["人民币大写字体大小"][t], 12);
    }
    // Laser types share their left offsets; 激光_纵向靠左 takes the tops of
    // 针式_横向靠左, 激光_纵向靠右 those of 激光_纵向居中 plus 81; ink-jet
    // tops step by 81.
    for (const auto& row : TeleCredenceFactoryRows()) {
        SCOPED_TRACE(row.column.toStdString());
        // Only offset rows are checked here. Font sizes, per-line counts and the 间距 row end in
        // neither suffix and are skipped. For 普通与左, the laser columns 2–4 are all 154 and the
        // ink-jet columns 5–7 are all 190.
        if (row.column.endsWith(QStringLiteral("与左"))) {
            EXPECT_EQ(row.values[3], row.values[2]);
            EXPECT_EQ(row.values[4], row.values[2]);
            EXPECT_EQ(row.values[5], row.values[7]);
            EXPECT_EQ(row.values[6], row.values[7]);
        } else if (row.column.endsWith(QStringLiteral("与上")) && !row.column.startsWith(QStringLiteral("整体"))) {
            EXPECT_EQ(row.values[3], row.values[0]);
            // EXPECT_NEAR is used because a binary sum such as 63.3 + 81 need not equal the
            // literal 144.3 exactly.
            EXPECT_NEAR(row.values[4], row.values[2] + 81, 1e-9);
            EXPECT_NEAR(row.values[5], row.values[6] + 81, 1e-9);
            EXPECT_NEAR(row.values[7], row.values[6] + 162, 1e-9);
        }
    }
}

TEST(TeleCredenceKindTest, DescriptorOfTheVoucher)
{
    const TemplateKind& k = TeleCredenceKind();
    EXPECT_EQ(k.table, QStringLiteral("TelCredence"));
    EXPECT_EQ(k.keyColumn, QStringLiteral("开户银行"));
    EXPECT_FALSE(k.keyHasType);
    EXPECT_EQ(k.startNumberColumn, QStringLiteral("起始编号"));
    EXPECT_EQ(k.usedCountColumn, QStringLiteral("已用张数"));
    EXPECT_EQ(k.wholeTopColumn, QStringLiteral("整体与上"));
    EXPECT_EQ(k.wholeLeftColumn, QStringLiteral("整体与左"));
    EXPECT_EQ(k.motherTemplateKey, kMother);
    EXPECT_EQ(k.boxTitle, kBoxTitle);
    EXPECT_EQ(k.feedPictureStem, QStringLiteral("Telprint"));
    EXPECT_EQ(k.printerTypes, (QStringList{"激光打印机_纵向居中进纸", "激光打印机_纵向靠左进纸",
                                           "激光打印机_纵向靠右进纸", "喷墨打印机_纵向居中进纸",
                                           "喷墨打印机_纵向靠左进纸", "喷墨打印机_纵向靠右进纸"}));
    EXPECT_EQ(k.fields.size(), 19);
    EXPECT_EQ(k.factoryLayouts.size(), 8);
    // Every column a factory layout writes is a column of the table.
    const auto columns = TempProgramDir().db().query("PRAGMA table_info(TelCredence)");
    QStringList names;
    for (const auto& c : columns)
        names << c.value(1).toString();
    EXPECT_EQ(names.size(), 58);
    for (const QString& column : k.factoryColumns)
        EXPECT_TRUE(names.contains(column)) << column.toStdString();
    // The feed pictures by type.
    const char* suffixes[] = {"HL", "ZL", "ZM", "ZL", "ZR", "ZM", "ZL", "ZR"};
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(k.factoryLayouts[t].feedSuffix, QString::fromLatin1(suffixes[t]));
}

using TeleCredenceLayoutSets = VoucherWindowTest;

// The mother template as the database tool writes it.
TEST_F(TeleCredenceLayoutSets, TheMotherTemplateHoldsTheDotMatrixLayout)
{
    // The fixture seeds only the mother template. Its stored 打印机类型 is the dot-matrix landscape
    // type, so every number must match column 0 of the printer-type table.
    ASSERT_EQ(allKeys(), QStringList{kMother});
    EXPECT_EQ(stored(kMother, "状态"), QStringLiteral("1"));
    EXPECT_EQ(stored(kMother, "打印机类型"), QStringLiteral("针式打印机_横向靠左进纸"));
    EXPECT_EQ(stored(kMother, "起始编号"), QStringLiteral("00000000"));
    EXPECT_EQ(stored(kMother, "已用张数"), QStringLiteral("0"));
    for (const auto& row : TeleCredenceFactoryRows())
        EXPECT_EQ(storedNumber(kMother, row.column), row.values[0]) << row.column.toStdString();
}

// Each set written by the engine: the type, every value, and for the
// button's fifth branch the centred laser type in the end.
TEST_F(TeleCredenceLayoutSets, EachSetWritesItsValuesAndItsFinalType)
{
    // Open must leave a current template, which the fixture's mother row provides.
    // ApplyPrinterDefaults writes into that current row.
    TemplateEngine engine(TeleCredenceKind(), dir.path());
    engine.Open();
    ASSERT_TRUE(engine.HasCurrent());
    const auto& branches = TeleCredenceBankBranches();
    for (size_t b = 0; b < branches.size(); ++b) {
        SCOPED_TRACE(branches[b].listText.toStdString());
        // Each branch first puts 3 into the whole-top offset. The loop below expects the bank
        // set's 0 there, so this proves that applying a set overwrites even the whole-top offset,
        // not just the field columns.
        engine.WriteValue("整体与上", 3);
        ASSERT_EQ(engine.ApplyPrinterDefaults(branches[b].listText, TeleCredenceBankLayouts()).status,
                  TemplateStatus::Done);
        // The stored type is the branch's own storedType, which can differ from the text shown in
        // its list. The fifth branch shows 激光_纵向靠左 but ends with the centred laser type.
        EXPECT_EQ(stored(kMother, "打印机类型"), branches[b].storedType);
        for (const auto& row : TeleCredenceBankRows())
            EXPECT_EQ(storedNumber(kMother, row.column), row.values[b]) << row.column.toStdString();
        // The branches and the bank layouts are indexed alike. The engine's picture path for
        // layout b must name that branch's Telprint suffix as a .jpg file.
        EXPECT_TRUE(engine.FeedIllustration(TeleCredenceBankLayouts()[int(b)])
                        .endsWith(QStringLiteral("Telprint_") + branches[b].feedSuffix + QStringLiteral(".jpg")));
    }
    EXPECT_EQ(branches[4].storedType, QStringLiteral("激光打印机_纵向居中进纸"));

    // A type the set lacks is stored alone; the layout stays.
    const double before = storedNumber(kMother, "普通与左");
    // The first type is absent from the bank set. The second is the centred laser type with a
    // trailing space, so the lookup takes no trimmed match. Each type is still stored verbatim
    // while every layout value stays put.
    for (const QString& type : {QStringLiteral("喷墨打印机_纵向居中进纸"), QStringLiteral("激光打印机_纵向居中进纸 "),
                                QString()}) {
        ASSERT_EQ(engine.ApplyPrinterDefaults(type, TeleCredenceBankLayouts()).status, TemplateStatus::Done);
        EXPECT_EQ(stored(kMother, "打印机类型"), type);
        EXPECT_EQ(storedNumber(kMother, "普通与左"), before);
    }

    // The printer-type list's own set for every type.
    const QStringList& types = AllPrinterFeedTypes();
    for (int t = 0; t < 8; ++t) {
        ASSERT_EQ(engine.ApplyPrinterDefaults(types[t]).status, TemplateStatus::Done);
        EXPECT_EQ(stored(kMother, "打印机类型"), types[t]);
        // Each type rewrites every column. The check for t therefore holds regardless of which
        // type was applied before it.
        for (const auto& row : TeleCredenceFactoryRows())
            EXPECT_EQ(storedNumber(kMother, row.column), row.values[t]) << row.column.toStdString();
    }
}

} // namespace
} // namespace voucher_test
