#pragma once
// The cells behind a VbFlexGrid: texts set by code (kept sparsely, so a grid
// of many blank rows costs nothing), or, for the body rows, a row source read
// a block at a time and a few blocks kept; plus each column's alignment.
#include "platform/forms/FlexGridRowSource.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class FlexGridCells {
public:
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void setRows(int rows);
    void setCols(int cols);
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;

    QString text(int row, int col) const;
    // Outside the cells, or on a row shown from the source: ignored.
    void setText(int row, int col, const QString& text);
    // Texts of rows first .. first + count - 1, as many as exist; a run of
    // source rows is asked of the source at once.
    QList<QStringList> rowTexts(int first, int count) const;

    // Rows become 1 + the source's rows; body texts set by code are dropped.
    void setRowSource(std::shared_ptr<FlexGridRowSource> source);
    bool hasRowSource() const { return source_ != nullptr; }
    // Every text emptied and the source dropped; the counts stay.
    void clearTexts();

    static constexpr int kBlockRows = 64; // body rows asked of a source at once

private:
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    bool fromSource(int row) const { return source_ && row >= 1 && row <= sourceRows_; }
    const QStringList& sourceRow(int row) const;
    void dropTextsFrom(int rows, int cols);

    int rows_ = 0;
    int cols_ = 0;
    QHash<quint64, QString> texts_;
    QList<Qt::Alignment> alignment_;

    std::shared_ptr<FlexGridRowSource> source_;
    int sourceRows_ = 0;
    static constexpr int kKeptBlocks = 16;
    mutable QHash<int, QList<QStringList>> blocks_; // by block number
    mutable QList<int> blockOrder_;                 // least recently used first
};
