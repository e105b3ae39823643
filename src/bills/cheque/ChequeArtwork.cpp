/*
 * Paints a blank cash cheque in code on an 857 by 281 pixel image: a counterfoil on the left, a
 * dashed perforation, and the cheque face on the right. Small helpers draw plain, evenly spread
 * and stacked CJK text, straight rules, a wavy security background, a rosette and a double frame,
 * all in the fixed inks below. Only printed captions, rules and boxes are drawn; no field values
 * are. BlankCheque is the single function that paints. The feed illustrations and their file names
 * are produced by BillArtwork from that image under the base name Checkprint.
 */
#include "bills/cheque/ChequeArtwork.h"

#include "bills/common/BillArtwork.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace ChequeArtwork {
namespace {

// The cheque's printing inks and paper.
const QColor kPaper(251, 238, 236);
// The counterfoil's paper is a lighter tint than the face's kPaper, so the stub reads as a
// separate part.
const QColor kPaperStub(253, 246, 244);
const QColor kGuilloche(235, 196, 196);
const QColor kInk(150, 32, 42);
const QColor kInkLight(196, 120, 126);

using BillArtwork::CjkFont;

// Only the font is set here; the text takes whatever pen the caller set last. That is why each
// group of captions below is preceded by p.setPen(kInk).
void Text(QPainter& p, const QRectF& r, const QString& s, double px, bool bold = false,
          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.setFont(CjkFont(px, bold));
    p.drawText(r, align, s);
}

// Characters spread evenly over a width, as cheques print their titles.
void SpacedText(QPainter& p, const QRectF& r, const QString& s, double px, bool bold = false)
{
    p.setFont(CjkFont(px, bold));
    const int n = s.size();
    if (n == 0)
        return;
    // Each character sits in a px-wide cell, and the cells are spaced so that the last one ends at
    // the rectangle's right edge. For example, "现金支票存根" in a 168-wide rectangle at 15 px gives a
    // step of (168 − 15) / 5 = 30.6. Its cells start at 22, 52.6 and so on up to 175, so the last
    // cell ends at 190. A single character gets step 0 and is drawn at the left edge.
    const double step = n > 1 ? (r.width() - px) / (n - 1) : 0;
    for (int i = 0; i < n; ++i)
        p.drawText(QRectF(r.left() + i * step, r.top(), px, r.height()), Qt::AlignCenter, s.mid(i, 1));
}

// Characters stacked one under another.
void VerticalText(QPainter& p, double x, double top, double bottom, const QString& s, double px)
{
    p.setFont(CjkFont(px));
    const int n = s.size();
    // The height from top to bottom is split evenly among the characters. For example, the nine
    // characters of the validity line between 62 and 262 get 200 / 9 ≈ 22.2 pixels each.
    const double step = (bottom - top) / n;
    for (int i = 0; i < n; ++i)
        p.drawText(QRectF(x, top + i * step, px + 2, step), Qt::AlignCenter, s.mid(i, 1));
}

void HLine(QPainter& p, double x1, double x2, double y, double width = 0.8)
{
    p.setPen(QPen(kInk, width));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

// Fine wavy lines over an area: the cheque's security background.
void Guilloche(QPainter& p, const QRectF& area, double phase)
{
    p.save();
    p.setClipRect(area);
    p.setPen(QPen(kGuilloche, 0.6));
    // Rows begin 6 above the area and run to 6 below it, 5.5 apart. Each wave swings up to 2.4 +
    // 1.2 = 3.6 pixels, so the clipped edges are covered right up to the border.
    for (double y0 = area.top() - 6; y0 < area.bottom() + 6; y0 += 5.5) {
        QPainterPath wave;
        for (double x = area.left(); x <= area.right(); x += 2) {
            // The slow term's phase depends on the row's own y0 as well as on phase, which shifts
            // successive rows against each other. The second term adds a finer ripple.
            const double y = y0 + 2.4 * qSin((x + phase + y0 * 1.7) / 11.0)
                             + 1.2 * qSin((x - y0) / 4.3);
            // Because x starts exactly at area.left(), this comparison is true only for the first
            // point of each row, which starts the path.
            if (x == area.left())
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
        }
        p.drawPath(wave);
    }
    p.restore();
}

// A faint rosette in the middle of the face.
void Rosette(QPainter& p, const QPointF& c, double radius)
{
    p.save();
    p.setPen(QPen(QColor(232, 186, 188), 0.7));
    // 36 copies of the same six-lobed curve are drawn, each turned by π/18 (10 degrees), so
    // together they make one full turn.
    for (int k = 0; k < 36; ++k) {
        QPainterPath petal;
        for (int i = 0; i <= 120; ++i) {
            const double t = i * 2 * M_PI / 120;
            // The radius swings between 0.1 and 1.0 times radius, six times per turn, which
            // produces the six lobes.
            const double r = radius * (0.55 + 0.45 * qCos(6 * t));
            const double a = t + k * M_PI / 18;
            // The curve is stretched 1.6 times across and 0.8 times down. With radius 30 at (590,
            // 226), the rosette spans about 542 to 638 across and 202 to 250 down.
            const QPointF pt(c.x() + r * qCos(a) * 1.6, c.y() + r * qSin(a) * 0.8);
            if (i == 0)
                petal.moveTo(pt);
            else
                petal.lineTo(pt);
        }
        p.drawPath(petal);
    }
    p.restore();
}

// The brush is cleared first so the frame does not paint over the guilloche. The inner rule is
// inset by 3 pixels on every side and drawn thinner than the outer one.
void DoubleFrame(QPainter& p, const QRectF& r)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.6));
    p.drawRect(r);
    p.setPen(QPen(kInk, 0.6));
    p.drawRect(r.adjusted(3, 3, -3, -3));
}

void DrawCounterfoil(QPainter& p)
{
    // The stub runs from x 3 to 208. This leaves a gap before the face, which starts at 217, for
    // the perforation at 212.
    const QRectF stub(3, 3, 205, 275);
    p.fillRect(stub, kPaperStub);
    // The stub's waves use phase 17 and the face's use 0, so the two backgrounds do not line up
    // across the perforation.
    Guilloche(p, stub.adjusted(4, 4, -4, -4), 17);
    DoubleFrame(p, stub);

    p.setPen(kInk);
    SpacedText(p, QRectF(22, 9, 168, 20), QStringLiteral("现金支票存根"), 15, true);
    HLine(p, 30, 182, 30, 0.6);
    HLine(p, 30, 182, 32, 0.6);
    p.setPen(kInk);
    Text(p, QRectF(12, 40, 80, 16), QStringLiteral("支票号码"), 11);
    Text(p, QRectF(70, 40, 40, 16), QStringLiteral("ⅩⅥ"), 11, true);
    HLine(p, 98, 196, 56, 0.6);
    Text(p, QRectF(12, 62, 190, 16), QStringLiteral("科　目"), 11);
    HLine(p, 56, 196, 78, 0.6);
    Text(p, QRectF(12, 84, 120, 18), QStringLiteral("附加信息"), 12, true);
    // These are the three blank rules for the additional-information lines under the 附加信息 caption.
    for (double y : {123.0, 139.0, 155.0})
        HLine(p, 22, 199, y, 0.6);

    // Date in figures: the year, month and day boxes stand before their words.
    p.setPen(kInk);
    Text(p, QRectF(10, 168, 70, 19), QStringLiteral("出票日期"), 11.5);
    // The 年, 月 and 日 captions stand at fixed x positions, leaving gaps before each one for the
    // figures.
    Text(p, QRectF(121, 168, 12, 19), QStringLiteral("年"), 11.5, false, Qt::AlignCenter);
    Text(p, QRectF(154, 168, 13, 19), QStringLiteral("月"), 11.5, false, Qt::AlignCenter);
    Text(p, QRectF(188, 168, 14, 19), QStringLiteral("日"), 11.5, false, Qt::AlignCenter);
    HLine(p, 78, 202, 187.5, 0.6);

    p.setPen(kInk);
    Text(p, QRectF(10, 191, 62, 18), QStringLiteral("收款人:"), 11.5);
    Text(p, QRectF(10, 208, 54, 19), QStringLiteral("金　额:"), 11.5);
    Text(p, QRectF(10, 226, 54, 19), QStringLiteral("用　途:"), 11.5);
    HLine(p, 70, 200, 209.5, 0.6);
    HLine(p, 62, 200, 227.5, 0.6);
    HLine(p, 62, 200, 245.5, 0.6);

    p.setPen(kInk);
    Text(p, QRectF(12, 254, 90, 18), QStringLiteral("单位主管"), 11);
    Text(p, QRectF(118, 254, 80, 18), QStringLiteral("会计"), 11);
}

void DrawPerforation(QPainter& p)
{
    // The dash pattern, 2 on and 2.5 off in pen-width units, gives the perforation's broken line.
    QPen pen(kInkLight, 1.0, Qt::CustomDashLine);
    pen.setDashPattern({2, 2.5});
    p.setPen(pen);
    // The perforation runs the image's full height, in the gap between the stub (ending at 208)
    // and the face (starting at 217).
    p.drawLine(QPointF(212, 0), QPointF(212, 281));
}

void DrawFace(QPainter& p)
{
    // The face spans x 217 to 853, which leaves a 4-pixel white margin inside the 857-wide image.
    const QRectF face(217, 3, 636, 275);
    p.fillRect(face, kPaper);
    Guilloche(p, face.adjusted(4, 4, -4, -4), 0);
    Rosette(p, QPointF(590, 226), 30);
    DoubleFrame(p, face);

    // Title row: the template list covers the bank's name on the left.
    SpacedText(p, QRectF(526, 14, 138, 30), QStringLiteral("现金支票"), 24, true);
    HLine(p, 526, 664, 46, 1.2);
    HLine(p, 526, 664, 49, 0.6);
    p.setPen(kInk);
    Text(p, QRectF(668, 8, 130, 14), QStringLiteral("ⅩⅥ　支票号码"), 9.5);
    HLine(p, 680, 801, 44, 0.6);

    // Validity printed down the left edge of the face.
    p.setPen(kInk);
    // The nine characters are stacked left of the vertical rule at x 238, which separates this
    // margin from the rest of the face.
    VerticalText(p, 222, 62, 262, QStringLiteral("本支票付款期限十天"), 11);
    p.setPen(QPen(kInk, 0.6));
    p.drawLine(QPointF(238, 54), QPointF(238, 274));

    // Date in capitals and the paying bank.
    p.setPen(kInk);
    Text(p, QRectF(243, 55, 130, 18), QStringLiteral("出票日期(大写)"), 11.5);
    Text(p, QRectF(433, 55, 20, 18), QStringLiteral("年"), 11.5, false, Qt::AlignCenter);
    Text(p, QRectF(504, 55, 14, 18), QStringLiteral("月"), 11.5, false, Qt::AlignCenter);
    Text(p, QRectF(566, 55, 16, 18), QStringLiteral("日"), 11.5, false, Qt::AlignCenter);
    HLine(p, 374, 584, 73.5, 0.6);
    Text(p, QRectF(598, 55, 90, 18), QStringLiteral("付款行名称:"), 11.5);
    HLine(p, 688, 849, 73.5, 0.6);

    // Payee and the drawer's account.
    p.setPen(kInk);
    Text(p, QRectF(243, 75, 76, 18), QStringLiteral("收款人:"), 11.5);
    HLine(p, 300, 584, 93.5, 0.6);
    Text(p, QRectF(598, 75, 90, 18), QStringLiteral("出票人账号:"), 11.5);
    HLine(p, 688, 849, 93.5, 0.6);

    // The amount: words on the left, the digit grid on the right.
    const QRectF amount(238, 98, 611, 40);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(amount);
    // The two dividers make three cells. The 人民币(大写) captions take 238 to 334, the amount in words
    // takes 334 to 659, and the right-hand cell runs from 659 to 849.
    p.drawLine(QPointF(334, 98), QPointF(334, 138));
    p.drawLine(QPointF(659, 98), QPointF(659, 138));
    p.setPen(kInk);
    Text(p, QRectF(238, 99, 96, 20), QStringLiteral("人民币"), 12.5, true, Qt::AlignCenter);
    Text(p, QRectF(238, 117, 96, 20), QStringLiteral("(大写)"), 11, false, Qt::AlignCenter);
    // The digit boxes with their units are the money-input control laid over this cell.

    // Purpose, the password and the bank code.
    p.setPen(kInk);
    Text(p, QRectF(243, 140, 60, 18), QStringLiteral("用途"), 11.5);
    HLine(p, 290, 562, 157.5, 0.6);
    Text(p, QRectF(564, 147, 30, 22), QStringLiteral("密码"), 11.5);
    p.setPen(QPen(kInk, 0.6));
    // This is the password box, 241 wide and 25 high, to the right of the 密码 caption.
    p.drawRect(QRectF(592, 146, 241, 25));
    Text(p, QRectF(564, 176, 40, 18), QStringLiteral("行号"), 11.5);
    HLine(p, 596, 833, 193.5, 0.6);

    // The drawer's instruction and signature, the bank's clerks.
    p.setPen(kInk);
    Text(p, QRectF(243, 166, 200, 18), QStringLiteral("上列款项请从"), 11.5);
    Text(p, QRectF(243, 184, 200, 18), QStringLiteral("我账户内支付"), 11.5);
    Text(p, QRectF(243, 246, 120, 18), QStringLiteral("出票人签章"), 11.5);
    p.setPen(QPen(kInkLight, 0.8, Qt::DashLine));
    // This is the dashed box where the drawer signs, drawn in the light ink so it stays faint.
    p.drawRect(QRectF(330, 206, 150, 62));
    p.setPen(kInk);
    Text(p, QRectF(660, 246, 60, 18), QStringLiteral("复核"), 11.5);
    Text(p, QRectF(760, 246, 60, 18), QStringLiteral("记账"), 11.5);
}

} // namespace

QImage BlankCheque()
{
    // The image is filled white first. The stub and the face each leave a 3-pixel border at the
    // top and left and a small margin at the right and bottom, and those margins stay white.
    QImage image(857, 281, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Antialiasing smooths the sine waves, the rosette and the thin rules, and text antialiasing
    // smooths the small CJK captions.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawCounterfoil(p);
    DrawPerforation(p);
    DrawFace(p);
    return image;
}

QSize FeedIllustrationSize()
{
    return BillArtwork::FeedIllustrationSize();
}

QImage FeedIllustration(Feed feed)
{
    // A fresh blank cheque is painted on each call and handed to BillArtwork together with the
    // cheque's pair of sizes.
    return BillArtwork::FeedIllustration(feed, BlankCheque(), {QSizeF(96, 31.5), QSize(22, 67)});
}

QString FeedIllustrationFileName(Feed feed)
{
    // Every cheque feed file name is built on the base name Checkprint.
    return BillArtwork::FeedIllustrationFileName(QStringLiteral("Checkprint"), feed);
}

bool WriteFeedIllustrations(const QString& folder)
{
    // The result is whatever BillArtwork::WriteFeedIllustrations reports. The lambda gives it the
    // cheque's own FeedIllustration for each feed.
    return BillArtwork::WriteFeedIllustrations(folder, QStringLiteral("Checkprint"),
                                               [](Feed feed) { return FeedIllustration(feed); });
}

} // namespace ChequeArtwork
