#pragma once
// The endorsement's template descriptor: table CheckBook keyed by bank "*"
// cheque type, no numbering, the whole offset 整体与上 / 整体与左, the mother
// template "中国建设银行*现金支票", messages, the feed pictures
// images/Backbookprint_<suffix>.jpg and the factory layouts of the eight
// printer-and-feed types.
#include "bills/common/TemplateKind.h"

// The mother template is written by SeedMotherTemplate(db, EndorsementKind()).
const TemplateKind& EndorsementKind();
