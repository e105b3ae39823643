#include "bills/cheque/ChequePrintCommand.h"

#include "bills/cheque/ChequeKind.h"
#include "bills/cheque/ChequePrintPaths.h"
#include "bills/cheque/ChequePrintSource.h"
#include "bills/cheque/FrmCheck.h"
#include "bills/common/DigitBoxes.h"
#include "bills/common/TemplateEngine.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "platform/print/PrinterDialog.h"
#include "platform/services/MsgBox.h"

namespace {

const QString kSaveQuestion = QStringLiteral("是否保存记录");
const QString kPasswordTooLong = QStringLiteral("支票密码不能超过20个字符，请重输!");
const QString kNoTemplate = QStringLiteral("没有选用支票格式，不能打印，请先选择支票！");
const QString kNoPrinterType = QStringLiteral("支票格式没有打印机类型，请先选择打印机类型！");
const QString kUnknownPrinterType = QStringLiteral("支票格式的打印机类型“%1”不能打印，请重新选择打印机类型！");
const QString kPrintStopped = QStringLiteral("打印没有完成：");
const QString kRecordNotSaved = QStringLiteral("支票已打印，但打印记录没有保存：");

void Tell(const QString& text)
{
    MsgBox(text, MsgButtons::OkOnly, MsgIcon::None, ChequeKind().boxTitle);
}

// The amount as checkinfo takes it: the box's text as typed, 0 for an empty box.
QVariant LoggedAmount(const QString& moneyText)
{
    if (moneyText.trimmed().isEmpty())
        return 0;
    return moneyText;
}

// Adds the print record. A database failure is told; the printed page stays.
void WritePrintRecord(const ChequeEntryTexts& t)
{
    std::unique_ptr<Recordset> rs = RunSql(QStringLiteral("select * from checkinfo"));
    if (!rs)
        return; // RunSql has shown the error
    const KeyParts key = SplitKey(t.templateKey);
    try {
        rs->addNew();
        rs->setField(QStringLiteral("号码"), t.checkCode);
        rs->setField(QStringLiteral("出票人帐号"), t.faceRemitter);
        rs->setField(QStringLiteral("附加信息"), t.appendInfo[0] + t.appendInfo[1] + t.appendInfo[2]);
        rs->setField(QStringLiteral("开户银行"), key.bank);
        rs->setField(QStringLiteral("支票类型"), key.type);
        rs->setField(QStringLiteral("日期"), t.year + t.month + t.day);
        rs->setField(QStringLiteral("票面收款人"), t.facePayee);
        rs->setField(QStringLiteral("存根收款人"), t.counterfoilPayee);
        rs->setField(QStringLiteral("金额"), LoggedAmount(t.moneyText));
        rs->setField(QStringLiteral("用途"), t.facePurpose);
        rs->setField(QStringLiteral("操作员"), ModulePubvar::CurrentUser);
        rs->update();
        rs->close();
    } catch (const DbError& error) {
        rs->cancelUpdate();
        Tell(kRecordNotSaved + error.description());
    }
}

} // namespace

void PrintCheque(FrmCheck& window)
{
    const ChequeEntryTexts texts = window.entryTexts();
    const ChequePrintOptions options = window.printOptions();

    // PasswordCharArray: the password's characters, one per box.
    if (PasswordCharacters(texts.password).size() > kMaxChequePasswordChars) {
        Tell(kPasswordTooLong);
        return;
    }

    const bool logIt = MsgBox(kSaveQuestion, MsgButtons::OkCancel, MsgIcon::Question, ChequeKind().boxTitle)
                       == MsgResult::Ok;

    const std::shared_ptr<PrintDevice> device = ShowPrinterDialog(&window);
    if (!device)
        return; // Cancel in the printer dialog

    if (!window.hasCurrentTemplate()) {
        Tell(kNoTemplate);
        return;
    }
    TemplateEngine& templates = window.templates();
    const std::optional<QVariant> type = templates.Value(ChequeKind().printerTypeColumn);
    const QString printerType = type && !type->isNull() ? type->toString() : QString();
    const PrintPath* path = ChequePrintPathFor(printerType);
    if (!path) {
        Tell(printerType.isEmpty() ? kNoPrinterType : kUnknownPrinterType.arg(printerType));
        return;
    }

    const ChequePrintSource source(templates, texts, options);
    const PrintPathResult result = RunPrintPath(*path, printerType, source, *device);
    if (result.status != PrintPathResult::Status::Printed) {
        Tell(result.message());
        return;
    }
    if (logIt)
        WritePrintRecord(texts);
}

ChequePrintCommand* ChequePrintCommand::Attach(FrmCheck& window)
{
    if (auto* existing = window.findChild<ChequePrintCommand*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ChequePrintCommand(window);
}

ChequePrintCommand::ChequePrintCommand(FrmCheck& window) : QObject(&window), window_(window)
{
    connect(&window, &FrmCheck::PrintRequested, this, &ChequePrintCommand::Img_Print_Click);
}

void ChequePrintCommand::Img_Print_Click()
{
    // Nothing that goes wrong in a print may end the program.
    try {
        PrintCheque(window_);
    } catch (const std::exception& e) {
        Tell(kPrintStopped + QString::fromLocal8Bit(e.what()));
    }
}
