#pragma once
// Picture files as the windows name them: a name may differ from the file on
// disk in letter case only.
#include <QString>

class QPixmap;

// The existing file that `path` names, each part of the path matched ignoring
// letter case when the exact spelling does not exist; empty when none exists.
QString FindFileIgnoringCase(const QString& path);

// Loads the picture; a missing or unreadable file leaves `picture` untouched
// and returns false.
bool LoadPictureFile(const QString& path, QPixmap* picture);
