#pragma once
// A bill form's print on real queues of the local CUPS server: what the
// queue does with the job decides whether the print is logged.
#include "platform/print/PrinterDialog.h"
#include "platform/services/MsgBox.h"
#include "support/CupsTestQueue.h"
#include "support/IppRelay.h"
#include "support/LookalikeJob.h"
#include "support/PrintChecks.h"
#include "support/PrivateCupsServer.h"
#include "support/ScopedCupsServer.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

#include <cups/ipp.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <gtest/gtest.h>

// For each queue made here, prints the filled window once (`print`, OK to
// the question, on a fresh log: `clearLog`) as the printer dialog hands the
// queue over, and checks the boxes, the log (`logCount`) and the queue's jobs
// that printed or can still print (cancelled and aborted ones aside):
// - an accepting queue takes the job and the print is logged, nothing more said;
// - a queue that refuses jobs (cupsreject; also where an earlier print's job
//   is left stopped on it, which is not taken for the refused one and stays
//   as it is), a queue deleted while the printer dialog showed it, a job the
//   queue's backend fails or cancels at once (on a scheduler of the test's
//   own, whose backends do so), and a print server that does not answer
//   (CUPS_SERVER pointed at a socket nobody listens on):
//   "打印没有完成：" naming the printer and what became of the job (titled
//   `title`), no row, and no job that prints;
// - a print server that does not answer the hand-over (a relay to the
//   test's scheduler that closes the connection on it): the server not
//   answering, and that a job may be left on the queue; no row, and no job
//   that prints;
// - a print server that made the job but never got its document (a relay
//   that keeps the document from the scheduler and closes the connection
//   unanswered): the server not answering, and that the job was cancelled;
//   no row and no job that prints. Where the server refuses to cancel it,
//   the box says a job may be left on the queue, and the job stays there,
//   held without its document;
// - a server that refuses the document of the job it made (a policy of the
//   test's scheduler that refuses Send-Document, and the cancel libcups then
//   asks for): the refusal with the server's reason, no row, and the job
//   stays held without its document;
// - another job of the same user and title made on the queue right after
//   the hand-over, held (by someone who read the title off the queue,
//   before the program asks about its job): it is not taken for the
//   print's own, which printed: the print is logged, nothing more said, and
//   the other job stays held;
// - a job the server stops on a printer that goes on (a filter failing at
//   once) would print only if someone restarted it, without its row: it is
//   cancelled, "打印没有完成：" names the printer and the server's reason, no
//   row and no job that prints; where the server refuses to cancel it (a
//   policy of the test's scheduler), the box says so and asks the operator
//   to cancel it, and the job stays stopped;
// - a stopped queue (cupsdisable, with or without a reason) takes the job,
//   which waits: the print is logged, then an information box (titled
//   `title`) says the printer is stopped, with the printer's own state
//   message as the reason (the job has none); so too when the queue's
//   backend stops the printer at once, with the reason it gave;
// - a job still printing when the program stops following it (its backend
//   runs on) was taken: the print is logged, nothing more said;
// - a queue that holds new jobs takes the job and keeps it: the print is
//   logged, then an information box says the job waits on the printer.
// The busy cursor shown meanwhile is gone afterwards. Another connection can
// take the database's write lock while each box shows (the information box
// after a logged print too) and after each print. Skipped, saying why, when
// no CUPS server answers.
inline void ExpectLoggedOnlyWhenTheQueueTakesTheJob(ScriptedMsgBox& boxes, ScriptedPrinterDialog& printers,
                                                    const QString& title, const std::function<void()>& print,
                                                    const std::function<void()>& clearLog,
                                                    const std::function<int()>& logCount)
{
    if (const QString why = CupsTestQueue::Unavailable(); !why.isEmpty())
        GTEST_SKIP() << "no print on a real queue: " << why.toStdString();
    using Driver = CupsTestQueue::Driver;
    enum class Admin {
        None, Reject, Delete, Stop, StopWithReason, Hold, NoCancel, RejectBehindAStoppedJob, FailingBackend,
        CancellingBackend, StoppingBackend, SlowBackend, NoServer, UnansweredHandOver, UnansweredDocument,
        UnansweredDocumentNoCancel, Lookalike, RefusedDocumentNoCancel
    };
    struct Row {
        const char* name;
        Driver driver;
        Admin admin;
        int rows;
        int jobs;       // on the queue afterwards that printed or can still print (a deleted queue has none to count)
        QString box;    // the box after the question, "%1" the queue, "%2" the server's reason; empty for none
        QString reason; // the reason expected in "%2"; empty: any that is not empty
        MsgIcon icon;
    };
    const QString abortedBox = QStringLiteral("打印没有完成：打印机“%1”中止了打印任务：%2");
    const QString refusedBox = QStringLiteral("打印没有完成：打印机“%1”拒绝了打印任务：%2");
    const QString stoppedBox = QStringLiteral("打印机“%1”已停止（%2），任务将在打印机恢复后打印。");
    const QString stopReason = QStringLiteral("纸张用完 (tray 2)");
    const Row cases[] = {
        {"accepting", Driver::NoLandscape, Admin::None, 1, 1, {}, {}, MsgIcon::None},
        {"refusing jobs", Driver::NoLandscape, Admin::Reject, 0, 0, refusedBox, {}, MsgIcon::None},
        {"deleted", Driver::NoLandscape, Admin::Delete, 0, 0, QStringLiteral("打印没有完成：打印机“%1”已不存在。"), {},
         MsgIcon::None},
        {"stopped", Driver::NoLandscape, Admin::Stop, 1, 1, stoppedBox, {}, MsgIcon::Information},
        {"stopped with a reason", Driver::NoLandscape, Admin::StopWithReason, 1, 1, stoppedBox, stopReason,
         MsgIcon::Information},
        {"filter failing at once", Driver::FailingFilter, Admin::None, 0, 0, abortedBox,
         QStringLiteral("Filter failed"), MsgIcon::None},
        {"filter failing at once, the job not to be cancelled", Driver::FailingFilter, Admin::NoCancel, 0, 1,
         abortedBox + QStringLiteral("。任务没能取消，请在打印队列中取消它，以免重新开始后打印而没有记录。"),
         QStringLiteral("Filter failed"), MsgIcon::None},
        {"refusing jobs, an earlier print's job left stopped on it", Driver::FailingFilter,
         Admin::RejectBehindAStoppedJob, 0, 1, refusedBox, {}, MsgIcon::None},
        {"holding new jobs", Driver::NoLandscape, Admin::Hold, 1, 1,
         QStringLiteral("打印任务在打印机“%1”上等待，释放后才会打印。"), {}, MsgIcon::Information},
        {"backend failing at once, abort-job", Driver::NoLandscape, Admin::FailingBackend, 0, 0, abortedBox,
         QString::fromLatin1(PrivateCupsServer::kFailingReason), MsgIcon::None},
        {"backend cancelling at once", Driver::NoLandscape, Admin::CancellingBackend, 0, 0, abortedBox,
         QString::fromLatin1(PrivateCupsServer::kCancellingReason), MsgIcon::None},
        {"backend stopping the printer at once", Driver::NoLandscape, Admin::StoppingBackend, 1, 1, stoppedBox,
         QString::fromLatin1(PrivateCupsServer::kStoppingReason), MsgIcon::Information},
        {"backend still printing after the moment followed", Driver::NoLandscape, Admin::SlowBackend, 1, 1, {}, {},
         MsgIcon::None},
        {"print server not answering", Driver::NoLandscape, Admin::NoServer, 0, 0,
         QStringLiteral("打印没有完成：打印机“%1”的打印服务没有响应。"), {}, MsgIcon::None},
        {"print server not answering the hand-over", Driver::NoLandscape, Admin::UnansweredHandOver, 0, 0,
         QStringLiteral("打印没有完成：打印机“%1”的打印服务没有响应。可能有打印任务留在了打印队列中，请在打印队列中取消它。"),
         {}, MsgIcon::None},
        {"print server never getting the document", Driver::NoLandscape, Admin::UnansweredDocument, 0, 0,
         QStringLiteral("打印没有完成：打印机“%1”的打印服务没有响应。打印任务已经取消。"), {}, MsgIcon::None},
        {"print server never getting the document, the job not to be cancelled", Driver::NoLandscape,
         Admin::UnansweredDocumentNoCancel, 0, 1,
         QStringLiteral("打印没有完成：打印机“%1”的打印服务没有响应。可能有打印任务留在了打印队列中，请在打印队列中取消它。"),
         {}, MsgIcon::None},
        {"another held job of the same title made right after the hand-over", Driver::NoLandscape,
         Admin::Lookalike, 1, 2, {}, {}, MsgIcon::None},
        {"document refused, the job waiting for it not to be cancelled", Driver::NoLandscape,
         Admin::RefusedDocumentNoCancel, 0, 1, refusedBox, {}, MsgIcon::None},
    };
    // The backends that fail run on a scheduler of the test's own; a socket
    // in an empty folder is a print server nobody answers on; the relays are
    // that scheduler not answering a hand-over, never getting a document,
    // and getting another job of the title it was just given (made before
    // the first job listing after a document went on).
    PrivateCupsServer ownServer;
    ASSERT_TRUE(ownServer.started()) << ownServer.error().toStdString();
    const QTemporaryDir nowhere;
    ASSERT_TRUE(nowhere.isValid());
    const IppRelay unanswering(ownServer.socket(), IppRelay::DropHandOvers());
    ASSERT_TRUE(unanswering.started()) << unanswering.error().toStdString();
    const IppRelay documentless(ownServer.socket(), IppRelay::SwallowDocuments());
    ASSERT_TRUE(documentless.started()) << documentless.error().toStdString();
    struct {
        std::mutex mutex;
        QString queue; // the queue to make the job on; empty once it is made
        bool documentWent = false;
        int made = 0;
        QString error;
    } lookalike;
    const IppRelay copying(ownServer.socket(), [&lookalike, server = ownServer.socket()](int operation) {
        const std::lock_guard<std::mutex> lock(lookalike.mutex);
        if (operation == IPP_OP_SEND_DOCUMENT)
            lookalike.documentWent = true;
        else if (operation == IPP_OP_GET_JOBS && lookalike.documentWent && !lookalike.queue.isEmpty()) {
            lookalike.made = HoldJobLikeTheNewest(server, lookalike.queue, lookalike.error);
            lookalike.queue.clear();
        }
        return IppRelay::Verdict::Pass;
    });
    ASSERT_TRUE(copying.started()) << copying.error().toStdString();
    WriteLockProbe other(ModulePubvar::DbConnection->path());
    const WriteLockFreeWhileShown lockFree(boxes, other);
    for (const Row& c : cases) {
        SCOPED_TRACE(c.name);
        const bool onOwnServer = c.admin == Admin::NoCancel || c.admin == Admin::RejectBehindAStoppedJob
                                 || c.admin == Admin::FailingBackend
                                 || c.admin == Admin::CancellingBackend || c.admin == Admin::StoppingBackend
                                 || c.admin == Admin::SlowBackend || c.admin == Admin::UnansweredHandOver
                                 || c.admin == Admin::UnansweredDocument
                                 || c.admin == Admin::UnansweredDocumentNoCancel || c.admin == Admin::Lookalike
                                 || c.admin == Admin::RefusedDocumentNoCancel;
        CupsTestQueue queue(c.driver, onOwnServer ? ownServer.socket() : QString());
        ASSERT_TRUE(queue.made()) << queue.error().toStdString();
        clearLog();
        boxes.clear();
        {
            // The program talks to the server the queue is on; the queue is
            // handed over as the printer dialog showed it, then administered.
            std::optional<ScopedCupsServer> server;
            if (onOwnServer)
                server.emplace(ownServer.socket());
            ASSERT_TRUE(!server || server->switched());
            const std::shared_ptr<QtPrintDevice> device = queue.device();
            ASSERT_TRUE(device->printer().isValid());
            bool administered = true;
            switch (c.admin) {
            case Admin::None: break;
            case Admin::Reject: administered = queue.reject(); break;
            case Admin::Delete: administered = queue.remove(); break;
            case Admin::Stop: administered = queue.stop(); break;
            case Admin::StopWithReason: administered = queue.stop(stopReason); break;
            case Admin::Hold: administered = queue.hold(); break;
            case Admin::NoCancel:
                administered = queue.usePolicy(QString::fromLatin1(PrivateCupsServer::kNoCancelPolicy));
                break;
            case Admin::RejectBehindAStoppedJob:
                // An earlier print of the form whose job stopped and could
                // not be cancelled; then the queue refuses new jobs.
                administered = queue.usePolicy(QString::fromLatin1(PrivateCupsServer::kNoCancelPolicy));
                boxes.setNextAnswer(MsgResult::Ok);
                printers.setNextAnswerOk(queue.device());
                print();
                clearLog();
                boxes.clear();
                administered = administered && queue.jobsNotCancelled() == 1 && queue.reject();
                break;
            case Admin::FailingBackend:
                administered = queue.printThrough(QString::fromLatin1(PrivateCupsServer::kFailingDevice));
                break;
            case Admin::CancellingBackend:
                administered = queue.printThrough(QString::fromLatin1(PrivateCupsServer::kCancellingDevice));
                break;
            case Admin::StoppingBackend:
                administered = queue.printThrough(QString::fromLatin1(PrivateCupsServer::kStoppingDevice));
                break;
            case Admin::SlowBackend:
                administered = queue.printThrough(QString::fromLatin1(PrivateCupsServer::kSlowDevice));
                break;
            case Admin::NoServer:
                server.emplace(nowhere.filePath(QStringLiteral("cups.sock")));
                administered = server->switched();
                break;
            case Admin::UnansweredHandOver:
                server.emplace(unanswering.socket());
                administered = server->switched();
                break;
            case Admin::UnansweredDocumentNoCancel:
                administered = queue.usePolicy(QString::fromLatin1(PrivateCupsServer::kNoCancelPolicy));
                [[fallthrough]];
            case Admin::UnansweredDocument:
                server.emplace(documentless.socket());
                administered = administered && server->switched();
                break;
            case Admin::RefusedDocumentNoCancel:
                administered = queue.usePolicy(QString::fromLatin1(PrivateCupsServer::kNoDocumentPolicy));
                break;
            case Admin::Lookalike: {
                const std::lock_guard<std::mutex> lock(lookalike.mutex);
                lookalike.queue = queue.name();
                lookalike.documentWent = false;
                lookalike.made = 0;
                server.emplace(copying.socket());
                administered = server->switched();
                break;
            }
            }
            ASSERT_TRUE(administered) << queue.error().toStdString();
            boxes.setNextAnswer(MsgResult::Ok);
            printers.setNextAnswerOk(device);
            const int droppedBefore = unanswering.dropped();
            const int swallowedBefore = documentless.swallowed();
            print();
            if (c.admin == Admin::UnansweredHandOver)
                EXPECT_GT(unanswering.dropped(), droppedBefore) << "no hand-over went through the relay";
            if (c.admin == Admin::UnansweredDocument || c.admin == Admin::UnansweredDocumentNoCancel)
                EXPECT_GT(documentless.swallowed(), swallowedBefore) << "no document went through the relay";
            if (c.admin == Admin::Lookalike) {
                const std::lock_guard<std::mutex> lock(lookalike.mutex);
                EXPECT_GT(lookalike.made, 0) << "no job like the print's own was made: "
                                             << lookalike.error.toStdString();
            }
        }

        EXPECT_TRUE(other.free()) << "the write lock is held after the print";
        EXPECT_EQ(logCount(), c.rows);
        if (c.admin != Admin::Delete)
            EXPECT_EQ(queue.jobsNotCancelled(), c.jobs) << queue.error().toStdString();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ASSERT_EQ(boxes.shown().size(), c.box.isEmpty() ? 1 : 2) << boxes.texts().join('|').toStdString();
        EXPECT_EQ(boxes.shown().first().text, QStringLiteral("是否保存记录"));
        if (c.box.isEmpty())
            continue;
        const MsgBoxRequest& told = boxes.shown().last();
        const QString expected = c.box.arg(queue.name());
        const qsizetype reasonAt = expected.indexOf(QStringLiteral("%2"));
        if (reasonAt < 0) {
            EXPECT_EQ(told.text, expected);
        } else {
            const QString before = expected.left(reasonAt);
            const QString after = expected.mid(reasonAt + 2);
            ASSERT_TRUE(told.text.startsWith(before) && told.text.endsWith(after)) << told.text.toStdString();
            const QString reason = told.text.mid(before.size(), told.text.size() - before.size() - after.size());
            if (c.reason.isEmpty())
                EXPECT_FALSE(reason.trimmed().isEmpty()) << "no reason given";
            else
                EXPECT_EQ(reason, c.reason);
        }
        EXPECT_EQ(told.buttons, MsgButtons::OkOnly);
        EXPECT_EQ(told.icon, c.icon);
        EXPECT_EQ(told.title, title);
    }
}
