// The deposit slip's pictures: the blank slip fits the preview picture, the
// preview controls cover the boxes where the mother template prints their
// fields, and the four feed illustrations in assets/images are all there,
// readable and of one size.
//
// The illustration files are made by this program's own drawing code; to draw
// them again run
//   test_bills_depositslip --gtest_also_run_disabled_tests --gtest_filter='*WriteFeedIllustrations*'
#include "SlipWindowFixture.h"

#include "bills/depositslip/DepositSlipAdjuster.h"
#include "bills/depositslip/DepositSlipArtwork.h"
#include "bills/depositslip/DepositSlipFactoryLayout.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

using F = DepositSlipArtwork::Feed;

QString AssetImages()
{
    return QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("assets/images"));
}

TEST(SlipArtwork, BlankSlipHasThePreviewPictureSize)
{
    // 11895 x 4815 twips at 15 twips per pixel; the left copy 3615 twips.
    EXPECT_EQ(DepositSlipArtwork::BlankSlip().size(), QSize(793, 321));
    EXPECT_EQ(DepositSlipArtwork::LeftCopyWidth() * 15, 3615);
}

TEST(SlipArtwork, FeedIllustrationFilesAreThereWithOneSize)
{
    for (F feed : {F::HL, F::ZL, F::ZM, F::ZR}) {
        const QString path = QDir(AssetImages()).filePath(DepositSlipArtwork::FeedIllustrationFileName(feed));
        QImageReader reader(path);
        ASSERT_TRUE(reader.canRead()) << path.toStdString();
        EXPECT_EQ(reader.size(), BillArtwork::FeedIllustrationSize()) << path.toStdString();
    }
}

TEST(SlipArtwork, TheFourFeedsAndTheEmptyPrinterAreDrawnDifferently)
{
    const QList<QImage> pictures = {DepositSlipArtwork::FeedIllustration(F::HL),
                                    DepositSlipArtwork::FeedIllustration(F::ZL),
                                    DepositSlipArtwork::FeedIllustration(F::ZM),
                                    DepositSlipArtwork::FeedIllustration(F::ZR), DepositSlipArtwork::NoFeedPicture()};
    for (int i = 0; i < pictures.size(); ++i)
        for (int j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
}

// Each preview control covers the place where the mother template prints its
// field on the picture: the text's top-left corner lies inside the control,
// near its top-left corner. The left copy's bill count is the one exception:
// the mother template prints it 8.7 units after the bill kind, inside the
// bill kind's box, so the picture gives it a box of its own further right.
using SlipPreviewPlacement = slip_test::SlipWindowTest;

TEST_F(SlipPreviewPlacement, PreviewControlsCoverTheirFieldsOnThePicture)
{
    open();
    Click(button("Cmd_Common1"));
    auto factory = [](const QString& column) {
        for (const DepositSlipFactoryRow& row : DepositSlipFactoryRows())
            if (row.column == column)
                return row.values[0];
        ADD_FAILURE() << column.toStdString();
        return 0.0;
    };
    for (const AdjusterField& field : DepositSlipAdjusterConfig().fields) {
        if (field.anchor == QLatin1String("Tx_Sheet") || field.selectedByClick)
            continue;
        SCOPED_TRACE(field.key.toStdString());
        const QPointF text = DepositSlipArtwork::SlipPoint(factory(field.leftColumn), factory(field.topColumn));
        const QWidget* control = widget(field.anchor);
        const QRect shown(control->mapTo(window->picReckoning(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(shown.contains(text.toPoint())) << shown.x() << "," << shown.y() << " " << text.x() << "," << text.y();
        EXPECT_LE(text.x() - shown.left(), 4);
        EXPECT_LE(text.y() - shown.top(), 8); // the capitals' box is two lines high
    }
    // The amounts' boxes: the last digit's box ends the control.
    for (const char* copy : {"左联", "右联"}) {
        const QString key = QString::fromUtf8(copy) + "人民币小写";
        const QPointF last = DepositSlipArtwork::SlipPoint(factory(key + "与左"), factory(key + "与上"));
        const QWidget* input = widget(copy == QString("左联") ? "PostInput_M" : "PostInput_Money");
        const QRect shown(input->mapTo(window->picReckoning(), QPoint(0, 0)), input->size());
        const double box = shown.width() / 11.0;
        EXPECT_NEAR(last.x(), shown.right() - box, box / 2) << copy;
        EXPECT_TRUE(shown.contains(last.toPoint())) << copy;
    }
}

TEST(SlipArtwork, DISABLED_WriteFeedIllustrations)
{
    ASSERT_TRUE(DepositSlipArtwork::WriteFeedIllustrations(AssetImages()));
}

} // namespace
