/*
 * Adapts the master-list window to the bill kinds of table BillClass, keyed by the column 票据种类,
 * using the shared one-column control table. It differs from the purposes window only in its texts
 * and in refusing to save one fixed kind.
 */
#include "masterdata/FrmBillClass.h"

#include "platform/forms/VbFlexGrid.h"
#include "platform/services/MsgBox.h"

FrmBillClass::FrmBillClass(QWidget* parent)
    : MasterListWindow(parent, QStringLiteral("select * from BillClass order by 编号"), QStringLiteral("票据种类"))
{
    setWindowTitle(QStringLiteral("票据种类管理"));
    setClientSizeTwips(7200, 4440);
    buildControls(keyListControls(QStringLiteral("票据种类：")));
    // One column and only the header row. Form_Load, run at the end of startPattern, adds the data
    // rows.
    control<VbFlexGrid>(QStringLiteral("MSFlexGrid_Purpose"))->setCols(1);
    control<VbFlexGrid>(QStringLiteral("MSFlexGrid_Purpose"))->setRows(1);
    startPattern(QStringLiteral("MSFlexGrid_Purpose"), QStringLiteral("username"));
}

void FrmBillClass::showTopic()
{
    grid()->setTextMatrix(0, 0, QStringLiteral("票据种类"));
    grid()->setColAlignment(0, Qt::AlignCenter);
    grid()->setColWidthTwips(0, 3000);
}

bool FrmBillClass::refuseSave(const QString& typed)
{
    // An exact comparison on the untrimmed text, not sameKey, so only that precise spelling is
    // refused, for a change as well as an add. Its box uses its own title text rather than
    // BoxTitle.
    if (typed != QStringLiteral("贷款"))
        return false;
    MsgBox(QStringLiteral("贷款已经存在，请重输！"), MsgButtons::OkOnly, MsgIcon::None,
           QStringLiteral("澄川票据打印软件"));
    return true;
}

QString FrmBillClass::emptyKeyMessage() const { return QStringLiteral("票据种类不能为空"); }

QString FrmBillClass::changeQuestion(const QString&) const { return QStringLiteral("是否修改这个票据种类？"); }

QString FrmBillClass::addQuestion(const QString& typed) const
{
    return QStringLiteral("是否增加") + typed + QStringLiteral("票据种类？");
}
