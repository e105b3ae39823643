#pragma once
// A read-only grid of text cells whose row 0 is the header row inside the grid:
// it is drawn like a header, and a click on it makes row 0 the current row and
// raises Click like any other row. Columns below setFixedCols are drawn like
// the header as well. A click raises Click once the current row follows it.
#include "platform/forms/VbControl.h"

#include <QString>
#include <QTableWidget>

class VbFlexGrid : public QTableWidget, public VbControl {
    Q_OBJECT
public:
    explicit VbFlexGrid(QWidget* parent);

    void setRows(int rows);
    int rows() const { return rowCount(); }
    void setCols(int cols);
    int cols() const { return columnCount(); }
    // Number of leading columns drawn like the header (0 unless set).
    void setFixedCols(int fixedCols);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    void setColWidthTwips(int col, double twips);
    void setColAlignment(int col, Qt::Alignment alignment);

    // The current row; 0 is the header row.
    int row() const { return row_; }
    void setRow(int row);

    // Empties every cell; the number of rows and columns stays.
    void clear();

signals:
    void Click();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void fillCells();
    void styleCell(QTableWidgetItem* item, int row, int col) const;
    bool isFixed(int row, int col) const { return row == 0 || col < fixedCols_; }

    int row_ = 0;
    int fixedCols_ = 0;
    QList<Qt::Alignment> colAlignment_;
};
