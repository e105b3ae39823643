// The pictures of the cheque window in the project's documentation:
// docs/cheque-window.png with a template, a payee, the paying bank and an
// amount filled in; docs/cheque-two-line-payee.png with a payee that takes two
// lines on the counterfoil, whose second line shares its place with the
// counterfoil amount as on the paper.
// Made on a real display (Xvfb will do):
//   xvfb-run -a -s "-screen 0 1600x1000x24" test_bills_cheque
//       --gtest_also_run_disabled_tests --gtest_filter='*SaveWindowPicture*'
#include "ChequeWindowFixture.h"

#include <QDir>
#include <QPixmap>

namespace cheque_test {
namespace {

using ChequeScreenshot = ChequeWindowTest;

TEST_F(ChequeScreenshot, DISABLED_SaveWindowPicture)
{
    dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES "
                     "('深圳前海微众科技有限公司', '4420 1580 0000 5252 8899', '招商银行深圳前海支行')");
    dir.db().execute("UPDATE checkformat SET 已用张数 = '127', 支票起始编号 = '20415300'");
    open();
    Type(combo("Cmb_Payee"), QStringLiteral("深圳前海微众科技有限公司"));
    Pick(combo("Cmb_BankName"), QStringLiteral("招商银行深圳前海支行"));
    Pick(combo("Cmb_Purpose"), QStringLiteral("货款"));
    Type(box("Txt_Money"), QStringLiteral("123456.78"));
    Type(box("Txt_Psd"), QStringLiteral("3719 2846 5501 7733"));
    Type(box("Txt_AppendInfo"), QStringLiteral("合同号 HT-2024-031"));
    Type(box("Txt_AppendInfo1"), QStringLiteral("三月材料款"));
    box("Txt_AppendInfo1")->setFocusToBox();
    QApplication::processEvents();
    QTest::qWait(200);

    const QString path = QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("docs/cheque-window.png"));
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(window->grab().save(path));
}

TEST_F(ChequeScreenshot, DISABLED_SaveTwoLinePayeePicture)
{
    dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES "
                     "('北京华夏航天科技发展有限公司', '1100 1020 3040 5060', '中国建设银行北京海淀支行')");
    open();
    Pick(combo("Cmb_Payee"), QStringLiteral("北京华夏航天科技发展有限公司"));
    Pick(combo("Cmb_Purpose"), QStringLiteral("货款"));
    Type(box("Txt_Money"), QStringLiteral("12345.67"));
    box("Txt_Money")->setFocusToBox();
    QApplication::processEvents();
    QTest::qWait(200);

    const QString path = QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("docs/cheque-two-line-payee.png"));
    ASSERT_TRUE(window->grab(QRect(0, 0, window->width(), 300)).save(path));
}

} // namespace
} // namespace cheque_test
