#pragma once
// A temporary copy of a file beside the database, held by its name alone:
// no descriptor of it stays open once it is made. The copy may become the
// database by a rename, and closing any descriptor of the database while
// the program's connection is open would drop every lock the engine holds
// on it (locks belong to the process and the file, not to a descriptor):
// another program's close would then take itself for the last and remove
// the write-ahead log the program still writes into.
#include <QString>

class TemporaryCopy {
public:
    // A copy beside `database` for one purpose (DatabaseFiles::kIncomingCopy,
    // ...), named after DatabaseFiles::TemporaryPattern; none made yet.
    TemporaryCopy(const QString& database, const char* purpose);
    // Removes the copy, unless it has been renamed away (renamed()).
    ~TemporaryCopy();
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    // Copies the regular file `source` into a new file (DatabaseFiles::CopyInto)
    // with the mode it keeps once it replaces `replaced`
    // (DatabaseFiles::SetReplacingMode), and closes it. False, with nothing
    // left, when any of it fails.
    bool make(const QString& source, const QString& replaced);
    // The copy's name; empty before make() and after a failed one.
    QString fileName() const { return name_; }
    // Tells that the copy's name is gone with a rename: it is no longer removed.
    void renamed() { name_.clear(); }

private:
    QString pattern_;
    QString name_;
};
