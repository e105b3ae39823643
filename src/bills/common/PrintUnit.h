#pragma once
// Placements of the bank forms are kept in 1/30 inch (the windows label the
// unit 毫米). At print time a placement becomes device pixels:
// device = nearest integer to value × (dpi ÷ 30), halves to the even neighbour.
// Callers form the sum of a placement and its offsets first and convert once.

struct DevicePoint {
    int x = 0;
    int y = 0;
    bool operator==(const DevicePoint&) const = default;
};

// The two ways a form lies on the page. Upright: offsets are added, text is
// drawn unturned. Inverted: the form lies turned by 180 degrees, so offsets
// are subtracted, text is turned (escapement 1800) and every step on the page
// goes the other way.
enum class PathDirection { Upright, Inverted };

// +1 on the upright path, -1 on the inverted one: the sign of every offset,
// shift and step the forms describe in upright terms.
inline int DirectionSign(PathDirection direction)
{
    return direction == PathDirection::Upright ? 1 : -1;
}

// The font escapement of a path, in tenths of a degree.
inline int PathEscapement(PathDirection direction)
{
    return direction == PathDirection::Upright ? 0 : 1800;
}

namespace PrintUnit {
// One coordinate: nearbyint(value × (dpi ÷ 30)), the quotient formed first in
// double precision. Values beyond any page are clamped to ±1e9 device pixels.
int ToDevice(double value, int dpi);
// A point (p horizontal, q vertical) at the given resolutions.
DevicePoint ToDevice(double p, double q, int dpiX, int dpiY);
} // namespace PrintUnit
