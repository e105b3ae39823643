#pragma once
// A bill form's print while the print server takes connections and never
// answers (a stuck or overloaded one): everything before the printer dialog
// is done without asking it.
#include "platform/print/PrinterDialog.h"
#include "platform/services/MsgBox.h"
#include "support/ScopedCupsServer.h"
#include "support/SilentPrintServer.h"

#include <QStringList>

#include <functional>
#include <gtest/gtest.h>

// With CUPS_SERVER pointed at a server that takes connections and never
// answers, opens the window (`open`), fills it in as an operator would
// (`fill`) and clicks its print button (`print`), OK to the question and
// Cancel in the printer dialog: the question shows, then the printer dialog
// once, and the program has made no connection to the server, neither while
// the window opened nor while it printed. Whatever asked the server would
// wait for its answer (libcups waits a minute a request) and be counted.
inline void ExpectNothingBeforeThePrinterDialogAsksThePrintServer(ScriptedMsgBox& boxes,
                                                                  ScriptedPrinterDialog& printers,
                                                                  const std::function<void()>& open,
                                                                  const std::function<void()>& fill,
                                                                  const std::function<void()>& print)
{
    SilentPrintServer server;
    ASSERT_TRUE(server.listening()) << server.error().toStdString();
    const ScopedCupsServer pointed(server.socket());
    ASSERT_TRUE(pointed.switched()) << "libcups could not be told the server";

    open();
    fill();
    EXPECT_EQ(server.takeConnections(), 0) << "opening and filling the window asked the print server";

    boxes.clear();
    boxes.setNextAnswer(MsgResult::Ok);
    printers.setNextAnswerCancel();
    const int dialogs = printers.timesShown();
    print();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("是否保存记录")});
    EXPECT_EQ(printers.timesShown(), dialogs + 1);
    EXPECT_EQ(server.takeConnections(), 0) << "the print asked the print server before the printer dialog";
}
