#pragma once
// The rows the lines of a two-line box take on the screen, for the checks
// that a selected line is highlighted on its own rows:
// - Blanks: a text with each character a blank of its kind (an ideographic
//   space for a wide character, a space for the others): the same fonts and
//   the same line, with no ink.
// - RowsDiffering: the rows where two pictures of the same area differ, as
//   the rows a text drawn in one of them takes.
// - ExpectHighlightOnOwnRows: a highlight seen over the rows of `seen`
//   covers every row of its own line's glyphs that the other line's glyphs do
//   not share, and none that the other line's glyphs hold alone (two lines
//   set closer than their height may share a row).
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

inline QString Blanks(const QString& text)
{
    QString blanks;
    for (const QChar c : text)
        blanks += c.unicode() >= 0x2E80 ? QChar(0x3000) : QLatin1Char(' ');
    return blanks;
}

// `top`: the row of the pictures' first line.
inline QSet<int> RowsDiffering(const QImage& one, const QImage& other, int top)
{
    QSet<int> rows;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y)
        for (int x = 0; x < std::min(one.width(), other.width()); ++x)
            if (one.pixel(x, y) != other.pixel(x, y)) {
                rows.insert(top + y);
                break;
            }
    return rows;
}

inline void ExpectHighlightOnOwnRows(const QRect& seen, const QSet<int>& ownGlyphs, const QSet<int>& otherGlyphs)
{
    const QSet<int> ownAlone = ownGlyphs - otherGlyphs;
    const QSet<int> otherAlone = otherGlyphs - ownGlyphs;
    ASSERT_FALSE(ownAlone.isEmpty());
    ASSERT_FALSE(otherAlone.isEmpty());
    ASSERT_FALSE(seen.isEmpty()) << "no highlight seen";
    auto highlighted = [&](int row) { return row >= seen.top() && row <= seen.bottom(); };
    for (const int row : ownAlone)
        EXPECT_TRUE(highlighted(row)) << "row " << row << " of its own line's glyphs is not highlighted";
    for (const int row : otherAlone)
        EXPECT_FALSE(highlighted(row)) << "row " << row << " of the other line's glyphs is highlighted";
}
