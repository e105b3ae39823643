#pragma once
// The cells behind a VbFlexGrid: texts set by code (kept sparsely, so a grid
// of many blank rows costs nothing), or, for the body rows, a row source read
// a block at a time; plus each column's alignment and the header style of row
// 0 and of the fixed columns.
#include "platform/forms/FlexGridRowSource.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class QWidget;

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `view` lends its palette to the header cells.
    explicit FlexGridModel(QWidget* view);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setRows(int rows);
    void setCols(int cols);
    void setFixedCols(int fixedCols);
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // Texts of rows first .. first + count - 1, as many as exist.
    QList<QStringList> rowTexts(int first, int count) const;

    // Rows become 1 + the source's rows; body texts set by code are dropped.
    void setRowSource(std::shared_ptr<FlexGridRowSource> source);
    bool hasRowSource() const { return source_ != nullptr; }
    // Every text emptied and the source dropped; the counts stay.
    void clearTexts();

    static constexpr int kBlockRows = 64; // body rows asked of a source at once

private:
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    bool isFixed(int row, int col) const { return row == 0 || col < fixedCols_; }
    bool fromSource(int row) const { return source_ && row >= 1 && row <= sourceRows_; }
    const QStringList& sourceRow(int row) const;
    void dropTextsFrom(int rows, int cols);
    void allChanged();

    QWidget* view_;
    int rows_ = 0;
    int cols_ = 0;
    int fixedCols_ = 0;
    QHash<quint64, QString> texts_;
    QList<Qt::Alignment> alignment_;

    std::shared_ptr<FlexGridRowSource> source_;
    int sourceRows_ = 0;
    static constexpr int kKeptBlocks = 16;
    mutable QHash<int, QList<QStringList>> blocks_; // by block number
    mutable QList<int> blockOrder_;                 // least recently used first
};
