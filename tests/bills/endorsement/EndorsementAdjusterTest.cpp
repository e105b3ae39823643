// The endorsement window's position adjuster with real widgets: every field
// selected by a double-click and by the position list, the captions and
// guide lines each side of printer type gives, the editors' checks and
// write-back, the authority's font size and wrap, the number's spacing, the
// whole offset, locking and closing, and a moved field on the next print.
#include "EndorsementWindowFixture.h"

#include "bills/endorsement/EndorsementAdjuster.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbUpDown.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/GuideSides.h"

#include <QLineF>
#include <QPoint>

namespace endorsement_test {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// One row of the field table as the operator meets it.
struct FieldRow {
    const char* item;
    const char* key;
    const char* control;
    const char* caption;
    const char* top;
    const char* left;
    double cornerX, cornerY; // twips inside the picture
};

const FieldRow kFields[] = {
    {"左被背书人", "左被背书人", "Txt_Book1", "左被背书人位置", "左被背书人与上", "左被背书人与左", 2280, 540},
    {"左身份证", "左身份证", "Txt_ID1", "左身份证位置", "左身份证与上", "左身份证与左", 1680, 1080},
    {"左备注第一行", "左备注1", "Txt_Backup11", "左备注1位置", "左备注1与上", "左备注1与左", 1680, 1560},
    {"左备注第二行", "左备注2", "Txt_Backup12", "左备注2位置", "左备注2与上", "左备注2与左", 1680, 1920},
    {"左备注第三行", "左备注3", "Txt_Backup13", "左备注3位置", "左备注3与上", "左备注3与左", 1680, 2280},
    {"左年", "左年", "Txt_Year1", "左年位置", "左日期与上", "左年与左", 3240, 3120},
    {"左月", "左月", "Txt_Month1", "左月位置", "左日期与上", "左月与左", 4320, 3120},
    {"左日", "左日", "Txt_Day1", "左日位置", "左日期与上", "左日与左", 5020, 3120},
    {"右被背书人", "右被背书人", "Txt_Book2", "右被背书人位置", "右被背书人与上", "右被背书人与左", 7200, 540},
    {"右身份证", "右身份证", "Txt_ID2", "右身份证位置", "右身份证与上", "右身份证与左", 6720, 1080},
    {"右备注第一行", "右备注1", "Txt_Backup21", "右备注1位置", "右备注1与上", "右备注1与左", 6720, 1560},
    {"右备注第二行", "右备注2", "Txt_Backup22", "右备注2位置", "右备注2与上", "右备注2与左", 6720, 1920},
    {"右备注第三行", "右备注3", "Txt_Backup23", "右备注3位置", "右备注3与上", "右备注3与左", 6720, 2280},
    {"右年", "右年", "Txt_Year2", "右年位置", "右日期与上", "右年与左", 8280, 3120},
    {"右月", "右月", "Txt_Month2", "右月位置", "右日期与上", "右月与左", 9360, 3120},
    {"右日", "右日", "Txt_Day2", "右日位置", "右日期与上", "右日与左", 10080, 3120},
    {"证书名称", "证件名称", "Txt_IDName", "证件名称位置", "证件名称与上", "证件名称与左", 6840, 3680},
    {"发证机关", "发证机关", "Txt_Auth", "发证机关位置", "发证机关与上", "发证机关与左", 9000, 3550},
    {"证件号码", "证件号码", "Lbl_ID", "证件号码位置及间距", "证件号码与上", "证件号码与左", 6128, 4080},
};

class AdjusterTest : public EndorsementWindowTest {
protected:
    FrmCheckBook& openAdjuster()
    {
        open();
        dir.boxes.clear();
        return *window;
    }

    bool enabled(const char* name) { return widget(name)->isEnabled(); }
    bool shown(const char* name) { return !widget(name)->isHidden(); }
    QString frameCaption() { return window->control<VbFrame>("Frame_loc")->caption(); }
    QList<QLineF> pictureLines() { return window->picCheckBook()->lines(); }
    VbUpDown* spinner(const char* name) { return window->control<VbUpDown>(name); }
    QVariant current(const char* column) { return stored(kMother, QString::fromUtf8(column)); }
    QList<QVariantList> allRows() { return dir.db().query("SELECT * FROM CheckBook ORDER BY rowid"); }

    void doubleClick(QWidget* w)
    {
        QTest::mouseDClick(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
        QApplication::processEvents();
    }
    void clickPicture() { QTest::mouseClick(window->picCheckBook(), Qt::LeftButton, {}, QPoint(3, 3)); }
    void doubleClickPicture() { QTest::mouseDClick(window->picCheckBook(), Qt::LeftButton, {}, QPoint(3, 3)); }
    void retype(const char* editor, const QString& text)
    {
        Erase(box(editor));
        Type(box(editor), text);
    }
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

TEST_F(AdjusterTest, AtOpeningTheFieldEditorsAreOpenAndTheWholeOffsetClosed)
{
    openAdjuster();
    EXPECT_TRUE(window->currentField().isEmpty());
    for (const char* name : {"Txt_up", "Txt_Left", "UpDown_up", "UpDown_Left"})
        EXPECT_TRUE(enabled(name)) << name;
    for (const char* name : {"Txt_WUp", "Txt_WLeft", "UpDown_WUp", "UpDown_WLeft"})
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : {"Txt_up", "Txt_Left", "Txt_WUp", "Txt_WLeft", "Txt_Between"})
        EXPECT_EQ(box(name)->text(), QStringLiteral("0")) << name;
    EXPECT_TRUE(box("Txt_Zs")->text().isEmpty());
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(frameCaption(), QStringLiteral("位置调整器"));
    EXPECT_EQ(label("Label6")->caption(), QStringLiteral("整体右移"));
    EXPECT_EQ(label("Label10")->caption(), QStringLiteral("整体下移"));
    EXPECT_EQ(spinner("UpDown_up")->min(), -4000);
    EXPECT_EQ(spinner("UpDown_WLeft")->max(), 6000);
    EXPECT_EQ(combo("Cmb_Position")->text(), QStringLiteral("锁定位置调整器"));
    QStringList items{"锁定位置调整器", "支票背书整体位置调整"};
    for (const FieldRow& f : kFields)
        items << QString::fromUtf8(f.item);
    EXPECT_EQ(listOf(combo("Cmb_Position")), items);
    EXPECT_EQ(widget("Frame_loc")->toolTip(),
              QStringLiteral("请双击所要定位的对象，如被背书人后的绿框，证件名称后面的白框，单击后不可用，单位为毫米"));
    EXPECT_EQ(widget("Frame_Whole")->toolTip(),
              QStringLiteral("请双击背书票面，如“背书人签章”二字周围，单击后不可用，单位为毫米"));

    // An edit before the first selection moves the spinner and writes nothing.
    const auto before = allRows();
    retype("Txt_up", QStringLiteral("5"));
    EXPECT_EQ(spinner("UpDown_up")->value(), 50);
    EXPECT_EQ(allRows(), before);
}

TEST_F(AdjusterTest, EveryFieldByDoubleClickAndByTheList)
{
    // Distinct stored values, so each selection shows its own columns.
    int n = 0;
    for (const QString& column : EndorsementKind().factoryColumns.mid(2))
        setCurrentValue(column, 10 + (n++) * 1.5);
    openAdjuster();
    for (bool byList : {false, true}) {
        for (const FieldRow& f : kFields) {
            SCOPED_TRACE(::testing::Message() << f.item << (byList ? " (list)" : " (double-click)"));
            if (byList)
                Pick(combo("Cmb_Position"), QString::fromUtf8(f.item));
            else
                doubleClick(widget(f.control));
            EXPECT_EQ(window->currentField(), QString::fromUtf8(f.key));
            EXPECT_EQ(frameCaption(), QString::fromUtf8(f.caption));
            EXPECT_EQ(box("Txt_up")->text(), current(f.top).toString());
            EXPECT_EQ(box("Txt_Left")->text(), current(f.left).toString());
            for (const char* name : {"Txt_up", "UpDown_up", "Txt_Left", "UpDown_Left"})
                EXPECT_TRUE(enabled(name)) << name;
            // 针式_横向靠左: the lines go left and up from the control's corner.
            EXPECT_EQ(pictureLines(), (QList<QLineF>{QLineF(f.cornerX, f.cornerY, 0, f.cornerY),
                                                     QLineF(f.cornerX, f.cornerY, f.cornerX, 0)}));
        }
    }
    EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
}

// The guide lines and captions take the corner the print measures from: the
// top-left one for the types the upright path prints, the bottom-right one
// for the laser types, whose print is turned, and for a type no path serves.
// The whole offset's lines keep to the picture's top edge.
TEST_F(AdjusterTest, TheSideFollowsThePathTheStoredPrinterTypePrintsOn)
{
    for (const GuideSideCase& r : SidesWithTurnedLasers()) {
        SCOPED_TRACE(r.printerType);
        setCurrentValue("打印机类型", QString::fromUtf8(r.printerType));
        openAdjuster();
        doubleClick(widget("Txt_IDName"));
        const double edge = r.left ? 0 : 12855;
        const double end = r.left ? 0 : 4815;
        EXPECT_EQ(pictureLines(), (QList<QLineF>{QLineF(6840, 3680, edge, 3680), QLineF(6840, 3680, 6840, end)}));
        EXPECT_EQ(label("Lbl_left")->caption(), r.left ? QStringLiteral("左边距") : QStringLiteral("右边距"));
        EXPECT_EQ(label("Lbl_up")->caption(), r.left ? QStringLiteral("上边距") : QStringLiteral("下边距"));
        EXPECT_EQ(label("Label6")->caption(), r.left ? QStringLiteral("与左") : QStringLiteral("右边距"));

        // The whole offset's lines on the window around the picture's corner.
        doubleClickPicture();
        const double l = 120, t = 120, w = 12855;
        const QList<QLineF> expected = r.left
            ? QList<QLineF>{QLineF(l, t, l, 0), QLineF(l, t, 0, t)}
            : QList<QLineF>{QLineF(l + w, t, PixelsToTwips(window->width()), t), QLineF(l + w, t, l + w, 0)};
        EXPECT_EQ(window->lines(), expected);
        // The double-click on the picture erased the field's lines.
        EXPECT_TRUE(pictureLines().isEmpty());
        window.reset();
    }
}

TEST_F(AdjusterTest, TheTopOfADatePartMovesTheWholeDate)
{
    openAdjuster();
    doubleClick(box("Txt_Day2"));
    retype("Txt_up", QStringLiteral("70.5"));
    EXPECT_EQ(current("右日期与上").toDouble(), 70.5);
    retype("Txt_Left", QStringLiteral("170"));
    EXPECT_EQ(current("右日与左").toDouble(), 170);
    EXPECT_EQ(current("右月与左").toDouble(), 155.4);
    doubleClick(box("Txt_Year2"));
    EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("70.5"));
    EXPECT_EQ(box("Txt_Left")->text(), QStringLiteral("142"));
}

TEST_F(AdjusterTest, APlacementEditorRefusesNonNumbersAndValuesAbove400)
{
    openAdjuster();
    doubleClick(box("Txt_Book1"));
    struct Row { const char* typed; const char* message; std::optional<double> stored; int spinner; };
    const Row rows[] = {
        {"400", nullptr, 400, 4000},
        {"400.01", "输入的位置值必须小于400毫米，请重输!", std::nullopt, 4000},
        {"", "输入的位置必须是数据型数据，请重输!", std::nullopt, 4000},
        {"-", "输入的位置必须是数据型数据，请重输!", std::nullopt, 4000},
        {"-12.34", nullptr, -12.3, -123},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        const double before = current("左被背书人与左").toDouble();
        box("Txt_Left")->setText(QString::fromUtf8(r.typed));
        if (r.message) {
            ASSERT_FALSE(dir.boxes.shown().isEmpty());
            EXPECT_EQ(dir.boxes.shown().last().text, QString::fromUtf8(r.message));
            EXPECT_EQ(dir.boxes.shown().last().title, kBoxTitle);
            EXPECT_EQ(box("Txt_Left")->text(), QString::fromUtf8(r.typed)); // kept as typed
            EXPECT_EQ(current("左被背书人与左").toDouble(), before);
        } else {
            EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
            EXPECT_EQ(current("左被背书人与左").toDouble(), *r.stored);
        }
        EXPECT_EQ(spinner("UpDown_Left")->value(), r.spinner);
        dir.boxes.clear();
    }
}

TEST_F(AdjusterTest, TheAuthoritysFontSizeAndCharactersPerLine)
{
    openAdjuster();
    Type(box("Txt_Auth"), QStringLiteral("ABCDEFGHIJKLMNOP"));
    setCurrentValue("发证机关字体大小", 12);
    doubleClick(box("Txt_Auth"));
    // The selection applies the stored size and wraps at the stored count.
    EXPECT_EQ(label("Lbl_DownMoney")->caption(), QStringLiteral("字体大小:"));
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(box("Txt_Between")->text(), QStringLiteral("12"));
    EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("10"));
    EXPECT_FLOAT_EQ(box("Txt_Auth")->fontSize(), 12.0f);
    EXPECT_EQ(box("Txt_Auth")->text(), QStringLiteral("ABCDEFGHIJ") + kCrLf + QStringLiteral("KLMNOP"));

    retype("Txt_Zs", QStringLiteral("4"));
    EXPECT_EQ(current("发证机关每行字数").toDouble(), 4);
    EXPECT_EQ(box("Txt_Auth")->text(), QStringLiteral("ABCD") + kCrLf + QStringLiteral("EFGHIJKLMNOP"));

    // A negative count is refused and its text kept; the stored count stays.
    dir.boxes.clear();
    box("Txt_Zs")->setText(QStringLiteral("-1"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("每行字数必须大于0，请重输!")});
    EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("-1"));
    EXPECT_EQ(current("发证机关每行字数").toDouble(), 4);
    dir.boxes.clear();
    box("Txt_Zs")->setText(QStringLiteral("x"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("输入的每行字数必须是数据型数据，请重输!")});
    EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("x"));

    // 0 puts the whole text on the second line.
    box("Txt_Zs")->setText(QStringLiteral("0"));
    EXPECT_EQ(box("Txt_Auth")->text(), kCrLf + QStringLiteral("ABCDEFGHIJKLMNOP"));

    retype("Txt_Between", QStringLiteral("14"));
    EXPECT_EQ(current("发证机关字体大小").toDouble(), 14);
    EXPECT_FLOAT_EQ(box("Txt_Auth")->fontSize(), 14.0f);
    // A size of 0 or less is stored but leaves the preview's font.
    retype("Txt_Between", QStringLiteral("-2"));
    EXPECT_EQ(current("发证机关字体大小").toDouble(), -2);
    EXPECT_FLOAT_EQ(box("Txt_Auth")->fontSize(), 14.0f);
}

TEST_F(AdjusterTest, TheNumbersSpacingIsWrittenBackRoundedToATenth)
{
    openAdjuster();
    Type(combo("Cmb_ID"), QStringLiteral("3201"));
    doubleClick(label("Lbl_ID"));
    EXPECT_EQ(label("Lbl_DownMoney")->caption(), QStringLiteral("号码间距"));
    EXPECT_TRUE(shown("Txt_Between"));
    for (const char* name : {"Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_FALSE(shown(name)) << name;
    // The factory 4.03 comes back as 4 through the spinner.
    EXPECT_EQ(box("Txt_Between")->text(), QStringLiteral("4"));
    EXPECT_EQ(current("证件号码间距").toDouble(), 4);
    EXPECT_EQ(spinner("UpDown_Between")->value(), 40);
    retype("Txt_Between", QStringLiteral("4.5"));
    EXPECT_EQ(current("证件号码间距").toDouble(), 4.5);
    EXPECT_EQ(label("Lbl_ID")->caption(), QStringLiteral("3201")); // the preview does not change

    // From the list, a plain field after 证件号码 keeps the spacing row, which
    // then writes no column.
    Pick(combo("Cmb_Position"), QStringLiteral("右被背书人"));
    EXPECT_TRUE(shown("Txt_Between"));
    const auto before = allRows();
    retype("Txt_Between", QStringLiteral("6"));
    EXPECT_EQ(spinner("UpDown_Between")->value(), 60);
    EXPECT_EQ(allRows(), before);
    // A double-click on a plain field hides it (its click closes the panel first).
    doubleClick(box("Txt_Book1"));
    EXPECT_FALSE(shown("Txt_Between"));
}

TEST_F(AdjusterTest, TheWholeOffset)
{
    openAdjuster();
    doubleClick(box("Txt_Book1"));
    Pick(combo("Cmb_Position"), QStringLiteral("支票背书整体位置调整"));
    for (const char* name : {"Txt_WUp", "Txt_WLeft", "UpDown_WUp", "UpDown_WLeft"})
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_TRUE(pictureLines().isEmpty());
    EXPECT_EQ(window->currentField(), QStringLiteral("左被背书人")); // the field editors stay open
    EXPECT_TRUE(enabled("Txt_up"));

    // (An emptied whole-offset editor turns into "0" at once, so the values
    // are pasted over the old ones.)
    box("Txt_WUp")->setText(QStringLiteral("12.5"));
    EXPECT_EQ(current("整体与上").toDouble(), 12.5);
    box("Txt_WLeft")->setText(QStringLiteral("-600"));
    EXPECT_EQ(current("整体与左").toDouble(), -600);
    EXPECT_EQ(spinner("UpDown_WLeft")->value(), -6000);

    // A non-number becomes 0 and stores 0; a value above 400 is refused.
    dir.boxes.clear();
    box("Txt_WUp")->setText(QStringLiteral("abc"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("输入的位置必须是数据型数据，请重输!")});
    EXPECT_EQ(box("Txt_WUp")->text(), QStringLiteral("0"));
    EXPECT_EQ(current("整体与上").toDouble(), 0);
    dir.boxes.clear();
    box("Txt_WLeft")->setText(QStringLiteral("400.1"));
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("输入的位置值必须小于400毫米，请重输!")});
    EXPECT_EQ(current("整体与左").toDouble(), -600);

    // A single click on the picture closes it and erases the window's lines.
    clickPicture();
    for (const char* name : {"Txt_WUp", "Txt_WLeft", "UpDown_WUp", "UpDown_WLeft"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(window->lines().isEmpty());
    EXPECT_TRUE(enabled("Txt_up"));
}

TEST_F(AdjusterTest, LockingAndClosing)
{
    openAdjuster();
    doubleClick(box("Txt_Auth"));
    doubleClickPicture();
    Pick(combo("Cmb_Position"), QStringLiteral("发证机关"));
    ASSERT_FALSE(window->lines().isEmpty());
    Pick(combo("Cmb_Position"), QStringLiteral("锁定位置调整器"));
    for (const char* name : {"Txt_up", "UpDown_up", "Txt_Left", "UpDown_Left", "Txt_WUp", "UpDown_WUp", "Txt_WLeft",
                             "UpDown_WLeft"})
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : {"Lbl_DownMoney", "Txt_Between", "UpDown_Between", "Lbl_Zs", "Txt_Zs", "UpDown_Zs"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(pictureLines().isEmpty());
    EXPECT_FALSE(window->lines().isEmpty());  // the whole offset's lines stay
    EXPECT_EQ(frameCaption(), QStringLiteral("发证机关位置"));
    EXPECT_EQ(window->currentField(), QStringLiteral("发证机关"));

    // A single click on any preview control closes the panel, selects nothing.
    doubleClick(box("Txt_Backup22"));
    const QString top = box("Txt_up")->text();
    const auto before = allRows();
    Click(box("Txt_Year1"));
    expectFieldEditorsClosed();
    EXPECT_EQ(window->currentField(), QStringLiteral("右备注2"));
    EXPECT_EQ(box("Txt_up")->text(), top);
    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(combo("Cmb_Position")->text(), QStringLiteral("锁定位置调整器"));
}

// A field moved and a whole offset set in the adjuster reach the next print.
TEST_F(AdjusterTest, AMovedFieldAndTheOffsetReachTheNextPrint)
{
    openAdjuster();
    Type(combo("Cmb_RemitterFullName"), QStringLiteral("张三"));
    doubleClick(box("Txt_Book2"));
    retype("Txt_up", QStringLiteral("20"));
    retype("Txt_Left", QStringLiteral("120.5"));
    doubleClickPicture();
    box("Txt_WUp")->setText(QStringLiteral("2"));
    box("Txt_WLeft")->setText(QStringLiteral("-1.5"));
    dir.boxes.clear();
    Click(button("Img_Print"));
    ASSERT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否保存记录")});
    RecordingPrintDevice* device = printers.lastRecording();
    ASSERT_NE(device, nullptr);
    const QList<PrintCall> outs = device->textOuts();
    ASSERT_GT(outs.size(), 8);
    // 600 dpi: 20 device pixels a unit, the offset added on this upright path.
    EXPECT_EQ(outs[0].drawnText, QStringLiteral("张三"));
    EXPECT_EQ(QPoint(outs[0].x, outs[0].y), QPoint(570, 340));   // (30 − 1.5, 15 + 2)
    EXPECT_EQ(outs[8].drawnText, QStringLiteral("张三"));
    EXPECT_EQ(QPoint(outs[8].x, outs[8].y), QPoint(2380, 440));  // (120.5 − 1.5, 20 + 2)
}

} // namespace
} // namespace endorsement_test
