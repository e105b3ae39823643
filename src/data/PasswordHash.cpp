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
    const QByteArray stored = text.toLatin1();
    if (stored.size() >= int(crypto_pwhash_STRBYTES) || !stored.startsWith("$argon2id$"))
        return false;
    char buffer[crypto_pwhash_STRBYTES] = {};
    std::memcpy(buffer, stored.constData(), size_t(stored.size()));
    // Decodes the whole text (limits, salt and hash); -1 when it is no Argon2id hash.
    return crypto_pwhash_argon2id_str_needs_rehash(buffer, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                   crypto_pwhash_MEMLIMIT_INTERACTIVE)
        >= 0;
}

quint64 PasswordVerificationCount() { return g_verifications.load(); }
