// The deposit slip's amount box: the words in the right copy's capitals box,
// the figures in both copies' digit boxes, the box's maximum length, and the
// two refusals.
#include "SlipWindowFixture.h"

namespace slip_test {
namespace {

struct AmountCase {
    const char* typed;
    const char* words;
    int maxLength;
    const char* boxes; // both copies' boxes from "￥" on; nullptr: not checked
};

class SlipAmountTest : public SlipWindowTest {
protected:
    // The whole text at once, as a paste would bring it.
    void enter(const QString& text)
    {
        box("Txt_Money")->setText(QString());
        box("Txt_Money")->setMaxLength(0);
        dir.boxes.clear();
        box("Txt_Money")->setText(text);
    }
    // The words as they print, without the line break the preview shows
    // after 16 characters.
    QString words() { return box("Lbl_Money")->text().remove(kCrLf); }
    // The capitals box, the box's maximum length and both copies' digit boxes.
    void expectShown(const AmountCase& c)
    {
        EXPECT_EQ(words(), QString::fromUtf8(c.words));
        EXPECT_EQ(box("Txt_Money")->maxLength(), c.maxLength);
        if (c.boxes)
            for (PostInput* input : {window->postInputMoney(), window->postInputM()})
                EXPECT_EQ(input->boxTexts().join(QString()), QString::fromUtf8(c.boxes));
    }
};

TEST_F(SlipAmountTest, WordsFiguresAndMaximumLengthOfEachAmount)
{
    const AmountCase cases[] = {
        {"5", "伍元整", 8, "￥500"},
        {"101", "壹佰零壹元整", 8, nullptr},
        {"1010", "壹仟零壹拾元整", 8, nullptr},
        {"10005", "壹万零伍元整", 8, nullptr},
        {"100500", "壹拾万零伍佰元整", 8, nullptr},
        {"110000", "壹拾壹万元整", 8, nullptr},
        {"1000000", "壹佰万元整", 8, nullptr},
        {"1003000", "壹佰万叁仟元整", 8, nullptr},
        {"1000300", "壹佰万零叁佰元整", 8, nullptr},
        {"10001000", "壹仟万壹仟元整", 8, nullptr},
        {"10000001", "壹仟万零壹元整", 8, nullptr},
        {"10100000", "壹仟零壹拾万元整", 8, nullptr},
        {"20080808", "贰仟零捌万零捌佰零捌元整", 8, nullptr},
        {"12345678", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元整", 8, "￥1234567800"},
        {" 12 ", "壹拾贰元整", 8, "￥1200"},
        {"0.5", "伍角", 10, "￥050"},
        {"0.0", "零角", 10, nullptr},
        {"7.7", "柒元柒角", 10, nullptr},
        {"10.0", "壹拾元零角", 10, nullptr},
        {"1003000.5", "壹佰万零叁仟元伍角", 10, nullptr},
        {"0.05", "零伍分", 11, "￥005"},
        {"0.50", "伍角零分", 11, nullptr},
        {"0.55", "伍角伍分", 11, nullptr},
        {"0.00", "零零分", 11, nullptr},
        {"1.00", "壹元零零分", 11, nullptr},
        {"1.05", "壹元零伍分", 11, nullptr},
        {"1.50", "壹元伍角零分", 11, nullptr},
        {"20.02", "贰拾元零贰分", 11, nullptr},
        {"100000.01", "壹拾万元零壹分", 11, nullptr},
        {"99999999.99", "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分", 11, "￥9999999999"},
        // Leading zeros and amounts under one as the shared routine words them.
        {"0", "零元整", 8, "￥000"},
        {".5", "伍角", 10, "￥050"},
        {"007", "柒元整", 8, "￥700"},
    };
    open();
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.typed);
        enter(QString::fromUtf8(c.typed));
        EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
        expectShown(c);
    }
    // The words stay on one line; a twelve-digit amount cannot be typed.
    EXPECT_FALSE(words().contains(kCrLf));
    enter(QString());
    Type(box("Txt_Money"), QStringLiteral("12345678"));
    Type(box("Txt_Money"), QStringLiteral(".9"));
    EXPECT_EQ(box("Txt_Money")->text(), QStringLiteral("12345678"));
}

TEST_F(SlipAmountTest, TypingKeyByKeyRewritesTheWordsAtEveryChange)
{
    const AmountCase steps[] = {
        {"1", "壹元整", 8, "￥100"},
        {"2", "壹拾贰元整", 8, "￥1200"},
        {"3", "壹佰贰拾叁元整", 8, "￥12300"},
        {".", "", 10, ""}, // incomplete: the print refuses it
        {"4", "壹佰贰拾叁元肆角", 10, "￥12340"},
        {"5", "壹佰贰拾叁元肆角伍分", 11, "￥12345"},
    };
    open();
    dir.boxes.clear();
    for (const AmountCase& c : steps) {
        Type(box("Txt_Money"), QString::fromUtf8(c.typed));
        SCOPED_TRACE(box("Txt_Money")->text().toStdString());
        expectShown(c);
    }
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
}

TEST_F(SlipAmountTest, ALetterEmptiesTheBoxAndThreeDecimalsKeepIt)
{
    open();
    Type(box("Txt_Money"), QStringLiteral("12"));
    dir.boxes.clear();
    Type(box("Txt_Money"), QStringLiteral("a"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"输入金额应是数据型数据，请重输!"});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(dir.boxes.shown().first().buttons, MsgButtons::OkOnly);
    EXPECT_EQ(box("Txt_Money")->text(), QString());
    EXPECT_TRUE(box("Txt_Money")->hasFocusInBox());
    // The emptied box shows no amount, as nothing would print.
    EXPECT_EQ(words(), QString());
    EXPECT_FALSE(window->postInputMoney()->hasAmount());
    EXPECT_FALSE(window->postInputM()->hasAmount());

    Type(box("Txt_Money"), QStringLiteral("1.23"));
    dir.boxes.clear();
    Type(box("Txt_Money"), QStringLiteral("4"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"输入金额应只有两位小数，请重输!"});
    EXPECT_EQ(box("Txt_Money")->text(), QStringLiteral("1.234"));
    EXPECT_EQ(words(), QString());
    EXPECT_EQ(box("Txt_Money")->maxLength(), 11);
    // The print refuses it: neither copy's digit boxes show it.
    EXPECT_FALSE(window->postInputMoney()->hasAmount());
    EXPECT_FALSE(window->postInputM()->hasAmount());
}

} // namespace
} // namespace slip_test
