#pragma once
// A query window on its own temporary database: the login users admin and li,
// payees with and without a bank, and five records in each printed-record
// table sharing the same bank, date, operator, number and amount (the
// endorsement has neither number nor amount); today is fixed at 5 March 2024.
#include "data/DbConnection.h"
#include "data/Schema.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/Clock.h"
#include "query/FrmQuery.h"
#include "query/QueryResult.h"
#include "query/RecordKind.h"
#include "support/Gestures.h"
#include "support/QtPrinters.h"
#include "support/TempProgramDir.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace query_test {

inline const QString kTitle = QStringLiteral("澄川票据打印");
inline const QString kCheque = QStringLiteral("支票");
inline const QString kSlip = QStringLiteral("进帐单");
inline const QString kVoucher = QStringLiteral("信汇\\电汇凭证");
inline const QString kEndorsement = QStringLiteral("支票背书");
inline constexpr qint64 kBigKey = 5000000000LL;

// A printed-record table with its columns, as the schema makes it.
struct TableColumns {
    const char* table;
    QStringList columns;
};
inline const QList<TableColumns>& PrintedRecordTables()
{
    static const QList<TableColumns> tables = [] {
        QList<TableColumns> out;
        for (const char* name : {"checkinfo", "ReckoningInfo", "TelCredenceInfo", "CheckBookInfo"})
            out.append({name, SchemaTable(QString::fromLatin1(name))->columnNames()});
        return out;
    }();
    return tables;
}

// One record: the shared columns as given, every other text column
// "<column>-<序号>" so each cell can be told apart.
struct Record {
    qint64 key;
    QString bank;
    QString date;
    QString op;
    QString number;
    QVariant amount; // Null when invalid
};

inline const QList<Record>& SharedRecords()
{
    static const QList<Record> records = {
        {1, "中国建设银行", "20240305", "admin", "9", 100.0},
        {2, "ICBC中国工商银行", "20240306", "Admin", "10", 250.5},
        {3, "", "20240306", "li", "11", QVariant()},
        {4, "农业银行'东城", "20240310", "zhang%", "100", 1234567.81},
        {kBigKey, "中国建设银行", "20240401", "li", "09", 0.19},
    };
    return records;
}

inline void InsertRecord(DbConnection& db, const TableColumns& t, const Record& r)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const QString& c : t.columns) {
        QVariant v;
        if (c == QStringLiteral("序号"))
            v = r.key;
        else if (c == QStringLiteral("开户银行"))
            v = r.bank;
        else if (c == QStringLiteral("日期"))
            v = r.date;
        else if (c == QStringLiteral("操作员"))
            v = r.op;
        else if (c == QStringLiteral("号码"))
            v = r.number;
        else if (c == QStringLiteral("金额"))
            v = r.amount;
        else
            v = c + QLatin1Char('-') + QString::number(r.key);
        names << c;
        marks << QStringLiteral("?");
        values << v;
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(QString::fromLatin1(t.table), names.join(','), marks.join(',')),
               values);
}

// The grid columns of each kind, typed from the window's description.
struct Layout {
    QString kind;
    QStringList header;
};
inline const QList<Layout>& TypedLayouts()
{
    static const QList<Layout> layouts = {
    {kCheque,
     {"开户银行", "支票类型", "出票人帐号", "号码", "附加信息", "日期", "票面收款人", "存根收款人", "金额", "用途", "备注",
      "操作员", "序号"}},
    {kSlip,
     {"开户银行", "类型", "日期", "出票人全称", "出票人帐号", "出票人开户银行", "收款人全称", "收款人帐号",
      "收款人开户银行", "金额", "票据种类", "票据张数", "号码", "备注", "操作员", "序号"}},
    {kVoucher,
     {"开户银行", "号码", "类型", "日期", "汇款人全称", "汇款人帐号", "汇出地点", "汇出行名称", "收款人全称", "收款人帐号",
      "汇入地点", "汇入行名称", "金额", "支付密码", "用途", "操作员", "序号"}},
    {kEndorsement,
     {"开户银行", "支票类型", "左被背书人", "左身份证", "左备注", "日期", "右背书人", "右身份证", "右备注", "右日期",
      "操作员", "序号"}},
    };
    return layouts;
}

inline QString TableOf(const QString& kind) { return FindRecordKind(kind)->table; }

class QueryWindowTest : public ::testing::Test {
protected:
    QueryWindowTest()
    {
        Clock::SetFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        DbConnection& db = dir.db();
        db.execute("INSERT INTO userMin (用户名, 密码) VALUES ('li', 'x')");
        db.execute("INSERT INTO payee (收款人全称, 收款人开户银行) VALUES ('甲公司', '中国建设银行')");
        db.execute("INSERT INTO payee (收款人全称, 收款人开户银行) VALUES ('乙公司', '')");
        db.execute("INSERT INTO payee (收款人全称, 收款人开户银行) VALUES ('丙公司', NULL)");
        db.execute("INSERT INTO payee (收款人全称, 收款人开户银行) VALUES ('丁公司', '中国建设银行')");
        for (const TableColumns& t : PrintedRecordTables()) {
            for (const Record& r : SharedRecords())
                InsertRecord(db, t, r);
        }
    }
    ~QueryWindowTest() override { Clock::SetFixed(QDateTime()); }

    FrmQuery& open()
    {
        window = std::make_unique<FrmQuery>();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    VbComboBox* combo(const char* name) { return window->control<VbComboBox>(name); }
    VbTextBox* box(const char* name) { return window->control<VbTextBox>(name); }
    VbCheckBox* check(const char* name) { return window->control<VbCheckBox>(name); }
    VbCommandButton* button(const char* name) { return window->control<VbCommandButton>(name); }
    VbDatePicker* picker(const char* name) { return window->control<VbDatePicker>(name); }
    VbFlexGrid* grid() { return window->control<VbFlexGrid>("MSFlexGrid_Result"); }

    // Replaces a box's text as the operator would (an empty text erases it).
    void retype(QWidget* target, const QString& text)
    {
        Erase(target);
        if (!text.isEmpty())
            Type(target, text);
    }
    void setKind(const QString& kind) { retype(combo("Cmb_BillName"), kind); }
    void tick(const char* name)
    {
        if (check(name)->value() == 0)
            Click(check(name));
    }
    void query() { Click(button("CmdQuery")); }
    void remove() { Click(button("Cmd_DeleteSingle")); }
    void exportResult() { Click(button("Cmd_Excel")); }
    void clickRow(int row) { QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->cellRect(row, 0).center()); }

    // The grid below its header, row by row.
    QList<QStringList> body() { return grid()->rowTexts(1, grid()->rows() - 1); }
    QStringList header() { return grid()->rowTexts(0, 1).value(0); }
    // The record numbers (last column) of the grid's rows.
    QStringList keys()
    {
        QStringList out;
        for (const QStringList& row : body())
            out << row.value(row.size() - 1);
        return out;
    }
    // The one box shown since the last look: this text, OK only, the window's title.
    void expectOnly(const QString& text)
    {
        ASSERT_EQ(dir.boxes.texts(), QStringList{text});
        EXPECT_EQ(dir.boxes.shown()[0].title, kTitle);
        EXPECT_EQ(dir.boxes.shown()[0].buttons, MsgButtons::OkOnly);
        dir.boxes.clear();
    }
    QString records() { return box("Txt_Records")->text(); }
    QString sum() { return box("Txt_Sum")->text(); }
    QStringList keysInTable(const QString& kind)
    {
        QStringList out;
        for (const auto& row : dir.db().query(QStringLiteral("SELECT 序号 FROM %1 ORDER BY 序号").arg(TableOf(kind))))
            out << row.value(0).toString();
        return out;
    }

    TempProgramDir dir;
    std::unique_ptr<FrmQuery> window;
};

} // namespace query_test
