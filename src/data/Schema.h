#pragma once
// The tables of a new database and its first rows.
#include <QString>

class DbConnection;

// Creates every table of the program in an empty database (one transaction).
void CreateSchema(DbConnection& db);
// The administrator "admin" with the given password (stored as a hash), and a
// few purposes and bill kinds to start with. The first cheque template is
// seeded elsewhere.
void SeedMasterData(DbConnection& db, const QString& adminPassword);
