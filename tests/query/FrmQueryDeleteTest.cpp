// Choosing a record with a click on the grid and deleting it.
#include "QueryWindowFixture.h"

namespace query_test {
namespace {

// This message appears when Delete is pressed while no record from a query's rows is chosen.
const QString kChoose = QStringLiteral("请单击统计信息表，选择要删除的记录！");
const QString kNoRecords = QStringLiteral("数据库中没有记录，不能删！");
// kBigKey is kept as text because keys() and keysInTable() return keys in that form.
const QString kBig = QString::number(kBigKey);

class QueryDelete : public QueryWindowTest {
protected:
    // Confirms a deletion (or answers Cancel) and returns the question asked.
    QString confirm(MsgResult answer = MsgResult::Ok)
    {
        // Earlier boxes are cleared so that shown()[0] is the question asked by this press, not a
        // message left over from before.
        dir.boxes.clear();
        dir.boxes.setNextAnswer(answer);
        remove();
        // If remove() asked nothing, for example because no record was chosen, the marker string
        // makes the comparison fail with a readable value.
        if (dir.boxes.shown().isEmpty())
            return QStringLiteral("<no question>");
        const MsgBoxRequest question = dir.boxes.shown()[0];
        EXPECT_EQ(question.buttons, MsgButtons::OkCancel);
        EXPECT_EQ(question.icon, MsgIcon::Question);
        EXPECT_EQ(question.title, kTitle);
        return question.text;
    }
};

TEST_F(QueryDelete, NothingIsChosenBeforeAQueryOrAfterANewOne)
{
    open();
    clickRow(1);
    // Before any query, a click records the row but no key; a key of 0 means no record is chosen.
    EXPECT_EQ(window->selectedRecord().row, 1);
    EXPECT_EQ(window->selectedRecord().key, 0);
    remove();
    expectOnly(kChoose);

    query();
    clickRow(2);
    EXPECT_EQ(window->selectedRecord().key, 2);
    query();
    // A new query keeps the clicked row number but drops the key, so Delete again asks for a
    // choice.
    EXPECT_EQ(window->selectedRecord().row, 2);
    remove();
    expectOnly(kChoose);

    // A click on the header row never takes its label for a number.
    clickRow(3);
    // Row 0 is the header. Clicking it moves the row but leaves key 3 from the earlier click, and
    // Delete still refuses.
    clickRow(0);
    EXPECT_EQ(window->selectedRecord().row, 0);
    EXPECT_EQ(window->selectedRecord().key, 3);
    remove();
    expectOnly(kChoose);

    // Nor does a blank row below a result without records.
    tick("Chk_Bank");
    // No record has this bank, so the result has zero rows and leaves blank rows under the header.
    retype(combo("Cmb_Bank"), QStringLiteral("无此银行"));
    query();
    clickRow(2);
    EXPECT_EQ(window->selectedRecord().key, 0);
    remove();
    expectOnly(kChoose);
}

TEST_F(QueryDelete, DeletingOneOfFiveRebuildsTheGridFromWhatIsLeft)
{
    open();
    query();
    clickRow(2);
    // The question puts the chosen row's first cell between two-space gaps.
    EXPECT_EQ(confirm(), QStringLiteral("是否删除  ICBC中国工商银行  这条记录？"));
    EXPECT_EQ(dir.boxes.shown().size(), 1);
    // Record 2 is gone from the cheque table, while the other four remain, including the key past
    // 32 bits.
    EXPECT_EQ(keysInTable(kCheque), (QStringList{"1", "3", "4", kBig}));
    // The rebuilt grid labels its last column ID instead of the query's 序号, until the next query
    // writes its own header back, which is checked at the end.
    EXPECT_EQ(header().last(), QStringLiteral("ID"));
    EXPECT_EQ(header().first(), QStringLiteral("开户银行"));
    // Five rows: the header and the four records that are left.
    EXPECT_EQ(grid()->rows(), 5);
    EXPECT_EQ(keys(), (QStringList{"1", "3", "4", kBig}));
    // body() skips the header, so index 1 is record 3, whose bank is empty, and index 2 is record
    // 4, whose bank holds a quote.
    EXPECT_EQ(body()[1][0], QString());
    EXPECT_EQ(body()[2][0], QStringLiteral("农业银行'东城"));
    EXPECT_EQ(records(), QStringLiteral("4"));
    // The total drops by record 2's amount: 1234918.50 - 250.50 = 1234668.00.
    EXPECT_EQ(sum(), QStringLiteral("1234668.00"));
    EXPECT_EQ(window->selectedRecord().key, 2) << "the choice still names the deleted record";

    // Pressed again for the same choice: asked again, nothing deleted, same rows.
    EXPECT_EQ(confirm(), QStringLiteral("是否删除  ICBC中国工商银行  这条记录？"));
    EXPECT_EQ(keys(), (QStringList{"1", "3", "4", kBig}));
    EXPECT_EQ(records(), QStringLiteral("4"));
    EXPECT_EQ(sum(), QStringLiteral("1234668.00"));

    // The next query writes its own header again.
    query();
    EXPECT_EQ(header().last(), QStringLiteral("序号"));
}

TEST_F(QueryDelete, CancelLeavesEverything)
{
    open();
    query();
    clickRow(1);
    EXPECT_EQ(confirm(MsgResult::Cancel), QStringLiteral("是否删除  中国建设银行  这条记录？"));
    EXPECT_EQ(dir.boxes.shown().size(), 1);
    // All five records are still in the table, and the query's header is untouched.
    EXPECT_EQ(keysInTable(kCheque).size(), 5);
    EXPECT_EQ(header().last(), QStringLiteral("序号"));
    EXPECT_EQ(records(), QStringLiteral("5"));
}

TEST_F(QueryDelete, AnEmptyFirstColumnLeavesFourBlanksInTheQuestion)
{
    open();
    query();
    clickRow(3);
    // Record 3 has an empty bank, so only the two two-space gaps remain between the words.
    EXPECT_EQ(confirm(MsgResult::Cancel), QStringLiteral("是否删除    这条记录？"));
}

TEST_F(QueryDelete, TheLastRecordLeavesTheHeaderAboveABlankRow)
{
    open();
    tick("Chk_Code");
    // A number range of 11 to 11 matches record 3 alone.
    Type(box("Txt_Code1"), QStringLiteral("11"));
    Type(box("Txt_Code2"), QStringLiteral("11"));
    query();
    ASSERT_EQ(keys(), QStringList{"3"});
    clickRow(1);
    confirm();
    // The rebuild from an empty result keeps one blank row under the header, which gives two rows.
    EXPECT_EQ(grid()->rows(), 2);
    EXPECT_EQ(header().last(), QStringLiteral("ID"));
    EXPECT_EQ(keys(), QStringList{""});
    EXPECT_EQ(records(), QStringLiteral("0"));
    EXPECT_EQ(sum(), QStringLiteral("0.00"));

    clickRow(1); // takes the row, keeps the deleted record's key
    EXPECT_EQ(window->selectedRecord().key, 3);
    dir.boxes.clear();
    remove();
    // With no records left, Delete shows its own message instead of asking for a choice.
    expectOnly(kNoRecords);
    exportResult();
    expectOnly(QStringLiteral("无相关输出记录！"));
}

TEST_F(QueryDelete, ARecordNumberBeyondThirtyTwoBits)
{
    open();
    query();
    // Row 5 holds kBigKey, and the key must come back from the grid text without being cut to 32
    // bits.
    clickRow(5);
    EXPECT_EQ(window->selectedRecord().key, kBigKey);
    EXPECT_EQ(confirm(), QStringLiteral("是否删除  中国建设银行  这条记录？"));
    EXPECT_EQ(keysInTable(kCheque), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(records(), QStringLiteral("4"));
}

TEST_F(QueryDelete, TheEndorsementsDateColumnIsRelabelledUntilTheNextQuery)
{
    open();
    // The endorsement kind has no amounts, so its total stays 0.00. After a deletion its sixth
    // label reads 左日期 until a new query restores 日期.
    setKind(kEndorsement);
    query();
    clickRow(1);
    confirm();
    EXPECT_EQ(header()[5], QStringLiteral("左日期"));
    EXPECT_EQ(header().last(), QStringLiteral("序号"));
    EXPECT_EQ(sum(), QStringLiteral("0.00"));
    EXPECT_EQ(keys(), (QStringList{"2", "3", "4", kBig}));
    query();
    EXPECT_EQ(header()[5], QStringLiteral("日期"));
}

TEST_F(QueryDelete, TheRebuildUsesTheKindOfTheResult)
{
    open();
    query(); // 支票
    clickRow(1);
    // The kind box changes after the query, yet the deletion and rebuild still use the cheque kind
    // of the result: the cheque table loses a record and the slip table keeps five.
    setKind(kSlip);
    confirm();
    EXPECT_EQ(keysInTable(kCheque).size(), 4);
    EXPECT_EQ(keysInTable(kSlip).size(), 5);
    EXPECT_EQ(grid()->cols(), 13);
    EXPECT_EQ(header().last(), QStringLiteral("ID"));
    EXPECT_EQ(header()[1], QStringLiteral("支票类型"));
    EXPECT_EQ(keys(), (QStringList{"2", "3", "4", kBig}));
    EXPECT_EQ(records(), QStringLiteral("4"));
}

TEST_F(QueryDelete, AKindBoxNamingNoKindLeavesTheGridClearedAndTheBoxes)
{
    open();
    query();
    clickRow(1);
    // This names a kind with no table. The record is still deleted from the cheque table, but the
    // grid is blanked, and the count and total keep their values from before the deletion.
    setKind(QStringLiteral("贷记凭证"));
    confirm();
    EXPECT_EQ(keysInTable(kCheque).size(), 4);
    EXPECT_EQ(grid()->rows(), 6);
    EXPECT_EQ(header().join(QString()), QString());
    EXPECT_EQ(keys().join(QString()), QString());
    EXPECT_EQ(records(), QStringLiteral("5"));
    EXPECT_EQ(sum(), QStringLiteral("1234918.50"));
}

TEST_F(QueryDelete, ARefusedDeletionIsToldAndChangesNothing)
{
    // The SQLite trigger aborts every delete on checkinfo with its own message, which the window
    // shows after its prefix.
    dir.db().execute("CREATE TRIGGER keep_records BEFORE DELETE ON checkinfo BEGIN "
                     "SELECT RAISE(ABORT, '记录已锁定'); END");
    open();
    query();
    clickRow(2);
    confirm();
    // Two boxes appear: the question, then the failure.
    ASSERT_EQ(dir.boxes.shown().size(), 2);
    EXPECT_EQ(dir.boxes.texts()[1], QStringLiteral("删除失败：记录已锁定"));
    EXPECT_EQ(dir.boxes.shown()[1].title, kTitle);
    EXPECT_EQ(keysInTable(kCheque).size(), 5);
    EXPECT_EQ(header().last(), QStringLiteral("序号"));
    EXPECT_EQ(keys(), (QStringList{"1", "2", "3", "4", kBig}));
    EXPECT_EQ(records(), QStringLiteral("5"));
    // The query result still holds all five rows.
    EXPECT_EQ(window->result()->count(), 5);
}

TEST_F(QueryDelete, ARecordAlreadyGoneCountsAsDeleted)
{
    open();
    query();
    clickRow(4);
    // The record is removed outside the window. Deleting it again shows no error box, and the grid
    // is rebuilt without it.
    dir.db().execute("DELETE FROM checkinfo WHERE 序号 = 4");
    confirm();
    ASSERT_EQ(dir.boxes.shown().size(), 1);
    EXPECT_EQ(keys(), (QStringList{"1", "2", "3", kBig}));
    EXPECT_EQ(records(), QStringLiteral("4"));
}

} // namespace
} // namespace query_test
