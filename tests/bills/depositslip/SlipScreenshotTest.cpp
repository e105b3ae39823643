// The picture of the deposit-slip window in the project's documentation,
// docs/deposit-slip-window.png: the variant 通用二 with a template, a drawer,
// a payee, a bill kind and an amount filled in. Made on a real display (Xvfb
// will do):
//   xvfb-run -a -s "-screen 0 1600x1000x24" test_bills_depositslip
//       --gtest_also_run_disabled_tests --gtest_filter='*SaveWindowPicture*'
#include "SlipWindowFixture.h"

#include <QDir>
#include <QPixmap>

namespace slip_test {
namespace {

using SlipScreenshot = SlipWindowTest;

TEST_F(SlipScreenshot, DISABLED_SaveWindowPicture)
{
    addPayee(QStringLiteral("北京华联建筑工程有限公司"), QStringLiteral("1100 1020 3040 5060"),
             QStringLiteral("中国建设银行北京海淀支行"));
    addPayee(QStringLiteral("上海浦江机电设备有限公司"), QStringLiteral("3100 2233 4455 6677"),
             QStringLiteral("中国工商银行上海徐汇支行"));
    dir.db().execute("INSERT INTO BillClass (票据种类) VALUES ('转账支票')");
    dir.db().execute("UPDATE Reckoning SET 已用张数 = '127', 起始编号 = '20415300'");
    open();
    Click(button("Cmd_Common1"));
    Pick(combo("Cmb_RemitterFullName"), QStringLiteral("北京华联建筑工程有限公司"));
    Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("上海浦江机电设备有限公司"));
    Pick(combo("Cmb_BillClass"), QStringLiteral("转账支票"));
    Type(box("Txt_Sheet"), QStringLiteral("1"));
    Type(box("Txt_Money"), QStringLiteral("12345.67"));
    Type(box("Txt_Backup"), QStringLiteral("三月货款"));
    box("Txt_Money")->setFocusToBox();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    const QString path = QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("docs/deposit-slip-window.png"));
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(window->grab().save(path));
}

} // namespace
} // namespace slip_test
