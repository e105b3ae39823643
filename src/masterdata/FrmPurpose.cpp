/*
 * The plain form of the master-list window: the purposes of table purpose, keyed by the column 用途.
 * It uses every default hook and the shared one-column control table, so only the constructor's
 * layout and the texts are its own.
 */
#include "masterdata/FrmPurpose.h"

#include "platform/forms/VbFlexGrid.h"

FrmPurpose::FrmPurpose(QWidget* parent)
    : MasterListWindow(parent, QStringLiteral("select * from purpose order by 编号"), QStringLiteral("用途"))
{
    setWindowTitle(QStringLiteral("用途管理"));
    setClientSizeTwips(7200, 4440);
    buildControls(keyListControls(QStringLiteral("用途：")));
    control<VbFlexGrid>(QStringLiteral("MSFlexGrid_Purpose"))->setCols(1);
    control<VbFlexGrid>(QStringLiteral("MSFlexGrid_Purpose"))->setRows(1);
    startPattern(QStringLiteral("MSFlexGrid_Purpose"), QStringLiteral("username"));
}

void FrmPurpose::showTopic()
{
    grid()->setTextMatrix(0, 0, QStringLiteral("用途"));
    grid()->setColAlignment(0, Qt::AlignCenter);
    grid()->setColWidthTwips(0, 3000);
}

QString FrmPurpose::emptyKeyMessage() const { return QStringLiteral("用途不能为空"); }

// The question leaves out the typed text, unlike addQuestion.
QString FrmPurpose::changeQuestion(const QString&) const { return QStringLiteral("是否修改这个用途？"); }

QString FrmPurpose::addQuestion(const QString& typed) const
{
    return QStringLiteral("是否增加") + typed + QStringLiteral("用途？");
}
