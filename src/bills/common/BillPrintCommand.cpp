#include "bills/common/BillPrintCommand.h"

#include "bills/common/AmountInWords.h"
#include "bills/common/TemplateEngine.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/VbNumber.h"
#include "data/VbText.h"
#include "platform/print/PrinterDialog.h"
#include "platform/services/MsgBox.h"

#include <QDate>

#include <exception>

namespace {

const QString kSaveQuestion = QStringLiteral("是否保存记录");
const QString kPrintStopped = QStringLiteral("打印没有完成：");

void Tell(const BillPrintTexts& texts, const QString& text)
{
    MsgBox(text, MsgButtons::OkOnly, MsgIcon::None, texts.boxTitle);
}

bool AllDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void Print(QWidget* window, TemplateEngine& templates, const BillPrintJob& job)
{
    const BillPrintTexts& texts = job.texts();
    const QString refused = job.refusal();
    if (!refused.isEmpty()) {
        Tell(texts, refused);
        return;
    }

    const bool logIt = MsgBox(kSaveQuestion, MsgButtons::OkCancel, MsgIcon::Question, texts.boxTitle) == MsgResult::Ok;

    const std::shared_ptr<PrintDevice> device = ShowPrinterDialog(window);
    if (!device)
        return; // Cancel in the printer dialog

    // The template in use, read once for the whole page.
    const std::optional<QVariantMap> row = templates.HasCurrent() ? templates.CurrentRow() : std::nullopt;
    if (!row) {
        Tell(texts, texts.noTemplate);
        return;
    }
    const QVariant type = row->value(templates.kind().printerTypeColumn);
    const QString printerType = type.isNull() ? QString() : type.toString();
    const PrintPath* path = job.pathFor(printerType);
    if (!path) {
        Tell(texts, printerType.isEmpty() ? texts.noPrinterType : texts.unknownPrinterType.arg(printerType));
        return;
    }

    MapFieldSource source;
    for (auto it = row->cbegin(); it != row->cend(); ++it)
        if (const std::optional<double> number = TemplateNumber(it.value()))
            source.setNumber(it.key(), *number);
    job.fillSource(source, printerType);

    device->setDocumentName(texts.documentName);
    const PrintPathResult result = RunPrintPath(*path, printerType, source, *device);
    if (result.status != PrintPathResult::Status::Printed) {
        Tell(texts, result.message());
        return;
    }
    if (logIt)
        WritePrintRecord(job.record(), texts);
}

} // namespace

void RunBillPrint(QWidget* window, TemplateEngine& templates, const BillPrintJob& job)
{
    try {
        Print(window, templates, job);
    } catch (const std::exception& e) {
        Tell(job.texts(), kPrintStopped + QString::fromLocal8Bit(e.what()));
    }
}

bool WritePrintRecord(const PrintRecord& record, const BillPrintTexts& texts)
{
    try {
        const auto& db = ModulePubvar::DbConnection;
        if (!db || !db->isOpen())
            throw DbError(QStringLiteral("数据库连接未打开"));
        db->insertRow(record.table, record.columns, record.values);
    } catch (const DbError& error) {
        Tell(texts, texts.recordNotSaved + error.description());
        return false;
    }
    return true;
}

double LoggedAmount(const QString& amountText)
{
    if (TrimBlanks(amountText).isEmpty())
        return 0;
    return ParseNumber(TrimBlanks(amountText)).value_or(0);
}

QString AmountPrintRefusal(const QString& amountText)
{
    if (amountText.isEmpty())
        return {};
    if (!IsAmountText(amountText))
        return kAmountNotNumeric;
    const int decimals = AmountDecimals(amountText);
    if (decimals == 0)
        return kAmountIncomplete;
    if (decimals > 2)
        return kAmountTooManyDecimals;
    return {};
}

QString DatePrintRefusal(const QString& year, const QString& month, const QString& day)
{
    if (year.isEmpty() && month.isEmpty() && day.isEmpty())
        return {};
    const bool shaped = year.size() == 4 && AllDigits(year) && month.size() <= 2 && AllDigits(month)
                        && day.size() <= 2 && AllDigits(day);
    if (!shaped || !QDate(year.toInt(), month.toInt(), day.toInt()).isValid())
        return kDateNotValid;
    return {};
}
