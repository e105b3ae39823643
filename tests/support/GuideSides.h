#pragma once
// The side from which the print measures a field's placement, by the stored
// printer-and-feed type, for the forms whose laser types print upright and
// whose ink-jet types and upright-fed dot-matrix type print turned (cheque,
// deposit slip, transfer voucher): the adjuster's captions and guide lines
// take the left side for the upright path, the right side for the turned
// one and for a type no path serves.
#include <ostream>
#include <vector>

struct GuideSideCase {
    const char* printerType;
    bool left;
};

inline void PrintTo(const GuideSideCase& c, std::ostream* out)
{
    *out << '"' << c.printerType << '"' << (c.left ? " left" : " right");
}

inline const std::vector<GuideSideCase>& SidesWithUprightLasers()
{
    static const std::vector<GuideSideCase> cases = {
        {"针式打印机_横向靠左进纸", true},
        {"针式打印机_纵向靠左进纸", false},
        {"激光打印机_纵向居中进纸", true},
        {"激光打印机_纵向靠左进纸", true},
        {"激光打印机_纵向靠右进纸", true},
        {"喷墨打印机_纵向居中进纸", false},
        {"喷墨打印机_纵向靠左进纸", false},
        {"喷墨打印机_纵向靠右进纸", false},
        {"针式打印机_横向靠左进纸 ", false}, // no path serves it
        {"", false},
    };
    return cases;
}
