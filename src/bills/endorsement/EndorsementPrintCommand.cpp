/*
 * Adapts the endorsement window to the shared RunBillPrint command through one BillPrintJob
 * subclass. The job takes a copy of the window's entry texts and date switches when it is built.
 * It supplies the box texts, a refusal check, the print path for a printer type, the named texts
 * and options the path's steps read, and the CheckBookInfo row. PrintEndorsement builds the job
 * and passes it, with the window and its template engine, to RunBillPrint.
 */
#include "bills/endorsement/EndorsementPrintCommand.h"

#include "bills/common/BillPrintCommand.h"
#include "bills/common/DigitBoxes.h"
#include "bills/common/TemplateEngine.h"
#include "bills/endorsement/EndorsementKind.h"
#include "bills/endorsement/EndorsementPrintPaths.h"
#include "bills/endorsement/FrmCheckBook.h"
#include "data/ModulePubvar.h"

namespace {

const QString kNumberTooLong = QStringLiteral("证件号码不能超过28个字符，请重输!");
const QString kLeftDateNotValid = QStringLiteral("左边背书日期不是有效日期，请重输!");
const QString kRightDateNotValid = QStringLiteral("右边背书日期不是有效日期，请重输!");

// Built once and shared by every job; the values follow BillPrintTexts' member order, with the box
// title taken from the descriptor.
const BillPrintTexts& EndorsementPrintTexts()
{
    static const BillPrintTexts texts{
        EndorsementKind().boxTitle,
        QStringLiteral("支票背书"),
        QStringLiteral("没有选用支票背书格式，不能打印，请先选择支票背书！"),
        QStringLiteral("支票背书格式没有打印机类型，请先选择打印机类型！"),
        QStringLiteral("支票背书格式的打印机类型“%1”不能打印，请重新选择打印机类型！"),
        QStringLiteral("支票背书已打印，但打印记录没有保存："),
        QStringLiteral("另一个程序正在使用数据库，支票背书没有打印，请稍后再打印！"),
        QStringLiteral("打印记录不能保存，支票背书没有打印："),
    };
    return texts;
}

// Joined with no separator, so remarks "a", "" and "c" give "ac".
QString JoinedRemarks(const EndorsementBlockTexts& block)
{
    return block.remarks[0] + block.remarks[1] + block.remarks[2];
}

// One block's eight texts under the names its steps read, in block order.
void SetBlock(MapFieldSource& source, const EndorsementBlockTexts& block, const QStringList& names)
{
    // This order must match the source-name lists, which run endorsee, identity number, three
    // remarks, year, month, day. names.at() requires the list to hold at least eight names.
    const QString values[] = {block.endorsee,   block.idNumber, block.remarks[0], block.remarks[1],
                              block.remarks[2], block.year,     block.month,      block.day};
    for (int i = 0; i < 8; ++i)
        source.setText(names.at(i), values[i]);
}

// The endorsement as the window shows it when the print button is clicked.
class EndorsementPrintJob : public BillPrintJob {
public:
    // The texts are moved in, so later edits in the window do not reach a job already built.
    EndorsementPrintJob(EndorsementEntryTexts texts, EndorsementPrintOptions options)
        : t_(std::move(texts)), o_(options)
    {
    }

    const BillPrintTexts& texts() const override { return EndorsementPrintTexts(); }

    QString refusal() const override
    {
        // IdCharArray: the number's characters, one per box.
        if (PasswordCharacters(printedNumber()).size() > kMaxDocumentNumberChars)
            return kNumberTooLong;
        // A date is checked only while its switch holds 1. A left refusal returns at once, so the
        // right date is not checked then.
        if (o_.leftDate == 1) {
            if (QString date = DatePrintRefusal(t_.left.year, t_.left.month, t_.left.day, kLeftDateNotValid);
                !date.isEmpty())
                return date;
        }
        // An empty result means nothing refuses the print. DatePrintRefusal's empty result is
        // treated the same way.
        return o_.rightDate == 1
                   ? DatePrintRefusal(t_.right.year, t_.right.month, t_.right.day, kRightDateNotValid)
                   : QString();
    }

    // nullptr when neither path lists the printer type.
    const PrintPath* pathFor(const QString& printerType) const override
    {
        return EndorsementPrintPathFor(printerType);
    }

    // The printer type is not used. The names must be those the path steps read, and each option
    // becomes true only for a switch value of 1.
    void fillSource(MapFieldSource& source, const QString&) const override
    {
        namespace S = EndorsementSourceNames;
        SetBlock(source, t_.left, S::LeftBlock);
        SetBlock(source, t_.right, S::RightBlock);
        source.setText(S::DocumentName, t_.documentName);
        source.setText(S::Authority, t_.authority);
        // The printed number, not the list's text, so an empty preview prints no number boxes.
        source.setText(S::DocumentNumber, printedNumber());
        source.setOption(EndorsementOptionNames::LeftDate, o_.leftDate == 1);
        source.setOption(EndorsementOptionNames::RightDate, o_.rightDate == 1);
    }

    PrintRecord record() const override
    {
        // The template list's key split into bank and cheque type.
        const KeyParts key = SplitKey(t_.templateKey);
        PrintRecord r;
        r.table = QStringLiteral("CheckBookInfo");
        r.add(QStringLiteral("开户银行"), key.bank);
        r.add(QStringLiteral("支票类型"), key.type);
        r.add(QStringLiteral("左被背书人"), t_.left.endorsee);
        r.add(QStringLiteral("左身份证"), t_.left.idNumber);
        r.add(QStringLiteral("左备注"), JoinedRemarks(t_.left));
        // The three date boxes concatenated without separators; the same is done for the right
        // date.
        r.add(QStringLiteral("日期"), t_.left.year + t_.left.month + t_.left.day);
        r.add(QStringLiteral("右背书人"), t_.right.endorsee);
        r.add(QStringLiteral("右身份证"), t_.right.idNumber);
        r.add(QStringLiteral("右备注"), JoinedRemarks(t_.right));
        r.add(QStringLiteral("右日期"), t_.right.year + t_.right.month + t_.right.day);
        // The record stores the two lists' texts (documentList, numberList), while the print uses
        // the document-name preview and printedNumber().
        r.add(QStringLiteral("证件名称"), t_.documentList);
        r.add(QStringLiteral("发证机关"), t_.authority);
        r.add(QStringLiteral("证件号码"), t_.numberList);
        // The operator is the signed-in user at the time the record is built.
        r.add(QStringLiteral("操作员"), ModulePubvar::CurrentUser);
        return r;
    }

private:
    // The number the boxes print: the list's text while the preview shows a
    // number (a preview of blanks counts), nothing otherwise.
    QString printedNumber() const { return t_.numberPreview.isEmpty() ? QString() : t_.numberList; }

    EndorsementEntryTexts t_;
    EndorsementPrintOptions o_;
};

} // namespace

// The job is built from the window as it stands at the click and runs with the window as parent
// and its template engine.
void PrintEndorsement(FrmCheckBook& window)
{
    const EndorsementPrintJob job(window.entryTexts(), window.printOptions());
    RunBillPrint(&window, window.templates(), job);
}
