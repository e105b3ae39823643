// The voucher's pictures: the blank voucher fits the preview picture, and the
// four feed illustrations in assets/images are all there, readable, of one
// size and drawn differently.
//
// The illustration files are made by this program's own drawing code; to draw
// them again run
//   test_bills_transfervoucher --gtest_also_run_disabled_tests --gtest_filter='*WriteFeedIllustrations*'
#include "bills/transfervoucher/TeleCredenceArtwork.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

using F = TeleCredenceArtwork::Feed;

QString AssetImages()
{
    return QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("assets/images"));
}

TEST(TeleCredenceArtwork, BlankVoucherHasThePreviewPictureSize)
{
    // 11895 x 5175 twips at 15 twips per pixel.
    EXPECT_EQ(TeleCredenceArtwork::BlankVoucher().size(), QSize(793, 345));
}

TEST(TeleCredenceArtwork, FeedIllustrationFilesAreThereWithOneSize)
{
    for (F feed : {F::HL, F::ZL, F::ZM, F::ZR}) {
        const QString name = TeleCredenceArtwork::FeedIllustrationFileName(feed);
        EXPECT_TRUE(name.startsWith(QStringLiteral("Telprint_"))) << name.toStdString();
        const QString path = QDir(AssetImages()).filePath(name);
        QImageReader reader(path);
        ASSERT_TRUE(reader.canRead()) << path.toStdString();
        EXPECT_EQ(reader.size(), BillArtwork::FeedIllustrationSize()) << path.toStdString();
    }
}

TEST(TeleCredenceArtwork, TheFourFeedsAreDrawnDifferently)
{
    const QImage hl = TeleCredenceArtwork::FeedIllustration(F::HL);
    const QImage zl = TeleCredenceArtwork::FeedIllustration(F::ZL);
    const QImage zm = TeleCredenceArtwork::FeedIllustration(F::ZM);
    const QImage zr = TeleCredenceArtwork::FeedIllustration(F::ZR);
    EXPECT_NE(hl, zl);
    EXPECT_NE(zl, zm);
    EXPECT_NE(zm, zr);
    EXPECT_NE(zl, zr);
}

TEST(TeleCredenceArtwork, DISABLED_WriteFeedIllustrations)
{
    ASSERT_TRUE(TeleCredenceArtwork::WriteFeedIllustrations(AssetImages()));
}

} // namespace
