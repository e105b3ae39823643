// The operator a login records is the one the print log names: the user's
// name as stored, however it was typed at the login.
#include "app/frmEnter.h"
#include "bills/cheque/ChequeWindowFixture.h"
#include "bills/cheque/ChequePrintCommand.h"
#include "data/ModulePubvar.h"
#include "platform/print/PrinterDialog.h"

#include <QSignalSpy>

namespace cheque_test {
namespace {

using LoginOperatorLog = ChequeWindowTest;

TEST_F(LoginOperatorLog, APrintAfterLoggingInInCapitalsLogsTheStoredName)
{
    {
        frmEnter login;
        login.show();
        login.Txt_User->setText(QStringLiteral(" ADMIN"));
        QSignalSpy spy(&login, &frmEnter::loggedIn);
        QTest::mouseClick(login.Lbl_Login, Qt::LeftButton);
        ASSERT_EQ(spy.count(), 1) << dir.boxes.texts().join('|').toStdString();
    }

    ScriptedPrinterDialog printers;
    open();
    ChequePrintCommand::Attach(*window);
    Type(box("Txt_Money"), QStringLiteral("12.5"));
    Click(button("Img_Print"));

    const auto rows = dir.db().query(QStringLiteral("SELECT 操作员 FROM checkinfo"));
    ASSERT_EQ(rows.size(), 1) << dir.boxes.texts().join('|').toStdString();
    EXPECT_EQ(rows.first().value(0).toString(), QStringLiteral("admin"));
}

} // namespace
} // namespace cheque_test
