// The grid's row-source mode: one row count, body cells asked for a block at
// a time, the header row kept by the grid.
#include "FormsTestUtil.h"
#include "platform/forms/VbFlexGrid.h"

#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records one rowTexts call. Defaulted equality lets a whole list of calls be compared in one
// expectation.
struct Request {
    int first;
    int count;
    bool operator==(const Request&) const = default;
};

// Serves cells named "r<row>c<col>" from zero-based source rows. It logs each call in `asked`
// before it may throw, so a failed request is still counted.
class FakeSource : public FlexGridRowSource {
public:
    // With the default of 3 source columns and a 4-column grid, the last grid column of every
    // source row is empty.
    explicit FakeSource(int rows, int cols = 3) : rows_(rows), cols_(cols) {}
    int rowCount() const override { return rows_; }
    QList<QStringList> rowTexts(int first, int count) override
    {
        asked.append({first, count});
        if (failing)
            throw std::runtime_error("the file went away");
        QList<QStringList> out;
        // The loop stops at rows_, so a block reaching past the end returns fewer rows than were
        // asked for.
        for (int r = first; r < first + count && r < rows_; ++r) {
            QStringList row;
            for (int c = 0; c < cols_; ++c)
                row << QStringLiteral("r%1c%2").arg(r).arg(c);
            out << row;
        }
        return out;
    }
    QList<Request> asked;
    bool failing = false;

private:
    int rows_;
    int cols_;
};

class FlexGridSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(500, 300);
        grid = new VbFlexGrid(&window);
        grid->setTwipsGeometry(0, 0, 7000, 4000);
        // The header texts are set before any source is attached, so the tests can check that the
        // grid keeps them.
        grid->setCols(4);
        for (int c = 0; c < 4; ++c)
            grid->setTextMatrix(0, c, QStringLiteral("列%1").arg(c));
        // The handler records grid->row() as the click is raised, giving the row that the click
        // selected.
        QObject::connect(grid, &VbFlexGrid::Click, [this] { clicks.append(grid->row()); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void attach(int rows)
    {
        // The fixture keeps its own shared_ptr to the source so tests can still read `asked` after
        // handing the source to the grid.
        source = std::make_shared<FakeSource>(rows);
        grid->setRowSource(source);
    }
    void paint()
    {
        // repaint paints at once, and processEvents flushes any paint still queued, so requests
        // are logged before the next check.
        grid->viewport()->repaint();
        QApplication::processEvents();
    }

    QWidget window;
    VbFlexGrid* grid = nullptr;
    std::shared_ptr<FakeSource> source;
    QList<int> clicks;
};

} // namespace

// Attaching 500000 source rows gives 500001 grid rows, the extra one being the header. Nothing is
// read until the first paint. That paint asks for one 64-row block starting at source row 0, and a
// second paint asks for nothing more.
TEST_F(FlexGridSourceTest, PaintingAsksOnlyForTheBlockOnTheScreen)
{
    attach(500000);
    EXPECT_EQ(grid->rows(), 500001);
    EXPECT_EQ(grid->cols(), 4);
    EXPECT_TRUE(grid->hasRowSource());
    EXPECT_TRUE(source->asked.isEmpty()) << "nothing is read before it is shown";
    paint();
    EXPECT_EQ(source->asked, (QList<Request>{Request{0, 64}}));
    paint();
    EXPECT_EQ(source->asked.size(), 1) << "a block is kept once read";

    // After the jump to grid row 300000, any further request must still be a full 64-row block
    // starting within 100 rows before that row. The exact start is left to the rows on screen and
    // to where blocks begin.
    grid->cellRect(300000, 0); // scrolls there
    paint();
    ASSERT_GE(source->asked.size(), 2);
    for (const Request& request : source->asked.mid(1)) {
        EXPECT_EQ(request.count, 64);
        EXPECT_GE(request.first, 299900);
        EXPECT_LE(request.first, 300000);
    }
}

// Grid row r shows source row r−1. Grid row 1000 is source row 999, which lies in the block
// starting at 960 (999/64 = 15, 15×64 = 960). Only 1000−960 = 40 source rows remain there, hence
// Request{960, 40}. Grid row 1001 is past the end, so it reads empty and asks for nothing.
TEST_F(FlexGridSourceTest, CellsReadByCodeComeFromTheSourceAndTheHeaderStays)
{
    attach(1000);
    EXPECT_EQ(grid->textMatrix(0, 2), QStringLiteral("列2"));
    EXPECT_EQ(grid->textMatrix(1, 0), QStringLiteral("r0c0"));
    EXPECT_EQ(grid->textMatrix(1000, 2), QStringLiteral("r999c2"));
    EXPECT_EQ(grid->textMatrix(1000, 3), QString()) << "a short row shows empty cells";
    EXPECT_EQ(grid->textMatrix(1001, 0), QString());
    EXPECT_EQ(source->asked, (QList<Request>{Request{0, 64}, Request{960, 40}}));

    // A write into a source row is dropped and the cell keeps the source's text, while the header
    // row still takes writes.
    grid->setTextMatrix(5, 0, QStringLiteral("改"));
    EXPECT_EQ(grid->textMatrix(5, 0), QStringLiteral("r4c0")) << "source rows are not set by code";
    grid->setTextMatrix(0, 0, QStringLiteral("序号"));
    EXPECT_EQ(grid->textMatrix(0, 0), QStringLiteral("序号"));
}

// Grid row 1 + block×64 is source row block×64, so this loop reads blocks 0 through 20. Grid row
// 1280 is source row 1279, which lies in block 19 and is served without a request. Block 0 has
// been dropped and is read again.
TEST_F(FlexGridSourceTest, OnlyAFewBlocksAreKept)
{
    attach(5000);
    grid->textMatrix(1, 0);
    for (int block = 1; block <= 20; ++block)
        grid->textMatrix(1 + block * 64, 0);
    source->asked.clear();
    grid->textMatrix(20 * 64, 0); // still kept
    EXPECT_TRUE(source->asked.isEmpty());
    grid->textMatrix(1, 0);
    EXPECT_EQ(source->asked, (QList<Request>{Request{0, 64}}));
}

// setRows(3003) gives 1 header row, 3000 source rows and 2 blank rows. The request for 3005 rows
// is cut to those 3003. The source is asked once for all 3000 of its rows, not block by block.
TEST_F(FlexGridSourceTest, RowTextsAskForARunOfRowsAtOnce)
{
    attach(3000);
    grid->setRows(3003); // two blank rows below the source's
    const QList<QStringList> rows = grid->rowTexts(0, 3005);
    ASSERT_EQ(rows.size(), 3003);
    EXPECT_EQ(rows.at(0), (QStringList{"列0", "列1", "列2", "列3"}));
    EXPECT_EQ(rows.at(1), (QStringList{"r0c0", "r0c1", "r0c2", ""}));
    EXPECT_EQ(rows.at(3000).value(1), QStringLiteral("r2999c1"));
    EXPECT_EQ(rows.at(3002), (QStringList{"", "", "", ""}));
    EXPECT_EQ(source->asked, (QList<Request>{Request{0, 3000}}));
}

// clear keeps the row and column counts but drops the source and empties every cell, the header
// included. A later paint no longer reaches the old source.
TEST_F(FlexGridSourceTest, ClearDropsTheSourceAndKeepsBlankRows)
{
    attach(10);
    grid->clear();
    EXPECT_FALSE(grid->hasRowSource());
    EXPECT_EQ(grid->rows(), 11);
    EXPECT_EQ(grid->cols(), 4);
    EXPECT_EQ(grid->textMatrix(0, 0), QString());
    EXPECT_EQ(grid->textMatrix(3, 1), QString());
    paint();
    EXPECT_TRUE(source->asked.isEmpty());

    grid->setTextMatrix(3, 1, QStringLiteral("手写")); // a blank row is the grid's own again
    EXPECT_EQ(grid->textMatrix(3, 1), QStringLiteral("手写"));
}

// With a throwing source, painting still succeeds, and both single cells and rowTexts read as
// empty strings in all four columns.
TEST_F(FlexGridSourceTest, AFailingSourceShowsEmptyCells)
{
    attach(100);
    source->failing = true;
    paint();
    EXPECT_EQ(grid->textMatrix(2, 0), QString());
    EXPECT_EQ(grid->rowTexts(1, 2), (QList<QStringList>{{"", "", "", ""}, {"", "", "", ""}}));
}

// The click on grid row 150000 works because cellRect scrolls there first. A click on the header
// reports row 0. The last click leaves row 3, which shows source row 2.
TEST_F(FlexGridSourceTest, ClicksOnSourceRowsAndOnTheHeader)
{
    attach(200000);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(150000, 1).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(0, 1).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(3, 2).center());
    EXPECT_EQ(clicks, (QList<int>{150000, 0, 3}));
    EXPECT_EQ(grid->textMatrix(grid->row(), 2), QStringLiteral("r2c2"));
}

// Attaching a new source replaces the row count at once. The current row of 400 is pulled back to
// 5, the last of the 6 new rows, and that row reads from the new source.
TEST_F(FlexGridSourceTest, AnotherSourceReplacesTheRowsAtOnce)
{
    attach(500);
    grid->setRow(400);
    paint();
    attach(5);
    EXPECT_EQ(grid->rows(), 6);
    EXPECT_EQ(grid->row(), 5) << "the current row stays inside the grid";
    EXPECT_EQ(grid->textMatrix(5, 0), QStringLiteral("r4c0"));
}
