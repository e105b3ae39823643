#include "bills/FormKinds.h"

#include "bills/cheque/ChequeKind.h"
#include "data/DatabaseUpgrade.h"

void SeedAllMotherTemplates(DbConnection& db)
{
    SeedTemplates(db);
}

void InstallTemplateSeeder()
{
    DatabaseUpgrade::SetTemplateSeeder(SeedAllMotherTemplates);
}
