// The endorsement's descriptor: the factory layouts of the eight
// printer-and-feed types cell by cell, their feed pictures, the relations
// between the types, the columns and messages; the table in the database.
#include "bills/endorsement/EndorsementKind.h"
#include "data/DbConnection.h"
#include "support/QtPrinters.h"
#include "support/ReferenceTable.h"
#include "support/TempProgramDir.h"

#include <gtest/gtest.h>

namespace {

// Column, then the values for the types 1 to 8 (针式_横向靠左, 针式_纵向靠左,
// 激光_纵向居中, 激光_纵向靠左, 激光_纵向靠右, 喷墨_纵向居中, 喷墨_纵向靠左,
// 喷墨_纵向靠右), in writing order.
const char* const kReferenceTable = R"(
| `整体与上` | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| `整体与左` | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| `左被背书人与上` | 15 | 170 | 146 | 69.4 | 222.6 | 93.4 | 16.8 | 170 |
| `左被背书人与左` | 30 | 41.7 | 308.3 | 308.3 | 308.3 | 41.7 | 41.7 | 41.7 |
| `左身份证与上` | 25 | 180 | 136 | 59.4 | 212.6 | 103.4 | 26.8 | 180 |
| `左身份证与左` | 20 | 30 | 318 | 318 | 318 | 30 | 30 | 30 |
| `左备注1与上` | 33 | 188 | 128 | 51.4 | 204.6 | 111.4 | 34.8 | 188 |
| `左备注1与左` | 19.7 | 26.7 | 321.3 | 321.3 | 321.3 | 26.7 | 26.7 | 26.7 |
| `左备注2与上` | 41 | 196 | 120 | 43.4 | 196.6 | 119.4 | 42.8 | 196 |
| `左备注2与左` | 19.7 | 26.7 | 321.3 | 321.3 | 321.3 | 26.7 | 26.7 | 26.7 |
| `左备注3与上` | 49 | 202 | 112 | 35.4 | 188.6 | 125.4 | 48.8 | 202 |
| `左备注3与左` | 19.7 | 26.7 | 321.3 | 321.3 | 321.3 | 26.7 | 26.7 | 26.7 |
| `左日期与上` | 65 | 218.7 | 96 | 19.4 | 172.6 | 142.1 | 65.5 | 218.7 |
| `左年与左` | 61.3 | 68.3 | 279.7 | 279.7 | 279.7 | 68.3 | 68.3 | 68.3 |
| `左月与左` | 72.2 | 80.8 | 267.2 | 267.2 | 267.2 | 80.8 | 80.8 | 80.8 |
| `左日与左` | 79.7 | 88.3 | 259.7 | 259.7 | 259.7 | 88.3 | 88.3 | 88.3 |
| `右被背书人与上` | 15 | 170 | 146 | 69.4 | 222.6 | 93.4 | 16.8 | 170 |
| `右被背书人与左` | 113 | 125 | 223 | 223 | 223 | 125 | 125 | 125 |
| `右身份证与上` | 25 | 180 | 136 | 59.4 | 212.6 | 103.4 | 26.8 | 180 |
| `右身份证与左` | 104.7 | 113.3 | 234.7 | 234.7 | 234.7 | 113.3 | 113.3 | 113.3 |
| `右备注1与上` | 33 | 188 | 128 | 51.4 | 204.6 | 111.4 | 34.8 | 188 |
| `右备注1与左` | 101.3 | 110 | 238 | 238 | 238 | 110 | 110 | 110 |
| `右备注2与上` | 41 | 196 | 120 | 43.4 | 196.6 | 119.4 | 42.8 | 196 |
| `右备注2与左` | 101.3 | 110 | 238 | 238 | 238 | 110 | 110 | 110 |
| `右备注3与上` | 49 | 202 | 112 | 35.4 | 188.6 | 125.4 | 48.8 | 202 |
| `右备注3与左` | 101.3 | 110 | 238 | 238 | 238 | 110 | 110 | 110 |
| `右日期与上` | 65 | 218.7 | 96 | 19.4 | 172.6 | 142.1 | 65.5 | 218.7 |
| `右年与左` | 142 | 142 | 199 | 199 | 199 | 142 | 142 | 142 |
| `右月与左` | 155.4 | 156 | 186.5 | 186.5 | 186.5 | 156 | 156 | 156 |
| `右日与左` | 163 | 164.5 | 179.4 | 179.4 | 179.4 | 164.5 | 164.5 | 164.5 |
| `证件名称与上` | 66.3 | 216 | 98 | 21.4 | 174.6 | 139.4 | 62.8 | 216 |
| `证件名称与左` | 117.2 | 121.7 | 220.8 | 220.8 | 220.8 | 121.7 | 121.7 | 121.7 |
| `发证机关与上` | 66.3 | 216 | 98 | 21.4 | 174.6 | 139.4 | 62.8 | 216 |
| `发证机关与左` | 150 | 155 | 188.3 | 188.3 | 188.3 | 155 | 155 | 155 |
| `发证机关字体大小` | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 |
| `发证机关每行字数` | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 |
| `证件号码与上` | 74.8 | 225 | 89.2 | 12.6 | 165.8 | 148.4 | 71.8 | 225 |
| `证件号码与左` | 171 | 173.2 | 168.3 | 168.3 | 168.3 | 173.2 | 173.2 | 173.2 |
| `证件号码间距` | 4.03 | 4.03 | 4.03 | 4.03 | 4.03 | 4.03 | 4.03 | 4.03 |
)";

// Walks the 39 reference rows against the 8 factory layouts: row r must name factoryColumns at r,
// and its t-th value must equal value r of layout t.
TEST(EndorsementFactoryTable, EveryCellMatchesTheReference)
{
    const QList<ReferenceRow> reference = ParseReferenceTable(kReferenceTable);
    // The counts are asserted first so that every later at() call stays in range; a failed ASSERT
    // ends the test before any indexing.
    ASSERT_EQ(reference.size(), 39);
    const TemplateKind& kind = EndorsementKind();
    ASSERT_EQ(kind.factoryColumns.size(), 39);
    ASSERT_EQ(kind.factoryLayouts.size(), 8);
    for (int r = 0; r < 39; ++r) {
        const ReferenceRow& row = reference.at(r);
        ASSERT_EQ(row.values.size(), 8) << row.column.toStdString();
        EXPECT_EQ(kind.factoryColumns.at(r), row.column) << "row " << r + 1;
        for (int t = 0; t < 8; ++t) {
            // Checked per row so that a short layout stops the test before at(r) reads past its
            // end.
            ASSERT_EQ(kind.factoryLayouts.at(t).values.size(), 39) << "type " << t + 1;
            // Both sides are the same decimal literal, so they compare exactly.
            EXPECT_EQ(kind.factoryLayouts.at(t).values.at(r), row.values.at(t))
                << row.column.toStdString() << ", type " << t + 1;
        }
    }
}

// The order of the type names fixes the type numbers 1 to 8 used in every other test here; each
// layout's suffix selects its feed picture, so HL belongs to type 1 alone and ZR to type 8 alone.
TEST(EndorsementFactoryTable, TypesAndFeedPicturesInListOrder)
{
    const TemplateKind& kind = EndorsementKind();
    const QStringList types = {
        "针式打印机_横向靠左进纸", "针式打印机_纵向靠左进纸", "激光打印机_纵向居中进纸", "激光打印机_纵向靠左进纸",
        "激光打印机_纵向靠右进纸", "喷墨打印机_纵向居中进纸", "喷墨打印机_纵向靠左进纸", "喷墨打印机_纵向靠右进纸",
    };
    // The laser printer fed on the right shows the centred picture.
    const QStringList suffixes = {"HL", "ZL", "ZM", "ZL", "ZM", "ZM", "ZL", "ZR"};
    EXPECT_EQ(kind.printerTypes, types);
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(kind.factoryLayouts.at(t).printerType, types.at(t));
        EXPECT_EQ(kind.factoryLayouts.at(t).feedSuffix, suffixes.at(t)) << "type " << t + 1;
    }
    // This stem matches the file name checked in the artwork test, Backbookprint_ZM.jpg.
    EXPECT_EQ(kind.feedPictureStem, QStringLiteral("Backbookprint"));
}

TEST(EndorsementFactoryTable, RelationsBetweenTheTypes)
{
    const TemplateKind& kind = EndorsementKind();
    // Takes 1-based type numbers, as in the reference table, so values(2) is 针式_纵向靠左.
    auto values = [&](int type) { return kind.factoryLayouts.at(type - 1).values; };
    // The column name must be spelled exactly as in factoryColumns, since indexOf gives -1 for an
    // unknown name.
    auto at = [&](int type, const QString& column) { return values(type).at(kind.factoryColumns.indexOf(column)); };
    // 针式_纵向靠左 and 喷墨_纵向靠右 differ only in their picture.
    EXPECT_EQ(values(2), values(8));
    // In every type the left and right blocks print each field on the same row, so their top
    // values are equal.
    for (int t = 1; t <= 8; ++t) {
        EXPECT_EQ(at(t, "证件名称与上"), at(t, "发证机关与上")) << t;
        for (const char* field : {"被背书人", "身份证", "备注1", "备注2", "备注3", "日期"})
            EXPECT_EQ(at(t, QStringLiteral("左%1与上").arg(field)), at(t, QStringLiteral("右%1与上").arg(field)))
                << t << field;
    }
    // Within a family the feed positions lie 76.6 apart.
    for (int r = 2; r < 39; ++r) {
        const QString column = kind.factoryColumns.at(r);
        SCOPED_TRACE(column.toStdString());
        // Horizontal positions are shared: types 3 to 5 agree, and types 6 to 8 agree with type 2;
        // for 左被背书人与左 that is 308.3 and 41.7.
        if (column.endsWith(QStringLiteral("与左"))) {
            EXPECT_EQ(values(3).at(r), values(4).at(r));
            EXPECT_EQ(values(3).at(r), values(5).at(r));
            for (int t : {6, 7, 8})
                EXPECT_EQ(values(2).at(r), values(t).at(r));
        } else if (column.endsWith(QStringLiteral("与上"))) {
            // For 左被背书人与上 the laser types give 146 for type 3, 146 − 76.6 = 69.4 for type 4 and
            // 146 + 76.6 = 222.6 for type 5; the tolerance is needed because subtracting decimal
            // doubles is not exact.
            EXPECT_NEAR(values(4).at(r), values(3).at(r) - 76.6, 1e-9);
            EXPECT_NEAR(values(5).at(r), values(3).at(r) + 76.6, 1e-9);
            // The inkjet types count from type 8: for 左被背书人与上, 170 − 76.6 = 93.4 and 170 − 153.2 =
            // 16.8. Columns ending in neither suffix, such as font size, characters per line and
            // spacing, are left out.
            EXPECT_NEAR(values(6).at(r), values(8).at(r) - 76.6, 1e-9);
            EXPECT_NEAR(values(7).at(r), values(8).at(r) - 153.2, 1e-9);
        }
    }
}

TEST(EndorsementKind, ColumnsMessagesAndFields)
{
    const TemplateKind& kind = EndorsementKind();
    EXPECT_EQ(kind.table, QStringLiteral("CheckBook"));
    EXPECT_EQ(kind.keyColumn, QStringLiteral("开户银行和支票类型"));
    EXPECT_TRUE(kind.keyHasType);
    // The endorsement table keeps no start number and no used count.
    EXPECT_TRUE(kind.startNumberColumn.isEmpty());
    EXPECT_TRUE(kind.usedCountColumn.isEmpty());
    EXPECT_EQ(kind.motherTemplateKey, QStringLiteral("中国建设银行*现金支票"));
    EXPECT_EQ(kind.boxTitle, QStringLiteral("澄川支票打印"));
    EXPECT_EQ(kind.messages.noCurrentAtStart, QStringLiteral("上次没有使用过支票背书"));
    EXPECT_EQ(kind.messages.noCurrent, QStringLiteral("上次没有使用过支票"));
    // The first two factory columns are the whole offsets, which the kind also names separately.
    EXPECT_EQ(kind.factoryColumns.first(), kind.wholeTopColumn);
    EXPECT_EQ(kind.factoryColumns.at(1), kind.wholeLeftColumn);
    EXPECT_TRUE(kind.adjusterOnlyColumns.isEmpty());

    // 19 printed fields; every column they name is a placement column, and
    // every placement column after the whole offset belongs to one of them.
    ASSERT_EQ(kind.fields.size(), 19);
    // Collects every non-empty column named by any field, whether top, left, font size, per-line
    // or spacing.
    QStringList named;
    for (const TemplateField& f : kind.fields)
        for (const QString& c : {f.topColumn, f.leftColumn, f.fontSizeColumn, f.perLineColumn, f.spacingColumn})
            if (!c.isEmpty())
                named << c;
    for (const QString& c : named)
        EXPECT_TRUE(kind.placementColumns().contains(c)) << c.toStdString();
    // mid(2) skips the two whole offsets, which no field names.
    for (const QString& c : kind.placementColumns().mid(2))
        EXPECT_TRUE(named.contains(c)) << c.toStdString();
    // The day field takes its top from the shared date column of its side, since the table has one
    // 右日期与上 for 右年, 右月 and 右日; the field must exist, because the result is dereferenced.
    EXPECT_EQ(kind.field(QStringLiteral("右日"))->topColumn, QStringLiteral("右日期与上"));
}

// The table holds every factory column as a number with its decimals, after
// the key and before the printer type and state.
TEST(EndorsementTable, TheFactoryColumnsAreTheTablesPlacementColumns)
{
    // Provides a program directory whose database already holds the CheckBook table read below.
    TempProgramDir home;
    QStringList names;
    QStringList types;
    // SQLite's table_info returns one row per column in declared order, with the name at index 1
    // and the declared type at index 2.
    for (const auto& c : home.db().query("PRAGMA table_info(CheckBook)")) {
        names << c.value(1).toString();
        types << c.value(2).toString();
    }
    // 42 columns are the key, the 39 factory columns, the printer type and the state.
    ASSERT_EQ(names.size(), 42);
    EXPECT_EQ(names.first(), QStringLiteral("开户银行和支票类型"));
    EXPECT_EQ(names.mid(1, 39), EndorsementKind().factoryColumns);
    // REAL keeps decimals such as 69.4 and 4.03 as stored.
    EXPECT_EQ(types.mid(1, 39), QStringList(39, QStringLiteral("REAL")));
    EXPECT_EQ(names.mid(40), (QStringList{"打印机类型", "状态"}));
}

} // namespace
