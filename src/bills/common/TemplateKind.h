#pragma once
// The descriptor of one bank-form kind (cheque, deposit slip, transfer voucher,
// endorsement). The template engine, the position adjuster and the print paths
// read everything kind-specific from it: the template table and its columns,
// the mother template, the messages and titles, the feed pictures and the
// factory layouts per printer-and-feed type.
#include <QString>
#include <QStringList>
#include <QVector>

// The eight printer-and-feed texts stored in a template's printer-type column,
// in the order of the cheque window's list (positions 1 to 8).
const QStringList& AllPrinterFeedTypes();

// The printer-and-feed type every new template starts with.
inline const QString kDefaultPrinterFeedType = QStringLiteral("针式打印机_横向靠左进纸");

// The factory layout of one printer-and-feed type.
struct FactoryLayout {
    QString printerType;    // one of AllPrinterFeedTypes()
    QString feedSuffix;     // "HL", "ZL", "ZM" or "ZR": picture <stem>_<suffix>.jpg
    QVector<double> values; // one per TemplateKind::factoryColumns, same order
    // The printer type the template holds once the layout is written; empty:
    // printerType itself.
    QString storedType = QString();

    QString finalType() const { return storedType.isEmpty() ? printerType : storedType; }
};

// The layout of a printer-and-feed type (exact text) in a set, or nullptr.
const FactoryLayout* FindFactoryLayout(const QVector<FactoryLayout>& layouts, const QString& printerType);

// The feed picture suffix of a printer-and-feed type ("HL", "ZL", "ZM" or
// "ZR" by how the paper goes in); empty for any other text.
QString FeedSuffixOf(const QString& printerType);

// One printed field and its placement columns. Empty column names mean the
// field has no such column (a field without a font-size column prints at 10
// points).
struct TemplateField {
    QString name;           // e.g. "存根收款人"
    QString topColumn;      // e.g. "存根收款人与上"; dates share "存根日期与上"
    QString leftColumn;     // e.g. "存根收款人与左"
    QString fontSizeColumn; // e.g. "存根收款人字体大小"
    QString perLineColumn;  // e.g. "存根收款人每行字数"
    QString spacingColumn;  // e.g. "小写金额字符间距"
};

// A placement column that no factory layout writes (only the position
// adjuster does), with the value it has in a row the adjuster has not
// written. New templates are created with this value.
struct AdjusterOnlyColumn {
    QString column;
    double initialValue = 0;
};

// The texts the template actions report. Every one is shown in an OK-only box
// titled TemplateKind::boxTitle, except the two questions (OK / Cancel with the
// question icon), which the window asks before calling the engine.
struct TemplateMessages {
    QString noTemplates;        // start-up, empty table
    QString noCurrent;          // no template marked in use
    QString emptyTableOnSelect; // a template chosen from an empty table
    QString emptyBank;          // saving a new template without a bank
    QString keyExists;          // saving a key that exists already
    QString savedSuffix;        // shown after the typed key
    QString confirmNumbering;   // question before UpdateNumbering
    QString confirmDelete;      // question before DeleteTemplate
    QString motherRefused;      // deleting the mother template
    QString deletedSuffix;      // shown after the deleted key, once per row
};

struct TemplateKind {
    QString table;              // "checkformat"
    QString keyColumn;          // "开户银行和支票类型"
    bool keyHasType = true;     // key = bank "*" type (cheque, endorsement) or the bank alone
    QString stateColumn = QStringLiteral("状态");
    QString printerTypeColumn = QStringLiteral("打印机类型");
    QString startNumberColumn;  // "支票起始编号"; empty for kinds without numbering
    QString usedCountColumn;    // "已用张数"; empty for kinds without numbering
    QString wholeTopColumn;     // "支票整体与上"
    QString wholeLeftColumn;    // "支票整体与左"
    QString motherTemplateKey;  // never deleted
    QString defaultStartNumber = QStringLiteral("00000000");
    QString defaultUsedCount = QStringLiteral("0");

    QString boxTitle;           // "澄川支票打印"
    QString windowTitle;        // "编辑和打印支票"
    TemplateMessages messages;

    QString feedPictureStem;    // "Checkprint": images/Checkprint_HL.jpg ...
    QStringList printerTypes;   // the texts the window's printer-type list offers

    // The columns every factory layout writes, in writing order: the whole
    // offset first, then every placement, font-size, per-line and spacing
    // column.
    QStringList factoryColumns;
    QVector<FactoryLayout> factoryLayouts;   // one per printer-and-feed type the kind knows
    QVector<AdjusterOnlyColumn> adjusterOnlyColumns;
    QVector<TemplateField> fields;           // the printed fields, in print order

    // The factory layout of a printer-and-feed type (exact text), or nullptr.
    const FactoryLayout* factoryLayout(const QString& printerType) const;
    // Every column the position adjuster may write: the factory columns and
    // the adjuster-only columns.
    QStringList placementColumns() const;
    // The field with this name, or nullptr.
    const TemplateField* field(const QString& name) const;
};

// Sets the kind's factory columns and one layout per printer-and-feed type
// (in the order of AllPrinterFeedTypes(), each with its feed picture) from
// rows of a column name and one value per type.
template <class Rows>
void SetFactoryLayouts(TemplateKind& kind, const Rows& rows)
{
    kind.factoryColumns.clear();
    kind.factoryLayouts.clear();
    for (const auto& row : rows)
        kind.factoryColumns << row.column;
    const QStringList& types = AllPrinterFeedTypes();
    for (int t = 0; t < types.size(); ++t) {
        FactoryLayout layout;
        layout.printerType = types.at(t);
        layout.feedSuffix = FeedSuffixOf(layout.printerType);
        for (const auto& row : rows)
            layout.values << row.values[t];
        kind.factoryLayouts << layout;
    }
}
