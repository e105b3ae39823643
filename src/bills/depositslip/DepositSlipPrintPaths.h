#pragma once
// The deposit slip's two print paths as field tables for RunPrintPath.
//
// Both draw the left copy (only while the slip variant 通用二 is chosen) and
// then the right copy, field by field in the same order, from the columns of
// the current Reckoning row and the texts of the window's preview controls:
// - UprightPrintPath: "针式打印机_横向靠左进纸" on A4 portrait in 通用一 and
//   on A3 portrait in 通用二 (both copies do not fit across A4), the three
//   laser types on A4 landscape; text unturned, the whole offset added; every
//   right-copy field 70 units further left while VariantOneShift is ticked.
// - InvertedPrintPath: "针式打印机_纵向靠左进纸" and the three ink-jet types
//   on A4 landscape; text turned by 180 degrees, the whole offset subtracted.
//
// The nine two-line fields print in a font of their own size, their second
// line 0.42 × that size lower; the amount in figures goes into digit boxes
// with "￥" one spacing and a further 0.9 (the left copy upright: 0.6, 0.9 for
// an amount typed with two decimals) beyond the first digit.
//
// The steps name their texts by control (DepositSlipSourceNames) and their
// switches by option (DepositSlipOptionNames); the print command fills a
// source with those names.
#include "bills/common/FieldPrinter.h"

namespace DepositSlipSourceNames {
// Left copy.
inline const QString LeftYear = QStringLiteral("Lbl_Year");
inline const QString LeftMonth = QStringLiteral("Lbl_Month");
inline const QString LeftDay = QStringLiteral("Lbl_Day");
inline const QString LeftRemitterName = QStringLiteral("Txt_RemitterFN");
inline const QString LeftRemitterAccount = QStringLiteral("Lbl_RemitterA");
inline const QString LeftRemitterBank = QStringLiteral("Txt_RemitterB");
inline const QString LeftTakerName = QStringLiteral("Txt_CheckTakerFN");
inline const QString LeftTakerAccount = QStringLiteral("Lbl_CheckTakerA");
inline const QString LeftTakerBank = QStringLiteral("Txt_CheckTakerB");
inline const QString LeftBillClass = QStringLiteral("Txt_BillC");
inline const QString LeftSheets = QStringLiteral("Tx_Sheet");
inline const QString LeftBillNumber = QStringLiteral("Txt_CheckC");
// Right copy.
inline const QString Year = QStringLiteral("Txt_Year");
inline const QString Month = QStringLiteral("Txt_Month");
inline const QString Day = QStringLiteral("Txt_Day");
inline const QString RemitterName = QStringLiteral("Txt_RemitterFullName");
inline const QString RemitterAccount = QStringLiteral("Lbl_RemitterAccount");
inline const QString RemitterBank = QStringLiteral("Txt_RemitterBank");
inline const QString TakerName = QStringLiteral("Txt_CheckTakerFullName");
inline const QString TakerAccount = QStringLiteral("Lbl_CheckTakerAccount");
inline const QString TakerBank = QStringLiteral("Txt_CheckTakerBank");
inline const QString MoneyWords = QStringLiteral("Lbl_Money");
inline const QString BillClass = QStringLiteral("Lbl_BillClass");
inline const QString Sheets = QStringLiteral("Txt_Sheet");
inline const QString BillNumber = QStringLiteral("Txt_CheckCode");
inline const QString Remark = QStringLiteral("Txt_Backup");
// Both copies' amount in figures.
inline const QString MoneyText = QStringLiteral("Txt_Money");
} // namespace DepositSlipSourceNames

namespace DepositSlipOptionNames {
inline const QString VariantTwo = QStringLiteral("通用二");        // the left copy is printed
inline const QString VariantOneShift = QStringLiteral("VariantOneShift"); // the right copy 70 units left
inline const QString LeftDate = QStringLiteral("ChK_LeftDate");    // 打印左联日期
inline const QString Date = QStringLiteral("Chk_Date");            // 打印右联日期
inline const QString BillClass = QStringLiteral("Chk_BillClass");  // 打印票据种类
} // namespace DepositSlipOptionNames

// How far the right copy moves left on the upright path in 通用一 on
// "针式打印机_横向靠左进纸".
constexpr double kVariantOneShift = 70;

const PrintPath& DepositSlipUprightPath();
const PrintPath& DepositSlipInvertedPath();

// The path that serves a printer-and-feed type (exact text), or nullptr.
const PrintPath* DepositSlipPrintPathFor(const QString& printerType);
