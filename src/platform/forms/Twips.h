#pragma once
// Twips: the unit of every window and control position. 15 twips make one
// logical pixel; rectangles are stored in twips and pixels are derived.
#include <QRect>

constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, halves to the even neighbour.
int TwipsToPixels(double twips);

double PixelsToTwips(int pixels);

QRect TwipsRect(double left, double top, double width, double height);
