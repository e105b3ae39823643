// The deposit slip's entry: the drawer and payee look-ups over the account
// book, typed names wrapped at each copy's characters per line, the bill
// kind, the slip variant, saving a typed drawer or payee, the right copy's
// boxes copied into the left copy, and the print button's focus.
#include "SlipWindowFixture.h"

namespace slip_test {
namespace {

class SlipEntryTest : public SlipWindowTest {
protected:
    SlipEntryTest()
    {
        addPayee("甲公司", "A1", "甲银行一");
        addPayee("甲公司", "A2", "甲银行二");
        addPayee("甲公司", "A3", "甲银行三");
        addPayee("O'Neil公司", "Q1", "奥尼尔银行");
    }
    QString text(const char* name) { return box(name)->text(); }
    QString caption(const char* name) { return label(name)->caption(); }
    int payeeRows() { return dir.db().query("SELECT count(*) FROM payee").first().value(0).toInt(); }
};

// Both sides do the same with their own controls.
struct Side {
    const char* names;
    const char* accounts;
    const char* rightName;
    const char* leftName;
    const char* rightAccount;
    const char* leftAccount;
    const char* rightBank;
    const char* leftBank;
    const char* saveButton;
    const char* emptyMessage;
    const char* leftPerLine;
    const char* rightPerLine;
};
const Side kSides[] = {
    {"Cmb_RemitterFullName", "Cmb_RemitterAccount", "Txt_RemitterFullName", "Txt_RemitterFN", "Lbl_RemitterAccount",
     "Lbl_RemitterA", "Txt_RemitterBank", "Txt_RemitterB", "Cmd_Payee", "出票人全称不能为空，请重输！",
     "左联出票人全称每行字数", "右联出票人全称每行字数"},
    {"Cmb_CheckTakerFullName", "Cmb_CheckTakerAccount", "Txt_CheckTakerFullName", "Txt_CheckTakerFN",
     "Lbl_CheckTakerAccount", "Lbl_CheckTakerA", "Txt_CheckTakerBank", "Txt_CheckTakerB", "Cmd_Taker",
     "收款人全称不能为空，请重输！", "左联收款人全称每行字数", "右联收款人全称每行字数"},
};

TEST_F(SlipEntryTest, PickingANameListsItsAccountsAndShowsTheFirstWithItsBank)
{
    open();
    for (const Side& s : kSides) {
        SCOPED_TRACE(s.names);
        Pick(combo(s.names), QStringLiteral("甲公司"));
        EXPECT_EQ(listOf(combo(s.accounts)), (QStringList{"A1", "A2", "A3"}));
        EXPECT_EQ(combo(s.accounts)->text(), QStringLiteral("A1"));
        EXPECT_EQ(caption(s.rightAccount), QStringLiteral("A1"));
        EXPECT_EQ(caption(s.leftAccount), QStringLiteral("A1"));
        EXPECT_EQ(text(s.rightBank), QStringLiteral("甲银行一"));
        EXPECT_EQ(text(s.leftBank), QStringLiteral("甲银行一"));
        EXPECT_EQ(text(s.rightName), QStringLiteral("甲公司"));
        EXPECT_EQ(text(s.leftName), QStringLiteral("甲公司"));

        Pick(combo(s.accounts), QStringLiteral("A2"));
        EXPECT_EQ(text(s.rightBank), QStringLiteral("甲银行二"));
        EXPECT_EQ(text(s.leftBank), QStringLiteral("甲银行二"));
        EXPECT_EQ(caption(s.rightAccount), QStringLiteral("A2"));
        EXPECT_EQ(caption(s.leftAccount), QStringLiteral("A2"));

        Pick(combo(s.names), QStringLiteral("甲公司"));
        EXPECT_EQ(caption(s.leftAccount), QStringLiteral("A1"));
        EXPECT_EQ(text(s.rightBank), QStringLiteral("甲银行一"));
    }
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
}

TEST_F(SlipEntryTest, ANameWithAQuoteIsLookedUpLikeAnyOther)
{
    open();
    Pick(combo("Cmb_RemitterFullName"), QStringLiteral("O'Neil公司"));
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(caption("Lbl_RemitterAccount"), QStringLiteral("Q1"));
    EXPECT_EQ(text("Txt_RemitterBank"), QStringLiteral("奥尼尔银行"));
}

TEST_F(SlipEntryTest, ANameWithoutAccountsEmptiesTheAccountsAndKeepsTheBank)
{
    dir.db().execute("INSERT INTO payee (收款人全称) VALUES ('丙公司')"); // no account, no bank
    open();
    Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("甲公司"));
    Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("丙公司"));
    EXPECT_EQ(listOf(combo("Cmb_CheckTakerAccount")), QStringList{""});
    EXPECT_EQ(combo("Cmb_CheckTakerAccount")->text(), QString());
    EXPECT_EQ(caption("Lbl_CheckTakerAccount"), QString());
    EXPECT_EQ(caption("Lbl_CheckTakerA"), QString());
    // No row holds that name with an empty account: the banks stay.
    EXPECT_EQ(text("Txt_CheckTakerBank"), QStringLiteral("甲银行一"));
    EXPECT_EQ(text("Txt_CheckTakerB"), QStringLiteral("甲银行一"));
    EXPECT_EQ(text("Txt_CheckTakerFullName"), QStringLiteral("丙公司"));

    // A listed name whose rows are gone: no accounts, both labels emptied.
    Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("甲公司"));
    dir.db().execute("DELETE FROM payee WHERE 收款人全称 = '甲公司'");
    Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("甲公司"));
    EXPECT_EQ(combo("Cmb_CheckTakerAccount")->listCount(), 0);
    EXPECT_EQ(caption("Lbl_CheckTakerAccount"), QString());
    EXPECT_EQ(caption("Lbl_CheckTakerA"), QString());
    EXPECT_EQ(text("Txt_CheckTakerBank"), QStringLiteral("甲银行一"));
    EXPECT_EQ(text("Txt_CheckTakerFN"), QStringLiteral("甲公司"));
}

TEST_F(SlipEntryTest, ATypedNameIsWrappedAtEachCopysCharactersPerLine)
{
    const QString name15 = QStringLiteral("北京市朝阳区建国路八十八号甲座");
    const QString name30 = name15 + name15;
    open();
    for (const Side& s : kSides) {
        SCOPED_TRACE(s.names);
        auto* names = combo(s.names);
        Type(names, name15);
        EXPECT_EQ(text(s.rightName), name15.left(12) + kCrLf + name15.mid(12));
        EXPECT_EQ(text(s.leftName), name15.left(12) + kCrLf + name15.mid(12));
        Erase(names);
        EXPECT_EQ(text(s.rightName), QString());
        EXPECT_EQ(text(s.leftName), QString());
        Type(names, name30);
        EXPECT_EQ(text(s.rightName), name30.left(12) + kCrLf + name30.mid(12)); // split once
        Erase(names);
        Type(names, name15.left(12));
        EXPECT_EQ(text(s.rightName), name15.left(12));

        // A count changed in the template is read at the next change.
        setCurrent(QString::fromUtf8(s.leftPerLine), 8);
        Erase(names);
        Type(names, name15.left(10));
        EXPECT_EQ(text(s.leftName), name15.left(8) + kCrLf + name15.mid(8, 2));
        EXPECT_EQ(text(s.rightName), name15.left(10));
        setCurrent(QString::fromUtf8(s.leftPerLine), 12);

        // A typed name keeps the previous pick's accounts and banks.
        Pick(names, QStringLiteral("甲公司"));
        Erase(names);
        Type(names, QStringLiteral("丁公司"));
        EXPECT_EQ(listOf(combo(s.accounts)), (QStringList{"A1", "A2", "A3"}));
        EXPECT_EQ(text(s.rightBank), QStringLiteral("甲银行一"));
        // Then an account of that list finds no bank for the typed name.
        Pick(combo(s.accounts), QStringLiteral("A3"));
        EXPECT_EQ(text(s.rightBank), QStringLiteral("甲银行一"));
        EXPECT_EQ(caption(s.rightAccount), QStringLiteral("A3"));
    }
}

TEST_F(SlipEntryTest, TypedAccountsAndBillKindsShowInBothCopies)
{
    dir.db().execute("INSERT INTO BillClass (票据种类) VALUES ('转账支票')");
    open();
    Type(combo("Cmb_RemitterAccount"), QStringLiteral("6222"));
    EXPECT_EQ(caption("Lbl_RemitterAccount"), QStringLiteral("6222"));
    EXPECT_EQ(caption("Lbl_RemitterA"), QStringLiteral("6222"));
    EXPECT_EQ(text("Txt_RemitterBank"), QString());
    Type(combo("Cmb_BillClass"), QStringLiteral("本票"));
    EXPECT_EQ(caption("Lbl_BillClass"), QStringLiteral("本票"));
    EXPECT_EQ(text("Txt_BillC"), QStringLiteral("本票"));
    Pick(combo("Cmb_BillClass"), QStringLiteral("转账支票"));
    EXPECT_EQ(caption("Lbl_BillClass"), QStringLiteral("转账支票"));
    EXPECT_EQ(text("Txt_BillC"), QStringLiteral("转账支票"));
}

TEST_F(SlipEntryTest, TheVariantButtonShowsAndCoversTheLeftCopy)
{
    open();
    Type(combo("Cmb_RemitterFullName"), QStringLiteral("戊公司"));
    Type(box("Txt_Sheet"), QStringLiteral("2"));
    struct State {
        bool variantTwo;
        const char* title;
        QColor colour;
        const char* button;
    };
    const State states[] = {
        {true, "通用二", QColor(0, 0, 255), "通用一"},
        {false, "通用一", QColor(255, 0, 0), "通用二"},
        {true, "通用二", QColor(0, 0, 255), "通用一"},
    };
    for (const State& st : states) {
        Click(button("Cmd_Common1"));
        EXPECT_EQ(window->slipVariant(), st.variantTwo);
        EXPECT_EQ(label("Lbl_Title")->caption(), QString::fromUtf8(st.title));
        EXPECT_EQ(label("Lbl_Title")->palette().color(QPalette::WindowText), st.colour);
        EXPECT_EQ(button("Cmd_Common1")->caption(), QString::fromUtf8(st.button));
        EXPECT_EQ(widget("Lal_common2")->isVisible(), !st.variantTwo);
        for (const QString& name : FrmReckoning::switchedLeftCopyControls())
            EXPECT_EQ(widget(name)->isVisible(), st.variantTwo) << name.toStdString();
        EXPECT_TRUE(widget("Lbl_RemitterA")->isVisible());
        EXPECT_TRUE(widget("Lbl_CheckTakerA")->isVisible());
    }
    // What was entered in 通用一 shows at once.
    EXPECT_EQ(text("Txt_RemitterFN"), QStringLiteral("戊公司"));
    EXPECT_EQ(text("Tx_Sheet"), QStringLiteral("2"));
}

// The cover lies over the left copy: a click on it closes nothing, and the
// left copy's account labels lie above it.
TEST_F(SlipEntryTest, TheCoverTakesNoPartInTheAdjuster)
{
    open();
    Pick(combo("Cmb_Position"), QStringLiteral("右联备注"));
    Pick(combo("Cmb_Position"), QStringLiteral("进帐单整体位置调整"));
    auto* cover = label("Lal_common2");
    QTest::mouseClick(cover, Qt::LeftButton, {}, QPoint(cover->width() / 2, cover->height() - 4));
    EXPECT_TRUE(box("Txt_up")->isEnabled());
    EXPECT_TRUE(box("Txt_WUp")->isEnabled());
    EXPECT_FALSE(window->picReckoning()->lines().isEmpty());
    const QWidget* account = widget("Lbl_RemitterA");
    const QPoint inAccount = account->mapTo(window->picReckoning(), account->rect().center());
    EXPECT_EQ(window->picReckoning()->childAt(inAccount), account);
}

TEST_F(SlipEntryTest, SavingStoresTheRightCopysPartyOnce)
{
    open();
    for (const Side& s : kSides) {
        SCOPED_TRACE(s.saveButton);
        dir.boxes.clear();
        Click(button(s.saveButton));
        EXPECT_EQ(dir.boxes.texts(), QStringList{QString::fromUtf8(s.emptyMessage)});
    }

    // A typed drawer longer than a line: stored without its line break,
    // with the bank typed into the right copy, once.
    const QString name = QStringLiteral("  北京市朝阳区建国路八十八号甲座 ");
    Type(combo("Cmb_RemitterFullName"), name);
    Type(combo("Cmb_RemitterAccount"), QStringLiteral(" 1100 2200 "));
    Type(box("Txt_RemitterBank"), QStringLiteral("中国银行北京分行"));
    dir.boxes.clear();
    Click(button("Cmd_Payee"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"数据保存成功！"});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    const auto rows = dir.db().query("SELECT 收款人帐号, 收款人开户银行, 收款人简称, 地址, 身份证, 备注 FROM payee "
                                     "WHERE 收款人全称 = ?",
                                     {name.trimmed()});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (QVariantList{"1100 2200", "中国银行北京分行", "", "", "", ""}));
    EXPECT_EQ(listOf(combo("Cmb_RemitterFullName")).last(), name.trimmed());
    EXPECT_EQ(listOf(combo("Cmb_RemitterAccount")).last(), QStringLiteral("1100 2200"));
    // The payee's lists are not touched.
    EXPECT_FALSE(listOf(combo("Cmb_CheckTakerFullName")).contains(name.trimmed()));

    // The same party again, by either button: the book holds it already.
    const int before = payeeRows();
    for (const char* saving : {"Cmd_Payee", "Cmd_Taker"}) {
        if (QString::fromLatin1(saving) == QLatin1String("Cmd_Taker")) {
            Type(combo("Cmb_CheckTakerFullName"), name);
        }
        dir.boxes.clear();
        Click(button(saving));
        EXPECT_EQ(dir.boxes.texts(), QStringList{"数据已存在，不能再保存！"}) << saving;
    }
    EXPECT_EQ(payeeRows(), before);

    // A picked name comes from the book and is refused too.
    Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("O'Neil公司"));
    dir.boxes.clear();
    Click(button("Cmd_Taker"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"数据已存在，不能再保存！"});
}

TEST_F(SlipEntryTest, TheRightCopysBoxesAreCopiedIntoTheLeftCopy)
{
    open();
    struct Case {
        const char* right;
        const char* left;
        bool numeric;
    };
    const Case cases[] = {
        {"Txt_Year", "Lbl_Year", true},         {"Txt_Month", "Lbl_Month", true},
        {"Txt_Day", "Lbl_Day", true},           {"Txt_Sheet", "Tx_Sheet", true},
        {"Txt_CheckCode", "Txt_CheckC", false}, {"Txt_RemitterBank", "Txt_RemitterB", false},
        {"Txt_CheckTakerBank", "Txt_CheckTakerB", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        Erase(box(c.right));
        EXPECT_EQ(text(c.left), QString());
        dir.boxes.clear();
        Type(box(c.right), QStringLiteral("20x"));
        if (c.numeric) {
            // 2 and 20 are copied; at 20x the box keeps its text and the focus.
            EXPECT_EQ(dir.boxes.texts(), QStringList{"输入的年份必须是数据型数据，请重输!"});
            EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
            EXPECT_EQ(text(c.right), QStringLiteral("20x"));
            EXPECT_EQ(text(c.left), QStringLiteral("20"));
            EXPECT_TRUE(box(c.right)->hasFocusInBox());
        } else {
            EXPECT_TRUE(dir.boxes.texts().isEmpty());
            EXPECT_EQ(text(c.left), QStringLiteral("20x"));
        }
    }
    // No range is checked: a month of 13, a count of -1.
    Erase(box("Txt_Month"));
    Type(box("Txt_Month"), QStringLiteral("13"));
    EXPECT_EQ(text("Lbl_Month"), QStringLiteral("13"));
    Erase(box("Txt_Sheet"));
    Type(box("Txt_Sheet"), QStringLiteral("-1"));
    EXPECT_EQ(text("Tx_Sheet"), QStringLiteral("-1"));
    // A bank travels to the left copy; nothing goes back the other way. Each
    // copy shows it as it prints it: a line break of its own is no break on
    // the paper.
    box("Txt_RemitterBank")->setText(QStringLiteral("中国银行") + kCrLf + QStringLiteral("北京分行"));
    EXPECT_EQ(text("Txt_RemitterBank"), QStringLiteral("中国银行北京分行"));
    EXPECT_EQ(text("Txt_RemitterB"), QStringLiteral("中国银行北京分行"));
    box("Txt_RemitterB")->setText(QStringLiteral("左联"));
    EXPECT_EQ(text("Txt_RemitterBank"), QStringLiteral("中国银行北京分行"));
}

TEST_F(SlipEntryTest, ThePointerOverThePrintButtonGivesItTheFocusAndKeepsTheTyping)
{
    open();
    box("Txt_Money")->setFocusToBox();
    Type(box("Txt_Money"), QStringLiteral("12"));
    QTest::mouseMove(button("Img_Print"));
    QApplication::processEvents();
    EXPECT_TRUE(button("Img_Print")->hasFocus());
    EXPECT_EQ(text("Txt_Money"), QStringLiteral("12"));
    EXPECT_TRUE(button("Img_Print")->caption().isEmpty());
    EXPECT_FALSE(button("Img_Print")->icon().isNull());
}

} // namespace
} // namespace slip_test
