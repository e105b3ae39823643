// The purposes and bill-kinds windows: one list pattern, two tables.
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "masterdata/FrmBillClass.h"
#include "masterdata/FrmPurpose.h"
#include "support/QtPrinters.h"
#include "support/TempProgramDir.h"
#include "WindowDriver.h"

#include <functional>
#include <memory>

namespace {

// One window under test: how to build it, the table and key column it edits, and the texts it is
// expected to show. Each TEST_P runs once for each case.
struct KeyListCase {
    const char* name;
    // make returns the window as a MasterListWindow, so the same tests drive either window.
    std::function<std::unique_ptr<MasterListWindow>()> make;
    QString table;
    QString column;
    QString caption;
    QString header;
    QString emptyMessage;
    QString changeQuestion;
    QString addNoun; // the word after the key in the add question
};

// Lets googletest print a case by its name, so failures and test names show the window instead of
// the raw bytes of the struct.
void PrintTo(const KeyListCase& c, std::ostream* out) { *out << c.name; }

KeyListCase purposeCase()
{
    // Aggregate initialisation follows the field order of KeyListCase. The strings fill table,
    // column, caption, header, empty message, change question and add noun in turn.
    return {"Purpose", [] { return std::make_unique<FrmPurpose>(); }, QStringLiteral("purpose"),
            QStringLiteral("用途"), QStringLiteral("用途管理"), QStringLiteral("用途"),
            QStringLiteral("用途不能为空"), QStringLiteral("是否修改这个用途？"), QStringLiteral("用途？")};
}

KeyListCase billClassCase()
{
    return {"BillClass", [] { return std::make_unique<FrmBillClass>(); }, QStringLiteral("BillClass"),
            QStringLiteral("票据种类"), QStringLiteral("票据种类管理"), QStringLiteral("票据种类"),
            QStringLiteral("票据种类不能为空"), QStringLiteral("是否修改这个票据种类？"), QStringLiteral("票据种类？")};
}

const QString kTitle = QStringLiteral("澄川票据打印");

class KeyListWindowTest : public ::testing::TestWithParam<KeyListCase> {
protected:
    // The table holds exactly these keys (a null QString stores Null).
    void setRows(const QStringList& keys)
    {
        // The table is cleared first, so it holds exactly the given keys in the given order. An
        // empty list leaves the table empty.
        program.db().execute(QStringLiteral("delete from ") + GetParam().table);
        for (const QString& key : keys)
            program.db().execute(QStringLiteral("insert into %1 (%2) values (?)").arg(GetParam().table, GetParam().column),
                                 {key.isNull() ? QVariant() : QVariant(key)});
    }
    QStringList stored()
    {
        // Read in 编号 order, so the result can be compared with the order of the grid.
        return Column(program.db(),
                      QStringLiteral("select %1 from %2 order by 编号").arg(GetParam().column, GetParam().table));
    }
    void open()
    {
        // Each call builds a fresh window, which loads the table as it stands at that moment. The
        // assignment destroys the previous window.
        window = GetParam().make();
        ShowWindow(*window);
        program.boxes.clear();
    }
    // Compared with stored(), so it holds only the data rows below the header.
    QStringList gridKeys() const { return GridColumn(window->grid(), 0); }
    QString addQuestion(const QString& typed) const
    {
        // The add question quotes the key as typed, untrimmed, and appends the case's noun. With '
        // 甲 ' typed, the blanks appear inside the question.
        return QStringLiteral("是否增加") + typed + GetParam().addNoun;
    }

    TempProgramDir program;
    std::unique_ptr<MasterListWindow> window;
};

TEST_P(KeyListWindowTest, LoadListsEveryRowInOrderUnderItsHeader)
{
    // A Null key and a duplicate are both listed. That makes four data rows plus the header, five
    // in all, in stored order.
    setRows({QStringLiteral("乙"), QString(), QStringLiteral("甲"), QStringLiteral("乙")});
    open();
    EXPECT_EQ(window->windowTitle(), GetParam().caption);
    EXPECT_EQ(window->grid()->textMatrix(0, 0), GetParam().header);
    EXPECT_EQ(window->grid()->rows(), 5);
    EXPECT_EQ(gridKeys(), (QStringList{QStringLiteral("乙"), QString(), QStringLiteral("甲"), QStringLiteral("乙")}));
    EXPECT_EQ(window->KeyValueList(), gridKeys());
    // After a load the list recordset stays open. Exit and close set it to null.
    ASSERT_NE(window->ListRecordset(), nullptr);
    EXPECT_TRUE(program.boxes.texts().isEmpty());
}

TEST_P(KeyListWindowTest, EmptyTableShowsTheHeaderAndRefusesClicksAndDeletes)
{
    setRows({});
    open();
    EXPECT_EQ(window->grid()->rows(), 1);
    // With no data rows, row 0 is the header, so the click is refused.
    ClickGridRow(window->grid(), 0);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有记录！")});
    program.boxes.clear();
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("数据库中没有记录，不能删！")});
    EXPECT_EQ(program.boxes.shown().constFirst().title, kTitle);
    EXPECT_EQ(program.boxes.shown().constFirst().buttons, MsgButtons::OkOnly);
}

TEST_P(KeyListWindowTest, RowClickCopiesTheKeyAndHeaderClickIsRefused)
{
    setRows({QStringLiteral("一"), QStringLiteral("二")});
    open();
    // Row 2 holds the second key. The header click that follows is refused and leaves the box as
    // it was.
    ClickGridRow(window->grid(), 2);
    EXPECT_EQ(BoxText(*window, QStringLiteral("username")), QStringLiteral("二"));
    ClickGridRow(window->grid(), 0);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有记录！")});
    EXPECT_EQ(BoxText(*window, QStringLiteral("username")), QStringLiteral("二"));
    ClickButton(*window, QStringLiteral("Btn_Add"));
    EXPECT_EQ(BoxText(*window, QStringLiteral("username")), QString());
}

TEST_P(KeyListWindowTest, SavingAnEmptyKeyIsRefused)
{
    setRows({QStringLiteral("一")});
    open();
    // The box is empty after load, so save is refused before any question and nothing is stored.
    ClickButton(*window, QStringLiteral("Command1"));
    ASSERT_EQ(program.boxes.texts(), QStringList{GetParam().emptyMessage});
    EXPECT_EQ(program.boxes.shown().constFirst().title, kTitle);
    EXPECT_EQ(stored(), QStringList{QStringLiteral("一")});
}

TEST_P(KeyListWindowTest, NewKeyIsAddedTrimmedAndListedLast)
{
    setRows({QStringLiteral("乙"), QStringLiteral("丙")});
    open();
    TypeText(*window, QStringLiteral("username"), QStringLiteral("  甲 "));
    ClickButton(*window, QStringLiteral("Command1"));

    // The question quotes the text as typed, while the stored key is trimmed.
    ASSERT_EQ(program.boxes.texts(), (QStringList{addQuestion(QStringLiteral("  甲 ")), QStringLiteral("数据保存成功！")}));
    const MsgBoxRequest question = program.boxes.shown().constFirst();
    EXPECT_EQ(question.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.title, kTitle);
    EXPECT_EQ(program.boxes.shown().at(1).buttons, MsgButtons::OkOnly);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("甲")}));
    EXPECT_EQ(gridKeys(), stored());
    EXPECT_EQ(window->grid()->textMatrix(0, 0), GetParam().header);
    EXPECT_EQ(window->KeyValueList().last(), QStringLiteral("甲"));
    // The box keeps the untrimmed text after saving.
    EXPECT_EQ(BoxText(*window, QStringLiteral("username")), QStringLiteral("  甲 "));
}

TEST_P(KeyListWindowTest, KeysAreComparedWholeAndAsTyped)
{
    setRows({QStringLiteral("办公费-北京"), QStringLiteral("Abc")});
    // Each case opens a fresh window, so keys added by earlier cases are listed. before is
    // therefore read per case, and each add must append exactly one key to it.
    const struct {
        const char* typed;
        bool change;
        const char* storedAs;
    } cases[] = {
        {"办公费-北京", true, nullptr},
        {"办公费", false, "办公费"},      // a part of a listed key
        {"办公费-北京-1", false, "办公费-北京-1"},
        {"abc", false, "abc"},            // letter case counts
        {" Abc", false, "Abc"},           // a listed key with a blank is new
        {"   ", false, ""},               // blanks only: stored as an empty key
    };
    for (const auto& c : cases) {
        open();
        const QStringList before = stored();
        const QString typed = QString::fromUtf8(c.typed);
        window->control<VbTextBox>(QStringLiteral("username"))->setText(typed);
        ClickButton(*window, QStringLiteral("Command1"));
        ASSERT_FALSE(program.boxes.texts().isEmpty()) << c.typed;
        // A change of an existing key adds nothing. An add appends the trimmed text, which is
        // empty when only blanks were typed.
        if (c.change) {
            EXPECT_EQ(program.boxes.texts().constFirst(), GetParam().changeQuestion) << c.typed;
            EXPECT_EQ(stored(), before) << c.typed;
        } else {
            EXPECT_EQ(program.boxes.texts().constFirst(), addQuestion(typed)) << c.typed;
            EXPECT_EQ(stored(), before + QStringList{QString::fromUtf8(c.storedAs)}) << c.typed;
        }
    }
}

TEST_P(KeyListWindowTest, ChangeOfADuplicatedKeySavesEveryRowAndRebuildsTheGrid)
{
    setRows({QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("甲")});
    open();
    // Row 3 is the second 甲. Saving it asks once, then reports a save for each of the two 甲 rows,
    // and the values stay as they were.
    ClickGridRow(window->grid(), 3);
    ClickButton(*window, QStringLiteral("Command1"));
    ASSERT_EQ(program.boxes.texts(), (QStringList{GetParam().changeQuestion, QStringLiteral("数据保存成功！"),
                                                  QStringLiteral("数据保存成功！")}));
    EXPECT_EQ(program.boxes.shown().constFirst().icon, MsgIcon::Question);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("甲")}));
    EXPECT_EQ(gridKeys(), stored());
    EXPECT_EQ(window->grid()->textMatrix(0, 0), GetParam().header);
    EXPECT_EQ(window->KeyValueList(), stored());
}

TEST_P(KeyListWindowTest, CancelledQuestionsChangeNothing)
{
    setRows({QStringLiteral("甲"), QStringLiteral("乙")});
    open();
    // Both an existing key and a new one are tried, each with save and with delete.
    for (const char* typed : {"甲", "新的"}) {
        for (const char* button : {"Command1", "Btn_Delete"}) {
            program.boxes.clear();
            window->control<VbTextBox>(QStringLiteral("username"))->setText(QString::fromUtf8(typed));
            // The next question is answered with Cancel. Only that one message may appear, and the
            // table, grid, key list and box must all stay as they were.
            program.boxes.setNextAnswer(MsgResult::Cancel);
            ClickButton(*window, QString::fromLatin1(button));
            EXPECT_EQ(program.boxes.texts().size(), 1) << typed << button;
            EXPECT_EQ(stored(), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
            EXPECT_EQ(gridKeys(), stored());
            EXPECT_EQ(window->KeyValueList(), stored());
            EXPECT_EQ(BoxText(*window, QStringLiteral("username")), QString::fromUtf8(typed));
        }
    }
}

TEST_P(KeyListWindowTest, DeleteRemovesEveryRowWithTheKey)
{
    // '甲 ' with a trailing blank is a different key. Deleting 甲 removes the two exact rows and
    // keeps that one.
    setRows({QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("甲 "), QStringLiteral("甲")});
    open();
    window->control<VbTextBox>(QStringLiteral("username"))->setText(QStringLiteral("甲"));
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("是否删除 甲 记录？")});
    EXPECT_EQ(program.boxes.shown().constFirst().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(program.boxes.shown().constFirst().icon, MsgIcon::Question);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("乙"), QStringLiteral("甲 ")}));
    // Two rows remain, plus the header.
    EXPECT_EQ(window->grid()->rows(), 3);
    EXPECT_EQ(gridKeys(), stored());
    EXPECT_EQ(window->KeyValueList(), stored());

    // The deleted key is new again.
    program.boxes.clear();
    ClickButton(*window, QStringLiteral("Command1"));
    // The box still holds 甲, which is no longer listed, so save asks the add question. value(0)
    // gives an empty text instead of failing if no message was shown.
    EXPECT_EQ(program.boxes.texts().value(0), addQuestion(QStringLiteral("甲")));
}

TEST_P(KeyListWindowTest, DeleteOfAnUnknownKeyRebuildsAndSaysSo)
{
    setRows({QStringLiteral("甲")});
    open();
    // An empty box is still sent to delete. The question shows nothing between two blanks, and
    // with no match the window rebuilds the grid and says so.
    window->control<VbTextBox>(QStringLiteral("username"))->setText(QString());
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    EXPECT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否删除  记录？"),
                                                  QStringLiteral("数据库中没有相应的记录！")}));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("甲")});
    EXPECT_EQ(gridKeys(), stored());
}

TEST_P(KeyListWindowTest, DeletingTheLastRowLeavesTheHeaderAlone)
{
    setRows({QStringLiteral("甲"), QStringLiteral("甲")});
    open();
    window->control<VbTextBox>(QStringLiteral("username"))->setText(QStringLiteral("甲"));
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("是否删除 甲 记录？")});
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(window->grid()->rows(), 1);
    EXPECT_EQ(window->grid()->textMatrix(0, 0), GetParam().header);
    EXPECT_TRUE(window->KeyValueList().isEmpty());

    program.boxes.clear();
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("数据库中没有记录，不能删！")});
}

TEST_P(KeyListWindowTest, RowsAddedElsewhereAfterLoadAreNotListed)
{
    setRows({QStringLiteral("甲")});
    open();
    // A row inserted behind the window after it has loaded.
    program.db().execute(QStringLiteral("insert into %1 (%2) values ('外来')").arg(GetParam().table, GetParam().column));
    window->control<VbTextBox>(QStringLiteral("username"))->setText(QStringLiteral("乙"));
    ClickButton(*window, QStringLiteral("Command1"));
    // After saving 乙, the grid lists only the loaded key and the new one. Save extends the list
    // the window holds rather than reading the table again.
    EXPECT_EQ(gridKeys(), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
}

TEST_P(KeyListWindowTest, ExitClosesTheListAndTheWindow)
{
    setRows({QStringLiteral("甲")});
    open();
    ClickButton(*window, QStringLiteral("Btn_exit"));
    EXPECT_FALSE(window->isVisible());
    // Exit hides the window and releases its list recordset.
    EXPECT_EQ(window->ListRecordset(), nullptr);

    // The close box does the same, and a new window loads afresh.
    open();
    // The row added after this load is not in this window's list. Closing it releases the
    // recordset, and a new window reloads the table and lists the row.
    program.db().execute(QStringLiteral("insert into %1 (%2) values ('后加')").arg(GetParam().table, GetParam().column));
    window->close();
    EXPECT_EQ(window->ListRecordset(), nullptr);
    open();
    EXPECT_EQ(gridKeys(), (QStringList{QStringLiteral("甲"), QStringLiteral("后加")}));
}

TEST_P(KeyListWindowTest, AFailedListQueryLeavesAWindowThatStoresNothing)
{
    program.db().execute(QStringLiteral("drop table ") + GetParam().table);
    // With the table dropped, the query inside the constructor fails. It reports one query-error
    // message even before the window is shown.
    window = GetParam().make();
    ASSERT_EQ(program.boxes.texts().size(), 1);
    EXPECT_TRUE(program.boxes.texts().constFirst().startsWith(QStringLiteral("查询错误：")));
    ShowWindow(*window);
    EXPECT_EQ(window->ListRecordset(), nullptr);
    EXPECT_EQ(window->grid()->rows(), 1);
    // Save and delete are disabled.
    EXPECT_FALSE(window->control<VbCommandButton>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_FALSE(window->control<VbCommandButton>(QStringLiteral("Btn_Delete"))->isEnabled());
    program.boxes.clear();
    // The handlers are also called directly and must still show nothing, so each one checks for
    // the missing recordset itself.
    window->Command1_Click();
    window->Btn_Delete_Click();
    EXPECT_TRUE(program.boxes.texts().isEmpty());
}

TEST_P(KeyListWindowTest, ARefusedStoreIsReportedAndListsNothingNew)
{
    setRows({QStringLiteral("甲")});
    // A trigger that aborts every insert on the table, so the add fails at the store, after the
    // question has been answered.
    program.db().execute(QStringLiteral("create trigger refuse before insert on %1 begin select raise(abort, 'full'); end")
                             .arg(GetParam().table));
    open();
    window->control<VbTextBox>(QStringLiteral("username"))->setText(QStringLiteral("乙"));
    ClickButton(*window, QStringLiteral("Command1"));
    // The question, then one failure message. The refused key reaches neither the table, nor the
    // grid, nor the key list.
    ASSERT_EQ(program.boxes.texts().size(), 2);
    EXPECT_TRUE(program.boxes.texts().at(1).startsWith(QStringLiteral("数据保存失败："))) << program.boxes.texts().at(1).toStdString();
    EXPECT_EQ(stored(), QStringList{QStringLiteral("甲")});
    EXPECT_EQ(gridKeys(), QStringList{QStringLiteral("甲")});
    EXPECT_EQ(window->KeyValueList(), QStringList{QStringLiteral("甲")});
}

// Instantiates every TEST_P once per window. The lambda uses each case's name as the suffix of the
// test name.
INSTANTIATE_TEST_SUITE_P(Windows, KeyListWindowTest, ::testing::Values(purposeCase(), billClassCase()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// What only the bill-kinds window does.

TEST(BillClassWindow, LoanIsRefusedBeforeAnyOtherCheckUnlessTypedWithABlank)
{
    TempProgramDir program;
    program.db().execute(QStringLiteral("delete from BillClass"));
    FrmBillClass window;
    ShowWindow(window);
    // This key is refused with its own message and a title that differs from kTitle. The empty
    // check and the add question are never reached, and nothing is stored.
    window.control<VbTextBox>(QStringLiteral("username"))->setText(QStringLiteral("贷款"));
    ClickButton(window, QStringLiteral("Command1"));
    ASSERT_EQ(program.boxes.texts(), QStringList{QStringLiteral("贷款已经存在，请重输！")});
    EXPECT_EQ(program.boxes.shown().constFirst().title, QStringLiteral("澄川票据打印软件"));
    EXPECT_TRUE(Column(program.db(), QStringLiteral("select 票据种类 from BillClass")).isEmpty());

    program.boxes.clear();
    // With a leading blank the refusal is passed. The add question quotes the text as typed, and
    // the key is stored trimmed.
    window.control<VbTextBox>(QStringLiteral("username"))->setText(QStringLiteral(" 贷款"));
    ClickButton(window, QStringLiteral("Command1"));
    EXPECT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否增加 贷款票据种类？"), QStringLiteral("数据保存成功！")}));
    EXPECT_EQ(Column(program.db(), QStringLiteral("select 票据种类 from BillClass")), QStringList{QStringLiteral("贷款")});
}

} // namespace
