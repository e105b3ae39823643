// The transfer voucher's position adjuster with real widgets: selections by
// the position list, by double-click and by the money-input control, the
// guide lines and captions of each side, the editors' checks and their
// spinners, the re-wrap of a preview, locking, the whole offset, and an
// adjusted template reaching the next print.
#include "TeleCredenceWindowFixture.h"

#include "bills/transfervoucher/TeleCredenceAdjuster.h"
#include "data/VbNumber.h"
#include "platform/forms/Twips.h"
#include "support/GuideSides.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"

namespace voucher_test {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLeftType = QStringLiteral("激光打印机_纵向居中进纸");
const QString kRightType = QStringLiteral("喷墨打印机_纵向靠右进纸");

class VoucherAdjuster : public VoucherWindowTest {
protected:
    FrmTeleCredence& openAdjuster()
    {
        open();
        dir.boxes.clear();
        return *window;
    }

    QWidget* widget(const char* name) { return window->findChild<QWidget*>(QString::fromUtf8(name)); }
    bool shown(const char* name) { return !widget(name)->isHidden(); }
    bool enabled(const char* name) { return widget(name)->isEnabled(); }
    QList<QLineF> pictureLines() { return window->picTelCredence()->lines(); }
    QString frameCaption() { return window->control<VbFrame>("Frame_loc")->caption(); }
    void setStored(const QString& column, const QVariant& value)
    {
        dir.db().execute(QStringLiteral("UPDATE TelCredence SET \"%1\" = ? WHERE 状态 = '1'").arg(column), {value});
    }
    QVariant storedValue(const QString& column)
    {
        return dir.db().query(QStringLiteral("SELECT \"%1\" FROM TelCredence WHERE 状态 = '1'").arg(column))[0][0];
    }
    QList<QVariantList> allRows() { return dir.db().query("SELECT * FROM TelCredence ORDER BY rowid"); }

    void doubleClick(QWidget* w)
    {
        QTest::mouseDClick(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(VoucherAdjuster, TheFieldTableMatchesTheTemplateAndThePicture)
{
    openAdjuster();
    const AdjusterConfig& config = TeleCredenceAdjusterConfig();
    ASSERT_EQ(config.fields.size(), 19);
    const QStringList placements = TeleCredenceKind().placementColumns();
    for (const AdjusterField& field : config.fields) {
        SCOPED_TRACE(field.listItem.toStdString());
        for (const QString& column : {field.topColumn, field.leftColumn, field.between.column, field.perLine.column})
            EXPECT_TRUE(column.isEmpty() || placements.contains(column)) << column.toStdString();
        EXPECT_NE(window->picTelCredence()->findChild<QWidget*>(field.anchor), nullptr);
        EXPECT_EQ(field.caption, field.listItem + QStringLiteral("位置"));
    }
    EXPECT_EQ(listOf(combo("Cmb_Position")), config.positionItems());
    EXPECT_EQ(listOf(combo("Cmb_Position")).mid(0, 2), (QStringList{"锁定位置调整器", "电/信汇整体位置调整"}));
    EXPECT_EQ(frameCaption(), QStringLiteral("设置打印时与上与左距离"));
    for (const char* name : {"UpDown_up", "UpDown_Left", "UpDown_Between", "UpDown_Zs", "UpDown_WUp", "UpDown_WLeft"}) {
        EXPECT_EQ(spinner(name)->min(), -4000) << name;
        EXPECT_EQ(spinner(name)->max(), 4000) << name;
    }
}

// A plain field after a font field: from the list the font-size and
// per-line rows stay with the previous field's values and write nothing;
// by double-click (a click first) they are hidden.
TEST_F(VoucherAdjuster, BothRoutesForAPlainFieldAfterAFontField)
{
    setStored("汇款人全称字体大小", 11);
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("汇款人全称"));
    EXPECT_EQ(frameCaption(), QStringLiteral("汇款人全称位置"));
    EXPECT_EQ(label("Lbl_DownMoney")->caption(), QStringLiteral("字体大小:"));
    EXPECT_EQ(box("Txt_Between")->text(), QStringLiteral("11"));
    EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("20"));

    Pick(combo("Cmb_Position"), QStringLiteral("收款人帐号"));
    EXPECT_EQ(window->currentField(), QStringLiteral("收款人帐号"));
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(box("Txt_Between")->text(), QStringLiteral("11"));
    const auto before = allRows();
    Paste(box("Txt_Between"), QStringLiteral("15"));
    Paste(box("Txt_Zs"), QStringLiteral("7"));
    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(spinner("UpDown_Zs")->value(), 7);

    doubleClick(label("Lbl_PayeeAccount"));
    EXPECT_EQ(window->currentField(), QStringLiteral("收款人帐号"));
    EXPECT_TRUE(enabled("Txt_up"));
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();

    // A single click closes the field editors and keeps their texts.
    Click(box("Txt_Psd"));
    EXPECT_FALSE(enabled("Txt_up"));
    EXPECT_EQ(frameCaption(), QStringLiteral("设置打印时与上与左距离"));
    EXPECT_TRUE(pictureLines().isEmpty());
    EXPECT_EQ(window->currentField(), QStringLiteral("收款人帐号"));
}

// The side of the guide lines follows the stored type, not the printer list.
TEST_F(VoucherAdjuster, GuideLinesFromThePayeesCornerOnEachSide)
{
    setStored("打印机类型", kLeftType);
    openAdjuster();
    Erase(combo("Com_Printer"));
    Type(combo("Com_Printer"), kRightType);
    Pick(combo("Cmb_Position"), QStringLiteral("收款人全称"));
    EXPECT_EQ(pictureLines(), (QList<QLineF>{QLineF(7320, 990, 0, 990), QLineF(7320, 990, 7320, 0)}));
    EXPECT_EQ(label("Lbl_left")->caption(), QStringLiteral("左边距"));
    EXPECT_EQ(label("Lbl_up")->caption(), QStringLiteral("上边距"));
    EXPECT_EQ(label("Label6")->caption(), QStringLiteral("与左"));

    setStored("打印机类型", kRightType);
    doubleClick(box("Txt_PayeeFullName"));
    EXPECT_EQ(pictureLines(), (QList<QLineF>{QLineF(7320, 990, 11895, 990), QLineF(7320, 990, 7320, 5175)}));
    EXPECT_EQ(label("Lbl_left")->caption(), QStringLiteral("右边距"));
    EXPECT_EQ(label("Lbl_up")->caption(), QStringLiteral("下边距"));
    EXPECT_EQ(label("Label6")->caption(), QStringLiteral("右边距"));
}

// The corner the print measures from, for every type: the top-left one for
// the types the upright path prints (the two laser types fed at one side
// among them), the bottom-right one for those printed turned and for a type
// no path serves; the whole offset's lines on the window take the same left
// or right side.
TEST_F(VoucherAdjuster, TheSideFollowsThePathTheStoredPrinterTypePrintsOn)
{
    openAdjuster();
    const VbPictureBox* pic = window->picTelCredence();
    const double pl = pic->leftTwips(), pt = pic->topTwips(), pr = pl + pic->widthTwips();
    for (const GuideSideCase& r : SidesWithUprightLasers()) {
        SCOPED_TRACE(r.printerType);
        setStored("打印机类型", QString::fromUtf8(r.printerType));
        doubleClick(box("Txt_PayeeFullName"));
        const double edge = r.left ? 0 : 11895;
        const double end = r.left ? 0 : 5175;
        EXPECT_EQ(pictureLines(), (QList<QLineF>{QLineF(7320, 990, edge, 990), QLineF(7320, 990, 7320, end)}));
        EXPECT_EQ(label("Lbl_left")->caption(), r.left ? QStringLiteral("左边距") : QStringLiteral("右边距"));
        EXPECT_EQ(label("Lbl_up")->caption(), r.left ? QStringLiteral("上边距") : QStringLiteral("下边距"));
        EXPECT_EQ(label("Label6")->caption(), r.left ? QStringLiteral("与左") : QStringLiteral("右边距"));

        QTest::mouseClick(window->picTelCredence(), Qt::LeftButton, {}, QPoint(3, 3)); // clears the window's lines
        Pick(combo("Cmb_Position"), QStringLiteral("电/信汇整体位置调整"));
        const QList<QLineF> whole =
            r.left ? QList<QLineF>{QLineF(pl, pt, pl, 0), QLineF(pl, pt, 0, pt)}
                   : QList<QLineF>{QLineF(pr, pt, PixelsToTwips(window->width()), pt), QLineF(pr, pt, pr, 0)};
        EXPECT_EQ(window->lines(), whole);
    }
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
}

// The two laser types fed at one side print upright from the left edge: the
// adjuster says "左边距", and a larger value prints the field further right.
TEST_F(VoucherAdjuster, OnTheUprightLaserTypesALargerLeftMarginPrintsFurtherRight)
{
    for (const QString type : {QStringLiteral("激光打印机_纵向靠左进纸"), QStringLiteral("激光打印机_纵向靠右进纸")}) {
        SCOPED_TRACE(type.toStdString());
        setStored("打印机类型", type);
        setStored("整体与左", 0);
        openAdjuster();
        Type(combo("Cmb_CheckTakerFullName"), QStringLiteral("上海浦江机电设备有限公司"));
        doubleClick(box("Txt_PayeeFullName"));
        EXPECT_EQ(label("Lbl_left")->caption(), QStringLiteral("左边距"));
        ScriptedPrinterDialog printers;
        auto payeeX = [&] {
            dir.boxes.setNextAnswer(MsgResult::Cancel);
            Click(button("Img_Print"));
            RecordingPrintDevice* device = printers.lastRecording();
            EXPECT_NE(device, nullptr);
            for (const PrintCall& o : device ? device->textOuts() : QList<PrintCall>())
                if (o.drawnText == QStringLiteral("上海浦江机电设备有限公司"))
                    return o.x;
            return -1;
        };
        const int before = payeeX();
        Paste(box("Txt_Left"), NumberText(storedValue("收款人全称与左").toDouble() + 10));
        EXPECT_EQ(payeeX(), before + 10 * 20); // 600 dots per inch: 20 a unit
        window.reset();
    }
}

// The money-input control's click selects the amount in figures; loading
// 5.16 moves the spinner to 52, which writes 5.2 back.
TEST_F(VoucherAdjuster, TheAmountInFiguresFromItsControl)
{
    openAdjuster();
    Pick(combo("Com_Printer"), QStringLiteral("喷墨打印机_纵向居中进纸"));
    ASSERT_DOUBLE_EQ(storedValue("人民币小写间距").toDouble(), 5.16);
    Pick(combo("Cmb_Position"), QStringLiteral("人民币大写"));
    ASSERT_EQ(box("Txt_Zs")->text(), QStringLiteral("22"));

    QTest::mouseClick(window->postInputMoney(), Qt::LeftButton);
    EXPECT_EQ(window->currentField(), QStringLiteral("人民币小写"));
    EXPECT_EQ(frameCaption(), QStringLiteral("人民币小写位置"));
    EXPECT_EQ(label("Lbl_DownMoney")->caption(), QStringLiteral("金额间距"));
    EXPECT_TRUE(shown("Txt_Between"));
    for (const char* name : {"Txt_Zs", "UpDown_Zs", "Lbl_Zs"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("22"));
    EXPECT_EQ(box("Txt_Between")->text(), QStringLiteral("5.2"));
    EXPECT_EQ(spinner("UpDown_Between")->value(), 52);
    EXPECT_DOUBLE_EQ(storedValue("人民币小写间距").toDouble(), 5.2);
    EXPECT_EQ(pictureLines().first().p1(), QPointF(8235, 2835));
}

// The placement editors' checks: the limit, non-numbers, a lone minus, and
// a value pasted in one change ending on its tenths.
TEST_F(VoucherAdjuster, PlacementEditorsCheckEveryChange)
{
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("支付密码"));
    auto* up = box("Txt_up");

    Paste(up, QStringLiteral("400"));
    EXPECT_EQ(spinner("UpDown_up")->value(), 4000);
    EXPECT_DOUBLE_EQ(storedValue("支付密码与上").toDouble(), 400);

    dir.boxes.clear();
    Paste(up, QStringLiteral("400.01"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"输入的位置值必须小于400毫米，请重输!"});
    EXPECT_EQ(up->text(), QStringLiteral("400.01"));
    EXPECT_DOUBLE_EQ(storedValue("支付密码与上").toDouble(), 400);

    dir.boxes.clear();
    Erase(up);
    EXPECT_EQ(dir.boxes.texts(), QStringList{"输入的位置必须是数据型数据，请重输!"});
    EXPECT_DOUBLE_EQ(storedValue("支付密码与上").toDouble(), 400);

    dir.boxes.clear();
    Type(up, QStringLiteral("-"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"输入的位置必须是数据型数据，请重输!"});
    Type(up, QStringLiteral("5"));
    EXPECT_EQ(up->text(), QStringLiteral("-5"));
    EXPECT_DOUBLE_EQ(storedValue("支付密码与上").toDouble(), -5);

    Paste(up, QStringLiteral("0"));
    Paste(up, QStringLiteral("0.25"));
    EXPECT_EQ(up->text(), QStringLiteral("0.2"));
    EXPECT_DOUBLE_EQ(storedValue("支付密码与上").toDouble(), 0.2);

    // One spinner step is a tenth.
    QTest::mouseClick(spinner("UpDown_up")->upArrow(), Qt::LeftButton);
    EXPECT_EQ(up->text(), QStringLiteral("0.3"));
    EXPECT_DOUBLE_EQ(storedValue("支付密码与上").toDouble(), 0.3);
}

TEST_F(VoucherAdjuster, TheThreeDatePartsShareOneTop)
{
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("年"));
    Paste(box("Txt_up"), QStringLiteral("20"));
    Paste(box("Txt_Left"), QStringLiteral("91"));
    Pick(combo("Cmb_Position"), QStringLiteral("日"));
    EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("20"));
    EXPECT_EQ(box("Txt_Left")->text(), QStringLiteral("118.7"));
    EXPECT_EQ(frameCaption(), QStringLiteral("日位置"));
    EXPECT_EQ(pictureLines().first().p1(), QPointF(7280, 620));
    EXPECT_DOUBLE_EQ(storedValue("日期与上").toDouble(), 20);
    EXPECT_DOUBLE_EQ(storedValue("年与左").toDouble(), 91);
}

// The characters-per-line editor keeps a refused text; an accepted count
// re-wraps the field's own preview text.
TEST_F(VoucherAdjuster, CharactersPerLineRewrapTheCounty)
{
    openAdjuster();
    Type(box("Txt_City"), QStringLiteral("ABCDEFGHIJ"));
    Pick(combo("Cmb_Position"), QStringLiteral("汇出地点县"));
    EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("8"));
    EXPECT_EQ(box("Txt_City")->text(), QStringLiteral("ABCDEFGH") + kCrLf + QStringLiteral("IJ"));

    Paste(box("Txt_Zs"), QStringLiteral("5"));
    EXPECT_EQ(box("Txt_City")->text(), QStringLiteral("ABCDE") + kCrLf + QStringLiteral("FGHIJ"));
    EXPECT_DOUBLE_EQ(storedValue("汇出地点县每行字数").toDouble(), 5);
    EXPECT_EQ(spinner("UpDown_Zs")->value(), 5);

    dir.boxes.clear();
    Paste(box("Txt_Zs"), QStringLiteral("-1"));
    Paste(box("Txt_Zs"), QStringLiteral("abc"));
    EXPECT_EQ(dir.boxes.texts(), (QStringList{"每行字数必须大于0，请重输!", "输入的每行字数必须是数据型数据，请重输!"}));
    EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(storedValue("汇出地点县每行字数").toDouble(), 5);

    // A font size is applied to the preview at once.
    Paste(box("Txt_Between"), QStringLiteral("14"));
    EXPECT_FLOAT_EQ(box("Txt_City")->fontSize(), 14);
    EXPECT_DOUBLE_EQ(storedValue("汇出地点县字体大小").toDouble(), 14);
}

// A name's re-wrap breaks the preview's own text: a name typed into the
// preview is kept.
TEST_F(VoucherAdjuster, ANamesRewrapKeepsTheTypedPreview)
{
    openAdjuster();
    Type(combo("Cmb_CheckTakerFullName"), QStringLiteral("ABC"));
    box("Txt_PayeeFullName")->setText(QStringLiteral("ABCDEFG"));
    Pick(combo("Cmb_Position"), QStringLiteral("收款人全称"));
    Paste(box("Txt_Zs"), QStringLiteral("4"));
    EXPECT_EQ(box("Txt_PayeeFullName")->text(), QStringLiteral("ABCD") + kCrLf + QStringLiteral("EFG"));
}

TEST_F(VoucherAdjuster, TheWholeOffsetAndTheLock)
{
    setStored("整体与上", 7);
    setStored("整体与左", -2.5);
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("收款人全称"));
    Pick(combo("Cmb_Position"), QStringLiteral("电/信汇整体位置调整"));
    // The list's item leaves the field's lines; two lines go on the window.
    EXPECT_EQ(pictureLines().size(), 2);
    const VbPictureBox* pic = window->picTelCredence();
    EXPECT_EQ(window->lines(), (QList<QLineF>{QLineF(pic->leftTwips(), pic->topTwips(), pic->leftTwips(), 0),
                                              QLineF(pic->leftTwips(), pic->topTwips(), 0, pic->topTwips())}));
    EXPECT_EQ(label("Lbl_left")->caption(), QStringLiteral("左边距"));
    EXPECT_EQ(label("Label6")->caption(), QStringLiteral("与左"));
    EXPECT_EQ(box("Txt_WUp")->text(), QStringLiteral("7"));
    EXPECT_EQ(box("Txt_WLeft")->text(), QStringLiteral("-2.5"));

    // Cleared, the editor reads "0" and 0 is stored.
    dir.boxes.clear();
    Erase(box("Txt_WUp"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"输入的位置必须是数据型数据，请重输!"});
    EXPECT_EQ(box("Txt_WUp")->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(storedValue("整体与上").toDouble(), 0);

    // The right side's lines run from the picture's top-right corner.
    setStored("打印机类型", kRightType);
    Pick(combo("Cmb_Position"), QStringLiteral("电/信汇整体位置调整"));
    const double right = pic->leftTwips() + pic->widthTwips();
    EXPECT_EQ(window->lines().mid(2), (QList<QLineF>{QLineF(right, pic->topTwips(), PixelsToTwips(window->width()),
                                                            pic->topTwips()),
                                                     QLineF(right, pic->topTwips(), right, 0)}));
    EXPECT_EQ(label("Lbl_left")->caption(), QStringLiteral("右边距"));

    Pick(combo("Cmb_Position"), QStringLiteral("锁定位置调整器"));
    for (const char* name : {"Txt_up", "Txt_Left", "UpDown_up", "UpDown_Left", "Txt_WUp", "UpDown_WUp", "Txt_WLeft",
                             "UpDown_WLeft"})
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(pictureLines().isEmpty());
    EXPECT_EQ(window->lines().size(), 4);

    // A click on the bare picture erases the window's lines; a double-click
    // opens the whole offset again with one pair.
    QTest::mouseClick(window->picTelCredence(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(window->lines().isEmpty());
    DoubleClick(window->picTelCredence(), QPoint(3, 3));
    EXPECT_EQ(window->lines().size(), 2);
    EXPECT_TRUE(enabled("Txt_WUp"));
}

// What the adjuster stores is what the next print reads.
TEST_F(VoucherAdjuster, AMovedFieldAndTheWholeOffsetReachTheNextPrint)
{
    openAdjuster();
    Type(combo("Cmb_CheckTakerFullName"), QStringLiteral("上海浦江机电设备有限公司"));
    doubleClick(box("Txt_PayeeFullName"));
    ASSERT_EQ(window->currentField(), QStringLiteral("收款人全称"));
    Paste(box("Txt_up"), QStringLiteral("50"));
    Pick(combo("Cmb_Position"), QStringLiteral("电/信汇整体位置调整"));
    Paste(box("Txt_WLeft"), QStringLiteral("3"));

    ScriptedPrinterDialog printers;
    dir.boxes.setNextAnswer(MsgResult::Cancel);
    Click(button("Img_Print"));
    RecordingPrintDevice* device = printers.lastRecording();
    ASSERT_NE(device, nullptr);
    bool found = false;
    for (const PrintCall& o : device->textOuts())
        if (o.drawnText == QStringLiteral("上海浦江机电设备有限公司")) {
            found = true;
            EXPECT_EQ(o.x, 2550); // (124.5 + 3) × 20
            EXPECT_EQ(o.y, 1000); // 50 × 20
        }
    EXPECT_TRUE(found);
}

} // namespace
} // namespace voucher_test
