// The controls as previews of printed text: a box or label that grows over
// its neighbours while its text needs the room and takes its rectangle back,
// lines a fixed step apart, a text re-broken under the operator's cursor, and
// a label's characters one per box.
#include "FormsTestUtil.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

class PreviewGrowthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        picture.resize(600, 300);
        // Rows of 285 twips: a name over an account.
        name = new VbTextBox(&picture, true);
        name->setTwipsGeometry(150, 150, 1500, 270);
        account = new VbLabel(&picture);
        account->setTwipsGeometry(150, 435, 1500, 255);
        account->setCaption(QStringLiteral("1100 1020"));
        name->setGrowsToText(true);
        picture.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picture));
    }

    bool above(QWidget* upper, QWidget* lower) const
    {
        const QObjectList stack = picture.children();
        return stack.indexOf(upper) > stack.indexOf(lower);
    }

    QWidget picture;
    VbTextBox* name = nullptr;
    VbLabel* account = nullptr;
};

TEST_F(PreviewGrowthTest, ABoxReachesDownForItsSecondLineAboveTheRowBelowAndTakesItsRectangleBack)
{
    const QRect own = name->geometry();
    name->setLineStep(180); // 12 pixels from line to line
    name->setText(QStringLiteral("深圳市前海\r\n股份有限公司"));
    EXPECT_EQ(name->geometry().topLeft(), own.topLeft());
    EXPECT_EQ(name->width(), own.width());
    EXPECT_GT(name->height(), own.height());
    EXPECT_TRUE(above(name, account));
    // Its place and size in twips stay those it was given.
    EXPECT_EQ(name->topTwips(), 150);
    EXPECT_EQ(name->heightTwips(), 270);

    // The step sets how far the box reaches: twice the step, twice the reach.
    const int oneStep = name->height() - own.height();
    name->setLineStep(360);
    EXPECT_EQ(name->height() - own.height(), oneStep + 12);

    name->setText(QStringLiteral("深圳市前海"));
    EXPECT_EQ(name->geometry(), own);
}

TEST_F(PreviewGrowthTest, ABoxReachesRightForALineLongerThanItsWidthWithoutBreakingIt)
{
    const QRect own = name->geometry();
    const QString line = QStringLiteral("中国农业银行股份有限公司深圳市前海蛇口支行");
    name->setText(line);
    auto* editor = qobject_cast<QPlainTextEdit*>(name->editWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_GT(name->width(), own.width());
    EXPECT_GE(editor->viewport()->width(), QFontMetrics(name->font()).horizontalAdvance(line));
}

TEST_F(PreviewGrowthTest, ABreakMovedUnderTheCursorKeepsTheTypingWhereItWas)
{
    name->setFocusToBox();
    QTest::keyClicks(name, QStringLiteral("abcde"));
    name->setTextBreaks(QStringLiteral("abc\r\nde"));
    QTest::keyClicks(name, QStringLiteral("f"));
    EXPECT_EQ(name->text(), QStringLiteral("abc\r\ndef"));
    // The cursor in the middle stays after the same characters.
    auto* editor = qobject_cast<QPlainTextEdit*>(name->editWidget());
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(2);
    editor->setTextCursor(cursor);
    name->setTextBreaks(QStringLiteral("a\r\nbcdef"));
    QTest::keyClicks(name, QStringLiteral("x"));
    EXPECT_EQ(name->text(), QStringLiteral("a\r\nbxcdef"));
}

TEST_F(PreviewGrowthTest, ASidewaysGrowthStaysBeneathASecondLine)
{
    name->setLineStep(180);
    name->setText(QStringLiteral("深圳市前海\r\n份有限公司"));
    account->setGrowsToText(true);
    account->setCaption(QStringLiteral("4420 1580 0000 5252 8899 0000 1111"));
    ASSERT_GT(account->width(), TwipsToPixels(1500));
    EXPECT_TRUE(above(name, account));
}

TEST_F(PreviewGrowthTest, ALabelsCharactersOnePerBoxTheLastInTheLastBox)
{
    auto* number = new VbLabel(&picture);
    number->setTwipsGeometry(1500, 1500, 1800, 375); // 120 pixels: six boxes of 20
    number->setCharacterBoxes(6);
    number->setCaption(QStringLiteral("1234"));
    QList<QRectF> boxes = number->characterBoxes();
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(boxes.first(), QRectF(40, 0, 20, 25));
    EXPECT_EQ(boxes.last(), QRectF(100, 0, 20, 25));
    EXPECT_EQ(number->geometry(), QRect(100, 100, 120, 25));

    // Two characters beyond the boxes reach two boxes further left.
    number->setCaption(QStringLiteral("12345678"));
    EXPECT_EQ(number->geometry(), QRect(60, 100, 160, 25));
    boxes = number->characterBoxes();
    EXPECT_EQ(boxes.first(), QRectF(0, 0, 20, 25));
    EXPECT_EQ(boxes.last(), QRectF(140, 0, 20, 25));
    EXPECT_EQ(number->leftTwips(), 1500);
    number->setCaption(QString());
    EXPECT_EQ(number->geometry(), QRect(100, 100, 120, 25));
}

} // namespace
