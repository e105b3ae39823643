#include "platform/forms/VbFlexGrid.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class FlexGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        grid = new VbFlexGrid(&window);
        grid->setTwipsGeometry(0, 0, 6000, 3000);
        grid->setCols(2);
        grid->setRows(3);
        grid->setTextMatrix(0, 0, QStringLiteral("用户名"));
        grid->setTextMatrix(0, 1, QStringLiteral("用户密码"));
        grid->setTextMatrix(1, 0, QStringLiteral("admin"));
        grid->setTextMatrix(2, 0, QStringLiteral("张三"));
        QObject::connect(grid, &VbFlexGrid::Click, [this] { rowsInClick.append(grid->row()); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void clickRow(int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, 1).center());
    }

    QWidget window;
    VbFlexGrid* grid = nullptr;
    QList<int> rowsInClick;
};

} // namespace

TEST_F(FlexGridTest, ClickOnTheHeaderRowIsAClickOnRowZero)
{
    clickRow(2);
    clickRow(0);
    clickRow(1);
    EXPECT_EQ(rowsInClick, (QList<int>{2, 0, 1}));

    grid->setRows(1); // header only, as an empty list leaves it
    rowsInClick.clear();
    clickRow(0);
    EXPECT_EQ(rowsInClick, QList<int>{0});
    EXPECT_EQ(grid->textMatrix(0, 1), QStringLiteral("用户密码"));
}

TEST_F(FlexGridTest, CellsTextsAndClear)
{
    EXPECT_EQ(grid->textMatrix(2, 0), QStringLiteral("张三"));
    EXPECT_EQ(grid->textMatrix(5, 5), QString());
    grid->setTextMatrix(5, 5, QStringLiteral("x")); // outside: ignored
    EXPECT_EQ(grid->rows(), 3);

    grid->setRow(2);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_TRUE(rowsInClick.isEmpty()); // code raises no Click

    grid->clear();
    EXPECT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->cols(), 2);
    EXPECT_EQ(grid->textMatrix(0, 0), QString());
    EXPECT_EQ(grid->textMatrix(2, 0), QString());

    grid->setColWidthTwips(0, 1500);
    EXPECT_EQ(grid->columnWidth(0), 100);
    grid->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // One alignment per column, for its header cell too.
    EXPECT_EQ(grid->colAlignment(1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(grid->colAlignment(0), Qt::AlignLeft | Qt::AlignVCenter);
}

// The header row and a fixed column keep their places while the body scrolls
// beneath and beside them; a key that reaches them brings the body back.
TEST_F(FlexGridTest, TheBodyScrollsBesideTheFixedRowAndColumn)
{
    grid->setRows(200);
    grid->setCols(10);
    grid->setFixedCols(1);
    const QRect corner = grid->cellRect(0, 0);
    EXPECT_EQ(corner.topLeft(), QPoint(0, 0));

    const QRect far = grid->cellRect(150, 9); // scrolls there
    EXPECT_EQ(grid->cellRect(0, 0), corner);
    EXPECT_EQ(grid->cellRect(0, 9).top(), 0) << "the header cell of the scrolled column";
    EXPECT_EQ(grid->cellRect(150, 0).left(), 0) << "the fixed cell of the scrolled row";
    EXPECT_EQ(grid->cellRect(150, 0).top(), far.top());
    EXPECT_GE(far.top(), corner.height());
    EXPECT_GE(far.left(), corner.width());
    EXPECT_LE(far.right(), grid->viewport()->width());

    // A click in the fixed column while scrolled picks the row drawn there.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(corner.center().x(), far.center().y()));
    EXPECT_EQ(rowsInClick, QList<int>{150});

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Home);
    EXPECT_EQ(grid->row(), 0);
    EXPECT_EQ(grid->cellRect(1, 1).top(), corner.height()) << "Home shows the first body row under the header";
}
