#pragma once
// What the transfer-voucher window shows at one moment, as the print command
// reads it: the preview controls' texts, the date picker's date and the
// three check boxes that gate the ticks and the date.
#include <QDate>
#include <QString>

struct TeleCredenceEntryTexts {
    QString templateKey;      // Cmb_TelCredence: the bank of the template in use
    QString checkCode;        // Txt_CheckCode: the next voucher number, or what was typed over it
    QDate date;               // DTPicker1
    QString year, month, day; // Lbl_Year, Lbl_Month, Lbl_Day: in figures or in capitals
    QString remitterFullName; // Txt_RemitterFullName (the adjuster may have wrapped it)
    QString remitterAccount;  // Lbl_RemitterAccount
    QString province, city;   // Txt_Province, Txt_City: the remitting place
    QString remitterBank;     // Txt_RemitterBank
    QString payeeFullName;    // Txt_PayeeFullName
    QString payeeAccount;     // Lbl_PayeeAccount
    QString provinceIn, cityIn; // Txt_ProvinceIn, Txt_CityIn: the receiving place
    QString payeeBank;        // Txt_CheckTakerBank
    QString moneyWords;       // Lbl_Money
    QString moneyText;        // Txt_Money as typed
    QString password;         // Txt_Psd as typed
    QString purpose;          // Lbl_Purpose
};

// The check boxes (value 1 = ticked); their design states are the ones a
// newly opened window has.
struct TeleCredencePrintOptions {
    int general = 0; // Chk_General "普通"
    int urgency = 0; // Chk_Urgency "加急"
    int date = 1;    // Chk_Date "打印日期"
};
