#pragma once
// How the user windows and the login match users: a name is the same user
// whatever its letter case and outer blanks; an empty password is kept as an
// empty text (a user without password), any other as its Argon2id hash.
#include <QString>

namespace UserPasswords {

// True when two user names name the same user: equal once the blanks around
// them are gone, ignoring letter case ("Bob" and " bob" are one user).
bool SameUserName(const QString& a, const QString& b);
// Orders user names as SameUserName compares them: negative when `a` comes
// before `b`, 0 exactly when they name the same user, positive after. Sorted
// by it, the names of one user stand side by side.
int CompareUserNames(const QString& a, const QString& b);

// The text stored in userMin.密码 for a password already stripped of blanks.
QString StoredPassword(const QString& password);
// True when `typed` (already stripped of blanks) is the password held by
// `stored`. A stored text that is neither empty nor an Argon2id hash with the
// program's own limits (IsPasswordHash) matches nothing and costs one check
// of the program's own cost, as an unknown name does (SpendOneCheck).
bool PasswordMatches(const QString& typed, const QString& stored);
// Checks `typed` against a hash that no login accepts, at the price of a real
// check, and ignores the outcome: a login for a name that does not exist
// costs what a wrong password costs, so its time tells nobody which names do.
void SpendOneCheck(const QString& typed);

} // namespace UserPasswords
