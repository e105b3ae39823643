#pragma once
// Recognises the simple selects a record set can keep a keyset for:
//   select <columns> from <table> [alias] [where ...] [order by ...] [limit ...]
// where <columns> is "*" or plain column names (with optional aliases), and
// there is no DISTINCT, join, grouping or compound select.
#include <QString>

struct SimpleSelect {
    bool updatable = false;
    QString columns;  // the select list as written
    QString from;     // the table with its alias, as written
    QString table;    // the bare table name
    QString rest;     // where / order by / limit, as written (no trailing ';')
    bool hasOrderBy = false;
    int limitAt = -1; // offset of a top-level LIMIT inside `rest`, -1 when none
};

SimpleSelect ParseSimpleSelect(const QString& sql);
