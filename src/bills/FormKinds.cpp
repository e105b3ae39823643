/*
 * Writes the cheque's templates and then the TeleCredence ones, and registers that combined seeder
 * for the database upgrade to call.
 */
#include "bills/FormKinds.h"

#include "bills/cheque/ChequeKind.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "data/DatabaseUpgrade.h"

void SeedAllMotherTemplates(DbConnection& db)
{
    SeedTemplates(db);
    SeedTeleCredenceTemplates(db);
}

void InstallTemplateSeeder()
{
    DatabaseUpgrade::SetTemplateSeeder(SeedAllMotherTemplates);
}
