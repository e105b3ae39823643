#pragma once
// The cheque's template descriptor: table checkformat, its mother template
// "中国建设银行*现金支票", messages, pictures and the factory layouts of the
// eight printer-and-feed types.
#include "bills/common/AmountInWords.h"
#include "bills/common/TemplateKind.h"

class DbConnection;

const TemplateKind& ChequeKind();

// The cheque's amount endings: one decimal ends in "角整".
AmountEndings ChequeAmountEndings();

// Writes the mother template into a new database as its first row: type
// "针式打印机_横向靠左进纸" with its factory layout, 状态 "1", start number
// "00000000", used count "0", 票面付款行名称字体大小 10 and
// 票面付款行名称每行字数 12. Does nothing when the mother template exists; the
// row is marked "1" only when no other row is. Throws DbError.
void SeedTemplates(DbConnection& db);
