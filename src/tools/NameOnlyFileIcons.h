#pragma once
// The icons and type names of the file list in the program's file dialogs,
// taken from a file's name alone. Qt's own provider names a file whose name
// matches no known pattern (the database's "-wal" and "-shm" beside it) by
// reading its first bytes, and may pick its icon that way too: it opens the
// file and closes it again. Closing any descriptor of a file drops every
// lock (fcntl) this process holds on it, so a look into the program's lib
// folder would drop the engine's locks on the log's index; the next program
// to open the database would take itself for the first, empty the index the
// program has mapped and end it. With this provider a file dialog never
// opens a file it only lists.
//
// A name Qt's type database knows gives its type ("JET 数据库" for *.mdb);
// any other file is of the unknown type. Folders and drives are named as
// Qt names them.
#include <QFileIconProvider>
#include <QMimeDatabase>

class NameOnlyFileIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase types_;
};
