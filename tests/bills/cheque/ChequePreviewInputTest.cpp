// The cheque's preview controls keep their own places, through the
// operator's own clicks and keys on the shown window: filled with the
// longest texts, a click at the centre of each preview control reaches that
// control and a key typed there lands in it alone, and what prints
// afterwards is what was typed, each text where it was typed. Every printed
// text is seen, a drawer's account past the picture's edge too; the
// counterfoil amount under a payee on two lines is seen and takes its own
// clicks; a selection is seen highlighted past its box.
#include "ChequeLongestFill.h"

#include "bills/cheque/ChequeAdjuster.h"
#include "bills/cheque/ChequePrintCommand.h"
#include "bills/cheque/ChequePrintPaths.h"
#include "data/ModulePubvar.h"
#include "support/DropChecks.h"
#include "support/PreviewInput.h"

#include <QClipboard>
#include <QTextDocumentFragment>

namespace cheque_test {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

class ChequePreviewInput : public ChequeLongestTest {
protected:
    ChequePreviewInput() { ModulePubvar::CurrentUser = QStringLiteral("张会计"); }

    static QStringList fields() { return PreviewsAndEntries(FrmCheck::previewFieldControls(), LongestEntries()); }
    QMap<QString, QStringList> printedLines()
    {
        return PrintedLinesByControl(
            UprightPrintPath(), [this](const QString& name) { return PreviewText(window->findChild<QWidget*>(name)); },
            numberOf());
    }
    QStringList print() { return PrintThroughWindow(*window, dir.boxes, kBoxTitle, printers); }
    QVariantMap logRow() { return OnlyRow(dir.db(), QStringLiteral("checkinfo")); }

    ScriptedPrinterDialog printers;
};

TEST_F(ChequePreviewInput, EachPreviewTakesItsOwnClicksAndKeysAndThePrintHoldsWhatWasTyped)
{
    openFilled();
    ChequePrintCommand::Attach(*window);
    const QMap<QString, QStringList> typed = printedLines();
    const QMap<QString, QString> filled = FieldTexts(*window, fields());
    const QString payee = LongestEntries().at(6).text;
    ASSERT_EQ(filled.value("Txt_Payee"), payee.left(12) + kCrLf + payee.mid(12));

    // The face date in capitals follows the counterfoil's date boxes.
    ExpectEachPreviewTakesItsOwnInput(*window, FrmCheck::previewFieldControls(), fields(), ChequeAdjusterConfig(),
                                      {{"Txt_Year", {"Lbl_Year"}}, {"Txt_Month", {"Lbl_Month"}}, {"Txt_Day", {"Lbl_Day"}}});
    EXPECT_EQ(printedLines(), typed);

    const QStringList texts = print();
    ExpectPrintedAsFilled(texts, typed, logRow(), filled,
                          {{"票面收款人", "Lbl_Payee"}, {"存根收款人", "Txt_Payee"}, {"用途", "Cmb_Purpose"},
                           {"出票人帐号", "Cmb_Remitter"}});
    EXPECT_EQ(logRow()["金额"], QVariant(1234567.89));
    EXPECT_EQ(logRow()["附加信息"].toString(),
              LongestEntries().at(0).text + LongestEntries().at(1).text + LongestEntries().at(2).text);
}

TEST_F(ChequePreviewInput, EveryPrintedTextIsSeen)
{
    openFilled();
    ExpectEveryPrintedTextSeen(*window, FrmCheck::previewFieldControls());
}

// The reported case: a picked payee of 14 characters puts its second line
// over the counterfoil amount. Both are seen, and a click on the amount's row
// and a key typed there reach the amount, not the payee; so it prints.
TEST_F(ChequePreviewInput, TheCounterfoilAmountUnderATwoLinePayeeIsSeenAndTakesItsOwnClick)
{
    const QString payee = QStringLiteral("北京华夏航天科技发展有限公司");
    dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, '6222-001', '中国银行')",
                     {payee});
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ChequePrintCommand::Attach(*window);
    Pick(combo("Cmb_Payee"), payee);
    Type(box("Txt_Money"), QStringLiteral("12345.67"));
    ASSERT_EQ(box("Txt_Payee")->text(), payee.left(12) + kCrLf + payee.mid(12));
    ASSERT_EQ(box("LblMoney")->text(), QStringLiteral("￥12345.67"));
    ExpectEveryPrintedTextSeen(*window, {"Txt_Payee", "LblMoney"});

    ClickWindowAt(*window, CentreInWindow(box("LblMoney")));
    EXPECT_TRUE(box("LblMoney")->editWidget()->hasFocus());
    TypeIntoWindow(*window, Qt::Key_End);
    QTest::keyClick(window->windowHandle(), 'X');
    EXPECT_EQ(box("LblMoney")->text(), QStringLiteral("￥12345.67X"));
    EXPECT_EQ(box("Txt_Payee")->text(), payee.left(12) + kCrLf + payee.mid(12));

    const QStringList texts = print();
    EXPECT_TRUE(texts.contains(payee.left(12)));
    EXPECT_TRUE(texts.contains(payee.mid(12)));
    EXPECT_TRUE(texts.contains(QStringLiteral("￥12345.67X")));
    EXPECT_EQ(logRow()["存根收款人"].toString(), payee.left(12) + kCrLf + payee.mid(12));
}

// The reported case: the counterfoil payee on two lines, selected whole with
// Ctrl+A, is dragged from its first line onto its second, where the
// counterfoil amount lies under it. A press on the selection starts no drag,
// and text dropped there, or on the payee, the amount or a look-up list, is
// taken by none of them: each keeps its text and raises no Change. The print
// holds the counterfoil amount as typed.
TEST_F(ChequePreviewInput, NoBoxTakesDroppedTextAndThePrintHoldsTheAmountAsTyped)
{
    const QString payee = QStringLiteral("北京华夏航天科技发展有限公司");
    dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, '6222-001', '中国银行')",
                     {payee});
    open();
    ChequePrintCommand::Attach(*window);
    Pick(combo("Cmb_Payee"), payee);
    Type(box("Txt_Money"), QStringLiteral("12345.67"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    VbTextBox* counterfoil = box("Txt_Payee");
    VbTextBox* amount = box("LblMoney");
    ASSERT_EQ(counterfoil->text(), payee.left(12) + kCrLf + payee.mid(12));
    ASSERT_EQ(amount->text(), QStringLiteral("￥12345.67"));

    ClickWindowAt(*window, CursorInWindow(*window, counterfoil, 2).center());
    TypeIntoWindow(*window, Qt::Key_A, Qt::ControlModifier);
    auto* editor = qobject_cast<QPlainTextEdit*>(counterfoil->editWidget());
    const QString dragged = editor->textCursor().selection().toPlainText();
    ASSERT_EQ(dragged, payee.left(12) + QLatin1Char('\n') + payee.mid(12));
    const QPoint firstLine = CursorInWindow(*window, counterfoil, 8).center();
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, firstLine);
    EXPECT_FALSE(editor->textCursor().hasSelection()) << "a press on the selection waits to drag it";
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, firstLine);
    EXPECT_EQ(counterfoil->text(), payee.left(12) + kCrLf + payee.mid(12));

    // The drop lands on what lies under the payee's second line: the amount.
    const QPoint secondLine = CursorInWindow(*window, counterfoil, 14).center();
    QWidget* under = window->childAt(secondLine);
    ASSERT_EQ(under, amount->editWidget());
    QSignalSpy amountChanges(amount, &VbTextBox::Change);
    const DropOutcome outcome = DropText(under, under->mapFrom(window.get(), secondLine), dragged);
    EXPECT_FALSE(outcome.entered);
    EXPECT_FALSE(outcome.moved);
    EXPECT_FALSE(outcome.dropped);
    EXPECT_EQ(amount->text(), QStringLiteral("￥12345.67"));
    EXPECT_EQ(amountChanges.count(), 0);

    for (const char* name : {"LblMoney", "Txt_Payee", "Txt_Money", "Cmb_Payee", "Cmb_Purpose"})
        ExpectDropRefused(window->findChild<QWidget*>(QString::fromLatin1(name)), dragged);
    EXPECT_EQ(counterfoil->text(), payee.left(12) + kCrLf + payee.mid(12));

    const QStringList texts = print();
    EXPECT_TRUE(texts.contains(QStringLiteral("￥12345.67"))) << texts.join(QLatin1Char('|')).toStdString();
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("￥")) && text.contains(payee.left(2))) << text.toStdString();
    EXPECT_EQ(logRow()["金额"], QVariant(12345.67));
    EXPECT_EQ(logRow()["存根收款人"].toString(), payee.left(12) + kCrLf + payee.mid(12));
}

// Ctrl+V pastes as before into a box, a multi-line box and a look-up list's
// edit field, which raise Change for the text pasted.
TEST_F(ChequePreviewInput, CtrlVStillPastesIntoTheBoxesAndTheLists)
{
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const struct {
        const char* name;
        QString pasted;
        QString after;
    } cases[] = {
        {"Txt_Money", QStringLiteral("678.9"), QStringLiteral("678.9")},
        {"Txt_Payee", QStringLiteral("深圳市前海贸易有限公司"), QStringLiteral("深圳市前海贸易有限公司")},
        {"Cmb_Payee", QStringLiteral("深圳市前海贸易有限公司"), QStringLiteral("深圳市前海贸易有限公司")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr);
        QWidget* editor = DropTarget(control);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(editor->parentWidget()))
            editor = area;
        QSignalSpy changes(control, SIGNAL(Change()));
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ControlText(control), c.after);
        EXPECT_GE(changes.count(), 1);
    }
}

// A double-click on the counterfoil payee's first line selects that line,
// and all of it is seen highlighted, past the box's right edge too.
TEST_F(ChequePreviewInput, ADoubleClickedPayeeLineIsSeenHighlightedWhole)
{
    const QString payee = QStringLiteral("北京华夏航天科技发展有限公司");
    dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, '6222-001', '中国银行')",
                     {payee});
    open();
    Pick(combo("Cmb_Payee"), payee);
    // The window the operator works in (the pick may have left the list's active).
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    VbTextBox* counterfoil = box("Txt_Payee");
    ASSERT_EQ(counterfoil->text(), payee.left(12) + kCrLf + payee.mid(12));

    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, CursorInWindow(*window, counterfoil, 4).center());
    QApplication::processEvents();
    ASSERT_TRUE(counterfoil->editWidget()->hasFocus());
    ASSERT_EQ(qobject_cast<QPlainTextEdit*>(counterfoil->editWidget())->textCursor().selectedText(), payee.left(12));
    const QRect own(counterfoil->mapTo(window.get(), QPoint(0, 0)), counterfoil->size());
    const QRect lineEnd = CursorInWindow(*window, counterfoil, 12);
    ASSERT_GT(lineEnd.center().x(), own.right() + 2);
    const QRect pastEdge(own.right() + 1, lineEnd.top(), lineEnd.center().x() - own.right() + 10, lineEnd.height());
    const QRect seen = HighlightSeen(*window, counterfoil, pastEdge);
    EXPECT_EQ(seen.left(), pastEdge.left());
    EXPECT_GE(seen.right(), lineEnd.center().x() - 2);
    EXPECT_LE(seen.right(), lineEnd.center().x() + 2);
}

// The reported case: the drawer's account of 26 digits on the face runs past
// the cheque picture's right edge, and every digit the paper prints is seen:
// the window's grab of the account's whole line shows its last digit (two
// accounts that differ only there look different), and no other control
// covers any of it.
TEST_F(ChequePreviewInput, ATwentySixDigitDrawerAccountIsSeenWhole)
{
    const QString account = QStringLiteral("44201580000052528899012345");
    const QString lastDigitOther = QStringLiteral("44201580000052528899012347");
    for (const QString& number : {account, lastDigitOther})
        dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES ('甲公司', ?, '中国银行')",
                         {number});
    open();
    Click(check("Chk_Account"));
    Pick(combo("Cmb_BankName"), QStringLiteral("中国银行"));
    VbLabel* face = label("Lbl_Remitter");
    ASSERT_EQ(face->caption(), account);

    const QPoint at = face->mapTo(window.get(), QPoint(0, 0));
    const int textRight = at.x() + QFontMetrics(face->font()).horizontalAdvance(account);
    const QWidget* picture = window->findChild<QWidget*>(QStringLiteral("Pic_Check"));
    ASSERT_GT(textRight, picture->geometry().right() + 1);
    EXPECT_LT(textRight, window->width());
    const QRect line(at.x(), at.y(), textRight - at.x() + 1, face->height());
    const QImage shown = GrabOf(*window, line);
    Pick(combo("Cmb_Remitter"), lastDigitOther);
    ASSERT_EQ(face->caption(), lastDigitOther);
    EXPECT_NE(GrabOf(*window, line), shown);

    EXPECT_EQ(InspectShownText(face).cutLines(), QString());
}

} // namespace
} // namespace cheque_test
