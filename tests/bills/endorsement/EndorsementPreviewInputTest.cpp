// The endorsement's preview controls keep their own places, through the
// operator's own clicks and keys on the shown window: filled with the
// longest texts, a click at the centre of each preview control of both
// blocks reaches that control and a key typed there lands in it alone, and
// what prints afterwards is what was typed, each text where it was typed.
// Every printed text is seen. The issuing authority typed character by
// character shows both of its lines, while typing and after leaving the box.
#include "EndorsementLongestFill.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/endorsement/EndorsementAdjuster.h"
#include "bills/endorsement/EndorsementPrintPaths.h"
#include "data/ModulePubvar.h"
#include "support/PreviewInput.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace endorsement_test {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

class EndorsementPreviewInput : public EndorsementLongestTest {
protected:
    EndorsementPreviewInput() { ModulePubvar::CurrentUser = QStringLiteral("张会计"); }

    // The preview controls of both blocks and the entries beneath the picture.
    static QStringList fields() { return PreviewsAndEntries(FrmCheckBook::previewFieldControls(), LongestEntries()); }
    QMap<QString, QStringList> printedLines()
    {
        return PrintedLinesByControl(
            Endorsement::UprightPrintPath(), [this](const QString& name) { return PreviewText(widget(name)); },
            numberOf());
    }
    // The authority's own rectangle and the room of its second line below it.
    QImage authorityArea()
    {
        QApplication::processEvents();
        VbTextBox* authority = box("Txt_Auth");
        const QRect area(authority->mapTo(window.get(), QPoint(0, 0)),
                         QSize(authority->width(), 2 * authority->height()));
        return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

    ScriptedPrinterDialog printers;
};

TEST_F(EndorsementPreviewInput, EachPreviewTakesItsOwnClicksAndKeysAndThePrintHoldsWhatWasTyped)
{
    openFilled();
    const QMap<QString, QStringList> typed = printedLines();
    const QMap<QString, QString> filled = FieldTexts(*window, fields());

    ExpectEachPreviewTakesItsOwnInput(*window, FrmCheckBook::previewFieldControls(), fields(),
                                      EndorsementAdjusterConfig());
    EXPECT_EQ(printedLines(), typed);

    const QStringList texts = PrintThroughWindow(*window, dir.boxes, kBoxTitle, printers);
    ExpectPrintedAsFilled(texts, typed, OnlyRow(dir.db(), QStringLiteral("CheckBookInfo")), filled,
                          {{"左被背书人", "Txt_Book1"},
                           {"左身份证", "Txt_ID1"},
                           {"右背书人", "Txt_Book2"},
                           {"右身份证", "Txt_ID2"},
                           {"证件名称", "CmbIDName"},
                           {"发证机关", "Txt_Auth"},
                           {"证件号码", "Cmb_ID"}});
}

TEST_F(EndorsementPreviewInput, EveryPrintedTextIsSeen)
{
    openFilled();
    ExpectEveryPrintedTextSeen(*window, FrmCheckBook::previewFieldControls());
}

// The reported case, 发证机关 at the factory 10 characters a line: typed one
// character at a time as an input method commits them, the box shows its
// first line in its own rectangle and the second below it at every step,
// and the same once the operator has left the box.
TEST_F(EndorsementPreviewInput, TheAuthorityTypedCharacterByCharacterShowsBothLines)
{
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    VbTextBox* authority = box("Txt_Auth");
    const QImage empty = authorityArea();
    ClickWindowAt(*window, CentreInWindow(authority));
    ASSERT_TRUE(authority->editWidget()->hasFocus());

    const QString typed = QStringLiteral("北京市公安局朝阳分局出入境处");
    for (qsizetype n = 1; n <= typed.size(); ++n) {
        SCOPED_TRACE(n);
        QInputMethodEvent commit;
        commit.setCommitString(typed.mid(n - 1, 1));
        QApplication::sendEvent(window->focusWidget(), &commit);
        const QString sofar = typed.left(n);
        const QStringList lines =
            n > 10 ? QStringList{sofar.left(10), sofar.mid(10)} : QStringList{sofar};
        EXPECT_EQ(authority->text(), lines.join(kCrLf));
        const ShownText shown = InspectShownText(authority);
        EXPECT_EQ(shown.texts(), lines);
        EXPECT_EQ(shown.cutLines(), QString());
        auto* editor = qobject_cast<QPlainTextEdit*>(authority->editWidget());
        EXPECT_EQ(editor->verticalScrollBar()->value(), 0);
        EXPECT_NE(authorityArea(), empty);
    }

    // Leaving the box: both lines as the same text set anew shows them.
    ClickWindowAt(*window, CentreInWindow(box("Txt_IDName")));
    ASSERT_FALSE(authority->editWidget()->hasFocus());
    const QImage left = authorityArea();
    EXPECT_EQ(InspectShownText(authority).texts(), (QStringList{typed.left(10), typed.mid(10)}));
    EXPECT_EQ(InspectShownText(authority).cutLines(), QString());
    const QString text = authority->text();
    authority->setText(QString());
    authority->setText(text);
    EXPECT_EQ(authorityArea(), left);
}

} // namespace
} // namespace endorsement_test
