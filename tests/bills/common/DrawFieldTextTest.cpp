/*
 * Tests DrawFieldText, which adds a given number of blanks after the field text and draws the
 * result at one device position. The byte count it sends comes from a ByteCountRule or is given
 * outright. That count is then held between zero and the byte length of the padded text. The
 * recording device shows which part of the text that count lets through. A failing device call
 * becomes a PrintError that carries the device's own error string.
 */
#include "bills/common/DrawFieldText.h"
#include "bills/common/PrintError.h"
#include "platform/print/RecordingPrintDevice.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
    const char* text;
    int blanks;
    ByteCountRule rule;
    // In these cases a Latin letter, digit or blank counts 1 byte, and a Chinese character or "￥"
    // counts 2.
    int byteCount;      // what goes to the device
    const char* drawn;  // what that count lets through
};

class DrawFieldTextCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DrawFieldTextCases, PaddedTextWithTheRulesByteCountCappedAtItsLength)
{
    const FieldCase c = GetParam();
    RecordingPrintDevice device;
    ASSERT_TRUE(device.beginPage());
    const QString text = QString::fromUtf8(c.text);
    DrawFieldText(device, 120, 340, text, c.blanks, c.rule);
    const QList<PrintCall> out = device.textOuts();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].x, 120);
    EXPECT_EQ(out[0].y, 340);
    EXPECT_EQ(out[0].text, text + QString(c.blanks, QLatin1Char(' ')));
    EXPECT_EQ(out[0].byteCount, c.byteCount);
    EXPECT_EQ(out[0].drawnText, QString::fromUtf8(c.drawn));
}

// TwiceChars doubles the unpadded character count: "ABC" gives 6, which lets through the three
// letters and three blanks, and "A中" gives 4, which covers 1+2+1 bytes. "￥1234.50" under
// CharsPlusOne is 8+1 = 9, exactly its 2+7 bytes. An empty text goes to 0 under every rule.
INSTANTIATE_TEST_SUITE_P(Cases, DrawFieldTextCases, ::testing::Values(
    // three Latin letters: their 3 bytes and 3 of the 28 blanks
    FieldCase{"ABC", 28, ByteCountRule::TwiceChars, 6, "ABC   "},
    // 30 single-byte characters: twice would be 60, the padded text has 58
    FieldCase{"123456789012345678901234567890", 28, ByteCountRule::TwiceChars, 58,
              "123456789012345678901234567890                            "},
    FieldCase{"中国建设银行", 28, ByteCountRule::TwiceChars, 12, "中国建设银行"},
    FieldCase{"A中", 28, ByteCountRule::TwiceChars, 4, "A中 "},
    FieldCase{"2024", 7, ByteCountRule::Chars, 4, "2024"},
    // a field counted per character never cuts its own Chinese text
    FieldCase{"十二", 7, ByteCountRule::Chars, 4, "十二"},
    // the counterfoil amount: "￥" (2 bytes) and single-byte characters
    FieldCase{"￥1234.50", 0, ByteCountRule::CharsPlusOne, 9, "￥1234.50"},
    FieldCase{"", 0, ByteCountRule::CharsPlusOne, 0, ""},
    FieldCase{"7", 0, ByteCountRule::One, 1, "7"},
    FieldCase{"密", 0, ByteCountRule::One, 2, "密"},  // a box's character prints whole
    FieldCase{"￥", 0, ByteCountRule::Two, 2, "￥"},
    FieldCase{"", 28, ByteCountRule::TwiceChars, 0, ""}));

TEST(DrawFieldText, ExplicitByteCountIsCappedToo)
{
    RecordingPrintDevice device;
    ASSERT_TRUE(device.beginPage());
    // "AB" with one blank is 3 bytes, so 99 comes down to 3 and −5 goes up to 0.
    DrawFieldText(device, 0, 0, QStringLiteral("AB"), 1, 99);
    DrawFieldText(device, 0, 0, QStringLiteral("AB"), 1, -5);
    EXPECT_EQ(device.textOuts()[0].byteCount, 3);
    EXPECT_EQ(device.textOuts()[1].byteCount, 0);
}

TEST(DrawFieldText, DeviceFailureThrowsWithTheDevicesReason)
{
    RecordingPrintDevice device;
    ASSERT_TRUE(device.beginPage());
    // The device is told to fail its next text call, so the error comes from the device and not
    // from DrawFieldText's own checks.
    device.failCall(PrintCall::Kind::TextOut);
    try {
        DrawFieldText(device, 0, 0, QStringLiteral("A"), 0, ByteCountRule::One);
        FAIL() << "no PrintError";
    } catch (const PrintError& e) {
        // The exception carries the device's error string unchanged.
        EXPECT_EQ(e.message(), device.errorString());
    }
}

} // namespace
