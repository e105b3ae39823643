// The voucher's preview controls keep their own places, through the
// operator's own clicks and keys on the shown window: filled with the
// longest texts, a click at the centre of each preview control reaches that
// control and a key typed there lands in it alone, and what prints
// afterwards is what was typed, each text where it was typed. Every printed
// text is seen, the accounts under two-line names among them, and a
// selection is seen highlighted wherever its characters are drawn, each line
// of a two-line name on its own rows.
#include "VoucherLongestFill.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/transfervoucher/TeleCredenceAdjuster.h"
#include "bills/transfervoucher/TeleCredencePrintPaths.h"
#include "data/ModulePubvar.h"
#include "support/LineRows.h"
#include "support/PreviewInput.h"

namespace voucher_test {
namespace {

class VoucherPreviewInput : public VoucherLongestTest {
protected:
    VoucherPreviewInput() { ModulePubvar::CurrentUser = QStringLiteral("张会计"); }

    // The preview controls and the entries beneath the picture.
    static QStringList fields()
    {
        return PreviewsAndEntries(FrmTeleCredence::previewFieldControls(), LongestEntries());
    }
    QMap<QString, QStringList> printedLines()
    {
        return PrintedLinesByControl(
            TeleCredenceUprightPath(),
            [this](const QString& name) { return PreviewText(window->findChild<QWidget*>(name)); }, numberOf());
    }

    ScriptedPrinterDialog printers;
};

TEST_F(VoucherPreviewInput, EachPreviewTakesItsOwnClicksAndKeysAndThePrintHoldsWhatWasTyped)
{
    openFilled();
    const QMap<QString, QStringList> typed = printedLines();
    const QMap<QString, QString> filled = FieldTexts(*window, fields());

    ExpectEachPreviewTakesItsOwnInput(*window, FrmTeleCredence::previewFieldControls(), fields(),
                                      TeleCredenceAdjusterConfig());
    EXPECT_EQ(printedLines(), typed);

    const QStringList texts = PrintThroughWindow(*window, dir.boxes, kBoxTitle, printers);
    const QVariantMap row = OnlyRow(dir.db(), QStringLiteral("TelCredenceInfo"));
    ExpectPrintedAsFilled(texts, typed, row, filled,
                          {{"汇款人全称", "Txt_RemitterFullName"},
                           {"汇款人帐号", "Lbl_RemitterAccount"},
                           {"汇出行名称", "Txt_RemitterBank"},
                           {"收款人全称", "Txt_PayeeFullName"},
                           {"收款人帐号", "Lbl_PayeeAccount"},
                           {"汇入行名称", "Txt_CheckTakerBank"},
                           {"用途", "Lbl_Purpose"}});
    EXPECT_EQ(row["金额"], QVariant(1234567.89));
}

TEST_F(VoucherPreviewInput, EveryPrintedTextIsSeen)
{
    openFilled();
    ExpectEveryPrintedTextSeen(*window, FrmTeleCredence::previewFieldControls());
}

// The reported case: a drawer's name of 32 characters on two lines, the mouse
// pressed on the first line and dragged to the end of the second. Every
// selected character is seen highlighted: those past the box's right edge
// and the second line below the box; without the selection that line looks
// otherwise. Typing X replaces exactly what was highlighted.
TEST_F(VoucherPreviewInput, ASelectionDraggedIntoTheSecondLineIsHighlightedOnBothLines)
{
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QString name = QStringLiteral("中国建筑第八工程局有限公司深圳前海国际金融中心项目部机电安装分包");
    ASSERT_EQ(name.size(), 32);
    Type(combo("Cmb_RemitterFullName"), name);
    VbTextBox* drawer = box("Txt_RemitterFullName");
    const int perLine = int(numberOf()(QStringLiteral("汇款人全称每行字数")).value_or(0));
    ASSERT_EQ(drawer->text(), name.left(perLine) + QStringLiteral("\r\n") + name.mid(perLine));

    // Places in the editor's text: the line break counts one.
    const int pressedAt = 8;
    const int secondLineStart = perLine + 1;
    const int end = int(name.size()) + 1;
    auto dragToTheEnd = [&] {
        const QPoint from = CursorInWindow(*window, drawer, pressedAt).center();
        const QPoint to = CursorInWindow(*window, drawer, end).center() + QPoint(4, 0);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(window->windowHandle(), to);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, to);
        QApplication::processEvents();
    };
    dragToTheEnd();
    ASSERT_TRUE(drawer->editWidget()->hasFocus());

    const QRect own(drawer->mapTo(window.get(), QPoint(0, 0)), drawer->size());
    const QRect firstEnd = CursorInWindow(*window, drawer, perLine);
    const QRect secondStart = CursorInWindow(*window, drawer, secondLineStart);
    const QRect secondEnd = CursorInWindow(*window, drawer, end);
    ASSERT_GT(firstEnd.center().x(), own.right() + 2);
    ASSERT_GT(secondStart.bottom(), own.bottom() + 2);
    const QRect pastEdge(own.right() + 1, firstEnd.top(), firstEnd.center().x() - own.right(), firstEnd.height());
    // The second line below the box.
    const QRect secondLine(QPoint(own.left(), own.bottom() + 1),
                           QPoint(secondEnd.center().x() + 10, secondStart.bottom()));
    const QRect pastEdgeSeen = HighlightSeen(*window, drawer, pastEdge);
    EXPECT_EQ(pastEdgeSeen.left(), pastEdge.left());
    EXPECT_GE(pastEdgeSeen.right(), firstEnd.center().x() - 2);
    const QRect secondLineSeen = HighlightSeen(*window, drawer, secondLine);
    EXPECT_LE(secondLineSeen.left(), secondStart.center().x() + 2);
    EXPECT_GE(secondLineSeen.right(), secondEnd.center().x() - 2);

    // End leaves the cursor where it is and takes the selection away.
    const QImage selected = GrabOf(*window, secondLine);
    TypeIntoWindow(*window, Qt::Key_End);
    EXPECT_NE(GrabOf(*window, secondLine), selected);
    EXPECT_TRUE(HighlightSeen(*window, drawer, secondLine).isEmpty());

    dragToTheEnd();
    QTest::keyClick(window->windowHandle(), 'X');
    EXPECT_EQ(drawer->text(), name.left(pressedAt) + QLatin1Char('X'));
}

// The drawer's name of 32 characters on two lines: the second line lies
// closer below the first than a line of the box's font is high, and the
// glyphs of the two lines meet. A line selected with the operator's keys (a
// click in the box, then Home and Shift+End, on the second line after Down)
// is seen highlighted over the rows of its own glyphs and over no row that
// holds the other line's glyphs alone.
TEST_F(VoucherPreviewInput, EachLineOfATwoLineNameIsHighlightedOverItsOwnGlyphsAlone)
{
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QString name = QStringLiteral("中国建筑第八工程局有限公司深圳前海国际金融中心项目部机电安装分包");
    Type(combo("Cmb_RemitterFullName"), name);
    VbTextBox* drawer = box("Txt_RemitterFullName");
    const int perLine = int(numberOf()(QStringLiteral("汇款人全称每行字数")).value_or(0));
    const QString split = name.left(perLine) + QStringLiteral("\r\n") + name.mid(perLine);
    ASSERT_EQ(drawer->text(), split);

    const QRect own(drawer->mapTo(window.get(), QPoint(0, 0)), drawer->size());
    const QRect firstEnd = CursorInWindow(*window, drawer, perLine);
    const QRect secondStart = CursorInWindow(*window, drawer, perLine + 1);
    ASSERT_LT(secondStart.top() - firstEnd.top(), firstEnd.height()) << "the lines do not overlap";
    const QRect area(own.left(), own.top() - 5, firstEnd.right() + 10 - own.left(), 3 * firstEnd.height());

    // The rows of each line's glyphs: where the window with that line alone
    // (the other's characters blanks) differs from the box empty. No cursor
    // blinks in these pictures: the window itself holds the focus.
    window->setFocus(Qt::OtherFocusReason);
    auto glyphRows = [&](const QString& text) {
        drawer->setText(QString());
        const QImage empty = GrabOf(*window, area);
        drawer->setText(text);
        EXPECT_EQ(drawer->text(), text);
        return RowsDiffering(GrabOf(*window, area), empty, area.top());
    };
    const QString first = name.left(perLine);
    const QString second = name.mid(perLine);
    const QSet<int> firstGlyphs = glyphRows(first + QStringLiteral("\r\n") + Blanks(second));
    const QSet<int> secondGlyphs = glyphRows(Blanks(first) + QStringLiteral("\r\n") + second);
    drawer->setText(split);

    for (const bool onSecond : {false, true}) {
        SCOPED_TRACE(onSecond ? "the second line" : "the first line");
        ClickWindowAt(*window, CursorInWindow(*window, drawer, 2).center());
        ASSERT_TRUE(drawer->editWidget()->hasFocus());
        if (onSecond)
            TypeIntoWindow(*window, Qt::Key_Down);
        TypeIntoWindow(*window, Qt::Key_Home);
        TypeIntoWindow(*window, Qt::Key_End, Qt::ShiftModifier);
        ASSERT_EQ(qobject_cast<QPlainTextEdit*>(drawer->editWidget())->textCursor().selectedText(),
                  onSecond ? second : first);
        ExpectHighlightOnOwnRows(HighlightSeen(*window, drawer, area), onSecond ? secondGlyphs : firstGlyphs,
                                 onSecond ? firstGlyphs : secondGlyphs);
    }
}

// Tab into a province longer than its box selects all of it, and all of it
// is seen highlighted, past the box's right edge too.
TEST_F(VoucherPreviewInput, TabIntoALongProvinceShowsAllOfItSelected)
{
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    VbTextBox* province = box("Txt_Province");
    ClickWindowAt(*window, CentreInWindow(province));
    Type(province, QStringLiteral("新疆维吾尔自治区"));
    ClickWindowAt(*window, CentreInWindow(box("Txt_RemitterFullName")));
    TypeIntoWindow(*window, Qt::Key_Tab);
    ASSERT_TRUE(province->editWidget()->hasFocus());
    ASSERT_EQ(qobject_cast<QLineEdit*>(province->editWidget())->selectedText(), province->text());

    const QRect own(province->mapTo(window.get(), QPoint(0, 0)), province->size());
    // The cursor stands after the last character.
    const QRect cursor = province->editWidget()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int textEnd = province->editWidget()->mapTo(window.get(), cursor.center()).x();
    ASSERT_GT(textEnd, own.right() + 2);
    const QRect pastEdge(own.right() + 1, own.top(), textEnd - own.right() + 10, own.height());
    const QRect seen = HighlightSeen(*window, province, pastEdge);
    EXPECT_EQ(seen.left(), pastEdge.left());
    EXPECT_GE(seen.right(), textEnd - 2);
    EXPECT_LE(seen.right(), textEnd + 2);

    TypeIntoWindow(*window, Qt::Key_End);
    EXPECT_TRUE(HighlightSeen(*window, province, pastEdge).isEmpty());
}

} // namespace
} // namespace voucher_test
