#pragma once
// The names of the files made in a folder from now on (inotify). The kernel
// notes each one as it is made, so once a call has returned every file it
// made is known.
#include <QString>
#include <QStringList>

class FilesMade {
public:
    explicit FilesMade(const QString& folder);
    ~FilesMade();
    FilesMade(const FilesMade&) = delete;
    FilesMade& operator=(const FilesMade&) = delete;

    // Every name made or moved into the folder since the construction, in turn.
    QStringList names();

private:
    int fd_;
    QStringList names_;
};
