#pragma once
// A read-only grid of text cells whose row 0 is the header row inside the grid:
// it is drawn like a header, and a click on it makes row 0 the current row and
// raises Click like any other row. Columns below setFixedCols are drawn like
// the header as well. A click raises Click once the current row follows it.
//
// Row-source mode, for long results: setRowSource sets the row count once (the
// header row plus the source's rows) and the body cells are asked of the
// source a block at a time when they are painted or read; the header row stays
// the grid's own. clear() drops the source and leaves blank rows.
#include "platform/forms/FlexGridRowSource.h"
#include "platform/forms/VbControl.h"

#include <QString>
#include <QTableView>

#include <memory>

class FlexGridModel;

class VbFlexGrid : public QTableView, public VbControl {
    Q_OBJECT
public:
    explicit VbFlexGrid(QWidget* parent);

    void setRows(int rows);
    int rows() const;
    void setCols(int cols);
    int cols() const;
    // Number of leading columns drawn like the header (0 unless set).
    void setFixedCols(int fixedCols);

    QString textMatrix(int row, int col) const;
    // Outside the grid, or on a body row shown from a row source: ignored.
    void setTextMatrix(int row, int col, const QString& text);
    // The texts of rows first .. first + count - 1 (as many as exist), one
    // list of cols() texts per row; source rows are asked for in one go.
    QList<QStringList> rowTexts(int first, int count) const;
    void setColWidthTwips(int col, double twips);
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;

    void setRowSource(std::shared_ptr<FlexGridRowSource> source);
    bool hasRowSource() const;

    // The current row; 0 is the header row.
    int row() const { return row_; }
    void setRow(int row);

    // Empties every cell and drops a row source; the number of rows and
    // columns stays.
    void clear();

    // Scrolls the cell into view and gives its rectangle in the viewport
    // (an empty one outside the grid).
    QRect cellRect(int row, int col);

signals:
    void Click();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    FlexGridModel* model_;
    int row_ = 0;
};
