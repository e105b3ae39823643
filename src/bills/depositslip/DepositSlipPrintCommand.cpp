/*
 * Adapts the deposit slip to the shared RunBillPrint order. SlipPrintJob holds its own copy of the
 * window's entry. From it the job answers the shared command's questions: the box texts, whether
 * to refuse, which print path a printer type uses, what to put into the field source, and the
 * ReckoningInfo row to save. PrintDepositSlip builds one job per click and runs it with the
 * window's template list.
 */
#include "bills/depositslip/DepositSlipPrintCommand.h"

#include "bills/common/BillPrintCommand.h"
#include "bills/depositslip/DepositSlipKind.h"
#include "bills/depositslip/DepositSlipPrintPaths.h"
#include "bills/depositslip/FrmReckoning.h"
#include "data/ModulePubvar.h"

namespace {

namespace S = DepositSlipSourceNames;
namespace O = DepositSlipOptionNames;

// Only this printer type, with variant one, turns on VariantOneShift.
const QString kVariantShiftType = QStringLiteral("针式打印机_横向靠左进纸");
const QString kLeftDateNotValid = QStringLiteral("左联日期不是有效日期，请重输!");
const QString kRightDateNotValid = QStringLiteral("右联日期不是有效日期，请重输!");

const BillPrintTexts& SlipPrintTexts()
{
    static const BillPrintTexts texts{
        DepositSlipKind().boxTitle,
        QStringLiteral("进帐单"),
        QStringLiteral("没有选用进帐单格式，不能打印，请先选择进帐单！"),
        QStringLiteral("进帐单格式没有打印机类型，请先选择打印机类型！"),
        QStringLiteral("进帐单格式的打印机类型“%1”不能打印，请重新选择打印机类型！"),
        QStringLiteral("进帐单已打印，但打印记录没有保存："),
        QStringLiteral("另一个程序正在使用数据库，进帐单没有打印，请稍后再打印！"),
        QStringLiteral("打印记录不能保存，进帐单没有打印："),
    };
    return texts;
}

class SlipPrintJob : public BillPrintJob {
public:
    explicit SlipPrintJob(DepositSlipEntry entry) : e_(std::move(entry)) {}

    const BillPrintTexts& texts() const override { return SlipPrintTexts(); }

    // The checks run in order, and the first non-empty refusal is returned: the amount, then the
    // left date (only for 通用二 with its box ticked), then the right date. An empty string lets
    // printing go on.
    QString refusal() const override
    {
        if (const QString amount = AmountPrintRefusal(e_.text(S::MoneyText)); !amount.isEmpty())
            return amount;
        if (e_.variantTwo && e_.leftDate == 1) {
            if (const QString left = DatePrintRefusal(e_.text(S::LeftYear), e_.text(S::LeftMonth),
                                                      e_.text(S::LeftDay), kLeftDateNotValid);
                !left.isEmpty())
                return left;
        }
        if (e_.date == 1)
            return DatePrintRefusal(e_.text(S::Year), e_.text(S::Month), e_.text(S::Day), kRightDateNotValid);
        return {};
    }

    const PrintPath* pathFor(const QString& printerType) const override
    {
        return DepositSlipPrintPathFor(printerType);
    }

    void fillSource(MapFieldSource& source, const QString& printerType) const override
    {
        // Every control's text is passed under its control name; the options below are derived
        // from the entry and the printer type.
        for (auto it = e_.texts.cbegin(); it != e_.texts.cend(); ++it)
            source.setText(it.key(), it.value());
        source.setOption(O::VariantTwo, e_.variantTwo);
        // For example, variant one on "针式打印机_横向靠左进纸" gives true; variant two, or any other type,
        // gives false.
        source.setOption(O::VariantOneShift, printerType == kVariantShiftType && !e_.variantTwo);
        source.setOption(O::LeftDate, e_.leftDate == 1);
        source.setOption(O::Date, e_.date == 1);
        source.setOption(O::BillClass, e_.billClass == 1);
    }

    PrintRecord record() const override
    {
        PrintRecord r;
        r.table = QStringLiteral("ReckoningInfo");
        r.add(QStringLiteral("开户银行"), e_.templateKey);
        r.add(QStringLiteral("类型"), e_.variantTwo ? QStringLiteral("通用进帐单二") : QStringLiteral("通用进帐单一"));
        // The year, month and day texts are joined with no separator between them.
        r.add(QStringLiteral("日期"), e_.text(S::Year) + e_.text(S::Month) + e_.text(S::Day));
        r.add(QStringLiteral("出票人全称"), e_.text(S::RemitterName));
        r.add(QStringLiteral("出票人帐号"), e_.text(S::RemitterAccount));
        r.add(QStringLiteral("出票人开户银行"), e_.text(S::RemitterBank));
        r.add(QStringLiteral("收款人全称"), e_.text(S::TakerName));
        r.add(QStringLiteral("收款人帐号"), e_.text(S::TakerAccount));
        r.add(QStringLiteral("收款人开户银行"), e_.text(S::TakerBank));
        r.add(QStringLiteral("金额"), LoggedAmount(e_.text(S::MoneyText)));
        r.add(QStringLiteral("票据种类"), e_.text(S::BillClass));
        r.add(QStringLiteral("票据张数"), e_.text(S::Sheets));
        r.add(QStringLiteral("号码"), e_.text(S::BillNumber));
        r.add(QStringLiteral("备注"), e_.text(S::Remark));
        r.add(QStringLiteral("操作员"), ModulePubvar::CurrentUser);
        return r;
    }

private:
    DepositSlipEntry e_;
};

} // namespace

void PrintDepositSlip(FrmReckoning& window)
{
    // The constructor takes the entry by value, so the job prints what the window held at this
    // moment.
    const SlipPrintJob job(window.entry());
    RunBillPrint(&window, window.templates(), job);
}
