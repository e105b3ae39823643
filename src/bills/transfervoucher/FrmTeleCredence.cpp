#include "bills/transfervoucher/FrmTeleCredence.h"

#include "platform/forms/VbCommandButton.h"

FrmTeleCredence::FrmTeleCredence(QWidget* parent)
    : VbForm(parent)
{
    setObjectName(QStringLiteral("FrmTeleCredence"));
    setWindowTitle(QStringLiteral("编辑打印电汇/信汇凭证"));
    setClientSizeTwips(13800, 8400);
    buildControls({{"Cmd_Quit", ControlKind::CommandButton, 13800 - 1500, 8400 - 660, 1200, 420, "退出"}});
    connect(control<VbCommandButton>("Cmd_Quit"), &VbCommandButton::Click, this, &VbForm::Unload);
}
