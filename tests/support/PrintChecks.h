#pragma once
// What the print-command tests of the bill forms read back: the rows of a
// printed-record table by column name, the texts a recording device drew,
// the check that the one box shown was the question "是否保存记录", the
// answers and printer failures that decide whether a print is logged, and
// the same print on queues with and without hardware margins, and what the
// database's write lock does around a print.
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/services/MsgBox.h"
#include "support/PdfPrinter.h"
#include "support/SqlcipherTool.h"
#include "support/WriteLockProbe.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

// Every row the query gives, each as column name -> value.
inline QList<QVariantMap> TableRows(DbConnection& db, const QString& sql)
{
    QStringList names;
    const auto rows = db.query(sql, {}, &names);
    QList<QVariantMap> out;
    for (const auto& row : rows) {
        QVariantMap m;
        for (int i = 0; i < names.size(); ++i)
            m.insert(names[i], row.value(i));
        out << m;
    }
    return out;
}

// The texts the device drew, in order, without the blanks around them.
inline QStringList DrawnTexts(const RecordingPrintDevice* device)
{
    QStringList out;
    if (device)
        for (const PrintCall& o : device->textOuts())
            out << o.drawnText.trimmed();
    return out;
}

inline void ExpectOnlyTheSaveQuestion(const ScriptedMsgBox& boxes, const QString& title)
{
    ASSERT_EQ(boxes.shown().size(), 1) << boxes.texts().join('|').toStdString();
    const MsgBoxRequest& q = boxes.shown().first();
    EXPECT_EQ(q.text, QStringLiteral("是否保存记录"));
    EXPECT_EQ(q.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.title, title);
}

// While it lives, each box shown checks that another connection (`probe`)
// can take the database's write lock at that moment: the program holds no
// lock while an operator reads a box.
class WriteLockFreeWhileShown {
public:
    WriteLockFreeWhileShown(ScriptedMsgBox& boxes, WriteLockProbe& probe) : boxes_(boxes)
    {
        boxes.setWhileShown([&probe](const MsgBoxRequest& box) {
            try {
                EXPECT_TRUE(probe.free()) << "the write lock is held while this box shows: " << box.text.toStdString();
            } catch (const DbError& error) {
                ADD_FAILURE() << error.what();
            }
        });
    }
    ~WriteLockFreeWhileShown() { boxes_.setWhileShown({}); }
    WriteLockFreeWhileShown(const WriteLockFreeWhileShown&) = delete;
    WriteLockFreeWhileShown& operator=(const WriteLockFreeWhileShown&) = delete;

private:
    ScriptedMsgBox& boxes_;
};

// Another program (the sqlcipher tool) holds the database's write lock while
// the filled window is printed (`print`, OK to the question, on a fresh log:
// `clearLog`): nothing is printed (the device saw no page begin), no row is
// written (`logCount`), and the one box after the question is `busy`
// (OK-only, titled `title`). Once the tool has let the lock go, the same
// print prints its page and logs its row, and says nothing more.
// `lockWaitMs`: how long the program's connection waits for the lock in this
// test, set on it through the engine (nullopt: the connection's own wait).
inline void ExpectNoPrintWhileAnotherProgramHoldsTheWriteLock(ScriptedMsgBox& boxes, ScriptedPrinterDialog& printers,
                                                            const QString& title, const QString& busy,
                                                            const std::function<void()>& print,
                                                            const std::function<void()>& clearLog,
                                                            const std::function<int()>& logCount,
                                                            std::optional<int> lockWaitMs)
{
    DbConnection& db = *ModulePubvar::DbConnection;
    if (lockWaitMs)
        sqlite3_busy_timeout(db.handle(), *lockWaitMs);
    const QString question = QStringLiteral("是否保存记录");
    clearLog();
    {
        const SqlcipherWriteLock other(db.path(), QString::fromLatin1(TempProgramDir::kDefaultKey));
        ASSERT_TRUE(other.held()) << other.errors().toStdString();
        auto device = std::make_shared<RecordingPrintDevice>(600, 600);
        printers.setNextAnswerOk(device);
        boxes.clear();
        boxes.setNextAnswer(MsgResult::Ok);
        print();

        ASSERT_EQ(boxes.texts(), (QStringList{question, busy}));
        EXPECT_EQ(boxes.shown().last().buttons, MsgButtons::OkOnly);
        EXPECT_EQ(boxes.shown().last().title, title);
        EXPECT_TRUE(device->callsOf(PrintCall::Kind::BeginPage).isEmpty());
        EXPECT_TRUE(device->textOuts().isEmpty());
        EXPECT_FALSE(device->ended());
        EXPECT_EQ(logCount(), 0);
    }

    auto device = std::make_shared<RecordingPrintDevice>(600, 600);
    printers.setNextAnswerOk(device);
    boxes.clear();
    boxes.setNextAnswer(MsgResult::Ok);
    print();
    EXPECT_EQ(boxes.texts(), QStringList{question});
    EXPECT_TRUE(device->ended());
    EXPECT_FALSE(device->textOuts().isEmpty());
    EXPECT_EQ(logCount(), 1);
}

// A bill window as the refusal table drives it.
struct PrintWindowSteps {
    std::function<void()> reseed; // the template table back to its seed rows
    std::function<void()> open;   // opens the window with its print command
    std::function<void()> fill;   // fills it in as an operator would
    std::function<void()> print;  // clicks the print button
    std::function<int()> logCount;
};

// One print the gate refuses: what spoils it and the one box that says so.
struct PrintRefusal {
    const char* name;
    QString message;
    std::function<void()> spoilTemplate; // on the seeded table, before the window opens
    std::function<void()> spoilEntries;  // on the filled window
    bool filled = true;                  // false: the window is printed as it opens
};

// Everything the paper or the template cannot take is refused before the
// question: for each case, reseeds the template table, spoils it, opens and
// fills the window, spoils the entries and prints once; then the only box is
// the case's message (OK-only, titled `title`), no printer dialog was shown
// (so no device drew anything) and nothing was logged.
inline void ExpectEachRefusedBeforeTheQuestion(ScriptedMsgBox& boxes, ScriptedPrinterDialog& printers,
                                               const QString& title, const PrintWindowSteps& window,
                                               const std::vector<PrintRefusal>& cases)
{
    for (const PrintRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        window.reseed();
        if (c.spoilTemplate)
            c.spoilTemplate();
        window.open();
        if (c.filled)
            window.fill();
        if (c.spoilEntries)
            c.spoilEntries();
        boxes.clear();
        const int dialogs = printers.timesShown();
        const std::shared_ptr<PrintDevice> device = printers.lastDevice();
        const qsizetype calls = printers.lastRecording() ? printers.lastRecording()->calls().size() : 0;
        window.print();
        ASSERT_EQ(boxes.texts(), QStringList{c.message});
        EXPECT_EQ(boxes.shown().first().title, title);
        EXPECT_EQ(boxes.shown().first().buttons, MsgButtons::OkOnly);
        EXPECT_EQ(printers.timesShown(), dialogs);
        EXPECT_EQ(printers.lastDevice(), device);
        EXPECT_EQ(printers.lastRecording() ? printers.lastRecording()->calls().size() : 0, calls);
        EXPECT_EQ(window.logCount(), 0);
    }
}

// Only a print that ended after OK to the question is logged: for each
// answer to the question, each answer of the printer dialog and each failing
// printer call, prints the filled window once (`print`) on a fresh log
// (`clearLog`) and checks the log (`logCount`), the device and the boxes (the
// question, then "打印没有完成：…" titled `title` after a failure). Another
// connection can take the database's write lock while each box shows and
// after each print.
inline void ExpectOnlyFinishedPrintsLogged(ScriptedMsgBox& boxes, ScriptedPrinterDialog& printers,
                                           const QString& title, const std::function<void()>& print,
                                           const std::function<void()>& clearLog,
                                           const std::function<int()>& logCount)
{
    using Kind = PrintCall::Kind;
    struct Row {
        const char* name;
        MsgResult answer;
        bool dialogOk;
        std::optional<Kind> failing; // a device call that fails
        bool ended;
        int rows;
        bool failureBox;
    };
    const Row cases[] = {
        {"ok, printed", MsgResult::Ok, true, std::nullopt, true, 1, false},
        {"cancel, printed", MsgResult::Cancel, true, std::nullopt, true, 0, false},
        {"ok, dialog cancelled", MsgResult::Ok, false, std::nullopt, false, 0, false},
        {"ok, a text fails", MsgResult::Ok, true, Kind::TextOut, false, 0, true},
        {"ok, the page does not open", MsgResult::Ok, true, Kind::BeginPage, false, 0, true},
        {"ok, the document does not end", MsgResult::Ok, true, Kind::EndDocument, false, 0, true},
    };
    WriteLockProbe other(ModulePubvar::DbConnection->path());
    const WriteLockFreeWhileShown lockFree(boxes, other);
    for (const Row& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        boxes.clear();
        boxes.setNextAnswer(c.answer);
        auto device = std::make_shared<RecordingPrintDevice>(600, 600);
        if (c.failing)
            device->failCall(*c.failing);
        if (c.dialogOk)
            printers.setNextAnswerOk(device);
        else
            printers.setNextAnswerCancel();
        print();

        EXPECT_TRUE(other.free()) << "the write lock is held after the print";
        EXPECT_EQ(logCount(), c.rows);
        EXPECT_EQ(device->ended(), c.ended);
        if (!c.dialogOk)
            EXPECT_TRUE(device->calls().isEmpty());
        if (c.failing && *c.failing != Kind::EndDocument)
            EXPECT_TRUE(device->aborted());
        ASSERT_EQ(boxes.shown().size(), c.failureBox ? 2 : 1) << boxes.texts().join('|').toStdString();
        EXPECT_EQ(boxes.shown().first().text, QStringLiteral("是否保存记录"));
        if (c.failureBox) {
            EXPECT_TRUE(boxes.shown().last().text.startsWith(QStringLiteral("打印没有完成：")));
            EXPECT_EQ(boxes.shown().last().title, title);
        }
    }
}

// Prints the filled window once (`print`, on a fresh log: `clearLog`) on each
// of three queues: one without margins, and the stand-in of a queue with
// kUnequalSheetMargins turning a landscape page Plus90, then Minus90.
// Without margins the print goes through, writes its file and is logged
// (`logCount`); with them the box after the question is `offTheEdge`, and
// there is no file and no row.
inline void ExpectRefusedOnlyOnTheQueuesWithMargins(ScriptedMsgBox& boxes, ScriptedPrinterDialog& printers,
                                                    const QString& offTheEdge, const std::function<void()>& print,
                                                    const std::function<void()>& clearLog,
                                                    const std::function<int()>& logCount)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::optional<LandscapeRule> queues[] = {std::nullopt, LandscapeRule::Plus90, LandscapeRule::Minus90};
    int n = 0;
    for (const std::optional<LandscapeRule>& rule : queues) {
        SCOPED_TRACE(rule ? (*rule == LandscapeRule::Plus90 ? "Plus90" : "Minus90") : "no margins");
        const QString pdf = tmp.filePath(QStringLiteral("queue%1.pdf").arg(n++));
        printers.setNextAnswerOk(rule ? QueueStandInDevice(pdf, 600, kUnequalSheetMargins, *rule)
                                      : PdfPrintDevice(pdf, 600));
        boxes.clear();
        clearLog();
        print();
        const QString question = QStringLiteral("是否保存记录");
        const QStringList shown = rule ? QStringList{question, offTheEdge} : QStringList{question};
        EXPECT_EQ(boxes.texts(), shown);
        EXPECT_EQ(QFile::exists(pdf), !rule);
        EXPECT_EQ(logCount(), rule ? 0 : 1);
    }
}
