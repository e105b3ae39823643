#include "bills/common/BillPrintCommand.h"

#include "bills/common/AmountInWords.h"
#include "bills/common/TemplateEngine.h"
#include "bills/common/WrapTwoLines.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/VbNumber.h"
#include "data/VbText.h"
#include "platform/print/BareSheetDevice.h"
#include "platform/print/GbkText.h"
#include "platform/print/PrinterDialog.h"
#include "platform/services/MsgBox.h"

#include <QCoreApplication>
#include <QDate>

#include <exception>

namespace {

const QString kSaveQuestion = QStringLiteral("是否保存记录");
const QString kPrintStopped = QStringLiteral("打印没有完成：");
const QString kCharacterNotPrintable = QStringLiteral("%1中的“%2”不能打印，请重输!");
const QString kTooLongForTwoLines = QStringLiteral("%1不能超过%2个字符，请重输!");
const QString kOffTheSheet = QStringLiteral("%1超出纸张边缘，请调整打印位置!");
const QString kWiderThanTheSheet = QStringLiteral("%1太长，请重输!");

// The resolution at which texts are measured against the bare sheet, before
// a printer is chosen: a printer's own (Qt gives a printer at high
// resolution 1200 dots per inch on CUPS and on a PDF file).
constexpr int kSheetDpi = 1200;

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

// A character as the message names it: itself, or its code point when it
// shows nothing (a control, format or space character).
QString NamedCharacter(const QString& character)
{
    const char32_t code = character.toUcs4().value(0);
    const QChar::Category category = QChar::category(code);
    const bool invisible = !QChar::isPrint(code) || category == QChar::Separator_Space
                           || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
    if (!invisible)
        return character;
    return QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}

// The first text the path would print that the paper cannot show as it
// stands, in print order: a character the print's character set (GBK) lacks,
// or a two-line field holding more than its two lines at the template's
// count per line.
QString FieldPrintRefusal(const PrintPath& path, const PrintFieldSource& source)
{
    for (const PrintStep& step : path.steps) {
        if (step.source.isEmpty() || !step.runsWith(source))
            continue;
        const QString text = source.text(step.source);
        if (const QString lost = FirstCharacterOutsideGbk(text); !lost.isEmpty())
            return kCharacterNotPrintable.arg(step.field, NamedCharacter(lost));
        if (step.kind != PrintStep::Kind::TwoLines)
            continue;
        const std::optional<double> perLine = source.number(step.perLineColumn);
        const std::optional<qsizetype> most = WrapTwoLinesMost(perLine);
        const TwoLines lines = WrapTwoLinesSplit(text, perLine);
        if (most && lines.line1.size() + lines.line2.size() > *most)
            return kTooLongForTwoLines.arg(step.field).arg(*most);
    }
    return {};
}

// Sets the path's page (paper and orientation) for the type up on the
// device; false when the path has no page for it.
bool SetUpPage(const PrintPath& path, const QString& printerType, const PrintFieldSource& source,
               PrintDevice& device)
{
    const PageSetup* page = path.pageFor(printerType, source);
    if (!page)
        return false;
    device.setPaper(page->paper);
    device.setOrientation(page->orientation);
    return true;
}

// One measuring sheet serves every print of the process. It is no printer:
// making it asks the print server nothing, so the question comes at once
// whatever the server does. It goes when the application does, while Qt's
// fonts still stand.
PrintDevice& MeasuringSheet()
{
    static std::unique_ptr<PrintDevice> sheet;
    if (!sheet) {
        sheet = std::make_unique<BareSheetDevice>(kSheetDpi);
        qAddPostRoutine([] { sheet.reset(); });
    }
    return *sheet;
}

// The first one-line text the path would print that is wider, in the font
// the path draws it in, than the whole sheet the path sets up: no position
// and no printer can put it on the paper, so it is refused before anything
// is asked. The sheet is measured on no printer: Qt's PDF writer, whose
// paper has no margins, at a printer's resolution.
QString SheetWidthRefusal(const PrintPath& path, const QString& printerType, const PrintFieldSource& source)
{
    PrintDevice& sheet = MeasuringSheet();
    if (!SetUpPage(path, printerType, source, sheet))
        return {};
    const QString field = PrintPathFieldWiderThanThePage(path, source, sheet);
    return field.isEmpty() ? QString() : kWiderThanTheSheet.arg(field);
}

// The first text the path would draw across the edge of what the chosen
// printer can print, as the message naming its field; empty when every text
// lies inside. The path's page is set up on the device first, so that the
// area measured is the one the print gets (RunPrintPath then sets the same
// page up again).
QString SheetEdgeRefusal(const PrintPath& path, const QString& printerType, const PrintFieldSource& source,
                         PrintDevice& device)
{
    if (!SetUpPage(path, printerType, source, device))
        return {};
    const QString field = PrintPathFieldOffTheSheet(path, source, device);
    return field.isEmpty() ? QString() : kOffTheSheet.arg(field);
}

void Print(QWidget* window, TemplateEngine& templates, const BillPrintJob& job)
{
    const BillPrintTexts& texts = job.texts();
    const QString refused = job.refusal();
    if (!refused.isEmpty()) {
        Tell(texts, refused);
        return;
    }

    // The template in use, read once for the whole print, and everything
    // that needs no printer checked before the operator is asked anything.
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
    // The paper and orientation the path prints on with the options ticked.
    const PageSetup* page = path->pageFor(printerType, source);
    if (!page) {
        Tell(texts, texts.unknownPrinterType.arg(printerType));
        return;
    }

    if (const QStringList missing = PrintPathMissingColumns(*path, source); !missing.isEmpty()) {
        Tell(texts, MissingColumnsMessage(missing));
        return;
    }
    if (const QString field = FieldPrintRefusal(*path, source); !field.isEmpty()) {
        Tell(texts, field);
        return;
    }
    if (const QString field = SheetWidthRefusal(*path, printerType, source); !field.isEmpty()) {
        Tell(texts, field);
        return;
    }

    const bool logIt = MsgBox(kSaveQuestion, MsgButtons::OkCancel, MsgIcon::Question, texts.boxTitle) == MsgResult::Ok;

    const std::shared_ptr<PrintDevice> device = ShowPrinterDialog(window, PrintPage{page->paper, page->orientation});
    if (!device)
        return; // Cancel in the printer dialog

    // The sheet's edge is the one check that waits for the printer: the
    // printable area depends on the printer the operator picks (its paper and
    // hardware margins) and the cells on its fonts, so it cannot come before
    // the question and the dialog. It still comes before the page opens:
    // nothing is printed and nothing logged.
    if (const QString edge = SheetEdgeRefusal(*path, printerType, source, *device); !edge.isEmpty()) {
        Tell(texts, edge);
        return;
    }
    // A print that logs makes sure of its row before the page goes: it takes
    // the database's write lock and writes the row, so that a print never
    // goes out while another program keeps the database from taking its
    // row. The lock is held through the print and the moment the job is
    // followed, and let go (committed or rolled back) before any box.
    std::optional<PrintRecordTransaction> record;
    if (logIt) {
        try {
            record.emplace(job.record());
        } catch (const DbError& error) {
            Tell(texts, error.lockedElsewhere() ? texts.databaseBusy : texts.recordRefused + error.description());
            return;
        }
    }
    device->setDocumentName(texts.documentName);
    // An exception from here on rolls the row back as it leaves this
    // function, before RunBillPrint tells it.
    const PrintPathResult result = RunPrintPath(*path, printerType, source, *device);
    if (result.status != PrintPathResult::Status::Printed) {
        record.reset();
        Tell(texts, result.message());
        return;
    }
    if (record) {
        try {
            record->commit();
        } catch (const DbError& error) {
            record.reset();
            Tell(texts, texts.recordNotSaved + error.description());
        }
    }
    // A printer that holds the job (a stopped queue): printed and logged, and
    // the operator told why nothing comes out yet.
    if (const QString notice = device->notice(); !notice.isEmpty())
        MsgBox(notice, MsgButtons::OkOnly, MsgIcon::Information, texts.boxTitle);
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

PrintRecordTransaction::PrintRecordTransaction(const PrintRecord& record) : db_(ModulePubvar::DbConnection)
{
    if (!db_ || !db_->isOpen())
        throw DbError(QStringLiteral("数据库连接未打开"));
    transaction_.emplace(*db_);
    db_->insertRow(record.table, record.columns, record.values);
}

void PrintRecordTransaction::commit() { transaction_->commit(); }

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

QString DatePrintRefusal(const QString& year, const QString& month, const QString& day, const QString& notValid)
{
    if (year.isEmpty() && month.isEmpty() && day.isEmpty())
        return {};
    const bool shaped = year.size() == 4 && AllDigits(year) && month.size() <= 2 && AllDigits(month)
                        && day.size() <= 2 && AllDigits(day);
    if (!shaped || !QDate(year.toInt(), month.toInt(), day.toInt()).isValid())
        return notValid;
    return {};
}
