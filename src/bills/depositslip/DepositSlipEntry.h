#pragma once
// What the deposit-slip window shows at one moment, as the print command
// reads it: the texts of the preview controls of both copies and of the
// amount box (by control name), the slip variant and the print switches.
#include <QMap>
#include <QString>

struct DepositSlipEntry {
    QString templateKey;           // Cmb_Reckoning: the template in use, or what was typed there
    QMap<QString, QString> texts;  // control name -> text or caption (DepositSlipSourceNames)
    bool variantTwo = false;       // SlipVariant: True is 通用二, both copies
    int leftDate = 1;              // ChK_LeftDate "打印左联日期"
    int date = 1;                  // Chk_Date "打印右联日期"
    int billClass = 1;             // Chk_BillClass "打印票据种类"

    QString text(const QString& control) const { return texts.value(control); }
};
