#pragma once
// The deposit slip's factory layouts: for each of the 74 columns that a
// printer-type choice writes (the whole offset, 33 placements of the left
// copy, 39 of the right copy, in writing order), its value for the eight
// printer-and-feed types in the order of AllPrinterFeedTypes().
#include <QString>

#include <array>
#include <vector>

struct DepositSlipFactoryRow {
    QString column;
    std::array<double, 8> values;
};

const std::vector<DepositSlipFactoryRow>& DepositSlipFactoryRows();

