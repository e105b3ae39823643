#include "platform/forms/VbFlexGrid.h"

#include "platform/forms/Twips.h"
#include "platform/forms/VbClickFilter.h"

#include <QHeaderView>
#include <QMouseEvent>

VbFlexGrid::VbFlexGrid(QWidget* parent) : QTableWidget(parent), VbControl(this)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(TwipsToPixels(960));
    verticalHeader()->setDefaultSectionSize(TwipsToPixels(270));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setRows(2);
    setCols(2);

    viewport()->installEventFilter(this);
    auto* clicks = new VbClickFilter(viewport());
    connect(clicks, &VbClickFilter::clicked, this, &VbFlexGrid::Click);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int currentRow, int, int, int) {
                if (currentRow >= 0)
                    row_ = currentRow;
            });
}

// The press picks the row before the release raises Click.
bool VbFlexGrid::eventFilter(QObject* object, QEvent* event)
{
    if (object == viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index.isValid())
            setRow(index.row());
    }
    return QTableWidget::eventFilter(object, event);
}

void VbFlexGrid::setRows(int rows)
{
    setRowCount(rows > 0 ? rows : 0);
    if (row_ >= rowCount())
        row_ = rowCount() > 0 ? rowCount() - 1 : 0;
    fillCells();
}

void VbFlexGrid::setCols(int cols)
{
    setColumnCount(cols > 0 ? cols : 0);
    while (colAlignment_.size() < columnCount())
        colAlignment_.append(Qt::AlignLeft | Qt::AlignVCenter);
    fillCells();
}

void VbFlexGrid::setFixedCols(int fixedCols)
{
    fixedCols_ = fixedCols > 0 ? fixedCols : 0;
    fillCells();
}

void VbFlexGrid::styleCell(QTableWidgetItem* item, int row, int col) const
{
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // A column's alignment holds for its header cell too.
    item->setTextAlignment(colAlignment_.value(col, Qt::AlignLeft | Qt::AlignVCenter));
    if (isFixed(row, col)) {
        item->setBackground(palette().button());
        item->setForeground(palette().buttonText());
    } else {
        item->setData(Qt::BackgroundRole, QVariant());
        item->setData(Qt::ForegroundRole, QVariant());
    }
}

// Every cell holds an item, so that each is drawn and read the same way.
void VbFlexGrid::fillCells()
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* cell = item(r, c);
            if (!cell) {
                cell = new QTableWidgetItem;
                setItem(r, c, cell);
            }
            styleCell(cell, r, c);
        }
    }
}

QString VbFlexGrid::textMatrix(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void VbFlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    QTableWidgetItem* cell = item(row, col);
    if (cell)
        cell->setText(text);
}

void VbFlexGrid::setColWidthTwips(int col, double twips)
{
    if (col >= 0 && col < columnCount())
        setColumnWidth(col, TwipsToPixels(twips));
}

void VbFlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= columnCount())
        return;
    colAlignment_[col] = alignment;
    for (int r = 0; r < rowCount(); ++r) {
        if (QTableWidgetItem* cell = item(r, col))
            styleCell(cell, r, col);
    }
}

void VbFlexGrid::setRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    row_ = row;
    setCurrentCell(row, currentColumn() >= 0 ? currentColumn() : 0);
}

void VbFlexGrid::clear()
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* cell = item(r, c))
                cell->setText(QString());
        }
    }
}
