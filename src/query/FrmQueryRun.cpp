// Running a query: the filter from the boxes, the kind's statement, the grid
// laid out for the kind and filled from the result, the count and the total.
#include "query/FrmQuery.h"

#include "data/ModulePubvar.h"

#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/MsgBox.h"
#include "query/DateSearch.h"
#include "query/QueryResult.h"
#include "query/RecordKind.h"

namespace {
constexpr double kColumnWidth = 1200;
} // namespace

QueryInputs FrmQuery::inputs() const
{
    const auto ticked = [this](const char* name) {
        return control<VbCheckBox>(QString::fromLatin1(name))->value() != 0;
    };
    QueryInputs in;
    in.bank = ticked("Chk_Bank");
    in.bankText = Cmb_Bank->text();
    in.date = ticked("Chk_Date");
    in.firstDate = DTPicker1->value();
    in.lastDate = DTPicker2->value();
    in.money = ticked("Chk_Money");
    in.lowestAmount = Txt_Money1->text();
    in.highestAmount = Txt_Money2->text();
    in.byOperator = ticked("Chk_Operator");
    in.operatorText = Cmb_Operator->text();
    in.code = ticked("Chk_Code");
    in.lowestCode = Txt_Code1->text();
    in.highestCode = Txt_Code2->text();
    return in;
}

void FrmQuery::CmdQuery_Click()
{
    selected_.key = 0;
    Txt_Records->setText(QString());
    Txt_Sum->setText(QString());
    MSFlexGrid_Result->clear();
    resultCount_ = 0;
    amountCents_ = 0;
    const QueryInputs in = inputs();

    const QString kindName = Cmb_BillName->text();
    if (kindName.isEmpty()) {
        message(QStringLiteral("支票名称不能为空，请重输！"));
        Cmb_BillName->setFocus();
        return;
    }
    const RecordKind* kind = FindRecordKind(kindName);
    if (!kind) {
        showCounts();
        return;
    }
    layoutGrid(kind->queryHeader());
    // A refused statement leaves the kind's header above blank rows, both
    // boxes empty and no result.
    result_.reset();
    const QueryFilter filter = BuildQueryFilter(in, *kind, DateSearchFor(kind->table, in));
    if (!filter.error.isEmpty()) {
        ShowQueryError(filter.error);
        return;
    }
    result_ = QueryResult::Run(*kind, filter);
    if (!result_)
        return;
    showResultRows();
}

void FrmQuery::layoutGrid(const QStringList& header)
{
    MSFlexGrid_Result->setCols(int(header.size()));
    for (int c = 0; c < header.size(); ++c) {
        MSFlexGrid_Result->setTextMatrix(0, c, header.at(c));
        MSFlexGrid_Result->setColAlignment(c, Qt::AlignCenter);
        MSFlexGrid_Result->setColWidthTwips(c, kColumnWidth);
    }
}

// The result's records below the header (a result without records leaves the
// blank rows the grid has), then the count and the total.
void FrmQuery::showResultRows()
{
    resultCount_ = result_->count();
    amountCents_ = result_->totalCents();
    if (resultCount_ > 0)
        MSFlexGrid_Result->setRowSource(result_);
    showCounts();
}

void FrmQuery::showCounts()
{
    Txt_Records->setText(QString::number(resultCount_));
    Txt_Sum->setText(CentsText(amountCents_));
}
