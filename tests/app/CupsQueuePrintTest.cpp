// Prints one field of a form through the form's own print command on a CUPS
// queue, as the printer dialog hands the queue over, for measuring where the
// field lands on the sheet the queue puts out (on a cups-pdf queue: render
// its PDF, e.g. with pdftoppm, and find the ink; a landscape page comes out
// turned onto the upright sheet). Not part of the suite: it needs a queue.
//   BP_CUPS_QUEUE=<queue> test_app --gtest_also_run_disabled_tests \
//       --gtest_filter='*CupsQueuePrint*'
// Three jobs: the transfer voucher on 激光打印机_纵向居中进纸 (A4 landscape)
// with only 汇出地点省 "北京", the endorsement on 针式打印机_纵向靠左进纸 (A4
// landscape) with only 左被背书人 "北京华联", and the voucher on
// 针式打印机_横向靠左进纸 (A4 portrait) with only 汇出地点省.
#include "bills/endorsement/EndorsementKind.h"
#include "bills/endorsement/FrmCheckBook.h"
#include "bills/common/TemplateEngine.h"
#include "bills/transfervoucher/FrmTeleCredence.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/QtPrintDevice.h"
#include "support/Gestures.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

struct Job {
    bool endorsement;
    const char* printerType;
    const char* entry;
    const char* text;
};

TEST(CupsQueuePrint, DISABLED_OneFieldOnTheQueueInBP_CUPS_QUEUE)
{
    const QString queue = qEnvironmentVariable("BP_CUPS_QUEUE");
    ASSERT_FALSE(queue.isEmpty()) << "BP_CUPS_QUEUE names no queue";
    const Job jobs[] = {
        {false, "激光打印机_纵向居中进纸", "Txt_Province", "北京"},
        {true, "针式打印机_纵向靠左进纸", "Txt_Book1", "北京华联"},
        {false, "针式打印机_横向靠左进纸", "Txt_Province", "北京"},
    };
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.printerType);
        TempProgramDir dir;
        std::unique_ptr<VbForm> window;
        TemplateEngine* templates = nullptr;
        if (job.endorsement) {
            SeedMotherTemplate(dir.db(), EndorsementKind());
            auto form = std::make_unique<FrmCheckBook>();
            templates = &form->templates();
            window = std::move(form);
        } else {
            SeedTeleCredenceTemplates(dir.db());
            auto form = std::make_unique<FrmTeleCredence>();
            templates = &form->templates();
            window = std::move(form);
        }
        window->show();
        QApplication::processEvents();
        // The type's own layout, as its pick (or, for a type the list does
        // not offer, the same template action) writes it.
        ASSERT_EQ(templates->ApplyPrinterDefaults(QString::fromUtf8(job.printerType)).status, TemplateStatus::Done);
        for (VbCheckBox* option : window->findChildren<VbCheckBox*>())
            option->setValue(0);
        Type(window->findChild<QWidget*>(QString::fromUtf8(job.entry)), QString::fromUtf8(job.text));

        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(queue);
        ASSERT_TRUE(printer.isValid());
        ScriptedPrinterDialog printers;
        printers.setNextAnswerOk(std::make_shared<QtPrintDevice>(printer));
        dir.boxes.setNextAnswer(MsgResult::Cancel);
        Click(window->control<VbCommandButton>("Img_Print"));
        EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否保存记录")});
        window.reset();
    }
}

} // namespace
