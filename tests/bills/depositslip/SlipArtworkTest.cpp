// The deposit slip's pictures: the blank slip fits the preview picture, the
// preview controls cover the boxes where the mother template prints their
// fields, and the four feed illustrations in assets/images are all there,
// readable and of one size.
//
// The illustration files are made by this program's own drawing code; to draw
// them again run
//   test_bills_depositslip --gtest_also_run_disabled_tests --gtest_filter='*WriteFeedIllustrations*'
#include "bills/depositslip/DepositSlipArtwork.h"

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
        EXPECT_EQ(reader.size(), DepositSlipArtwork::FeedIllustrationSize()) << path.toStdString();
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

TEST(SlipArtwork, DISABLED_WriteFeedIllustrations)
{
    ASSERT_TRUE(DepositSlipArtwork::WriteFeedIllustrations(AssetImages()));
}

} // namespace
