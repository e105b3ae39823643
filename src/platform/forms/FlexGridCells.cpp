/*
 * Holds a grid's cell texts and column alignments, with no view attached. Row 0, and any row not
 * shown from a source, keeps its texts in a sparse hash keyed by row and column. Body rows 1 ..
 * sourceRows_ come from an attached row source instead. Single cells are read through a cache of
 * source blocks that drops the least recently used one, while row ranges ask the source for each
 * run directly. setRows and setCols clamp to zero and drop any texts that fall outside the new
 * bounds.
 */
#include "platform/forms/FlexGridCells.h"

#include <algorithm>

namespace {
const Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
const QStringList kNoTexts;
} // namespace

void FlexGridCells::dropTextsFrom(int rows, int cols)
{
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A key holds the row in its high 32 bits and the column in its low ones: key(2, 3) is 2
        // << 32 | 3.
        const int row = int(it.key() >> 32);
        const int col = int(it.key() & 0xffffffffu);
        if (row >= rows || col >= cols)
            it = texts_.erase(it);
        else
            ++it;
    }
}

void FlexGridCells::setRows(int rows)
{
    rows_ = std::max(rows, 0);
    dropTextsFrom(rows_, cols_);
}

void FlexGridCells::setCols(int cols)
{
    cols_ = std::max(cols, 0);
    // The alignment list only grows, so a column removed and added back keeps its old alignment;
    // new columns start left and vertically centred.
    while (alignment_.size() < cols_)
        alignment_.append(kDefaultAlignment);
    dropTextsFrom(rows_, cols_);
}

void FlexGridCells::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col >= 0 && col < cols_)
        alignment_[col] = alignment;
}

Qt::Alignment FlexGridCells::colAlignment(int col) const { return alignment_.value(col, kDefaultAlignment); }

QString FlexGridCells::text(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return {};
    // Source rows are read through the block cache, so reading every cell of one row asks the
    // source at most once.
    if (fromSource(row))
        return sourceRow(row).value(col);
    return texts_.value(key(row, col));
}

void FlexGridCells::setText(int row, int col, const QString& text)
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_ || fromSource(row))
        return;
    // An empty text is kept as no entry at all, which keeps the hash sparse.
    if (text.isEmpty())
        texts_.remove(key(row, col));
    else
        texts_.insert(key(row, col), text);
}

QList<QStringList> FlexGridCells::rowTexts(int first, int count) const
{
    QList<QStringList> out;
    first = std::max(first, 0);
    // The sum is taken in 64 bits so a huge count cannot wrap. For example, rows_ 101, first 95
    // and count 10 give end 101.
    const int end = int(std::min<qint64>(qint64(first) + std::max(count, 0), rows_));
    int row = first;
    while (row < end) {
        if (fromSource(row)) {
            // A run of source rows in one request.
            const int runEnd = std::min(end, sourceRows_ + 1);
            QList<QStringList> run;
            try {
                run = source_->rowTexts(row - 1, runEnd - row);
            } catch (...) {
                run.clear(); // shown as empty cells
            }
            for (int r = row; r < runEnd; ++r) {
                // Each source row is cut or padded to exactly cols_ texts.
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

const QStringList& FlexGridCells::sourceRow(int row) const
{
    const int body = row - 1;
    // Example: with 100 source rows, row 70 is body 69 in block 1. That block asks for rows
    // 64..99, a short last block of 36, and entry 5 is returned.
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
        // With 16 blocks already kept, the least recently used one is dropped before the new one
        // goes in.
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
    // The result refers into the cache, and a later sourceRow call can drop that block, so a
    // caller must take what it needs before the next call.
    return at < texts.size() ? texts.at(at) : kNoTexts;
}

void FlexGridCells::setRowSource(std::shared_ptr<FlexGridRowSource> source)
{
    blocks_.clear();
    blockOrder_.clear();
    source_ = std::move(source);
    // The source's row count is read only here; a negative count counts as none.
    sourceRows_ = source_ ? std::max(source_->rowCount(), 0) : 0;
    if (source_) {
        // Only row 0 keeps its code-set texts. With a null source, the row count and the texts
        // stay as they were.
        dropTextsFrom(1, cols_);
        rows_ = 1 + sourceRows_;
    }
}

void FlexGridCells::clearTexts()
{
    texts_.clear();
    blocks_.clear();
    blockOrder_.clear();
    source_.reset();
    sourceRows_ = 0;
}
