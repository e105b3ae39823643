/*
 * Checks three template helpers: NextBillNumber builds a bill number from a start number and a
 * used count, SplitKey splits a template key into bank and type, and FeedIllustration finds the
 * picture file for a feed layout.
 */
#include "bills/common/TemplateEngine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(NextBillNumber, UsedCountReplacesTheRightEndOfTheStartNumber)
{
    const struct {
        const char* start;
        const char* used;
        const char* next;
    } cases[] = {
        {"00000000", "0", "00000000"},
        {"00001234", "5", "00001235"},   // replaced, not added
        {"00000000", "05", "00000005"},
        {"00000000", "5", "00000005"},
        {"00000000", "123", "00000123"},
        {"00000000", "12", "00000012"},
        {"1234", "5678", "5678"},         // equal lengths: the used count itself
        {"123", "45678", "45678"},        // longer used count: the used count alone
        {" 00000000 ", " 7 ", "00000007"},
        {"00000000", "ab", "000000ab"},
        {"", "", ""},
        {"0000", "", "0000"},
    };
    // The inputs are trimmed, and the used count overwrites as many right-hand characters of the
    // start number as it has. A used count at least as long as the start is returned alone, its
    // characters are not checked to be digits, and an empty count keeps the start number.
    for (const auto& c : cases)
        EXPECT_EQ(NextBillNumber(c.start, c.used), QString::fromUtf8(c.next)) << c.start << " / " << c.used;
}

TEST(SplitKey, SplitsAtTheFirstStar)
{
    KeyParts plain = SplitKey(QStringLiteral("中国建设银行*现金支票"));
    EXPECT_EQ(plain.bank, QStringLiteral("中国建设银行"));
    EXPECT_EQ(plain.type, QStringLiteral("现金支票"));
    // separatorPosition counts from 1, so the star after six characters is at 7. Only the first
    // star splits; later stars stay in the type.
    EXPECT_EQ(plain.separatorPosition, 7);

    KeyParts twoStars = SplitKey(QStringLiteral("A*B银行*转帐支票"));
    EXPECT_EQ(twoStars.bank, QStringLiteral("A"));
    EXPECT_EQ(twoStars.type, QStringLiteral("B银行*转帐支票"));
    EXPECT_EQ(twoStars.separatorPosition, 2);

    KeyParts none = SplitKey(QStringLiteral("中国建设银行"));
    EXPECT_EQ(none.bank, QStringLiteral("中国建设银行"));
    EXPECT_TRUE(none.type.isEmpty());
    // Without a star, the whole key is the bank and the position is 0.
    EXPECT_EQ(none.separatorPosition, 0);
}

// A kind whose picture stem is "Checkprint", with two factory layouts mapped to the codes HL and
// ZR.
TemplateKind PictureKind()
{
    TemplateKind kind;
    kind.feedPictureStem = QStringLiteral("Checkprint");
    kind.factoryLayouts = {
        {QStringLiteral("针式打印机_横向靠左进纸"), QStringLiteral("HL"), {}},
        {QStringLiteral("激光打印机_纵向靠右进纸"), QStringLiteral("ZR"), {}},
    };
    return kind;
}

TEST(FeedIllustration, FileNameMatchedWithoutLetterCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("images")));
    QFile file(dir.filePath(QStringLiteral("images/CheckPrint_zr.JPG")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const TemplateKind kind = PictureKind();
    const auto zr = FeedIllustration(kind, QStringLiteral("激光打印机_纵向靠右进纸"), dir.path());
    ASSERT_TRUE(zr.has_value());
    // The file is stored as CheckPrint_zr.JPG, yet the name built from stem, code and .jpg still
    // finds it, and the stored spelling is returned.
    EXPECT_EQ(*zr, dir.filePath(QStringLiteral("images/CheckPrint_zr.JPG")));

    // A missing file gives the path as named; the picture box keeps its picture.
    const auto hl = FeedIllustration(kind, QStringLiteral("针式打印机_横向靠左进纸"), dir.path());
    ASSERT_TRUE(hl.has_value());
    EXPECT_EQ(*hl, dir.filePath(QStringLiteral("images/Checkprint_HL.jpg")));
    EXPECT_FALSE(QFile::exists(*hl));

    // A name that is only part of a layout name matches nothing, and neither does an empty name.
    EXPECT_FALSE(FeedIllustration(kind, QStringLiteral("激光打印机"), dir.path()).has_value());
    EXPECT_FALSE(FeedIllustration(kind, QString(), dir.path()).has_value());
}

} // namespace
