#pragma once
// How the user windows store and check passwords: an empty password is kept
// as an empty text (a user without password), any other as its Argon2id hash.
#include <QString>

namespace UserPasswords {

// The text stored in userMin.密码 for a password already stripped of blanks.
QString StoredPassword(const QString& password);
// True when `typed` (already stripped of blanks) is the password held by `stored`.
bool PasswordMatches(const QString& typed, const QString& stored);

} // namespace UserPasswords
