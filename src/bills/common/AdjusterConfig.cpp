/*
 * Builds the rules the position adjuster reads. One rule picks whether the adjuster's margin
 * labels name the left or right, top or bottom side, from the chosen printer type's print path.
 * Others give each editor its limit, refusal messages and spinner scale. ChequeStyleAdjusterConfig
 * gathers them into one config, whose field list also yields the position-list items and lookups
 * by list item, key or anchor.
 */
#include "bills/common/AdjusterConfig.h"

#include "bills/common/FieldPrinter.h"

bool AdjusterSideRule::countsFromLeft(const QString& printerType) const
{
    // This is false when no lookup is set, when the printer type has no path, or when the path is
    // not Upright.
    const PrintPath* path = pathFor ? pathFor(printerType) : nullptr;
    return path && path->direction == PathDirection::Upright;
}

AdjusterSideRule PrintPathSideRule(PrintPathLookup pathFor)
{
    AdjusterSideRule side;
    side.pathFor = pathFor;
    side.leftLabelOnLeft = QStringLiteral("左边距");
    side.leftLabelOnRight = QStringLiteral("右边距");
    side.topLabelOnTop = QStringLiteral("上边距");
    side.topLabelOnBottom = QStringLiteral("下边距");
    side.wholeLabelOnLeft = QStringLiteral("与左");
    side.wholeLabelOnRight = QStringLiteral("右边距");
    return side;
}

// Editor values are limited to 400 mm. A spinner step is a tenth, so the ±4000 spinner range gives
// ±400.0.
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

// A copy of the placement rule with only the two messages changed; limit, scale and range stay the
// same.
AdjusterEditorRule SpacingEditorRule()
{
    AdjusterEditorRule rule = PlacementEditorRule();
    rule.nonNumberMessage = QStringLiteral("输入的间隔距必须是数据型数据，请重输!");
    rule.refusedMessage = QStringLiteral("输入的间隔距值必须小于400毫米，请重输!");
    return rule;
}

// A limit of 0 refused from below keeps counts above 0, as the message says, and scale 1 makes a
// spinner step one character.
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

// Same shape as the cheque window's list: lock, whole offset, then the fields in vector order.
QStringList AdjusterConfig::positionItems() const
{
    QStringList items{lockItem, wholeOffsetItem};
    for (const AdjusterField& field : fields)
        items << field.listItem;
    return items;
}

// Linear search; the first match wins when items repeat. It gives nullptr when nothing matches,
// and the pointer into fields is valid only while fields is left unchanged.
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

// The whole offset starts from the placement rule but spans ±6000 (±600.0 mm), and, unlike the
// other editors, it sets textAfterNonNumber to "0".
AdjusterConfig ChequeStyleAdjusterConfig(const QString& boxTitle, PrintPathLookup pathFor)
{
    AdjusterConfig config;
    config.boxTitle = boxTitle;
    config.side = PrintPathSideRule(pathFor);
    config.placement = PlacementEditorRule();
    config.wholeOffset = PlacementEditorRule();
    config.wholeOffset.textAfterNonNumber = QStringLiteral("0");
    config.wholeOffset.spinnerMin = -6000;
    config.wholeOffset.spinnerMax = 6000;
    config.between = SpacingEditorRule();
    config.perLine = PerLineEditorRule();
    return config;
}
