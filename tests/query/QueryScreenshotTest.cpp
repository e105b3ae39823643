// The picture of the query window in the project's documentation,
// docs/query-window.png: a cheque query over a month of printed cheques.
// Made on a real display: scripts/screenshots.sh
#include "QueryWindowFixture.h"

#include <QDir>

namespace query_test {
namespace {

using QueryScreenshot = QueryWindowTest;

// The DISABLED_ prefix makes gtest skip this test unless disabled tests are asked for.
TEST_F(QueryScreenshot, DISABLED_SaveWindowPicture)
{
    // The fixture's shared records are removed so only the 28 cheques below appear.
    dir.db().execute("DELETE FROM checkinfo");
    const char* payees[][2] = {
        {"北京华联建筑工程有限公司", "华联建筑"}, {"上海东方机电设备有限公司", "东方机电"},
        {"广州市明达贸易有限公司", "明达贸易"},   {"杭州西湖印刷厂", "西湖印刷"},
        {"天津港顺物流有限公司", "港顺物流"},     {"成都锦程办公用品商行", "锦程办公"},
    };
    const char* purposes[] = {"货款", "工程款", "运费", "办公费", "材料款", "服务费"};
    const char* banks[] = {"中国建设银行", "中国工商银行"};
    const char* operators[] = {"admin", "zhangkj", "li"};
    const double amounts[] = {12345.67, 8600.00, 1520.50, 356.80, 48000.00, 2740.35, 915.20, 23800.00, 6430.75};
    DbTransaction transaction(dir.db());
    for (int i = 0; i < 28; ++i) {
        // Since 5 and 6 share no factor, (i * 5) % 6 visits all six payees: 0, 5, 4, 3, 2, 1.
        const auto& payee = payees[(i * 5) % 6];
        dir.db().execute(
            "INSERT INTO checkinfo (开户银行, 支票类型, 出票人帐号, 号码, 附加信息, 日期, 票面收款人, 存根收款人, 金额, 用途, "
            "备注, 操作员) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {QString::fromUtf8(banks[i % 3 == 2 ? 1 : 0]), i % 4 == 3 ? QStringLiteral("现金支票") : QStringLiteral("转帐支票"),
             QStringLiteral("1100 1020 3040 5060"), QString::number(20415300 + i),
             i % 5 == 0 ? QStringLiteral("合同号 HT-2024-0%1").arg(30 + i) : QString(),
             QDate(2024, 3, 1).addDays(i / 2 + i % 2).toString(QStringLiteral("yyyyMMdd")), QString::fromUtf8(payee[0]),
             QString::fromUtf8(payee[1]), amounts[i % 9] + i, QString::fromUtf8(purposes[i % 6]), QString(),
             QString::fromUtf8(operators[i % 3])});
    }
    transaction.commit();

    open();
    tick("Chk_Date");
    picker("DTPicker1")->setValue(QDate(2024, 3, 1));
    picker("DTPicker2")->setValue(QDate(2024, 3, 31));
    query();
    // A selected row is shown; processing events and waiting lets the selection be painted before
    // the grab.
    clickRow(3);
    QApplication::processEvents();
    QTest::qWait(200);

    const QString path = QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("docs/query-window.png"));
    // The docs folder is created if absent, so saving does not fail on a fresh tree.
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(window->grab().save(path));
}

} // namespace
} // namespace query_test
