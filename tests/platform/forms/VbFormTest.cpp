/*
 * Builds a VbForm from a table of control specs given in twips, then checks the widgets that
 * result. The checks cover lookup by name and class, conversion at 15 twips per pixel, and
 * placement inside a container named in the spec. They also cover which keys and calls close the
 * window and lines drawn on its surface. Each test gets a freshly built form from SetUp.
 */
#include "FormsTestUtil.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/forms/VbUpDown.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each entry gives name, kind, left, top, width and height in twips, text, and optionally the name
// of its container. Each container is listed before the controls naming it. A name's prefix does
// not decide its kind: Img_Print is built as a command button.
const QList<ControlSpec> kTable = {
    {QStringLiteral("Txt_Money"), ControlKind::TextBox, 1200, 300, 1500, 285, QStringLiteral("0")},
    {QStringLiteral("Txt_AppendInfo"), ControlKind::MultiLineTextBox, 360, 1560, 2600, 285,
     QStringLiteral("第一行\r\n第二行")},
    {QStringLiteral("Cmb_Payee"), ControlKind::ComboBox, 1200, 700, 2000, 300, QString()},
    {QStringLiteral("Com_Printer"), ControlKind::ComboList, 1200, 1100, 2000, 300, QString()},
    {QStringLiteral("Frame_loc"), ControlKind::Frame, 3600, 300, 3000, 2000,
     QStringLiteral("位置调整器")},
    {QStringLiteral("Txt_up"), ControlKind::TextBox, 900, 450, 600, 285, QStringLiteral("0"),
     QStringLiteral("Frame_loc")},
    {QStringLiteral("UpDown_up"), ControlKind::UpDown, 1500, 450, 255, 285, QString(),
     QStringLiteral("Frame_loc")},
    {QStringLiteral("Pic_Check"), ControlKind::PictureBox, 300, 2400, 6000, 2700, QString()},
    {QStringLiteral("Lbl_Money"), ControlKind::Label, 1500, 600, 2400, 300, QStringLiteral("壹佰元整"),
     QStringLiteral("Pic_Check")},
    {QStringLiteral("Img_Feed"), ControlKind::Image, 6600, 2400, 1500, 1500, QString()},
    {QStringLiteral("Img_Print"), ControlKind::CommandButton, 6600, 4200, 1200, 375,
     QStringLiteral("打印")},
    {QStringLiteral("ChK_Counterfoil"), ControlKind::CheckBox, 6600, 4800, 1200, 285,
     QStringLiteral("存根")},
    {QStringLiteral("MSFlexGrid_User"), ControlKind::FlexGrid, 300, 5400, 6000, 1200, QString()},
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.setWindowTitle(QStringLiteral("编辑打印支票"));
        // A client area of 9000×7200 twips becomes 600×480 pixels at 15 twips per pixel.
        form.setClientSizeTwips(9000, 7200);
        form.buildControls(kTable);
    }
    VbForm form;
};

} // namespace

TEST_F(FormTest, BuildsEveryControlFromTheTableInTwips)
{
    EXPECT_EQ(form.size(), QSize(600, 480));

    auto* money = form.control<VbTextBox>(QStringLiteral("Txt_Money"));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->parentWidget(), &form);
    // The spec 1200, 300, 1500, 285 divides by 15 to give 80, 20, 100, 19.
    EXPECT_EQ(money->geometry(), QRect(80, 20, 100, 19));
    EXPECT_EQ(money->text(), QStringLiteral("0"));
    EXPECT_FALSE(money->isMultiLine());

    auto* info = form.control<VbTextBox>(QStringLiteral("Txt_AppendInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isMultiLine());
    EXPECT_EQ(info->text(), QStringLiteral("第一行\r\n第二行"));

    auto* frame = form.control<VbFrame>(QStringLiteral("Frame_loc"));
    auto* up = form.control<VbTextBox>(QStringLiteral("Txt_up"));
    auto* spinner = form.control<VbUpDown>(QStringLiteral("UpDown_up"));
    ASSERT_TRUE(frame && up && spinner);
    EXPECT_EQ(frame->caption(), QStringLiteral("位置调整器"));
    EXPECT_EQ(up->parentWidget(), frame);
    // Txt_up is placed relative to its frame: 900, 450 twips becomes 60, 30 in the frame's
    // coordinates.
    EXPECT_EQ(up->pos(), QPoint(60, 30));
    EXPECT_EQ(spinner->parentWidget(), frame);
    // The position reads back as the twips from the spec, not as a value rebuilt from pixels.
    EXPECT_DOUBLE_EQ(spinner->leftTwips(), 1500);

    auto* picture = form.control<VbPictureBox>(QStringLiteral("Pic_Check"));
    auto* label = form.control<VbLabel>(QStringLiteral("Lbl_Money"));
    ASSERT_TRUE(picture && label);
    EXPECT_EQ(label->parentWidget(), picture);
    EXPECT_EQ(label->caption(), QStringLiteral("壹佰元整"));
    // The label at 1500, 600 inside the picture at 300, 2400 sits at 1800, 3000 twips on the form,
    // which is 120, 200 pixels.
    EXPECT_EQ(label->mapTo(&form, QPoint(0, 0)), QPoint(120, 200));

    // The ComboBox kind can be edited and the ComboList kind cannot.
    EXPECT_TRUE(form.control<VbComboBox>(QStringLiteral("Cmb_Payee"))->isEditable());
    EXPECT_FALSE(form.control<VbComboBox>(QStringLiteral("Com_Printer"))->isEditable());
    EXPECT_EQ(form.control<VbCommandButton>(QStringLiteral("Img_Print"))->caption(),
              QStringLiteral("打印"));
    EXPECT_EQ(form.control<VbCheckBox>(QStringLiteral("ChK_Counterfoil"))->caption(),
              QStringLiteral("存根"));
    EXPECT_NE(form.control<VbImage>(QStringLiteral("Img_Feed")), nullptr);
    EXPECT_NE(form.control<VbFlexGrid>(QStringLiteral("MSFlexGrid_User")), nullptr);
}

// control<T> returns null when the name is unknown or the widget is not a T. Asking for QWidget
// matches any control of that name.
TEST_F(FormTest, LookupByNameChecksTheClass)
{
    EXPECT_EQ(form.control<VbLabel>(QStringLiteral("Txt_Money")), nullptr);
    EXPECT_EQ(form.control<VbTextBox>(QStringLiteral("Txt_Nothing")), nullptr);
    EXPECT_NE(form.control<QWidget>(QStringLiteral("Txt_Money")), nullptr);
}

TEST_F(FormTest, PositionInTwips)
{
    form.setLeftTwips(3040);
    form.setTopTwips(2730);
    EXPECT_DOUBLE_EQ(form.leftTwips(), 3040);
    EXPECT_DOUBLE_EQ(form.topTwips(), 2730);
    // 3040/15 = 202.67 comes out as 203 and 2730/15 = 182 exactly, so pixels are rounded to the
    // nearest value.
    EXPECT_EQ(form.pos(), QPoint(203, 182));
}

TEST_F(FormTest, UnloadAndCloseBoxCloseTheWindowEscapeAndEnterDoNot)
{
    int printed = 0;
    QObject::connect(form.control<VbCommandButton>(QStringLiteral("Img_Print")),
                     &VbCommandButton::Click, [&] { ++printed; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    auto* money = form.control<VbTextBox>(QStringLiteral("Txt_Money"));
    // Return in a text box and Escape on the form neither close the window nor press the command
    // button.
    QTest::keyClick(money, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(printed, 0);

    // Unload and the close box both hide the window and leave the result as Accepted.
    form.Unload();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.close(); // the close box
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(FormTest, ShowModalReturnsWhenTheWindowUnloadsItself)
{
    // The zero-delay timer fires only once showModal's event loop runs. Unload then ends that
    // loop, and showModal returns Accepted.
    QTimer::singleShot(0, &form, [this] { form.Unload(); });
    EXPECT_EQ(form.showModal(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormTest, LinesOnTheWindowSurfaceInTwips)
{
    // The line is kept in twips as given. Drawn, it runs from 0, 160 to 20, 160 pixels, so pixel
    // 10, 160 lies on it.
    form.addLine(0, 2400, 300, 2400);
    EXPECT_EQ(form.lines(), QList<QLineF>{QLineF(0, 2400, 300, 2400)});
    const QImage drawn = form.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(10, 160), QColor(Qt::red));
    form.clearLines();
    EXPECT_TRUE(form.lines().isEmpty());
}
