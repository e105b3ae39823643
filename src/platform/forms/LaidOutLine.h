#pragma once
// One line of text laid out at a font, as QPainter and the text editors lay
// it: its ascent and height take in the fallback fonts its characters need
// (a Chinese text in a Latin font is taller than the font's own metrics say).
#include <QFont>
#include <QString>

struct LaidOutLine {
    double ascent = 0;
    double height = 0;
};

LaidOutLine LayOutLine(const QFont& font, const QString& text);
