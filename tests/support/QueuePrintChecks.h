#pragma once
// A bill form's print on real queues of the local CUPS server: what the
// queue does with the job decides whether the print is logged.
#include "platform/print/PrinterDialog.h"
#include "platform/services/MsgBox.h"
#include "support/CupsTestQueue.h"

#include <QPrinter>
#include <QStringList>

#include <functional>
#include <memory>
#include <gtest/gtest.h>

// For each queue made here, prints the filled window once (`print`, OK to
// the question, on a fresh log: `clearLog`) as the printer dialog hands the
// queue over, and checks the boxes, the log (`logCount`) and the queue's jobs:
// - an accepting queue takes the job and the print is logged, nothing more said;
// - a queue that refuses jobs (cupsreject), and a queue deleted while the
//   printer dialog showed it: "打印没有完成：" naming the printer and what
//   became of the job (titled `title`), no row, no job;
// - a stopped queue (cupsdisable) takes the job, which waits: the print is
//   logged, then an information box (titled `title`) says the printer is stopped.
// Skipped, saying why, when no CUPS server answers.
inline void ExpectLoggedOnlyWhenTheQueueTakesTheJob(ScriptedMsgBox& boxes, ScriptedPrinterDialog& printers,
                                                    const QString& title, const std::function<void()>& print,
                                                    const std::function<void()>& clearLog,
                                                    const std::function<int()>& logCount)
{
    if (const QString why = CupsTestQueue::Unavailable(); !why.isEmpty())
        GTEST_SKIP() << "no print on a real queue: " << why.toStdString();
    enum class Admin { None, Reject, Delete, Stop };
    struct Row {
        const char* name;
        Admin admin;
        int rows;
        int jobs;            // on the queue afterwards (a deleted queue has none to count)
        QString box;         // the box after the question, "%1" the queue; empty for none
        bool reasonFollows;  // the box goes on with the server's reason
        MsgIcon icon;
    };
    const Row cases[] = {
        {"accepting", Admin::None, 1, 1, {}, false, MsgIcon::None},
        {"refusing jobs", Admin::Reject, 0, 0, QStringLiteral("打印没有完成：打印机“%1”拒绝了打印任务："), true,
         MsgIcon::None},
        {"deleted", Admin::Delete, 0, 0, QStringLiteral("打印没有完成：打印机“%1”已不存在。"), false, MsgIcon::None},
        {"stopped", Admin::Stop, 1, 1, QStringLiteral("打印机“%1”已停止，任务将在打印机恢复后打印。"), false,
         MsgIcon::Information},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.name);
        CupsTestQueue queue;
        ASSERT_TRUE(queue.made()) << queue.error().toStdString();
        // The queue as the printer dialog showed it and handed it over.
        const std::shared_ptr<QtPrintDevice> device = queue.device();
        ASSERT_TRUE(device->printer().isValid());
        bool administered = true;
        switch (c.admin) {
        case Admin::None: break;
        case Admin::Reject: administered = queue.reject(); break;
        case Admin::Delete: administered = queue.remove(); break;
        case Admin::Stop: administered = queue.stop(); break;
        }
        ASSERT_TRUE(administered) << queue.error().toStdString();

        clearLog();
        boxes.clear();
        boxes.setNextAnswer(MsgResult::Ok);
        printers.setNextAnswerOk(device);
        print();

        EXPECT_EQ(logCount(), c.rows);
        if (c.admin != Admin::Delete)
            EXPECT_EQ(queue.jobCount(), c.jobs);
        ASSERT_EQ(boxes.shown().size(), c.box.isEmpty() ? 1 : 2) << boxes.texts().join('|').toStdString();
        EXPECT_EQ(boxes.shown().first().text, QStringLiteral("是否保存记录"));
        if (c.box.isEmpty())
            continue;
        const MsgBoxRequest& told = boxes.shown().last();
        const QString expected = c.box.arg(queue.name());
        if (c.reasonFollows) {
            EXPECT_TRUE(told.text.startsWith(expected)) << told.text.toStdString();
            EXPECT_GT(told.text.size(), expected.size()) << "no reason given";
        } else {
            EXPECT_EQ(told.text, expected);
        }
        EXPECT_EQ(told.buttons, MsgButtons::OkOnly);
        EXPECT_EQ(told.icon, c.icon);
        EXPECT_EQ(told.title, title);
    }
}
