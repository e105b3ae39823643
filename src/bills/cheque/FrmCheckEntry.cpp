// The cheque window's entry: the payee, purpose, bank and drawer-account lists
// and what they show on the preview, saving a typed payee or purpose, the
// date in capitals, the length warnings, the counterfoil switch and the
// amount in words and figures.
#include "bills/cheque/FrmCheck.h"

#include "bills/cheque/ChequeKind.h"
#include "bills/common/AmountBox.h"
#include "bills/common/AmountInWords.h"
#include "bills/common/DateInCapitals.h"
#include "bills/common/MasterEntry.h"
#include "bills/common/PostInput.h"
#include "bills/common/QueryLists.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/MsgBox.h"

// ------------------------------------------------------------ payee, purpose

// The payee on the face and on the counterfoil (which shows it split as it
// prints it), typed or picked.
void FrmCheck::Cmb_Payee_Change()
{
    const QString name = control<VbComboBox>("Cmb_Payee")->text();
    control<VbLabel>("Lbl_Payee")->setCaption(name);
    control<VbTextBox>("Txt_Payee")->setText(name);
}

void FrmCheck::Cmb_Payee_Click()
{
    Cmb_Payee_Change();
}

void FrmCheck::Cmb_Purpose_Change()
{
    const QString purpose = control<VbComboBox>("Cmb_Purpose")->text();
    control<VbLabel>("Lbl_Purpose")->setCaption(purpose);
    control<VbTextBox>("Txt_Purpose")->setText(purpose);
}

void FrmCheck::Cmb_Purpose_Click()
{
    Cmb_Purpose_Change();
}

void FrmCheck::Cmb_BankName_Change()
{
    control<VbLabel>("Lbl_BankName")->setCaption(control<VbComboBox>("Cmb_BankName")->text());
}

void FrmCheck::Cmb_BankName_Click()
{
    PayeeLookup();
    control<VbLabel>("Lbl_BankName")->setCaption(control<VbComboBox>("Cmb_BankName")->text());
}

void FrmCheck::Cmb_Remitter_Change()
{
    control<VbLabel>("Lbl_Remitter")->setCaption(control<VbComboBox>("Cmb_Remitter")->text());
}

void FrmCheck::Cmb_Remitter_Click()
{
    Cmb_Remitter_Change();
}

// The drawer's accounts at the picked bank: the first one shown, all listed
// in the order the table holds them.
void FrmCheck::PayeeLookup()
{
    auto* accounts = control<VbComboBox>("Cmb_Remitter");
    accounts->clear();
    control<VbLabel>("Lbl_Remitter")->setCaption(QString());
    AddQueryColumn({accounts}, QStringLiteral("select * from payee where 收款人开户银行= ?"),
                   QStringLiteral("收款人帐号"), {control<VbComboBox>("Cmb_BankName")->text()}, {.showFirst = true});
}

// ------------------------------------------------------------ saving names

// A typed payee (without account and bank) or purpose into the master data;
// the payee list takes the stored name, the purpose list the text as typed.
void FrmCheck::Cmd_Payee_Click()
{
    auto* combo = control<VbComboBox>("Cmb_Payee");
    const MasterEntry entry = PayeeEntry(combo->text(), QString(), QString(), QStringLiteral("收款人不能为空，请重输！"));
    if (const std::optional<QString> stored = SaveMasterEntry(entry, ChequeKind().boxTitle))
        combo->addItem(*stored);
}

void FrmCheck::Cmd_Purpose_Click()
{
    auto* combo = control<VbComboBox>("Cmb_Purpose");
    const QString typed = combo->text();
    if (SaveMasterEntry(PurposeEntry(typed, QStringLiteral("用途不能为空，请重输！")), ChequeKind().boxTitle))
        combo->addItem(typed);
}

// ------------------------------------------------------------------- date

void FrmCheck::Txt_Year_Change()
{
    const DateCaption result = DateInCapitals(DatePart::Year, control<VbTextBox>("Txt_Year")->text());
    if (!result.message.isEmpty()) {
        message(result.message);
        control<VbTextBox>("Txt_Year")->setFocusToBox();
    }
    if (result.caption)
        control<VbLabel>("Lbl_Year")->setCaption(*result.caption);
}

void FrmCheck::Txt_Month_Change()
{
    const DateCaption result = DateInCapitals(DatePart::Month, control<VbTextBox>("Txt_Month")->text());
    if (!result.message.isEmpty()) {
        message(result.message);
        control<VbTextBox>("Txt_Month")->setFocusToBox();
    }
    if (result.caption)
        control<VbLabel>("Lbl_Month")->setCaption(*result.caption);
}

void FrmCheck::Txt_Day_Change()
{
    const DateCaption result = DateInCapitals(DatePart::Day, control<VbTextBox>("Txt_Day")->text());
    if (!result.message.isEmpty()) {
        message(result.message);
        control<VbTextBox>("Txt_Day")->setFocusToBox();
    }
    if (result.caption)
        control<VbLabel>("Lbl_Day")->setCaption(*result.caption);
}

// ---------------------------------------------------------- length warnings

void FrmCheck::warnLongLine(VbTextBox* box)
{
    if (box->text().size() > 12)
        message(QStringLiteral("此行记录数已经超过12个，请换下一行"));
}

void FrmCheck::Txt_AppendInfo_Change()
{
    warnLongLine(control<VbTextBox>("Txt_AppendInfo"));
}

void FrmCheck::Txt_AppendInfo1_Change()
{
    warnLongLine(control<VbTextBox>("Txt_AppendInfo1"));
}

void FrmCheck::Txt_AppendInfo2_Change()
{
    warnLongLine(control<VbTextBox>("Txt_AppendInfo2"));
}

void FrmCheck::Txt_Purpose_Change()
{
    if (control<VbTextBox>("Txt_Purpose")->text().size() > 9)
        message(QStringLiteral("建议存根用途字数不超过9个"));
}

// -------------------------------------------------------- counterfoil marker

void FrmCheck::ChK_Counterfoil_Click()
{
    control<VbLabel>("Lbl_Counterfoil")->setVisible(control<VbCheckBox>("ChK_Counterfoil")->value() != 1);
}

// ------------------------------------------------------------------ amount

void FrmCheck::Txt_Money_Change()
{
    auto* box = control<VbTextBox>("Txt_Money");
    const AmountView view = AmountInWords(box->text(), ChequeAmountEndings());
    if (view.counterfoilText)
        control<VbTextBox>("LblMoney")->setText(*view.counterfoilText);
    ShowAmountView(
        view, *box, *postInputMoney_, [this](const QString& words) { control<VbLabel>("Lbl_Money")->setCaption(words); },
        ChequeKind().boxTitle);
}
