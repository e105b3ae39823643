#include "bills/transfervoucher/TeleCredenceArtwork.h"

#include <QPainter>

namespace TeleCredenceArtwork {
namespace {

using BillArtwork::CjkFont;

// The voucher's paper and printing ink.
const QColor kPaper(238, 245, 250);
const QColor kInk(28, 70, 140);
const QColor kInkLight(120, 150, 196);

// The grid, in pixels of the picture: rows of the two halves, the amount,
// the password and the lower part.
constexpr double kLeft = 10, kRight = 783;
constexpr double kGridTop = 62, kRowName = 89, kRowAccount = 118, kRowPlace = 141, kRowBank = 166;
constexpr double kRowAmount = 217, kRowPassword = 240, kGridBottom = 338;
constexpr double kMiddle = 392;          // the remitter's half ends here
constexpr double kLabelsLeft = 34;       // after the vertical caption of the remitter
constexpr double kValuesLeft = 140;      // the remitter's values
constexpr double kPayeeLabels = 416;     // after the vertical caption of the payee
constexpr double kPayeeValues = 484;     // the payee's values
constexpr double kWordsLeft = 125;       // the amount in capitals
constexpr double kFiguresLeft = 545;     // the amount in figures

void Text(QPainter& p, const QRectF& r, const QString& s, double px, bool bold = false,
          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.setPen(kInk);
    p.setFont(CjkFont(px, bold));
    p.drawText(r, align, s);
}

// Characters spread evenly over a width, as forms print their captions.
void SpacedText(QPainter& p, const QRectF& r, const QString& s, double px, bool bold = false)
{
    p.setPen(kInk);
    p.setFont(CjkFont(px, bold));
    const int n = s.size();
    const double step = n > 1 ? (r.width() - px) / (n - 1) : 0;
    for (int i = 0; i < n; ++i)
        p.drawText(QRectF(r.left() + i * step, r.top(), px, r.height()), Qt::AlignCenter, s.mid(i, 1));
}

// Characters stacked one under another, centred in a cell.
void VerticalText(QPainter& p, const QRectF& cell, const QString& s, double px)
{
    p.setPen(kInk);
    p.setFont(CjkFont(px));
    const int n = s.size();
    const double step = qMin(cell.height() / n, px * 1.6);
    const double top = cell.center().y() - step * n / 2;
    for (int i = 0; i < n; ++i)
        p.drawText(QRectF(cell.left(), top + i * step, cell.width(), step), Qt::AlignCenter, s.mid(i, 1));
}

void Line(QPainter& p, double x1, double y1, double x2, double y2, double width = 0.8)
{
    p.setPen(QPen(kInk, width));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void TickBox(QPainter& p, double x, double y)
{
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x, y, 11, 11));
}

void DrawHeading(QPainter& p)
{
    SpacedText(p, QRectF(282, 7, 230, 28), QStringLiteral("电汇/信汇凭证"), 21, true);
    Line(p, 282, 35, 512, 35, 1.2);
    Line(p, 282, 38, 512, 38, 0.6);
    Text(p, QRectF(560, 12, 120, 18), QStringLiteral("(回　单)"), 12);
    Text(p, QRectF(690, 12, 90, 18), QStringLiteral("第　　号"), 11);

    // Urgency: the captions stand on the preview; their boxes follow them.
    TickBox(p, 99, 43);
    TickBox(p, 179, 43);

    // The date the voucher is made out.
    Text(p, QRectF(270, 41, 70, 17), QStringLiteral("委托日期"), 11.5);
    Text(p, QRectF(398, 41, 16, 17), QStringLiteral("年"), 11.5, false, Qt::AlignCenter);
    Text(p, QRectF(458, 41, 16, 17), QStringLiteral("月"), 11.5, false, Qt::AlignCenter);
    Text(p, QRectF(527, 41, 16, 17), QStringLiteral("日"), 11.5, false, Qt::AlignCenter);
    Line(p, 340, 59, 545, 59, 0.6);
}

// One half of the voucher: its vertical caption and its four rows.
void DrawHalf(QPainter& p, double captionLeft, double labelsLeft, double valuesLeft, double right,
              const QString& caption, const QString& placeCaption, const QString& bankCaption,
              double provinceEnd, double cityEnd)
{
    VerticalText(p, QRectF(captionLeft, kGridTop, labelsLeft - captionLeft, kRowBank - kGridTop), caption, 13);
    Line(p, labelsLeft, kGridTop, labelsLeft, kRowBank);
    Line(p, valuesLeft, kGridTop, valuesLeft, kRowBank, 0.6);
    for (double y : {kRowName, kRowAccount, kRowPlace})
        Line(p, labelsLeft, y, right, y, 0.6);
    const double w = valuesLeft - labelsLeft;
    SpacedText(p, QRectF(labelsLeft + 8, kGridTop, 36, kRowName - kGridTop), QStringLiteral("全称"), 12);
    SpacedText(p, QRectF(labelsLeft + 8, kRowName, 36, kRowAccount - kRowName), QStringLiteral("账号"), 12);
    Text(p, QRectF(labelsLeft, kRowAccount, w, kRowPlace - kRowAccount), placeCaption, 11.5, false, Qt::AlignCenter);
    Text(p, QRectF(labelsLeft, kRowPlace, w, kRowBank - kRowPlace), bankCaption, 11.5, false, Qt::AlignCenter);
    // The place: province and city or county, each after its box.
    Text(p, QRectF(provinceEnd + 2, kRowAccount, 14, kRowPlace - kRowAccount), QStringLiteral("省"), 11.5);
    Text(p, QRectF(cityEnd + 2, kRowAccount, 34, kRowPlace - kRowAccount), QStringLiteral("市/县"), 11.5);
}

void DrawGrid(QPainter& p)
{
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(kLeft, kGridTop, kRight - kLeft, kGridBottom - kGridTop));

    DrawHalf(p, kLeft, kLabelsLeft, kValuesLeft, kMiddle, QStringLiteral("汇款人"), QStringLiteral("汇出地点"),
             QStringLiteral("汇出行名称"), 209, 329);
    Line(p, kMiddle, kGridTop, kMiddle, kRowBank, 1.2);
    DrawHalf(p, kMiddle, kPayeeLabels, kPayeeValues, kRight, QStringLiteral("收款人"), QStringLiteral("汇入地点"),
             QStringLiteral("汇入行名称"), 561, 681);

    // The amount: words in the middle, the digit boxes (the money-input
    // control laid over this cell) on the right.
    Line(p, kLeft, kRowBank, kRight, kRowBank, 1.2);
    Line(p, kWordsLeft, kRowBank, kWordsLeft, kRowAmount);
    Line(p, kFiguresLeft, kRowBank, kFiguresLeft, kRowAmount);
    Text(p, QRectF(kLeft, kRowBank + 4, kWordsLeft - kLeft, 22), QStringLiteral("金额　人民币"), 12.5, true,
         Qt::AlignCenter);
    Text(p, QRectF(kLeft, kRowBank + 24, kWordsLeft - kLeft, 20), QStringLiteral("(大写)"), 11.5, false,
         Qt::AlignCenter);
    Line(p, kLeft, kRowAmount, kRight, kRowAmount, 1.2);

    // The lower part: the remitting bank's stamp on the left; the password,
    // the purpose and the bank's clerks on the right.
    Line(p, kMiddle, kRowAmount, kMiddle, kGridBottom, 1.2);
    Text(p, QRectF(18, kRowAmount + 4, 360, 18), QStringLiteral("此汇款支付给收款人。"), 11.5);
    p.setPen(QPen(kInkLight, 0.8, Qt::DashLine));
    p.drawRect(QRectF(118, 252, 170, 62));
    Text(p, QRectF(18, 316, 360, 18), QStringLiteral("汇出行签章"), 11.5, false, Qt::AlignCenter);

    Text(p, QRectF(kMiddle + 6, kRowAmount, 76, kRowPassword - kRowAmount), QStringLiteral("支付密码"), 11.5);
    Line(p, kMiddle, kRowPassword, kRight, kRowPassword, 0.6);
    Text(p, QRectF(kMiddle + 6, kRowPassword + 4, 220, 18), QStringLiteral("附加信息及用途:"), 11.5);
    Line(p, 406, 290, 760, 290, 0.6);
    Line(p, 406, 310, 760, 310, 0.6);
    Text(p, QRectF(560, 316, 60, 18), QStringLiteral("复核"), 11.5);
    Text(p, QRectF(680, 316, 60, 18), QStringLiteral("记账"), 11.5);
}

} // namespace

QImage BlankVoucher()
{
    QImage image(793, 345, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(3, 3, 787, 339), kPaper);
    p.setPen(QPen(kInk, 1.6));
    p.drawRect(QRectF(3, 3, 787, 339));
    DrawHeading(p);
    DrawGrid(p);
    return image;
}

QImage FeedIllustration(Feed feed)
{
    return BillArtwork::FeedIllustration(feed, BlankVoucher(), {QSizeF(96, 42), QSize(29, 67)});
}

QString FeedIllustrationFileName(Feed feed)
{
    return BillArtwork::FeedIllustrationFileName(QStringLiteral("Telprint"), feed);
}

bool WriteFeedIllustrations(const QString& folder)
{
    return BillArtwork::WriteFeedIllustrations(folder, QStringLiteral("Telprint"),
                                               [](Feed feed) { return FeedIllustration(feed); });
}

} // namespace TeleCredenceArtwork
