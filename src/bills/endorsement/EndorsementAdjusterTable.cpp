// The endorsement's position-adjuster configuration as data.
#include "bills/endorsement/EndorsementAdjuster.h"

#include "bills/endorsement/EndorsementKind.h"
#include "bills/endorsement/EndorsementPrintPaths.h"

namespace {

AdjusterExtraEditor Shown(const char* caption, const char* column, PreviewEffect effect = PreviewEffect::None)
{
    AdjusterExtraEditor extra;
    extra.mode = ExtraEditorMode::Show;
    extra.caption = QString::fromUtf8(caption);
    extra.column = QString::fromUtf8(column);
    extra.effect = effect;
    return extra;
}

// A field whose columns are its key followed by 与上 and 与左 (the dates
// share their side's 日期与上) and whose caption is the key followed by 位置.
AdjusterField Field(const QString& item, const QString& key, const char* anchor, const QString& topColumn)
{
    AdjusterField field;
    field.listItem = item;
    field.key = key;
    field.anchor = QString::fromLatin1(anchor);
    field.caption = key + QStringLiteral("位置");
    field.topColumn = topColumn;
    field.leftColumn = key + QStringLiteral("与左");
    return field;
}

// One endorsement block: the controls end in "1" (left) or "2" (right); the
// remark lines are listed as 第一行 ... 第三行.
QVector<AdjusterField> BlockFields(const QString& side, const char* digit)
{
    const QString d = QString::fromLatin1(digit);
    auto anchor = [&d](const char* stem) { return (QString::fromLatin1(stem) + d).toLatin1(); };
    QVector<AdjusterField> fields;
    for (const auto& [part, control] : {std::pair{"被背书人", "Txt_Book"}, std::pair{"身份证", "Txt_ID"}}) {
        const QString key = side + QString::fromUtf8(part);
        fields << Field(key, key, anchor(control).constData(), key + QStringLiteral("与上"));
    }
    const char* const lines[] = {"第一行", "第二行", "第三行"};
    for (int i = 0; i < 3; ++i) {
        const QString key = side + QStringLiteral("备注%1").arg(i + 1);
        const QByteArray control = anchor("Txt_Backup") + QByteArray::number(i + 1);
        fields << Field(side + QStringLiteral("备注") + QString::fromUtf8(lines[i]), key, control.constData(),
                        key + QStringLiteral("与上"));
    }
    for (const auto& [part, control] : {std::pair{"年", "Txt_Year"}, std::pair{"月", "Txt_Month"},
                                        std::pair{"日", "Txt_Day"}}) {
        const QString key = side + QString::fromUtf8(part);
        fields << Field(key, key, anchor(control).constData(), side + QStringLiteral("日期与上"));
    }
    return fields;
}

QVector<AdjusterField> EndorsementFieldTable()
{
    QVector<AdjusterField> fields = BlockFields(QStringLiteral("左"), "1") + BlockFields(QStringLiteral("右"), "2");
    fields << Field(QStringLiteral("证书名称"), QStringLiteral("证件名称"), "Txt_IDName", QStringLiteral("证件名称与上"));

    AdjusterField authority =
        Field(QStringLiteral("发证机关"), QStringLiteral("发证机关"), "Txt_Auth", QStringLiteral("发证机关与上"));
    authority.between = Shown("字体大小:", "发证机关字体大小", PreviewEffect::FontSize);
    authority.perLine = Shown("每行字数", "发证机关每行字数", PreviewEffect::Wrap);

    AdjusterField number =
        Field(QStringLiteral("证件号码"), QStringLiteral("证件号码"), "Lbl_ID", QStringLiteral("证件号码与上"));
    number.caption = QStringLiteral("证件号码位置及间距");
    number.between = Shown("号码间距", "证件号码间距");
    number.perLine.mode = ExtraEditorMode::Hide;

    fields << authority << number;
    return fields;
}

// The cheque's side rule and checks; a refused characters-per-line count
// stays as typed, and opening the whole offset by the picture's double-click
// erases the field's guide lines.
AdjusterConfig MakeEndorsementAdjusterConfig()
{
    AdjusterConfig config = ChequeStyleAdjusterConfig(EndorsementKind().boxTitle, EndorsementPrintPathFor);
    config.pictureName = QStringLiteral("Pic_CheckBook");
    config.panelCaption = QStringLiteral("位置调整器");
    config.lockItem = QStringLiteral("锁定位置调整器");
    config.wholeOffsetItem = QStringLiteral("支票背书整体位置调整");
    config.wholeTopColumn = EndorsementKind().wholeTopColumn;
    config.wholeLeftColumn = EndorsementKind().wholeLeftColumn;
    config.fields = EndorsementFieldTable();
    config.wholeOffsetSetsSideCaptions = false;
    config.wholeOffsetDblClickErasesPicture = true;
    config.wholeOffsetItemErasesPicture = true;
    return config;
}

} // namespace

const AdjusterConfig& EndorsementAdjusterConfig()
{
    static const AdjusterConfig config = MakeEndorsementAdjusterConfig();
    return config;
}
