/*
 * Builds the contact form from its table of controls, then makes the title bold at 14 points, lets
 * the text label wrap and has the quit button unload the form.
 */
#include "app/FrmContact.h"

#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbLabel.h"

namespace {
// Each entry gives a control's name, kind, place, size and caption; the places lie within the
// form's 6120 by 3180 client area.
const QList<ControlSpec> kControls = {
    {"Lbl_Title", ControlKind::Label, 360, 240, 5400, 420, "澄川票据打印软件"},
    {"Lbl_Text", ControlKind::Label, 360, 840, 5400, 1500,
     "如在使用中遇到问题，请先查阅“帮助信息”。\n"
     "需要新的银行模板或其他支持时，请与贵单位的系统管理员联系，\n"
     "并说明所用票据、银行名称和打印机类型。"},
    {"Cmd_Quit", ControlKind::CommandButton, 4560, 2520, 1200, 420, "退出"},
};
} // namespace

FrmContact::FrmContact(QWidget* parent)
    : VbForm(parent)
{
    setObjectName(QStringLiteral("FrmContact"));
    setWindowTitle(QStringLiteral("联系我们"));
    setClientSizeTwips(6120, 3180);
    buildControls(kControls);
    // Controls are looked up by the names in kControls, so a name changed there must be changed
    // here too.
    auto* title = control<VbLabel>("Lbl_Title");
    title->setFontSize(14);
    title->setFontBold(true);
    control<VbLabel>("Lbl_Text")->setWordWrap(true);
    connect(control<VbCommandButton>("Cmd_Quit"), &VbCommandButton::Click, this, &VbForm::Unload);
}
