// Choosing a record by a click on the grid and deleting it.
#include "query/FrmQuery.h"

#include "data/DbConnection.h"
#include "data/VbNumber.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/MsgBox.h"
#include "query/QueryResult.h"
#include "query/RecordKind.h"

#include <cmath>
#include <optional>

namespace {

const QString kTitle = QStringLiteral("澄川票据打印");

// The record number a cell shows; nullopt when the text is no number.
std::optional<qint64> RecordNumber(const QString& text)
{
    bool whole = false;
    const qint64 value = text.trimmed().toLongLong(&whole);
    if (whole)
        return value;
    const auto number = ParseNumber(text);
    if (!number || std::fabs(*number) >= 9.2e18)
        return std::nullopt;
    return qint64(RoundHalfEven(*number));
}

} // namespace

void FrmQuery::MSFlexGrid_Result_Click()
{
    VbFlexGrid* grid = MSFlexGrid_Result;
    selected_.row = grid->row();
    if (grid->cols() == 2)
        return; // the design layout: no query has laid it out yet
    const auto key = RecordNumber(grid->textMatrix(selected_.row, grid->cols() - 1));
    if (!key)
        return;
    selected_.key = *key;
    selected_.firstText = grid->textMatrix(selected_.row, 0);
}

void FrmQuery::Cmd_DeleteSingle_Click()
{
    if (selected_.row == 0 || selected_.key == 0) {
        message(QStringLiteral("请单击统计信息表，选择要删除的记录！"));
        return;
    }
    if (!result_ || result_->count() == 0) {
        message(QStringLiteral("数据库中没有记录，不能删！"));
        return;
    }
    const QString question = QStringLiteral("是否删除  ") + selected_.firstText + QStringLiteral("  这条记录？");
    if (MsgBox(question, MsgButtons::OkCancel, MsgIcon::Question, kTitle) != MsgResult::Ok)
        return;
    try {
        result_->deleteRecord(selected_.key);
    } catch (const DbError& error) {
        message(QStringLiteral("删除失败：") + error.description());
        return;
    }

    // The grid is rebuilt from what is left, for the result's own kind, as
    // long as the kind box names one of the four kinds.
    MSFlexGrid_Result->clear();
    if (!FindRecordKind(Cmb_BillName->text()))
        return;
    layoutGrid(result_->kind().headerAfterDeletion());
    showResultRows();
}
