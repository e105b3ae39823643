/*
 * Converts between twips and pixels at 15 twips per pixel, saturating at the int range.
 */
#include "platform/forms/Twips.h"

#include <climits>
#include <cmath>

int TwipsToPixels(double twips)
{
    if (std::isnan(twips))
        return 0;
    // Under the default rounding mode halves go to even: 22.5 twips is 1.5 pixels, giving 2; 7.5
    // twips is 0.5, giving 0.
    const double pixels = std::nearbyint(twips / kTwipsPerPixel);
    if (pixels >= INT_MAX)
        return INT_MAX;
    if (pixels <= INT_MIN)
        return INT_MIN;
    return static_cast<int>(pixels);
}

double PixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * kTwipsPerPixel;
}

QRect TwipsRect(double left, double top, double width, double height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}
