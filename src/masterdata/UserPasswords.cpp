#include "masterdata/UserPasswords.h"

#include "data/PasswordHash.h"

namespace UserPasswords {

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
    return VerifyPassword(typed, stored);
}

} // namespace UserPasswords
