// The deposit slip's position adjuster with real widgets: selecting each
// field by the position list, by a double-click on its preview control and by
// the money-input controls' click; captions per kind of field; guide lines on
// both sides; the whole offset with its lines on the window; locking and
// closing; the editors' checks, write-back and preview effects.
#include "SlipWindowFixture.h"

#include "bills/common/PositionAdjuster.h"
#include "bills/depositslip/DepositSlipAdjuster.h"
#include "platform/forms/Twips.h"
#include "support/GuideSides.h"
#include "platform/forms/VbUpDown.h"

#include <QToolButton>

namespace slip_test {
namespace {

const QString kLeftType = QStringLiteral("针式打印机_横向靠左进纸");
const QString kRightType = QStringLiteral("喷墨打印机_纵向靠左进纸");

class SlipAdjusterTest : public SlipWindowTest {
protected:
    FrmReckoning& openAdjuster()
    {
        open();
        dir.boxes.clear();
        return *window;
    }

    bool enabled(const char* name) { return widget(name)->isEnabled(); }
    bool shown(const char* name) { return !widget(name)->isHidden(); }
    QString frameCaption() { return window->control<VbFrame>("Frame_loc")->caption(); }
    QList<QLineF> pictureLines() { return window->picReckoning()->lines(); }
    VbUpDown* spinner(const char* name) { return window->control<VbUpDown>(name); }

    QPointF corner(const QString& name)
    {
        if (auto* input = qobject_cast<PostInput*>(widget(name)))
            return {input->leftTwips(), input->topTwips()};
        auto* control = dynamic_cast<VbControl*>(widget(name));
        return {control->leftTwips(), control->topTwips()};
    }
    QList<QLineF> guideLines(const QString& anchor, bool leftSide)
    {
        const QPointF c = corner(anchor);
        const double edge = leftSide ? 0 : window->picReckoning()->widthTwips();
        const double end = leftSide ? 0 : window->picReckoning()->heightTwips();
        return {QLineF(c.x(), c.y(), edge, c.y()), QLineF(c.x(), c.y(), c.x(), end)};
    }
    void doubleClick(QWidget* w)
    {
        QTest::mouseDClick(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton); // the release that ends the double-click
        QApplication::processEvents();
    }
    // The picture's own surface, outside every control (right of the title band).
    QPoint bare() { return QPoint(window->picReckoning()->width() - 4, window->picReckoning()->height() - 4); }
    void clickPicture() { QTest::mouseClick(window->picReckoning(), Qt::LeftButton, {}, bare()); }
    void doubleClickPicture()
    {
        QTest::mouseClick(window->picReckoning(), Qt::LeftButton, {}, bare());
        QTest::mouseDClick(window->picReckoning(), Qt::LeftButton, {}, bare());
    }
    // Replaces an editor's text as the operator would.
    void retype(const char* editor, const QString& text)
    {
        Erase(box(editor));
        dir.boxes.clear();
        if (!text.isEmpty())
            Type(box(editor), text);
    }
    void select(const char* item) { Pick(combo("Cmb_Position"), QString::fromUtf8(item)); }
};

TEST_F(SlipAdjusterTest, AtOpenTheEditorsAndSpinnersAreClosed)
{
    openAdjuster();
    EXPECT_EQ(window->currentField(), QString());
    for (const char* name : {"Txt_up", "Txt_Left", "Txt_WUp", "Txt_WLeft"}) {
        EXPECT_EQ(box(name)->text(), QStringLiteral("0")) << name;
        EXPECT_FALSE(enabled(name)) << name;
    }
    for (const char* name : {"UpDown_up", "UpDown_Left", "UpDown_WUp", "UpDown_WLeft"}) {
        EXPECT_FALSE(enabled(name)) << name;
        EXPECT_EQ(spinner(name)->min(), -4000);
        EXPECT_EQ(spinner(name)->max(), 4000);
    }
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(frameCaption(), QStringLiteral("设置打印时与上与左距离"));
    EXPECT_EQ(label("Lbl_up")->caption(), QStringLiteral("上边距"));
    EXPECT_EQ(label("Lbl_left")->caption(), QStringLiteral("左边距"));
    EXPECT_EQ(label("Label5")->caption(), QStringLiteral("整体下移"));
    EXPECT_EQ(label("Label6")->caption(), QStringLiteral("整体右移"));
    EXPECT_EQ(combo("Cmb_Position")->text(), QStringLiteral("锁定位置调整器"));
    const QStringList items = listOf(combo("Cmb_Position"));
    ASSERT_EQ(items.size(), 30);
    EXPECT_EQ(items.mid(0, 4), (QStringList{"锁定位置调整器", "进帐单整体位置调整", "左联年", "左联月"}));
    EXPECT_EQ(items.mid(12, 3), (QStringList{"右联人民币大写", "右联人民币小写", "左联票据种类"}));
    EXPECT_EQ(items.last(), QStringLiteral("右联备注"));
    EXPECT_EQ(widget("Frame_loc")->toolTip(),
              QStringLiteral("请双击所要定位的对象，如开户银行后的绿框，全称后面的白框，再单击后为不可用，单位为毫米"));
    EXPECT_EQ(widget("Frame_Whole")->toolTip(),
              QStringLiteral("请双击银行进帐单票面，如“记帐”二字周围，单击后不可用，单位为毫米"));
}

TEST_F(SlipAdjusterTest, EveryColumnIsATemplateColumnAndEveryAnchorIsOnThePicture)
{
    openAdjuster();
    const QStringList placements = DepositSlipKind().placementColumns();
    for (const AdjusterField& field : DepositSlipAdjusterConfig().fields) {
        for (const QString& column : {field.topColumn, field.leftColumn, field.between.column, field.perLine.column})
            EXPECT_TRUE(column.isEmpty() || placements.contains(column)) << column.toStdString() << " of " << field.key.toStdString();
        EXPECT_NE(window->picReckoning()->findChild<QWidget*>(field.anchor), nullptr) << field.anchor.toStdString();
    }
}

// One field as the operator sees it: its preview control, its columns, the
// caption of the size or spacing editor (nullptr: position only), whether it
// has characters per line.
struct FieldRow {
    const char* key;
    const char* anchor;
    const char* top;
    const char* between; // nullptr for a position-only field
    bool perLine;
};

void PrintTo(const FieldRow& row, std::ostream* out) { *out << row.key; }

const FieldRow kFieldRows[] = {
    {"左联年", "Lbl_Year", "左联日期与上", nullptr, false},
    {"左联月", "Lbl_Month", "左联日期与上", nullptr, false},
    {"左联日", "Lbl_Day", "左联日期与上", nullptr, false},
    {"左联出票人全称", "Txt_RemitterFN", "左联出票人全称与上", "字体大小:", true},
    {"左联出票人帐号", "Lbl_RemitterA", "左联出票人帐号与上", nullptr, false},
    {"左联出票人开户银行", "Txt_RemitterB", "左联出票人开户银行与上", "字体大小:", true},
    {"左联人民币小写", "PostInput_M", "左联人民币小写与上", "金额间距", false},
    {"左联收款人全称", "Txt_CheckTakerFN", "左联收款人全称与上", "字体大小:", true},
    {"左联收款人帐号", "Lbl_CheckTakerA", "左联收款人帐号与上", nullptr, false},
    {"左联收款人开户银行", "Txt_CheckTakerB", "左联收款人开户银行与上", "字体大小:", true},
    {"右联人民币大写", "Lbl_Money", "右联人民币大写与上", "字体大小", true},
    {"右联人民币小写", "PostInput_Money", "右联人民币小写与上", "金额间距", false},
    {"左联票据种类", "Txt_BillC", "左联票据种类与上", nullptr, false},
    {"左联票据张数", "Tx_Sheet", "左联票据张数与上", nullptr, false},
    {"左联票据号码", "Txt_CheckC", "左联票据号码与上", nullptr, false},
    {"右联年", "Txt_Year", "右联日期与上", nullptr, false},
    {"右联月", "Txt_Month", "右联日期与上", nullptr, false},
    {"右联日", "Txt_Day", "右联日期与上", nullptr, false},
    {"右联出票人全称", "Txt_RemitterFullName", "右联出票人全称与上", "字体大小:", true},
    {"右联出票人帐号", "Lbl_RemitterAccount", "右联出票人帐号与上", nullptr, false},
    {"右联出票人开户银行", "Txt_RemitterBank", "右联出票人开户银行与上", "字体大小:", true},
    {"右联收款人全称", "Txt_CheckTakerFullName", "右联收款人全称与上", "字体大小:", true},
    {"右联收款人帐号", "Lbl_CheckTakerAccount", "右联收款人帐号与上", nullptr, false},
    {"右联收款人开户银行", "Txt_CheckTakerBank", "右联收款人开户银行与上", "字体大小:", true},
    {"右联票据种类", "Lbl_BillClass", "右联票据种类与上", nullptr, false},
    {"右联票据张数", "Txt_Sheet", "右联票据张数与上", nullptr, false},
    {"右联票据号码", "Txt_CheckCode", "右联票据号码与上", nullptr, false},
    {"右联备注", "Txt_Backup", "右联备注与上", nullptr, false},
};

class SlipAdjusterField : public SlipAdjusterTest, public ::testing::WithParamInterface<FieldRow> {
protected:
    QString key() { return QString::fromUtf8(GetParam().key); }
    bool spacing() { return GetParam().between && !GetParam().perLine; }
    void storeDistinctValues()
    {
        const FieldRow& row = GetParam();
        setCurrent(QString::fromUtf8(row.top), 111.1);
        setCurrent(key() + "与左", 222.2);
        if (row.between)
            setCurrent(key() + (spacing() ? "间距" : "字体大小"), 13.3);
        if (row.perLine)
            setCurrent(key() + "每行字数", 7);
    }
    void expectOpen(bool leftSide, bool extrasShown)
    {
        const FieldRow& row = GetParam();
        EXPECT_EQ(window->currentField(), key());
        EXPECT_EQ(frameCaption(), key() + QStringLiteral("位置"));
        for (const char* name : {"Txt_up", "UpDown_up", "Txt_Left", "UpDown_Left"})
            EXPECT_TRUE(enabled(name)) << name;
        EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("111.1"));
        EXPECT_EQ(box("Txt_Left")->text(), QStringLiteral("222.2"));
        EXPECT_EQ(spinner("UpDown_up")->value(), 1111);
        EXPECT_EQ(label("Lbl_left")->caption(), leftSide ? QStringLiteral("左边距") : QStringLiteral("右边距"));
        EXPECT_EQ(label("Label6")->caption(), leftSide ? QStringLiteral("与左") : QStringLiteral("右边距"));
        EXPECT_EQ(pictureLines(), guideLines(QString::fromUtf8(row.anchor), leftSide));
        const bool betweenShown = extrasShown && row.between;
        for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between"})
            EXPECT_EQ(shown(name), betweenShown) << name;
        for (const char* name : {"Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
            EXPECT_EQ(shown(name), extrasShown && row.perLine) << name;
        if (betweenShown) {
            EXPECT_EQ(label("Lbl_DownMoney")->caption(), QString::fromUtf8(row.between));
            EXPECT_EQ(box("Txt_Between")->text(), QStringLiteral("13.3"));
        }
        if (extrasShown && row.perLine) {
            EXPECT_EQ(label("Lbl_Zs")->caption(), QStringLiteral("每行字数"));
            EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("7"));
        }
        EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    }
};

TEST_P(SlipAdjusterField, ThePositionListSelectsTheField)
{
    storeDistinctValues();
    openAdjuster();
    Click(button("Cmd_Common1")); // 通用二: every preview control shown
    select(GetParam().key);
    expectOpen(true, true);
}

TEST_P(SlipAdjusterField, ItsPreviewControlSelectsItOnTheOtherSide)
{
    storeDistinctValues();
    setCurrent("打印机类型", kRightType);
    openAdjuster();
    Click(button("Cmd_Common1"));
    // A font field first leaves its extra editors open; the selection's own
    // route decides what shows then.
    select("左联出票人全称");
    QWidget* anchor = widget(QString::fromUtf8(GetParam().anchor));
    if (qobject_cast<PostInput*>(anchor))
        Click(anchor); // the money-input control selects on its click
    else
        doubleClick(anchor);
    expectOpen(false, true);
}

INSTANTIATE_TEST_SUITE_P(Fields, SlipAdjusterField, ::testing::ValuesIn(kFieldRows));

// The corner the print measures from, for every type: the top-left one for
// the types the upright path prints, the bottom-right one for those printed
// turned and for a type no path serves. The stored type is read at each
// selection.
TEST_F(SlipAdjusterTest, TheSideFollowsThePathTheStoredPrinterTypePrintsOn)
{
    openAdjuster();
    for (const GuideSideCase& r : SidesWithUprightLasers()) {
        SCOPED_TRACE(r.printerType);
        setCurrent("打印机类型", QString::fromUtf8(r.printerType));
        select("右联备注");
        EXPECT_EQ(pictureLines(), guideLines("Txt_Backup", r.left));
        EXPECT_EQ(label("Lbl_left")->caption(), r.left ? QStringLiteral("左边距") : QStringLiteral("右边距"));
        EXPECT_EQ(label("Lbl_up")->caption(), r.left ? QStringLiteral("上边距") : QStringLiteral("下边距"));
        EXPECT_EQ(label("Label6")->caption(), r.left ? QStringLiteral("与左") : QStringLiteral("右边距"));
    }
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
}

TEST_F(SlipAdjusterTest, APositionOnlyItemKeepsTheLastFieldsExtraEditorsAndADoubleClickHidesThem)
{
    openAdjuster();
    select("左联出票人全称");
    select("右联票据号码");
    EXPECT_TRUE(shown("Txt_Between"));
    EXPECT_TRUE(shown("Txt_Zs"));
    EXPECT_EQ(label("Lbl_DownMoney")->caption(), QStringLiteral("字体大小:"));
    doubleClick(box("Txt_CheckCode"));
    EXPECT_FALSE(shown("Txt_Between"));
    EXPECT_FALSE(shown("Txt_Zs"));
    EXPECT_EQ(frameCaption(), QStringLiteral("右联票据号码位置"));
    // The spacing field hides the characters-per-line row, from either route.
    select("左联出票人全称");
    Click(window->postInputMoney());
    EXPECT_EQ(label("Lbl_DownMoney")->caption(), QStringLiteral("金额间距"));
    EXPECT_FALSE(shown("Txt_Zs"));
    EXPECT_EQ(box("Txt_Between")->text(), QStringLiteral("5.2"));
}

TEST_F(SlipAdjusterTest, ADateSharesItsTopColumn)
{
    openAdjuster();
    select("右联月");
    retype("Txt_up", QStringLiteral("12.5"));
    retype("Txt_Left", QStringLiteral("160"));
    EXPECT_EQ(current("右联日期与上").toDouble(), 12.5);
    EXPECT_EQ(current("右联月与左").toDouble(), 160);
    EXPECT_EQ(current("右联年与左").toDouble(), 144);
    select("右联日");
    EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("12.5"));
}

TEST_F(SlipAdjusterTest, ClosingLockingAndTheWholeOffset)
{
    openAdjuster();
    select("右联出票人开户银行");
    // A single click on a preview control closes the field part only.
    select("进帐单整体位置调整");
    Click(box("Txt_Backup"));
    for (const char* name : {"Txt_up", "UpDown_up", "Txt_Left", "UpDown_Left"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_FALSE(shown("Txt_Between"));
    EXPECT_EQ(frameCaption(), QStringLiteral("设置打印时与上与左距离"));
    EXPECT_TRUE(pictureLines().isEmpty());
    EXPECT_EQ(window->currentField(), QStringLiteral("右联出票人开户银行"));
    EXPECT_TRUE(enabled("Txt_WUp"));
    // A click on a money-input control closes nothing and selects it.
    Click(window->postInputM());
    EXPECT_TRUE(enabled("Txt_up"));
    EXPECT_EQ(window->currentField(), QStringLiteral("左联人民币小写"));

    // A click on the bare picture closes the whole offset and clears the window's lines.
    EXPECT_FALSE(window->lines().isEmpty());
    clickPicture();
    EXPECT_FALSE(enabled("Txt_WUp"));
    EXPECT_FALSE(enabled("UpDown_WLeft"));
    EXPECT_TRUE(window->lines().isEmpty());
    EXPECT_TRUE(enabled("Txt_up"));
    EXPECT_FALSE(pictureLines().isEmpty());

    // Double-clicking the picture opens it with exactly two lines, from the
    // picture's corner to the window's left and top edges, and sets the captions.
    doubleClickPicture();
    doubleClickPicture();
    const VbPictureBox* pic = window->picReckoning();
    const double pl = pic->leftTwips(), pt = pic->topTwips();
    EXPECT_EQ(window->lines().size(), 2);
    EXPECT_TRUE(window->lines().contains(QLineF(pl, pt, 0, pt)));
    EXPECT_TRUE(window->lines().contains(QLineF(pl, pt, pl, 0)));
    EXPECT_EQ(label("Label6")->caption(), QStringLiteral("与左"));
    EXPECT_FALSE(pictureLines().isEmpty()); // the field's lines stay

    // From the list, after a change of side, the lines pile up and the
    // field's lines stay.
    dir.db().execute("UPDATE Reckoning SET 打印机类型 = ?", {kRightType});
    select("进帐单整体位置调整");
    EXPECT_EQ(window->lines().size(), 4);
    const double right = pl + pic->widthTwips();
    EXPECT_TRUE(window->lines().contains(QLineF(right, pt, PixelsToTwips(window->width()), pt)));
    EXPECT_TRUE(window->lines().contains(QLineF(right, pt, right, 0)));
    EXPECT_EQ(label("Lbl_left")->caption(), QStringLiteral("右边距"));
    EXPECT_EQ(label("Label6")->caption(), QStringLiteral("右边距"));
    EXPECT_FALSE(pictureLines().isEmpty());

    // Locking: every editor and spinner closed, the extras hidden, the
    // picture's lines gone; the window's lines, the caption and the field stay.
    select("左联出票人全称");
    select("锁定位置调整器");
    for (const char* name : {"Txt_up", "UpDown_up", "Txt_Left", "UpDown_Left", "Txt_WUp", "UpDown_WUp", "Txt_WLeft",
                             "UpDown_WLeft"})
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(pictureLines().isEmpty());
    EXPECT_EQ(window->lines().size(), 4);
    EXPECT_EQ(frameCaption(), QStringLiteral("左联出票人全称位置"));
    EXPECT_EQ(window->currentField(), QStringLiteral("左联出票人全称"));
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
}

TEST_F(SlipAdjusterTest, ThePositionEditorsCheckRoundAndStore)
{
    openAdjuster();
    select("右联备注");
    struct Step {
        const char* typed;
        const char* message; // nullptr: accepted
        const char* shown;   // the editor's text afterwards
        double stored;
        int spin;
    };
    const Step steps[] = {
        {"0.25", nullptr, "0.2", 0.2, 2},
        {"12.34", nullptr, "12.3", 12.3, 123},
        {"12.35", nullptr, "12.4", 12.4, 124},
        {"400", nullptr, "400", 400, 4000},
        {"400.01", "输入的位置值必须小于400毫米，请重输!", "400.01", 400, 4000},
        {"-12.5", nullptr, "-12.5", -12.5, -125},
        {"", "输入的位置必须是数据型数据，请重输!", "", -12.5, -125},
        {"-500", nullptr, "-500", -500, -4000}, // beyond the spinner: stored as typed
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        // Put the text at once, as a paste would.
        box("Txt_Left")->setText(QStringLiteral("1"));
        dir.boxes.clear();
        box("Txt_Left")->setText(QString::fromUtf8(s.typed));
        if (s.message) {
            ASSERT_FALSE(dir.boxes.texts().isEmpty());
            EXPECT_EQ(dir.boxes.texts().last(), QString::fromUtf8(s.message));
            EXPECT_EQ(dir.boxes.shown().last().title, kBoxTitle);
            EXPECT_TRUE(box("Txt_Left")->hasFocusInBox());
        } else {
            EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
        }
        EXPECT_EQ(box("Txt_Left")->text(), QString::fromUtf8(s.shown));
        if (!s.message) {
            EXPECT_EQ(current("右联备注与左").toDouble(), s.stored);
            EXPECT_EQ(spinner("UpDown_Left")->value(), s.spin);
        }
    }
    // Typed key by key the spinner already holds 123 at 12.3: 12.34 stays as typed.
    box("Txt_Left")->setText(QStringLiteral("12.3"));
    dir.boxes.clear();
    Type(box("Txt_Left"), QStringLiteral("4"));
    EXPECT_EQ(box("Txt_Left")->text(), QStringLiteral("12.34"));
    EXPECT_EQ(current("右联备注与左").toDouble(), 12.34);
    EXPECT_TRUE(dir.boxes.texts().isEmpty());

    // The spinner's arrow moves the editor by a tenth, and the value is stored.
    box("Txt_Left")->setText(QStringLiteral("10.5"));
    QTest::mouseClick(spinner("UpDown_Left")->upArrow(), Qt::LeftButton);
    EXPECT_EQ(box("Txt_Left")->text(), QStringLiteral("10.6"));
    EXPECT_EQ(current("右联备注与左").toDouble(), 10.6);
}

TEST_F(SlipAdjusterTest, TheWholeOffsetEditorsStoreZeroForANonNumber)
{
    setCurrent("整体与左", 3.5);
    openAdjuster();
    select("进帐单整体位置调整");
    EXPECT_EQ(box("Txt_WLeft")->text(), QStringLiteral("3.5"));
    dir.boxes.clear();
    Erase(box("Txt_WLeft"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{"输入的位置必须是数据型数据，请重输!"});
    EXPECT_EQ(box("Txt_WLeft")->text(), QStringLiteral("0"));
    EXPECT_EQ(current("整体与左").toDouble(), 0);
    box("Txt_WUp")->setText(QStringLiteral("-1.5"));
    EXPECT_EQ(current("整体与上").toDouble(), -1.5);
}

TEST_F(SlipAdjusterTest, FontSizeSpacingAndCountEditors)
{
    open();
    Click(button("Cmd_Common1"));
    dir.boxes.clear();

    // A font size goes to the preview control too; 0 is stored, the font kept.
    select("右联收款人全称");
    retype("Txt_Between", QStringLiteral("11.5"));
    EXPECT_EQ(current("右联收款人全称字体大小").toDouble(), 11.5);
    EXPECT_FLOAT_EQ(box("Txt_CheckTakerFullName")->fontSize(), 11.5f);
    retype("Txt_Between", QStringLiteral("0"));
    EXPECT_EQ(current("右联收款人全称字体大小").toDouble(), 0);
    EXPECT_FLOAT_EQ(box("Txt_CheckTakerFullName")->fontSize(), 11.5f);

    // Characters per line: a non-number and a negative count keep the text.
    retype("Txt_Zs", QStringLiteral("abc"));
    EXPECT_EQ(dir.boxes.texts().last(), QStringLiteral("输入的每行字数必须是数据型数据，请重输!"));
    EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("abc"));
    EXPECT_EQ(current("右联收款人全称每行字数").toDouble(), 12);
    box("Txt_Zs")->setText(QStringLiteral("0"));
    dir.boxes.clear();
    QTest::mouseClick(spinner("UpDown_Zs")->downArrow(), Qt::LeftButton);
    EXPECT_EQ(dir.boxes.texts(), QStringList{"每行字数必须大于0，请重输!"});
    EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("-1"));
    EXPECT_EQ(current("右联收款人全称每行字数").toDouble(), 0);

    // A count of 0 puts a name on the second line.
    Type(combo("Cmb_CheckTakerFullName"), QStringLiteral("上海浦江机电"));
    EXPECT_EQ(box("Txt_CheckTakerFullName")->text(), kCrLf + QStringLiteral("上海浦江机电"));

    // A spacing, negative too.
    select("左联人民币小写");
    retype("Txt_Between", QStringLiteral("-2"));
    EXPECT_EQ(current("左联人民币小写间距").toDouble(), -2);
    EXPECT_EQ(spinner("UpDown_Between")->value(), -20);
}

// Each copy's bank shows the split its own copy prints: the right copy's
// re-wrapped bank reaches the left copy, which splits it at its own count.
TEST_F(SlipAdjusterTest, ARightBankReWrappedIsCopiedToTheLeftCopyAtItsOwnCount)
{
    open();
    const QString bank = QStringLiteral("中国工商银行上海徐汇支行营业");
    Type(box("Txt_CheckTakerBank"), bank);
    setCurrent("左联收款人开户银行每行字数", 20);
    dir.boxes.clear();
    select("右联收款人开户银行");
    retype("Txt_Zs", QStringLiteral("10"));
    EXPECT_EQ(box("Txt_CheckTakerBank")->text(), bank.left(10) + kCrLf + bank.mid(10));
    EXPECT_EQ(box("Txt_CheckTakerB")->text(), bank);
    EXPECT_EQ(current("右联收款人开户银行每行字数").toDouble(), 10);

    // The left copy's own count re-wraps the left box alone.
    select("左联收款人开户银行");
    retype("Txt_Zs", QStringLiteral("6"));
    EXPECT_EQ(box("Txt_CheckTakerB")->text(), bank.left(6) + kCrLf + bank.mid(6));
    EXPECT_EQ(box("Txt_CheckTakerBank")->text(), bank.left(10) + kCrLf + bank.mid(10));

    // Selecting a bank re-wraps it at its stored count: 14 characters fit.
    select("右联收款人开户银行");
    EXPECT_EQ(box("Txt_CheckTakerBank")->text(), bank.left(10) + kCrLf + bank.mid(10));
    retype("Txt_Zs", QStringLiteral("14"));
    EXPECT_EQ(box("Txt_CheckTakerBank")->text(), bank);
    EXPECT_EQ(box("Txt_CheckTakerB")->text(), bank.left(6) + kCrLf + bank.mid(6));

    // The amount in capitals wraps its own words.
    Type(box("Txt_Money"), QStringLiteral("12345678"));
    select("右联人民币大写");
    retype("Txt_Zs", QStringLiteral("8"));
    const QString words = QStringLiteral("壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元整");
    EXPECT_EQ(box("Lbl_Money")->text(), words.left(8) + kCrLf + words.mid(8));
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
}

// A full name is re-wrapped from the box's own text, whatever the list shows.
TEST_F(SlipAdjusterTest, AFullNameIsReWrappedFromItsOwnBox)
{
    open();
    const QString name = QStringLiteral("北京市朝阳区建国路八十八号甲座");
    Type(combo("Cmb_CheckTakerFullName"), name);
    select("左联收款人全称");
    retype("Txt_Zs", QStringLiteral("5"));
    EXPECT_EQ(box("Txt_CheckTakerFN")->text(), name.left(5) + kCrLf + name.mid(5));
    EXPECT_EQ(box("Txt_CheckTakerFullName")->text(), name.left(12) + kCrLf + name.mid(12)); // untouched
    box("Txt_CheckTakerFN")->setText(QStringLiteral("上海浦江机电设备"));
    retype("Txt_Zs", QStringLiteral("4"));
    EXPECT_EQ(box("Txt_CheckTakerFN")->text(), QStringLiteral("上海浦江") + kCrLf + QStringLiteral("机电设备"));
}

TEST_F(SlipAdjusterTest, WithoutATemplateInUseNothingIsStored)
{
    markNoneCurrent();
    open();
    const auto before = dir.db().query("SELECT * FROM Reckoning");
    dir.boxes.clear();
    select("右联备注");
    select("进帐单整体位置调整");
    doubleClick(box("Txt_Backup"));
    retype("Txt_Left", QStringLiteral("12"));
    EXPECT_EQ(dir.db().query("SELECT * FROM Reckoning"), before);
    EXPECT_TRUE(window->picReckoning()->lines().isEmpty());
}

} // namespace
} // namespace slip_test
