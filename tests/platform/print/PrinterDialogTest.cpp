#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"

#include "platform/services/QtTranslation.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

TEST(PrinterDialog, ScriptedAnswersInTurn)
{
    // ShowPrinterDialog takes its answers from this object's queue, one per call, in the order
    // they were queued.
    ScriptedPrinterDialog dialog;
    auto own = std::make_shared<RecordingPrintDevice>(1200, 1200);
    // An OK with two resolutions yields a new device at those dots per inch. An OK given a device
    // hands back that very device.
    dialog.setNextAnswerOk(300, 150);
    dialog.setNextAnswerCancel();
    dialog.setNextAnswerOk(own);

    const PrintPage a3{PaperSize::A3, PageOrientation::Portrait};
    const PrintPage a4Landscape{PaperSize::A4, PageOrientation::Landscape};
    const PrintPage a4{PaperSize::A4, PageOrientation::Portrait};
    const std::shared_ptr<PrintDevice> first = ShowPrinterDialog(nullptr, a3);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->dpiX(), 300);
    EXPECT_EQ(first->dpiY(), 150);
    // Cancel yields a null device.
    EXPECT_EQ(ShowPrinterDialog(nullptr, a4Landscape), nullptr);
    EXPECT_EQ(dialog.lastDevice(), first) << "Cancel leaves the last OK device";
    EXPECT_EQ(ShowPrinterDialog(nullptr, a4), own);
    EXPECT_EQ(dialog.lastRecording(), own.get());
    // An empty queue answers OK at 600 dots per inch.
    const std::shared_ptr<PrintDevice> fallback = ShowPrinterDialog(nullptr, a3);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->dpiX(), 600);
    EXPECT_EQ(dialog.timesShown(), 4);
    // Each showing keeps its page, Cancel's too.
    EXPECT_EQ(dialog.pagesShown(), (QList<PrintPage>{a3, a4Landscape, a4, a3}));
}

TEST(PrinterDialog, RealDialogHidesPrintToFile)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    ConfigurePrinterDialog(dialog);
    // ConfigurePrinterDialog turns the print-to-file option off.
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintToFile));
}

// With Qt's translation installed, the standard dialogs speak Chinese.
TEST(PrinterDialog, StandardDialogsSpeakChineseWithQtsTranslation)
{
    ASSERT_TRUE(InstallQtTranslation()) << "qtbase_zh_CN.qm is missing: run scripts/install-deps.sh";
    // The guard removes the translation even when an assertion below leaves the test early, so
    // later tests do not see Chinese texts.
    struct Removed {
        ~Removed() { RemoveQtTranslation(); }
    } removed;
    QPrinter printer(QPrinter::HighResolution);
    {
        QPrintDialog dialog(&printer);
        ConfigurePrinterDialog(dialog);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("打印"));
    }
    {
        QPageSetupDialog dialog(&printer);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("页面设置"));
    }
    QFileDialog files;
    // The Qt-drawn dialog is needed so that its buttons exist as child widgets that findChild can
    // reach.
    files.setOption(QFileDialog::DontUseNativeDialog);
    const auto* cancel = files.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("取消"));
}

} // namespace
