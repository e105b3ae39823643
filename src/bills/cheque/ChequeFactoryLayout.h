#pragma once
// The cheque's factory layouts: for each of the 43 columns that a printer-type
// choice writes, its value for the eight printer-and-feed types (in the order
// of AllPrinterFeedTypes()).
#include <QString>

#include <array>
#include <vector>

struct ChequeFactoryRow {
    QString column;
    std::array<double, 8> values;
};

const std::vector<ChequeFactoryRow>& ChequeFactoryRows();
