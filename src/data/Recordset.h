#pragma once
// A keyset record set over one SELECT: the membership (rowids) is fixed when it
// opens, values are read by rowid when asked, so changes made elsewhere are
// seen; rows added elsewhere are not, rows added through it join its keyset.
// It keeps no statement open between calls.
//
// Updatable when the select reads plain columns (or *) of one table without
// DISTINCT, grouping or joins: select ... from <table> [where ...] [order by ...].
// Any other select is a read-only snapshot taken at open. A select without
// ORDER BY lists its rows in rowid order.
//
// Large results: the opening pass can keep the values of named columns for
// every row (keptValue, no statement per row), a page of rows is read with
// one statement (readRows), and the record count needs no walk.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>

class DbConnection;
class SqlStatement;
struct SimpleSelect;

class Recordset {
public:
    // Opens the SELECT with its parameters bound to '?' markers; throws DbError.
    // The record set stands on the first row, or at EOF when there is none.
    // The values of the `keep` columns (table columns, by name) are kept for
    // every row as the opening pass reads them.
    Recordset(std::shared_ptr<DbConnection> db, const QString& sql, const QVariantList& params = {},
              const QStringList& keep = {});

    bool isOpen() const { return open_; }
    void close(); // drops an edit that was not updated

    bool updatable() const { return !table_.isEmpty(); }
    QString tableName() const { return table_; }

    bool eof() const;               // also true when closed
    bool bof() const;               // true when there is no live row (no moving back exists)
    int recordCount() const;        // exact: live rows of the keyset (a pending AddNew included)
    // Moving first writes a pending edit (as update() would). Moving skips rows
    // deleted through this record set; moveNext at EOF stays at EOF.
    void moveFirst();
    void moveNext();
    int absolutePosition() const;   // 0-based index of the current row among live rows, -1 at EOF
    // Moves to the live row at that 0-based index (EOF when there is none);
    // writes a pending edit first, as moving does.
    void setAbsolutePosition(int position);

    // Values of the live rows from index `first` on, at most `count` of them,
    // each row's columns in fieldNames() order, as field() would give them.
    // One statement per page of up to kPageRows rows; throws DbError.
    static constexpr int kPageRows = 500;
    QList<QVariantList> readRows(int first, int count) const;
    // The same rows as text (ValueText), only the fields at the given
    // indexes of fieldNames(), in that order.
    QList<QStringList> readRowTexts(int first, int count, const QList<int>& fields) const;

    // The kept columns (as asked at open) and a kept value of the live row at
    // that index. Kept values are those of the opening pass, of a row's last
    // update through this record set, or Null for a new row not yet written;
    // changes made elsewhere are not followed. Throws DbError for an index
    // out of range.
    QStringList keptColumns() const { return keep_; }
    QVariant keptValue(int position, int keptColumn) const;

    QStringList fieldNames() const { return columns_; }
    bool hasField(const QString& column) const { return columnIndex(column) >= 0; }
    // Value of a column of the current row (by name, letter case ignored): the
    // edit buffer's value when one was set, otherwise read from the file now.
    // A row that another record set deleted reads as Null. Throws DbError at
    // EOF, on a row deleted through this record set, or for an unknown column.
    QVariant field(const QString& column) const;
    // The value as text: Null gives an empty text, numbers are written the
    // VB way (NumberText).
    QString text(const QString& column) const;
    static QString ValueText(const QVariant& value); // the same for any value
    // Into the edit buffer. A text put into a number column must pass the
    // number test (IsNumeric; an empty text is no number, a null QVariant
    // stores Null); a number put into a text column is stored as NumberText.
    // Throws DbError for a text that is no number, when read-only, or at EOF.
    void setField(const QString& column, const QVariant& value);

    void addNew();        // appends an empty row that becomes current
    void update();        // writes the edit buffer (insert for a new row); no-op when nothing is pending; throws DbError
    void cancelUpdate();  // drops the edit buffer (and a new row not yet written)
    void deleteCurrent(); // deletes the current row at once; moving skips it

private:
    enum class Affinity { Text, Number, Other };
    struct Row {
        qint64 rowid = 0;
        bool deleted = false;
    };
    std::shared_ptr<DbConnection> db_;
    QString table_;             // empty when not updatable
    QString rowSql_;            // reads one row by rowid
    QStringList columns_;
    QStringList targets_;       // table column behind each result column (may be empty)
    QHash<QString, Affinity> affinity_; // by lower-case table column name
    QVector<Row> rows_;
    int deleted_ = 0;                // rows of rows_ marked deleted
    QStringList keep_;
    QVector<QVariant> kept_;         // keep_.size() values per entry of rows_
    mutable QVector<int> live_;      // index into rows_ of each live row, while deletions exist
    mutable bool liveStale_ = true;
    QString pageSql_;                // reads rows by rowid, the rowid last
    QString rangeSql_;               // the same for a stretch of rowids
    QVector<QVariantList> snapshot_; // values when not updatable
    int pos_ = 0;
    int posBeforeAdd_ = 0;
    bool open_ = false;
    bool adding_ = false;
    QHash<int, QVariant> edits_;     // by result column index

    // The last row read from the file, reused while the connection made no change.
    mutable qint64 cachedRowid_ = -1;
    mutable qint64 cachedChanges_ = -1;
    mutable quint64 cachedGeneration_ = 0;
    mutable QVariantList cachedValues_;

    int columnIndex(const QString& column) const;
    void skipDeleted();
    void requireCurrent() const;
    void requireUpdatable() const;
    void flushEdit();
    QVariant valueFor(int column, const QVariant& value) const;
    void readKeyset(const QVariantList& params, const SimpleSelect& select);
    void readSnapshot(const QString& sql, const QVariantList& params);
    int rowIndex(int position) const; // index into rows_ of a live row, -1 when none
    int readEnd(int first, int count) const;
    void readFromFile(int first, int end, const std::function<void(int, const SqlStatement&)>& take) const;
    void readHeld(int first, int end, const std::function<void(int, int, const QVariant&)>& set) const;
    void appendRow(qint64 rowid);
    void markDeleted(int index);
    void rereadKept(int index);
};
