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
    // Opening a file that lacks nothing writes nothing, and so waits for no
    // other program's write.
    DbTransaction transaction(db, DbTransaction::WriteLock::AtFirstWrite);
    UpgradeSchema(db);
    if (Seeder())
        Seeder()(db);
    transaction.commit();
}

} // namespace DatabaseUpgrade
