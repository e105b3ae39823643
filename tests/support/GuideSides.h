#pragma once
// The corner of the form from which the print measures a field's placement,
// by the stored printer-and-feed type: the top-left corner for the types the
// form's upright path prints, the bottom-right one for those printed turned
// and for a type no path serves. The adjuster's captions ("左边距" /
// "右边距", "上边距" / "下边距") and guide lines take that corner.
#include <ostream>
#include <vector>

struct GuideSideCase {
    const char* printerType;
    bool left; // the top-left corner; false: the bottom-right one
};

inline void PrintTo(const GuideSideCase& c, std::ostream* out)
{
    *out << '"' << c.printerType << '"' << (c.left ? " top left" : " bottom right");
}

// The cheque, the deposit slip and the transfer voucher: the laser types
// print upright, the ink-jet types and the upright-fed dot-matrix type turned.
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

// The endorsement: the laser types print turned, every other type upright.
inline const std::vector<GuideSideCase>& SidesWithTurnedLasers()
{
    static const std::vector<GuideSideCase> cases = {
        {"针式打印机_横向靠左进纸", true},
        {"针式打印机_纵向靠左进纸", true},
        {"激光打印机_纵向居中进纸", false},
        {"激光打印机_纵向靠左进纸", false},
        {"激光打印机_纵向靠右进纸", false},
        {"喷墨打印机_纵向居中进纸", true},
        {"喷墨打印机_纵向靠左进纸", true},
        {"喷墨打印机_纵向靠右进纸", true},
        {"针式打印机_纵向靠左进纸 ", false}, // no path serves it
        {"", false},
    };
    return cases;
}
