// The accounts window: seven columns keyed by the account number.
#include "masterdata/FrmAccount.h"
#include "support/QtPrinters.h"
#include "support/TempProgramDir.h"
#include "WindowDriver.h"
#include "support/DropChecks.h"
#include "support/GridGrabs.h"

#include <QScrollBar>

namespace {

// The seven text boxes, in the same order as the grid columns and kColumns. Index i of a row, a
// box and a column always mean the same field, and fill, boxes and the typed lists all rely on
// that order.
const QStringList kBoxes = {QStringLiteral("Txt_PayeeAccount"), QStringLiteral("Txt_PayeeBank"),
                            QStringLiteral("Txt_PayeeFullName"), QStringLiteral("Txt_SimpleName"),
                            QStringLiteral("Txt_ID"), QStringLiteral("Txt_PayeeAddress"),
                            QStringLiteral("Txt_Backup")};
// The payee columns in grid order, pasted into both the insert and the select. 编号 is not among
// them, so inserts leave it to the table, and it is used only for ordering.
const QString kColumns = QStringLiteral("收款人帐号, 收款人开户银行, 收款人全称, 收款人简称, 身份证, 地址, 备注");

class AccountWindowTest : public ::testing::Test {
protected:
    // Each test starts from an empty payee table, so only the rows the test itself inserts are
    // compared.
    void SetUp() override { program.db().execute(QStringLiteral("delete from payee")); }

    // One payee row; the texts in grid-column order.
    void insert(const QStringList& cells)
    {
        // A null QString becomes a Null value, while an empty but non-null text such as
        // QStringLiteral("") is stored as an empty text. The empty-account test uses the latter.
        QVariantList values;
        for (const QString& c : cells)
            values << (c.isNull() ? QVariant() : QVariant(c));
        program.db().execute(QStringLiteral("insert into payee (%1) values (?, ?, ?, ?, ?, ?, ?)").arg(kColumns), values);
    }
    QList<QStringList> stored()
    {
        // Rows come back in 编号 order, which the tests expect to follow insertion order. Comparing
        // them with gridRows therefore also checks the order of the grid.
        return Rows(program.db(), QStringLiteral("select %1 from payee order by 编号").arg(kColumns));
    }
    QList<QStringList> gridRows() const
    {
        QList<QStringList> out;
        // Row 0 is the header, so data rows start at 1 and there are rows() - 1 of them.
        for (int r = 1; r < window->grid()->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < 7; ++c)
                row << window->grid()->textMatrix(r, c);
            out << row;
        }
        return out;
    }
    void open()
    {
        window = std::make_unique<FrmAccount>();
        ShowWindow(*window);
        // Messages raised while the window loads are cleared, so each test sees only the messages
        // its own clicks cause.
        program.boxes.clear();
    }
    void fill(const QStringList& texts)
    {
        for (int i = 0; i < 7; ++i)
            window->control<VbTextBox>(kBoxes.at(i))->setText(texts.at(i));
    }
    QStringList boxes() const
    {
        QStringList out;
        for (const QString& name : kBoxes)
            out << BoxText(*window, name);
        return out;
    }

    TempProgramDir program;
    std::unique_ptr<FrmAccount> window;
};

const QStringList kRowA = {QStringLiteral("6222-01"), QStringLiteral("工商银行"), QStringLiteral("甲公司"),
                           QStringLiteral("甲"), QStringLiteral("110101"), QStringLiteral("北京"), QStringLiteral("老客户")};
// Row B has no ID and no note; both are inserted as Null.
const QStringList kRowB = {QStringLiteral("6222-02"), QStringLiteral("农业银行"), QStringLiteral("乙公司"),
                           QStringLiteral("乙"), QString(), QStringLiteral("上海"), QString()};

TEST_F(AccountWindowTest, LoadShowsSevenColumnsUnderTheirHeaders)
{
    insert(kRowA);
    insert(kRowB);
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("帐号管理"));
    QStringList header;
    for (int c = 0; c < 7; ++c)
        header << window->grid()->textMatrix(0, c);
    EXPECT_EQ(header, (QStringList{QStringLiteral("收/付款人帐号"), QStringLiteral("收款人开户银行"),
                                   QStringLiteral("收款人全称"), QStringLiteral("收款人简称"), QStringLiteral("身份证"),
                                   QStringLiteral("地址"), QStringLiteral("备注")}));
    EXPECT_EQ(gridRows(), stored());
    EXPECT_EQ(gridRows().at(1).at(4), QString()); // Null shows as an empty cell
    // KeyValueList holds the account of each data row, in grid order.
    EXPECT_EQ(window->KeyValueList(), (QStringList{QStringLiteral("6222-01"), QStringLiteral("6222-02")}));
}

TEST_F(AccountWindowTest, RowClickFillsTheSevenBoxesAndAddEmptiesThem)
{
    insert(kRowA);
    insert(kRowB);
    open();
    ClickGridRow(window->grid(), 1);
    EXPECT_EQ(boxes(), kRowA);
    // A click on the header row is refused with a message, and the boxes keep what the last
    // data-row click put in them.
    ClickGridRow(window->grid(), 0);
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("没有记录！")});
    EXPECT_EQ(boxes(), kRowA);
    // Add empties all seven boxes.
    ClickButton(*window, QStringLiteral("Btn_Add"));
    EXPECT_EQ(boxes(), QStringList(7, QString()));
}

TEST_F(AccountWindowTest, NewAccountIsAddedWithAccountAndBankTrimmed)
{
    insert(kRowA);
    open();
    ClickButton(*window, QStringLiteral("Btn_Add"));
    const QStringList typed = {QStringLiteral(" 7000 "), QStringLiteral(" 建设银行 "), QStringLiteral(" 丙公司 "),
                               QStringLiteral(" 丙"), QStringLiteral("3201 "), QStringLiteral(" 南京 "), QStringLiteral(" 备注 ")};
    for (int i = 0; i < 7; ++i)
        TypeText(*window, kBoxes.at(i), typed.at(i));
    // Command1 is the save button. For an account not yet listed it asks the add question, then
    // reports success.
    ClickButton(*window, QStringLiteral("Command1"));

    ASSERT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否增加 7000 记录？"), QStringLiteral("数据保存成功！")}));
    EXPECT_EQ(program.boxes.shown().constFirst().icon, MsgIcon::Question);
    EXPECT_EQ(program.boxes.shown().constFirst().title, QStringLiteral("澄川票据打印"));
    // Only the account and the bank are trimmed before storing. The other five keep their blanks,
    // and the boxes keep exactly what was typed.
    const QStringList added = {QStringLiteral("7000"), QStringLiteral("建设银行"), QStringLiteral(" 丙公司 "),
                               QStringLiteral(" 丙"), QStringLiteral("3201 "), QStringLiteral(" 南京 "), QStringLiteral(" 备注 ")};
    EXPECT_EQ(stored(), (QList<QStringList>{kRowA, added}));
    EXPECT_EQ(gridRows(), stored());
    EXPECT_EQ(window->KeyValueList().last(), QStringLiteral("7000"));
    EXPECT_EQ(boxes(), typed);
}

TEST_F(AccountWindowTest, ChangeRewritesEveryRowOfTheAccountButNotTheAccount)
{
    // Two rows share account 6222-01, with row B between them.
    insert(kRowA);
    insert(kRowB);
    insert(QStringList{QStringLiteral("6222-01"), QStringLiteral("旧银行"), QStringLiteral("旧名"), QString(),
                       QString(), QString(), QString()});
    open();
    // The boxes are filled directly, with no row click, yet saving asks the change question, so
    // save finds the existing account from the box text alone.
    fill({QStringLiteral("6222-01"), QStringLiteral(" 交通银行 "), QStringLiteral(" 新名 "), QString(),
          QStringLiteral("X1"), QString(), QStringLiteral("改过")});
    ClickButton(*window, QStringLiteral("Command1"));

    // One success message for each row with the account: two here.
    ASSERT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否修改6222-01这条记录？"), QStringLiteral("数据保存成功！"),
                                                  QStringLiteral("数据保存成功！")}));
    const QStringList changed = {QStringLiteral("6222-01"), QStringLiteral("交通银行"), QStringLiteral(" 新名 "), QString(),
                                 QStringLiteral("X1"), QString(), QStringLiteral("改过")};
    // Both 6222-01 rows take the new texts and row B is untouched. QString compares a null and an
    // empty text as equal, so the empty cells match whether they are stored as Null or as empty
    // text.
    EXPECT_EQ(stored(), (QList<QStringList>{changed, kRowB, changed}));
    EXPECT_EQ(gridRows(), stored());
    EXPECT_EQ(window->KeyValueList().size(), 3);
}

TEST_F(AccountWindowTest, ClickThenSaveStoresTheRowUnchanged)
{
    insert(kRowA);
    insert(kRowB);
    open();
    // Row 2 is row B. Saving it right after the click asks the change question and stores the same
    // texts back.
    ClickGridRow(window->grid(), 2);
    ClickButton(*window, QStringLiteral("Command1"));
    EXPECT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否修改6222-02这条记录？"), QStringLiteral("数据保存成功！")}));
    EXPECT_EQ(stored(), (QList<QStringList>{kRowA, {kRowB.at(0), kRowB.at(1), kRowB.at(2), kRowB.at(3), QString(),
                                                    kRowB.at(5), QString()}}));
}

// Text dragged onto a box of the window is not taken: each box keeps the
// row's text and raises no Change, and saving stores the row unchanged.
TEST_F(AccountWindowTest, ABoxTakesNoDroppedTextAndSaveStoresTheRowUnchanged)
{
    insert(kRowA);
    insert(kRowB);
    open();
    ClickGridRow(window->grid(), 1);
    ASSERT_EQ(boxes(), kRowA);
    for (const QString& name : kBoxes)
        ExpectDropRefused(window->control<VbTextBox>(name), kRowB.at(2));
    EXPECT_EQ(boxes(), kRowA);
    ClickButton(*window, QStringLiteral("Command1"));
    EXPECT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否修改6222-01这条记录？"), QStringLiteral("数据保存成功！")}));
    EXPECT_EQ(stored(), (QList<QStringList>{kRowA, kRowB}));
}

TEST_F(AccountWindowTest, EmptyAccountIsRefusedOnSaveButNotOnDelete)
{
    insert(kRowA);
    // A row of seven empty, non-null texts: its account is empty but not Null.
    insert(QStringList(7, QStringLiteral("")));
    open();
    // Row 2 is the empty row, and clicking it fills every box with empty text.
    ClickGridRow(window->grid(), 2);
    EXPECT_EQ(boxes(), QStringList(7, QString()));
    ClickButton(*window, QStringLiteral("Command1"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("帐号不能为空！")});
    EXPECT_EQ(stored().size(), 2);

    program.boxes.clear();
    // Delete works on an empty account. The question shows it as nothing between two blanks, and
    // once confirmed the empty row is removed.
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("是否删除  记录？")});
    EXPECT_EQ(stored(), QList<QStringList>{kRowA});
    EXPECT_EQ(gridRows(), stored());
}

TEST_F(AccountWindowTest, DeleteRemovesEveryRowOfTheAccount)
{
    insert(kRowA);
    insert(kRowB);
    // Row A is inserted twice, so one delete must remove both rows with that account.
    insert(kRowA);
    open();
    window->control<VbTextBox>(QStringLiteral("Txt_PayeeAccount"))->setText(QStringLiteral("6222-01"));
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("是否删除 6222-01 记录？")});
    EXPECT_EQ(stored(), QList<QStringList>{kRowB});
    // Only row B is left, plus the header.
    EXPECT_EQ(window->grid()->rows(), 2);
    EXPECT_EQ(gridRows(), stored());
    EXPECT_EQ(window->KeyValueList(), QStringList{QStringLiteral("6222-02")});

    program.boxes.clear();
    // The box still holds the deleted account. A second delete still asks the question, then
    // reports that no matching row exists.
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    EXPECT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否删除 6222-01 记录？"),
                                                  QStringLiteral("数据库中没有相应的记录！")}));

    program.boxes.clear();
    window->control<VbTextBox>(QStringLiteral("Txt_PayeeAccount"))->setText(QStringLiteral("6222-02"));
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    // Deleting the last data row leaves the header alone, and its column texts remain.
    EXPECT_EQ(window->grid()->rows(), 1);
    EXPECT_EQ(window->grid()->textMatrix(0, 6), QStringLiteral("备注"));
    program.boxes.clear();
    // With no data rows, delete is refused before any question is asked.
    ClickButton(*window, QStringLiteral("Btn_Delete"));
    EXPECT_EQ(program.boxes.texts(), QStringList{QStringLiteral("数据库中没有记录，不能删！")});
}

TEST_F(AccountWindowTest, AnAccountWithAHyphenSavedAgainIsAChange)
{
    open();
    // The first save adds 100-200. The second save of the same text must find that row and ask the
    // change question, and the table still holds one row.
    fill({QStringLiteral("100-200"), QString(), QString(), QString(), QString(), QString(), QString()});
    ClickButton(*window, QStringLiteral("Command1"));
    program.boxes.clear();
    ClickButton(*window, QStringLiteral("Command1"));
    EXPECT_EQ(program.boxes.texts(), (QStringList{QStringLiteral("是否修改100-200这条记录？"), QStringLiteral("数据保存成功！")}));
    EXPECT_EQ(stored().size(), 1);
}

TEST_F(AccountWindowTest, TheHeaderRowStaysWhileTheListScrollsToItsEnd)
{
    // Sixty rows with long names, enough to make the grid scroll. The accounts are zero-padded to
    // three digits, 6222-000 to 6222-059.
    for (int i = 0; i < 60; ++i)
        insert({QStringLiteral("6222-%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("工商银行"),
                QStringLiteral("深圳市前海微众创新科技股份有限公司%1").arg(i), QStringLiteral("微众"), QString(),
                QStringLiteral("深圳"), QString()});
    open();
    VbFlexGrid* grid = window->grid();
    grid->setFocus();
    // The header row is grabbed as an image, with the top-left cell's rect taken before scrolling.
    // Ctrl+End moves to the last data row, 60, and the header grabbed again must have the same
    // pixels.
    const QRect corner = grid->cellRect(0, 0);
    const QImage header = GrabHeaderRow(grid, corner);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->row(), 60);
    ASSERT_GT(grid->verticalScrollBar()->value(), 0);
    EXPECT_EQ(GrabHeaderRow(grid, corner), header);
}

} // namespace
