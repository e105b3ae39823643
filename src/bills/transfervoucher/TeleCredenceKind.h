#pragma once
// The transfer voucher's template descriptor: table TelCredence keyed by the
// bank alone, its mother template "中国建设银行", messages, feed pictures
// (Telprint_*.jpg), the factory layouts of the eight printer-and-feed types and
// the second set the "建设银行" button writes.
#include "bills/common/AmountInWords.h"
#include "bills/common/TemplateKind.h"

#include <QVector>

class DbConnection;

const TemplateKind& TeleCredenceKind();

// The "建设银行" button's layouts: five types, each with the type the
// template holds afterwards (the laser printer fed on the left is stored as
// the centred laser type).
const QVector<FactoryLayout>& TeleCredenceBankLayouts();

// The voucher's amount endings: one decimal ends in "角" alone.
AmountEndings TeleCredenceAmountEndings();

// Writes the mother template into a new database as its first row: type
// "针式打印机_横向靠左进纸" with its factory layout, 状态 "1", start number
// "00000000", used count "0". Does nothing when the mother template exists.
// Throws DbError.
void SeedTeleCredenceTemplates(DbConnection& db);
