/*
 * Holds the kind-independent lookups: the fixed list of printer-and-feed texts, each text's
 * picture suffix by its position in that list, and exact-name searches for a kind's factory layout
 * or field.
 */
#include "bills/common/TemplateKind.h"

const QStringList& AllPrinterFeedTypes()
{
    static const QStringList types = {
        QStringLiteral("针式打印机_横向靠左进纸"), QStringLiteral("针式打印机_纵向靠左进纸"),
        QStringLiteral("激光打印机_纵向居中进纸"), QStringLiteral("激光打印机_纵向靠左进纸"),
        QStringLiteral("激光打印机_纵向靠右进纸"), QStringLiteral("喷墨打印机_纵向居中进纸"),
        QStringLiteral("喷墨打印机_纵向靠左进纸"), QStringLiteral("喷墨打印机_纵向靠右进纸"),
    };
    return types;
}

QString FeedSuffixOf(const QString& printerType)
{
    // Indexed by position in AllPrinterFeedTypes(), so both lists must keep the same order and
    // length; the third text, for example, gives "ZM".
    static const char* const suffixes[8] = {"HL", "ZL", "ZM", "ZL", "ZR", "ZM", "ZL", "ZR"};
    const qsizetype t = AllPrinterFeedTypes().indexOf(printerType);
    return t < 0 ? QString() : QString::fromLatin1(suffixes[t]);
}

const FactoryLayout* FindFactoryLayout(const QVector<FactoryLayout>& layouts, const QString& printerType)
{
    // The first exact match wins; the returned pointer refers into the given vector.
    for (const auto& layout : layouts) {
        if (layout.printerType == printerType)
            return &layout;
    }
    return nullptr;
}

const FactoryLayout* TemplateKind::factoryLayout(const QString& printerType) const
{
    return FindFactoryLayout(factoryLayouts, printerType);
}

QStringList TemplateKind::placementColumns() const
{
    QStringList columns = factoryColumns;
    for (const auto& extra : adjusterOnlyColumns)
        columns << extra.column;
    return columns;
}

const TemplateField* TemplateKind::field(const QString& name) const
{
    for (const auto& f : fields) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}
