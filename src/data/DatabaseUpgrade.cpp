#include "data/DatabaseUpgrade.h"

#include "data/DbConnection.h"
#include "data/Schema.h"

namespace {

DatabaseUpgrade::TemplateSeeder& Seeder()
{
    static DatabaseUpgrade::TemplateSeeder seeder;
    return seeder;
}

} // namespace

namespace DatabaseUpgrade {

void SetTemplateSeeder(TemplateSeeder seeder)
{
    Seeder() = std::move(seeder);
}

void Run(DbConnection& db)
{
    DbTransaction transaction(db);
    UpgradeSchema(db);
    if (Seeder())
        Seeder()(db);
    transaction.commit();
}

} // namespace DatabaseUpgrade
