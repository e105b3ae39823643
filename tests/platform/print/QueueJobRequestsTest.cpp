// The print server's answers the job check reads, asked of a CUPS scheduler
// of the test's own (it keeps every job's history).
#include "platform/print/CupsLibrary.h"
#include "platform/print/QueueJobRequests.h"
#include "support/CupsTestQueue.h"
#include "support/PrivateCupsServer.h"
#include "support/ScopedCupsServer.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The server lists ended jobs newest second first and, within a second, the
// lowest id first. Jobs cancelled together end in one second: the job noted
// as the one that ended last is the newest of them, the highest id, so that
// a job handed over afterwards is told from all of them.
TEST(QueueJobRequests, TheRecentlyEndedJobIsTheHighestIdOfJobsEndedInOneSecond)
{
    if (const QString why = CupsTestQueue::Unavailable(); !why.isEmpty())
        GTEST_SKIP() << "no real queue to ask: " << why.toStdString();
    PrivateCupsServer server;
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    ScopedCupsServer onServer(server.socket());
    ASSERT_TRUE(onServer.switched());
    const CupsLibrary* cups = Cups();
    ASSERT_NE(cups, nullptr);
    CupsTestQueue queue(CupsTestQueue::Driver::NoLandscape, server.socket());
    ASSERT_TRUE(queue.made()) << queue.error().toStdString();

    const QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    QFile pdf(files.filePath(QStringLiteral("tiny.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n");
    pdf.close();

    // Jobs that wait on the stopped queue, then end together.
    ASSERT_TRUE(queue.stop()) << queue.error().toStdString();
    QList<int> ids;
    for (int i = 0; i < 4; ++i) {
        ids.append(queue.handOver(pdf.fileName()));
        ASSERT_GT(ids.last(), 0) << queue.error().toStdString();
    }
    ASSERT_TRUE(queue.cancelAll()) << queue.error().toStdString();

    const Asked<int> ended = AskRecentlyEndedJobId(*cups, queue.name().toUtf8());
    ASSERT_EQ(ended.answer, ServerAnswer::Answered);
    EXPECT_EQ(ended.value, *std::max_element(ids.begin(), ids.end()));
}

} // namespace
