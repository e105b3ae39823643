/*
 * Turns a click on the transfer-voucher window into one run of the shared bill print.
 * TeleCredencePrintCommand listens for the window's PrintRequested and calls PrintTransferVoucher.
 * That function copies the window's entry texts and print options into a TeleCredencePrintJob and
 * hands the job to RunBillPrint. The job answers RunBillPrint's questions: the refusal, the path
 * for the stored printer type, the field source and the logged row. The job holds its own copies
 * of the texts and options, taken at the click.
 */
#include "bills/transfervoucher/TeleCredencePrintCommand.h"

#include "bills/transfervoucher/FrmTeleCredence.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "bills/transfervoucher/TeleCredencePrintPaths.h"
#include "data/Capitals.h"
#include "data/ModulePubvar.h"

namespace {

// The voucher as the window shows it when the print button is clicked.
class TeleCredencePrintJob : public BillPrintJob {
public:
    TeleCredencePrintJob(TeleCredenceEntryTexts texts, TeleCredencePrintOptions options)
        : t_(std::move(texts)), o_(options)
    {
    }

    // Every job hands out the same function-local static, so all print runs share one title and
    // one set of messages.
    const BillPrintTexts& texts() const override { return TeleCredencePrintTexts(); }

    // The date comes from the date picker and is always a calendar date.
    QString refusal() const override { return AmountPrintRefusal(t_.moneyText); }

    // Returns nullptr when the type is listed by neither print path.
    const PrintPath* pathFor(const QString& printerType) const override
    {
        return TeleCredencePrintPathFor(printerType);
    }

    // The second argument is not used. Only the value 1 counts as ticked, so an option of 0 or 2
    // both give false.
    void fillSource(MapFieldSource& source, const QString&) const override
    {
        namespace S = TeleCredenceSourceNames;
        namespace O = TeleCredenceOptionNames;
        // The pairs hold references into the namespace constants and into t_, which outlive the
        // loop that reads them.
        const std::pair<const QString&, const QString&> texts[] = {
            {S::Year, t_.year},
            {S::Month, t_.month},
            {S::Day, t_.day},
            {S::RemitterFullName, t_.remitterFullName},
            {S::RemitterAccount, t_.remitterAccount},
            {S::Province, t_.province},
            {S::City, t_.city},
            {S::RemitterBank, t_.remitterBank},
            {S::PayeeFullName, t_.payeeFullName},
            {S::PayeeAccount, t_.payeeAccount},
            {S::ProvinceIn, t_.provinceIn},
            {S::CityIn, t_.cityIn},
            {S::PayeeBank, t_.payeeBank},
            {S::MoneyWords, t_.moneyWords},
            {S::MoneyText, t_.moneyText},
            {S::Password, t_.password},
            {S::Purpose, t_.purpose},
        };
        for (const auto& [control, value] : texts)
            source.setText(control, value);
        source.setOption(O::General, o_.general == 1);
        source.setOption(O::Urgency, o_.urgency == 1);
        source.setOption(O::Date, o_.date == 1);
    }

    PrintRecord record() const override { return TeleCredencePrintRecord(t_, o_); }

private:
    TeleCredenceEntryTexts t_;
    TeleCredencePrintOptions o_;
};

} // namespace

// Built once, on the first call. The box title is read from TeleCredenceKind() at that moment.
const BillPrintTexts& TeleCredencePrintTexts()
{
    static const BillPrintTexts texts{
        TeleCredenceKind().boxTitle,
        QStringLiteral("信汇\\电汇凭证"),
        QStringLiteral("没有选用凭证格式，不能打印，请先选择凭证格式！"),
        QStringLiteral("凭证格式没有打印机类型，请先选择打印机类型！"),
        QStringLiteral("凭证格式的打印机类型“%1”不能打印，请重新选择打印机类型！"),
        QStringLiteral("凭证已打印，但打印记录没有保存："),
        QStringLiteral("另一个程序正在使用数据库，凭证没有打印，请稍后再打印！"),
        QStringLiteral("打印记录不能保存，凭证没有打印："),
    };
    return texts;
}

// Only general not 1 together with urgency 1 gives 加急. Both ticked (1, 1) or neither ticked (0, 0)
// log 普通.
PrintRecord TeleCredencePrintRecord(const TeleCredenceEntryTexts& t, const TeleCredencePrintOptions& o)
{
    // Both ticks, or none, log the ordinary kind.
    const QString kind = o.general != 1 && o.urgency == 1 ? QStringLiteral("加急") : QStringLiteral("普通");
    // The year is padded to four figures and the month and day to two each. For example, year 5,
    // month 11, day 7 gives "00051107".
    const QString date = QString::number(t.date.year()).rightJustified(4, QLatin1Char('0'))
                         + PadTwoDigits(QString::number(t.date.month()))
                         + PadTwoDigits(QString::number(t.date.day()));
    PrintRecord r;
    r.table = QStringLiteral("TelCredenceInfo");
    r.add(QStringLiteral("开户银行"), t.templateKey);
    r.add(QStringLiteral("号码"), t.checkCode);
    r.add(QStringLiteral("类型"), kind);
    r.add(QStringLiteral("日期"), date);
    r.add(QStringLiteral("汇款人全称"), t.remitterFullName);
    r.add(QStringLiteral("汇款人帐号"), t.remitterAccount);
    r.add(QStringLiteral("汇出地点"), t.province + t.city);
    r.add(QStringLiteral("汇出行名称"), t.remitterBank);
    r.add(QStringLiteral("收款人全称"), t.payeeFullName);
    r.add(QStringLiteral("收款人帐号"), t.payeeAccount);
    r.add(QStringLiteral("汇入地点"), t.provinceIn + t.cityIn);
    r.add(QStringLiteral("汇入行名称"), t.payeeBank);
    r.add(QStringLiteral("金额"), LoggedAmount(t.moneyText));
    // The payment password is a secret: the log keeps only its length.
    r.add(QStringLiteral("支付密码"), QString(t.password.toUcs4().size(), QLatin1Char('*')));
    r.add(QStringLiteral("用途"), t.purpose);
    r.add(QStringLiteral("操作员"), ModulePubvar::CurrentUser);
    return r;
}

void PrintTransferVoucher(FrmTeleCredence& window)
{
    // The job is built from the window's current texts and options, so the run uses what the
    // window shows at this call.
    const TeleCredencePrintJob job(window.entryTexts(), window.printOptions());
    RunBillPrint(&window, window.templates(), job);
}

TeleCredencePrintCommand* TeleCredencePrintCommand::Attach(FrmTeleCredence& window)
{
    // Only direct children are searched. A second Attach returns the existing command instead of
    // connecting a second one, which would print twice for each request.
    if (auto* existing = window.findChild<TeleCredencePrintCommand*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new TeleCredencePrintCommand(window);
}

// As a child of the window, the command is destroyed with it, so window_ never outlives the window
// it refers to.
TeleCredencePrintCommand::TeleCredencePrintCommand(FrmTeleCredence& window) : QObject(&window), window_(window)
{
    connect(&window, &FrmTeleCredence::PrintRequested, this, &TeleCredencePrintCommand::Img_Print_Click);
}

void TeleCredencePrintCommand::Img_Print_Click()
{
    PrintTransferVoucher(window_);
}
