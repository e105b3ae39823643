// What the position adjuster stores is what the next print places: a field
// moved and the whole cheque shifted, then printed on the recording device.
#include "ChequeWindowFixture.h"

#include "bills/cheque/ChequeAdjuster.h"
#include "bills/cheque/ChequePrintCommand.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"

#include <cmath>

namespace cheque_test {
namespace {

const QString kPayee = QStringLiteral("甲公司");

class AdjusterPrint : public ChequeWindowTest {
protected:
    FrmCheck& openWindow()
    {
        open();
        dir.boxes.clear();
        return *window;
    }

    void replace(VbTextBox* target, const QString& text)
    {
        QWidget* editor = target->editWidget();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(editor, &commit);
    }

    // Prints at 600 dots per inch (20 dots per placement unit); the places
    // where the face payee's text went out.
    QList<QPoint> printFacePayee()
    {
        printers.setNextAnswerOk(600, 600);
        Click(button("Img_Print"));
        QList<QPoint> at;
        RecordingPrintDevice* device = printers.lastRecording();
        if (!device)
            return at;
        for (const PrintCall& call : device->textOuts()) {
            if (call.drawnText.trimmed() == kPayee)
                at << QPoint(call.x, call.y);
        }
        return at;
    }

    ScriptedPrinterDialog printers;
};

TEST_F(AdjusterPrint, TheNextPrintUsesTheAdjustedPlacementAndWholeOffset)
{
    openWindow();
    Type(combo("Cmb_Payee"), kPayee);
    const QPoint moved(int(std::nearbyint((50 - 3) * 20.0)), int(std::nearbyint((30 + 2.5) * 20.0)));
    const QList<QPoint> before = printFacePayee();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_FALSE(before.contains(moved));

    QTest::mouseDClick(label("Lbl_Payee"), Qt::LeftButton);
    replace(box("Txt_up"), QStringLiteral("30"));
    replace(box("Txt_Left"), QStringLiteral("50"));
    QTest::mouseDClick(window->picCheck(), Qt::LeftButton, {}, QPoint(3, 3));
    replace(box("Txt_WUp"), QStringLiteral("2.5"));
    replace(box("Txt_WLeft"), QStringLiteral("-3"));

    EXPECT_TRUE(printFacePayee().contains(moved));
}

} // namespace
} // namespace cheque_test
