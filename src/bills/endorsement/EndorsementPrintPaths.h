#pragma once
// The endorsement's two print paths as field tables for RunPrintPath.
//
// Both draw the same fields in the same order from the columns of the
// current CheckBook row and the texts of the window's preview controls:
// the left block (endorsee, identity number, three remarks, the date under
// "打印左边日期"), the right block (the date under "打印右边日期"), the
// document name, all at 10 points; the issuing authority in two lines at
// 发证机关字体大小, line 2 lower by 0.42 × 发证机关每行字数; at 10 points the
// document number, one character per box, the last at its anchor.
// - UprightPrintPath: "针式打印机_横向靠左进纸" on A4 portrait, and
//   "针式打印机_纵向靠左进纸" and the three ink-jet types on A4 landscape;
//   text unturned, the whole offset added.
// - InvertedPrintPath: the three laser types on A4 landscape; text turned by
//   180 degrees, the whole offset subtracted, every step the other way.
#include "bills/common/FieldPrinter.h"

namespace EndorsementSourceNames {
inline const QString LeftBook = QStringLiteral("Txt_Book1");
inline const QString LeftId = QStringLiteral("Txt_ID1");
inline const QString LeftRemark1 = QStringLiteral("Txt_Backup11");
inline const QString LeftRemark2 = QStringLiteral("Txt_Backup12");
inline const QString LeftRemark3 = QStringLiteral("Txt_Backup13");
inline const QString LeftYear = QStringLiteral("Txt_Year1");
inline const QString LeftMonth = QStringLiteral("Txt_Month1");
inline const QString LeftDay = QStringLiteral("Txt_Day1");
inline const QString RightBook = QStringLiteral("Txt_Book2");
inline const QString RightId = QStringLiteral("Txt_ID2");
inline const QString RightRemark1 = QStringLiteral("Txt_Backup21");
inline const QString RightRemark2 = QStringLiteral("Txt_Backup22");
inline const QString RightRemark3 = QStringLiteral("Txt_Backup23");
inline const QString RightYear = QStringLiteral("Txt_Year2");
inline const QString RightMonth = QStringLiteral("Txt_Month2");
inline const QString RightDay = QStringLiteral("Txt_Day2");
// A block's texts in print order: endorsee, identity number, three remarks,
// year, month, day.
inline const QStringList LeftBlock{LeftBook,    LeftId,   LeftRemark1, LeftRemark2,
                                   LeftRemark3, LeftYear, LeftMonth,   LeftDay};
inline const QStringList RightBlock{RightBook,    RightId,   RightRemark1, RightRemark2,
                                    RightRemark3, RightYear, RightMonth,   RightDay};
inline const QString DocumentName = QStringLiteral("Txt_IDName");
inline const QString Authority = QStringLiteral("Txt_Auth");
// The document number as the boxes take it: the number list's text when the
// preview shows a number, else empty.
inline const QString DocumentNumber = QStringLiteral("Cmb_ID");
} // namespace EndorsementSourceNames

namespace EndorsementOptionNames {
inline const QString LeftDate = QStringLiteral("ChK_LeftDate"); // 打印左边日期
inline const QString RightDate = QStringLiteral("Chk_Date");    // 打印右边日期
} // namespace EndorsementOptionNames

namespace Endorsement {
const PrintPath& UprightPrintPath();
const PrintPath& InvertedPrintPath();
} // namespace Endorsement

// The path that serves a printer-and-feed type (exact text), or nullptr when
// neither does.
const PrintPath* EndorsementPrintPathFor(const QString& printerType);
