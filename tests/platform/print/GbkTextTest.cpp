/*
 * Checks the GBK helpers. In byte lengths, Chinese and full-width characters count two bytes and
 * ASCII one. Conversion to and from GBK bytes puts a question mark for characters GBK lacks, and a
 * search finds the first such character. Cuts of a text or a byte array at a byte count never keep
 * half of a two-byte character. A parameterised suite covers cuts at zero, negative and oversized
 * counts, and a two-thread test runs the same conversions concurrently.
 */
#include "platform/print/GbkText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(GbkText, ChineseAndFullWidthTakeTwoBytesAsciiOne)
{
    EXPECT_EQ(GbkLength(QStringLiteral("ABC")), 3);
    EXPECT_EQ(GbkLength(QStringLiteral("中国银行")), 8);
    // The full-width sign is two bytes and "12.50" five, giving 7.
    EXPECT_EQ(GbkLength(QStringLiteral("￥12.50")), 7);
    // Four Chinese characters at two bytes each plus the trailing blank at one give 9.
    EXPECT_EQ(GbkLength(QStringLiteral("壹万元整 ")), 9);
    EXPECT_EQ(ToGbk(QStringLiteral("￥中a")), QByteArray("\xA3\xA4\xD6\xD0" "a"));
    EXPECT_EQ(GbkLength(QString()), 0);
}

TEST(GbkText, CharacterOutsideGbkBecomesQuestionMark)
{
    // The character takes two UTF-16 units in QString but becomes a single question mark.
    EXPECT_EQ(ToGbk(QStringLiteral("a\U0001F600b")), QByteArray("a?b"));
}

TEST(GbkText, TheFirstCharacterOutsideGbkIsFoundWhole)
{
    EXPECT_EQ(FirstCharacterOutsideGbk(QStringLiteral("中国建设银行*现金支票 ￥1,234.50 №℃…")), QString());
    EXPECT_EQ(FirstCharacterOutsideGbk(QString()), QString());
    // A question mark of its own is no lost character.
    EXPECT_EQ(FirstCharacterOutsideGbk(QStringLiteral("甲?")), QString());
    // Both surrogate halves come back as one character, and only the first such character is
    // returned even though another follows.
    EXPECT_EQ(FirstCharacterOutsideGbk(QStringLiteral("甲\U0001F600乙\u00A5")), QStringLiteral("\U0001F600"));
    EXPECT_EQ(FirstCharacterOutsideGbk(QStringLiteral("12\u00A53")), QStringLiteral("\u00A5")); // ¥, not ￥
    // An invisible zero-width space is reported like any other character outside GBK.
    EXPECT_EQ(FirstCharacterOutsideGbk(QStringLiteral("甲\u200B乙")), QStringLiteral("\u200B"));
}

TEST(GbkText, RoundTrip)
{
    const QString text = QStringLiteral("中国建设银行*现金支票 ￥1,234.50");
    EXPECT_EQ(FromGbk(ToGbk(text)), text);
}

struct CutCase {
    const char* text;
    int byteCount;
    const char* shown;
};

class GbkCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(GbkCut, ByteCountInsideACharacterDropsTheHalf)
{
    const CutCase c = GetParam();
    // The case texts are UTF-8 literals, hence fromUtf8 on both sides.
    EXPECT_EQ(GbkLeft(QString::fromUtf8(c.text), c.byteCount), QString::fromUtf8(c.shown));
}

// For "a中b" a count of 2 ends on the first byte of 中, so only "a" is kept. Negative counts give an
// empty text and counts past the length give the whole text.
INSTANTIATE_TEST_SUITE_P(Cases, GbkCut, ::testing::Values(
    CutCase{"中国", 4, "中国"},
    CutCase{"中国", 3, "中"},
    CutCase{"中国", 1, ""},
    CutCase{"中国", 0, ""},
    CutCase{"中国", -1, ""},
    CutCase{"中国", 99, "中国"},
    CutCase{"a中b", 2, "a"},
    CutCase{"a中b", 3, "a中"},
    CutCase{"ab中", 3, "ab"},
    CutCase{"￥5", 1, ""},
    CutCase{"￥5", 2, "￥"},
    CutCase{"5", 1, "5"},
    CutCase{"12345.67", 5, "12345"},
    CutCase{"12345.67", -3, ""},
    CutCase{"12345.67", 99, "12345.67"}));

// Each thread converts with its own converter: texts converted side by side
// on two threads come out as on one.
TEST(GbkText, ConvertsOnSeveralThreadsAtOnce)
{
    // Twelve Chinese characters make 24 bytes, ￥ makes 2 and "1,234.50" makes 8, for 34. Nine
    // bytes end inside the fifth character, so the cut keeps four.
    const QString text = QStringLiteral("北京华联建筑工程有限公司￥1,234.50");
    // Atomic so that mismatches counted on both threads at once are not lost.
    std::atomic<int> wrong{0};
    const auto convertMany = [&] {
        for (int i = 0; i < 2000; ++i)
            if (GbkLeft(text, 9) != QStringLiteral("北京华联") || GbkLength(text) != 34)
                ++wrong;
    };
    std::thread other(convertMany);
    convertMany();
    other.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(GbkText, PrefixKeepsWholeBytes)
{
    const QByteArray bytes = ToGbk(QStringLiteral("A中B"));
    // "A中B" is four bytes. A prefix of 2 ends inside 中 and keeps only "A", while 3 keeps "A" and
    // all of 中.
    EXPECT_EQ(GbkPrefix(bytes, 2), QByteArray("A"));
    EXPECT_EQ(GbkPrefix(bytes, 3), bytes.left(3));
    EXPECT_EQ(GbkPrefix(bytes, 4), bytes);
    // The euro sign of the code page is one byte.
    EXPECT_EQ(GbkPrefix(QByteArray("\x80\xD6\xD0"), 2), QByteArray("\x80"));
}

} // namespace
