// The cheque's position adjuster: selecting a field by the position list, by
// a double-click on its preview control and through the money-input control;
// the captions, editors and guide lines a selection leaves; locking; closing
// by a single click; the whole-offset editors.
#include "ChequeWindowFixture.h"

#include "bills/cheque/ChequeAdjuster.h"
#include "bills/common/PostInput.h"
#include "bills/common/TemplateEngine.h"
#include "data/VbNumber.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbUpDown.h"
#include "support/GuideSides.h"

namespace cheque_test {
namespace {

const QString kLeftType = QStringLiteral("针式打印机_横向靠左进纸");
// Stored mid-test as the printer type, to show what reselecting the whole offset does after the
// type changes.
const QString kRightType = QStringLiteral("喷墨打印机_纵向居中进纸");

// Fixture for selecting fields: by list item, by a gesture on the preview control, and through the
// money-input control.
class AdjusterSelection : public ChequeWindowTest {
protected:
    // Opens the window with its position adjuster; start-up boxes are dropped.
    FrmCheck& openAdjuster()
    {
        open();
        dir.boxes.clear();
        return *window;
    }

    QWidget* widget(const QString& name) { return window->findChild<QWidget*>(name); }
    bool enabled(const char* name) { return widget(name)->isEnabled(); }
    // isHidden rather than isVisible, so a control counts as shown when it was not explicitly
    // hidden, whatever the visibility of its parents.
    bool shown(const char* name) { return !widget(name)->isHidden(); }
    QString caption(const char* name) { return label(name)->caption(); }
    QString frameCaption() { return window->control<VbFrame>("Frame_loc")->caption(); }
    QList<QLineF> pictureLines() { return window->picCheck()->lines(); }

    void setStored(const QString& column, const QVariant& value)
    {
        // The column name is quoted into the SQL and the value bound, as in the editor tests'
        // helper.
        dir.db().execute(QStringLiteral("UPDATE checkformat SET \"%1\" = ? WHERE 状态 = '1'").arg(column), {value});
    }
    QVariant storedValue(const QString& column)
    {
        const auto rows = dir.db().query(
            QStringLiteral("SELECT \"%1\" FROM checkformat WHERE 状态 = '1'").arg(column));
        return rows.isEmpty() ? QVariant() : rows.first().value(0);
    }
    // Every value of every template row, to show that nothing was written.
    QList<QVariantList> allRows() { return dir.db().query("SELECT * FROM checkformat ORDER BY rowid"); }

    // The top-left corner of a preview control in twips within the picture.
    QPointF corner(const QString& name)
    {
        // The money-input control is read through its own accessor instead of the generic
        // VbControl cast below.
        if (name == QLatin1String("PostInput_Money"))
            return {window->postInputMoney()->leftTwips(), window->postInputMoney()->topTwips()};
        // The cast assumes every other anchor is a VbControl; a name that is not one would be
        // dereferenced as null.
        auto* control = dynamic_cast<VbControl*>(widget(name));
        return {control->leftTwips(), control->topTwips()};
    }
    // The two lines run from the control's corner, one across to the picture's left edge (x 0) or
    // right edge (its width) and one to its top (y 0) or bottom (its height). A corner at (1000,
    // 500) on the left side gives (1000,500)-(0,500) and (1000,500)-(1000,0).
    QList<QLineF> guideLines(const QString& anchor, bool leftSide)
    {
        const QPointF c = corner(anchor);
        const double edge = leftSide ? 0 : window->picCheck()->widthTwips();
        const double end = leftSide ? 0 : window->picCheck()->heightTwips();
        return {QLineF(c.x(), c.y(), edge, c.y()), QLineF(c.x(), c.y(), c.x(), end)};
    }

    void doubleClick(QWidget* w)
    {
        QTest::mouseDClick(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton); // the release that ends the double-click
        // Runs the handlers queued by the gesture before the test reads any state.
        QApplication::processEvents();
    }
    // The point (3, 3) is taken as lying on the bare picture, outside every preview control.
    void clickPictureOutsideControls() { QTest::mouseClick(window->picCheck(), Qt::LeftButton, {}, QPoint(3, 3)); }
    void doubleClickPictureOutsideControls()
    {
        QTest::mouseDClick(window->picCheck(), Qt::LeftButton, {}, QPoint(3, 3));
    }

    // Closed means the four field editors disabled, the six extra-editor controls hidden, the
    // frame caption back to its default and no lines on the picture.
    void expectFieldEditorsClosed()
    {
        for (const char* name : {"Txt_up", "UpDown_up", "Txt_Left", "UpDown_Left"})
            EXPECT_FALSE(enabled(name)) << name;
        for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
            EXPECT_FALSE(shown(name)) << name;
        EXPECT_EQ(frameCaption(), QStringLiteral("位置调整器"));
        EXPECT_TRUE(pictureLines().isEmpty());
    }
};

// At open no field is current, and all eight editors and spinners are disabled, with the text
// boxes showing 0. The list holds 21 items, two more than the 19 fields in the config.
TEST_F(AdjusterSelection, AtOpenTheEditorsAndSpinnersAreClosed)
{
    openAdjuster();
    EXPECT_EQ(window->currentField(), QString());
    for (const char* name : {"Txt_up", "Txt_Left", "Txt_WUp", "Txt_WLeft"}) {
        EXPECT_EQ(box(name)->text(), QStringLiteral("0")) << name;
        EXPECT_FALSE(enabled(name)) << name;
    }
    for (const char* name : {"UpDown_up", "UpDown_Left", "UpDown_WUp", "UpDown_WLeft"})
        EXPECT_FALSE(enabled(name)) << name;
    expectFieldEditorsClosed();
    EXPECT_EQ(caption("Label6"), QStringLiteral("整体右移"));
    EXPECT_EQ(listOf(combo("Cmb_Position")), ChequeAdjusterConfig().positionItems());
    EXPECT_EQ(combo("Cmb_Position")->listCount(), 21);
}

// Each column named by a field, where not empty, is a placement column of the cheque, and each
// anchor names a child of the picture, so every field can be stored and double-clicked.
TEST_F(AdjusterSelection, EveryColumnOfTheFieldTableIsAPlacementColumnAndEveryAnchorIsOnThePicture)
{
    openAdjuster();
    const QStringList placements = ChequeKind().placementColumns();
    const AdjusterConfig& config = ChequeAdjusterConfig();
    ASSERT_EQ(config.fields.size(), 19);
    for (const AdjusterField& field : config.fields) {
        for (const QString& column : {field.topColumn, field.leftColumn, field.between.column, field.perLine.column})
            EXPECT_TRUE(column.isEmpty() || placements.contains(column)) << column.toStdString();
        EXPECT_NE(window->picCheck()->findChild<QWidget*>(field.anchor), nullptr) << field.anchor.toStdString();
    }
    EXPECT_TRUE(placements.contains(config.wholeTopColumn));
    EXPECT_TRUE(placements.contains(config.wholeLeftColumn));
}

// One row of the cheque's field table as the operator sees it.
struct FieldRow {
    // The text of the position list item that selects the row.
    const char* item;
    // The value currentField() reports afterwards; it differs from the item for the password and
    // paying-bank rows, among others.
    const char* key;
    // Object name of the preview control whose gesture selects the row and from whose corner its
    // guide lines start.
    const char* anchor;
    const char* caption;
    // The date parts of one side share one top column.
    const char* top;
    const char* left;
    const char* betweenCaption; // nullptr: no font-size or spacing editor
    const char* betweenColumn;
    const char* zsCaption;      // nullptr: no characters-per-line editor
    const char* zsColumn;
    bool zsHidden = false;      // the selection hides the characters-per-line row
    // Picked from the list, such a row does not show its own extra editors; it leaves any extras
    // shown by an earlier selection.
    bool extrasByDoubleClickOnly = false;
};

void PrintTo(const FieldRow& row, std::ostream* out)
{
    *out << row.item;
}

// Rows given with six strings have no extra editors. The password row puts its spacing on the
// Txt_Between row and its font size on the Txt_Zs row.
const FieldRow kFieldRows[] = {
    {"附加信息第一行", "附加信息", "Txt_AppendInfo", "附加信息位置", "附加信息与上", "附加信息与左"},
    {"附加信息第二行", "附加信息第二行", "Txt_AppendInfo1", "附加信息第二行位置", "附加信息第二行与上",
     "附加信息第二行与左"},
    {"附加信息第三行", "附加信息第三行", "Txt_AppendInfo2", "附加信息第三行位置", "附加信息第三行与上",
     "附加信息第三行与左"},
    {"存根年", "存根年", "Txt_Year", "存根年位置", "存根日期与上", "存根年与左"},
    {"存根月", "存根月", "Txt_Month", "存根月位置", "存根日期与上", "存根月与左"},
    {"存根日", "存根日", "Txt_Day", "存根日位置", "存根日期与上", "存根日与左"},
    {"存根收款人", "存根收款人", "Txt_Payee", "存根收款人位置", "存根收款人与上", "存根收款人与左", "字体大小",
     "存根收款人字体大小", "每行字数", "存根收款人每行字数"},
    {"存根金额", "存根金额", "LblMoney", "存根金额位置", "存根金额与上", "存根金额与左"},
    {"存根用途", "存根用途", "Txt_Purpose", "存根用途位置", "存根用途与上", "存根用途与左"},
    {"票面年", "票面年", "Lbl_Year", "票面年位置", "票面日期与上", "票面年与左"},
    {"票面月", "票面月", "Lbl_Month", "票面月位置", "票面日期与上", "票面月与左"},
    {"票面日", "票面日", "Lbl_Day", "票面日位置", "票面日期与上", "票面日与左"},
    {"票面收款人", "票面收款人", "Lbl_Payee", "票面收款人位置", "票面收款人与上", "票面收款人与左"},
    {"票面大写金额", "票面大写金额", "Lbl_Money", "大写金额位置", "票面大写金额与上", "票面大写金额与左",
     "字体大小:", "票面大写金额字体大小", "每行字数", "票面大写金额每行字数"},
    {"票面小写金额", "票面小写金额", "PostInput_Money", "票面小写金额位置及间距", "票面小写金额与上",
     "票面小写金额与左", "金额间距", "小写金额字符间距", nullptr, nullptr, true},
    {"票面用途", "票面用途", "Lbl_Purpose", "票面用途位置", "票面用途与上", "票面用途与左"},
    {"票面密码", "支票密码", "Txt_Psd", "支票密码位置及间距", "支票密码与上", "支票密码与左", "密码间距",
     "支票密码间距", "字体大小", "支票密码字体大小"},
    {"付款行名称", "票面付款行名称", "Lbl_BankName", "票面付款行名称位置", "票面付款行名称与上",
     "票面付款行名称与左", "字体大小:", "票面付款行名称字体大小", "每行字数", "票面付款行名称每行字数", false,
     true},
    {"出票人帐号", "票面出票人帐号", "Lbl_Remitter", "票面出票人帐号位置", "票面出票人帐号与上",
     "票面出票人帐号与左"},
};

class AdjusterFieldRow : public AdjusterSelection, public ::testing::WithParamInterface<FieldRow> {
protected:
    // Distinct stored values, so that each editor shows which column it read.
    void storeDistinctValues(const FieldRow& row)
    {
        setStored(QString::fromUtf8(row.top), 111.1);
        setStored(QString::fromUtf8(row.left), 222.2);
        if (row.betweenColumn)
            setStored(QString::fromUtf8(row.betweenColumn), 33.3);
        if (row.zsColumn)
            setStored(QString::fromUtf8(row.zsColumn), 7);
    }

    // extrasShown says whether the row's extra editors should appear; each still appears only when
    // the row has that editor.
    void expectOpenOn(const FieldRow& row, bool extrasShown)
    {
        EXPECT_EQ(window->currentField(), QString::fromUtf8(row.key));
        EXPECT_EQ(frameCaption(), QString::fromUtf8(row.caption));
        for (const char* name : {"Txt_up", "UpDown_up", "Txt_Left", "UpDown_Left"})
            EXPECT_TRUE(enabled(name)) << name;
        EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("111.1"));
        EXPECT_EQ(box("Txt_Left")->text(), QStringLiteral("222.2"));
        EXPECT_EQ(caption("Lbl_left"), QStringLiteral("左边距"));
        EXPECT_EQ(caption("Label6"), QStringLiteral("与左"));
        // The fixture's template gives left-side guide lines.
        EXPECT_EQ(pictureLines(), guideLines(QString::fromUtf8(row.anchor), true));

        const bool betweenShown = extrasShown && row.betweenCaption;
        const bool zsShown = extrasShown && row.zsCaption;
        for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between"})
            EXPECT_EQ(shown(name), betweenShown) << name;
        for (const char* name : {"Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
            EXPECT_EQ(shown(name), zsShown) << name;
        if (betweenShown) {
            EXPECT_EQ(caption("Lbl_DownMoney"), QString::fromUtf8(row.betweenCaption));
            EXPECT_EQ(box("Txt_Between")->text(), QStringLiteral("33.3"));
        }
        if (zsShown) {
            EXPECT_EQ(caption("Lbl_Zs"), QString::fromUtf8(row.zsCaption));
            EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("7"));
        }
    }
};

TEST_P(AdjusterFieldRow, TheListItemAndThePreviewControlSelectTheField)
{
    const FieldRow& row = GetParam();
    storeDistinctValues(row);
    openAdjuster();

    Pick(combo("Cmb_Position"), QString::fromUtf8(row.item));
    expectOpenOn(row, !row.extrasByDoubleClickOnly);

    // The preview control's own gesture selects the same field.
    Pick(combo("Cmb_Position"), QStringLiteral("锁定位置调整器"));
    // The lock item picked just before closes everything, so what follows shows that the gesture
    // alone opens the field.
    QWidget* anchor = widget(QString::fromUtf8(row.anchor));
    // The money-input control selects on a single click; every other anchor needs a double-click.
    if (anchor == window->postInputMoney())
        QTest::mouseClick(anchor, Qt::LeftButton);
    else
        doubleClick(anchor);
    // After a gesture the row's extra editors are always shown when it has them.
    expectOpenOn(row, true);
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ChequeFields, AdjusterFieldRow, ::testing::ValuesIn(kFieldRows));

// A list item without extras leaves the earlier field's extras shown, with their captions and
// their loaded value.
TEST_F(AdjusterSelection, AListItemWithoutExtraEditorsLeavesThePreviousOnesShown)
{
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("存根收款人"));
    const QString payeeSize = box("Txt_Between")->text();
    Pick(combo("Cmb_Position"), QStringLiteral("附加信息第二行"));
    EXPECT_EQ(window->currentField(), QStringLiteral("附加信息第二行"));
    EXPECT_EQ(frameCaption(), QStringLiteral("附加信息第二行位置"));
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(caption("Lbl_DownMoney"), QStringLiteral("字体大小"));
    EXPECT_EQ(caption("Lbl_Zs"), QStringLiteral("每行字数"));
    EXPECT_EQ(box("Txt_Between")->text(), payeeSize);

    // Its double-click starts from a closed adjuster and hides them.
    doubleClick(box("Txt_AppendInfo1"));
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(frameCaption(), QStringLiteral("附加信息第二行位置"));
}

// The amount in words' font-size editor stays shown with 14, yet an edit now goes to the paying
// bank's own column: 11 is stored there and the amount keeps 14.
TEST_F(AdjusterSelection, ThePayingBankFromTheListSendsTheShownFontSizeEditorToItsOwnColumn)
{
    setStored("票面大写金额字体大小", 14);
    setStored("票面付款行名称字体大小", 9);
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("票面大写金额"));
    Pick(combo("Cmb_Position"), QStringLiteral("付款行名称"));
    EXPECT_EQ(window->currentField(), QStringLiteral("票面付款行名称"));
    EXPECT_TRUE(shown("Txt_Between"));
    EXPECT_EQ(caption("Lbl_DownMoney"), QStringLiteral("字体大小:"));
    EXPECT_EQ(box("Txt_Between")->text(), QStringLiteral("14"));

    // setText drives the change handler without a keystroke.
    box("Txt_Between")->setText(QStringLiteral("11"));
    EXPECT_EQ(storedValue("票面付款行名称字体大小").toDouble(), 11);
    EXPECT_EQ(storedValue("票面大写金额字体大小").toDouble(), 14);
}

TEST_F(AdjusterSelection, ADoubleClickClosesThePreviousFieldThenSelectsAndStaysOpen)
{
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("票面大写金额"));
    // The double-click first closes the amount in words and then opens the counterfoil payee with
    // its own captions and lines.
    doubleClick(box("Txt_Payee"));
    EXPECT_EQ(window->currentField(), QStringLiteral("存根收款人"));
    EXPECT_EQ(frameCaption(), QStringLiteral("存根收款人位置"));
    EXPECT_EQ(caption("Lbl_DownMoney"), QStringLiteral("字体大小"));
    EXPECT_EQ(caption("Lbl_Zs"), QStringLiteral("每行字数"));
    EXPECT_EQ(pictureLines(), guideLines("Txt_Payee", true));
    // The click that is part of the double-click closed nothing after it.
    EXPECT_TRUE(enabled("Txt_up"));
    EXPECT_TRUE(shown("Txt_Zs"));
}

// The first double-click opens the face payee, and the whole offset is then opened beside it; the
// second double-click reselects the payee.
TEST_F(AdjusterSelection, ASingleClickOnAPreviewControlClosesTheFieldEditorsAndWritesNothing)
{
    openAdjuster();
    doubleClick(label("Lbl_Payee"));
    Pick(combo("Cmb_Position"), QStringLiteral("支票整体位置调整"));
    doubleClick(label("Lbl_Payee"));
    const auto before = allRows();
    const QList<QLineF> windowLines = window->lines();
    // The whole offset's two lines on the window must survive the clicks below.
    ASSERT_EQ(windowLines.size(), 2);

    // The second round shows that a click on already closed editors changes nothing further.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(label("Lbl_Money"), Qt::LeftButton);
        expectFieldEditorsClosed();
        // The click closes the editors but keeps the current field, the whole offset and its
        // lines, and writes no row.
        EXPECT_EQ(window->currentField(), QStringLiteral("票面收款人"));
        EXPECT_TRUE(enabled("Txt_WUp"));
        EXPECT_EQ(window->lines(), windowLines);
    }
    EXPECT_EQ(allRows(), before);
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
}

TEST_F(AdjusterSelection, ClicksOnControlsOutsideTheAdjusterChangeNothing)
{
    openAdjuster();
    Click(check("ChK_Counterfoil")); // shows the marker "X 不打印存根" on the picture
    ASSERT_TRUE(label("Lbl_Counterfoil")->isVisible());
    Pick(combo("Cmb_Position"), QStringLiteral("支票整体位置调整"));
    Pick(combo("Cmb_Position"), QStringLiteral("存根收款人"));
    const QList<QLineF> fieldLines = pictureLines();
    const QList<QLineF> windowLines = window->lines();
    ASSERT_EQ(fieldLines.size(), 2);
    ASSERT_EQ(windowLines.size(), 2);

    // Controls that are not in the field table; neither a click nor a double-click on them may
    // change the open field or the whole offset.
    for (QWidget* w : {static_cast<QWidget*>(box("Txt_CheckCode")), static_cast<QWidget*>(label("Lbl_Counterfoil")),
                       static_cast<QWidget*>(combo("Cmb_CheckBank"))}) {
        SCOPED_TRACE(w->objectName().toStdString());
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
        doubleClick(w);
        EXPECT_EQ(window->currentField(), QStringLiteral("存根收款人"));
        EXPECT_TRUE(enabled("Txt_up"));
        EXPECT_TRUE(shown("Txt_Zs"));
        EXPECT_EQ(frameCaption(), QStringLiteral("存根收款人位置"));
        EXPECT_EQ(pictureLines(), fieldLines);
        EXPECT_TRUE(enabled("Txt_WUp"));
        EXPECT_EQ(window->lines(), windowLines);
    }
}

TEST_F(AdjusterSelection, TheMoneyInputControlSelectsTheAmountInFiguresAtEachClick)
{
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("存根收款人"));
    doubleClick(label("Lbl_Payee"));
    QTest::mouseClick(window->postInputMoney(), Qt::LeftButton);
    EXPECT_EQ(window->currentField(), QStringLiteral("票面小写金额"));
    EXPECT_EQ(frameCaption(), QStringLiteral("票面小写金额位置及间距"));
    EXPECT_EQ(caption("Lbl_DownMoney"), QStringLiteral("金额间距"));
    EXPECT_TRUE(shown("Txt_Between"));
    for (const char* name : {"Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(pictureLines(), guideLines("PostInput_Money", true));

    // A second click redraws the same lines rather than turning them off.
    QTest::mouseClick(window->postInputMoney(), Qt::LeftButton);
    EXPECT_EQ(pictureLines(), guideLines("PostInput_Money", true));
}

// The guide-line side and captions by the stored printer-and-feed type.
class AdjusterSide : public AdjusterSelection, public ::testing::WithParamInterface<GuideSideCase> {};

// GuideSideCase pairs a stored printer type with the side it gives. The right side sends field
// lines to the picture's right and bottom edges and changes the three captions.
TEST_P(AdjusterSide, TheStoredPrinterTypeGivesTheSide)
{
    setStored("打印机类型", QString::fromUtf8(GetParam().printerType));
    openAdjuster();
    const bool left = GetParam().left;
    Pick(combo("Cmb_Position"), QStringLiteral("票面收款人"));
    EXPECT_EQ(pictureLines(), guideLines("Lbl_Payee", left));
    EXPECT_EQ(caption("Lbl_left"), left ? QStringLiteral("左边距") : QStringLiteral("右边距"));
    EXPECT_EQ(caption("Lbl_up"), left ? QStringLiteral("上边距") : QStringLiteral("下边距"));
    EXPECT_EQ(caption("Label6"), left ? QStringLiteral("与左") : QStringLiteral("右边距"));

    // The whole offset: two lines on the window from the picture's corner.
    Pick(combo("Cmb_Position"), QStringLiteral("支票整体位置调整"));
    const VbPictureBox* pic = window->picCheck();
    // Whole-offset lines are on the window: from the picture's top-left corner to the window's top
    // and left edges, or from its top-right corner to the window's top and to its right edge, the
    // window width converted to twips.
    const double pl = pic->leftTwips(), pt = pic->topTwips(), pr = pl + pic->widthTwips();
    const QList<QLineF> expected =
        left ? QList<QLineF>{QLineF(pl, pt, pl, 0), QLineF(pl, pt, 0, pt)}
             : QList<QLineF>{QLineF(pr, pt, PixelsToTwips(window->width()), pt), QLineF(pr, pt, pr, 0)};
    EXPECT_EQ(window->lines(), expected);
    EXPECT_TRUE(pictureLines().isEmpty());
}

// Cases are named by index and side because the printer-type texts cannot serve as test names.
INSTANTIATE_TEST_SUITE_P(PrinterTypes, AdjusterSide, ::testing::ValuesIn(SidesWithUprightLasers()),
                         [](const auto& info) {
                             return "Type" + std::to_string(info.index) + (info.param.left ? "_Left" : "_Right");
                         });

// A printer type column without a value gives the right side.
TEST_F(AdjusterSelection, AMissingPrinterTypeTakesTheRightSide)
{
    setStored("打印机类型", QVariant());
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("存根金额"));
    EXPECT_EQ(pictureLines(), guideLines("LblMoney", false));
    EXPECT_EQ(caption("Lbl_left"), QStringLiteral("右边距"));
}

TEST_F(AdjusterSelection, LockingDisablesEverythingAndKeepsCaptionsAndWindowLines)
{
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("存根收款人"));
    Pick(combo("Cmb_Position"), QStringLiteral("支票整体位置调整"));
    Pick(combo("Cmb_Position"), QStringLiteral("存根收款人"));
    ASSERT_EQ(pictureLines().size(), 2);
    const QList<QLineF> windowLines = window->lines();

    // Locking disables all eight editors and spinners, hides the extras and erases the field
    // lines, but keeps the frame caption, the current field and the whole offset's window lines.
    Pick(combo("Cmb_Position"), QStringLiteral("锁定位置调整器"));
    for (const char* name : {"Txt_up", "Txt_Left", "UpDown_up", "UpDown_Left", "Txt_WUp", "UpDown_WUp", "Txt_WLeft",
                             "UpDown_WLeft"})
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(pictureLines().isEmpty());
    EXPECT_EQ(frameCaption(), QStringLiteral("存根收款人位置"));
    EXPECT_EQ(window->currentField(), QStringLiteral("存根收款人"));
    EXPECT_EQ(window->lines(), windowLines);

    // A field afterwards opens the field editors only.
    Pick(combo("Cmb_Position"), QStringLiteral("票面用途"));
    // After locking, a field opens its own editors while the whole-offset editors stay disabled.
    EXPECT_TRUE(enabled("Txt_up"));
    EXPECT_FALSE(enabled("Txt_WUp"));
    EXPECT_FALSE(enabled("UpDown_WUp"));
}

TEST_F(AdjusterSelection, TheWholeOffsetFromTheListErasesTheFieldLinesAndLeavesTheFieldOpen)
{
    setStored("支票整体与上", 5);
    setStored("支票整体与左", -2.5);
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("票面收款人"));
    Pick(combo("Cmb_Position"), QStringLiteral("支票整体位置调整"));
    // The whole offset erases the field lines but leaves Txt_up enabled and loads 5 and -2.5 into
    // its own editors.
    EXPECT_TRUE(pictureLines().isEmpty());
    EXPECT_TRUE(enabled("Txt_up"));
    for (const char* name : {"Txt_WUp", "UpDown_WUp", "Txt_WLeft", "UpDown_WLeft"})
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_EQ(box("Txt_WUp")->text(), QStringLiteral("5"));
    EXPECT_EQ(box("Txt_WLeft")->text(), QStringLiteral("-2.5"));
    EXPECT_EQ(caption("Label6"), QStringLiteral("与左"));

    // Chosen again after a change to a right-side type: both pairs stay.
    setStored("打印机类型", kRightType);
    Pick(combo("Cmb_Position"), QStringLiteral("支票整体位置调整"));
    // Four lines: choosing the whole offset again draws another pair without erasing the first,
    // and Label6 still reads 与左.
    EXPECT_EQ(window->lines().size(), 4);
    EXPECT_EQ(caption("Label6"), QStringLiteral("与左"));

    // A click on the bare picture closes the whole offset only.
    Pick(combo("Cmb_Position"), QStringLiteral("票面收款人"));
    // The bare-picture click erases the window lines and disables the whole offset, while the
    // field keeps its editor and its two lines.
    clickPictureOutsideControls();
    EXPECT_TRUE(window->lines().isEmpty());
    for (const char* name : {"Txt_WUp", "UpDown_WUp", "Txt_WLeft", "UpDown_WLeft"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("Txt_up"));
    EXPECT_EQ(pictureLines().size(), 2);
}

// A double-click on the bare picture draws one pair on the window even though the whole offset was
// already open, and leaves the field's lines in place.
TEST_F(AdjusterSelection, ADoubleClickOnThePictureKeepsTheFieldLinesAndDrawsOnePairAroundIt)
{
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("支票整体位置调整"));
    Pick(combo("Cmb_Position"), QStringLiteral("票面收款人"));
    doubleClickPictureOutsideControls();
    EXPECT_EQ(pictureLines(), guideLines("Lbl_Payee", true));
    EXPECT_EQ(window->lines().size(), 2);
    EXPECT_TRUE(enabled("Txt_WUp"));
}

// Only a pick from the list selects; typed text followed by Return leaves no field current.
TEST_F(AdjusterSelection, TypingAnItemIntoThePositionListSelectsNothing)
{
    openAdjuster();
    Type(combo("Cmb_Position"), QStringLiteral("存根年"));
    QTest::keyClick(combo("Cmb_Position")->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(window->currentField(), QString());
    expectFieldEditorsClosed();
}

// With no row whose 状态 is '1' the editors open at 0 with no lines drawn. Edits, the whole offset
// and a picture double-click then change no row and raise no box.
TEST_F(AdjusterSelection, WithoutATemplateInUseSelectingAndEditingWriteNothing)
{
    markNoneCurrent();
    openAdjuster();
    const auto before = allRows();
    Pick(combo("Cmb_Position"), QStringLiteral("存根收款人"));
    EXPECT_EQ(window->currentField(), QStringLiteral("存根收款人"));
    EXPECT_TRUE(enabled("Txt_up"));
    EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("0"));
    EXPECT_TRUE(pictureLines().isEmpty());

    box("Txt_up")->setText(QStringLiteral("12.5"));
    box("Txt_Zs")->setText(QStringLiteral("3"));
    Pick(combo("Cmb_Position"), QStringLiteral("支票整体位置调整"));
    box("Txt_WUp")->setText(QStringLiteral("7"));
    doubleClickPictureOutsideControls();
    EXPECT_EQ(allRows(), before);
    EXPECT_TRUE(dir.boxes.texts().isEmpty());
}

// A column that holds no number (a foreign or damaged template) opens as an
// empty editor with its spinner at 0 and no box, and nothing is stored behind
// the operator's back (a stored 0 would print the field at the sheet's top
// edge). What the operator then types is stored.
TEST_F(AdjusterSelection, AColumnWithoutANumberOpensEmptyAndOnlyWhatIsTypedIsStored)
{
    struct Row {
        const char* name;
        const char* column;
        const char* editor;
        const char* spinner;
        // Selects the field whose column was made numberless, by the gesture named in name.
        std::function<void()> select;
    };
    const Row rows[] = {
        {"a placement by double-click", "票面用途与上", "Txt_up", "UpDown_up",
         [this] { doubleClick(label("Lbl_Purpose")); }},
        {"a characters-per-line count from the list", "存根收款人每行字数", "Txt_Zs", "UpDown_Zs",
         [this] { Pick(combo("Cmb_Position"), QStringLiteral("存根收款人")); }},
        {"the whole offset", "支票整体与左", "Txt_WLeft", "UpDown_WLeft",
         [this] { Pick(combo("Cmb_Position"), QStringLiteral("支票整体位置调整")); }},
    };
    for (const Row& r : rows) {
        // NULL, a text that is not a number and an empty text are each a column without a number.
        for (const char* value : {"NULL", "'abc'", "''"}) {
            SCOPED_TRACE(::testing::Message() << r.name << ", " << value);
            // The value is pasted in as SQL text, not bound, so that each one reaches the column
            // as that literal.
            dir.db().execute(QStringLiteral("UPDATE checkformat SET \"%1\" = %2 WHERE 状态 = '1'")
                                 .arg(QString::fromUtf8(r.column), QString::fromUtf8(value)));
            openAdjuster();
            Pick(combo("Cmb_Position"), QStringLiteral("票面大写金额")); // the spinners away from 0 first
            // Opening the whole offset here makes the whole-offset row's select a repeated choice
            // rather than a first one.
            Pick(combo("Cmb_Position"), QStringLiteral("支票整体位置调整"));
            const QList<QVariantList> before = allRows();
            dir.boxes.clear();

            r.select();
            // An empty editor with its spinner at 0; the row snapshot taken before shows that
            // loading wrote nothing.
            EXPECT_EQ(box(r.editor)->text(), QString());
            EXPECT_EQ(window->control<VbUpDown>(r.spinner)->value(), 0);
            EXPECT_EQ(allRows(), before);
            EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();

            Type(box(r.editor), QStringLiteral("12"));
            // Typing 12 stores a real 12.0, not the text.
            EXPECT_EQ(storedValue(QString::fromUtf8(r.column)), QVariant(12.0));
            // The window is dropped so that the next round opens a fresh one reading the newly
            // stored value.
            window.reset();
        }
    }
}

} // namespace
} // namespace cheque_test
