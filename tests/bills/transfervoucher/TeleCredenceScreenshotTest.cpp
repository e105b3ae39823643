// The picture of the transfer-voucher window in the project's documentation,
// docs/transfer-voucher-window.png, with a template, names (the payee's on
// two lines), places, an amount and a purpose filled in. Made on a real display (Xvfb will do):
//   xvfb-run -a -s "-screen 0 1600x1000x24" test_bills_transfervoucher
//       --gtest_also_run_disabled_tests --gtest_filter='*SaveWindowPicture*'
#include "TeleCredenceWindowFixture.h"

#include <QDir>
#include <QPixmap>

namespace voucher_test {
namespace {

using VoucherScreenshot = VoucherWindowTest;

TEST_F(VoucherScreenshot, DISABLED_SaveWindowPicture)
{
    addPayee(QStringLiteral("北京华联建筑工程有限公司"), QStringLiteral("1100 1020 3040 5060"),
             QStringLiteral("中国建设银行北京海淀支行"));
    addPayee(QStringLiteral("深圳市前海微众创新科技股份有限公司华南运营中心"), QStringLiteral("4420 1580 0000 5252 8899"),
             QStringLiteral("招商银行股份有限公司深圳分行前海蛇口自由贸易试验区支行"));
    dir.db().execute("INSERT INTO purpose (用途) VALUES ('设备款')");
    dir.db().execute("UPDATE TelCredence SET 已用张数 = '127', 起始编号 = '20415300'");
    open();
    Pick(combo("Cmb_RemitterFullName"), QStringLiteral("北京华联建筑工程有限公司"));
    Pick(combo("Cmb_CheckTakerFullName"), QStringLiteral("深圳市前海微众创新科技股份有限公司华南运营中心"));
    Type(box("Txt_Province"), QStringLiteral("北京"));
    Type(box("Txt_City"), QStringLiteral("北京"));
    Type(box("Txt_ProvinceIn"), QStringLiteral("广东"));
    Type(box("Txt_CityIn"), QStringLiteral("深圳"));
    Pick(combo("Cmb_Purpose"), QStringLiteral("设备款"));
    Type(box("Txt_Money"), QStringLiteral("186500.5"));
    Type(box("Txt_Psd"), QStringLiteral("5521 0937 4410"));
    Click(check("Chk_Urgency"));
    box("Txt_Money")->setFocusToBox();
    QApplication::processEvents();
    QTest::qWait(200);

    const QString path =
        QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("docs/transfer-voucher-window.png"));
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(window->grab().save(path));
}

} // namespace
} // namespace voucher_test
