/*
 * Rewrites the display text of the size and date columns of a QFileSystemModel source in the
 * default QLocale; every other role, column or source passes through unchanged.
 */
#include "tools/ProgramLocaleFileList.h"

#include <QFileSystemModel>
#include <QLocale>

namespace {
// The file list's columns.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;
} // namespace

QVariant ProgramLocaleFileList::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
    case kSizeColumn:
        // A folder shows no size.
        if (!files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        // A folder's size cell falls through to the source's own text.
        break;
    case kDateColumn:
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}
