// The cheque's pictures: the blank cheque fits the preview picture, and the
// four feed illustrations in assets/images are all there, readable and of one
// size.
//
// The illustration files are made by this program's own drawing code; to draw
// them again run
//   test_bills_cheque --gtest_also_run_disabled_tests --gtest_filter='*WriteFeedIllustrations*'
#include "bills/cheque/ChequeArtwork.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

QString AssetImages()
{
    return QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("assets/images"));
}

TEST(ChequeArtwork, BlankChequeHasThePreviewPictureSize)
{
    // 12855 x 4215 twips at 15 twips per pixel.
    EXPECT_EQ(ChequeArtwork::BlankCheque().size(), QSize(857, 281));
}

TEST(ChequeArtwork, FeedIllustrationFilesAreThereWithOneSize)
{
    using F = ChequeArtwork::Feed;
    for (F feed : {F::HL, F::ZL, F::ZM, F::ZR}) {
        const QString path = QDir(AssetImages()).filePath(ChequeArtwork::FeedIllustrationFileName(feed));
        QImageReader reader(path);
        ASSERT_TRUE(reader.canRead()) << path.toStdString();
        EXPECT_EQ(reader.size(), ChequeArtwork::FeedIllustrationSize()) << path.toStdString();
    }
}

TEST(ChequeArtwork, TheFourFeedsAreDrawnDifferently)
{
    using F = ChequeArtwork::Feed;
    const QImage hl = ChequeArtwork::FeedIllustration(F::HL);
    const QImage zl = ChequeArtwork::FeedIllustration(F::ZL);
    const QImage zm = ChequeArtwork::FeedIllustration(F::ZM);
    const QImage zr = ChequeArtwork::FeedIllustration(F::ZR);
    EXPECT_NE(hl, zl);
    EXPECT_NE(zl, zm);
    EXPECT_NE(zm, zr);
    EXPECT_NE(zl, zr);
}

TEST(ChequeArtwork, DISABLED_WriteFeedIllustrations)
{
    ASSERT_TRUE(ChequeArtwork::WriteFeedIllustrations(AssetImages()));
}

} // namespace
