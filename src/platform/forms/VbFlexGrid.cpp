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
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(defaultColWidth_ / 3);
    setRows(2);
    setCols(2);

    viewport()->installEventFilter(this);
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

int VbFlexGrid::visibleRows() const { return std::max(1, viewport()->height() / std::max(rowHeight_, 1)); }

int VbFlexGrid::colLeft(int col) const
{
    int x = 0;
    for (int c = 0; c < col && c < colWidth_.size(); ++c)
        x += colWidth_[c];
    return x;
}

int VbFlexGrid::rowAt(int y) const
{
    if (y < 0)
        return -1;
    const int row = verticalScrollBar()->value() + y / std::max(rowHeight_, 1);
    return row < rows() ? row : -1;
}

int VbFlexGrid::colAt(int x) const
{
    int left = -horizontalScrollBar()->value();
    for (int c = 0; c < cols(); ++c) {
        if (x >= left && x < left + colWidth_[c])
            return c;
        left += colWidth_[c];
    }
    return -1;
}

void VbFlexGrid::updateScrollBars()
{
    const int shown = visibleRows();
    verticalScrollBar()->setPageStep(shown);
    verticalScrollBar()->setRange(0, std::max(0, rows() - shown));
    const int width = colLeft(cols());
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
}

void VbFlexGrid::ensureVisible(int row, int col)
{
    updateScrollBars();
    QScrollBar* vertical = verticalScrollBar();
    if (row < vertical->value())
        vertical->setValue(row);
    else if (row >= vertical->value() + visibleRows())
        vertical->setValue(row - visibleRows() + 1);
    QScrollBar* horizontal = horizontalScrollBar();
    const int left = colLeft(col);
    const int right = left + colWidth_.value(col, 0);
    if (left < horizontal->value())
        horizontal->setValue(left);
    else if (right > horizontal->value() + viewport()->width())
        horizontal->setValue(std::min(left, right - viewport()->width()));
}

QRect VbFlexGrid::cellRect(int row, int col)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return {};
    ensureVisible(row, col);
    return QRect(colLeft(col) - horizontalScrollBar()->value(),
                 (row - verticalScrollBar()->value()) * rowHeight_, colWidth_[col], rowHeight_);
}

void VbFlexGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void VbFlexGrid::scrollContentsBy(int, int) { viewport()->update(); }

// --- drawing and keys ---------------------------------------------------------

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

    int y = 0;
    for (int r = verticalScrollBar()->value(); r < rows() && y < area.bottom() + 1; ++r, y += rowHeight_) {
        if (y + rowHeight_ <= area.top())
            continue;
        const bool current = hasCurrent_ && r == row_;
        int x = -horizontalScrollBar()->value();
        for (int c = 0; c < cols() && x <= area.right(); ++c) {
            const int width = colWidth_[c];
            const QRect cell(x, y, width, rowHeight_);
            x += width;
            if (width <= 0 || cell.right() < area.left())
                continue;
            const bool fixed = isFixed(r, c);
            QColor text = colours.color(QPalette::Text);
            if (fixed) {
                painter.fillRect(cell, colours.button());
                text = colours.color(QPalette::ButtonText);
            } else if (current) {
                painter.fillRect(cell, colours.highlight());
                text = colours.color(QPalette::HighlightedText);
            }
            painter.setPen(gridColour);
            painter.drawLine(cell.topRight(), cell.bottomRight());
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
            QString shown = textMatrix(r, c);
            if (shown.isEmpty())
                continue;
            shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            const QRect textRect = cell.adjusted(margin, 0, -margin - 1, -1);
            painter.setPen(text);
            painter.drawText(textRect, int(colAlignment(c)) | Qt::TextSingleLine,
                             metrics.elidedText(shown, Qt::ElideRight, textRect.width()));
        }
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
    if (row >= 0 && col >= 0)
        moveCurrent(row, col);
    event->accept();
}
