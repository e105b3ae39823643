/*
 * Converts form placements in 1/30 inch into device pixels, clamped to ±1e9.
 */
#include "bills/common/PrintUnit.h"

#include <cmath>

namespace PrintUnit {

int ToDevice(double value, int dpi)
{
    // E.g. 1.5 at 300 dpi: 1.5 × 10 = 15.
    const double device = std::nearbyint(value * (double(dpi) / 30.0));
    if (std::isnan(device))
        return 0;
    constexpr double limit = 1e9;
    if (device > limit)
        return int(limit);
    if (device < -limit)
        return -int(limit);
    return int(device);
}

DevicePoint ToDevice(double p, double q, int dpiX, int dpiY)
{
    return {ToDevice(p, dpiX), ToDevice(q, dpiY)};
}

} // namespace PrintUnit
