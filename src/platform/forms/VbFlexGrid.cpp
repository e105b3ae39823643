/*
 * Draws a grid of text cells in a scroll area. cells_ holds the texts, the alignments and any row
 * source, while the pixel column widths and the current cell live here. Fixed rows at the top and
 * fixed columns at the left stay put while the body scrolls. Size changes go through changed(),
 * which resets the scroll ranges and repaints. Each move of the current cell goes through
 * moveCurrent, which scrolls the cell into view. A left press on the viewport picks the cell under
 * it, and a VbClickFilter on the same viewport raises Click.
 */
#include "platform/forms/VbFlexGrid.h"

#include "platform/forms/Twips.h"
#include "platform/forms/VbClickFilter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

VbFlexGrid::VbFlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent), VbControl(this), rowHeight_(TwipsToPixels(270)),
      defaultColWidth_(TwipsToPixels(960))
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // A vertical step of 1 moves one row, since the vertical value counts rows; a horizontal step
    // moves a third of a default column width.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(defaultColWidth_ / 3);
    setRows(2);
    setCols(2);

    viewport()->installEventFilter(this);
    // Owned by the viewport; it raises Click on the release that follows a press, by which time
    // eventFilter has already moved the current row.
    auto* clicks = new VbClickFilter(viewport());
    connect(clicks, &VbClickFilter::clicked, this, &VbFlexGrid::Click);
}

// The press picks the row before the release raises Click.
bool VbFlexGrid::eventFilter(QObject* object, QEvent* event)
{
    if (object == viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const int row = rowAt(at.y());
        const int col = colAt(at.x());
        // A press below the last row, past the last column, or with another button moves nothing.
        if (mouse->button() == Qt::LeftButton && row >= 0 && col >= 0) {
            setFocus(Qt::MouseFocusReason);
            moveCurrent(row, col);
        }
    }
    return QAbstractScrollArea::eventFilter(object, event);
}

void VbFlexGrid::changed()
{
    updateScrollBars();
    viewport()->update();
}

void VbFlexGrid::setRows(int rows)
{
    cells_.setRows(rows);
    // Keeps the current row inside the new count; with no rows left it is 0.
    if (row_ >= cells_.rows())
        row_ = cells_.rows() > 0 ? cells_.rows() - 1 : 0;
    changed();
}

void VbFlexGrid::setCols(int cols)
{
    cells_.setCols(cols);
    colWidth_.resize(cells_.cols(), defaultColWidth_);
    if (col_ >= cells_.cols())
        col_ = cells_.cols() > 0 ? cells_.cols() - 1 : 0;
    changed();
}

void VbFlexGrid::setFixedCols(int fixedCols)
{
    // Negative counts become 0; a count above cols() is kept as given and cut to cols() when
    // painting.
    fixedCols_ = std::max(fixedCols, 0);
    viewport()->update();
}

void VbFlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    cells_.setText(row, col, text);
    viewport()->update();
}

void VbFlexGrid::setColWidthTwips(int col, double twips)
{
    if (col < 0 || col >= cols())
        return;
    // An out-of-range column is ignored; a width that converts below 0 pixels is stored as 0.
    colWidth_[col] = std::max(TwipsToPixels(twips), 0);
    changed();
}

int VbFlexGrid::columnWidth(int col) const { return colWidth_.value(col, 0); }

void VbFlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    cells_.setColAlignment(col, alignment);
    viewport()->update();
}

void VbFlexGrid::setRowSource(std::shared_ptr<FlexGridRowSource> source)
{
    cells_.setRowSource(std::move(source));
    // The source can change the row count, so the current row is clamped as in setRows.
    if (row_ >= rows())
        row_ = rows() > 0 ? rows() - 1 : 0;
    changed();
}

void VbFlexGrid::setRow(int row)
{
    if (row >= 0 && row < rows())
        moveCurrent(row, col_);
}

void VbFlexGrid::moveCurrent(int row, int col)
{
    row_ = row;
    col_ = col;
    // Until the first move no row is highlighted, and the keys start from row 0.
    hasCurrent_ = true;
    ensureVisible(row, col);
    viewport()->update();
}

void VbFlexGrid::clear()
{
    cells_.clearTexts();
    viewport()->update();
}

// --- geometry ---------------------------------------------------------------
//
// The vertical scroll value counts the body rows scrolled away above the first
// one shown under the fixed row; the horizontal one counts the pixels of the
// scrolling columns hidden behind the fixed columns.

int VbFlexGrid::visibleRows() const { return std::max(1, viewport()->height() / std::max(rowHeight_, 1)); }

int VbFlexGrid::visibleBodyRows() const { return std::max(1, visibleRows() - fixedRows()); }

int VbFlexGrid::colLeft(int col) const
{
    // Sums the widths before col, so colLeft(cols()) is the width of all the columns.
    int x = 0;
    for (int c = 0; c < col && c < colWidth_.size(); ++c)
        x += colWidth_[c];
    return x;
}

// Where a row starts in the viewport (outside it when scrolled away).
int VbFlexGrid::rowTop(int row) const
{
    const int shown = row < fixedRows() ? row : row - verticalScrollBar()->value();
    return shown * rowHeight_;
}

// Where a column starts in the viewport.
int VbFlexGrid::colX(int col) const
{
    return col < fixedCols_ ? colLeft(col) : colLeft(col) - horizontalScrollBar()->value();
}

int VbFlexGrid::rowAt(int y) const
{
    if (y < 0)
        return -1;
    const int line = y / std::max(rowHeight_, 1);
    const int row = line < fixedRows() ? line : line + verticalScrollBar()->value();
    return row < rows() ? row : -1;
}

int VbFlexGrid::colAt(int x) const
{
    if (x < 0)
        return -1;
    // Inside the fixed columns' width only fixed columns are searched, so a scrolled column lying
    // behind them is never hit; the result is -1 past the last column.
    const bool inFixed = x < fixedWidth();
    for (int c = inFixed ? 0 : fixedCols_; c < (inFixed ? fixedCols_ : cols()); ++c) {
        const int left = colX(c);
        if (x >= left && x < left + colWidth_[c])
            return c;
    }
    return -1;
}

void VbFlexGrid::updateScrollBars()
{
    verticalScrollBar()->setPageStep(visibleBodyRows());
    // Example: with 10 rows, 5 in view and 1 fixed, the maximum of 5 shows rows 6 to 9 under the
    // fixed row, with the last row at the bottom.
    verticalScrollBar()->setRange(0, std::max(0, rows() - visibleRows()));
    const int scrolling = std::max(0, viewport()->width() - fixedWidth());
    horizontalScrollBar()->setPageStep(scrolling);
    // At the maximum, the right edge of the last column meets the right edge of the viewport.
    horizontalScrollBar()->setRange(0, std::max(0, colLeft(cols()) - fixedWidth() - scrolling));
}

// A fixed row or column is always in view; a body row or scrolling column is
// brought beside them.
void VbFlexGrid::ensureVisible(int row, int col)
{
    // The ranges are set first, so the values set below are not clamped to ranges computed for an
    // old size.
    updateScrollBars();
    if (row >= fixedRows()) {
        QScrollBar* vertical = verticalScrollBar();
        const int body = row - fixedRows();
        // Example: with one fixed row, four body rows in view and value 0, row 7 is body row 6,
        // past the view, so the value becomes 3 and rows 4 to 7 show.
        if (body < vertical->value())
            vertical->setValue(body);
        else if (body >= vertical->value() + visibleBodyRows())
            vertical->setValue(body - visibleBodyRows() + 1);
    }
    if (col >= fixedCols_ && col < cols()) {
        QScrollBar* horizontal = horizontalScrollBar();
        const int scrolling = std::max(0, viewport()->width() - fixedWidth());
        const int left = colLeft(col) - fixedWidth();
        const int right = left + colWidth_[col];
        if (left < horizontal->value())
            horizontal->setValue(left);
        else if (right > horizontal->value() + scrolling)
            horizontal->setValue(std::min(left, right - scrolling));
    }
}

QRect VbFlexGrid::cellRect(int row, int col)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return {};
    // Scrolls first, so the rectangle is given for the cell's scrolled-in place.
    ensureVisible(row, col);
    return QRect(colX(col), rowTop(row), colWidth_[col], rowHeight_);
}

void VbFlexGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// Every cell's place is computed from the scroll values when painting, so a scroll only needs a
// repaint.
void VbFlexGrid::scrollContentsBy(int, int) { viewport()->update(); }

// --- drawing and keys ---------------------------------------------------------

// The fixed row first, then the body rows from the scroll position down to the
// bottom of the area; in each row the scrolling cells, kept to the right of the
// fixed columns, then the fixed cells. Only what lies in the area is drawn.
void VbFlexGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QPalette& colours = palette();
    QStyleOptionViewItem option;
    option.initFrom(this);
    const QColor gridColour =
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const QRect area = event->rect();
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QFontMetrics metrics(font());
    const int fixedCols = std::min(fixedCols_, cols());
    const int fixedRight = fixedWidth();
    const QRect scrolling(fixedRight, 0, std::max(0, viewport()->width() - fixedRight), viewport()->height());

    const auto paintCell = [&](int r, int c, const QRect& cell) {
        QColor text = colours.color(QPalette::Text);
        if (isFixed(r, c)) {
            painter.fillRect(cell, colours.button());
            text = colours.color(QPalette::ButtonText);
        } else if (hasCurrent_ && r == row_) {
            painter.fillRect(cell, colours.highlight());
            text = colours.color(QPalette::HighlightedText);
        }
        painter.setPen(gridColour);
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        QString shown = textMatrix(r, c);
        if (shown.isEmpty())
            return;
        // Line breaks become spaces, and the text is drawn on one line, cut with an ellipsis to
        // fit, inside a margin that keeps it off the grid lines.
        shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QRect textRect = cell.adjusted(margin, 0, -margin - 1, -1);
        painter.setPen(text);
        painter.drawText(textRect, int(colAlignment(c)) | Qt::TextSingleLine,
                         metrics.elidedText(shown, Qt::ElideRight, textRect.width()));
    };
    // Columns first .. last - 1 of row r, the first starting at x.
    const auto paintColumns = [&](int r, int y, int first, int last, int x, int leftLimit) {
        for (int c = first; c < last && x <= area.right(); ++c) {
            const QRect cell(x, y, colWidth_[c], rowHeight_);
            x += colWidth_[c];
            // Zero-width columns and cells that end left of the repaint area or of leftLimit are
            // skipped; the loop stops once x passes the area's right edge.
            if (cell.width() > 0 && cell.right() >= std::max(area.left(), leftLimit))
                paintCell(r, c, cell);
        }
    };
    const auto paintRow = [&](int r, int y) {
        painter.save();
        // Scrolling cells are clipped to the right of the fixed columns, and the fixed cells are
        // painted after them, so a scrolled column never covers a fixed one.
        painter.setClipRect(scrolling);
        paintColumns(r, y, fixedCols, cols(), colX(fixedCols), fixedRight);
        painter.restore();
        paintColumns(r, y, 0, fixedCols, 0, 0);
    };

    for (int r = 0; r < fixedRows(); ++r)
        paintRow(r, rowTop(r));
    int y = fixedRows() * rowHeight_;
    // Starts at the first body row below the scroll position; rows above the repaint area are
    // skipped, and the loop ends below it.
    for (int r = fixedRows() + verticalScrollBar()->value(); r < rows() && y <= area.bottom(); ++r, y += rowHeight_) {
        if (y + rowHeight_ > area.top())
            paintRow(r, y);
    }
}

void VbFlexGrid::keyPressEvent(QKeyEvent* event)
{
    const int last = rows() - 1;
    int row = hasCurrent_ ? row_ : 0;
    int col = col_;
    switch (event->key()) {
    case Qt::Key_Up: row = std::max(row - 1, 0); break;
    case Qt::Key_Down: row = std::min(row + 1, last); break;
    // The page keys move by all the rows in view, fixed ones included.
    case Qt::Key_PageUp: row = std::max(row - visibleRows(), 0); break;
    case Qt::Key_PageDown: row = std::min(row + visibleRows(), last); break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = last; break;
    case Qt::Key_Left: col = std::max(col - 1, 0); break;
    case Qt::Key_Right: col = std::min(col + 1, cols() - 1); break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (row >= 0 && col >= 0) {
        // A key that reaches the fixed row or a fixed column brings the body
        // back to its start in that direction (Home shows the first rows).
        if (row < fixedRows())
            verticalScrollBar()->setValue(0);
        if (col < fixedCols_)
            horizontalScrollBar()->setValue(0);
        moveCurrent(row, col);
    }
    event->accept();
}
