#include "tools/NameOnlyFileIcons.h"

#include <QFileInfo>

QIcon NameOnlyFileIcons::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    // Neither the desktop's own look-up nor Qt's is asked about the file:
    // both may read it. The icon of the file's type in the icon theme, else
    // the plain file icon of the style.
    const QMimeType type = types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    for (const QString& name : {type.iconName(), type.genericIconName()}) {
        const QIcon themed = QIcon::fromTheme(name);
        if (!themed.isNull())
            return themed;
    }
    return icon(File);
}

QString NameOnlyFileIcons::type(const QFileInfo& info) const
{
    // Qt's own naming reads only a regular file's content.
    if (!info.isFile() || info.isRoot())
        return QFileIconProvider::type(info);
    const QMimeType type = types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return type.comment().isEmpty() ? type.name() : type.comment();
}
