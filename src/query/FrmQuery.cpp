/*
 * Builds the query window, wires each control's signal to its handler and fills the operator and
 * bank lists at start-up. Handlers run through guarded, so an exception from one ends as a message
 * box instead of leaving the slot. Closing the window clears the grid and drops the result before
 * the base class handles the close.
 */
#include "query/FrmQuery.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "data/VbNumber.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/Clock.h"
#include "platform/services/MsgBox.h"
#include "query/QueryResult.h"

#include <QCloseEvent>

namespace {
const QString kTitle = QStringLiteral("澄川票据打印");
} // namespace

FrmQuery::FrmQuery(QWidget* parent) : VbForm(parent)
{
    buildWindow();
    connectHandlers();
    // Form_Load runs guarded too, so a failing look-up during construction still leaves a usable
    // window.
    guarded([this] { Form_Load(); });
}

FrmQuery::~FrmQuery() = default;

void FrmQuery::connectHandlers()
{
    const auto button = [this](const char* name) { return control<VbCommandButton>(QString::fromLatin1(name)); };
    // Wraps a member handler so every click or change it serves runs inside guarded.
    const auto on = [this](auto* sender, auto signal, void (FrmQuery::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(Cmb_BillName, &VbComboBox::Change, &FrmQuery::Cmb_BillName_Change);
    // The money boxes pass the box that changed and are connected directly, outside guarded.
    connect(Txt_Money1, &VbTextBox::Change, this, [this] { Txt_Money_Change(Txt_Money1); });
    connect(Txt_Money2, &VbTextBox::Change, this, [this] { Txt_Money_Change(Txt_Money2); });
    on(button("CmdQuery"), &VbCommandButton::Click, &FrmQuery::CmdQuery_Click);
    on(MSFlexGrid_Result, &VbFlexGrid::Click, &FrmQuery::MSFlexGrid_Result_Click);
    on(button("Cmd_DeleteSingle"), &VbCommandButton::Click, &FrmQuery::Cmd_DeleteSingle_Click);
    on(button("Cmd_Excel"), &VbCommandButton::Click, &FrmQuery::Cmd_Excel_Click);
    on(button("CmdQuit"), &VbCommandButton::Click, &FrmQuery::CmdQuit_Click);
}

void FrmQuery::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowQueryError(QString::fromUtf8(e.what()));
    }
}

void FrmQuery::message(const QString& text) { MsgBox(text, MsgButtons::OkOnly, MsgIcon::None, kTitle); }

// Start-up: the operator and bank lists, both dates on today. A look-up that
// fails has told so and leaves its list empty.
void FrmQuery::Form_Load()
{
    fillList(Cmb_Operator, QStringLiteral("select 用户名 from userMin"), QStringLiteral("用户名"));
    fillList(Cmb_Bank, QStringLiteral("select distinct 收款人开户银行 from payee"), QStringLiteral("收款人开户银行"));
    DTPicker1->setValue(Clock::Today());
    DTPicker2->setValue(Clock::Today());
}

// The first value becomes the box's text; every value, in the order read,
// goes into the list. Null values are left out.
void FrmQuery::fillList(VbComboBox* combo, const QString& sql, const QString& column)
{
    combo->clear();
    std::unique_ptr<Recordset> rs = RunSql(sql, {}, {column});
    // A null recordset means the look-up failed; the box stays as clear() left it.
    if (!rs)
        return;
    QStringList values;
    for (int p = 0; p < rs->recordCount(); ++p) {
        const QVariant value = rs->keptValue(p, 0);
        if (!value.isNull())
            values << Recordset::ValueText(value);
    }
    rs->close();
    // With no non-null value the text is not set either.
    if (values.isEmpty())
        return;
    combo->setText(values.first());
    combo->addItems(values);
}

// Typing (never a pick) into the kind box: the endorsement has no numbers and
// no amounts.
void FrmQuery::Cmb_BillName_Change()
{
    // Only this exact text disables the boxes; every other text, including a partial one, enables
    // them again.
    const bool enabled = Cmb_BillName->text() != QStringLiteral("支票背书");
    for (VbTextBox* box : {Txt_Code1, Txt_Code2, Txt_Money1, Txt_Money2})
        box->setEnabled(enabled);
}

void FrmQuery::Txt_Money_Change(VbTextBox* box)
{
    // The warning comes on each change whose text is not numeric, and the text is left as typed.
    if (!IsNumeric(box->text()))
        message(QStringLiteral("输入金额应是数据型数据，请重输!"));
}

void FrmQuery::CmdQuit_Click() { Unload(); }

void FrmQuery::Form_Unload()
{
    MSFlexGrid_Result->clear();
    result_.reset();
}

void FrmQuery::closeEvent(QCloseEvent* event)
{
    // Form_Unload runs before the base close handling, so every close clears the grid and drops
    // the result.
    Form_Unload();
    VbForm::closeEvent(event);
}
