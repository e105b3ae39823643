#pragma once
// Login passwords are stored as Argon2id hashes (libsodium), never as clear text.
#include <QString>

// A new salted Argon2id hash of the password (interactive limits), as the
// self-describing text "$argon2id$...". Throws std::runtime_error only when
// hashing itself fails (out of memory).
QString HashPassword(const QString& clearText);
// True when the clear text matches the hash. False for an empty or malformed
// hash, or any text but an Argon2id hash (IsPasswordHash); never throws.
// Letter case is significant.
bool VerifyPassword(const QString& clearText, const QString& hash);
// True when the text is an Argon2id hash in the self-describing form
// HashPassword writes, whatever limits it names; false for any other text.
// Runs no verification.
bool IsPasswordHash(const QString& text);
// How many hash verifications VerifyPassword has run in this process (a
// malformed or empty hash runs none). The login's tests watch it to see that
// every failed attempt pays for one.
quint64 PasswordVerificationCount();
