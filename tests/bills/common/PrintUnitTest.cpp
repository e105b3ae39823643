/*
 * Checks PrintUnit conversions from lengths to device pixels at a given resolution, the clamping
 * of huge values, and the sign and escapement tied to each PathDirection.
 */
#include "bills/common/PrintUnit.h"

#include <gtest/gtest.h>

namespace {

struct UnitCase {
    double value;
    int dpi;
    int device;
};

class PrintUnitConversion : public ::testing::TestWithParam<UnitCase> {};

// The expected value is value × (dpi / 30), rounded to the nearest pixel with halves to even. For
// example, 1.25 at 300 dpi gives 12.5, so 12, and -0.375 at 600 dpi gives -7.5, so -8.
TEST_P(PrintUnitConversion, NearestDevicePixelHalvesToEven)
{
    const UnitCase c = GetParam();
    EXPECT_EQ(PrintUnit::ToDevice(c.value, c.dpi), c.device)
        << c.value << " at " << c.dpi << " dpi";
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintUnitConversion, ::testing::Values(
    UnitCase{28.8, 600, 576}, UnitCase{28.8, 300, 288}, UnitCase{28.8, 150, 144},
    UnitCase{4.8, 600, 96}, UnitCase{9.2, 300, 92}, UnitCase{0.0, 600, 0},
    // products that end in exactly .5 go to the even neighbour
    UnitCase{0.125, 600, 2}, UnitCase{0.375, 600, 8},     // 2.5, 7.5
    UnitCase{0.25, 300, 2}, UnitCase{0.75, 300, 8},       // 2.5, 7.5
    UnitCase{1.25, 300, 12},                              // 12.5
    UnitCase{0.5, 150, 2}, UnitCase{1.5, 150, 8},         // 2.5, 7.5
    UnitCase{0.9, 150, 4},                                // 4.5
    UnitCase{-0.125, 600, -2}, UnitCase{-0.375, 600, -8}, // -2.5, -7.5
    // the quotient dpi / 30 is formed first
    UnitCase{28.8, 200, 192}, UnitCase{0.9, 96, 3}));

TEST(PrintUnit, PointConvertsEachAxisAtItsOwnResolution)
{
    // x is converted at 600 dpi (factor 20) and y at 300 dpi (factor 10), giving 576 and 288.
    EXPECT_EQ(PrintUnit::ToDevice(28.8, 28.8, 600, 300), (DevicePoint{576, 288}));
}

TEST(PrintUnit, SumOfPlacementAndOffsetIsConvertedOnce)
{
    // 0.125 alone rounds to 2 at 600 dpi; the sum 0.25 is 5, not 2 + 2.
    EXPECT_EQ(PrintUnit::ToDevice(0.125, 600) + PrintUnit::ToDevice(0.125, 600), 4);
    // 0.25 × 20 is exactly 5, so converting the sum keeps the pixel that separate rounding drops.
    EXPECT_EQ(PrintUnit::ToDevice(0.125 + 0.125, 600), 5);
}

TEST(PrintUnit, ValuesBeyondAnyPageAreClamped)
{
    // Results are limited to ±1000000000 instead of overflowing int.
    EXPECT_EQ(PrintUnit::ToDevice(1e300, 600), 1000000000);
    EXPECT_EQ(PrintUnit::ToDevice(-1e300, 600), -1000000000);
}

TEST(PrintUnit, DirectionSignsAndEscapement)
{
    EXPECT_EQ(DirectionSign(PathDirection::Upright), 1);
    EXPECT_EQ(DirectionSign(PathDirection::Inverted), -1);
    EXPECT_EQ(PathEscapement(PathDirection::Upright), 0);
    // The 1800 matches the third font field that PrintFontSelector writes when given 1800.
    EXPECT_EQ(PathEscapement(PathDirection::Inverted), 1800);
}

} // namespace
