#pragma once
// Login passwords are stored as Argon2id hashes (libsodium), never as clear text.
#include <QString>

// A new salted Argon2id hash of the password (interactive limits), as the
// self-describing text "$argon2id$...". Throws std::runtime_error only when
// hashing itself fails (out of memory).
QString HashPassword(const QString& clearText);
// True when the clear text matches the hash. False for an empty or malformed
// hash, or any text but an Argon2id hash with the program's own limits
// (IsPasswordHash), without a check; never throws.
// Letter case is significant.
bool VerifyPassword(const QString& clearText, const QString& hash);
// True when the text is an Argon2id hash in the self-describing form
// HashPassword writes, with the limits it writes (memory, passes, lanes and
// version): its check costs what a check of the program's own hash costs.
// False for any other text, a hash with other limits too. Runs no verification.
bool IsPasswordHash(const QString& text);
// How many hash verifications VerifyPassword has run in this process (a
// malformed or empty hash runs none). The login's tests watch it to see that
// every failed attempt pays for one.
quint64 PasswordVerificationCount();
