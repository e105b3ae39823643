#include "masterdata/UserPasswords.h"

#include "data/PasswordHash.h"
#include "data/VbText.h"

namespace UserPasswords {

namespace {
// An Argon2id hash made with the limits HashPassword uses, of a random text
// that was never kept: its check costs what a user's check costs.
const QString kNobodysHash = QStringLiteral(
    "$argon2id$v=19$m=65536,t=2,p=1$T1XPgEj1Zu98mlhOv/ob+A$tgFnYYoBbDwbgxKGIoOjJk8lhTNKtpsjos6t1p8ZRV0");
} // namespace

bool SameUserName(const QString& a, const QString& b) { return CompareUserNames(a, b) == 0; }

int CompareUserNames(const QString& a, const QString& b)
{
    return TrimBlanks(a).compare(TrimBlanks(b), Qt::CaseInsensitive);
}

QString StoredPassword(const QString& password)
{
    if (password.isEmpty())
        return QString();
    return HashPassword(password);
}

bool PasswordMatches(const QString& typed, const QString& stored)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    // Any other text but a hash with the program's limits (only a file made
    // outside this program holds one) matches nothing, at the price of one
    // check of the program's own cost: its time must not tell that the name
    // exists, and limits read from the file set no cost.
    if (!IsPasswordHash(stored)) {
        SpendOneCheck(typed);
        return false;
    }
    return VerifyPassword(typed, stored);
}

void SpendOneCheck(const QString& typed) { (void)VerifyPassword(typed, kNobodysHash); }

} // namespace UserPasswords
