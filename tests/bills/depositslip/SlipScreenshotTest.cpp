// The picture of the deposit-slip window in the project's documentation,
// docs/deposit-slip-window.png: the variant 通用二 with a template, a drawer,
// a payee whose name and bank take two lines, a bill kind and an amount whose
// words fill a line. Made on a real display (Xvfb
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
    addPayee(QStringLiteral("深圳市前海微众创新科技股份有限公司"), QStringLiteral("4420 1580 0000 5252 8899"),
             QStringLiteral("招商银行股份有限公司深圳前海分行"));
    dir.db().execute("INSERT INTO BillClass (票据种类) VALUES ('转账支票')");
    dir.db().execute("UPDATE Reckoning SET 已用张数 = '127', 起始编号 = '20415300'");
    open();
    Click(button("Cmd_Common1"));
    Pick(combo("Cmb_RemitterFullName"), QStringLiteral("北京华联建筑工程有限公司"));
    Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("深圳市前海微众创新科技股份有限公司"));
    Pick(combo("Cmb_BillClass"), QStringLiteral("转账支票"));
    Type(box("Txt_Sheet"), QStringLiteral("1"));
    Type(box("Txt_Money"), QStringLiteral("123456.78"));
    Type(box("Txt_Backup"), QStringLiteral("二〇二四年第一季度设备款"));
    box("Txt_Money")->setFocusToBox();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    const QString path = QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("docs/deposit-slip-window.png"));
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(window->grab().save(path));
}

} // namespace
} // namespace slip_test
