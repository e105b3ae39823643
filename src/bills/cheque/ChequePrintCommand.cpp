/*
 * Turns a print-button click into one print run. Attach connects the window's PrintRequested to
 * Img_Print_Click, which calls PrintCheque. PrintCheque copies the window's entry texts and print
 * switches into a ChequePrintJob and hands it, with the window's template engine, to RunBillPrint.
 * The job answers that shared command's questions: its box texts, any refusal, the print path for
 * a printer type, the texts and switches to fill in, and the checkinfo row to record.
 */
#include "bills/cheque/ChequePrintCommand.h"

#include "bills/cheque/ChequeKind.h"
#include "bills/cheque/ChequePrintPaths.h"
#include "bills/cheque/FrmCheck.h"
#include "bills/common/BillPrintCommand.h"
#include "bills/common/DigitBoxes.h"
#include "bills/common/TemplateEngine.h"
#include "data/ModulePubvar.h"

namespace {

// Returned by refusal before the amount and date are looked at.
const QString kPasswordTooLong = QStringLiteral("支票密码不能超过20个字符，请重输!");

// Built once on first call. The box title is taken from ChequeKind, so print messages carry the
// same title as the template messages.
const BillPrintTexts& ChequePrintTexts()
{
    static const BillPrintTexts texts{
        ChequeKind().boxTitle,
        QStringLiteral("支票"),
        QStringLiteral("没有选用支票格式，不能打印，请先选择支票！"),
        QStringLiteral("支票格式没有打印机类型，请先选择打印机类型！"),
        QStringLiteral("支票格式的打印机类型“%1”不能打印，请重新选择打印机类型！"),
        QStringLiteral("支票已打印，但打印记录没有保存："),
        QStringLiteral("另一个程序正在使用数据库，支票没有打印，请稍后再打印！"),
        QStringLiteral("打印记录不能保存，支票没有打印："),
    };
    return texts;
}

// The cheque as the window shows it when the print button is clicked.
class ChequePrintJob : public BillPrintJob {
public:
    // The texts and switches are held by value, so edits made in the window after the job is built
    // do not reach it.
    ChequePrintJob(ChequeEntryTexts texts, ChequePrintOptions options)
        : t_(std::move(texts)), o_(options)
    {
    }

    const BillPrintTexts& texts() const override { return ChequePrintTexts(); }

    // The first non-empty text wins and an empty result lets the print go on.
    QString refusal() const override
    {
        // PasswordCharArray: the password's characters, one per box.
        if (PasswordCharacters(t_.password).size() > kMaxChequePasswordChars)
            return kPasswordTooLong;
        // An amount refusal stops the print before the date is checked, so a bad amount and a bad
        // date together report only the amount.
        if (const QString amount = AmountPrintRefusal(t_.moneyText); !amount.isEmpty())
            return amount;
        // The date boxes print in figures on the counterfoil and, in capitals,
        // on the face.
        const bool datePrinted = (o_.counterfoil == 1 && o_.counterfoilDate == 1) || o_.date == 1;
        // Example: counterfoil ticked, counterfoil date unticked and face date unticked gives
        // datePrinted false. The boxes are then not checked, and a day box of 31 in a 30-day month
        // still prints.
        return datePrinted ? DatePrintRefusal(t_.year, t_.month, t_.day, kDateNotValid) : QString();
    }

    // nullptr when neither the upright nor the inverted path has a page for the type.
    const PrintPath* pathFor(const QString& printerType) const override { return ChequePrintPathFor(printerType); }

    // The printer type is not used here. Every control name and switch the paths read gets a
    // value, and a switch is set ticked only when its value is exactly 1.
    void fillSource(MapFieldSource& source, const QString&) const override
    {
        namespace S = ChequeSourceNames;
        namespace O = ChequeOptionNames;
        const std::pair<const QString&, const QString&> texts[] = {
            {S::AppendInfo, t_.appendInfo[0]},     {S::AppendInfo1, t_.appendInfo[1]},
            {S::AppendInfo2, t_.appendInfo[2]},    {S::Year, t_.year},
            {S::Month, t_.month},                  {S::Day, t_.day},
            {S::CounterfoilPayee, t_.counterfoilPayee}, {S::CounterfoilMoney, t_.counterfoilMoney},
            {S::CounterfoilPurpose, t_.counterfoilPurpose}, {S::FaceYear, t_.faceYear},
            {S::FaceMonth, t_.faceMonth},          {S::FaceDay, t_.faceDay},
            {S::FacePayee, t_.facePayee},          {S::FaceBankName, t_.faceBankName},
            {S::FaceRemitter, t_.faceRemitter},    {S::MoneyWords, t_.moneyWords},
            {S::MoneyText, t_.moneyText},          {S::FacePurpose, t_.facePurpose},
            {S::Password, t_.password},
        };
        for (const auto& [control, value] : texts)
            source.setText(control, value);
        const std::pair<const QString&, int> options[] = {
            {O::Counterfoil, o_.counterfoil}, {O::CounterfoilDate, o_.counterfoilDate},
            {O::Date, o_.date},               {O::BankName, o_.bankName},
            {O::Account, o_.account},         {O::CapitalMoney, o_.capitalMoney},
            {O::LowerMoney, o_.lowerMoney},   {O::Sealed, o_.sealed},
        };
        for (const auto& [box, value] : options)
            source.setOption(box, value == 1);
    }

    // 开户银行 and 支票类型 are the template list's text split at its first
    // "*" (a text without one gives the whole text and an empty type).
    PrintRecord record() const override
    {
        const KeyParts key = SplitKey(t_.templateKey);
        PrintRecord r;
        r.table = QStringLiteral("checkinfo");
        r.add(QStringLiteral("号码"), t_.checkCode);
        r.add(QStringLiteral("出票人帐号"), t_.faceRemitter);
        // The lines are joined with no separator: "ab", "" and "c" give "abc".
        r.add(QStringLiteral("附加信息"), t_.appendInfo[0] + t_.appendInfo[1] + t_.appendInfo[2]);
        r.add(QStringLiteral("开户银行"), key.bank);
        r.add(QStringLiteral("支票类型"), key.type);
        // Joined with no separator, so boxes "YYYY", "MM" and "DD" give "YYYYMMDD"; the boxes are
        // stored as typed, without checking.
        r.add(QStringLiteral("日期"), t_.year + t_.month + t_.day);
        r.add(QStringLiteral("票面收款人"), t_.facePayee);
        r.add(QStringLiteral("存根收款人"), t_.counterfoilPayee);
        // LoggedAmount turns an empty money box into 0 for the 金额 column.
        r.add(QStringLiteral("金额"), LoggedAmount(t_.moneyText));
        r.add(QStringLiteral("用途"), t_.facePurpose);
        r.add(QStringLiteral("操作员"), ModulePubvar::CurrentUser);
        return r;
    }

private:
    ChequeEntryTexts t_;
    ChequePrintOptions o_;
};

} // namespace

void PrintCheque(FrmCheck& window)
{
    // The job lives only for this call. RunBillPrint gets the window as the parent of its boxes
    // and the window's template engine.
    const ChequePrintJob job(window.entryTexts(), window.printOptions());
    RunBillPrint(&window, window.templates(), job);
}

ChequePrintCommand* ChequePrintCommand::Attach(FrmCheck& window)
{
    // Only direct children are searched, whatever their object name, so a command attached to
    // another window is never returned here.
    if (auto* existing = window.findChild<ChequePrintCommand*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ChequePrintCommand(window);
}

ChequePrintCommand::ChequePrintCommand(FrmCheck& window) : QObject(&window), window_(window)
{
    // Parented to the window, so Qt deletes the command and drops this connection together with
    // the window.
    connect(&window, &FrmCheck::PrintRequested, this, &ChequePrintCommand::Img_Print_Click);
}

void ChequePrintCommand::Img_Print_Click()
{
    PrintCheque(window_);
}
