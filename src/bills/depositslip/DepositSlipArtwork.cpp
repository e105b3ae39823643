/*
 * Paints the deposit slip's pictures in code with QPainter. BlankSlip draws the left copy, the
 * perforation and the right copy onto one 793 x 321 image. Most slip geometry is given in 1/30
 * inch and turned into pixels by X and Y, the same mapping SlipPoint exposes, so preview
 * placements land on the drawn boxes; titles, sheets and the side note use pixel coordinates
 * directly. The small helpers each set their own pen and font before drawing, so they can be
 * called in any order. The feed illustrations and the no-feed picture are built on BlankSlip; the
 * print button picture is drawn on its own.
 */
#include "bills/depositslip/DepositSlipArtwork.h"

#include <QFont>
#include <QPainter>

namespace DepositSlipArtwork {
namespace {

// Pixels per 1/30 inch, and where the printing origin lies on the picture.
constexpr double kUnit = 2.7;
// Worked example: X(86) = 5 + 2.7 * 86 = 237.2 px, which is about where the left sheet ends (2 +
// 235 = 237 px), so the left copy's frame fills its sheet.
constexpr double kOriginX = 5;
constexpr double kOriginY = 45;
// Sets the left sheet's width (241 - 6 = 235 px), the perforation at x = 239.5 and the right
// sheet's start at 244; changing it moves all three together.
constexpr int kLeftCopyWidth = 241;

// The slip's inks and paper: blue-green print on a pale blue sheet, white
// boxes for the names and green ones for the banks.
const QColor kSheet(236, 244, 250);
const QColor kInk(24, 84, 140);
const QColor kInkLight(120, 160, 196);
const QColor kNameBox(255, 255, 255);
const QColor kBankBox(214, 240, 214);
const QColor kWatermark(222, 234, 244);

// Maps a coordinate in 1/30 inch to pixels, e.g. Y(17) = 45 + 2.7 * 17 = 90.9 px for the top of
// both copies' frames.
double X(double u) { return kOriginX + kUnit * u; }
double Y(double u) { return kOriginY + kUnit * u; }

QFont Font(double pixels, bool bold = false)
{
    return BillArtwork::CjkFont(pixels, bold);
}

// Text in a rectangle given in 1/30 inch.
void Words(QPainter& p, double x1, double y1, double x2, double y2, const QString& s, double px,
           Qt::Alignment align = Qt::AlignCenter, bool bold = false)
{
    p.setPen(kInk);
    p.setFont(Font(px, bold));
    p.drawText(QRectF(QPointF(X(x1), Y(y1)), QPointF(X(x2), Y(y2))), align, s);
}

// Characters one under another, filling a column.
void Column(QPainter& p, double x1, double y1, double x2, double y2, const QString& s, double px)
{
    p.setPen(kInk);
    p.setFont(Font(px));
    // Splits the column's height evenly among the characters. An empty string draws nothing,
    // because the loop never runs.
    const double step = (Y(y2) - Y(y1)) / s.size();
    for (int i = 0; i < s.size(); ++i)
        p.drawText(QRectF(X(x1), Y(y1) + i * step, X(x2) - X(x1), step), Qt::AlignCenter, s.mid(i, 1));
}

// Characters spread over a width, as slips print their titles.
void Spread(QPainter& p, const QRectF& r, const QString& s, double px, bool bold)
{
    p.setPen(kInk);
    p.setFont(Font(px, bold));
    // The first character starts at the left edge and the last one ends at the right edge. For
    // "进账单（回单）" (7 characters, width 196, 15 px) the step is (196 - 15) / 6 ≈ 30.2 px. A single
    // character gets step 0 and sits at the left.
    const double step = s.size() > 1 ? (r.width() - px) / (s.size() - 1) : 0;
    for (int i = 0; i < s.size(); ++i)
        p.drawText(QRectF(r.left() + i * step, r.top(), px, r.height()), Qt::AlignCenter, s.mid(i, 1));
}

void Rule(QPainter& p, double x1, double y1, double x2, double y2, double width = 0.7)
{
    p.setPen(QPen(kInk, width));
    p.drawLine(QPointF(X(x1), Y(y1)), QPointF(X(x2), Y(y2)));
}

void Cell(QPainter& p, double x1, double y1, double x2, double y2, const QColor& fill)
{
    p.fillRect(QRectF(QPointF(X(x1), Y(y1)), QPointF(X(x2), Y(y2))), fill);
}

// A faint pattern of the bank's initials over a sheet.
void Watermark(QPainter& p, const QRectF& sheet)
{
    // save and restore keep the clip, pen and font from leaking into Sheet's border and into later
    // drawing.
    p.save();
    p.setClipRect(sheet);
    p.setPen(kWatermark);
    p.setFont(Font(9, true));
    int row = 0;
    // Rows are 16 px apart. Odd rows are shifted 18 px, half the 36 px column step, so the text
    // staggers. Each row starts 10 px before the sheet's left edge so the clip leaves no blank
    // margin there.
    for (double y = sheet.top() + 6; y < sheet.bottom(); y += 16, ++row)
        for (double x = sheet.left() + (row % 2) * 18 - 10; x < sheet.right(); x += 36)
            p.drawText(QPointF(x, y), QStringLiteral("CCB"));
    p.restore();
}

void Sheet(QPainter& p, const QRectF& r)
{
    // The order matters: fill first, then watermark, then border, so the border is drawn over the
    // watermark; NoBrush makes drawRect draw only the outline.
    p.fillRect(r, kSheet);
    Watermark(p, r);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void DateWords(QPainter& p, double year, double month, double day)
{
    // Each word right after the box of its figures.
    Words(p, year + 11.3, 8.5, year + 14.6, 15, QStringLiteral("年"), 9.5);
    Words(p, month + 8.3, 8.5, month + 12, 15, QStringLiteral("月"), 10.5);
    Words(p, day + 8.3, 8.5, day + 12, 15, QStringLiteral("日"), 10.5);
}

// A party's three rows (全称, 账号, 开户银行) from `top`, values from valueLeft.
void PartyRows(QPainter& p, const QString& party, double left, double labelLeft, double valueLeft, double right,
               double top, double labelPixels)
{
    // Each row is 7 units high. Only the name row (row 0) and the bank row (row 2) get filled
    // boxes; the account row stays on the sheet colour. Only rows 1 and 2 get a rule above them,
    // because the caller's frame supplies the top edge.
    const double row = 7;
    Cell(p, valueLeft, top, right, top + row, kNameBox);
    Cell(p, valueLeft, top + 2 * row, right, top + 3 * row, kBankBox);
    Column(p, left, top + 0.5, labelLeft, top + 3 * row - 0.5, party, 9);
    const QString labels[] = {QStringLiteral("全称"), QStringLiteral("账号"), QStringLiteral("开户银行")};
    for (int i = 0; i < 3; ++i) {
        Words(p, labelLeft, top + i * row, valueLeft, top + (i + 1) * row, labels[i], labelPixels);
        if (i > 0)
            Rule(p, labelLeft, top + i * row, right, top + i * row, 0.5);
    }
    Rule(p, labelLeft, top, labelLeft, top + 3 * row, 0.5);
    Rule(p, valueLeft, top, valueLeft, top + 3 * row, 0.5);
}

// The left copy: the drawer's receipt, its rows stacked in one column.
void DrawLeftCopy(QPainter& p)
{
    // This rectangle is in pixels, not in 1/30 inch.
    Sheet(p, QRectF(2, 2, kLeftCopyWidth - 6, 317));
    Spread(p, QRectF(22, 7, 196, 22), QStringLiteral("进账单（回单）"), 15, true);
    p.setPen(QPen(kInk, 0.8));
    p.drawLine(QPointF(40, 31), QPointF(200, 31));
    p.drawLine(QPointF(40, 33), QPointF(200, 33));
    DateWords(p, 20, 35, 48.3);

    const double left = 1, right = 86;
    p.setPen(QPen(kInk, 1.1));
    // The outer frame runs from 1 to 86 units across and from 17 to 87 down; the party rows,
    // amount and bill rows below divide it at 38, 52, 73 and 80.
    p.drawRect(QRectF(QPointF(X(left), Y(17)), QPointF(X(right), Y(87))));
    PartyRows(p, QStringLiteral("出票人"), left, 5, 21.5, right, 17, 8);
    Rule(p, left, 38, right, 38, 0.9);
    // The amount: the figures' boxes lie under the money-input control.
    Words(p, left, 38, 16, 45, QStringLiteral("金额"), 9);
    Words(p, left, 45, 16, 52, QStringLiteral("（小写）"), 7.5);
    Rule(p, 16, 38, 16, 52, 0.5);
    Rule(p, left, 52, right, 52, 0.9);
    PartyRows(p, QStringLiteral("收款人"), left, 5, 21.5, right, 52, 8);
    Rule(p, left, 73, right, 73, 0.9);
    Words(p, left, 73, 21.5, 80, QStringLiteral("票据种类"), 8);
    Words(p, 43, 73, 52, 80, QStringLiteral("张数"), 8);
    Rule(p, 21.5, 73, 21.5, 87, 0.5);
    Rule(p, 43, 73, 43, 80, 0.5);
    Rule(p, 52, 73, 52, 80, 0.5);
    Rule(p, left, 80, right, 80, 0.5);
    Words(p, left, 80, 21.5, 87, QStringLiteral("票据号码"), 8);

    // The footer labels sit just under the frame (88.5 to 95 units) and overlap in x, so their
    // alignment keeps them apart.
    Words(p, 1, 88.5, 40, 95, QStringLiteral("复核"), 9, Qt::AlignLeft | Qt::AlignVCenter);
    Words(p, 24, 88.5, 60, 95, QStringLiteral("记帐"), 9, Qt::AlignLeft | Qt::AlignVCenter);
    Words(p, 44, 88.5, 86, 95, QStringLiteral("开户银行签章"), 9, Qt::AlignRight | Qt::AlignVCenter);
}

void DrawPerforation(QPainter& p)
{
    QPen pen(kInkLight, 1.0, Qt::CustomDashLine);
    // The dash pattern is 2 on and 2.5 off, in pen widths. The line sits at x = 239.5 px, in the
    // gap between the two sheets.
    pen.setDashPattern({2, 2.5});
    p.setPen(pen);
    p.drawLine(QPointF(kLeftCopyWidth - 1.5, 0), QPointF(kLeftCopyWidth - 1.5, 321));
}

// The right copy: the payee's notice, drawer and payee side by side.
void DrawRightCopy(QPainter& p)
{
    // The right sheet starts 3 px after the left copy's width and is 793 - 241 - 6 = 546 px wide,
    // ending at 790 px.
    Sheet(p, QRectF(kLeftCopyWidth + 3, 2, 793 - kLeftCopyWidth - 6, 317));
    // The bank's name stands under the template list.
    p.setPen(kInk);
    p.setFont(Font(15, true));
    // The header texts of this copy are placed in pixels, not in 1/30 inch.
    p.drawText(QRectF(300, 7, 200, 22), Qt::AlignCenter, QStringLiteral("中国建设银行"));
    Spread(p, QRectF(505, 7, 125, 22), QStringLiteral("进账单"), 17, true);
    p.setFont(Font(10));
    p.drawText(QRectF(505, 29, 125, 12), Qt::AlignCenter, QStringLiteral("（收账通知）"));
    p.setPen(QPen(kInk, 0.8));
    p.drawLine(QPointF(505, 42), QPointF(630, 42));
    DateWords(p, 144, 162, 175);

    // middle splits the frame between the drawer (89 to 186 units) and the payee (186 to 288). The
    // payee's labels use 7 px instead of 8 to fit its narrower label column.
    const double left = 89, middle = 186, right = 288, bottom = 90;
    p.setPen(QPen(kInk, 1.1));
    p.drawRect(QRectF(QPointF(X(left), Y(17)), QPointF(X(right), Y(bottom))));
    PartyRows(p, QStringLiteral("出票人"), left, 93.5, 112, middle, 17, 8);
    PartyRows(p, QStringLiteral("收款人"), middle, 190.5, 201.5, right, 17, 7);
    Rule(p, middle, 17, middle, 38, 0.9);
    Rule(p, left, 38, right, 38, 0.9);

    // The amount in capitals on the left, the figures' boxes on the right.
    Words(p, left, 38.5, 108, 45, QStringLiteral("人民币"), 9.5, Qt::AlignCenter, true);
    Words(p, left, 45, 108, 51.5, QStringLiteral("（大写）"), 8);
    Rule(p, 108, 38, 108, 52, 0.5);
    Rule(p, 203, 38, 203, 52, 0.5);
    Rule(p, left, 52, right, 52, 0.9);

    Words(p, left, 52, 112, 59, QStringLiteral("票据种类"), 8);
    Words(p, 145, 52, 159.5, 59, QStringLiteral("票据张数"), 8);
    Words(p, left, 59, 112, 66, QStringLiteral("票据号码"), 8);
    Rule(p, 112, 52, 112, 66, 0.5);
    Rule(p, 145, 52, 145, 59, 0.5);
    Rule(p, 159.5, 52, 159.5, 59, 0.5);
    Rule(p, left, 59, middle, 59, 0.5);
    Rule(p, left, 66, middle, 66, 0.5);
    Column(p, left, 67, 93.5, bottom - 1, QStringLiteral("备注"), 9);
    Rule(p, 93.5, 66, 93.5, bottom, 0.5);
    Rule(p, middle, 52, middle, bottom, 0.9);
    Words(p, middle, 78, right - 2, 88, QStringLiteral("收款人开户银行签章"), 9, Qt::AlignRight | Qt::AlignVCenter);

    Words(p, 192, 91.5, 215, 98, QStringLiteral("复核"), 10);
    Words(p, 225, 91.5, 248, 98, QStringLiteral("记帐"), 10);
    // What this copy is for, printed down its right edge.
    p.setPen(kInkLight);
    p.setFont(Font(6.5));
    const QString note = QStringLiteral("此联给收款人的收账通知");
    // The 11 characters are stacked 9 px apart from y = 96, so they end at 195 px, beside the
    // right sheet's edge.
    for (int i = 0; i < note.size(); ++i)
        p.drawText(QRectF(783, 96 + i * 9, 9, 9), Qt::AlignCenter, note.mid(i, 1));
}

} // namespace

QSize BlankSlipSize()
{
    return {793, 321};
}

int LeftCopyWidth()
{
    return kLeftCopyWidth;
}

QPointF SlipPoint(double left, double top)
{
    return {X(left), Y(top)};
}

QImage BlankSlip()
{
    // Filled white first, so the pixels outside the two sheets are white, not undefined.
    QImage image(BlankSlipSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawLeftCopy(p);
    DrawPerforation(p);
    DrawRightCopy(p);
    return image;
}

QImage FeedIllustration(Feed feed)
{
    // Hands the shared drawing routine a freshly drawn blank slip, so a change to BlankSlip
    // changes every illustration too.
    return BillArtwork::FeedIllustration(feed, BlankSlip(), {QSizeF(96, 39), QSize(26, 67)});
}

QImage NoFeedPicture()
{
    QImage image(BillArtwork::FeedIllustrationSize(), QImage::Format_RGB32);
    image.fill(QColor(246, 248, 252));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The slip is scaled to the image width minus 10 px on each side, and its height keeps the
    // 321:793 ratio. That ratio must follow BlankSlipSize if the slip's size changes.
    const QRectF slip(10, 12, image.width() - 20, (image.width() - 20) * 321.0 / 793.0);
    p.drawImage(slip, BlankSlip());
    p.setPen(QPen(kInkLight, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(slip);
    p.setPen(kInk);
    p.setFont(Font(11, true));
    // The request sits 8 px below the scaled slip in a 40 px band and wraps at the image's width.
    p.drawText(QRectF(0, slip.bottom() + 8, image.width(), 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("请选择打印机类型\n和进纸方向"));
    return image;
}

QString FeedIllustrationFileName(Feed feed)
{
    return BillArtwork::FeedIllustrationFileName(QStringLiteral("Reckoningprint"), feed);
}

bool WriteFeedIllustrations(const QString& folder)
{
    // The lambda makes one illustration per feed. The result is whatever BillArtwork reports for
    // the writes.
    return BillArtwork::WriteFeedIllustrations(folder, QStringLiteral("Reckoningprint"),
                                               [](Feed feed) { return FeedIllustration(feed); });
}

QImage PrintButtonPicture()
{
    // Premultiplied ARGB filled with transparent, so only the drawn printer covers the button's
    // background.
    QImage image(QSize(30, 26), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 66, 80), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 1.5, 14, 9));           // the sheet going in
    p.setBrush(QColor(190, 198, 212));
    p.drawRoundedRect(QRectF(2, 9, 26, 11), 3, 3); // the body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 16, 16, 8.5));         // the printed slip
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(QPointF(9.5, 19.5), QPointF(20.5, 19.5));
    p.drawLine(QPointF(9.5, 22), QPointF(17.5, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 170, 90));
    p.drawEllipse(QPointF(24.5, 12.5), 1.4, 1.4);
    return image;
}

} // namespace DepositSlipArtwork
