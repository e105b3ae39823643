// The export: labels and rows handed to the spreadsheet sink, and when it
// refuses.
#include "QueryWindowFixture.h"
#include "RecordingSpreadsheet.h"

namespace query_test {
namespace {

// This message appears when an export has nothing of the shown kind to write.
const QString kNoRecords = QStringLiteral("无相关输出记录！");

class QueryExport : public QueryWindowTest {
protected:
    // The fake sink records each workbook handed to it; tests set viewerStarts and failAtCell to
    // script the viewer and a failing cell.
    RecordingSpreadsheet sheets;
};

TEST_F(QueryExport, EachKindsLabelsThenTheGridRowsWithoutTheRecordNumber)
{
    open();
    for (const Layout& layout : TypedLayouts()) {
        SCOPED_TRACE(layout.kind.toStdString());
        setKind(layout.kind);
        query();
        // The list is cleared for each kind so that workbooks[0] is this kind's export.
        sheets.workbooks.clear();
        exportResult();
        EXPECT_TRUE(dir.boxes.shown().isEmpty());
        ASSERT_EQ(sheets.workbooks.size(), 1);
        const RecordedWorkbook& book = sheets.workbooks[0];
        EXPECT_EQ(book.sheet, QStringLiteral("sheet1"));
        EXPECT_TRUE(book.finished);

        // The header without its last label, the record number, which is not exported.
        const QStringList labels = layout.header.mid(0, layout.header.size() - 1);
        QList<std::tuple<int, int, QString>> expected;
        // The labels go in sheet row 1, and grid body row r goes to sheet row r + 2. Columns start
        // at 1, and cells are expected in row-major order.
        for (int c = 0; c < labels.size(); ++c)
            expected.append({1, c + 1, labels[c]});
        const QList<QStringList> rows = body();
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < labels.size(); ++c)
                expected.append({r + 2, c + 1, rows[r][c]});
        }
        EXPECT_EQ(book.cells, expected);
    }
}

TEST_F(QueryExport, TheEndorsementsSixthLabelStaysAfterADeletion)
{
    open();
    setKind(kEndorsement);
    query();
    clickRow(1);
    remove();
    ASSERT_EQ(header()[5], QStringLiteral("左日期"));
    dir.boxes.clear();
    exportResult();
    ASSERT_EQ(sheets.workbooks.size(), 1);
    // Cell 5 is the sixth label. The export writes 日期 there, although the grid shows 左日期 after the
    // deletion.
    EXPECT_EQ(std::get<2>(sheets.workbooks[0].cells[5]), QStringLiteral("日期"));
    EXPECT_EQ(std::get<1>(sheets.workbooks[0].cells[10]), 11);
    EXPECT_EQ(std::get<0>(sheets.workbooks[0].cells.last()), 5) << "the four records left";
}

TEST_F(QueryExport, NothingIsWrittenWithoutRecordsOfTheKindShown)
{
    open();
    exportResult();
    expectOnly(kNoRecords);

    query();
    // A kind other than the result's counts as having no records, even after a query found some.
    setKind(kSlip); // another kind than the result's
    exportResult();
    expectOnly(kNoRecords);
    setKind(QStringLiteral("贷记凭证"));
    exportResult();
    expectOnly(kNoRecords);
    // With a trailing space the name matches no kind, so the export shows nothing at all.
    setKind(QStringLiteral("支票 ")); // names no kind: nothing, silently
    exportResult();
    EXPECT_TRUE(dir.boxes.shown().isEmpty());

    setKind(kCheque);
    tick("Chk_Bank");
    retype(combo("Cmb_Bank"), QStringLiteral("无此银行"));
    query();
    exportResult();
    expectOnly(kNoRecords);
    EXPECT_TRUE(sheets.workbooks.isEmpty());
}

TEST_F(QueryExport, AnEmptyKindIsToldBeforeTheMissingRecords)
{
    open();
    setKind(QString());
    // Focus is moved away first, so the later check proves that the export put it back on the kind
    // box.
    box("Txt_Code1")->setFocusToBox();
    ASSERT_FALSE(combo("Cmb_BillName")->isAncestorOf(QApplication::focusWidget()));
    exportResult();
    expectOnly(QStringLiteral("支票名称不能为空，请重输！"));
    EXPECT_TRUE(combo("Cmb_BillName")->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(sheets.workbooks.isEmpty());
}

TEST_F(QueryExport, TheWindowIsUnchangedAndADeletionStillWorksAfterwards)
{
    open();
    query();
    clickRow(2);
    // The whole grid, header included, is kept to compare against after two exports.
    const QList<QStringList> rowsBefore = grid()->rowTexts(0, grid()->rows());
    exportResult();
    exportResult();
    EXPECT_EQ(sheets.workbooks.size(), 2) << "each export a workbook of its own";
    EXPECT_EQ(grid()->rowTexts(0, grid()->rows()), rowsBefore);
    EXPECT_EQ(records(), QStringLiteral("5"));
    EXPECT_EQ(sum(), QStringLiteral("1234918.50"));
    EXPECT_EQ(window->selectedRecord().key, 2);
    dir.boxes.setNextAnswer(MsgResult::Ok);
    remove();
    EXPECT_EQ(keysInTable(kCheque), (QStringList{"1", "3", "4", QString::number(kBigKey)}));
}

TEST_F(QueryExport, NoViewerAndAFailingSinkAreTold)
{
    open();
    query();
    sheets.viewerStarts = false;
    exportResult();
    // When no viewer starts, the message gives the path where the file was saved.
    expectOnly(QStringLiteral("没有找到电子表格程序，导出文件已保存为：/tmp/导出.xlsx"));

    sheets.viewerStarts = true;
    // The sink is set to fail on reaching record 4's bank cell; its message follows the window's
    // prefix, and the workbook is left unfinished.
    sheets.failAtCell = QStringLiteral("农业银行'东城");
    exportResult();
    expectOnly(QStringLiteral("导出失败：磁盘已满"));
    EXPECT_FALSE(sheets.workbooks.last().finished);
}

TEST_F(QueryExport, RowsThatCanNoLongerBeReadFailTheExport)
{
    open();
    query();
    // Renaming the table after the query leaves the result unable to read its rows again. The
    // workbook was opened but is never finished.
    dir.db().execute("ALTER TABLE checkinfo RENAME TO checkinfo_old");
    exportResult();
    expectOnly(QStringLiteral("导出失败：不能读取查询结果"));
    ASSERT_EQ(sheets.workbooks.size(), 1);
    EXPECT_FALSE(sheets.workbooks[0].finished);
}

} // namespace
} // namespace query_test
