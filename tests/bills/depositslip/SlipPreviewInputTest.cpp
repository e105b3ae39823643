// The slip's preview controls keep their own places, through the operator's
// own clicks and keys on the shown window: filled with the longest texts in
// the variant 通用二, a click at the centre of each preview control of both
// copies reaches that control and a key typed there lands in it alone, and
// what prints afterwards is what was typed, each text where it was typed.
// Every printed text is seen, the accounts and bill kinds under two-line
// names and banks among them; the sheet count under the amount in words
// takes its own clicks.
#include "SlipLongestFill.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/depositslip/DepositSlipAdjuster.h"
#include "bills/depositslip/DepositSlipPrintPaths.h"
#include "data/ModulePubvar.h"
#include "support/OwnerClipboardData.h"
#include "support/PreviewInput.h"

namespace slip_test {
namespace {

class SlipPreviewInput : public SlipLongestTest {
protected:
    SlipPreviewInput() { ModulePubvar::CurrentUser = QStringLiteral("张会计"); }

    // The preview controls of both copies and the entries beneath the picture.
    static QStringList fields() { return PreviewsAndEntries(FrmReckoning::previewFieldControls(), LongestEntries()); }
    QMap<QString, QStringList> printedLines()
    {
        return PrintedLinesByControl(
            DepositSlipUprightPath(), [this](const QString& name) { return PreviewText(widget(name)); }, numberOf());
    }
    QStringList print() { return PrintThroughWindow(*window, dir.boxes, kBoxTitle, printers); }
    QVariantMap logRow() { return OnlyRow(dir.db(), QStringLiteral("ReckoningInfo")); }

    ScriptedPrinterDialog printers;
};

TEST_F(SlipPreviewInput, EachPreviewTakesItsOwnClicksAndKeysAndThePrintHoldsWhatWasTyped)
{
    openFilled();
    // The drawer's bank as long as both copies print it: two lines of the
    // left copy's 11 characters.
    box("Txt_RemitterBank")->setFocusToBox();
    Erase(box("Txt_RemitterBank"));
    Type(box("Txt_RemitterBank"), QStringLiteral("中国农业银行股份有限公司深圳市前海蛇口分理处"));
    ASSERT_EQ(box("Txt_RemitterB")->text().size(), 22 + 2);
    const QMap<QString, QStringList> typed = printedLines();
    const QMap<QString, QString> filled = FieldTexts(*window, fields());

    // The right copy's dates, count, number and banks are copied to the left copy.
    ExpectEachPreviewTakesItsOwnInput(*window, FrmReckoning::previewFieldControls(), fields(),
                                      DepositSlipAdjusterConfig(),
                                      {{"Txt_Year", {"Lbl_Year"}},
                                       {"Txt_Month", {"Lbl_Month"}},
                                       {"Txt_Day", {"Lbl_Day"}},
                                       {"Txt_Sheet", {"Tx_Sheet"}},
                                       {"Txt_CheckCode", {"Txt_CheckC"}},
                                       {"Txt_RemitterBank", {"Txt_RemitterB"}},
                                       {"Txt_CheckTakerBank", {"Txt_CheckTakerB"}}});
    EXPECT_EQ(printedLines(), typed);

    const QStringList texts = print();
    ExpectPrintedAsFilled(texts, typed, logRow(), filled,
                          {{"出票人全称", "Txt_RemitterFullName"},
                           {"出票人帐号", "Lbl_RemitterAccount"},
                           {"出票人开户银行", "Txt_RemitterBank"},
                           {"收款人全称", "Txt_CheckTakerFullName"},
                           {"收款人帐号", "Lbl_CheckTakerAccount"},
                           {"收款人开户银行", "Txt_CheckTakerBank"},
                           {"票据种类", "Lbl_BillClass"},
                           {"票据张数", "Txt_Sheet"},
                           {"备注", "Txt_Backup"}});
    EXPECT_EQ(logRow()["金额"], QVariant(1234567.89));
}

TEST_F(SlipPreviewInput, EveryPrintedTextIsSeen)
{
    openFilled();
    ExpectEveryPrintedTextSeen(*window, FrmReckoning::previewFieldControls());
}

// The reported case: the words of 99999998 stand on two lines, the second
// over the right copy's bill kind and count. A click on the count box and a
// 3 typed there reach the count, not the words; so it prints.
TEST_F(SlipPreviewInput, TheSheetCountUnderTheAmountInWordsTakesItsOwnClick)
{
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Type(box("Txt_Money"), QStringLiteral("99999998"));
    const QString words = box("Lbl_Money")->text();
    ASSERT_TRUE(words.contains(QStringLiteral("\r\n"))) << words.toStdString();
    ASSERT_TRUE(words.endsWith(QStringLiteral("整")));

    ClickWindowAt(*window, CentreInWindow(box("Txt_Sheet")));
    EXPECT_TRUE(box("Txt_Sheet")->editWidget()->hasFocus());
    QTest::keyClick(window->windowHandle(), '3');
    EXPECT_EQ(box("Txt_Sheet")->text(), QStringLiteral("3"));
    EXPECT_EQ(box("Lbl_Money")->text(), words);
    ExpectEveryPrintedTextSeen(*window, {"Lbl_Money", "Txt_Sheet"});

    const QStringList texts = print();
    for (const QString& line : words.split(QStringLiteral("\r\n")))
        EXPECT_TRUE(texts.contains(line)) << line.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("3")));
    EXPECT_EQ(logRow()["票据张数"].toString(), QStringLiteral("3"));
}

// The operator clicks the payee's bank, selects it all and pastes, with a
// clipboard whose owner answers once and goes (xclip -loops 1) or with no
// owner at all: the window goes on, the text read is the bank on both
// copies, and the print logs it.
TEST_F(SlipPreviewInput, APasteIntoTheBankIsTheTextReadOnceWhateverTheClipboardsOwnerDoes)
{
    openFilled();
    // A drawer's bank the left copy prints whole.
    box("Txt_RemitterBank")->setFocusToBox();
    Erase(box("Txt_RemitterBank"));
    Type(box("Txt_RemitterBank"), QStringLiteral("中国农业银行股份有限公司深圳市前海蛇口分理处"));
    const QString bank = QStringLiteral("中国建设银行股份有限公司北京");
    const QString before = box("Txt_CheckTakerBank")->text().remove(QStringLiteral("\r\n"));
    const struct {
        const char* name;
        OwnerClipboardData::Owner owner;
        QString after;
    } cases[] = {
        {"no owner", OwnerClipboardData::Owner::None, before},
        {"an owner that answers once and goes", OwnerClipboardData::Owner::Goes, bank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickWindowAt(*window, CentreInWindow(box("Txt_CheckTakerBank")));
        ASSERT_TRUE(box("Txt_CheckTakerBank")->editWidget()->hasFocus());
        QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        OwnerClipboardData::Install(c.owner, bank);
        QTest::keyClick(window->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box("Txt_CheckTakerBank")->text().remove(QStringLiteral("\r\n")), c.after);
        EXPECT_EQ(box("Txt_CheckTakerB")->text().remove(QStringLiteral("\r\n")), c.after);
    }
    QGuiApplication::clipboard()->clear();

    print();
    EXPECT_EQ(logRow()["收款人开户银行"].toString().remove(QStringLiteral("\r\n")), bank);
}

} // namespace
} // namespace slip_test
