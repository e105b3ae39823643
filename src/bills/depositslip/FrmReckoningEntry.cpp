// The deposit-slip window's entry: the drawer's and the payee's look-ups in
// the account book and what they show in both copies, the bill kind, saving a
// typed drawer or payee, the slip variant, the right copy's boxes copied into
// the left copy, and the amount in words and figures.
#include "bills/depositslip/FrmReckoning.h"

#include "bills/common/AmountBox.h"
#include "bills/common/AmountInWords.h"
#include "bills/common/MasterEntry.h"
#include "bills/common/PostInput.h"
#include "bills/common/QueryLists.h"
#include "bills/depositslip/DepositSlipKind.h"
#include "data/VbNumber.h"
#include "data/VbText.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"

namespace {

const QString kNotNumeric = QStringLiteral("输入的年份必须是数据型数据，请重输!");
const QColor kTitleBlue(0, 0, 255);
const QColor kTitleRed(255, 0, 0);

} // namespace

// The controls of one party: the drawer (出票人) or the payee (收款人).
struct FrmReckoning::PartySide {
    QString names;        // full-name entry list
    QString accounts;     // account entry list
    QString rightName;    // the right copy's name box
    QString leftName;     // the left copy's name box
    QString rightAccount; // the right copy's account label
    QString leftAccount;  // the left copy's account label
    QString rightBank;    // the right copy's bank box (the left copy's follows)
    QString emptyMessage; // saving an empty name
};

const FrmReckoning::PartySide& FrmReckoning::Drawer()
{
    static const PartySide side{"Cmb_RemitterFullName", "Cmb_RemitterAccount", "Txt_RemitterFullName",
                                "Txt_RemitterFN", "Lbl_RemitterAccount", "Lbl_RemitterA", "Txt_RemitterBank",
                                "出票人全称不能为空，请重输！"};
    return side;
}

const FrmReckoning::PartySide& FrmReckoning::Payee()
{
    static const PartySide side{"Cmb_CheckTakerFullName", "Cmb_CheckTakerAccount", "Txt_CheckTakerFullName",
                                "Txt_CheckTakerFN", "Lbl_CheckTakerAccount", "Lbl_CheckTakerA", "Txt_CheckTakerBank",
                                "收款人全称不能为空，请重输！"};
    return side;
}

void FrmReckoning::connectEntry()
{
    for (const PartySide* side : {&Drawer(), &Payee()}) {
        auto* names = control<VbComboBox>(side->names);
        auto* accounts = control<VbComboBox>(side->accounts);
        connect(names, &VbComboBox::Change, this, [this, side] { TypedFullName(*side); });
        connect(names, &VbComboBox::Click, this, [this, side] { FullNameLookup(*side); });
        connect(accounts, &VbComboBox::Change, this,
                [this, side] { ShowAccount(*side, control<VbComboBox>(side->accounts)->text()); });
        connect(accounts, &VbComboBox::Click, this, [this, side] { BankLookup(*side); });
    }
    connect(control<VbCommandButton>("Cmd_Payee"), &VbCommandButton::Click, this, [this] { SaveTypedParty(Drawer()); });
    connect(control<VbCommandButton>("Cmd_Taker"), &VbCommandButton::Click, this, [this] { SaveTypedParty(Payee()); });
    connect(control<VbComboBox>("Cmb_BillClass"), &VbComboBox::Change, this, &FrmReckoning::Cmb_BillClass_Change);
    connect(control<VbComboBox>("Cmb_BillClass"), &VbComboBox::Click, this, &FrmReckoning::Cmb_BillClass_Change);
    connect(control<VbCommandButton>("Cmd_Common1"), &VbCommandButton::Click, this, &FrmReckoning::Cmd_Common1_Click);

    // MirrorToLeftCopy: seven right-copy boxes, four of them after the number test.
    const struct {
        const char* right;
        const char* left;
        bool numeric;
    } mirrors[] = {
        {"Txt_Year", "Lbl_Year", true},         {"Txt_Month", "Lbl_Month", true},
        {"Txt_Day", "Lbl_Day", true},           {"Txt_Sheet", "Tx_Sheet", true},
        {"Txt_CheckCode", "Txt_CheckC", false}, {"Txt_RemitterBank", "Txt_RemitterB", false},
        {"Txt_CheckTakerBank", "Txt_CheckTakerB", false},
    };
    for (const auto& m : mirrors) {
        const QString right = QString::fromLatin1(m.right);
        const QString left = QString::fromLatin1(m.left);
        const bool numeric = m.numeric;
        connect(control<VbTextBox>(right), &VbTextBox::Change, this,
                [this, right, left, numeric] { MirrorToLeftCopy(right, left, numeric); });
    }
    connect(control<VbTextBox>("Txt_Money"), &VbTextBox::Change, this, &FrmReckoning::Txt_Money_Change);
}

// ----------------------------------------------------------- look-ups

void FrmReckoning::ShowAccount(const PartySide& side, const QString& account)
{
    control<VbLabel>(side.rightAccount)->setCaption(account);
    control<VbLabel>(side.leftAccount)->setCaption(account);
}

// A picked full name: its accounts fill the account list (the first one
// shown, which shows in both account labels), the bank of the name and that
// account goes into the right copy's bank box (the left copy's follows), and
// both name boxes show the name.
void FrmReckoning::FullNameLookup(const PartySide& side)
{
    auto* accounts = control<VbComboBox>(side.accounts);
    accounts->clear();
    ShowAccount(side, QString());
    const QString name = control<VbComboBox>(side.names)->text();
    if (AddQueryColumn({accounts}, QStringLiteral("select * from payee where 收款人全称 = ?"),
                       QStringLiteral("收款人帐号"), {name}, {.showFirst = true}))
        BankLookup(side);
    control<VbTextBox>(side.rightName)->setText(name);
    control<VbTextBox>(side.leftName)->setText(name);
}

// The bank of the name and account the lists show, when the book holds the
// pair; then both account labels show the account.
void FrmReckoning::BankLookup(const PartySide& side)
{
    const QString account = control<VbComboBox>(side.accounts)->text();
    if (const std::optional<QString> bank =
            FirstQueryText(QStringLiteral("select * from payee where 收款人全称 = ? and 收款人帐号 = ?"),
                           QStringLiteral("收款人开户银行"), {control<VbComboBox>(side.names)->text(), account}))
        control<VbTextBox>(side.rightBank)->setText(*bank);
    ShowAccount(side, account);
}

// A typed full name goes into both name boxes (each shows it split as its
// copy prints it).
void FrmReckoning::TypedFullName(const PartySide& side)
{
    const QString name = control<VbComboBox>(side.names)->text();
    control<VbTextBox>(side.rightName)->setText(name);
    control<VbTextBox>(side.leftName)->setText(name);
}

void FrmReckoning::Cmb_BillClass_Change()
{
    const QString kind = control<VbComboBox>("Cmb_BillClass")->text();
    control<VbLabel>("Lbl_BillClass")->setCaption(kind);
    control<VbTextBox>("Txt_BillC")->setText(kind);
}

// ------------------------------------------------------------ saving names

// The party the right copy shows goes into the account book: its name and
// bank without line breaks and outer blanks, its account trimmed; the name
// and the account are added to this side's lists.
void FrmReckoning::SaveTypedParty(const PartySide& side)
{
    const QString account = TrimBlanks(control<VbLabel>(side.rightAccount)->caption());
    const MasterEntry entry =
        PayeeEntry(control<VbTextBox>(side.rightName)->text(), account,
                   CleanMasterName(control<VbTextBox>(side.rightBank)->text()), side.emptyMessage);
    if (const std::optional<QString> stored = SaveMasterEntry(entry, DepositSlipKind().boxTitle)) {
        control<VbComboBox>(side.names)->addItem(*stored);
        control<VbComboBox>(side.accounts)->addItem(account);
    }
}

// ------------------------------------------------------------ the variant

// 通用二 shows the left copy, 通用一 covers it; the title names the variant in
// use (blue for 通用二, red for 通用一 chosen again), the button the other.
void FrmReckoning::Cmd_Common1_Click()
{
    slipVariant_ = !slipVariant_;
    auto* title = control<VbLabel>("Lbl_Title");
    title->setForeColor(slipVariant_ ? kTitleBlue : kTitleRed);
    title->setCaption(slipVariant_ ? QStringLiteral("通用二") : QStringLiteral("通用一"));
    control<VbCommandButton>("Cmd_Common1")->setCaption(slipVariant_ ? QStringLiteral("通用一")
                                                                     : QStringLiteral("通用二"));
    control<QWidget>("Lal_common2")->setVisible(!slipVariant_);
    for (const QString& name : switchedLeftCopyControls())
        control<QWidget>(name)->setVisible(slipVariant_);
}

// ------------------------------------------------------ MirrorToLeftCopy

// The right copy's box into the left copy's, whole; a date part or the bill
// count only when it is empty or a number.
void FrmReckoning::MirrorToLeftCopy(const QString& right, const QString& left, bool numeric)
{
    auto* box = control<VbTextBox>(right);
    const QString text = box->text();
    if (numeric && !text.isEmpty() && !IsNumeric(text)) {
        message(kNotNumeric);
        box->setFocusToBox();
        return;
    }
    control<VbTextBox>(left)->setText(text);
}

// ------------------------------------------------------------------ amount

// The words into the right copy, the figures into both copies' boxes.
void FrmReckoning::Txt_Money_Change()
{
    auto* box = control<VbTextBox>("Txt_Money");
    const AmountView view = AmountInWords(box->text(), DepositSlipAmountEndings());
    // The left copy's boxes take the amount before any refusal is told.
    if (view.clearFigures)
        postInputM_->clear();
    else if (view.figures)
        postInputM_->setAmount(*view.figures);
    ShowAmountView(view, *box, *postInputMoney_,
                   [this](const QString& words) { control<VbTextBox>("Lbl_Money")->setText(words); },
                   DepositSlipKind().boxTitle);
}
