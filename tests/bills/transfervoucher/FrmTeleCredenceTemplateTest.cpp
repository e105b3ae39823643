// The transfer-voucher window's templates: switching, deleting, creating and
// renumbering in the template panel, the printer-type choice with its
// factory layout and the "建设银行" button's layouts.
#include "TeleCredenceWindowFixture.h"

namespace voucher_test {
namespace {

class VoucherTemplates : public VoucherWindowTest {
protected:
    void openPanel() { Click(button("Cmd_newCheck")); }
    void typeBank(const QString& bank)
    {
        Erase(box("Txt_NewCheck"));
        Type(box("Txt_NewCheck"), bank);
    }
};

TEST_F(VoucherTemplates, SwitchingLoadsTheChosenTemplate)
{
    addTemplate(QStringLiteral("华夏银行"), QStringLiteral("0"), QStringLiteral("喷墨打印机_纵向靠右进纸"),
                QStringLiteral("00001000"), QStringLiteral("25"));
    dir.db().execute("UPDATE TelCredence SET 收款人全称字体大小 = 14, 汇入地点县字体大小 = 11 WHERE 开户银行 = '华夏银行'");
    open();
    Pick(combo("Cmb_TelCredence"), QStringLiteral("华夏银行"));

    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(currentKeys(), QStringList{"华夏银行"});
    EXPECT_EQ(stored(kMother, "状态"), QStringLiteral("0"));
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZR"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00001025"));
    EXPECT_FLOAT_EQ(box("Txt_PayeeFullName")->fontSize(), 14);
    EXPECT_FLOAT_EQ(box("Txt_CityIn")->fontSize(), 11);
    // The panel's boxes are filled whether it is shown or not.
    EXPECT_EQ(box("Txt_NewCheck")->text(), QStringLiteral("华夏银行"));
    EXPECT_EQ(box("Txt_StartNO")->text(), QStringLiteral("00001000"));
    EXPECT_EQ(box("Txt_Page")->text(), QStringLiteral("25"));

    // Loading never applies printer-type defaults.
    EXPECT_EQ(storedNumber("华夏银行", "普通与左"), 10.8);

    Pick(combo("Cmb_TelCredence"), kMother);
    EXPECT_EQ(currentKeys(), QStringList{kMother});
    EXPECT_EQ(shownFeedPicture(), feedPicture("HL"));
    EXPECT_FLOAT_EQ(box("Txt_PayeeFullName")->fontSize(), 10);
}

TEST_F(VoucherTemplates, ATemplateRemovedSinceTheListWasFilledIsTold)
{
    addTemplate(QStringLiteral("华夏银行"), QStringLiteral("0"));
    open();
    dir.db().execute("DELETE FROM TelCredence WHERE 开户银行 = '华夏银行'");
    Pick(combo("Cmb_TelCredence"), QStringLiteral("华夏银行"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{kNoCurrent});
    EXPECT_FALSE(window->templates().HasCurrent());
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000000"));
}

TEST_F(VoucherTemplates, DeletingTheTemplateInUse)
{
    addTemplate(QStringLiteral("华夏银行"), QStringLiteral("0"), QStringLiteral("激光打印机_纵向居中进纸"));
    addTemplate(QStringLiteral("交通银行"), QStringLiteral("0"));
    open();
    Pick(combo("Cmb_TelCredence"), QStringLiteral("交通银行"));
    dir.db().execute("UPDATE TelCredence SET 汇款人全称字体大小 = 16 WHERE 开户银行 = '中国建设银行'");

    // Cancel changes nothing.
    dir.boxes.clear();
    dir.boxes.setNextAnswer(MsgResult::Cancel);
    Click(button("Cmd_Del"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"是否删除记录？"});
    EXPECT_EQ(dir.boxes.shown().first().icon, MsgIcon::Question);
    EXPECT_EQ(allKeys().size(), 3);

    dir.boxes.clear();
    Click(button("Cmd_Del"));
    EXPECT_EQ(dir.boxes.texts(), (QStringList{"是否删除记录？", "交通银行删除成功！"}));
    EXPECT_EQ(allKeys(), (QStringList{kMother, "华夏银行"}));
    // The first remaining row in stored order is in use, the list in stored order.
    EXPECT_EQ(currentKeys(), QStringList{kMother});
    EXPECT_EQ(listOf(combo("Cmb_TelCredence")), (QStringList{kMother, "华夏银行"}));
    EXPECT_EQ(window->templates().TemplateNameList(), QStringLiteral("-中国建设银行-华夏银行"));
    EXPECT_EQ(combo("Cmb_TelCredence")->text(), kMother);
    EXPECT_EQ(box("Txt_NewCheck")->text(), kMother);
    // The preview keeps its font sizes until the next switch.
    EXPECT_FLOAT_EQ(box("Txt_RemitterFullName")->fontSize(), 10);

    // The mother template is refused.
    dir.boxes.clear();
    Click(button("Cmd_Del"));
    EXPECT_EQ(dir.boxes.texts(), (QStringList{"是否删除记录？", "中国建设银行凭证作为母票不能删！"}));
    EXPECT_EQ(allKeys().size(), 2);
}

TEST_F(VoucherTemplates, AKeyHeldByTwoRowsGoesFromBoth)
{
    addTemplate(QStringLiteral("华夏银行"), QStringLiteral("1"));
    addTemplate(QStringLiteral("华夏银行"), QStringLiteral("0"));
    markNoneCurrent();
    dir.db().execute("UPDATE TelCredence SET 状态 = '1' WHERE rowid = 2");
    open();
    dir.boxes.clear();
    Click(button("Cmd_Del"));
    EXPECT_EQ(dir.boxes.texts(), (QStringList{"是否删除记录？", "华夏银行删除成功！", "华夏银行删除成功！"}));
    EXPECT_EQ(allKeys(), QStringList{kMother});
}

TEST_F(VoucherTemplates, CreatingHuaxiaBank)
{
    addTemplate(QStringLiteral("交通银行"), QStringLiteral("0"));
    open();
    Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向居中进纸"));
    openPanel();
    EXPECT_TRUE(window->control<VbFrame>("Frame_NewCheck")->isVisible());
    EXPECT_EQ(box("Txt_NewCheck")->text(), kMother);
    Click(button("Cmd_NewAdd"));
    EXPECT_EQ(box("Txt_NewCheck")->text(), QString());
    Type(box("Txt_NewCheck"), QStringLiteral("华夏银行"));
    dir.boxes.clear();
    Click(button("CmdSave"));

    EXPECT_EQ(dir.boxes.texts(), QStringList{"华夏银行保存成功！"});
    EXPECT_EQ(currentKeys(), QStringList{"华夏银行"});
    EXPECT_EQ(stored("华夏银行", "打印机类型"), QStringLiteral("针式打印机_横向靠左进纸"));
    EXPECT_EQ(stored("华夏银行", "起始编号"), QStringLiteral("00000000"));
    EXPECT_EQ(stored("华夏银行", "已用张数"), QStringLiteral("0"));
    EXPECT_EQ(storedNumber("华夏银行", "收款人全称与左"), 124.5);
    EXPECT_EQ(storedNumber("华夏银行", "汇出地点县每行字数"), 8);
    EXPECT_EQ(listOf(combo("Cmb_TelCredence")).last(), QStringLiteral("华夏银行"));
    EXPECT_EQ(combo("Cmb_TelCredence")->text(), QStringLiteral("华夏银行"));
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000000"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("HL"));
    // The printer list keeps the type it showed.
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("激光打印机_纵向居中进纸"));
    EXPECT_TRUE(window->control<VbFrame>("Frame_NewCheck")->isVisible());

    // Saving again at once renumbers the new template.
    dir.boxes.setNextAnswer(MsgResult::Cancel);
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts().last(), QStringLiteral("是否修改当前记录的起始编号和已用张数"));

    // Once another template is in use, the key is taken.
    Pick(combo("Cmb_TelCredence"), QStringLiteral("交通银行"));
    typeBank(QStringLiteral("华夏银行"));
    dir.boxes.clear();
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"支票所在银行和类型已存在，请重输！"});
    EXPECT_TRUE(box("Txt_NewCheck")->hasFocusInBox());
}

// Keys are compared whole: a bank whose name lies inside an existing key is
// a new template; an empty bank is refused.
TEST_F(VoucherTemplates, KeysAreComparedWhole)
{
    open();
    openPanel();
    typeBank(QStringLiteral("建设银行"));
    dir.boxes.clear();
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"建设银行保存成功！"});
    EXPECT_EQ(allKeys(), (QStringList{kMother, "建设银行"}));

    typeBank(QStringLiteral("中国建设银行"));
    dir.boxes.clear();
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"支票所在银行和类型已存在，请重输！"});

    Erase(box("Txt_NewCheck"));
    dir.boxes.clear();
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"支票所在银行不能为空，请重输！"});
    EXPECT_EQ(allKeys().size(), 2);

    // A trailing blank is stored without it and shown with it in the message.
    typeBank(QStringLiteral("Bank B "));
    dir.boxes.clear();
    Click(button("CmdSave"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"Bank B 保存成功！"});
    EXPECT_EQ(allKeys().last(), QStringLiteral("Bank B"));
    EXPECT_EQ(combo("Cmb_TelCredence")->text(), QStringLiteral("Bank B"));
}

TEST_F(VoucherTemplates, RenumberingStoresTheTrimmedNumbersAfterOk)
{
    open();
    openPanel();
    EXPECT_EQ(box("Txt_StartNO")->text(), QStringLiteral("00000000"));
    Erase(box("Txt_StartNO"));
    Type(box("Txt_StartNO"), QStringLiteral(" 00000123 "));
    Erase(box("Txt_Page"));
    Type(box("Txt_Page"), QStringLiteral("45 "));

    dir.boxes.clear();
    dir.boxes.setNextAnswer(MsgResult::Cancel);
    Click(button("CmdSave"));
    EXPECT_EQ(stored(kMother, "起始编号"), QStringLiteral("00000000"));

    dir.boxes.clear();
    Click(button("CmdSave"));
    ASSERT_EQ(dir.boxes.shown().size(), 1);
    EXPECT_EQ(dir.boxes.shown().first().text, QStringLiteral("是否修改当前记录的起始编号和已用张数"));
    EXPECT_EQ(dir.boxes.shown().first().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(stored(kMother, "起始编号"), QStringLiteral("00000123"));
    EXPECT_EQ(stored(kMother, "已用张数"), QStringLiteral("45"));
    // The number shown changes when the template is next loaded.
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000000"));
    Pick(combo("Cmb_TelCredence"), kMother);
    EXPECT_EQ(box("Txt_CheckCode")->text(), QStringLiteral("00000145"));

    // Closing and opening the panel drops what was typed.
    typeBank(QStringLiteral("XYZ"));
    Click(button("Cmd_NewClose"));
    EXPECT_FALSE(window->control<VbFrame>("Frame_NewCheck")->isVisible());
    openPanel();
    EXPECT_EQ(box("Txt_NewCheck")->text(), kMother);
}

// A pick in the printer list writes the type's factory layout over every
// placement, the whole offset included, of the template in use only.
TEST_F(VoucherTemplates, ThePrinterChoiceWritesTheFactoryLayout)
{
    addTemplate(QStringLiteral("华夏银行"), QStringLiteral("0"));
    dir.db().execute("UPDATE TelCredence SET 整体与上 = 12, 整体与左 = -5, 收款人全称与左 = 250, "
                     "人民币大写字体大小 = 14 WHERE 开户银行 = ?", {kMother});
    open();
    EXPECT_FLOAT_EQ(box("Lbl_Money")->fontSize(), 14);
    Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向居中进纸"));
    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(stored(kMother, "打印机类型"), QStringLiteral("激光打印机_纵向居中进纸"));
    EXPECT_EQ(storedNumber(kMother, "整体与上"), 0);
    EXPECT_EQ(storedNumber(kMother, "整体与左"), 0);
    EXPECT_EQ(storedNumber(kMother, "收款人全称与左"), 269);
    EXPECT_EQ(storedNumber(kMother, "人民币大写字体大小"), 12);
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZM"));
    // The preview keeps its size until the template is loaded again.
    EXPECT_FLOAT_EQ(box("Lbl_Money")->fontSize(), 14);
    // Only the template in use changed.
    EXPECT_EQ(stored("华夏银行", "打印机类型"), QStringLiteral("针式打印机_横向靠左进纸"));

    const struct {
        const char* type;
        const char* suffix;
        double spacing;
    } cases[] = {
        {"喷墨打印机_纵向居中进纸", "ZM", 5.16},
        {"激光打印机_纵向靠左进纸", "ZL", 5.2},
        {"喷墨打印机_纵向靠左进纸", "ZL", 5.16},
        {"激光打印机_纵向靠右进纸", "ZR", 5.2},
        {"喷墨打印机_纵向靠右进纸", "ZR", 5.16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Pick(combo("Com_Printer"), QString::fromUtf8(c.type));
        EXPECT_EQ(stored(kMother, "打印机类型"), QString::fromUtf8(c.type));
        EXPECT_EQ(shownFeedPicture(), feedPicture(c.suffix));
        EXPECT_EQ(storedNumber(kMother, "人民币小写间距"), c.spacing);
    }
}

// A picture file that is missing keeps the picture shown; the layout is
// written all the same.
TEST_F(VoucherTemplates, AMissingFeedPictureKeepsTheOldOne)
{
    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath(QStringLiteral("images/Telprint_ZM.jpg"))));
    open();
    const QImage before = shownFeedPicture();
    ASSERT_EQ(before, feedPicture("HL"));
    Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向居中进纸"));
    EXPECT_EQ(shownFeedPicture(), before);
    EXPECT_EQ(storedNumber(kMother, "收款人全称与左"), 269);
    Click(button("Cmd_JS"));
    EXPECT_EQ(shownFeedPicture(), before);
    EXPECT_EQ(storedNumber(kMother, "收款人全称与左"), 272);
    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
}

// The "建设银行" button: the type the printer list shows is stored; five
// types bring their layout and picture, and the laser type fed on the left
// is stored as the centred one.
TEST_F(VoucherTemplates, TheConstructionBankButton)
{
    dir.db().execute("UPDATE TelCredence SET 整体与上 = 3, 整体与左 = 5");
    open();
    Pick(combo("Com_Printer"), QStringLiteral("喷墨打印机_纵向居中进纸"));
    const auto inkJet = dir.db().query("SELECT * FROM TelCredence");
    ASSERT_EQ(shownFeedPicture(), feedPicture("ZM"));

    Pick(combo("Com_Printer"), QStringLiteral("激光打印机_纵向靠左进纸"));
    Click(button("Cmd_JS"));
    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(stored(kMother, "打印机类型"), QStringLiteral("激光打印机_纵向居中进纸"));
    EXPECT_EQ(storedNumber(kMother, "普通与上"), 20.5);
    EXPECT_EQ(storedNumber(kMother, "汇款人帐号与上"), 96.5);
    EXPECT_EQ(storedNumber(kMother, "收款人全称与上"), 90);
    EXPECT_EQ(storedNumber(kMother, "年与左"), 204);
    EXPECT_EQ(storedNumber(kMother, "整体与上"), 0);
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZL"));
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("激光打印机_纵向靠左进纸"));
    // A second click gives the same row.
    const auto once = dir.db().query("SELECT * FROM TelCredence");
    Click(button("Cmd_JS"));
    EXPECT_EQ(dir.db().query("SELECT * FROM TelCredence"), once);
    // Loaded again, the template shows the centred laser type.
    Pick(combo("Cmb_TelCredence"), kMother);
    EXPECT_EQ(combo("Com_Printer")->text(), QStringLiteral("激光打印机_纵向居中进纸"));
    EXPECT_EQ(shownFeedPicture(), feedPicture("ZM"));

    // An ink-jet type the button does not know is stored alone.
    Pick(combo("Com_Printer"), QStringLiteral("喷墨打印机_纵向居中进纸"));
    Click(button("Cmd_JS"));
    EXPECT_EQ(dir.db().query("SELECT * FROM TelCredence"), inkJet);

    // A typed dot-matrix type brings its layout; a typed text with a blank
    // at its end is stored as it stands.
    Erase(combo("Com_Printer"));
    Type(combo("Com_Printer"), QStringLiteral("针式打印机_横向靠左进纸"));
    Click(button("Cmd_JS"));
    EXPECT_EQ(storedNumber(kMother, "普通与左"), 46);
    EXPECT_EQ(storedNumber(kMother, "人民币小写与左"), 199);
    EXPECT_EQ(shownFeedPicture(), feedPicture("HL"));
    Type(combo("Com_Printer"), QStringLiteral(" "));
    Click(button("Cmd_JS"));
    EXPECT_EQ(stored(kMother, "打印机类型"), QStringLiteral("针式打印机_横向靠左进纸 "));
    EXPECT_EQ(storedNumber(kMother, "普通与左"), 46);
    EXPECT_EQ(shownFeedPicture(), feedPicture("HL"));
}

} // namespace
} // namespace voucher_test
