#pragma once
// The filter of a query as a pure function of what the window's boxes hold:
// the admitted conditions, in their fixed order, as one where clause with '?'
// markers and the values bound to them. A ticked box admits its condition(s);
// the amount and number bounds only when their box is not empty.
//
//   1 开户银行 = bank (letter case ignored)   5 金额 <= highest amount
//   2 日期 >= first date                      6 操作员 = operator (letter case ignored)
//   3 日期 <= last date                       7 号码 >= lowest number
//   4 金额 >= lowest amount                   8 号码 <= highest number
//
// Dates and numbers compare as texts ("9" sorts after "10"); an amount must
// pass the number test and is bound as a number. A condition on a column the
// kind's records lack (the endorsement has neither 金额 nor 号码) makes the
// filter unusable.
#include "query/RecordKind.h"

#include <QDate>
#include <QString>
#include <QVariantList>

struct QueryInputs {
    bool bank = false;
    QString bankText;
    bool date = false;
    QDate firstDate;
    QDate lastDate;
    bool money = false;
    QString lowestAmount;
    QString highestAmount;
    bool byOperator = false;
    QString operatorText;
    bool code = false;
    QString lowestCode;
    QString highestCode;
};

struct QueryFilter {
    QString where;       // empty, or "where " and the conditions joined by " and "
    QVariantList params; // one per '?' marker, in order
    QString error;       // not empty: the filter cannot be used (a column the kind lacks,
                         // an amount that is no number); the first such condition's reason
};

// How the date conditions find their rows: through the date index (what
// the engine picks for any date range), or by reading the rows (the index
// turned off for them), which a wide range takes less time for (DateSearchFor).
enum class DateSearch { Index, Rows };

// The filter over the records of `kind`.
QueryFilter BuildQueryFilter(const QueryInputs& inputs, const RecordKind& kind,
                             DateSearch dates = DateSearch::Index);

// A date as its eight-character key: the year's digits, then month and day
// with a "0" in front of a single digit (5 November 2024 -> "20241105").
QString DateKey(const QDate& date);
