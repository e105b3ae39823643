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

// Only a text that decodes as an Argon2id hash is one; a text that merely
// begins like one runs no verification and is not counted as one.
TEST(PasswordHash, OnlyADecodableArgon2idHashIsAHash)
{
    const QString valid = HashPassword(QStringLiteral("x"));
    for (const QString& text : {QString(), QStringLiteral("6179"), QStringLiteral("$argon2id$"),
                                QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$garbage"),
                                QString(valid).replace(QStringLiteral("$argon2id$"), QStringLiteral("$argon2i$")),
                                valid + QString(200, QLatin1Char('A'))}) {
        EXPECT_FALSE(IsPasswordHash(text)) << text.toStdString();
        const quint64 before = PasswordVerificationCount();
        EXPECT_FALSE(VerifyPassword(QStringLiteral("x"), text));
        EXPECT_EQ(PasswordVerificationCount(), before) << text.toStdString();
    }
}

} // namespace
