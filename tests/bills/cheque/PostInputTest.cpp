// The money-input control: what its digit boxes show and the events a click
// and a double-click raise.
#include "bills/common/PostInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The boxes as one text, "." for an empty box: easy to read in a table.
QString Boxes(const PostInput& input)
{
    QString shown;
    for (const QString& box : input.boxTexts())
        shown += box.isEmpty() ? QStringLiteral(".") : box;
    return shown;
}

// One row of the table: the amount text given to setAmount and the eleven box characters it should
// show, with "." for an empty box.
struct BoxCase {
    const char* amount;
    const char* boxes; // under 亿千百十万千百十元角分
};

class PostInputBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PostInputBoxes, ShowsTheFiguresRightAlignedUnderTheirUnits)
{
    PostInput input;
    input.setAmount(QString::fromUtf8(GetParam().amount));
    EXPECT_EQ(Boxes(input), QString::fromUtf8(GetParam().boxes)) << GetParam().amount;
}

// Worked case 12.5 becomes the figures 1250, right-aligned in the last four boxes (十元角分), with ￥
// one box to their left. 12345678.9 fills ten boxes, so the mark takes the first.
INSTANTIATE_TEST_SUITE_P(Amounts, PostInputBoxes,
                         ::testing::Values(BoxCase{"1", ".......￥100"},
                                           BoxCase{"12.5", "......￥1250"},
                                           BoxCase{"12.", "......￥1200"},
                                           BoxCase{"0.05", ".......￥005"},
                                           BoxCase{".5", ".......￥050"},
                                           BoxCase{" 100500 ", "..￥10050000"},
                                           BoxCase{"12345678.9", "￥1234567890"},
                                           // more than the boxes hold, not numeric, negative: no figures
                                           BoxCase{"123456789", "..........."},
                                           BoxCase{"", "..........."},
                                           BoxCase{"12a", "..........."},
                                           BoxCase{"-5", "..........."}));

TEST(PostInput, ClearingRemovesTheFigures)
{
    PostInput input;
    // setAmount also takes a number. hasAmount is checked first so that the later expectation
    // really shows what clear does.
    input.setAmount(42.0);
    ASSERT_TRUE(input.hasAmount());
    input.clear();
    EXPECT_FALSE(input.hasAmount());
    EXPECT_EQ(Boxes(input), QStringLiteral("..........."));
}

TEST(PostInput, HasOneHeadingPerBox)
{
    EXPECT_EQ(PostInput::unitHeadings(), QStringLiteral("亿千百十万千百十元角分"));
    PostInput input;
    EXPECT_EQ(input.boxTexts().size(), PostInput::boxCount());
}

TEST(PostInput, ClickRaisesClickOnce)
{
    PostInput input;
    // 168 by 27 pixels is the twips size of KeepsItsPlaceInTwips divided by 15. The widget is
    // shown so the mouse events reach it.
    input.resize(168, 27);
    input.show();
    QSignalSpy clicks(&input, &PostInput::Click);
    QSignalSpy doubles(&input, &PostInput::DblClick);
    QTest::mouseClick(&input, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 0);
}

TEST(PostInput, DoubleClickRaisesClickThenDblClickAndNoSecondClick)
{
    PostInput input;
    input.resize(168, 27);
    input.show();
    QStringList order;
    QObject::connect(&input, &PostInput::Click, [&] { order << "Click"; });
    QObject::connect(&input, &PostInput::DblClick, [&] { order << "DblClick"; });
    // A real double-click: press, release, double-click press, release.
    QTest::mousePress(&input, Qt::LeftButton);
    QTest::mouseRelease(&input, Qt::LeftButton);
    // The double-click is built and sent by hand so that the events arrive exactly as press,
    // release, double-click press, release.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(20, 10), input.mapToGlobal(QPointF(20, 10)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&input, &dbl);
    QTest::mouseRelease(&input, Qt::LeftButton);
    // Two presses but only one Click: the double-click press raises DblClick in place of a second
    // Click.
    EXPECT_EQ(order, QStringList({"Click", "DblClick"}));

    // The next single click is a click again.
    QTest::mouseClick(&input, Qt::LeftButton);
    // A third entry, a Click, shows that no double-click state was left over.
    EXPECT_EQ(order.size(), 3);
    EXPECT_EQ(order.last(), QStringLiteral("Click"));
}

TEST(PostInput, RightButtonRaisesNothing)
{
    PostInput input;
    input.resize(168, 27);
    input.show();
    QSignalSpy clicks(&input, &PostInput::Click);
    // DblClick is not spied on here; only the absence of Click is checked.
    QTest::mouseClick(&input, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(PostInput, KeepsItsPlaceInTwips)
{
    QWidget container;
    PostInput input(&container);
    // At 15 twips per pixel, 9910 is 660.67 and lands on 661, 1635 gives 109, 2520 gives 168 and
    // 405 gives 27. leftTwips still returns 9910 rather than 661×15 = 9915, so the twips are kept
    // as given.
    input.setTwipsGeometry(9910, 1635, 2520, 405);
    EXPECT_EQ(input.leftTwips(), 9910);
    EXPECT_EQ(input.topTwips(), 1635);
    EXPECT_EQ(input.geometry(), QRect(661, 109, 168, 27));
}

} // namespace
