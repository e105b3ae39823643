#include "platform/forms/VbFlexGrid.h"

#include "platform/forms/FlexGridModel.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbClickFilter.h"

#include <QHeaderView>
#include <QMouseEvent>

VbFlexGrid::VbFlexGrid(QWidget* parent) : QTableView(parent), VbControl(this), model_(new FlexGridModel(this))
{
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(TwipsToPixels(960));
    verticalHeader()->setDefaultSectionSize(TwipsToPixels(270));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setRows(2);
    setCols(2);

    viewport()->installEventFilter(this);
    auto* clicks = new VbClickFilter(viewport());
    connect(clicks, &VbClickFilter::clicked, this, &VbFlexGrid::Click);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid())
            row_ = current.row();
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
    return QTableView::eventFilter(object, event);
}

int VbFlexGrid::rows() const { return model_->rowCount(); }

int VbFlexGrid::cols() const { return model_->columnCount(); }

void VbFlexGrid::setRows(int rows)
{
    model_->setRows(rows);
    if (row_ >= model_->rowCount())
        row_ = model_->rowCount() > 0 ? model_->rowCount() - 1 : 0;
}

void VbFlexGrid::setCols(int cols) { model_->setCols(cols); }

void VbFlexGrid::setFixedCols(int fixedCols) { model_->setFixedCols(fixedCols); }

QString VbFlexGrid::textMatrix(int row, int col) const { return model_->text(row, col); }

void VbFlexGrid::setTextMatrix(int row, int col, const QString& text) { model_->setText(row, col, text); }

QList<QStringList> VbFlexGrid::rowTexts(int first, int count) const { return model_->rowTexts(first, count); }

void VbFlexGrid::setColWidthTwips(int col, double twips)
{
    if (col >= 0 && col < cols())
        setColumnWidth(col, TwipsToPixels(twips));
}

void VbFlexGrid::setColAlignment(int col, Qt::Alignment alignment) { model_->setColAlignment(col, alignment); }

Qt::Alignment VbFlexGrid::colAlignment(int col) const { return model_->colAlignment(col); }

void VbFlexGrid::setRowSource(std::shared_ptr<FlexGridRowSource> source)
{
    model_->setRowSource(std::move(source));
    if (row_ >= rows())
        row_ = rows() > 0 ? rows() - 1 : 0;
}

bool VbFlexGrid::hasRowSource() const { return model_->hasRowSource(); }

void VbFlexGrid::setRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    row_ = row;
    const int col = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(model_->index(row, col));
}

void VbFlexGrid::clear() { model_->clearTexts(); }

QRect VbFlexGrid::cellRect(int row, int col)
{
    const QModelIndex cell = model_->index(row, col);
    if (!cell.isValid())
        return {};
    executeDelayedItemsLayout(); // the scroll range of rows just added
    scrollTo(cell);
    return visualRect(cell);
}
