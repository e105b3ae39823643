#pragma once
// A keyset record set over one SELECT: the membership (rowids) is fixed when it
// opens, values are read by rowid when asked, so changes made elsewhere are
// seen; rows added through it join its keyset. It keeps no statement open
// between calls.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class DbConnection;

class Recordset {
public:
    // Opens the SELECT; throws DbError. Selects from one table without DISTINCT
    // are updatable; others are read-only snapshots.
    Recordset(std::shared_ptr<DbConnection> db, const QString& sql, const QVariantList& params = {});

    bool isOpen() const { return open_; }
    void close();

    bool eof() const;
    bool bof() const;
    int recordCount() const;        // exact, live rows of the keyset
    void moveFirst();
    void moveNext();
    int absolutePosition() const;   // 0-based index of the current row among live rows, -1 at EOF

    QStringList fieldNames() const { return columns_; }
    // Value of a column of the current row (by name, letter case ignored).
    // Throws DbError at EOF or for an unknown column.
    QVariant field(const QString& column) const;
    QString text(const QString& column) const; // Null gives an empty text
    void setField(const QString& column, const QVariant& value); // into the edit buffer

    void addNew();        // appends an empty row that becomes current
    void update();        // writes the edit buffer (insert for a new row)
    void cancelUpdate();
    void deleteCurrent(); // deletes the current row at once; moving skips it

private:
    // (members are private to the implementation)
    struct Row {
        qint64 rowid = 0;
        bool deleted = false;
    };
    std::shared_ptr<DbConnection> db_;
    QString table_;             // empty when not updatable
    QStringList columns_;
    QVector<Row> rows_;
    QVector<QVariantList> snapshot_; // values when not updatable
    int pos_ = 0;
    bool open_ = false;
    bool adding_ = false;
    QHash<QString, QVariant> edits_;
    int columnIndex(const QString& column) const;
    void skipDeleted();
};
