#include "query/FrmQuery.h"

#include "platform/forms/VbCommandButton.h"

FrmQuery::FrmQuery(QWidget* parent)
    : VbForm(parent)
{
    setObjectName(QStringLiteral("FrmQuery"));
    setWindowTitle(QStringLiteral("查询统计"));
    setClientSizeTwips(12000, 7800);
    buildControls({{"CmdQuit", ControlKind::CommandButton, 12000 - 1500, 7800 - 660, 1200, 420, "退出"}});
    connect(control<VbCommandButton>("CmdQuit"), &VbCommandButton::Click, this, &VbForm::Unload);
}
