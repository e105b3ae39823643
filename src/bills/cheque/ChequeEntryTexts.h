#pragma once
// What the cheque window shows at one moment, as the print command reads it:
// the preview controls' texts and the print switches. The print command
// reads the preview, never the entry lists.
#include <QString>

struct ChequeEntryTexts {
    QString templateKey;        // Cmb_CheckBank: the template in use, "bank*type"
    QString checkCode;          // Txt_CheckCode: the next cheque number, or what was typed over it
    QString appendInfo[3];      // Txt_AppendInfo, Txt_AppendInfo1, Txt_AppendInfo2
    QString year, month, day;   // Txt_Year, Txt_Month, Txt_Day: the counterfoil date in figures
    QString counterfoilPayee;   // Txt_Payee, with the CR LF of its wrap
    QString counterfoilMoney;   // LblMoney, e.g. "￥12.00"
    QString counterfoilPurpose; // Txt_Purpose
    QString faceYear, faceMonth, faceDay; // Lbl_Year, Lbl_Month, Lbl_Day: the date in capitals
    QString facePayee;          // Lbl_Payee
    QString faceBankName;       // Lbl_BankName (the adjuster may have wrapped it)
    QString faceRemitter;       // Lbl_Remitter
    QString moneyWords;         // Lbl_Money (the adjuster may have wrapped it)
    QString moneyText;          // Txt_Money as typed
    QString facePurpose;        // Lbl_Purpose
    QString password;           // Txt_Psd as typed
};

// The print switches (value 1 = ticked); their design states are the ones a
// newly opened window has.
struct ChequePrintOptions {
    int counterfoil = 1;      // ChK_Counterfoil "打印存根"
    int counterfoilDate = 1;  // ChK_CounterfoilDate "打印存根日期"
    int date = 1;             // Chk_Date "打印出票日期"
    int bankName = 0;         // Chk_BankName "付款行名称"
    int account = 0;          // Chk_Account "出票人帐号"
    int capitalMoney = 1;     // Chk_CapticalMoney "打印大写金额"
    int lowerMoney = 1;       // Chk_LowerMoney "打印小写金额"
    int sealed = 0;           // Check_FK "打印封口"
};
