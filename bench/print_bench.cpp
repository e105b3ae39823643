// What one print costs: each bill form filled in and printed through its
// window's real print command (template read, checks, print path, Qt print
// device) into a 600 dpi PDF, against a bare QPrinter program writing the
// same texts at the same positions in the same fonts. The printer dialog is
// scripted and the log question answered OK, so the print's row is written to
// the printed-record table as an operator's is: that row is part of what the
// operator waits for. Each form is measured again with the question answered
// Cancel (no row), which tells the row's share apart from the print's.
// The fair baseline of a print with its row is what such a print must cost
// at least: the bare QPrinter print of the same texts plus the same row
// written and committed on the same database (one INSERT in its own
// transaction, through the engine's API on the program's connection). The
// program takes the database's write lock and writes the row before the page,
// and commits after it.
#include "BarePage.h"
#include "BenchFigures.h"
#include "FilledCheque.h"

#include "bills/cheque/ChequeKind.h"
#include "bills/cheque/ChequePrintCommand.h"
#include "bills/cheque/FrmCheck.h"
#include "bills/common/TemplateEngine.h"
#include "bills/depositslip/DepositSlipKind.h"
#include "bills/depositslip/DepositSlipPrintCommand.h"
#include "bills/depositslip/FrmReckoning.h"
#include "bills/endorsement/EndorsementKind.h"
#include "bills/endorsement/EndorsementPrintCommand.h"
#include "bills/endorsement/FrmCheckBook.h"
#include "bills/transfervoucher/FrmTeleCredence.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "bills/transfervoucher/TeleCredencePrintCommand.h"
#include "data/DbConnection.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/print/PrinterDialog.h"
#include "support/PdfPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/services/Settings.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kDpi = 600;
constexpr int kRuns = 40;

// The bare program: one QPrinter into a PDF, the page redrawn on it.
void BarePrint(const BarePage& page, const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(kDpi);
    DrawBarePage(printer, page);
}

// One bill form filled in and ready to print.
struct Form {
    QString name;
    QString table;               // its printed-record table
    std::function<void()> print; // runs the window's print command once
};

// The row a print logged: its columns and values, the key left out.
struct BareRow {
    QString table;
    QStringList columns;
    QVariantList values;
};

BareRow LastRow(DbConnection& db, const QString& table)
{
    QStringList names;
    const auto rows = db.query(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid DESC LIMIT 1").arg(table), {}, &names);
    BareRow row{table, {}, {}};
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] == QStringLiteral("序号"))
            continue;
        row.columns << names[i];
        row.values << rows.value(0).value(i);
    }
    return row;
}

// The bare write of the row: one INSERT with bound values, committed on its
// own (the connection's autocommit), through the engine's API.
bool BareInsert(DbConnection& db, const BareRow& row)
{
    QStringList names;
    QStringList markers;
    for (const QString& column : row.columns) {
        names << QLatin1Char('[') + column + QLatin1Char(']');
        markers << QStringLiteral("?");
    }
    const QByteArray sql = QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                               .arg(row.table, names.join(QLatin1Char(',')), markers.join(QLatin1Char(',')))
                               .toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.handle(), sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        return false;
    for (int i = 0; i < row.values.size(); ++i) {
        const QVariant& v = row.values[i];
        if (v.isNull()) {
            sqlite3_bind_null(statement, i + 1);
        } else if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(statement, i + 1, v.toDouble());
        } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
            sqlite3_bind_int64(statement, i + 1, v.toLongLong());
        } else {
            const QByteArray text = v.toString().toUtf8();
            sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
}

void Measure(const Form& form, ScriptedPrinterDialog& printers, ScriptedMsgBox& boxes, DbConnection& db,
             const QString& dir)
{
    // The page the command draws, recorded once for the bare program.
    auto recording = std::make_shared<RecordingPrintDevice>(kDpi, kDpi);
    printers.setNextAnswerOk(recording);
    boxes.setNextAnswer(MsgResult::Ok);
    form.print();
    const BarePage page = RecordedPage(*recording);
    if (!recording->ended()) {
        std::printf("%s: the print did not end: %s\n", form.name.toLocal8Bit().constData(),
                    boxes.texts().join(QLatin1Char('|')).toLocal8Bit().constData());
        return;
    }

    // The log question answered OK (the row written, as an operator's is),
    // then Cancel: what the row itself costs is the difference.
    int n = 0;
    const auto printsAnswering = [&](MsgResult logQuestion) {
        return MeasurePair(
            kRuns,
            [&] {
                printers.setNextAnswerOk(PdfPrintDevice(dir + QStringLiteral("/form%1.pdf").arg(n++), kDpi));
                boxes.setNextAnswer(logQuestion);
                form.print();
            },
            [&] { BarePrint(page, dir + QStringLiteral("/bare%1.pdf").arg(n++)); });
    };
    PrintPair(form.name + QStringLiteral(" + log row, 600 dpi PDF (%1 texts)").arg(page.texts.size()),
              QStringLiteral("bare QPrinter, same texts"), printsAnswering(MsgResult::Ok));
    PrintPair(form.name + QStringLiteral(", no log row"), QStringLiteral("bare QPrinter, same texts"),
              printsAnswering(MsgResult::Cancel));

    // The fair baseline: the bare print and the same row, committed.
    const BareRow row = LastRow(db, form.table);
    const qint64 before = db.query(QStringLiteral("SELECT count(*) FROM [%1]").arg(form.table)).value(0).value(0).toLongLong();
    int bareRows = 0;
    const BenchPair fair = MeasurePair(
        kRuns,
        [&] {
            printers.setNextAnswerOk(PdfPrintDevice(dir + QStringLiteral("/form%1.pdf").arg(n++), kDpi));
            boxes.setNextAnswer(MsgResult::Ok);
            form.print();
        },
        [&] {
            BarePrint(page, dir + QStringLiteral("/bare%1.pdf").arg(n++));
            bareRows += BareInsert(db, row) ? 1 : 0;
        });
    PrintPair(form.name + QStringLiteral(", the print with its row"),
              QStringLiteral("bare QPrinter + same row committed"), fair);
    const qint64 after = db.query(QStringLiteral("SELECT count(*) FROM [%1]").arg(form.table)).value(0).value(0).toLongLong();
    // Every print of the pair and every bare write must have left its row.
    const qint64 runs = kRuns + 3;
    if (bareRows != runs || after - before != 2 * runs)
        std::printf("%s: rows missing: %lld of %lld written\n", form.name.toLocal8Bit().constData(),
                    after - before, 2 * runs);
}

void FillDepositSlip(FrmReckoning& w)
{
    w.show();
    QTest::mouseClick(w.control<VbCommandButton>("Cmd_Common1"), Qt::LeftButton); // both copies
    w.control<VbComboBox>("Cmb_RemitterFullName")->setText(QStringLiteral("北京华联建筑工程有限公司"));
    w.control<VbComboBox>("Cmb_CheckTakerFullName")->setText(QStringLiteral("上海浦江机电设备有限公司"));
    w.control<VbComboBox>("Cmb_BillClass")->setText(QStringLiteral("转账支票"));
    w.control<VbTextBox>("Txt_Sheet")->setText(QStringLiteral("1"));
    w.control<VbTextBox>("Txt_Money")->setText(QStringLiteral("12345.67"));
    w.control<VbTextBox>("Txt_Backup")->setText(QStringLiteral("三月货款"));
}

void FillTransferVoucher(FrmTeleCredence& w)
{
    w.show();
    w.control<VbComboBox>("Cmb_RemitterFullName")->setText(QStringLiteral("北京华联建筑工程有限公司"));
    w.control<VbComboBox>("Cmb_CheckTakerFullName")->setText(QStringLiteral("上海浦江机电设备有限公司"));
    w.control<VbTextBox>("Txt_Province")->setText(QStringLiteral("北京"));
    w.control<VbTextBox>("Txt_City")->setText(QStringLiteral("北京"));
    w.control<VbTextBox>("Txt_ProvinceIn")->setText(QStringLiteral("上海"));
    w.control<VbTextBox>("Txt_CityIn")->setText(QStringLiteral("上海"));
    w.control<VbTextBox>("Txt_Money")->setText(QStringLiteral("86500.5"));
    w.control<VbTextBox>("Txt_Psd")->setText(QStringLiteral("5521 0937 4410"));
}

void FillEndorsement(FrmCheckBook& w)
{
    w.show();
    w.control<VbComboBox>("Cmb_RemitterFullName")->setText(QStringLiteral("北京华联建筑工程有限公司"));
    w.control<VbComboBox>("Cmb_ID")->setText(QStringLiteral("110105198807126518"));
    w.control<VbTextBox>("Txt_ID1")->setText(QStringLiteral("110105198807126518"));
    w.control<VbTextBox>("Txt_Backup11")->setText(QStringLiteral("委托收款"));
    w.control<VbTextBox>("Txt_Backup12")->setText(QStringLiteral("合同号 HT-2024-031"));
    w.control<VbTextBox>("Txt_Year1")->setText(QStringLiteral("2024"));
    w.control<VbTextBox>("Txt_Month1")->setText(QStringLiteral("03"));
    w.control<VbTextBox>("Txt_Day1")->setText(QStringLiteral("04"));
    w.control<VbTextBox>("Txt_Auth")->setText(QStringLiteral("北京市公安局朝阳分局"));
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir out;
    TempProgramDir program;
    SeedTemplates(program.db());
    SeedMotherTemplate(program.db(), DepositSlipKind());
    SeedTeleCredenceTemplates(program.db());
    SeedMotherTemplate(program.db(), EndorsementKind());
    ScriptedPrinterDialog printers;

    PrintMachineLoad();
    const auto pragma = [&](const char* name) {
        return program.db().query(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))).value(0).value(0).toString();
    };
    std::printf("medians of %d runs each, %d dots per inch; the log row committed with journal_mode %s, synchronous %s\n",
                kRuns, kDpi, pragma("journal_mode").toLocal8Bit().constData(), pragma("synchronous").toLocal8Bit().constData());
    FrmCheck cheque;
    FillCheque(cheque);
    Measure({QStringLiteral("cheque"), QStringLiteral("checkinfo"), [&] { PrintCheque(cheque); }}, printers,
            program.boxes, program.db(), out.path());
    FrmReckoning slip;
    FillDepositSlip(slip);
    Measure({QStringLiteral("deposit slip"), QStringLiteral("ReckoningInfo"), [&] { PrintDepositSlip(slip); }},
            printers, program.boxes, program.db(), out.path());
    FrmTeleCredence voucher;
    FillTransferVoucher(voucher);
    Measure({QStringLiteral("transfer voucher"), QStringLiteral("TelCredenceInfo"),
             [&] { PrintTransferVoucher(voucher); }},
            printers, program.boxes, program.db(), out.path());
    FrmCheckBook endorsement;
    FillEndorsement(endorsement);
    Measure({QStringLiteral("endorsement"), QStringLiteral("CheckBookInfo"), [&] { PrintEndorsement(endorsement); }},
            printers, program.boxes, program.db(), out.path());
    PrintMachineLoad();
    return 0;
}
