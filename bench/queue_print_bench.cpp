// What a print to a real CUPS queue costs with the job check, and that it
// does not grow with the operator's job history. A cheque is filled in and
// printed through its window's real print command to a queue whose device is
// /dev/null, the printer dialog scripted and the log question answered OK:
// the server is asked about the job, the job is followed until it has
// printed, and the print's row is written, as for an operator. Against it, a
// bare QPrinter program handing the same texts to the same queue, with no
// check and no row. Both are measured with an empty job history (every job
// of the queue removed, untimed, before each run) and with 400 printed jobs
// of the operator kept (titled as the cheque's own, handed over beforehand):
// the median and the longest run of each, and their ratio.
//
// The queue is on a CUPS scheduler of the benchmark's own (a temporary
// folder, a socket of its own, no limit on the jobs it keeps, every job's
// history kept), so that the machine's print server and other programs'
// jobs neither trim the history nor take its place.
#include "BarePage.h"
#include "BenchFigures.h"
#include "FilledCheque.h"
#include "QueueHistory.h"

#include "bills/cheque/ChequeKind.h"
#include "bills/cheque/ChequePrintCommand.h"
#include "bills/cheque/FrmCheck.h"
#include "data/DbConnection.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/CupsTestQueue.h"
#include "support/PrivateCupsServer.h"
#include "support/ScopedCupsServer.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kRuns = 40;
constexpr int kKeptJobs = 400;
constexpr int kPrintedMs = 120000;

// The smallest PDF the queue takes: the kept jobs' document.
const QByteArray kTinyPdf = "%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n";

qint64 Rows(DbConnection& db)
{
    return db.query(QStringLiteral("SELECT count(*) FROM checkinfo")).value(0).value(0).toLongLong();
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrintMachineLoad();

    PrivateCupsServer server;
    if (!server.started()) {
        std::printf("no CUPS scheduler of the benchmark's own: %s\n", server.error().toLocal8Bit().constData());
        return 1;
    }
    ScopedCupsServer onServer(server.socket());
    CupsTestQueue queue(CupsTestQueue::Driver::NoLandscape, server.socket());
    const QueueHistory history;
    if (!onServer.switched() || !queue.made() || !history.usable()) {
        std::printf("no queue to print to: %s\n", queue.error().toLocal8Bit().constData());
        return 1;
    }

    TempProgramDir program;
    SeedTemplates(program.db());
    ScriptedPrinterDialog printers;
    FrmCheck cheque;
    FillCheque(cheque);

    // The page and the job's title, recorded once for the bare program and
    // the kept jobs.
    auto recording = std::make_shared<RecordingPrintDevice>(600, 600);
    printers.setNextAnswerOk(recording);
    program.boxes.setNextAnswer(MsgResult::Ok);
    PrintCheque(cheque);
    if (!recording->ended()) {
        std::printf("the cheque did not print: %s\n", program.boxes.texts().join(QLatin1Char('|')).toLocal8Bit().constData());
        return 1;
    }
    const BarePage page = RecordedPage(*recording);
    const QString title = recording->documentName();

    int told = 0; // boxes besides the log question: every print must be taken at once
    const auto programPrint = [&] {
        // The printer and the program's device on it, as the printer dialog
        // hands them over.
        const std::shared_ptr<QtPrintDevice> device = queue.device();
        printers.setNextAnswerOk(device);
        program.boxes.clear();
        program.boxes.setNextAnswer(MsgResult::Ok);
        QElapsedTimer t;
        t.start();
        PrintCheque(cheque);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        told += int(program.boxes.shown().size()) - 1;
        return ms;
    };
    const auto barePrint = [&] {
        // Each made before it is timed, as the printer dialog has made it
        // when the operator presses 打印(P).
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(queue.name());
        QElapsedTimer t;
        t.start();
        DrawBarePage(printer, page);
        return double(t.nsecsElapsed()) / 1e6;
    };
    const auto emptied = [&](const std::function<double()>& print) {
        return [&history, &queue, print] {
            history.purge(queue.name());
            return print();
        };
    };

    std::printf("medians and longest of %d runs each; a CUPS scheduler of the benchmark's own (MaxJobs 0, "
                "PreserveJobHistory Yes), the queue's device /dev/null\n",
                kRuns);
    const qint64 rowsBefore = Rows(program.db());
    const BenchPair empty = MeasureTimedPair(kRuns, emptied(programPrint), emptied(barePrint));
    PrintPairWithLongest(QStringLiteral("cheque + check + row, empty job history"),
                         QStringLiteral("bare QPrinter to the queue"), empty);

    QTemporaryDir files;
    QFile tiny(files.filePath(QStringLiteral("kept.pdf")));
    if (!tiny.open(QIODevice::WriteOnly) || tiny.write(kTinyPdf) != kTinyPdf.size()) {
        std::printf("the kept jobs' document cannot be written\n");
        return 1;
    }
    tiny.close();
    history.purge(queue.name());
    const int handed = history.handOver(queue.name(), tiny.fileName(), title, kKeptJobs);
    if (handed != kKeptJobs || !history.awaitPrinted(queue.name(), kPrintedMs)) {
        std::printf("the queue took %d of %d jobs to keep, or did not print them\n", handed, kKeptJobs);
        return 1;
    }
    const int keptBefore = history.jobs(queue.name(), false);
    const BenchPair kept = MeasureTimedPair(kRuns, programPrint, barePrint);
    const int keptAfter = history.jobs(queue.name(), false);
    PrintPairWithLongest(QStringLiteral("cheque + check + row, %1 jobs kept").arg(keptBefore),
                         QStringLiteral("bare QPrinter to the queue"), kept);
    std::printf("jobs kept on the queue: %d before the runs, %d after; medians with %d kept against none: "
                "check %.2f, bare %.2f\n",
                keptBefore, keptAfter, keptBefore, empty.measured > 0 ? kept.measured / empty.measured : 0.0,
                empty.baseline > 0 ? kept.baseline / empty.baseline : 0.0);
    const qint64 rows = Rows(program.db()) - rowsBefore;
    std::printf("rows written: %lld of %d prints; boxes besides the log question: %d\n", rows,
                2 * (kRuns + 3), told);
    PrintMachineLoad();
    history.purge(queue.name());
    return 0;
}
