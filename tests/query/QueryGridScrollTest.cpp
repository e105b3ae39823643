// The result grid of a long query keeps its header row and its first column
// on the screen while the operator pages down and scrolls sideways.
#include "QueryWindowFixture.h"
#include "support/GridGrabs.h"

#include <QScrollBar>

namespace query_test {
namespace {

class QueryGridScroll : public QueryWindowTest {
protected:
    QueryGridScroll()
    {
        DbTransaction transaction(dir.db());
        for (int i = 0; i < 120; ++i)
            dir.db().execute("INSERT INTO checkinfo (开户银行, 号码, 日期, 金额, 操作员) VALUES (?, ?, ?, ?, ?)",
                             {QStringLiteral("招商银行%1").arg(i), QString::number(30000 + i), QStringLiteral("20240307"),
                              100.0 + i, QStringLiteral("admin")});
        transaction.commit();
    }
};

TEST_F(QueryGridScroll, CtrlEndAndScrollingRightKeepTheHeaderRowAndTheFirstColumn)
{
    open();
    query();
    ASSERT_EQ(window->resultCount(), 125);
    VbFlexGrid* g = grid();
    g->setFocus();
    const QRect corner = g->cellRect(0, 0);
    const QImage header = GrabHeaderRow(g, corner);

    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g->row(), 125);
    ASSERT_GT(g->verticalScrollBar()->value(), 0) << "the body scrolled";
    EXPECT_EQ(GrabHeaderRow(g, corner), header) << "开户银行 … 序号 stay on the screen";

    const QImage firstColumn = GrabFirstColumn(g, corner);
    for (int c = 1; c < g->cols(); ++c)
        QTest::keyClick(g, Qt::Key_Right);
    ASSERT_GT(g->horizontalScrollBar()->value(), 0) << "the body scrolled sideways";
    EXPECT_EQ(GrabFirstColumn(g, corner), firstColumn) << "column 0 stays on the screen";
    EXPECT_EQ(GrabHeaderRow(g, corner).copy(corner), header.copy(corner));
    EXPECT_NE(GrabHeaderRow(g, corner), header) << "the header row's other names scrolled with the body";

    // A click on the header row while scrolled is a click on row 0; one on
    // the first body line is on the row drawn there.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, corner.center());
    EXPECT_EQ(g->row(), 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, corner.center() + QPoint(0, corner.height()));
    EXPECT_EQ(g->row(), 1 + g->verticalScrollBar()->value());
    EXPECT_GT(g->row(), 1);
}

} // namespace
} // namespace query_test
