#pragma once
// The common behaviour of the master-data list windows: a grid listing every
// row of one table in 编号 order, a key box, and the buttons that clear the
// boxes, save the typed row (change or add, after a question), delete the rows
// with the typed key and close the window. Every change goes through the
// window's own record set (ListRecordset), and the grid is always rebuilt
// from it. The purposes window is the plain form; the others adapt the hooks.
#include "data/VbText.h"
#include "platform/forms/VbForm.h"

#include <QString>
#include <QStringList>

#include <exception>

#include <memory>

class Recordset;
class VbFlexGrid;
class VbTextBox;

class MasterListWindow : public VbForm {
    Q_OBJECT
public:
    ~MasterListWindow() override;

    // Title of every box of the master-data windows.
    static QString BoxTitle();

    // Writes the grid's header row and column layout.
    virtual void showTopic() = 0;

    Recordset* ListRecordset() const { return list_.get(); }
    const QStringList& KeyValueList() const { return keys_; }
    VbFlexGrid* grid() const { return grid_; }

public slots:
    virtual void Grid_Click();
    virtual void Btn_Add_Click();
    virtual void Command1_Click();
    virtual void Btn_Delete_Click();
    void Btn_exit_Click();

protected:
    // `listQuery` opens ListRecordset; `keyColumn` is the key; the key box and
    // grid are controls already built from the window's table.
    MasterListWindow(QWidget* parent, QString listQuery, QString keyColumn);

    // The control table of a one-column list window (purposes, bill kinds).
    static QList<ControlSpec> keyListControls(const QString& keyLabel);

    // Connects the pattern's controls (grid, Btn_Add, Command1, Btn_Delete,
    // Btn_exit) and runs the load. Subclasses call it last in their constructor.
    void startPattern(const QString& gridName, const QString& keyBoxName);

    void Form_Load();
    void Form_Unload();
    void closeEvent(QCloseEvent* event) override;

    // --- hooks -----------------------------------------------------------
    // The grid cells of the record set's current row, columns 0, 1, ...
    virtual QStringList gridCells(const Recordset& rs) const;
    // Puts grid row r (> 0) into the window's boxes.
    virtual void showRow(int r);
    // The boxes emptied by Btn_Add.
    virtual QList<VbTextBox*> editBoxes() const;
    // A refusal made before any other check of the save; true ends the save.
    virtual bool refuseSave(const QString& typed);
    virtual QString emptyKeyMessage() const = 0;
    virtual QString changeQuestion(const QString& typed) const = 0;
    virtual QString addQuestion(const QString& typed) const = 0;
    // Sets the columns of a listed row on a change (the key is never rewritten).
    virtual void writeChange(Recordset& rs);
    // Sets the columns of a new row; `storedKey` is the typed key without blanks.
    virtual void writeNew(Recordset& rs, const QString& storedKey);
    // Key comparison of the existence test and of the change and delete walks.
    virtual bool sameKey(const QString& stored, const QString& typed) const;

    // --- steps the hooks and handlers share ---------------------------------
    VbTextBox* keyBox() const { return keyBox_; }
    bool keyListed(const QString& typed) const;
    // Walks ListRecordset from its current row, filling the grid from row 1.
    void fillGrid(bool collectKeys);
    // Clears the cells, writes the header, fills from the first row.
    void rebuildGrid();
    // The change of every row whose key equals `typed`.
    void changeRows(const QString& typed);
    // Adds a row keyed by the trimmed `typed`.
    void addRow(const QString& typed);
    // Deletes every row whose key equals `typed`; rebuilds the grid and the
    // key list; returns the number of rows deleted, or -1 on a refused delete.
    int deleteRows(const QString& typed);
    // A notice (OK only, no icon) and a question (OK/Cancel, question icon).
    void notice(const QString& text) const;
    bool ask(const QString& text) const;
    // Reports a store the database refused.
    void reportStoreFailure(const QString& description) const;
    // A store failed: drops the pending edit, reports it and shows the list again.
    void abandonStore(const std::exception& error);

private:
    void closeList();

    QString listQuery_;
    QString keyColumn_;
    std::unique_ptr<Recordset> list_;
    QStringList keys_;
    VbFlexGrid* grid_ = nullptr;
    VbTextBox* keyBox_ = nullptr;
};
