/*
 * Paints every main-window icon in code on a 32-unit grid, with one drawing function per toolbar
 * key, looked up in a static table. ToolIcon scales the painter so the same drawing fills any
 * pixel size. MenuItemIcon maps vertical-menu captions to the same keys, so the toolbar and the
 * vertical menu share one set of pictures.
 */
#include "app/ToolbarIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The shared palette: ink for outlines, paper for sheet fills, a red accent, and a green used by
// several drawings.
const QColor kInk(0x2b, 0x3f, 0x63);
const QColor kPaper(0xfb, 0xf6, 0xe4);
const QColor kAccent(0xc0, 0x39, 0x2b);
const QColor kGreen(0x2e, 0x8b, 0x57);

// The pen and brush set here stay on the painter, so the caller's next shapes inherit them unless
// the caller changes them.
void paper(QPainter& p, const QRectF& r, const QColor& fill = kPaper)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(r, 2, 2);
}

void drawCheck(QPainter& p)
{
    paper(p, QRectF(2, 7, 28, 18), QColor(0xe8, 0xf1, 0xe0));
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(9, 7), QPointF(9, 25)); // counterfoil perforation
    // The three writing lines end at x 22, just past where the yen sign's box begins at x 21.
    for (int y : {12, 16, 20})
        p.drawLine(QPointF(12, y), QPointF(22, y));
    p.setPen(QPen(kAccent, 1.5));
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(21, 15, 9, 10), Qt::AlignCenter, QStringLiteral("¥"));
}

void drawReckoning(QPainter& p)
{
    // The back sheet (pink, shifted up and right) is drawn first, so the front sheet covers most
    // of it.
    paper(p, QRectF(7, 4, 22, 24), QColor(0xfd, 0xe2, 0xe2));
    paper(p, QRectF(3, 8, 22, 22));
    p.setPen(QPen(kInk, 1));
    for (int y : {14, 18, 22, 26})
        p.drawLine(QPointF(6, y), QPointF(22, y));
}

void drawTeleCredence(QPainter& p)
{
    // The two lines from the envelope's top corners meet at (14, 18) to form the flap.
    paper(p, QRectF(2, 9, 24, 16), Qt::white);
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(2, 9), QPointF(14, 18));
    p.drawLine(QPointF(26, 9), QPointF(14, 18));
    // The bolt is a closed outline of six points. It is drawn after the envelope, so it paints
    // over the envelope's right edge.
    QPainterPath bolt;
    bolt.moveTo(27, 2);
    bolt.lineTo(21, 15);
    bolt.lineTo(25, 15);
    bolt.lineTo(20, 28);
    bolt.lineTo(30, 12);
    bolt.lineTo(26, 12);
    bolt.closeSubpath();
    p.setPen(QPen(kAccent.darker(), 1));
    p.setBrush(QColor(0xf3, 0xc6, 0x23));
    p.drawPath(bolt);
}

void drawCheckBook(QPainter& p)
{
    paper(p, QRectF(2, 8, 26, 17), QColor(0xe8, 0xf1, 0xe0));
    // The dashed line at x 15 splits the sheet. It must be drawn after paper() set the solid ink
    // pen, since it replaces that pen.
    p.setPen(QPen(kInk, 1, Qt::DashLine));
    p.drawLine(QPointF(15, 8), QPointF(15, 25));
    // The round cap blunts both ends of the thick pen stroke.
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(29, 3), QPointF(17, 21)); // pen
    p.setPen(QPen(kAccent, 1.5));
    p.drawLine(QPointF(5, 21), QPointF(13, 21));
}

void drawUser(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0xa8, 0xc6, 0xe8));
    p.drawEllipse(QRectF(10, 3, 12, 12));
    QPainterPath body;
    body.moveTo(4, 30);
    // Both control points sit at y 17, so the curve bulges up into shoulders. closeSubpath joins
    // (28, 30) back to (4, 30) along the bottom.
    body.cubicTo(4, 17, 28, 17, 28, 30);
    body.closeSubpath();
    p.drawPath(body);
}

void drawAccount(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0x6c, 0x8e, 0xbf));
    p.drawRoundedRect(QRectF(5, 3, 22, 26), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 7, 14, 6));
    p.setPen(QPen(Qt::white, 1));
    for (int y : {18, 22})
        p.drawLine(QPointF(9, y), QPointF(23, y));
}

void drawPurpose(QPainter& p)
{
    QPainterPath tag;
    // A tag with its point at (4, 14) on the left; the white circle near the point makes the hole.
    tag.moveTo(4, 14);
    tag.lineTo(14, 4);
    tag.lineTo(28, 4);
    tag.lineTo(28, 24);
    tag.lineTo(14, 24);
    tag.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0xf6, 0xd8, 0x8f));
    p.drawPath(tag);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(10, 11, 5, 5));
    p.drawLine(QPointF(18, 12), QPointF(25, 12));
    p.drawLine(QPointF(18, 17), QPointF(25, 17));
}

void drawClass(QPainter& p)
{
    // Sheets are drawn from i = 2 down to 0, so the back ones go first. The front sheet, the only
    // one in paper colour, ends on top at (3, 5); i = 2, for example, places a sheet at (9, 15).
    for (int i = 2; i >= 0; --i)
        paper(p, QRectF(3 + i * 3, 5 + i * 5, 22, 12), i == 0 ? kPaper : QColor(0xdd, 0xe8, 0xf5));
    // The green line at y 10 falls inside the front sheet, which spans y 5 to 17.
    p.setPen(QPen(kGreen, 1.5));
    p.drawLine(QPointF(6, 10), QPointF(20, 10));
}

void drawQuery(QPainter& p)
{
    // The lens has its centre at 12.5 and a radius of 8.5. The handle starts at (19, 19), about
    // 9.2 units from the centre, just outside the rim.
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(0xd6, 0xea, 0xf8));
    p.drawEllipse(QRectF(4, 4, 17, 17));
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
}

void drawCalculate(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0x9a, 0xa5, 0xb1));
    p.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
    p.setBrush(QColor(0xcf, 0xe8, 0xc9));
    p.drawRect(QRectF(9, 5, 14, 6));
    p.setBrush(Qt::white);
    // Draws a 3 by 3 key grid of 3.5-unit keys on a 5-unit pitch. For example, row 2, column 2
    // sits at (19, 24).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(9 + c * 5, 14 + r * 5, 3.5, 3.5));
}

void drawCalender(QPainter& p)
{
    paper(p, QRectF(3, 5, 26, 24), Qt::white);
    // The red header band is inset half a unit and drawn without a pen, so it fills the top of the
    // sheet without a second outline.
    p.setBrush(kAccent);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(3.5, 5.5, 25, 6));
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    // Two round-capped strokes cross the header's top edge, at x 9 and x 23.
    p.drawLine(QPointF(9, 3), QPointF(9, 8));
    p.drawLine(QPointF(23, 3), QPointF(23, 8));
    // A crescent for the lunar side.
    QPainterPath moon;
    // The crescent is one circle minus a same-size circle shifted 4 right and 2 up.
    moon.addEllipse(QRectF(10, 14, 12, 12));
    QPainterPath bite;
    bite.addEllipse(QRectF(14, 12, 12, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0xa8, 0x1e));
    p.drawPath(moon.subtracted(bite));
}

void drawHelp(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0x3d, 0x85, 0xc6));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    QFont f = p.font();
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The text rectangle equals the circle's, so AlignCenter centres the mark inside it.
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

void drawContact(QPainter& p)
{
    // The handset is one closed outline: an outer curve from (6, 6) down to (24, 27), then the
    // inner edge back up through a second curve.
    QPainterPath handset;
    handset.moveTo(6, 6);
    handset.cubicTo(2, 12, 12, 28, 24, 27);
    handset.lineTo(27, 22);
    handset.lineTo(21, 18);
    handset.lineTo(18, 21);
    handset.cubicTo(14, 19, 12, 16, 11, 13);
    handset.lineTo(14, 10);
    handset.lineTo(10, 3);
    handset.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kGreen);
    p.drawPath(handset);
}

using Painter = void (*)(QPainter&);

// Keys here match the keys of MainToolButtons; a key absent from this table gets a blank icon.
const QHash<QString, Painter>& painters()
{
    static const QHash<QString, Painter> table = {
        {"Check", drawCheck}, {"Reckoning", drawReckoning}, {"TeleCredence", drawTeleCredence},
        {"CheckBook", drawCheckBook}, {"User", drawUser}, {"Account", drawAccount},
        {"Purpose", drawPurpose}, {"Class", drawClass}, {"Query", drawQuery},
        {"Calculate", drawCalculate}, {"Calender", drawCalender}, {"Help", drawHelp},
        {"Contact", drawContact},
    };
    return table;
}

} // namespace

// The pixmap is filled transparent first, so an unknown key still gives a clear icon of the
// requested size.
QIcon ToolIcon(const QString& key, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    const auto it = painters().constFind(key);
    if (it != painters().constEnd()) {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Drawings use a 32-unit grid. Scaling by size / 32 fits them to any size; a 16-pixel
        // icon, for example, scales by 0.5.
        p.scale(size / 32.0, size / 32.0);
        (*it)(p);
    }
    return QIcon(pm);
}

QIcon MenuItemIcon(const QString& caption)
{
    // Captions are those of MainVerticalGroups. An unknown caption yields an empty key, and so a
    // blank icon.
    static const QHash<QString, QString> keys = {
        {"支票", "Check"}, {"进帐单", "Reckoning"}, {"信汇\\电汇凭证", "TeleCredence"},
        {"支票背书", "CheckBook"}, {"登录用户管理", "User"}, {"帐号管理", "Account"},
        {"用途管理", "Purpose"}, {"票据种类管理", "Class"}, {"票据统计查询", "Query"},
        {"计算器", "Calculate"}, {"公历农历转换器", "Calender"}, {"帮助信息", "Help"},
        {"联系我们", "Contact"},
    };
    return ToolIcon(keys.value(caption), 32);
}
