/*
 * Implements the shared master-data list window. A subclass constructor builds its controls,
 * shapes the grid and calls startPattern last. startPattern binds the grid and key box, wires the
 * handlers and runs Form_Load, which opens the list record set, fills the grid and collects every
 * key in keys_. Saves and deletes walk that one record set from its first row and redraw the grid
 * from it. keys_ is read only by the existence test; addRow and deleteRows keep it in step instead
 * of reloading it.
 */
#include "masterdata/MasterListWindow.h"

#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "masterdata/MasterDataArt.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/MsgBox.h"

#include <exception>

// The title of every notice and question here, and of FrmUser's own notices.
QString MasterListWindow::BoxTitle() { return QStringLiteral("澄川票据打印"); }

MasterListWindow::MasterListWindow(QWidget* parent, QString listQuery, QString keyColumn)
    : VbForm(parent), listQuery_(std::move(listQuery)), keyColumn_(std::move(keyColumn))
{
}

MasterListWindow::~MasterListWindow() = default;

QList<ControlSpec> MasterListWindow::keyListControls(const QString& keyLabel)
{
    return {
        {QStringLiteral("Picture1"), ControlKind::PictureBox, 240, 240, 1200, 1200, QString(), QString()},
        {QStringLiteral("Label1"), ControlKind::Label, 1680, 300, 1080, 255, keyLabel, QString()},
        {QStringLiteral("username"), ControlKind::TextBox, 2760, 240, 2880, 315, QString(), QString()},
        {QStringLiteral("MSFlexGrid_Purpose"), ControlKind::FlexGrid, 1680, 720, 3960, 3480, QString(), QString()},
        {QStringLiteral("Btn_Add"), ControlKind::CommandButton, 5880, 720, 1095, 375, QStringLiteral("增加记录"), QString()},
        {QStringLiteral("Command1"), ControlKind::CommandButton, 5880, 1260, 1095, 375, QStringLiteral("保存记录"), QString()},
        {QStringLiteral("Btn_Delete"), ControlKind::CommandButton, 5880, 1800, 1095, 375, QStringLiteral("删除记录"), QString()},
        {QStringLiteral("Btn_exit"), ControlKind::CommandButton, 5880, 3825, 1095, 375, QStringLiteral("退出"), QString()},
    };
}

void MasterListWindow::startPattern(const QString& gridName, const QString& keyBoxName)
{
    // grid_ and keyBox_ stay null until this point, so no hook or handler that uses them may run
    // before this call.
    grid_ = control<VbFlexGrid>(gridName);
    keyBox_ = control<VbTextBox>(keyBoxName);
    // Found with findChild, so a window without Picture1 simply gets no picture.
    if (auto* picture = findChild<VbPictureBox*>(QStringLiteral("Picture1")))
        picture->setPicture(LedgerPicture(picture->size()));
    // Each handler is called virtually, so FrmAddUser's overrides of Grid_Click and
    // Btn_Delete_Click receive these clicks.
    connect(grid_, &VbFlexGrid::Click, this, [this] { Grid_Click(); });
    connect(control<VbCommandButton>(QStringLiteral("Btn_Add")), &VbCommandButton::Click, this,
            [this] { Btn_Add_Click(); });
    connect(control<VbCommandButton>(QStringLiteral("Command1")), &VbCommandButton::Click, this,
            [this] { Command1_Click(); });
    connect(control<VbCommandButton>(QStringLiteral("Btn_Delete")), &VbCommandButton::Click, this,
            [this] { Btn_Delete_Click(); });
    connect(control<VbCommandButton>(QStringLiteral("Btn_exit")), &VbCommandButton::Click, this,
            [this] { Btn_exit_Click(); });
    Form_Load();
}

void MasterListWindow::Form_Load()
{
    // Cleared and closed first, so a repeated load neither collects keys twice nor keeps the old
    // set open.
    keys_.clear();
    closeList();
    showTopic();
    list_ = RunSql(listQuery_);
    const bool loaded = list_ != nullptr;
    // Without its list the window can show nothing and must not store
    // anything; RunSql has already told the operator why.
    control<VbCommandButton>(QStringLiteral("Command1"))->setEnabled(loaded);
    control<VbCommandButton>(QStringLiteral("Btn_Delete"))->setEnabled(loaded);
    if (!loaded)
        return;
    try {
        // true: only this first fill collects the keys; rebuilds pass false.
        fillGrid(true);
    } catch (const std::exception& e) {
        notice(QStringLiteral("数据读取失败：") + QString::fromUtf8(e.what()));
    }
}

void MasterListWindow::Form_Unload() { closeList(); }

// The close box and Unload() both end here.
void MasterListWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    VbForm::closeEvent(event);
}

void MasterListWindow::closeList()
{
    if (list_ && list_->isOpen())
        list_->close();
    list_.reset();
}

void MasterListWindow::Btn_exit_Click()
{
    // Unload reaches closeEvent, which closes the list again; closeList then finds it null.
    closeList();
    Unload();
}

// ---------------------------------------------------------------------------
// Hooks: the plain one-column list.

QStringList MasterListWindow::gridCells(const Recordset& rs) const { return {rs.text(keyColumn_)}; }

void MasterListWindow::showRow(int r) { keyBox_->setText(grid_->textMatrix(r, 0)); }

QList<VbTextBox*> MasterListWindow::editBoxes() const { return {keyBox_}; }

bool MasterListWindow::refuseSave(const QString&) { return false; }

void MasterListWindow::writeChange(Recordset&) {}

void MasterListWindow::writeNew(Recordset& rs, const QString& storedKey) { rs.setField(keyColumn_, storedKey); }

bool MasterListWindow::sameKey(const QString& stored, const QString& typed) const { return stored == typed; }

// ---------------------------------------------------------------------------
// Handlers.

void MasterListWindow::Grid_Click()
{
    try {
        const int r = grid_->row();
        // Row 0 is the header. Clicking it, or any exception, gives the no-records notice.
        if (r > 0)
            showRow(r);
        else
            notice(QStringLiteral("没有记录！"));
    } catch (...) {
        notice(QStringLiteral("没有记录！"));
    }
}

void MasterListWindow::Btn_Add_Click()
{
    for (VbTextBox* box : editBoxes())
        box->setText(QString());
}

void MasterListWindow::Command1_Click()
{
    if (!list_)
        return;
    const QString typed = keyBox_->text();
    // The refusal sees the raw typed text before the empty test. The base version refuses nothing.
    if (refuseSave(typed))
        return;
    if (typed.isEmpty()) {
        notice(emptyKeyMessage());
        return;
    }
    // Existence is tested against keys_, not the database. With keys_ {A, B}, typing B leads to
    // the change question and typing C to the add question.
    if (keyListed(typed)) {
        if (ask(changeQuestion(typed)))
            changeRows(typed);
    } else {
        if (ask(addQuestion(typed)))
            addRow(typed);
    }
}

void MasterListWindow::Btn_Delete_Click()
{
    if (!list_)
        return;
    const QString typed = keyBox_->text();
    // Checked on the set before the question is asked.
    if (list_->recordCount() == 0) {
        notice(QStringLiteral("数据库中没有记录，不能删！"));
        return;
    }
    if (!ask(QStringLiteral("是否删除 ") + typed + QStringLiteral(" 记录？")))
        return;
    // A failure (-1) has already been reported, so only 0 gets this notice.
    if (deleteRows(typed) == 0)
        notice(QStringLiteral("数据库中没有相应的记录！"));
}

// ---------------------------------------------------------------------------
// Shared steps.

bool MasterListWindow::keyListed(const QString& typed) const
{
    for (const QString& key : keys_) {
        if (sameKey(key, typed))
            return true;
    }
    return false;
}

void MasterListWindow::fillGrid(bool collectKeys)
{
    // Row 0 is the header, so data starts at row 1 and the grid grows by one row per record: three
    // records end at setRows(4). An empty set never changes the row count.
    int i = 1;
    while (!list_->eof()) {
        if (collectKeys)
            keys_.append(list_->text(keyColumn_));
        grid_->setRows(i + 1);
        const QStringList cells = gridCells(*list_);
        for (int c = 0; c < cells.size(); ++c)
            grid_->setTextMatrix(i, c, cells.at(c));
        ++i;
        list_->moveNext();
    }
}

void MasterListWindow::rebuildGrid()
{
    grid_->clear();
    showTopic();
    // fillGrid leaves the row count alone on an empty set, so it is set here to the header row
    // alone.
    if (list_->recordCount() == 0) {
        grid_->setRows(1);
        return;
    }
    // fillGrid walks from the current row, so the set is moved to its start first.
    list_->moveFirst();
    fillGrid(false);
}

void MasterListWindow::changeRows(const QString& typed)
{
    try {
        grid_->clear();
        showTopic();
        list_->moveFirst();
        int i = 1;
        while (!list_->eof()) {
            if (sameKey(list_->text(keyColumn_), typed)) {
                // Each matching row gets writeChange, then update, then its own success notice.
                // The base writeChange sets nothing.
                writeChange(*list_);
                list_->update();
                notice(QStringLiteral("数据保存成功！"));
            }
            grid_->setRows(i + 1);
            const QStringList cells = gridCells(*list_);
            for (int c = 0; c < cells.size(); ++c)
                grid_->setTextMatrix(i, c, cells.at(c));
            ++i;
            list_->moveNext();
        }
    } catch (const std::exception& e) {
        // A failure partway through the walk drops the pending edit and redraws the whole grid
        // from the first row.
        abandonStore(e);
    }
}

void MasterListWindow::addRow(const QString& typed)
{
    // The trimmed text is both stored and added to keys_, while the existence test compared the
    // raw text.
    const QString stored = TrimBlanks(typed);
    try {
        list_->addNew();
        writeNew(*list_, stored);
        // If addNew, writeNew or update throws, abandonStore cancels the new row and the success
        // notice is skipped.
        list_->update();
    } catch (const std::exception& e) {
        abandonStore(e);
        return;
    }
    notice(QStringLiteral("数据保存成功！"));
    try {
        rebuildGrid();
    } catch (const std::exception& e) {
        // The row is stored by now, and only the redraw failed, so its key is still added below.
        reportStoreFailure(QString::fromUtf8(e.what()));
    }
    keys_.append(stored);
}

int MasterListWindow::deleteRows(const QString& typed)
{
    int deleted = 0;
    try {
        list_->moveFirst();
        while (!list_->eof()) {
            if (sameKey(list_->text(keyColumn_), typed)) {
                list_->deleteCurrent();
                ++deleted;
            }
            list_->moveNext();
        }
    } catch (const std::exception& e) {
        reportStoreFailure(QString::fromUtf8(e.what()));
        // -1 marks the failure. keys_ is then left unchanged, even for rows deleted before the
        // throw.
        deleted = -1;
    }
    try {
        rebuildGrid();
    } catch (const std::exception& e) {
        reportStoreFailure(QString::fromUtf8(e.what()));
    }
    if (deleted >= 0) {
        // Walks backwards so that removeAt does not shift entries still to be checked: with keys_
        // {A, B, A} and typed A, index 2 is removed, 1 is kept and 0 is removed.
        for (qsizetype k = keys_.size() - 1; k >= 0; --k) {
            if (sameKey(keys_.at(k), typed))
                keys_.removeAt(k);
        }
    }
    return deleted;
}

void MasterListWindow::notice(const QString& text) const
{
    MsgBox(text, MsgButtons::OkOnly, MsgIcon::None, BoxTitle());
}

bool MasterListWindow::ask(const QString& text) const
{
    // True only for OK; any other result counts as no.
    return MsgBox(text, MsgButtons::OkCancel, MsgIcon::Question, BoxTitle()) == MsgResult::Ok;
}

void MasterListWindow::abandonStore(const std::exception& error)
{
    // Drops the pending edit, so the redraw and later walks read stored data.
    list_->cancelUpdate();
    reportStoreFailure(QString::fromUtf8(error.what()));
    try {
        rebuildGrid();
    } catch (const std::exception&) {
        // The failure is already reported; the grid keeps what it could show.
    }
}

void MasterListWindow::reportStoreFailure(const QString& description) const
{
    notice(QStringLiteral("数据保存失败：") + description);
}
