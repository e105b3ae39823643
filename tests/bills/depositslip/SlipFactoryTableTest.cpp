// The deposit slip's factory layouts: every one of the 74 columns of the
// eight printer-and-feed types, cell by cell against the table below (typed
// as the layouts' tables are published: one row per column, the types in the
// order 针式横向靠左, 针式纵向靠左, 喷墨纵向靠右, 喷墨纵向居中, 喷墨纵向靠左,
// 激光纵向居中, 激光纵向靠左, 激光纵向靠右), the feed pictures per type, and
// the printer-type list.
#include "bills/depositslip/DepositSlipKind.h"
#include "data/Schema.h"
#include "support/QtPrinters.h"
#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

namespace {

// Each row holds a column name and eight cells, one per type in the order of kTypes. The cells are
// compared with plain equality and no tolerance, so a layout value must parse to exactly the
// number written here.
const char* const kPublishedTable =
    "| 整体与上 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |\n"
    "| 整体与左 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |\n"
    "| 左联日期与上 | 10.5 | 227 | 227 | 154 | 81 | 83.8 | 10.5 | 156.8 |\n"
    "| 左联年与左 | 20 | 245 | 245 | 245 | 245 | 93.3 | 93.3 | 93.3 |\n"
    "| 左联月与左 | 35 | 230 | 230 | 230 | 230 | 108.3 | 108.3 | 108.3 |\n"
    "| 左联日与左 | 48.3 | 216.7 | 216.7 | 216.7 | 216.7 | 121.7 | 121.7 | 121.7 |\n"
    "| 左联出票人全称与上 | 18.6 | 219 | 219 | 146 | 73 | 91.5 | 18.6 | 164.5 |\n"
    "| 左联出票人全称与左 | 23.3 | 241.7 | 241.7 | 241.7 | 241.7 | 96.7 | 96.7 | 96.7 |\n"
    "| 左联出票人全称字体大小 | 9 | 9 | 9 | 9 | 9 | 9 | 9 | 9 |\n"
    "| 左联出票人全称每行字数 | 12 | 12 | 12 | 12 | 12 | 12 | 12 | 12 |\n"
    "| 左联出票人帐号与上 | 25.6 | 212 | 212 | 139 | 66 | 98.5 | 25.6 | 171.5 |\n"
    "| 左联出票人帐号与左 | 23.3 | 241.7 | 241.7 | 241.7 | 241.7 | 96.7 | 96.7 | 96.7 |\n"
    "| 左联出票人开户银行与上 | 32.6 | 205 | 205 | 132 | 59 | 105.5 | 32.6 | 178.5 |\n"
    "| 左联出票人开户银行与左 | 23.3 | 241.7 | 241.7 | 241.7 | 241.7 | 96.7 | 96.7 | 96.7 |\n"
    "| 左联出票人开户银行字体大小 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 |\n"
    "| 左联出票人开户银行每行字数 | 11 | 11 | 11 | 11 | 11 | 11 | 11 | 11 |\n"
    "| 左联人民币小写与上 | 46 | 191.7 | 191.7 | 118.7 | 45.7 | 118 | 46 | 191 |\n"
    "| 左联人民币小写与左 | 63.3 | 201.7 | 201.7 | 201.7 | 201.7 | 136.7 | 136.7 | 136.7 |\n"
    "| 左联人民币小写间距 | 4.5 | 4.5 | 4.5 | 4.5 | 4.5 | 4.5 | 4.5 | 4.5 |\n"
    "| 左联收款人全称与上 | 53.7 | 185 | 185 | 112 | 39 | 125.5 | 53.7 | 198.5 |\n"
    "| 左联收款人全称与左 | 23.3 | 241.7 | 241.7 | 241.7 | 241.7 | 96.7 | 96.7 | 96.7 |\n"
    "| 左联收款人全称字体大小 | 9 | 9 | 9 | 9 | 9 | 9 | 9 | 9 |\n"
    "| 左联收款人全称每行字数 | 12 | 12 | 12 | 12 | 12 | 12 | 12 | 12 |\n"
    "| 左联收款人帐号与上 | 60.7 | 178 | 178 | 105 | 32 | 132.5 | 60.7 | 205.5 |\n"
    "| 左联收款人帐号与左 | 23.3 | 241.7 | 241.7 | 241.7 | 241.7 | 96.7 | 96.7 | 96.7 |\n"
    "| 左联收款人开户银行与上 | 67.7 | 171 | 171 | 98 | 25 | 139.5 | 67.7 | 212.5 |\n"
    "| 左联收款人开户银行与左 | 23.3 | 241.7 | 241.7 | 241.7 | 241.7 | 96.7 | 96.7 | 96.7 |\n"
    "| 左联收款人开户银行字体大小 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 |\n"
    "| 左联收款人开户银行每行字数 | 11 | 11 | 11 | 11 | 11 | 11 | 11 | 11 |\n"
    "| 左联票据种类与上 | 74.7 | 164 | 164 | 91 | 18 | 146.5 | 74.7 | 219.5 |\n"
    "| 左联票据种类与左 | 23.3 | 241.7 | 241.7 | 241.7 | 241.7 | 96.7 | 96.7 | 96.7 |\n"
    "| 左联票据张数与上 | 74.7 | 157 | 157 | 84 | 11 | 146.5 | 74.7 | 219.5 |\n"
    "| 左联票据张数与左 | 32 | 211.7 | 211.7 | 211.7 | 211.7 | 126.7 | 126.7 | 126.7 |\n"
    "| 左联票据号码与上 | 81.7 | 150 | 150 | 77 | 4 | 153.5 | 81.7 | 226.5 |\n"
    "| 左联票据号码与左 | 23.3 | 241.7 | 241.7 | 241.7 | 241.7 | 96.7 | 96.7 | 96.7 |\n"
    "| 右联日期与上 | 10.5 | 227 | 227 | 154 | 81 | 83.8 | 10.5 | 156.8 |\n"
    "| 右联年与左 | 144 | 124 | 124 | 124 | 124 | 218 | 218 | 218 |\n"
    "| 右联月与左 | 162 | 106 | 106 | 106 | 106 | 235 | 235 | 235 |\n"
    "| 右联日与左 | 175 | 93 | 93 | 93 | 93 | 249 | 249 | 249 |\n"
    "| 右联出票人全称与上 | 18.6 | 219 | 219 | 146 | 73 | 91.5 | 18.6 | 164.5 |\n"
    "| 右联出票人全称与左 | 114 | 153 | 153 | 153 | 153 | 188 | 188 | 188 |\n"
    "| 右联出票人全称字体大小 | 9 | 9 | 9 | 9 | 9 | 9 | 9 | 9 |\n"
    "| 右联出票人全称每行字数 | 12 | 12 | 12 | 12 | 12 | 12 | 12 | 12 |\n"
    "| 右联出票人帐号与上 | 25.6 | 212 | 212 | 139 | 66 | 98.5 | 25.6 | 171.5 |\n"
    "| 右联出票人帐号与左 | 114 | 153 | 153 | 153 | 153 | 188 | 188 | 188 |\n"
    "| 右联出票人开户银行与上 | 32.6 | 205 | 205 | 133 | 70 | 105.5 | 32.6 | 178.5 |\n"
    "| 右联出票人开户银行与左 | 114 | 153 | 153 | 153 | 153 | 188 | 188 | 188 |\n"
    "| 右联出票人开户银行字体大小 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 |\n"
    "| 右联出票人开户银行每行字数 | 14 | 14 | 14 | 14 | 14 | 14 | 14 | 14 |\n"
    "| 右联收款人全称与上 | 18.6 | 219 | 219 | 146 | 73 | 91.5 | 18.6 | 164.5 |\n"
    "| 右联收款人全称与左 | 203 | 64 | 64 | 64 | 64 | 277 | 277 | 277 |\n"
    "| 右联收款人全称字体大小 | 9 | 9 | 9 | 9 | 9 | 9 | 9 | 9 |\n"
    "| 右联收款人全称每行字数 | 12 | 12 | 12 | 12 | 12 | 12 | 12 | 12 |\n"
    "| 右联收款人帐号与上 | 25.6 | 212 | 212 | 139 | 66 | 98.5 | 25.6 | 171.5 |\n"
    "| 右联收款人帐号与左 | 203 | 64 | 64 | 64 | 64 | 277 | 277 | 277 |\n"
    "| 右联收款人开户银行与上 | 32.6 | 205 | 205 | 132 | 59 | 105.5 | 32.6 | 178.5 |\n"
    "| 右联收款人开户银行与左 | 203 | 64 | 64 | 64 | 64 | 277 | 277 | 277 |\n"
    "| 右联收款人开户银行字体大小 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 |\n"
    "| 右联收款人开户银行每行字数 | 11 | 11 | 11 | 11 | 11 | 11 | 11 | 11 |\n"
    "| 右联人民币大写与上 | 42 | 196.5 | 196.5 | 123.5 | 50.5 | 114 | 42 | 187 |\n"
    "| 右联人民币大写与左 | 110 | 159 | 159 | 159 | 159 | 184 | 184 | 184 |\n"
    "| 右联人民币大写字体大小 | 12 | 12 | 12 | 12 | 12 | 12 | 12 | 12 |\n"
    "| 右联人民币大写每行字数 | 16 | 16 | 16 | 16 | 16 | 16 | 16 | 16 |\n"
    "| 右联人民币小写与上 | 46 | 191.7 | 191.7 | 118.7 | 45.7 | 118.5 | 46 | 191.5 |\n"
    "| 右联人民币小写与左 | 258.5 | 9.4 | 9.4 | 9.4 | 9.4 | 332.5 | 332.5 | 332.5 |\n"
    "| 右联人民币小写间距 | 5.2 | 5.2 | 5.2 | 5.2 | 5.2 | 5.2 | 5.2 | 5.2 |\n"
    "| 右联票据种类与上 | 53.7 | 185 | 185 | 112 | 39 | 126.5 | 53.7 | 199.5 |\n"
    "| 右联票据种类与左 | 114 | 153 | 153 | 153 | 153 | 187 | 187 | 187 |\n"
    "| 右联票据张数与上 | 53.7 | 185 | 185 | 112 | 39 | 126.5 | 53.7 | 199.5 |\n"
    "| 右联票据张数与左 | 161 | 106 | 106 | 106 | 106 | 236 | 236 | 236 |\n"
    "| 右联票据号码与上 | 60.7 | 178 | 178 | 105 | 32 | 133.5 | 60.7 | 206.5 |\n"
    "| 右联票据号码与左 | 114 | 153 | 153 | 153 | 153 | 187 | 187 | 187 |\n"
    "| 右联备注与上 | 68.3 | 170 | 170 | 97 | 24 | 142 | 68.3 | 215 |\n"
    "| 右联备注与左 | 94 | 172 | 172 | 172 | 172 | 166 | 166 | 166 |\n";

// These names are the keys that factoryLayout looks up. Index t here also picks cell t of every
// published row, so this order and the table's cell order must stay the same.
const char* const kTypes[8] = {"针式打印机_横向靠左进纸", "针式打印机_纵向靠左进纸", "喷墨打印机_纵向靠右进纸",
                               "喷墨打印机_纵向居中进纸", "喷墨打印机_纵向靠左进纸", "激光打印机_纵向居中进纸",
                               "激光打印机_纵向靠左进纸", "激光打印机_纵向靠右进纸"};

TEST(SlipFactoryTable, EveryCellOfEveryTypeIsThePublishedValue)
{
    // The kind is held by reference, and every layout below is read from it.
    const TemplateKind& kind = DepositSlipKind();
    const QList<ReferenceRow> published = ParseReferenceTable(kPublishedTable);
    // These three counts let the loops below index rows 0 to 73 and types 0 to 7 without further
    // checks. An ASSERT failure ends the test before any index could run past the end.
    ASSERT_EQ(published.size(), 74);
    ASSERT_EQ(kind.factoryColumns.size(), 74);
    ASSERT_EQ(kind.factoryLayouts.size(), 8);
    for (int t = 0; t < 8; ++t) {
        // A name that the kind does not know gives nullptr. The ASSERT that follows then stops the
        // test instead of dereferencing it.
        const FactoryLayout* layout = kind.factoryLayout(QString::fromUtf8(kTypes[t]));
        ASSERT_NE(layout, nullptr) << kTypes[t];
        ASSERT_EQ(layout->values.size(), 74);
        // Rows are matched by position, not by name. A column moved in the kind fails both the
        // name check and the value check at that index, even if the set of names is unchanged.
        for (int r = 0; r < 74; ++r) {
            // This runs again for every type. It confirms the row has a cell at index t before
            // values[t] is read.
            ASSERT_EQ(published[r].values.size(), 8);
            EXPECT_EQ(kind.factoryColumns[r], published[r].column) << r;
            // The message names the type and the column, so a failing cell can be found without
            // counting rows.
            EXPECT_EQ(layout->values[r], published[r].values[t]) << kTypes[t] << " " << published[r].column.toStdString();
        }
    }
}

// The factory columns are the template table's placement columns, in the
// table's order, so a new template gets every one of them.
TEST(SlipFactoryTable, TheColumnsAreThoseOfTheTemplateTableInItsOrder)
{
    // The schema is looked up by table name. Without that table there is nothing to compare, so
    // the test stops here.
    const TableSchema* table = SchemaTable(QStringLiteral("Reckoning"));
    ASSERT_NE(table, nullptr);
    QStringList columns = table->columnNames();
    // The 79 columns are one leading column, the 74 placement columns and four trailing columns.
    // For example, mid(75) takes indices 75 to 78 (the four names below), and mid(1, 74) takes
    // indices 1 to 74.
    ASSERT_EQ(columns.size(), 79);
    EXPECT_EQ(columns.first(), QStringLiteral("开户银行"));
    EXPECT_EQ(columns.mid(75), (QStringList{"打印机类型", "状态", "起始编号", "已用张数"}));
    // This compares both the names and their order with the kind's factory columns, as one list
    // equality.
    EXPECT_EQ(columns.mid(1, 74), DepositSlipKind().factoryColumns);
}

// The 28 printed fields name columns of the template table: a date part
// shares its copy's 日期与上.
TEST(SlipFactoryTable, EveryPrintedFieldNamesColumnsOfTheTable)
{
    // The same table name as the previous test, here used as a plain list of names.
    const QStringList columns = SchemaTable(QStringLiteral("Reckoning"))->columnNames();
    const QVector<TemplateField>& fields = DepositSlipKind().fields;
    // Fields are counted here. The column names themselves are checked one by one below.
    ASSERT_EQ(fields.size(), 28);
    // The five column roles are checked in turn. An empty one passes, so a field may lack any of
    // these properties. A non-empty one must be a real table column.
    for (const TemplateField& f : fields)
        for (const QString& c : {f.topColumn, f.leftColumn, f.fontSizeColumn, f.perLineColumn, f.spacingColumn})
            EXPECT_TRUE(c.isEmpty() || columns.contains(c)) << c.toStdString();
    // The right copy's month has no top column of its own. It reads the date row's top column, as
    // stated above.
    EXPECT_EQ(DepositSlipKind().field(QStringLiteral("右联月"))->topColumn, QStringLiteral("右联日期与上"));
    // Only the amount-in-figures field takes a spacing column. This checks that the left copy's
    // figures field names its own.
    EXPECT_EQ(DepositSlipKind().field(QStringLiteral("左联人民币小写"))->spacingColumn, QStringLiteral("左联人民币小写间距"));
}

TEST(SlipFactoryTable, FeedPicturesFollowTheFeedAlone)
{
    // The suffix follows the feed direction alone. Types 3 and 8 (ink-jet and laser, both feeding
    // on the right) both give ZR, and only the first, landscape type gives HL.
    const char* const suffixes[8] = {"HL", "ZL", "ZR", "ZM", "ZL", "ZM", "ZL", "ZR"};
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(DepositSlipKind().factoryLayout(QString::fromUtf8(kTypes[t]))->feedSuffix,
                  QString::fromLatin1(suffixes[t]));
    // There is one stem for the whole kind, and the eight layouts differ only in their suffix.
    EXPECT_EQ(DepositSlipKind().feedPictureStem, QStringLiteral("Reckoningprint"));
}

TEST(SlipFactoryTable, ThePrinterListOffersTheSixLaserAndInkJetTypes)
{
    // The list equality is ordered and holds six of the eight types, with neither dot-matrix type.
    // It puts laser before ink-jet and, within each, centre, left, right. That differs from the
    // order of kTypes, so the list cannot be taken from kTypes.
    EXPECT_EQ(DepositSlipKind().printerTypes,
              (QStringList{"激光打印机_纵向居中进纸", "激光打印机_纵向靠左进纸", "激光打印机_纵向靠右进纸",
                           "喷墨打印机_纵向居中进纸", "喷墨打印机_纵向靠左进纸", "喷墨打印机_纵向靠右进纸"}));
}

} // namespace
