/*
 * Takes a snapshot of a folder with lstat, keeping each entry's kind, owner, permission bits and
 * content, then compares two snapshots name by name.
 */
#include "support/FolderChanges.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

FolderEntries ListFolder(const QString& folder)
{
    FolderEntries entries;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        struct stat st {};
        // An entry that is gone between the listing and lstat is skipped.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        FolderEntry entry;
        entry.owner = st.st_uid;
        // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file
        // type.
        entry.mode = st.st_mode & 07777;
        if (S_ISLNK(st.st_mode)) {
            entry.kind = 'l';
            entry.content = QFile::encodeName(QFile::symLinkTarget(path));
        } else if (S_ISDIR(st.st_mode)) {
            entry.kind = 'd';
        } else if (S_ISREG(st.st_mode)) {
            entry.kind = 'f';
            if (st.st_nlink > 1) {
                entry.content = "inode " + QByteArray::number(quint64(st.st_ino));
            } else {
                QFile file(path);
                // An unopenable file gets a fixed marker, so two unreadable looks compare equal
                // whatever its bytes.
                entry.content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
            }
        }
        entries.insert(name, entry);
    }
    return entries;
}

QStringList FolderChanges(const FolderEntries& before, const FolderEntries& after)
{
    // Joining both key lists and dropping duplicates gives each name once: before {a,b} and after
    // {b,c} give -a and +c, and ~b only if b's entry differs.
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    QStringList changes;
    for (const QString& name : names) {
        if (!after.contains(name))
            changes << QLatin1Char('-') + name;
        else if (!before.contains(name))
            changes << QLatin1Char('+') + name;
        else if (!(before.value(name) == after.value(name)))
            changes << QLatin1Char('~') + name;
    }
    changes.sort();
    return changes;
}
