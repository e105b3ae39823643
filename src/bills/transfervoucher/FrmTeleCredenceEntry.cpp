// The transfer-voucher window's entry: the remitter and payee look-ups and
// what the lists show on the preview, the purpose, the date captions, the
// amount in words and figures, and saving a typed remitter, payee or purpose.
#include "bills/transfervoucher/FrmTeleCredence.h"

#include "bills/common/AmountBox.h"
#include "bills/common/AmountInWords.h"
#include "bills/common/MasterEntry.h"
#include "bills/common/PostInput.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "data/Capitals.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"

const FrmTeleCredence::Side FrmTeleCredence::kRemitter = {"Cmb_RemitterFullName", "Cmb_RemitterAccount",
                                                          "Txt_RemitterFullName", "Lbl_RemitterAccount",
                                                          "Txt_RemitterBank"};
const FrmTeleCredence::Side FrmTeleCredence::kPayee = {"Cmb_CheckTakerFullName", "Cmb_CheckTakerAccount",
                                                       "Txt_PayeeFullName", "Lbl_PayeeAccount", "Txt_CheckTakerBank"};

// ------------------------------------------------------ what the lists show

void FrmTeleCredence::Cmb_RemitterFullName_Change()
{
    control<VbTextBox>(kRemitter.namePreview)->setText(control<VbComboBox>(kRemitter.nameList)->text());
}

void FrmTeleCredence::Cmb_RemitterAccount_Change()
{
    control<VbLabel>(kRemitter.accountPreview)->setCaption(control<VbComboBox>(kRemitter.accountList)->text());
}

void FrmTeleCredence::Cmb_CheckTakerFullName_Change()
{
    control<VbTextBox>(kPayee.namePreview)->setText(control<VbComboBox>(kPayee.nameList)->text());
}

void FrmTeleCredence::Cmb_CheckTakerAccount_Change()
{
    control<VbLabel>(kPayee.accountPreview)->setCaption(control<VbComboBox>(kPayee.accountList)->text());
}

void FrmTeleCredence::Cmb_Purpose_Change()
{
    control<VbLabel>("Lbl_Purpose")->setCaption(control<VbComboBox>("Cmb_Purpose")->text());
}

void FrmTeleCredence::Cmb_Purpose_Click()
{
    Cmb_Purpose_Change();
}

// --------------------------------------------------------------- look-ups

void FrmTeleCredence::Cmb_RemitterFullName_Click()
{
    FullNamePick(kRemitter);
}

void FrmTeleCredence::Cmb_CheckTakerFullName_Click()
{
    FullNamePick(kPayee);
}

void FrmTeleCredence::Cmb_RemitterAccount_Click()
{
    AccountPick(kRemitter);
}

void FrmTeleCredence::Cmb_CheckTakerAccount_Click()
{
    AccountPick(kPayee);
}

// A picked name: its accounts listed in the order the book holds them, the
// first one shown, its bank looked up, the name on the preview. A name
// without rows leaves the account list and its label empty and the bank as
// it was.
void FrmTeleCredence::FullNamePick(const Side& side)
{
    auto* accounts = control<VbComboBox>(side.accountList);
    accounts->clear();
    control<VbLabel>(side.accountPreview)->setCaption(QString());
    const QString name = control<VbComboBox>(side.nameList)->text();
    if (std::unique_ptr<Recordset> rs = RunSql(QStringLiteral("select * from payee where 收款人全称= ?"), {name})) {
        try {
            if (!rs->eof())
                accounts->setText(rs->text(QStringLiteral("收款人帐号"))); // shows it on the preview
            for (; !rs->eof(); rs->moveNext())
                accounts->addItem(rs->text(QStringLiteral("收款人帐号")));
        } catch (const DbError& error) {
            reportReadError(error);
        }
        rs->close();
    }
    BankLookup(side);
    control<VbTextBox>(side.namePreview)->setText(name);
}

void FrmTeleCredence::AccountPick(const Side& side)
{
    BankLookup(side);
    control<VbLabel>(side.accountPreview)->setCaption(control<VbComboBox>(side.accountList)->text());
}

// The bank of the book's first row with the side's name and account; none
// leaves the bank box as it is.
void FrmTeleCredence::BankLookup(const Side& side)
{
    std::unique_ptr<Recordset> rs = RunSql(QStringLiteral("select * from payee where 收款人全称= ? and 收款人帐号= ?"),
                                           {control<VbComboBox>(side.nameList)->text(),
                                            control<VbComboBox>(side.accountList)->text()});
    if (!rs)
        return;
    try {
        if (!rs->eof())
            control<VbTextBox>(side.bankPreview)->setText(rs->text(QStringLiteral("收款人开户银行")));
    } catch (const DbError& error) {
        reportReadError(error);
    }
    rs->close();
}

// ------------------------------------------------------------------- date

// The picker's date on the preview: in figures while "日期小写" is ticked,
// else in capitals.
void FrmTeleCredence::writeDateCaptions()
{
    const QDate date = control<VbDatePicker>("DTPicker1")->value();
    const QString year = QString::number(date.year());
    QString month = QString::number(date.month());
    QString day = QString::number(date.day());
    const bool figures = control<VbCheckBox>("ChK_Lower")->value() == 1;
    control<VbLabel>("Lbl_Year")->setCaption(figures ? year : YearToUpper(year));
    control<VbLabel>("Lbl_Month")->setCaption(figures ? PadTwoDigits(month) : MonthDayToUpper(month));
    control<VbLabel>("Lbl_Day")->setCaption(figures ? PadTwoDigits(day) : MonthDayToUpper(day));
}

void FrmTeleCredence::ChK_Lower_Click()
{
    writeDateCaptions();
}

void FrmTeleCredence::DTPicker1_Change()
{
    writeDateCaptions();
}

// ------------------------------------------------------------------ amount

void FrmTeleCredence::Txt_Money_Change()
{
    auto* box = control<VbTextBox>("Txt_Money");
    ShowAmountView(
        AmountInWords(box->text(), TeleCredenceAmountEndings()), *box, *postInputMoney_,
        [this](const QString& words) { control<VbTextBox>("Lbl_Money")->setText(words); }, TeleCredenceKind().boxTitle);
}

// ------------------------------------------------------------ saving names

// The preview's name, account and bank (without line breaks and the blanks
// around them) into the account book; the side's lists take what was stored.
void FrmTeleCredence::SaveName(const Side& side, const QString& emptyMessage)
{
    const QString account = CleanMasterName(control<VbLabel>(side.accountPreview)->caption());
    const MasterEntry entry = PayeeEntry(control<VbTextBox>(side.namePreview)->text(), account,
                                         CleanMasterName(control<VbTextBox>(side.bankPreview)->text()), emptyMessage);
    if (const std::optional<QString> stored = SaveMasterEntry(entry, TeleCredenceKind().boxTitle)) {
        control<VbComboBox>(side.nameList)->addItem(*stored);
        control<VbComboBox>(side.accountList)->addItem(account);
    }
}

void FrmTeleCredence::Cmd_Payee_Click()
{
    SaveName(kRemitter, QStringLiteral("汇款人全称不能为空，请重输！"));
}

void FrmTeleCredence::Cmd_Taker_Click()
{
    SaveName(kPayee, QStringLiteral("收款人全称不能为空，请重输！"));
}

// A typed purpose; the list takes it as typed.
void FrmTeleCredence::Cmd_Purpose_Click()
{
    auto* combo = control<VbComboBox>("Cmb_Purpose");
    const QString typed = combo->text();
    if (SaveMasterEntry(PurposeEntry(typed, QStringLiteral("用途不能为空，请重输！")), TeleCredenceKind().boxTitle))
        combo->addItem(typed);
}
