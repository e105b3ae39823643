#pragma once
// The deposit slip's template descriptor: table Reckoning keyed by the bank
// alone, its mother template "中国建设银行", messages, feed pictures and the
// factory layouts of the eight printer-and-feed types.
#include "bills/common/AmountInWords.h"
#include "bills/common/TemplateKind.h"

const TemplateKind& DepositSlipKind();

// The deposit slip's amount endings: one decimal ends in "角".
AmountEndings DepositSlipAmountEndings();
