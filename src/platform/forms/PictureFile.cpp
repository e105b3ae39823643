/*
 * Finds a file on disk part by part, falling back to a case-insensitive directory scan where the
 * exact spelling is missing, then loads the found file as a pixmap.
 */
#include "platform/forms/PictureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

QString FindFileIgnoringCase(const QString& path)
{
    if (path.isEmpty())
        return {};
    // A path whose exact spelling names a file skips the per-part search.
    if (QFileInfo(path).isFile())
        return path;

    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    // An absolute path keeps its leading slash; a relative one starts from the current directory.
    QString found = clean.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty())
            continue;
        const QDir dir(found.isEmpty() ? QStringLiteral(".") : found);
        const bool last = (i == parts.size() - 1);
        QString match;
        if (QFileInfo(dir.filePath(part)).exists()) {
            match = part;
        } else {
            // Only the last part may match a file; every earlier part must match a directory,
            // hidden ones included.
            const QDir::Filters filter =
                (last ? QDir::Files : QDir::Dirs) | QDir::Hidden | QDir::NoDotAndDotDot;
            for (const QString& entry : dir.entryList(filter)) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    break;
                }
            }
        }
        if (match.isEmpty())
            return {};
        // After the root "/" the next part is appended without adding a second slash.
        found = found.isEmpty() ? match
                : found.endsWith(QLatin1Char('/')) ? found + match
                                                   : found + QLatin1Char('/') + match;
    }
    return QFileInfo(found).isFile() ? found : QString();
}

bool LoadPictureFile(const QString& path, QPixmap* picture)
{
    const QString file = FindFileIgnoringCase(path);
    if (file.isEmpty())
        return false;
    QImageReader reader(file);
    // The format is taken from the file's bytes, so a misleading extension still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    *picture = QPixmap::fromImage(image);
    return true;
}
