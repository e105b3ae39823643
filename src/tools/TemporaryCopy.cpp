#include "tools/TemporaryCopy.h"

#include "tools/DatabaseFiles.h"

#include <QFile>
#include <QTemporaryFile>

TemporaryCopy::TemporaryCopy(const QString& database, const char* purpose)
    : pattern_(DatabaseFiles::TemporaryPattern(database, purpose))
{
}

TemporaryCopy::~TemporaryCopy()
{
    if (!name_.isEmpty())
        QFile::remove(name_);
}

bool TemporaryCopy::make(const QString& source, const QString& replaced)
{
    // A QTemporaryFile keeps its descriptor open until it is destroyed, also
    // after close(): it lives only here.
    QTemporaryFile file(pattern_); // made 0600
    if (!file.open() || !DatabaseFiles::CopyInto(source, file) || !DatabaseFiles::SetReplacingMode(file, replaced))
        return false; // the file goes with `file`
    file.setAutoRemove(false);
    name_ = file.fileName();
    return true;
}
