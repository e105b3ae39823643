#include "data/PasswordHash.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, HashIsArgon2idAndNeverTheClearText)
{
    const QString hash = HashPassword(QStringLiteral("6179"));
    EXPECT_NE(hash, QStringLiteral("6179"));
    EXPECT_FALSE(hash.contains(QStringLiteral("6179")));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
    // Salted: the same password never gives the same text twice.
    EXPECT_NE(HashPassword(QStringLiteral("6179")), hash);
}

TEST(PasswordHash, VerifiesOnlyTheExactPassword)
{
    const QString hash = HashPassword(QStringLiteral("Pass'word 密码"));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Pass'word 密码"), hash));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("pass'word 密码"), hash)); // letter case counts
    EXPECT_FALSE(VerifyPassword(QStringLiteral("Pass'word 密码 "), hash));
    EXPECT_FALSE(VerifyPassword(QString(), hash));

    const QString empty = HashPassword(QString());
    EXPECT_TRUE(VerifyPassword(QString(), empty));
    EXPECT_FALSE(VerifyPassword(QStringLiteral(" "), empty));
}

TEST(PasswordHash, EmptyOrMalformedHashNeverMatches)
{
    const QString valid = HashPassword(QStringLiteral("x"));
    EXPECT_TRUE(IsPasswordHash(valid));
    for (const QString& hash : {QString(), QStringLiteral("x"), QStringLiteral("6179"), QStringLiteral("$argon2id$"),
                                QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$garbage"), valid.left(valid.size() - 4),
                                valid + QString(200, QLatin1Char('A')), QStringLiteral("密码")}) {
        EXPECT_FALSE(VerifyPassword(QStringLiteral("x"), hash)) << hash.toStdString();
        EXPECT_FALSE(VerifyPassword(hash, hash)) << hash.toStdString();
    }
}

// Only a text that decodes as an Argon2id hash with the limits the program
// hashes with is one; a text that merely begins like one, or names other
// limits (a check would cost what the text says), runs no verification and
// is not counted as one.
TEST(PasswordHash, OnlyADecodableArgon2idHashWithTheProgramsLimitsIsAHash)
{
    const QString valid = HashPassword(QStringLiteral("x"));
    const auto limits = [&valid](const char* own, const char* other) {
        return QString(valid).replace(QString::fromLatin1(own), QString::fromLatin1(other));
    };
    for (const QString& text : {QString(), QStringLiteral("6179"), QStringLiteral("$argon2id$"),
                                QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$garbage"),
                                QString(valid).replace(QStringLiteral("$argon2id$"), QStringLiteral("$argon2i$")),
                                valid + QString(200, QLatin1Char('A')), limits(",t=2,", ",t=200,"),
                                limits(",t=2,", ",t=1,"), limits("m=65536,", "m=1048576,"), limits("m=65536,", "m=8,"),
                                limits(",p=1$", ",p=4$"), limits("$v=19$", "$v=16$")}) {
        EXPECT_FALSE(IsPasswordHash(text)) << text.toStdString();
        const quint64 before = PasswordVerificationCount();
        EXPECT_FALSE(VerifyPassword(QStringLiteral("x"), text));
        EXPECT_EQ(PasswordVerificationCount(), before) << text.toStdString();
    }
}

} // namespace
