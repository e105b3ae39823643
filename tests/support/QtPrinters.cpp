/*
 * Prints Qt values readably when a GoogleTest check fails: strings in quotes, lists in braces with
 * commas, variants as type name and text, or Null.
 */
#include "support/QtPrinters.h"

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{';
    for (int i = 0; i < list.size(); ++i) {
        if (i)
            *out << ", ";
        PrintTo(list.at(i), out);
    }
    *out << '}';
}

void PrintTo(const QVariant& value, std::ostream* out)
{
    // An invalid variant and a valid one holding a null value both print as Null.
    if (!value.isValid() || value.isNull())
        *out << "Null";
    else
        *out << value.typeName() << '(' << value.toString().toStdString() << ')';
}
