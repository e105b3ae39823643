#pragma once
// The folder that holds the exported workbooks: a private folder (0700) of the
// operator under the system temporary folder. Each export gets a new file,
// created exclusively (0600), named 查询统计-YYYYMMDD-HHMMSS-n.xlsx after the
// clock; workbooks there older than a day are removed by the next export.
#include <QDateTime>
#include <QString>

namespace ExportFolder {

// The folder, made when missing; throws ExportError when it cannot be made or
// is not a private folder of this user.
QString Prepare();
// Removes the workbooks in `folder` last changed more than a day before `now`.
void RemoveOldFiles(const QString& folder, const QDateTime& now);
// Creates a new empty file with the next free name for `now`; its path.
// Throws ExportError.
QString CreateFile(const QString& folder, const QDateTime& now);

} // namespace ExportFolder
