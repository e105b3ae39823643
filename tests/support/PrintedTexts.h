#pragma once
// What a print path is expected to send to the recording device, one text
// output after the other, and the check of a whole printed page against it.
#include "platform/print/RecordingPrintDevice.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// One text output as the tables give it: position in 1/30 inch, the text
// before its blanks, the blanks, the byte count and what it lets through.
struct ExpectedText {
    double p;
    double q;
    QString text;
    int blanks;
    int bytes;
    double points = 10;
    bool bold = false;
    QString drawn = QString(); // null: the whole text
};

inline QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// A position in 1/30 inch in device pixels.
inline int Device(double units, int dpi) { return int(std::nearbyint(units * (dpi / 30.0))); }

// Every text output of the page against the expected ones, in order: place,
// text, byte count, what was drawn and the font (its height by `height` of
// the points, weight, escapement, face, character set); then every font made
// released, the device's own font back and the page ended, not abandoned.
inline void ExpectPrintedTexts(const RecordingPrintDevice& device, const QList<ExpectedText>& expected, int dpi,
                               int escapement, const std::function<int(double points)>& height)
{
    const QList<PrintCall> outs = device.textOuts();
    ASSERT_EQ(outs.size(), expected.size());
    for (qsizetype i = 0; i < outs.size(); ++i) {
        const ExpectedText& e = expected[i];
        const PrintCall& o = outs[i];
        SCOPED_TRACE(::testing::Message() << "output " << i << " '" << e.text.toStdString() << "'");
        EXPECT_EQ(o.x, Device(e.p, dpi));
        EXPECT_EQ(o.y, Device(e.q, dpi));
        EXPECT_EQ(o.text, e.text + Blanks(e.blanks));
        EXPECT_EQ(o.byteCount, e.bytes);
        EXPECT_EQ(o.drawnText, e.drawn.isNull() ? e.text : e.drawn);
        EXPECT_EQ(o.font.height, height(e.points));
        EXPECT_EQ(o.font.weight, e.bold ? 700 : 0);
        EXPECT_EQ(o.font.escapement, escapement);
        EXPECT_EQ(o.font.face, QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(o.font.charset, 134);
    }
    EXPECT_TRUE(device.liveFonts().isEmpty());
    EXPECT_EQ(device.selectedFont(), RecordingPrintDevice::StockFont);
    EXPECT_EQ(device.calls().last().kind, PrintCall::Kind::EndDocument);
    EXPECT_FALSE(device.aborted());
}
