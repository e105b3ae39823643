#pragma once
// Which way a query's date range finds its rows. The engine guesses that any
// range holds a 64th of its table, whatever its statistics say (this build of
// it keeps no samples of values), so it takes the date index for every date
// range and reads the rows one by one in date order, from all over the
// table: for a range that holds much of a table, several times slower than
// reading the table through. A range holding more than an eighth of the rows
// the planner statistics give the table is read with the index turned off.
// Bank and operator conditions come with indexes of their own, led by the
// name and followed by the date: a query with one of them is left as it is.
#include "query/QueryFilter.h"

#include <QString>

// Reading a table through costs about what this share of its rows costs one
// by one through the index.
inline constexpr int kWideRangeShare = 8; // one row in 8

// The way for the date conditions of `inputs` on `table`: the range's rows
// are counted on the date index alone, and no further than the share. A
// table without statistics (a small one), a query without dates and any
// database error keep the index.
DateSearch DateSearchFor(const QString& table, const QueryInputs& inputs);
