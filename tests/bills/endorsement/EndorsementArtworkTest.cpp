// The endorsement's pictures: the back of the cheque fits the preview picture,
// and the four feed illustrations in assets/images are all there, readable,
// of one size and drawn by this program's own code.
//
// To draw the illustration files again run
//   test_bills_endorsement --gtest_also_run_disabled_tests --gtest_filter='*WriteFeedIllustrations*'
#include "bills/endorsement/EndorsementArtwork.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

using EndorsementArtwork::Feed;

QString AssetImages()
{
    return QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("assets/images"));
}

TEST(EndorsementArtwork, TheBackOfTheChequeHasThePreviewPictureSize)
{
    // 12855 x 4815 twips at 15 twips per pixel.
    EXPECT_EQ(EndorsementArtwork::BackOfCheque().size(), QSize(857, 321));
}

TEST(EndorsementArtwork, FeedIllustrationFilesAreThereAndMatchTheDrawing)
{
    for (Feed feed : {Feed::HL, Feed::ZL, Feed::ZM, Feed::ZR}) {
        const QString path = QDir(AssetImages()).filePath(EndorsementArtwork::FeedIllustrationFileName(feed));
        SCOPED_TRACE(path.toStdString());
        QImageReader reader(path);
        ASSERT_TRUE(reader.canRead());
        EXPECT_EQ(reader.size(), EndorsementArtwork::FeedIllustrationSize());
        // The file is the drawing, but for the losses of its compression.
        const QImage file = reader.read().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = EndorsementArtwork::FeedIllustration(feed);
        qint64 difference = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                difference += qAbs(qGray(file.pixel(x, y)) - qGray(drawn.pixel(x, y)));
        EXPECT_LT(difference / (drawn.width() * drawn.height()), 8);
    }
    EXPECT_EQ(EndorsementArtwork::FeedIllustrationFileName(Feed::ZM), QStringLiteral("Backbookprint_ZM.jpg"));
}

TEST(EndorsementArtwork, TheFourFeedsAreDrawnDifferently)
{
    const QImage hl = EndorsementArtwork::FeedIllustration(Feed::HL);
    const QImage zl = EndorsementArtwork::FeedIllustration(Feed::ZL);
    const QImage zm = EndorsementArtwork::FeedIllustration(Feed::ZM);
    const QImage zr = EndorsementArtwork::FeedIllustration(Feed::ZR);
    EXPECT_NE(hl, zl);
    EXPECT_NE(zl, zm);
    EXPECT_NE(zm, zr);
    EXPECT_NE(zl, zr);
}

TEST(EndorsementArtwork, DISABLED_WriteFeedIllustrations)
{
    ASSERT_TRUE(EndorsementArtwork::WriteFeedIllustrations(AssetImages()));
}

} // namespace
