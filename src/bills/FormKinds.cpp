#include "bills/FormKinds.h"

#include "bills/cheque/ChequeKind.h"
#include "bills/common/TemplateEngine.h"
#include "bills/depositslip/DepositSlipKind.h"
#include "bills/endorsement/EndorsementKind.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "data/DatabaseUpgrade.h"

void SeedAllMotherTemplates(DbConnection& db)
{
    SeedTemplates(db);
    SeedMotherTemplate(db, DepositSlipKind());
    SeedTeleCredenceTemplates(db);
    SeedMotherTemplate(db, EndorsementKind());
}

void InstallTemplateSeeder()
{
    DatabaseUpgrade::SetTemplateSeeder(SeedAllMotherTemplates);
}
