#pragma once
// The transfer voucher's two sets of factory layouts, as data: for each of the
// 53 columns a printer-type choice writes (the whole offset first, then every
// placement, font-size, per-line and spacing column in writing order):
// - its value for the eight printer-and-feed types of the printer-type list
//   (in the order of AllPrinterFeedTypes());
// - its value for the five types the "建设银行" button knows.
#include <QString>

#include <array>
#include <vector>

struct TeleCredenceFactoryRow {
    QString column;
    std::array<double, 8> values;
};

const std::vector<TeleCredenceFactoryRow>& TeleCredenceFactoryRows();

// The "建设银行" button's branches, in the order they are tested: the text of
// the printer-type list that selects the branch, the feed picture it shows
// and the printer type the template holds afterwards.
struct TeleCredenceBankBranch {
    QString listText;
    QString feedSuffix;
    QString storedType;
};

const std::array<TeleCredenceBankBranch, 5>& TeleCredenceBankBranches();

struct TeleCredenceBankRow {
    QString column;
    std::array<double, 5> values; // one per branch, in branch order
};

const std::vector<TeleCredenceBankRow>& TeleCredenceBankRows();
