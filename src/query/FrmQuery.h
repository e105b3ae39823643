#pragma once
// The window "查询统计": searches the printed records of one kind by bank, date
// range, amount range, operator and number range; shows them in a grid with
// their count and amount total; deletes single records; exports the result
// to a spreadsheet.
//
// Every opening is a new window object and starts with no result. The result
// keeps the kind it was queried for: a deletion rebuilds the grid for that
// kind, and the export writes only under that kind's labels.
#include "platform/forms/VbForm.h"
#include "query/QueryFilter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QueryResult;
struct RecordKind;
class VbComboBox;
class VbDatePicker;
class VbFlexGrid;
class VbTextBox;

class FrmQuery : public VbForm {
    Q_OBJECT
public:
    // Builds the controls and runs the start-up (Form_Load).
    explicit FrmQuery(QWidget* parent = nullptr);
    ~FrmQuery() override;

    // The row chosen for deletion by the last click on the grid: a record is
    // chosen when both the row and the key are not 0.
    struct SelectedRecord {
        int row = 0;
        QString firstText; // column 0 (开户银行) of the chosen row
        qint64 key = 0;    // the record's 序号
    };
    const SelectedRecord& selectedRecord() const { return selected_; }
    qint64 resultCount() const { return resultCount_; }
    qint64 amountTotalCents() const { return amountCents_; }
    // The last query's result; nullptr before the first query and after a
    // refused statement.
    const QueryResult* result() const { return result_.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Window, start-up and inputs (FrmQuery.cpp, FrmQueryControls.cpp).
    void buildWindow();
    void connectHandlers();
    void Form_Load();
    void fillList(VbComboBox* combo, const QString& sql, const QString& column);
    void Cmb_BillName_Change();
    void Txt_Money_Change(VbTextBox* box);
    void CmdQuit_Click();
    void Form_Unload();
    void message(const QString& text);
    // Runs a handler; a failure of the database on the way is told, not thrown.
    void guarded(const std::function<void()>& handler);

    // The query (FrmQueryRun.cpp).
    void CmdQuery_Click();
    QueryInputs inputs() const;
    void layoutGrid(const QStringList& header);
    void showResultRows();
    void showCounts();

    // Choosing and deleting a record (FrmQueryDelete.cpp).
    void MSFlexGrid_Result_Click();
    void Cmd_DeleteSingle_Click();

    // The export (FrmQueryExport.cpp).
    void Cmd_Excel_Click();

    std::shared_ptr<QueryResult> result_;
    qint64 resultCount_ = 0;
    qint64 amountCents_ = 0;
    SelectedRecord selected_;

    VbComboBox* Cmb_BillName = nullptr;
    VbComboBox* Cmb_Bank = nullptr;
    VbComboBox* Cmb_Operator = nullptr;
    VbDatePicker* DTPicker1 = nullptr;
    VbDatePicker* DTPicker2 = nullptr;
    VbTextBox* Txt_Money1 = nullptr;
    VbTextBox* Txt_Money2 = nullptr;
    VbTextBox* Txt_Code1 = nullptr;
    VbTextBox* Txt_Code2 = nullptr;
    VbTextBox* Txt_Records = nullptr;
    VbTextBox* Txt_Sum = nullptr;
    VbFlexGrid* MSFlexGrid_Result = nullptr;
};
