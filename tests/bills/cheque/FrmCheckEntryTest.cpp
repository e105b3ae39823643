// The cheque window's entry: payee wrap, the bank look-up of the drawer's
// accounts, saving a typed payee or purpose, the date in capitals, the length
// warnings and the counterfoil switch.
#include "ChequeWindowFixture.h"

#include "bills/common/PostInput.h"

namespace cheque_test {
namespace {

using EntryTest = ChequeWindowTest;

const QString kCrLf = QStringLiteral("\r\n");

void AddPayee(DbConnection& db, const QVariant& name, const QVariant& account, const QVariant& bank)
{
    db.execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, ?, ?)", {name, account, bank});
}

// The mother template allows 12 counterfoil payee characters per line. Twelve typed characters
// stay on one line. Typing three more gives 15, which the box splits as 12, CRLF, 3. The face
// label keeps all 15 characters unbroken, and a long payee raises no message box.
TEST_F(EntryTest, TheCounterfoilPayeeBreaksAfterTheTemplatesCharactersPerLine)
{
    open();
    const QString twelve = QStringLiteral("北京市海淀区建筑工程公司");
    // The wrap expectations below depend on this literal being exactly 12 characters long, so the
    // test stops here if it is not.
    ASSERT_EQ(twelve.size(), 12);
    Type(combo("Cmb_Payee"), twelve);
    EXPECT_EQ(box("Txt_Payee")->text(), twelve);
    Type(combo("Cmb_Payee"), QStringLiteral("第三分"));
    EXPECT_EQ(box("Txt_Payee")->text(), twelve + kCrLf + QStringLiteral("第三分"));
    EXPECT_EQ(label("Lbl_Payee")->caption(), twelve + QStringLiteral("第三分"));
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
}

// The count per line is read from checkformat at each keystroke, not once at opening. Updating the
// column between two keystrokes therefore changes the very next wrap, and the whole combo text is
// wrapped again each time.
TEST_F(EntryTest, TheWrapFollowsTheStoredCountAtEveryChange)
{
    open();
    // A count of zero puts the break before the first character, so "ab" becomes CRLF followed by
    // "ab".
    dir.db().execute("UPDATE checkformat SET 存根收款人每行字数 = 0");
    Type(combo("Cmb_Payee"), QStringLiteral("ab"));
    EXPECT_EQ(box("Txt_Payee")->text(), kCrLf + QStringLiteral("ab"));
    // A NULL count means no wrap at all. The earlier break disappears because the box is rebuilt
    // from the combo text "abc".
    dir.db().execute("UPDATE checkformat SET 存根收款人每行字数 = NULL");
    Type(combo("Cmb_Payee"), QStringLiteral("c"));
    EXPECT_EQ(box("Txt_Payee")->text(), QStringLiteral("abc"));
    // A fractional count of 2.5 gives two characters per line here, so "abcd" becomes "ab", CRLF,
    // "cd".
    dir.db().execute("UPDATE checkformat SET 存根收款人每行字数 = 2.5");
    Type(combo("Cmb_Payee"), QStringLiteral("d"));
    EXPECT_EQ(box("Txt_Payee")->text(), QStringLiteral("ab") + kCrLf + QStringLiteral("cd"));
}

// The counterfoil prints a picked payee on two lines as it does a typed one.
TEST_F(EntryTest, APayeePickedFromTheListIsSplitAsTheCounterfoilPrintsIt)
{
    // The name has 16 characters, so picking it wraps it like a typed name: left(12), CRLF, then
    // the remaining 4.
    const QString longName = QStringLiteral("上海浦东新区国际贸易有限责任公司");
    AddPayee(dir.db(), longName, "6222", "中国银行");
    open();
    Pick(combo("Cmb_Payee"), longName);
    EXPECT_EQ(box("Txt_Payee")->text(), longName.left(12) + kCrLf + longName.mid(12));
    EXPECT_EQ(label("Lbl_Payee")->caption(), longName);
}

// Seven rows cover three banks. The rows include an empty account, a NULL account, a repeated
// account and a quote in a bank name, so that the bank list and the account list can each be
// checked for order, duplicates and empties.
TEST_F(EntryTest, PickingABankListsItsAccountsInTableOrder)
{
    AddPayee(dir.db(), "甲公司", "6222-001", "中国银行");
    AddPayee(dir.db(), "乙公司", "9558-777", "工商银行");
    AddPayee(dir.db(), "丙公司", "6222-002", "中国银行");
    AddPayee(dir.db(), "丁公司", "", "中国银行");
    AddPayee(dir.db(), "戊公司", QVariant(), "中国银行");
    AddPayee(dir.db(), "己公司", "6222-002", "中国银行");
    AddPayee(dir.db(), "庚公司", "0001", "O'Neil Bank");
    open();
    // Each bank appears once, in the order its first row was inserted. The bank repeated by five
    // rows is not listed twice.
    EXPECT_EQ(listOf(combo("Cmb_BankName")),
              QStringList({QStringLiteral("中国银行"), QStringLiteral("工商银行"), QStringLiteral("O'Neil Bank")}));
    // The account list stays empty until a bank is picked.
    EXPECT_EQ(combo("Cmb_Remitter")->listCount(), 0);

    Pick(combo("Cmb_BankName"), QStringLiteral("中国银行"));
    // All five rows of the picked bank are listed in insertion order. The NULL account shows as an
    // empty entry like the "" one, and "6222-002" appears twice because the accounts are not
    // de-duplicated.
    EXPECT_EQ(listOf(combo("Cmb_Remitter")),
              QStringList({"6222-001", "6222-002", "", "", "6222-002"}));
    // Picking a bank selects its first account and copies it into the preview label, and the bank
    // goes into its own label.
    EXPECT_EQ(combo("Cmb_Remitter")->text(), QStringLiteral("6222-001"));
    EXPECT_EQ(label("Lbl_Remitter")->caption(), QStringLiteral("6222-001"));
    EXPECT_EQ(label("Lbl_BankName")->caption(), QStringLiteral("中国银行"));

    Pick(combo("Cmb_Remitter"), QStringLiteral("6222-002"));
    EXPECT_EQ(label("Lbl_Remitter")->caption(), QStringLiteral("6222-002"));

    // A quote in the bank's name is only data.
    Pick(combo("Cmb_BankName"), QStringLiteral("O'Neil Bank"));
    // The recorded message texts are streamed on failure, so a refused query shows what it
    // reported.
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    // The list is replaced, not extended: only that bank's single account remains.
    EXPECT_EQ(listOf(combo("Cmb_Remitter")), QStringList{"0001"});
    EXPECT_EQ(label("Lbl_Remitter")->caption(), QStringLiteral("0001"));
}

// Typing a bank name, as opposed to picking one, only rewrites the bank label. The account list
// keeps what the last pick loaded.
TEST_F(EntryTest, TypingABankChangesOnlyThePreviewOfTheBank)
{
    AddPayee(dir.db(), "甲公司", "6222-001", "中国银行");
    open();
    Pick(combo("Cmb_BankName"), QStringLiteral("中国银行"));
    Erase(combo("Cmb_BankName"));
    Type(combo("Cmb_BankName"), QStringLiteral("农业银行"));
    EXPECT_EQ(label("Lbl_BankName")->caption(), QStringLiteral("农业银行"));
    EXPECT_EQ(listOf(combo("Cmb_Remitter")), QStringList{"6222-001"});

    // A bank with no account empties the drawer's account.
    Erase(combo("Cmb_BankName"));
    // This row has no account and names a different bank, so the bank added next matches no payee
    // row at all.
    dir.db().execute("INSERT INTO payee (收款人全称, 收款人开户银行) VALUES ('x', '空银行')");
    // The item is added to the list directly because no payee row carries this bank name. Picking
    // it therefore runs the look-up with no rows.
    combo("Cmb_BankName")->addItem(QStringLiteral("农村信用社"));
    Pick(combo("Cmb_BankName"), QStringLiteral("农村信用社"));
    EXPECT_EQ(combo("Cmb_Remitter")->listCount(), 0);
    EXPECT_EQ(combo("Cmb_Remitter")->text(), QString());
    EXPECT_EQ(label("Lbl_Remitter")->caption(), QString());
}

// The stored name is trimmed, the six other columns get empty strings rather than NULL, and the
// list gains the trimmed name. Meanwhile the combo keeps the blanks as typed.
TEST_F(EntryTest, SavingAPayeeStoresItTrimmedAndOnce)
{
    open();
    Type(combo("Cmb_Payee"), QStringLiteral("  新华书店  "));
    Click(button("Cmd_Payee"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("数据保存成功！")});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    const auto rows = dir.db().query("SELECT 收款人全称, 收款人帐号, 收款人开户银行, 收款人简称, 地址, 身份证, 备注 "
                                     "FROM payee");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(0).toString(), QStringLiteral("新华书店"));
    // Columns 1 to 6 must each be a non-null empty string. The index is streamed so a failure
    // names the column.
    for (int i = 1; i < 7; ++i) {
        EXPECT_FALSE(rows.first().value(i).isNull()) << i;
        EXPECT_EQ(rows.first().value(i).toString(), QString()) << i;
    }
    EXPECT_EQ(listOf(combo("Cmb_Payee")), QStringList{QStringLiteral("新华书店")});
    EXPECT_EQ(combo("Cmb_Payee")->text(), QStringLiteral("  新华书店  "));

    // The same name again, with or without blanks, is refused.
    dir.boxes.clear();
    // The combo still holds the untrimmed text, so the duplicate check must compare trimmed names
    // to refuse it.
    Click(button("Cmd_Payee"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("数据已存在，不能再保存！")});
    Erase(combo("Cmb_Payee"));
    Type(combo("Cmb_Payee"), QStringLiteral("新华书店"));
    dir.boxes.clear();
    Click(button("Cmd_Payee"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("数据已存在，不能再保存！")});
    // Both refusals leave a single row and a single list entry.
    EXPECT_EQ(dir.db().query("SELECT count(*) FROM payee").first().value(0).toInt(), 1);
    EXPECT_EQ(combo("Cmb_Payee")->listCount(), 1);
}

TEST_F(EntryTest, APayeeIsStoredWithoutTheLineBreakOfTheWrap)
{
    open();
    // setText puts a CRLF straight into the combo, as the counterfoil wrap would. The saved name
    // must drop the CRLF and join the two parts.
    combo("Cmb_Payee")->setText(QStringLiteral("北京市海淀区建筑工程公司\r\n第三分公司"));
    Click(button("Cmd_Payee"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("数据保存成功！")});
    EXPECT_EQ(dir.db().query("SELECT 收款人全称 FROM payee").first().value(0).toString(),
              QStringLiteral("北京市海淀区建筑工程公司第三分公司"));
}

TEST_F(EntryTest, AnEmptyNameIsRefused)
{
    open();
    Click(button("Cmd_Payee"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("收款人不能为空，请重输！")});
    dir.boxes.clear();
    // Three blanks trim to nothing and get the same refusal as an empty box.
    Type(combo("Cmb_Payee"), QStringLiteral("   "));
    Click(button("Cmd_Payee"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("收款人不能为空，请重输！")});
    dir.boxes.clear();
    Click(button("Cmd_Purpose"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("用途不能为空，请重输！")});
    EXPECT_EQ(dir.db().query("SELECT count(*) FROM payee").first().value(0).toInt(), 0);
    // The purpose table starts with the four seeded purposes, and the failed save adds none.
    EXPECT_EQ(dir.db().query("SELECT count(*) FROM purpose").first().value(0).toInt(), 4);
}

TEST_F(EntryTest, SavingAPurposeStoresItTrimmedAndListsItAsTyped)
{
    open();
    Type(combo("Cmb_Purpose"), QStringLiteral(" 材料费 "));
    Click(button("Cmd_Purpose"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("数据保存成功！")});
    // Sorting by 编号 descending picks the newest row, which holds the trimmed text.
    EXPECT_EQ(dir.db().query("SELECT 用途 FROM purpose ORDER BY 编号 DESC").first().value(0).toString(),
              QStringLiteral("材料费"));
    // The list gets the text as typed, blanks included, while the table holds it trimmed.
    EXPECT_EQ(listOf(combo("Cmb_Purpose")).last(), QStringLiteral(" 材料费 "));

    dir.boxes.clear();
    Erase(combo("Cmb_Purpose"));
    // This purpose is one of the four seeded rows, so it is refused as existing.
    Type(combo("Cmb_Purpose"), QStringLiteral("货款"));
    Click(button("Cmd_Purpose"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("数据已存在，不能再保存！")});
}

TEST_F(EntryTest, ARowTheDatabaseRefusesIsReportedAndNotListed)
{
    // The trigger aborts every insert into purpose, so the save reaches the database and fails
    // there.
    dir.db().execute("CREATE TRIGGER refuse_purpose BEFORE INSERT ON purpose BEGIN SELECT RAISE(ABORT, 'refused'); END");
    open();
    Type(combo("Cmb_Purpose"), QStringLiteral("材料费"));
    Click(button("Cmd_Purpose"));
    // This ASSERT guarantees there is exactly one message before first() is read below.
    ASSERT_EQ(dir.boxes.texts().size(), 1) << dir.boxes.texts().join('|').toStdString();
    EXPECT_TRUE(dir.boxes.texts().first().startsWith(QStringLiteral("数据保存失败：")))
        << dir.boxes.texts().first().toStdString();
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(dir.db().query("SELECT count(*) FROM purpose").first().value(0).toInt(), 4);
    // The list still has four entries: a refused row is not added to it, and the typed text stays
    // in the combo.
    EXPECT_EQ(combo("Cmb_Purpose")->listCount(), 4);
    EXPECT_EQ(combo("Cmb_Purpose")->text(), QStringLiteral("材料费"));
}

TEST_F(EntryTest, ThePurposeGoesToBothSidesAndWarnsAboveNineCharacters)
{
    // Eleven characters, two more than the counterfoil limit of nine. It is inserted before
    // opening so it appears in the list.
    const QString longPurpose = QStringLiteral("购买办公用品及设备维修");
    dir.db().execute("INSERT INTO purpose (用途) VALUES (?)", {longPurpose});
    open();
    Pick(combo("Cmb_Purpose"), QStringLiteral("差旅费"));
    EXPECT_EQ(label("Lbl_Purpose")->caption(), QStringLiteral("差旅费"));
    EXPECT_EQ(box("Txt_Purpose")->text(), QStringLiteral("差旅费"));
    // Three characters raise no warning.
    EXPECT_TRUE(dir.boxes.texts().isEmpty());

    // The warning appears once, yet both the box and the label still take the full eleven
    // characters.
    Pick(combo("Cmb_Purpose"), longPurpose);
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("建议存根用途字数不超过9个")});
    EXPECT_EQ(box("Txt_Purpose")->text(), longPurpose);
    EXPECT_EQ(label("Lbl_Purpose")->caption(), longPurpose);
}

// Each of the three boxes gets the same check. Twelve characters pass silently, the 13th warns,
// and the 14th warns again, so there are two messages in all. The text is never cut, so all 14
// characters remain.
TEST_F(EntryTest, AdditionalInformationWarnsAboveTwelveCharactersAndKeepsTheText)
{
    open();
    for (const char* name : {"Txt_AppendInfo", "Txt_AppendInfo1", "Txt_AppendInfo2"}) {
        dir.boxes.clear();
        Type(box(name), QStringLiteral("123456789012"));
        EXPECT_TRUE(dir.boxes.texts().isEmpty()) << name;
        Type(box(name), QStringLiteral("3"));
        EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("此行记录数已经超过12个，请换下一行")}) << name;
        Type(box(name), QStringLiteral("4"));
        EXPECT_EQ(dir.boxes.texts().size(), 2) << name;
        EXPECT_EQ(box(name)->text(), QStringLiteral("12345678901234")) << name;
    }
}

// Erasing the year warns once and empties the capitals label. Typing "2009" one character at a
// time warns at lengths 1, 2 and 3, which makes three messages, and none at 4. The label fills
// only when the fourth digit arrives.
TEST_F(EntryTest, TypingAYearShowsItInCapitalsOnceItHasFourDigits)
{
    open();
    Erase(box("Txt_Year"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("年长度必须等于4，请重输!")});
    EXPECT_EQ(label("Lbl_Year")->caption(), QString());
    dir.boxes.clear();
    Type(box("Txt_Year"), QStringLiteral("2009"));
    EXPECT_EQ(dir.boxes.texts(), QStringList(3, QStringLiteral("年长度必须等于4，请重输!")));
    EXPECT_EQ(label("Lbl_Year")->caption(), QStringLiteral("贰零零玖"));
}

TEST_F(EntryTest, MonthAndDayInCapitals)
{
    open();
    Erase(box("Txt_Month"));
    Type(box("Txt_Month"), QStringLiteral("3"));
    // The month box is not padded while typing, although its capitals label is padded to two
    // digits.
    EXPECT_EQ(box("Txt_Month")->text(), QStringLiteral("3"));
    EXPECT_EQ(label("Lbl_Month")->caption(), QStringLiteral("零叁"));
    Type(box("Txt_Month"), QStringLiteral("1")); // "31": no range check
    EXPECT_EQ(label("Lbl_Month")->caption(), QStringLiteral("叁拾壹"));
    // Months and days accept one or two digits without a warning, unlike the year, which must have
    // exactly four.
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();

    Erase(box("Txt_Day"));
    Type(box("Txt_Day"), QStringLiteral("45"));
    EXPECT_EQ(label("Lbl_Day")->caption(), QStringLiteral("肆拾伍"));
    Type(box("Txt_Day"), QStringLiteral("6"));
    // A third digit exceeds the two-character limit, so it warns and empties the day label.
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("月日长度不能大于2，请重输!")});
    EXPECT_EQ(label("Lbl_Day")->caption(), QString());
}

// A month that is not a number raises a message using the year's wording and keeps the typed text.
// Focus goes back to the month box, and the label keeps the last valid capitals.
TEST_F(EntryTest, ADateBoxThatIsNotANumberKeepsTheFaceDate)
{
    open();
    Erase(box("Txt_Month"));
    Type(box("Txt_Month"), QStringLiteral("1"));
    ASSERT_EQ(label("Lbl_Month")->caption(), QStringLiteral("零壹"));
    // Focus is moved to the day box first, so that focus found back in the month box afterwards
    // shows the window returned it.
    box("Txt_Day")->setFocusToBox();
    dir.boxes.clear();
    box("Txt_Month")->setText(QStringLiteral("1a"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("输入的年份必须是数据型数据，请重输!")});
    EXPECT_EQ(dir.boxes.shown().first().title, kBoxTitle);
    EXPECT_EQ(box("Txt_Month")->text(), QStringLiteral("1a"));
    EXPECT_TRUE(box("Txt_Month")->hasFocusInBox());
    EXPECT_EQ(label("Lbl_Month")->caption(), QStringLiteral("零壹"));
}

TEST_F(EntryTest, OnTheFirstOfJanuaryTheFaceShowsLeadingZeros)
{
    // With the clock fixed on 1 January, the month and day boxes show "01" and their labels show
    // leading zeros in capitals.
    Clock::SetFixed(QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
    open();
    EXPECT_EQ(box("Txt_Month")->text(), QStringLiteral("01"));
    EXPECT_EQ(box("Txt_Day")->text(), QStringLiteral("01"));
    EXPECT_EQ(label("Lbl_Year")->caption(), QStringLiteral("贰零贰伍"));
    EXPECT_EQ(label("Lbl_Month")->caption(), QStringLiteral("零壹"));
    EXPECT_EQ(label("Lbl_Day")->caption(), QStringLiteral("零壹"));
}

// The marker's caption is set at opening while the marker is hidden. Unticking shows the marker
// and sets printOptions().counterfoil to 0. Ticking again hides it.
TEST_F(EntryTest, UntickingPrintCounterfoilShowsTheMarker)
{
    open();
    auto* marker = label("Lbl_Counterfoil");
    EXPECT_EQ(marker->caption(), QStringLiteral("X 不打印存根"));
    Click(check("ChK_Counterfoil"));
    EXPECT_EQ(check("ChK_Counterfoil")->value(), 0);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(window->printOptions().counterfoil, 0);
    Click(check("ChK_Counterfoil"));
    EXPECT_FALSE(marker->isVisible());
}

TEST_F(EntryTest, ThePrintCommandReadsThePreview)
{
    AddPayee(dir.db(), "甲公司", "6222-001", "中国银行");
    open();
    Type(combo("Cmb_Payee"), QStringLiteral("北京市海淀区建筑工程公司第三分"));
    Pick(combo("Cmb_BankName"), QStringLiteral("中国银行"));
    Pick(combo("Cmb_Purpose"), QStringLiteral("货款"));
    Type(box("Txt_Money"), QStringLiteral("100.5"));
    Type(box("Txt_Psd"), QStringLiteral("1234"));
    Type(box("Txt_AppendInfo1"), QStringLiteral("line2"));
    // entryTexts collects what the print command reads from the window. The 15-character payee
    // wraps at 12 only on the counterfoil side. For 100.5, the words are 壹佰元伍角整, the counterfoil
    // shows ￥100.50 with two decimals, and moneyText keeps "100.5" as typed. The date pieces join
    // to 20240305, today in the tests.
    const ChequeEntryTexts t = window->entryTexts();
    EXPECT_EQ(t.templateKey, kMother);
    EXPECT_EQ(t.checkCode, QStringLiteral("00000000"));
    // Index 1 holds the text of Txt_AppendInfo1.
    EXPECT_EQ(t.appendInfo[1], QStringLiteral("line2"));
    EXPECT_EQ(t.year + t.month + t.day, QStringLiteral("20240305"));
    EXPECT_EQ(t.counterfoilPayee, QStringLiteral("北京市海淀区建筑工程公司") + kCrLf + QStringLiteral("第三分"));
    EXPECT_EQ(t.facePayee, QStringLiteral("北京市海淀区建筑工程公司第三分"));
    EXPECT_EQ(t.faceBankName, QStringLiteral("中国银行"));
    EXPECT_EQ(t.faceRemitter, QStringLiteral("6222-001"));
    EXPECT_EQ(t.moneyWords, QStringLiteral("壹佰元伍角整"));
    EXPECT_EQ(t.counterfoilMoney, QStringLiteral("￥100.50"));
    EXPECT_EQ(t.moneyText, QStringLiteral("100.5"));
    EXPECT_EQ(t.facePurpose, QStringLiteral("货款"));
    EXPECT_EQ(t.counterfoilPurpose, QStringLiteral("货款"));
    EXPECT_EQ(t.faceYear, QStringLiteral("贰零贰肆"));
    EXPECT_EQ(t.password, QStringLiteral("1234"));
}

TEST_F(EntryTest, PreviewClicksReachTheAdjusterSignals)
{
    open();
    QStringList events;
    // Each preview control's click or double click is re-emitted as a window signal. The click
    // signals carry the control's name. The checks use contains, so other recorded events do not
    // fail the test.
    QObject::connect(window.get(), &FrmCheck::PreviewClick, [&](const QString& n) { events << "click " + n; });
    QObject::connect(window.get(), &FrmCheck::PreviewDblClick, [&](const QString& n) { events << "dbl " + n; });
    QObject::connect(window.get(), &FrmCheck::PostInputMoneyClick, [&] { events << "money click"; });
    QObject::connect(window.get(), &FrmCheck::PicCheckDblClick, [&] { events << "picture dbl"; });
    Click(label("Lbl_Payee"));
    QTest::mouseDClick(label("Lbl_Purpose"), Qt::LeftButton);
    Click(window->postInputMoney());
    // The point lies inside the 857 by 281 picture, so the double click lands on the picture
    // itself.
    QTest::mouseDClick(window->picCheck(), Qt::LeftButton, {}, QPoint(600, 260));
    EXPECT_TRUE(events.contains(QStringLiteral("click Lbl_Payee")));
    EXPECT_TRUE(events.contains(QStringLiteral("dbl Lbl_Purpose")));
    EXPECT_TRUE(events.contains(QStringLiteral("money click")));
    EXPECT_TRUE(events.contains(QStringLiteral("picture dbl")));
}

} // namespace
} // namespace cheque_test
