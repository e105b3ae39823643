// The endorsement's preview shows every line the paper gets: with the factory
// template in use and the longest text each entry box's print lines take (two
// full lines where a field wraps), every preview control shows exactly the
// lines its field prints, each whole, and the document number one character
// per box of the picture; every caption, button and list item shows whole
// too.
#include "EndorsementLongestFill.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/endorsement/EndorsementPrintPaths.h"

#include <QFontMetricsF>

namespace endorsement_test {
namespace {

using EndorsementPreviewLines = EndorsementLongestTest;

TEST_F(EndorsementPreviewLines, EveryPreviewShowsEveryPrintedLineWholeAndNothingIsClipped)
{
    openFilled();
    const QMap<QString, QStringList> printed = PrintedLinesByControl(
        Endorsement::UprightPrintPath(), [this](const QString& name) { return PreviewText(widget(name)); },
        numberOf());
    EXPECT_EQ(printed.value(QStringLiteral("Txt_Auth")).size(), 2);
    ExpectPreviewShowsPrintedLines(*window, printed);

    ExpectEveryCaptionAndListWhole(*window, FrmCheckBook::previewFieldControls(), {"Cmb_Position", "Com_Printer"},
                                   {"Cmb_NewCheck"});
}

// The reported authority at the factory size of 10 points and 10 characters
// a line: both lines whole, the second the print's step below the first.
TEST_F(EndorsementPreviewLines, TheReportedAuthorityShowsBothLinesWhole)
{
    open();
    Type(box("Txt_Auth"), QStringLiteral("北京市公安局朝阳分局出入境处"));
    const ShownText shown = InspectShownText(box("Txt_Auth"));
    EXPECT_EQ(shown.texts(), (QStringList{QStringLiteral("北京市公安局朝阳分局"), QStringLiteral("出入境处")}));
    EXPECT_EQ(shown.cutLines(), QString());
    // 0.42 unit for each character of the first line: 4.2 units, 201.6 twips.
    ASSERT_EQ(shown.lines.size(), 2);
    EXPECT_NEAR(shown.lines[1].origin.y() - shown.lines[0].origin.y(), 201.6 / 15, 0.05);
}

// The picture's row of 18 boxes for the document number: their left edges,
// in the label's coordinates while it holds no more characters than boxes.
constexpr int kNumberBoxes = 18;

class DocumentNumberBoxes : public EndorsementWindowTest, public ::testing::WithParamInterface<QString> {};

// One character per box, as the paper prints it: the last character in the
// last box, each one before it a box further left; a number longer than the
// row reaches left of it, a box for each character, and shows whole.
TEST_P(DocumentNumberBoxes, OneCharacterPerBox)
{
    open();
    const QString number = GetParam();
    Type(combo("Cmb_ID"), number);
    VbLabel* boxes = label("Lbl_ID");
    const QList<QRectF> shown = boxes->characterBoxes();
    ASSERT_EQ(shown.size(), number.size());
    const double pitch = boxes->widthTwips() / 15.0 / kNumberBoxes;
    const QPointF labelAt = boxes->mapTo(widget("Pic_CheckBook"), QPoint(0, 0));
    const double rowRight = boxes->leftTwips() / 15.0 + boxes->widthTwips() / 15.0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shown[i].width(), pitch, 0.01);
        // Box i of the picture's row, counted from its right end.
        EXPECT_NEAR(labelAt.x() + shown[i].right(), rowRight - (shown.size() - 1 - i) * pitch, 0.51);
        const QRectF ink = QFontMetricsF(boxes->font()).tightBoundingRect(number.mid(i, 1));
        EXPECT_LE(ink.width(), pitch);
    }
    const ShownText text = InspectShownText(boxes);
    EXPECT_EQ(text.texts().join(QString()), number);
    EXPECT_EQ(text.cutLines(), QString());
}

INSTANTIATE_TEST_SUITE_P(EighteenAndTwentyEight, DocumentNumberBoxes,
                         ::testing::Values(QStringLiteral("110105198807126518"),
                                           QStringLiteral("E12345678AB11010519880712653")));

} // namespace
} // namespace endorsement_test
