#include "data/PasswordHash.h"

#include <sodium.h>

#include <QByteArray>

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace {
bool Ready()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::atomic<quint64> g_verifications{0};
} // namespace

QString HashPassword(const QString& clearText)
{
    if (!Ready())
        throw std::runtime_error("libsodium could not be initialised");
    const QByteArray clear = clearText.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, clear.constData(), static_cast<unsigned long long>(clear.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("password hashing failed (out of memory)");
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QString& clearText, const QString& hash)
{
    // Only a text that decodes runs (and is counted as) a verification.
    if (!IsPasswordHash(hash))
        return false;
    char buffer[crypto_pwhash_STRBYTES] = {};
    const QByteArray stored = hash.toLatin1();
    std::memcpy(buffer, stored.constData(), size_t(stored.size()));
    const QByteArray clear = clearText.toUtf8();
    ++g_verifications;
    return crypto_pwhash_str_verify(buffer, clear.constData(), static_cast<unsigned long long>(clear.size())) == 0;
}

bool IsPasswordHash(const QString& text)
{
    if (!Ready())
        return false;
    // The version (libsodium writes 19 only), memory, passes and lanes as
    // HashPassword writes them: a check of a text naming others would cost
    // what the text says.
    static const QByteArray ownLimits = QByteArrayLiteral("$argon2id$v=19$m=")
        + QByteArray::number(qulonglong(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024)) + QByteArrayLiteral(",t=")
        + QByteArray::number(qulonglong(crypto_pwhash_OPSLIMIT_INTERACTIVE)) + QByteArrayLiteral(",p=1$");
    const QByteArray stored = text.toLatin1();
    if (stored.size() >= int(crypto_pwhash_STRBYTES) || !stored.startsWith(ownLimits))
        return false;
    char buffer[crypto_pwhash_STRBYTES] = {};
    std::memcpy(buffer, stored.constData(), size_t(stored.size()));
    // Decodes the whole text (limits, salt and hash): 0 when it is an Argon2id
    // hash with the program's own limits.
    return crypto_pwhash_argon2id_str_needs_rehash(buffer, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                   crypto_pwhash_MEMLIMIT_INTERACTIVE)
        == 0;
}

quint64 PasswordVerificationCount() { return g_verifications.load(); }
