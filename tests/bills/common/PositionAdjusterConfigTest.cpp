// The position adjuster's behaviours that other bank-form windows configure
// differently from the cheque: the position list filled from the field
// table, a characters-per-line editor that keeps a refused text, a whole
// offset that sets the side captions, a picture double-click that erases the
// field's guide lines.
#include "bills/common/AdjusterConfig.h"
#include "bills/common/FieldPrinter.h"
#include "bills/common/PositionAdjuster.h"
#include "bills/common/TemplateEngine.h"
#include "data/DbConnection.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/forms/VbUpDown.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

using K = ControlKind;

// Printer type stored with the only template row and the only type the side path below serves.
const QString kType = QStringLiteral("喷墨打印机_纵向居中进纸");

// A template kind on the cheque's table with only the columns used here.
const TemplateKind& SlipKind()
{
    // Built once on first call and shared by every test and by SlipKind's callers.
    static const TemplateKind kind = [] {
        TemplateKind k;
        k.table = "checkformat";
        k.keyColumn = "开户银行和支票类型";
        k.wholeTopColumn = "支票整体与上";
        k.wholeLeftColumn = "支票整体与左";
        k.boxTitle = "澄川票据打印";
        k.factoryColumns = {"支票整体与上", "支票整体与左", "附加信息与上", "附加信息与左", "存根收款人每行字数"};
        return k;
    }();
    return kind;
}

// One adjustable field, tied to the anchor control Txt_Name, whose characters-per-line editor is
// shown and rewraps the preview; the whole offset sets the side captions, and the picture's
// double-click erases the field's guide lines.
AdjusterConfig SlipConfig()
{
    AdjusterConfig config;
    config.boxTitle = "澄川票据打印";
    config.pictureName = "Pic_Slip";
    config.wholeOffsetItem = "进帐单整体位置调整";
    config.wholeTopColumn = "支票整体与上";
    config.wholeLeftColumn = "支票整体与左";
    AdjusterField field;
    field.listItem = "出票人全称";
    field.key = "出票人全称";
    field.anchor = "Txt_Name";
    field.caption = "出票人全称位置";
    field.topColumn = "附加信息与上";
    field.leftColumn = "附加信息与左";
    field.perLine.mode = ExtraEditorMode::Show;
    field.perLine.caption = "每行字数";
    field.perLine.column = "存根收款人每行字数";
    field.perLine.effect = PreviewEffect::Wrap;
    config.fields = {field};
    // The guide lines go where the print measures from: kType prints upright.
    config.side.pathFor = [](const QString& type) -> const PrintPath* {
        static const PrintPath upright = [] {
            PrintPath path;
            path.direction = PathDirection::Upright;
            path.pages = {{kType, PaperSize::A4, PageOrientation::Landscape}};
            return path;
        }();
        return upright.pageFor(type) ? &upright : nullptr;
    };
    config.side.wholeLabelOnLeft = "整体左移";
    config.side.wholeLabelOnRight = "整体右移";
    config.placement.nonNumberMessage = "位置不是数";
    config.placement.refusedMessage = "位置太大";
    // The whole-offset and between editors reuse the placement editor's messages and rules.
    config.wholeOffset = config.placement;
    config.between = config.placement;
    config.perLine.nonNumberMessage = "字数不是数";
    config.perLine.refusedMessage = "字数小于0";
    // With a limit of 0 refused below it, "-2" is refused with "字数小于0" while "0" is let through.
    config.perLine.limit = 0;
    config.perLine.refusedBelowLimit = true;
    config.perLine.spinnerScale = 1;
    config.wholeOffsetSetsSideCaptions = true;
    config.wholeOffsetDblClickErasesPicture = true;
    return config;
}

const QList<ControlSpec>& SlipControls()
{
    // Each entry gives the name, kind, left, top, width, height, initial text or caption, and the
    // container; Txt_Name sits inside the picture and the four editor rows inside Frame_loc.
    static const QList<ControlSpec> table = {
        {"Pic_Slip", K::PictureBox, 120, 120, 6000, 3000, "", ""},
        {"Txt_Name", K::MultiLineTextBox, 600, 900, 2400, 300, "", "Pic_Slip"},
        {"Cmb_Position", K::ComboBox, 120, 3300, 2000, 315, "", ""},
        {"Frame_loc", K::Frame, 120, 3700, 4000, 1800, "位置调整器", ""},
        {"Lbl_up", K::Label, 60, 240, 1000, 255, "上边距", "Frame_loc"},
        {"Txt_up", K::TextBox, 1100, 240, 1200, 315, "0", "Frame_loc"},
        {"UpDown_up", K::UpDown, 2300, 240, 255, 315, "", "Frame_loc"},
        {"Lbl_left", K::Label, 60, 600, 1000, 255, "左边距", "Frame_loc"},
        {"Txt_Left", K::TextBox, 1100, 600, 1200, 315, "0", "Frame_loc"},
        {"UpDown_Left", K::UpDown, 2300, 600, 255, 315, "", "Frame_loc"},
        {"Lbl_DownMoney", K::Label, 60, 960, 1000, 255, "", "Frame_loc"},
        {"Txt_Between", K::TextBox, 1100, 960, 1200, 315, "0", "Frame_loc"},
        {"UpDown_Between", K::UpDown, 2300, 960, 255, 315, "", "Frame_loc"},
        {"Lbl_Zs", K::Label, 60, 1320, 1000, 255, "", "Frame_loc"},
        {"Txt_Zs", K::TextBox, 1100, 1320, 1200, 315, "", "Frame_loc"},
        {"UpDown_Zs", K::UpDown, 2300, 1320, 255, 315, "", "Frame_loc"},
        {"Label5", K::Label, 4300, 3700, 1000, 255, "整体下移", ""},
        {"Txt_WUp", K::TextBox, 4300, 4000, 1000, 315, "0", ""},
        {"UpDown_WUp", K::UpDown, 5300, 4000, 255, 315, "", ""},
        {"Label6", K::Label, 5700, 3700, 1000, 255, "整体右移", ""},
        {"Txt_WLeft", K::TextBox, 5700, 4000, 1000, 315, "0", ""},
        {"UpDown_WLeft", K::UpDown, 6700, 4000, 255, 315, "", ""},
    };
    return table;
}

class PositionAdjusterConfig : public ::testing::Test {
protected:
    // The row is inserted before the template engine opens and the form is built before the
    // adjuster, which fills and wires controls that must already exist; the row's 7, 8 and 3 are
    // what the tests later read back.
    PositionAdjusterConfig()
    {
        dir.db().execute("INSERT INTO checkformat (开户银行和支票类型, 状态, 打印机类型, 附加信息与上, 附加信息与左, "
                         "支票整体与上, 支票整体与左, 存根收款人每行字数) VALUES ('甲', '1', ?, 5, 6, 7, 8, 3)",
                         {kType});
        templates = std::make_unique<TemplateEngine>(SlipKind(), dir.path());
        templates->Open();
        form.setClientSizeTwips(8000, 6000);
        form.buildControls(SlipControls());
        // Host hands the adjuster a getter and setter over currentField, so the selected field
        // lives in the fixture.
        adjuster = std::make_unique<PositionAdjuster>(
            SlipConfig(), PositionAdjuster::Host{&form, templates.get(), [this] { return currentField; },
                                                 [this](const QString& f) { currentField = f; }});
    }

    // Reads the column from the first row; the fixture inserts only one row.
    QVariant stored(const char* column)
    {
        return dir.db().query(QStringLiteral("SELECT \"%1\" FROM checkformat").arg(QString::fromUtf8(column)))
            .first()
            .value(0);
    }
    template <class T>
    T* control(const char* name)
    {
        return form.control<T>(QString::fromUtf8(name));
    }

    // Declared first, so the temporary directory and its database outlive the engine and adjuster
    // built over them; the adjuster, declared last, is destroyed first.
    TempProgramDir dir;
    std::unique_ptr<TemplateEngine> templates;
    VbForm form;
    QString currentField;
    std::unique_ptr<PositionAdjuster> adjuster;
};

TEST_F(PositionAdjusterConfig, AnEmptyPositionListIsFilledFromTheFieldTable)
{
    auto* list = control<VbComboBox>("Cmb_Position");
    // Lock item, whole-offset item, then the single field's list item, taken from the
    // configuration since the list starts empty.
    ASSERT_EQ(list->listCount(), 3);
    EXPECT_EQ(list->list(0), QStringLiteral("锁定位置调整器"));
    EXPECT_EQ(list->list(1), QStringLiteral("进帐单整体位置调整"));
    EXPECT_EQ(list->list(2), QStringLiteral("出票人全称"));
    EXPECT_EQ(control<VbUpDown>("UpDown_WUp")->min(), -4000);
}

TEST_F(PositionAdjusterConfig, ACountEditorWithoutResetKeepsTheRefusedTextAndStoresNothing)
{
    // Selecting the field loads its characters-per-line value, 3 from the row, into Txt_Zs.
    adjuster->SelectFieldForAdjust(SlipConfig().fields.first(), SelectionRoute::PositionList);
    auto* count = control<VbTextBox>("Txt_Zs");
    ASSERT_EQ(count->text(), QStringLiteral("3"));
    count->setText(QStringLiteral("abc"));
    EXPECT_EQ(count->text(), QStringLiteral("abc"));
    count->setText(QStringLiteral("-2"));
    EXPECT_EQ(count->text(), QStringLiteral("-2"));
    // Neither refused text reaches the table; each raises its message box titled with the
    // configured box title.
    EXPECT_EQ(stored("存根收款人每行字数").toDouble(), 3);
    EXPECT_EQ(dir.boxes.texts(), QStringList({QStringLiteral("字数不是数"), QStringLiteral("字数小于0")}));
    EXPECT_EQ(dir.boxes.shown().first().title, QStringLiteral("澄川票据打印"));
}

TEST_F(PositionAdjusterConfig, TheWholeOffsetSetsTheSideCaptionsAndItsDoubleClickErasesTheFieldLines)
{
    adjuster->SelectFieldForAdjust(SlipConfig().fields.first(), SelectionRoute::PreviewControl);
    // Selecting the field draws its two guide lines on the picture.
    ASSERT_EQ(control<VbPictureBox>("Pic_Slip")->lines().size(), 2);
    control<VbLabel>("Label6")->setCaption(QStringLiteral("x"));
    control<VbLabel>("Lbl_left")->setCaption(QStringLiteral("x"));
    // Double-click selects the whole offset: erases the lines, sets Label6 to the left-side
    // caption for the upright path, restores Lbl_left and loads 7 and 8 from the row.
    adjuster->Picture_DblClick();
    EXPECT_TRUE(control<VbPictureBox>("Pic_Slip")->lines().isEmpty());
    EXPECT_EQ(control<VbLabel>("Label6")->caption(), QStringLiteral("整体左移"));
    EXPECT_EQ(control<VbLabel>("Lbl_left")->caption(), QStringLiteral("左边距"));
    EXPECT_EQ(control<VbTextBox>("Txt_WUp")->text(), QStringLiteral("7"));
    EXPECT_EQ(control<VbTextBox>("Txt_WLeft")->text(), QStringLiteral("8"));
    // A non-number is kept as typed where no reset text is configured.
    control<VbTextBox>("Txt_WUp")->setText(QString());
    EXPECT_EQ(control<VbTextBox>("Txt_WUp")->text(), QString());
    EXPECT_EQ(stored("支票整体与上").toDouble(), 7);
}

TEST_F(PositionAdjusterConfig, TheListsWholeOffsetItemMayLeaveTheFieldLines)
{
    // Only the list route keeps the lines; the double-click setting is still on.
    AdjusterConfig keeps = SlipConfig();
    keeps.wholeOffsetItemErasesPicture = false;
    // The first adjuster is destroyed before the second is built over the same form and host.
    adjuster.reset();
    adjuster = std::make_unique<PositionAdjuster>(
        keeps, PositionAdjuster::Host{&form, templates.get(), [this] { return currentField; },
                                      [this](const QString& f) { currentField = f; }});
    adjuster->SelectFieldForAdjust(keeps.fields.first(), SelectionRoute::PositionList);
    ASSERT_EQ(control<VbPictureBox>("Pic_Slip")->lines().size(), 2);
    adjuster->SelectWholeOffset(SelectionRoute::PositionList);
    EXPECT_EQ(control<VbPictureBox>("Pic_Slip")->lines().size(), 2);
    EXPECT_EQ(control<VbTextBox>("Txt_WUp")->text(), QStringLiteral("7"));
    // the picture's double-click still follows its own setting
    adjuster->SelectWholeOffset(SelectionRoute::PreviewControl);
    EXPECT_TRUE(control<VbPictureBox>("Pic_Slip")->lines().isEmpty());
}

} // namespace
