#include "bills/common/AdjusterConfig.h"

AdjusterSideRule LeftEdgeSideRule()
{
    AdjusterSideRule side;
    side.leftSideTypes = {QStringLiteral("针式打印机_横向靠左进纸"), QStringLiteral("激光打印机_纵向居中进纸")};
    side.leftLabelOnLeft = QStringLiteral("左边距");
    side.leftLabelOnRight = QStringLiteral("右边距");
    side.wholeLabelOnLeft = QStringLiteral("与左");
    side.wholeLabelOnRight = QStringLiteral("右边距");
    return side;
}

AdjusterEditorRule PlacementEditorRule()
{
    AdjusterEditorRule rule;
    rule.nonNumberMessage = QStringLiteral("输入的位置必须是数据型数据，请重输!");
    rule.refusedMessage = QStringLiteral("输入的位置值必须小于400毫米，请重输!");
    rule.limit = 400;
    rule.spinnerScale = 10;
    rule.spinnerMin = -4000;
    rule.spinnerMax = 4000;
    return rule;
}

AdjusterEditorRule SpacingEditorRule()
{
    AdjusterEditorRule rule = PlacementEditorRule();
    rule.nonNumberMessage = QStringLiteral("输入的间隔距必须是数据型数据，请重输!");
    rule.refusedMessage = QStringLiteral("输入的间隔距值必须小于400毫米，请重输!");
    return rule;
}

AdjusterEditorRule PerLineEditorRule()
{
    AdjusterEditorRule rule;
    rule.nonNumberMessage = QStringLiteral("输入的每行字数必须是数据型数据，请重输!");
    rule.refusedMessage = QStringLiteral("每行字数必须大于0，请重输!");
    rule.limit = 0;
    rule.refusedBelowLimit = true;
    rule.spinnerScale = 1;
    rule.spinnerMin = -4000;
    rule.spinnerMax = 4000;
    return rule;
}

QStringList AdjusterConfig::positionItems() const
{
    QStringList items{lockItem, wholeOffsetItem};
    for (const AdjusterField& field : fields)
        items << field.listItem;
    return items;
}

const AdjusterField* AdjusterConfig::fieldByItem(const QString& item) const
{
    for (const AdjusterField& field : fields) {
        if (field.listItem == item)
            return &field;
    }
    return nullptr;
}

const AdjusterField* AdjusterConfig::fieldByKey(const QString& key) const
{
    for (const AdjusterField& field : fields) {
        if (field.key == key)
            return &field;
    }
    return nullptr;
}

const AdjusterField* AdjusterConfig::fieldByAnchor(const QString& anchor) const
{
    for (const AdjusterField& field : fields) {
        if (field.anchor == anchor)
            return &field;
    }
    return nullptr;
}
