#pragma once
// A read-only grid of text cells whose row 0 is the header row inside the grid:
// it is drawn like a header, and a click on it makes row 0 the current row and
// raises Click like any other row. Columns below setFixedCols are drawn like
// the header as well. A click raises Click once the current row follows it.
// The current row is shown selected; the arrow and page keys move it.
//
// The fixed row and the fixed columns stay in place: the body scrolls beneath
// the header row and beside the fixed columns, which scroll along with it only
// in the other direction (the header row sideways, the fixed columns up and
// down).
//
// The grid draws only the rows in view (rows are of one height, scrolled a
// row at a time), so its cost does not grow with the number of rows.
// Row-source mode, for long results: setRowSource sets the row count once (the
// header row plus the source's rows) and the body cells are asked of the
// source a block at a time when they are painted or read; the header row stays
// the grid's own. clear() drops the source and leaves blank rows.
#include "platform/forms/FlexGridCells.h"
#include "platform/forms/FlexGridRowSource.h"
#include "platform/forms/VbControl.h"

#include <QAbstractScrollArea>
#include <QString>
#include <QVector>

#include <algorithm>
#include <memory>

class VbFlexGrid : public QAbstractScrollArea, public VbControl {
    Q_OBJECT
public:
    explicit VbFlexGrid(QWidget* parent);

    void setRows(int rows);
    int rows() const { return cells_.rows(); }
    void setCols(int cols);
    int cols() const { return cells_.cols(); }
    // Number of leading columns drawn like the header (0 unless set).
    void setFixedCols(int fixedCols);

    QString textMatrix(int row, int col) const { return cells_.text(row, col); }
    // Outside the grid, or on a body row shown from a row source: ignored.
    void setTextMatrix(int row, int col, const QString& text);
    // The texts of rows first .. first + count - 1 (as many as exist), one
    // list of cols() texts per row; source rows are asked for in one go.
    QList<QStringList> rowTexts(int first, int count) const { return cells_.rowTexts(first, count); }
    void setColWidthTwips(int col, double twips);
    int columnWidth(int col) const; // pixels
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const { return cells_.colAlignment(col); }

    void setRowSource(std::shared_ptr<FlexGridRowSource> source);
    bool hasRowSource() const { return cells_.hasRowSource(); }

    // The current row; 0 is the header row.
    int row() const { return row_; }
    // Makes the row current (shown selected and scrolled into view); raises nothing.
    void setRow(int row);

    // Empties every cell and drops a row source; the number of rows and
    // columns stays.
    void clear();

    // Scrolls the cell into view and gives its rectangle in the viewport
    // (an empty one outside the grid). A cell of the fixed row or a fixed
    // column is always in view.
    QRect cellRect(int row, int col);

signals:
    void Click();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void changed();
    void updateScrollBars();
    int visibleRows() const;
    int visibleBodyRows() const;
    int fixedRows() const { return std::min(rows(), 1); }
    int fixedWidth() const { return colLeft(std::min(fixedCols_, cols())); }
    int colLeft(int col) const;
    int rowTop(int row) const;
    int colX(int col) const;
    int rowAt(int y) const;
    int colAt(int x) const;
    void ensureVisible(int row, int col);
    void moveCurrent(int row, int col);
    bool isFixed(int row, int col) const { return row == 0 || col < fixedCols_; }

    FlexGridCells cells_;
    QVector<int> colWidth_;
    int rowHeight_;
    int defaultColWidth_;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    bool hasCurrent_ = false;
};
