#pragma once
// The endorsement's factory layouts: for each of the 39 columns that a
// printer-type choice writes, its value for the eight printer-and-feed types
// (in the order of AllPrinterFeedTypes()).
#include <QString>

#include <array>
#include <vector>

struct EndorsementFactoryRow {
    QString column;
    std::array<double, 8> values;
};

const std::vector<EndorsementFactoryRow>& EndorsementFactoryRows();
