#pragma once
// The transfer voucher's two print paths as field tables for RunPrintPath.
//
// Both draw the same 19 fields in the same order, with eleven fonts, from the
// columns of the current TelCredence row and the texts of the window's
// preview controls:
// - UprightPrintPath: "针式打印机_横向靠左进纸" on A4 portrait, the three
//   laser types on A4 landscape; text unturned, the whole offset added.
// - InvertedPrintPath: "针式打印机_纵向靠左进纸" and the three ink-jet types
//   on A4 landscape; text turned by 180 degrees, the whole offset subtracted.
// The ticks 普通 and 加急 and the date follow their check boxes; every other
// field is always drawn. The second line of a two-line field lies
// 0.42 × the field's font size lower on the form.
#include "bills/common/FieldPrinter.h"

namespace TeleCredenceSourceNames {
inline const QString Year = QStringLiteral("Lbl_Year");
inline const QString Month = QStringLiteral("Lbl_Month");
inline const QString Day = QStringLiteral("Lbl_Day");
inline const QString RemitterFullName = QStringLiteral("Txt_RemitterFullName");
inline const QString RemitterAccount = QStringLiteral("Lbl_RemitterAccount");
inline const QString Province = QStringLiteral("Txt_Province");
inline const QString City = QStringLiteral("Txt_City");
inline const QString RemitterBank = QStringLiteral("Txt_RemitterBank");
inline const QString PayeeFullName = QStringLiteral("Txt_PayeeFullName");
inline const QString PayeeAccount = QStringLiteral("Lbl_PayeeAccount");
inline const QString ProvinceIn = QStringLiteral("Txt_ProvinceIn");
inline const QString CityIn = QStringLiteral("Txt_CityIn");
inline const QString PayeeBank = QStringLiteral("Txt_CheckTakerBank");
inline const QString MoneyWords = QStringLiteral("Lbl_Money");
inline const QString MoneyText = QStringLiteral("Txt_Money");
inline const QString Password = QStringLiteral("Txt_Psd");
inline const QString Purpose = QStringLiteral("Lbl_Purpose");
} // namespace TeleCredenceSourceNames

namespace TeleCredenceOptionNames {
inline const QString General = QStringLiteral("Chk_General"); // 普通
inline const QString Urgency = QStringLiteral("Chk_Urgency"); // 加急
inline const QString Date = QStringLiteral("Chk_Date");       // 打印日期
} // namespace TeleCredenceOptionNames

const PrintPath& TeleCredenceUprightPath();
const PrintPath& TeleCredenceInvertedPath();

// The path that serves a printer-and-feed type (exact text), or nullptr.
const PrintPath* TeleCredencePrintPathFor(const QString& printerType);
