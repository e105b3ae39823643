#include "bills/endorsement/FrmCheckBook.h"

#include "platform/forms/VbCommandButton.h"

FrmCheckBook::FrmCheckBook(QWidget* parent)
    : VbForm(parent)
{
    setObjectName(QStringLiteral("FrmCheckBook"));
    setWindowTitle(QStringLiteral("编辑打印支票背书"));
    setClientSizeTwips(13800, 8400);
    buildControls({{"Cmd_Quit", ControlKind::CommandButton, 13800 - 1500, 8400 - 660, 1200, 420, "退出"}});
    connect(control<VbCommandButton>("Cmd_Quit"), &VbCommandButton::Click, this, &VbForm::Unload);
}
