/*
 * Writes small PNG files and a file that cannot be decoded into a temporary folder. It then checks
 * case-insensitive file lookup, and that a failed setPicture on VbPictureBox or VbImage keeps the
 * picture already shown. It also checks guide lines stored in twips and drawn red at the draw
 * width, and controls placed in twips inside a picture box.
 */
#include "FormsTestUtil.h"
#include "platform/forms/PictureFile.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Draws a small picture of one colour and saves it under `path`.
void SavePicture(const QString& path, const QColor& colour, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), colour);
    painter.end();
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The stored name mixes letter case so the lookup tests can ask for it in other cases.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("images")));
        SavePicture(dir.filePath(QStringLiteral("images/Checkprint_ZM.PNG")), Qt::blue);
        SavePicture(dir.filePath(QStringLiteral("images/second.png")), Qt::green, QSize(20, 10));
        QFile broken(dir.filePath(QStringLiteral("images/broken.jpg")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // broken.jpg exists but holds plain text, so it is found and then fails to decode.
        broken.write("this is no picture");
    }
    QString path(const char* relative) const { return dir.filePath(QString::fromUtf8(relative)); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PictureTest, NamesMatchIgnoringLetterCase)
{
    // Every part of the path is matched without regard to case, the folder name included, and the
    // spelling found on disk is returned. A missing file or an empty path gives an empty string.
    const QString found = FindFileIgnoringCase(path("IMAGES/checkprint_zm.png"));
    EXPECT_EQ(found, path("images/Checkprint_ZM.PNG"));
    EXPECT_EQ(FindFileIgnoringCase(path("images/nothing.png")), QString());
    EXPECT_EQ(FindFileIgnoringCase(QString()), QString());
}

TEST_F(PictureTest, MissingOrUnreadablePictureKeepsTheOldOne)
{
    VbPictureBox picture(nullptr);
    EXPECT_FALSE(picture.hasPicture());
    EXPECT_FALSE(picture.setPicture(path("images/nothing.png")));
    EXPECT_FALSE(picture.hasPicture());

    ASSERT_TRUE(picture.setPicture(path("Images/checkprint_zm.png")));
    EXPECT_EQ(picture.picture().size(), QSize(40, 30));

    // A missing file, an undecodable file, a folder and the bare temporary folder path each return
    // false and leave the 40×30 picture in place.
    for (const char* bad : {"images/nothing.png", "images/broken.jpg", "images", ""}) {
        EXPECT_FALSE(picture.setPicture(path(bad))) << bad;
        EXPECT_EQ(picture.picture().size(), QSize(40, 30)) << bad;
    }
    EXPECT_TRUE(picture.setPicture(path("images/second.png")));
    EXPECT_EQ(picture.picture().size(), QSize(20, 10));

    VbImage image(nullptr);
    ASSERT_TRUE(image.setPicture(path("images/second.png")));
    EXPECT_FALSE(image.setPicture(path("images/broken.jpg")));
    EXPECT_EQ(image.picture().size(), QSize(20, 10));
}

TEST(PictureBox, GuideLinesAreKeptInTwipsAndDrawnRed)
{
    VbPictureBox picture(nullptr);
    picture.setTwipsGeometry(0, 0, 3000, 1500);
    // The second line runs vertically at x = 100 from y = 0 to 20. Pixel 50, 20 lies on the first
    // line, 100, 10 on the second, and 50, 40 on neither.
    picture.addLine(150, 300, 1500, 300);  // (10,20) to (100,20) in pixels
    picture.addLine(1500, 0, 1500, 300);
    EXPECT_EQ(picture.lines(),
              (QList<QLineF>{QLineF(150, 300, 1500, 300), QLineF(1500, 0, 1500, 300)}));

    QImage drawn = picture.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(50, 20), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(100, 10), QColor(Qt::red));
    EXPECT_NE(drawn.pixelColor(50, 40), QColor(Qt::red));

    picture.clearLines();
    EXPECT_TRUE(picture.lines().isEmpty());
    drawn = picture.grab().toImage();
    EXPECT_NE(drawn.pixelColor(50, 20), QColor(Qt::red));
}

TEST(PictureBox, GuideLinesTakeTheDrawWidth)
{
    VbPictureBox picture(nullptr);
    picture.setTwipsGeometry(0, 0, 3000, 1500);
    picture.addLine(150, 300, 1500, 300);
    // Counts the red pixels in column x = 50 across y = 10 to 29. This is how thick the horizontal
    // line at y = 20 is drawn.
    auto redRows = [&picture] {
        const QImage drawn = picture.grab().toImage();
        int rows = 0;
        for (int y = 10; y < 30; ++y)
            rows += drawn.pixelColor(50, y) == QColor(Qt::red) ? 1 : 0;
        return rows;
    };
    EXPECT_EQ(picture.drawWidth(), 1);
    EXPECT_EQ(redRows(), 1);
    // A draw width of 2 widens the line to two pixel rows, and the default of 1 gives one.
    picture.setDrawWidth(2);
    EXPECT_EQ(redRows(), 2);
}

TEST(PictureBox, ChildrenArePlacedInTwipsFromItsCorner)
{
    QWidget window;
    VbPictureBox picture(&window);
    picture.setTwipsGeometry(600, 450, 6000, 3000);
    VbTextBox payee(&picture, true);
    // A top of 2880−2400 = 480 twips is 32 pixels. The other values give 1080/15 = 72, 1880/15 =
    // 125.3, shown as 125, and 255/15 = 17.
    payee.setTwipsGeometry(1080, 2880 - 2400, 1880, 255);
    VbLabel money(&picture);
    money.setTwipsGeometry(300, 150, 1500, 300);

    EXPECT_EQ(picture.pos(), QPoint(40, 30));
    EXPECT_EQ(payee.geometry(), QRect(72, 32, 125, 17));
    // The label at 20, 10 pixels inside the picture at 40, 30 lands at 60, 40 in the window.
    EXPECT_EQ(money.mapTo(&window, QPoint(0, 0)), QPoint(60, 40));
    EXPECT_DOUBLE_EQ(payee.topTwips(), 480);
}
