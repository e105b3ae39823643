// Exporting the result: the kind's labels, then the grid's rows below them,
// into a new workbook that is then shown to the operator.
#include "query/FrmQuery.h"

#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbFlexGrid.h"
#include "query/ExportKind.h"
#include "query/QueryResult.h"
#include "query/SpreadsheetSink.h"

namespace {
constexpr int kRowsAtOnce = 500;
} // namespace

void FrmQuery::Cmd_Excel_Click()
{
    const QString kindName = Cmb_BillName->text();
    if (kindName.isEmpty()) {
        message(QStringLiteral("支票名称不能为空，请重输！"));
        Cmb_BillName->setFocus();
        return;
    }
    if (resultCount_ == 0) {
        message(QStringLiteral("无相关输出记录！"));
        return;
    }
    const ExportKind* kind = FindExportKind(kindName);
    if (!kind)
        return;
    // Rows are written only under the labels of the kind they were queried for.
    if (!result_ || result_->kind().name != kind->name) {
        message(QStringLiteral("无相关输出记录！"));
        return;
    }

    try {
        std::unique_ptr<SpreadsheetSink> sink = NewSpreadsheetSink();
        sink->newWorkbook(QStringLiteral("sheet1"));
        const int columns = int(kind->labels.size());
        for (int c = 0; c < columns; ++c)
            sink->setCellText(1, c + 1, kind->labels.at(c));
        const int rows = MSFlexGrid_Result->rows();
        for (int first = 1; first < rows; first += kRowsAtOnce) {
            const QList<QStringList> block = MSFlexGrid_Result->rowTexts(first, kRowsAtOnce);
            for (int i = 0; i < block.size(); ++i) {
                for (int c = 0; c < columns; ++c)
                    sink->setCellText(first + i + 1, c + 1, block.at(i).value(c));
            }
        }
        const ExportShown shown = sink->finishAndShow();
        if (!shown.viewerStarted)
            message(QStringLiteral("没有找到电子表格程序，导出文件已保存为：") + shown.file);
    } catch (const ExportError& error) {
        message(QStringLiteral("导出失败：") + error.reason());
    }
}
