// The picture of the endorsement window in the project's documentation,
// docs/endorsement-window.png, with a template and both blocks filled in: an
// 18-digit identity number in the picture's boxes, an issuing authority on
// two lines.
// Made on a real display (Xvfb will do):
//   xvfb-run -a -s "-screen 0 1600x1000x24" test_bills_endorsement
//       --gtest_also_run_disabled_tests --gtest_filter='*SaveWindowPicture*'
#include "EndorsementWindowFixture.h"

#include <QDir>
#include <QPixmap>

namespace endorsement_test {
namespace {

using EndorsementScreenshot = EndorsementWindowTest;

TEST_F(EndorsementScreenshot, DISABLED_SaveWindowPicture)
{
    dir.db().execute("INSERT INTO payee (收款人全称, 身份证) VALUES "
                     "('深圳市前海微众创新科技股份有限公司', '440305199003078812')");
    open();
    Pick(combo("Cmb_RemitterFullName"), QStringLiteral("深圳市前海微众创新科技股份有限公司"));
    Pick(combo("CmbIDName"), QStringLiteral("身份证"));
    Pick(combo("Cmb_ID"), QStringLiteral("440305199003078812"));
    Type(box("Txt_ID1"), QStringLiteral("440305199003078812"));
    Type(box("Txt_Backup11"), QStringLiteral("委托收款"));
    Type(box("Txt_Backup12"), QStringLiteral("合同号 HT-2024-031"));
    Type(box("Txt_ID2"), QStringLiteral("440305199003078812"));
    Type(box("Txt_Backup21"), QStringLiteral("转让"));
    Type(box("Txt_Year1"), QStringLiteral("2024"));
    Type(box("Txt_Month1"), QStringLiteral("03"));
    Type(box("Txt_Day1"), QStringLiteral("04"));
    Type(box("Txt_Auth"), QStringLiteral("深圳市公安局南山分局出入境管理处"));
    Pick(combo("Cmb_Position"), QStringLiteral("发证机关"));
    box("Txt_Backup12")->setFocusToBox();
    QApplication::processEvents();
    QTest::qWait(200);

    const QString path = QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("docs/endorsement-window.png"));
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(window->grab().save(path));
}

} // namespace
} // namespace endorsement_test
