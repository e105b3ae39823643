#pragma once
// What changed in a folder between two looks at it: the entries gone, the
// entries new, and those changed (kind, owner, permission bits, a file's
// bytes, a link's target). A file of more than one name is noted by its
// inode instead of read: it may be another name of the database in use,
// and closing a descriptor of that would drop the locks the engine holds.
#include <QMap>
#include <QString>
#include <QStringList>

struct FolderEntry {
    char kind = '?';    // 'f' regular file, 'l' link, 'd' folder, '?' anything else
    unsigned owner = 0; // the user's id
    unsigned mode = 0;  // the permission bits
    QByteArray content; // a file's bytes, a link's target, an inode of a file of several names
    bool operator==(const FolderEntry& o) const
    {
        return kind == o.kind && owner == o.owner && mode == o.mode && content == o.content;
    }
};

using FolderEntries = QMap<QString, FolderEntry>;

// Every entry of `folder` but "." and "..".
FolderEntries ListFolder(const QString& folder);

// The names that differ, each marked "-" (gone), "+" (new) or "~"
// (changed), sorted: {"+copy.mdb", "-copy.mdb.backup-AbCdEf"}.
QStringList FolderChanges(const FolderEntries& before, const FolderEntries& after);
