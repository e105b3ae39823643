/*
 * Checks the conversion between twips and pixels, at 15 twips to a pixel as the table's pairs
 * show, with halves rounded to even. It also checks that a control keeps the twips it was given
 * and derives its pixel geometry from them, and that a font size of zero or less is ignored.
 */
#include "platform/forms/Twips.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"

#include <QWidget>
#include <gtest/gtest.h>

// One table row: a twips value and the pixel count TwipsToPixels must return for it.
struct TwipsCase {
    double twips;
    int pixels;
};

class TwipsToPixelsTable : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsToPixelsTable, RoundsHalvesToEven)
{
    // 37.5 twips is 2.5 pixels and rounds to 2, while 22.5 is 1.5 and rounds to 2 as well;
    // negatives mirror this, so -37.5 gives -2.
    EXPECT_EQ(TwipsToPixels(GetParam().twips), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Twips, TwipsToPixelsTable,
                         ::testing::Values(TwipsCase{0, 0}, TwipsCase{15, 1}, TwipsCase{1080, 72},
                                           TwipsCase{7.5, 0},    // 0.5 -> 0
                                           TwipsCase{22.5, 2},   // 1.5 -> 2
                                           TwipsCase{37.5, 2},   // 2.5 -> 2
                                           TwipsCase{52.5, 4},   // 3.5 -> 4
                                           TwipsCase{7.6, 1}, TwipsCase{-22.5, -2},
                                           TwipsCase{-37.5, -2}, TwipsCase{255, 17}));

TEST(Twips, PixelsToTwipsAndRectangles)
{
    EXPECT_DOUBLE_EQ(PixelsToTwips(17), 255.0);
    EXPECT_DOUBLE_EQ(PixelsToTwips(-3), -45.0);
    // Each field is divided by 15 on its own: 360 gives 24, 1560 gives 104, 2600 gives 173.33 and
    // rounds to 173, and 285 gives 19.
    EXPECT_EQ(TwipsRect(360, 1560, 2600, 285), QRect(24, 104, 173, 19));
}

TEST(Twips, ControlKeepsItsTwipsAndDerivesPixels)
{
    QWidget window;
    VbTextBox box(&window);
    // 1080.4 twips is 72.03 pixels and shows as 72, yet leftTwips returns the unrounded 1080.4, so
    // the twips are stored rather than recomputed from pixels.
    box.setTwipsGeometry(1080.4, 2880, 1880, 255);
    EXPECT_EQ(box.geometry(), QRect(72, 192, 125, 17));
    EXPECT_DOUBLE_EQ(box.leftTwips(), 1080.4);
    EXPECT_DOUBLE_EQ(box.topTwips(), 2880);
    EXPECT_DOUBLE_EQ(box.widthTwips(), 1880);
    EXPECT_DOUBLE_EQ(box.heightTwips(), 255);

    // Moved in pixels by someone else: the twips follow the pixels.
    box.move(10, 20);
    // 10 pixels times 15 gives 150 twips, so the stored fractional 1080.4 is dropped once the
    // pixels move.
    EXPECT_DOUBLE_EQ(box.leftTwips(), 150);
    EXPECT_DOUBLE_EQ(box.topTwips(), 300);
}

TEST(FontSize, ZeroOrLessLeavesTheFont)
{
    QWidget window;
    VbLabel label(&window);
    label.setFontSize(10.5f);
    EXPECT_FLOAT_EQ(label.fontSize(), 10.5f);
    for (float size : {0.0f, -1.0f, -12.0f}) {
        label.setFontSize(size);
        EXPECT_FLOAT_EQ(label.fontSize(), 10.5f) << size;
    }
    // A positive size still takes effect after the refused ones.
    label.setFontSize(14.25f);
    EXPECT_FLOAT_EQ(label.fontSize(), 14.25f);
}
