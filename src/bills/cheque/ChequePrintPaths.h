#pragma once
// The cheque's two print paths as field tables for RunPrintPath.
//
// Both draw the same 19 fields in the same order behind the same print
// switches, from the columns of the current checkformat row and the texts of
// the window's preview and entry controls:
// - UprightPrintPath: "针式打印机_横向靠左进纸" on A3 portrait and the three
//   laser types on A4 landscape; text unturned, the whole offset added.
// - InvertedPrintPath: "针式打印机_纵向靠左进纸" and the three ink-jet types on
//   A4 landscape; text turned by 180 degrees, the whole offset subtracted,
//   every step on the page the other way.
//
// The steps name their texts by control (ChequeSourceNames) and their
// switches by check box (ChequeOptionNames); a PrintFieldSource answers for
// those names (the print command fills one from the window).
#include "bills/common/FieldPrinter.h"

namespace ChequeSourceNames {
inline const QString AppendInfo = QStringLiteral("Txt_AppendInfo");
inline const QString AppendInfo1 = QStringLiteral("Txt_AppendInfo1");
inline const QString AppendInfo2 = QStringLiteral("Txt_AppendInfo2");
inline const QString Year = QStringLiteral("Txt_Year");
inline const QString Month = QStringLiteral("Txt_Month");
inline const QString Day = QStringLiteral("Txt_Day");
inline const QString CounterfoilPayee = QStringLiteral("Txt_Payee");
inline const QString CounterfoilMoney = QStringLiteral("LblMoney");
inline const QString CounterfoilPurpose = QStringLiteral("Txt_Purpose");
inline const QString FaceYear = QStringLiteral("Lbl_Year");
inline const QString FaceMonth = QStringLiteral("Lbl_Month");
inline const QString FaceDay = QStringLiteral("Lbl_Day");
inline const QString FacePayee = QStringLiteral("Lbl_Payee");
inline const QString FaceBankName = QStringLiteral("Lbl_BankName");
inline const QString FaceRemitter = QStringLiteral("Lbl_Remitter");
inline const QString MoneyWords = QStringLiteral("Lbl_Money");
inline const QString MoneyText = QStringLiteral("Txt_Money");
inline const QString FacePurpose = QStringLiteral("Lbl_Purpose");
inline const QString Password = QStringLiteral("Txt_Psd");
} // namespace ChequeSourceNames

namespace ChequeOptionNames {
inline const QString Counterfoil = QStringLiteral("ChK_Counterfoil");         // 打印存根
inline const QString CounterfoilDate = QStringLiteral("ChK_CounterfoilDate"); // 打印存根日期
inline const QString Date = QStringLiteral("Chk_Date");                       // 打印出票日期
inline const QString BankName = QStringLiteral("Chk_BankName");               // 付款行名称
inline const QString Account = QStringLiteral("Chk_Account");                 // 出票人帐号
inline const QString CapitalMoney = QStringLiteral("Chk_CapticalMoney");      // 打印大写金额
inline const QString LowerMoney = QStringLiteral("Chk_LowerMoney");           // 打印小写金额
inline const QString Sealed = QStringLiteral("Check_FK");                     // 打印封口
} // namespace ChequeOptionNames

const PrintPath& UprightPrintPath();
const PrintPath& InvertedPrintPath();

// The path that serves a printer-and-feed type (exact text), or nullptr when
// neither does.
const PrintPath* ChequePrintPathFor(const QString& printerType);
