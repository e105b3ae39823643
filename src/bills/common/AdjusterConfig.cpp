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
