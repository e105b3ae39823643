/*
 * Builds the endorsement's template descriptor once and hands out that single copy.
 * MakeEndorsementKind fills in the table, key and whole-offset columns, the mother key, the box
 * texts and the printer types. SetFactoryLayouts then pairs the 39-column factory rows with the
 * eight feed suffixes. EndorsementFields lists the 19 printed fields with the columns that place
 * them. EndorsementKind keeps the result in a function-local static, so every caller shares one
 * object built on first use.
 */
#include "bills/endorsement/EndorsementKind.h"

#include "bills/endorsement/EndorsementFactoryLayout.h"

namespace {

// The feed picture of each printer-and-feed type, in list order: the laser
// printer fed on the right shares the centred picture.
const QStringList kFeedSuffixes = {"HL", "ZL", "ZM", "ZL", "ZM", "ZM", "ZL", "ZR"};

// A field with only its name, top column and left column set; the other three members stay
// default-constructed.
TemplateField Placed(const char* name, const char* top, const char* left)
{
    return {QString::fromUtf8(name), QString::fromUtf8(top), QString::fromUtf8(left), {}, {}, {}};
}

// The printed fields in print order: each block's endorsee, identity number,
// three remark lines and date, the document name, the issuing authority and
// the document number.
QVector<TemplateField> EndorsementFields()
{
    QVector<TemplateField> fields;
    // The left block's eight fields come before the right block's. Each name is the side prefix
    // plus a part, and its position columns are that name plus "与上" and "与左".
    for (const char* side : {"左", "右"}) {
        const QString s = QString::fromUtf8(side);
        for (const char* part : {"被背书人", "身份证", "备注1", "备注2", "备注3"}) {
            const QString name = s + QString::fromUtf8(part);
            fields << TemplateField{name, name + "与上", name + "与左", {}, {}, {}};
        }
        // Year, month and day share the one top column side + "日期与上", so they print on one line;
        // only their left columns differ.
        for (const char* part : {"年", "月", "日"}) {
            const QString name = s + QString::fromUtf8(part);
            fields << TemplateField{name, s + "日期与上", name + "与左", {}, {}, {}};
        }
    }
    // The document name, authority and number follow both blocks. Only the authority gets
    // font-size and per-line columns, and only the number gets a spacing column.
    fields << Placed("证件名称", "证件名称与上", "证件名称与左");
    TemplateField authority = Placed("发证机关", "发证机关与上", "发证机关与左");
    authority.fontSizeColumn = "发证机关字体大小";
    authority.perLineColumn = "发证机关每行字数";
    TemplateField number = Placed("证件号码", "证件号码与上", "证件号码与左");
    number.spacingColumn = "证件号码间距";
    fields << authority << number;
    return fields;
}

TemplateKind MakeEndorsementKind()
{
    TemplateKind k;
    k.table = "CheckBook";
    k.keyColumn = "开户银行和支票类型";
    k.keyHasType = true;
    k.wholeTopColumn = "整体与上";
    k.wholeLeftColumn = "整体与左";
    k.motherTemplateKey = "中国建设银行*现金支票";
    k.boxTitle = "澄川支票打印";
    k.windowTitle = "编辑打印支票背书";
    k.messages.noTemplates = "上次没有使用过支票";
    k.messages.noCurrent = "上次没有使用过支票";
    k.messages.noCurrentAtStart = "上次没有使用过支票背书";
    k.messages.emptyTableOnSelect = "库中没有当前支票,请重新选择";
    k.messages.emptyBank = "支票所在银行不能为空，请重输！";
    k.messages.keyExists = "支票所在银行和类型已存在，请重输！";
    k.messages.savedSuffix = "保存成功！";
    k.messages.confirmDelete = "是否删除记录？";
    k.messages.motherRefused = "中国建设银行*现金支票作为母票不能删！";
    k.messages.deletedSuffix = "删除成功！";
    k.feedPictureStem = "Backbookprint";
    k.printerTypes = AllPrinterFeedTypes();

    // The eight entries of kFeedSuffixes line up with the eight types of AllPrinterFeedTypes().
    SetFactoryLayouts(k, EndorsementFactoryRows(), kFeedSuffixes);
    k.fields = EndorsementFields();
    return k;
}

} // namespace

const TemplateKind& EndorsementKind()
{
    // Initialised on the first call; C++ guarantees this happens once even with concurrent
    // callers.
    static const TemplateKind kind = MakeEndorsementKind();
    return kind;
}
