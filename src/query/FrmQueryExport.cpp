// Exporting the result: the kind's labels, then the grid's rows below them,
// into a new workbook that is then shown to the operator.
#include "query/FrmQuery.h"

#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbFlexGrid.h"
#include "query/ExportKind.h"
#include "query/QueryResult.h"
#include "query/SpreadsheetSink.h"

#include <future>

namespace {

constexpr int kRowsAtOnce = 2000;

using BlockReader = std::function<QList<QStringList>(int firstRow, int count)>;

// Starts reading a block of grid rows. The rows the grid shows from the
// result are read on a worker thread, so the next block is being read while
// the sink writes the one before; nothing else uses the result meanwhile.
// The block written before goes along and is freed there too, where its texts
// were made, instead of between two blocks on this thread. Rows the grid
// holds itself are read when asked for, on this thread.
std::future<QList<QStringList>> ReadAhead(const BlockReader& read, bool worker, int firstRow, int count,
                                          QList<QStringList> written)
{
    return std::async(worker ? std::launch::async : std::launch::deferred,
                      [read, firstRow, count, written = std::move(written)]() mutable {
                          written = {};
                          return read(firstRow, count);
                      });
}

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

    VbFlexGrid* grid = MSFlexGrid_Result;
    const bool fromResult = grid->hasRowSource(); // the grid shows the result's records
    BlockReader read;
    if (fromResult) {
        std::shared_ptr<QueryResult> result = result_;
        read = [result](int firstRow, int count) { return result->rowTexts(firstRow - 1, count); };
    } else {
        read = [grid](int firstRow, int count) { return grid->rowTexts(firstRow, count); };
    }

    try {
        std::unique_ptr<SpreadsheetSink> sink = NewSpreadsheetSink();
        sink->newWorkbook(QStringLiteral("sheet1"));
        const int columns = int(kind->labels.size());
        for (int c = 0; c < columns; ++c)
            sink->setCellText(1, c + 1, kind->labels.at(c));
        const int rows = grid->rows();
        std::future<QList<QStringList>> ahead = ReadAhead(read, fromResult, 1, kRowsAtOnce, {});
        QList<QStringList> written;
        for (int first = 1; first < rows; first += kRowsAtOnce) {
            QList<QStringList> block = ahead.get();
            if (block.size() != std::min(kRowsAtOnce, rows - first))
                throw ExportError(QStringLiteral("不能读取查询结果"));
            if (first + kRowsAtOnce < rows)
                ahead = ReadAhead(read, fromResult, first + kRowsAtOnce, kRowsAtOnce, std::move(written));
            for (int i = 0; i < block.size(); ++i) {
                const QStringList& texts = block.at(i);
                for (int c = 0; c < columns; ++c)
                    sink->setCellText(first + i + 1, c + 1, c < texts.size() ? texts.at(c) : QString());
            }
            written = std::move(block);
        }
        const ExportShown shown = sink->finishAndShow();
        if (!shown.viewerStarted)
            message(QStringLiteral("没有找到电子表格程序，导出文件已保存为：") + shown.file);
    } catch (const ExportError& error) {
        message(QStringLiteral("导出失败：") + error.reason());
    }
}
