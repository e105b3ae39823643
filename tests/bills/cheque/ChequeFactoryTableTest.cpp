/*
 * Checks the cheque template kind returned by ChequeKind() against a literal copy of the bank's
 * factory layouts, parsed by ParseReferenceTable into one row per column. Further tests cover its
 * printer-type list and feed suffixes, lookup of a layout by type name, the values that some types
 * must share, and its table, key, message and field settings. Each test reads the same
 * ChequeKind() object and changes nothing, so they can run in any order.
 */
#include "bills/cheque/ChequeKind.h"

#include <QStringList>

#include "support/QtPrinters.h"
#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

namespace {

// The bank's factory layouts: column, then the values for the printer-and-feed
// types 1 to 8 (针式_横向靠左, 针式_纵向靠左, 激光_纵向居中, 激光_纵向靠左,
// 激光_纵向靠右, 喷墨_纵向居中, 喷墨_纵向靠左, 喷墨_纵向靠右).
const char* const kReferenceTable = R"(
| `支票整体与上` | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| `支票整体与左` | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| `附加信息与上` | 28.8 | 209.5 | 105.4 | 28.8 | 182 | 132.9 | 56.3 | 209.5 |
| `附加信息与左` | 18.3 | 237 | 101.3 | 101.3 | 101.3 | 237 | 237 | 237 |
| `附加信息第二行与上` | 34.7 | 202.8 | 111.8 | 34.7 | 188.4 | 126.2 | 49.6 | 202.8 |
| `附加信息第二行与左` | 18.3 | 237 | 102.3 | 102.3 | 102.3 | 237 | 237 | 237 |
| `附加信息第三行与上` | 41 | 196.1 | 118.3 | 41 | 194.9 | 119.5 | 42.9 | 196.1 |
| `附加信息第三行与左` | 18.3 | 237 | 102.3 | 102.3 | 102.3 | 237 | 237 | 237 |
| `存根日期与上` | 50 | 187.5 | 127.7 | 50 | 204.3 | 110.9 | 34.3 | 187.5 |
| `存根年与左` | 24.8 | 232 | 109.7 | 109.7 | 109.7 | 232 | 232 | 232 |
| `存根月与左` | 38.4 | 218 | 123 | 123 | 123 | 218 | 218 | 218 |
| `存根日与左` | 48.9 | 207 | 133.3 | 133.3 | 133.3 | 207 | 207 | 207 |
| `存根收款人与上` | 56.5 | 180.3 | 134.3 | 56.5 | 210.9 | 103.7 | 27.1 | 180.3 |
| `存根收款人与左` | 23.6 | 232 | 109.3 | 109.3 | 109.3 | 232 | 232 | 232 |
| `存根收款人字体大小` | 9 | 9 | 9 | 9 | 9 | 9 | 9 | 9 |
| `存根收款人每行字数` | 12 | 12 | 12 | 12 | 12 | 12 | 12 | 12 |
| `存根金额与上` | 62.5 | 175 | 140.2 | 62.5 | 216.8 | 98.4 | 21.8 | 175 |
| `存根金额与左` | 23.6 | 232 | 109.3 | 109.3 | 109.3 | 232 | 232 | 232 |
| `存根用途与上` | 68.2 | 168.5 | 146 | 68.2 | 222.6 | 91.9 | 15.3 | 168.5 |
| `存根用途与左` | 23.6 | 232 | 109.3 | 109.3 | 109.3 | 232 | 232 | 232 |
| `票面日期与上` | 13.5 | 224.4 | 90.3 | 13.5 | 166.9 | 147.8 | 71.2 | 224.4 |
| `票面年与左` | 107 | 150.8 | 191 | 191 | 191 | 150.8 | 150.8 | 150.8 |
| `票面月与左` | 130 | 126 | 214.3 | 214.3 | 214.3 | 126 | 126 | 126 |
| `票面日与左` | 148.8 | 107 | 232.7 | 232.7 | 232.7 | 107 | 107 | 107 |
| `票面收款人与上` | 19.3 | 218.6 | 96.4 | 19.3 | 173 | 142 | 64.4 | 218.6 |
| `票面收款人与左` | 89.3 | 168.3 | 173.3 | 173.3 | 173.3 | 168.3 | 168.3 | 168.3 |
| `票面付款行名称与上` | 12.8 | 224.5 | 89.2 | 12.8 | 165.8 | 147.9 | 71.3 | 224.5 |
| `票面付款行名称与左` | 198.6 | 60 | 282.7 | 282.7 | 282.7 | 60 | 60 | 60 |
| `票面出票人帐号与上` | 19 | 218.3 | 95.3 | 19 | 171.9 | 141.7 | 64.1 | 218.3 |
| `票面出票人帐号与左` | 198.6 | 60 | 282.7 | 282.7 | 282.7 | 60 | 60 | 60 |
| `票面大写金额与上` | 28 | 209.5 | 105.3 | 28 | 181.9 | 131.9 | 54.3 | 209.5 |
| `票面大写金额与左` | 93.6 | 162 | 177.7 | 177.7 | 177.7 | 162 | 162 | 162 |
| `票面大写金额字体大小` | 12 | 12 | 12 | 12 | 12 | 12 | 12 | 12 |
| `票面大写金额每行字数` | 22 | 22 | 22 | 22 | 22 | 22 | 22 | 22 |
| `票面小写金额与上` | 32 | 206.6 | 108 | 32 | 184.6 | 130 | 53.4 | 206.6 |
| `票面小写金额与左` | 242.5 | 14.5 | 326.5 | 326.5 | 326.5 | 14.5 | 14.5 | 14.5 |
| `小写金额字符间距` | 4.6 | 4.6 | 4.6 | 4.6 | 4.6 | 4.6 | 4.6 | 4.6 |
| `票面用途与上` | 40 | 198.5 | 116.7 | 40 | 193.3 | 121.9 | 44.3 | 198.5 |
| `票面用途与左` | 83.6 | 173.3 | 167.7 | 167.7 | 167.7 | 173.3 | 173.3 | 173.3 |
| `支票密码与上` | 42 | 196.1 | 119 | 42 | 195.6 | 119.5 | 41.9 | 196.1 |
| `支票密码与左` | 177.5 | 79 | 261 | 261 | 261 | 79 | 79 | 79 |
| `支票密码间距` | 4.8 | 4.8 | 4.8 | 4.8 | 4.8 | 4.8 | 4.8 | 4.8 |
| `支票密码字体大小` | 11 | 11 | 11 | 11 | 11 | 11 | 11 | 11 |
)";

// Each returned row holds one column name and its eight values in type order 1 to 8, as laid out
// in kReferenceTable.
QList<ReferenceRow> ParseReference()
{
    return ParseReferenceTable(kReferenceTable);
}

TEST(ChequeFactoryTable, EveryCellMatchesTheReference)
{
    const QList<ReferenceRow> reference = ParseReference();
    // The size checks are ASSERTs, so a short list stops the test before any at() below reads past
    // the end.
    ASSERT_EQ(reference.size(), 43);
    const TemplateKind& kind = ChequeKind();
    ASSERT_EQ(kind.factoryColumns.size(), 43);
    ASSERT_EQ(kind.factoryLayouts.size(), 8);
    for (int t = 0; t < 8; ++t)
        ASSERT_EQ(kind.factoryLayouts.at(t).values.size(), 43) << "type " << t + 1;

    for (int r = 0; r < 43; ++r) {
        const ReferenceRow& row = reference.at(r);
        ASSERT_EQ(row.values.size(), 8) << row.column.toStdString();
        EXPECT_EQ(kind.factoryColumns.at(r), row.column) << "row " << r + 1;
        // The two sides are transposed: a reference row holds one column across the eight types,
        // while each factory layout holds one type across the 43 columns, so row r, type t is
        // compared with layout t, value r.
        for (int t = 0; t < 8; ++t) {
            // Both sides are the same decimal literal, so they compare exactly.
            EXPECT_EQ(kind.factoryLayouts.at(t).values.at(r), row.values.at(t))
                << row.column.toStdString() << ", type " << t + 1;
        }
    }
}

TEST(ChequeFactoryTable, TypesAndFeedPicturesInListOrder)
{
    const TemplateKind& kind = ChequeKind();
    const QStringList types = {
        "针式打印机_横向靠左进纸", "针式打印机_纵向靠左进纸", "激光打印机_纵向居中进纸", "激光打印机_纵向靠左进纸",
        "激光打印机_纵向靠右进纸", "喷墨打印机_纵向居中进纸", "喷墨打印机_纵向靠左进纸", "喷墨打印机_纵向靠右进纸",
    };
    // Feeds are shared: types 2, 4 and 7 use ZL, types 3 and 6 use ZM, types 5 and 8 use ZR, and
    // only type 1 uses HL.
    const QStringList suffixes = {"HL", "ZL", "ZM", "ZL", "ZR", "ZM", "ZL", "ZR"};
    EXPECT_EQ(kind.printerTypes, types);
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(kind.factoryLayouts.at(t).printerType, types.at(t));
        EXPECT_EQ(kind.factoryLayouts.at(t).feedSuffix, suffixes.at(t)) << "type " << t + 1;
        // Compares addresses, so factoryLayout must return a pointer into factoryLayouts itself,
        // not to a copy.
        EXPECT_EQ(kind.factoryLayout(types.at(t)), &kind.factoryLayouts.at(t));
    }
    // Lookup needs the full type string; a bare printer name without its feed part matches no
    // layout and yields nullptr.
    EXPECT_EQ(kind.factoryLayout(QStringLiteral("针式打印机")), nullptr);
    EXPECT_EQ(kind.feedPictureStem, QStringLiteral("Checkprint"));
}

TEST(ChequeFactoryTable, RelationsBetweenTheTypes)
{
    const TemplateKind& kind = ChequeKind();
    // Type numbers here are 1-based, as in the table's header comment, hence the type - 1.
    auto values = [&](int type) { return kind.factoryLayouts.at(type - 1).values; };
    // Types 2 and 8 are equal in all 43 values, for example 209.5 and 237 for the first 附加信息 row.
    EXPECT_EQ(values(2), values(8));
    for (int r = 0; r < 43; ++r) {
        const QString column = kind.factoryColumns.at(r);
        // Among columns ending in 与左, types 3, 4 and 5 share one value and types 2, 6 and 7
        // another, for example 101.3 against 237 for 附加信息与左.
        if (column.endsWith(QStringLiteral("与左"))) {
            EXPECT_EQ(values(3).at(r), values(4).at(r)) << column.toStdString();
            EXPECT_EQ(values(4).at(r), values(5).at(r)) << column.toStdString();
            EXPECT_EQ(values(2).at(r), values(6).at(r)) << column.toStdString();
            EXPECT_EQ(values(2).at(r), values(7).at(r)) << column.toStdString();
        }
        // Among columns ending in 与上 only types 1 and 4 must agree, for example 28.8 for 附加信息与上.
        if (column.endsWith(QStringLiteral("与上"))) {
            EXPECT_EQ(values(4).at(r), values(1).at(r)) << column.toStdString();
        }
    }
}

TEST(ChequeKind, ColumnsMessagesAndFields)
{
    const TemplateKind& kind = ChequeKind();
    EXPECT_EQ(kind.table, QStringLiteral("checkformat"));
    EXPECT_EQ(kind.keyColumn, QStringLiteral("开户银行和支票类型"));
    EXPECT_EQ(kind.motherTemplateKey, QStringLiteral("中国建设银行*现金支票"));
    EXPECT_EQ(kind.boxTitle, QStringLiteral("澄川支票打印"));
    EXPECT_EQ(kind.factoryColumns.first(), kind.wholeTopColumn);
    EXPECT_EQ(kind.factoryColumns.at(1), kind.wholeLeftColumn);
    ASSERT_EQ(kind.adjusterOnlyColumns.size(), 2);
    EXPECT_EQ(kind.adjusterOnlyColumns.at(0).column, QStringLiteral("票面付款行名称字体大小"));
    EXPECT_EQ(kind.adjusterOnlyColumns.at(0).initialValue, 10);
    EXPECT_EQ(kind.adjusterOnlyColumns.at(1).column, QStringLiteral("票面付款行名称每行字数"));
    EXPECT_EQ(kind.adjusterOnlyColumns.at(1).initialValue, 12);
    // 45 matches the 43 factory columns plus the 2 adjuster-only columns checked just above.
    EXPECT_EQ(kind.placementColumns().size(), 45);

    // Every column a field names is a placement column, and every placement
    // column after the whole offset belongs to some field.
    ASSERT_EQ(kind.fields.size(), 19);
    QStringList named;
    for (const TemplateField& f : kind.fields) {
        for (const QString& c : {f.topColumn, f.leftColumn, f.fontSizeColumn, f.perLineColumn, f.spacingColumn}) {
            // A field leaves its unused column slots empty; skipping them keeps an empty name from
            // failing the contains check.
            if (c.isEmpty())
                continue;
            EXPECT_TRUE(kind.placementColumns().contains(c)) << c.toStdString();
            named << c;
        }
    }
    // mid(2) skips the first two placement columns, the whole-cheque offset, which no field is
    // expected to name.
    for (const QString& c : kind.placementColumns().mid(2))
        EXPECT_TRUE(named.contains(c)) << c.toStdString();
    // The month on the stub has no top column of its own and reads the shared date row 存根日期与上, as
    // the year and day do in the table.
    EXPECT_EQ(kind.field(QStringLiteral("存根月"))->topColumn, QStringLiteral("存根日期与上"));
    EXPECT_EQ(kind.field(QStringLiteral("票面小写金额"))->spacingColumn, QStringLiteral("小写金额字符间距"));
}

} // namespace
