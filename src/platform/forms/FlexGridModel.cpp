/*
 * Serves the same cells as FlexGridCells to Qt views as a table model. It keeps code-set texts in
 * a sparse hash, reads body rows from an optional row source through a block cache, and holds each
 * column's alignment. Row 0 and the fixed columns get the view palette's button colours. Changes
 * in row and column counts go out through the begin/end insert and remove pairs, and changes in
 * text or style go out through dataChanged. The view is the model's QObject parent.
 */
#include "platform/forms/FlexGridModel.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace {
const Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
const QStringList kNoTexts;
} // namespace

FlexGridModel::FlexGridModel(QWidget* view) : QAbstractTableModel(view), view_(view) {}

int FlexGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int FlexGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

// Cells are selectable but never editable; their texts change only through setText or a row
// source.
Qt::ItemFlags FlexGridModel::flags(const QModelIndex&) const { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, col);
    case Qt::TextAlignmentRole:
        // A column's alignment holds for its header cell too.
        return QVariant::fromValue(colAlignment(col));
    case Qt::BackgroundRole:
        // Fixed cells take the button colours of the view's current palette; other cells leave
        // their colours to the view.
        return isFixed(row, col) ? QVariant(view_->palette().button()) : QVariant();
    case Qt::ForegroundRole:
        return isFixed(row, col) ? QVariant(view_->palette().buttonText()) : QVariant();
    default:
        return {};
    }
}

void FlexGridModel::dropTextsFrom(int rows, int cols)
{
    for (auto it = texts_.begin(); it != texts_.end();) {
        // The row sits in the high half of the key and the column in the low half.
        const int row = int(it.key() >> 32);
        const int col = int(it.key() & 0xffffffffu);
        if (row >= rows || col >= cols)
            it = texts_.erase(it);
        else
            ++it;
    }
}

void FlexGridModel::setRows(int rows)
{
    rows = std::max(rows, 0);
    if (rows == rows_)
        return;
    if (rows > rows_) {
        // The new rows need no texts moved, because rows past the old end hold no keys.
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        // Texts past the new end are dropped, so rows added back later start empty.
        dropTextsFrom(rows_, cols_);
        endRemoveRows();
    }
}

void FlexGridModel::setCols(int cols)
{
    cols = std::max(cols, 0);
    // Alignments are added before the early return and are never removed, so a column shrunk away
    // and added back keeps its alignment.
    while (alignment_.size() < cols)
        alignment_.append(kDefaultAlignment);
    if (cols == cols_)
        return;
    if (cols > cols_) {
        beginInsertColumns({}, cols_, cols - 1);
        cols_ = cols;
        endInsertColumns();
    } else {
        beginRemoveColumns({}, cols, cols_ - 1);
        cols_ = cols;
        dropTextsFrom(rows_, cols_);
        endRemoveColumns();
    }
}

void FlexGridModel::setFixedCols(int fixedCols)
{
    fixedCols_ = std::max(fixedCols, 0);
    // Every cell is restyled, since any cell may have moved into or out of the fixed columns.
    if (rows_ > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}

void FlexGridModel::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols_)
        return;
    alignment_[col] = alignment;
    // Only this column's alignment is announced; with no rows there is nothing to announce.
    if (rows_ > 0)
        emit dataChanged(index(0, col), index(rows_ - 1, col), {Qt::TextAlignmentRole});
}

Qt::Alignment FlexGridModel::colAlignment(int col) const { return alignment_.value(col, kDefaultAlignment); }

QString FlexGridModel::text(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return {};
    if (fromSource(row))
        return sourceRow(row).value(col);
    return texts_.value(key(row, col));
}

void FlexGridModel::setText(int row, int col, const QString& text)
{
    // Cells outside the grid, or shown from the source, are left alone and announce nothing.
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_ || fromSource(row))
        return;
    if (text.isEmpty())
        texts_.remove(key(row, col));
    else
        texts_.insert(key(row, col), text);
    const QModelIndex cell = index(row, col);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

QList<QStringList> FlexGridModel::rowTexts(int first, int count) const
{
    QList<QStringList> out;
    first = std::max(first, 0);
    // The end is clamped to rows_ in 64 bits, so a huge count cannot wrap.
    const int end = int(std::min<qint64>(qint64(first) + std::max(count, 0), rows_));
    int row = first;
    while (row < end) {
        if (fromSource(row)) {
            // A run of source rows in one request.
            const int runEnd = std::min(end, sourceRows_ + 1);
            QList<QStringList> run;
            try {
                // This read goes straight to the source and leaves the block cache untouched.
                run = source_->rowTexts(row - 1, runEnd - row);
            } catch (...) {
                run.clear(); // shown as empty cells
            }
            for (int r = row; r < runEnd; ++r) {
                QStringList texts = r - row < run.size() ? std::move(run[r - row]) : QStringList();
                if (texts.size() > cols_)
                    texts.resize(cols_);
                while (texts.size() < cols_)
                    texts.append(QString());
                out.append(std::move(texts));
            }
            row = runEnd;
            continue;
        }
        QStringList texts;
        for (int c = 0; c < cols_; ++c)
            texts.append(texts_.value(key(row, c)));
        out.append(texts);
        ++row;
    }
    return out;
}

const QStringList& FlexGridModel::sourceRow(int row) const
{
    const int body = row - 1;
    // Blocks are 64 body rows. Row 130 is body 129, which is entry 1 of block 2, and block 2 asks
    // for up to 64 rows starting at 128.
    const int block = body / kBlockRows;
    auto found = blocks_.find(block);
    if (found == blocks_.end()) {
        const int first = block * kBlockRows;
        QList<QStringList> texts;
        try {
            texts = source_->rowTexts(first, std::min(kBlockRows, sourceRows_ - first));
        } catch (...) {
            texts.clear(); // shown as empty cells
        }
        // With 16 blocks already kept, the least recently used one is dropped first.
        if (blockOrder_.size() >= kKeptBlocks)
            blocks_.remove(blockOrder_.takeFirst());
        found = blocks_.insert(block, texts);
        blockOrder_.append(block);
    } else if (blockOrder_.last() != block) {
        blockOrder_.removeOne(block);
        blockOrder_.append(block);
    }
    const QList<QStringList>& texts = found.value();
    const int at = body - block * kBlockRows;
    // A row the source left out reads as an empty list, so every cell in it is empty.
    return at < texts.size() ? texts.at(at) : kNoTexts;
}

void FlexGridModel::allChanged()
{
    if (rows_ > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole});
}

void FlexGridModel::setRowSource(std::shared_ptr<FlexGridRowSource> source)
{
    blocks_.clear();
    blockOrder_.clear();
    source_ = std::move(source);
    sourceRows_ = source_ ? std::max(source_->rowCount(), 0) : 0;
    if (source_) {
        dropTextsFrom(1, cols_);
        // setRows sends the insert or remove signals for the new count. The code-set body texts
        // were dropped just before, so none is left under a source row.
        setRows(1 + sourceRows_);
    }
    // Rows that stay from before may now show source texts, so every cell is announced as changed.
    allChanged();
}

void FlexGridModel::clearTexts()
{
    texts_.clear();
    blocks_.clear();
    blockOrder_.clear();
    source_.reset();
    sourceRows_ = 0;
    // The counts stay the same, so one dataChanged over all cells covers the change.
    allChanged();
}
