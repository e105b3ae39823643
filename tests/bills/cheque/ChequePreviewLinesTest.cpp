// The cheque's preview shows every line the paper gets: with the factory
// template in use and the longest text each entry box's print lines take (two
// full lines where a field wraps), every preview control shows exactly the
// lines its field prints, each whole; every caption, button and list item
// shows whole too.
#include "ChequeLongestFill.h"

#include "bills/cheque/ChequePrintPaths.h"
#include "bills/common/AdjusterPreview.h"
#include "bills/common/PostInput.h"

namespace cheque_test {
namespace {

using ChequePreviewLines = ChequeLongestTest;

TEST_F(ChequePreviewLines, EveryPreviewShowsEveryPrintedLineWholeAndNothingIsClipped)
{
    openFilled();
    const QMap<QString, QStringList> printed = PrintedLinesByControl(
        UprightPrintPath(), [this](const QString& name) { return PreviewText(window->findChild<QWidget*>(name)); },
        numberOf());
    for (const char* twoLines : {"Txt_Payee", "Lbl_BankName"})
        EXPECT_EQ(printed.value(QString::fromLatin1(twoLines)).size(), 2) << twoLines;
    ExpectPreviewShowsPrintedLines(*window, printed);
    EXPECT_TRUE(window->findChild<QWidget*>("Pic_Check")->rect().contains(window->postInputMoney()->geometry()));

    ExpectEveryCaptionAndListWhole(*window, FrmCheck::previewFieldControls(), {"Cmb_Position", "Com_Printer"},
                                   {"Cmb_NewCheck"});
}

} // namespace
} // namespace cheque_test
