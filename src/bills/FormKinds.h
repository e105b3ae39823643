#pragma once
// What the program knows of all its bill forms at once: their built-in
// templates, written into a new database and into one made by an earlier
// version.
class DbConnection;

// Writes every bill form's built-in template that the database lacks. Throws DbError.
void SeedAllMotherTemplates(DbConnection& db);

// Lets the database upgrade (run whenever the program opens its database)
// write the built-in templates.
void InstallTemplateSeeder();
