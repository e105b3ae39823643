#pragma once
// Brings a database made by an earlier version up to date when the program
// opens it: the bill-form tables and indexes it lacks, and each bill form's
// built-in template. Idempotent; a database that lacks nothing is not written.
#include <functional>

class DbConnection;

namespace DatabaseUpgrade {

// Writes the built-in templates that are missing (installed by the program
// at start-up: the data layer does not know the bill forms). Runs inside the
// upgrade's transaction; throws DbError.
using TemplateSeeder = std::function<void(DbConnection&)>;
void SetTemplateSeeder(TemplateSeeder seeder);

// The whole upgrade in one transaction. Throws DbError (nothing is changed then).
void Run(DbConnection& db);

} // namespace DatabaseUpgrade
