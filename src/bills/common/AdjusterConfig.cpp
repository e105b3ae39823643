#include "bills/common/AdjusterConfig.h"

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

AdjusterConfig ChequeStyleAdjusterConfig(const QString& boxTitle)
{
    AdjusterConfig config;
    config.boxTitle = boxTitle;
    config.side.leftSideTypes = {QStringLiteral("针式打印机_横向靠左进纸"), QStringLiteral("激光打印机_纵向居中进纸")};
    config.side.leftLabelOnLeft = QStringLiteral("左边距");
    config.side.leftLabelOnRight = QStringLiteral("右边距");
    config.side.wholeLabelOnLeft = QStringLiteral("与左");
    config.side.wholeLabelOnRight = QStringLiteral("右边距");

    config.placement.nonNumberMessage = QStringLiteral("输入的位置必须是数据型数据，请重输!");
    config.placement.refusedMessage = QStringLiteral("输入的位置值必须小于400毫米，请重输!");

    config.wholeOffset = config.placement;
    config.wholeOffset.textAfterNonNumber = QStringLiteral("0");
    config.wholeOffset.spinnerMin = -6000;
    config.wholeOffset.spinnerMax = 6000;

    config.between = config.placement;
    config.between.nonNumberMessage = QStringLiteral("输入的间隔距必须是数据型数据，请重输!");
    config.between.refusedMessage = QStringLiteral("输入的间隔距值必须小于400毫米，请重输!");

    config.perLine.nonNumberMessage = QStringLiteral("输入的每行字数必须是数据型数据，请重输!");
    config.perLine.refusedMessage = QStringLiteral("每行字数必须大于0，请重输!");
    config.perLine.limit = 0;
    config.perLine.refusedBelowLimit = true;
    config.perLine.spinnerScale = 1;
    return config;
}
