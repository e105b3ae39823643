/*
 * Draws the login panel and the main window's picture with QPainter alone, from gradients, paths
 * and text. The login panel is painted straight into a pixmap on the calling thread, around the
 * box and button rectangles its caller passes in. The main picture is drawn into a QImage instead,
 * so that a worker thread can draw it: DrawMainArtworkAhead starts that drawing with std::async
 * and keeps the future and its size in one static slot, and MainArtwork takes the result, using it
 * only when the size matches and drawing anew otherwise. A post routine waits for a drawing still
 * running before the application object goes.
 */
#include "app/Artwork.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <future>

namespace {

// Lays count wavy lines at even heights through r, line i at (i + 1) / (count + 1) of its height,
// so 3 lines sit at a quarter, a half and three quarters.
void drawWaves(QPainter& p, const QRectF& r, const QColor& c, int count)
{
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + r.height() * (i + 1) / (count + 1);
        QPainterPath wave;
        wave.moveTo(r.left(), y);
        // Only a segment's start is tested against r.right(), so the last one can end past it: for
        // a width of 100, segments start at 0, 24, 48, 72 and 96 and the wave ends at 120.
        for (qreal x = r.left(); x < r.right(); x += 24)
            wave.cubicTo(x + 6, y - 5, x + 18, y + 5, x + 24, y);
        p.drawPath(wave);
    }
}

// Sets the face's text size to its height less 10, but never below 10 pixels, so a 30-pixel face
// gets 20-pixel text.
void drawFace(QPainter& p, const QRect& r, const QString& text, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(140), 1));
    p.setBrush(g);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so the antialiased edge is
    // not smeared over two pixels.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(qMax(10, r.height() - 10));
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text);
}

// A small cheque, used as the emblem of the program.
void drawChequeEmblem(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(0x3c, 0x5a, 0x3a), 1.2));
    p.setBrush(QColor(0xe4, 0xf0, 0xd8));
    p.drawRoundedRect(r, 3, 3);
    // The stub's dashed edge falls at 28% of the width: for the panel's 84-wide emblem at x 18, at
    // 41.52.
    const qreal stub = r.left() + r.width() * 0.28;
    p.setPen(QPen(QColor(0x3c, 0x5a, 0x3a), 1, Qt::DashLine));
    p.drawLine(QPointF(stub, r.top()), QPointF(stub, r.bottom()));
    p.setPen(QPen(QColor(0x3c, 0x5a, 0x3a), 1));
    for (int i = 1; i <= 3; ++i) {
        // The three rules fall at 2/9, 4/9 and 2/3 of the height; for the panel's emblem, 44 high
        // at y 16, at about 25.8, 35.6 and 45.3.
        const qreal y = r.top() + r.height() * i / 4.5;
        p.drawLine(QPointF(stub + 6, y), QPointF(r.right() - 6, y));
        p.drawLine(QPointF(r.left() + 4, y), QPointF(stub - 4, y));
    }
    QFont f = p.font();
    f.setPixelSize(int(r.height() * 0.32));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xb0, 0x2a, 0x2a));
    p.drawText(QRectF(r.right() - r.height() * 0.55, r.bottom() - r.height() * 0.45, r.height() * 0.5,
                      r.height() * 0.4),
               Qt::AlignCenter, QStringLiteral("¥"));
}

} // namespace

QPixmap LoginPanelArtwork(const QSize& size, const QRect& userBox, const QRect& passwordBox,
                          const QRect& loginFace, const QRect& cancelFace, const QRect& closeFace)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient bg(0, 0, 0, size.height());
    bg.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    bg.setColorAt(0.45, QColor(0x2f, 0x6d, 0xa3));
    // Stops this close together change colour within 1% of the height, a hard edge between the
    // dark header and the light body: 3 pixels on a 300-pixel panel.
    bg.setColorAt(0.46, QColor(0xec, 0xf2, 0xf8));
    bg.setColorAt(1, QColor(0xd5, 0xe1, 0xee));
    p.fillRect(pm.rect(), bg);
    // Draws the waves in the band from 25% to 45% of the height, inside the dark header.
    drawWaves(p, QRectF(0, size.height() * 0.25, size.width(), size.height() * 0.2),
              QColor(255, 255, 255, 60), 3);

    drawChequeEmblem(p, QRectF(18, 16, 84, 44));
    QFont title = p.font();
    title.setPixelSize(26);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(114, 14, size.width() - 130, 34), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("澄川票据打印软件"));
    QFont sub = p.font();
    sub.setPixelSize(12);
    sub.setBold(false);
    p.setFont(sub);
    p.setPen(QColor(0xdc, 0xe8, 0xf5));
    p.drawText(QRectF(116, 48, size.width() - 130, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("支票 · 进帐单 · 信汇电汇凭证 · 支票背书"));

    QFont label = p.font();
    label.setPixelSize(14);
    label.setBold(true);
    p.setFont(label);
    p.setPen(QColor(0x1f, 0x3b, 0x5c));
    // The caption runs from x 20 to 8 pixels left of its box and is right-aligned, so it ends just
    // before the box.
    p.drawText(QRect(20, userBox.top(), userBox.left() - 28, userBox.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("用户名："));
    p.drawText(QRect(20, passwordBox.top(), passwordBox.left() - 28, passwordBox.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("密  码："));
    // Frames around the boxes, so they read as fields of the panel.
    p.setPen(QPen(QColor(0x7f, 0x9c, 0xbf), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(userBox.adjusted(-2, -2, 1, 1));
    p.drawRect(passwordBox.adjusted(-2, -2, 1, 1));

    drawFace(p, loginFace, QStringLiteral("登 录"), QColor(0x4c, 0x9a, 0x4f), QColor(0x2e, 0x6b, 0x31));
    drawFace(p, cancelFace, QStringLiteral("取 消"), QColor(0x8a, 0x95, 0xa3), QColor(0x5b, 0x65, 0x72));

    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The close cross is inset 7 pixels on each side, so a 30-pixel face gets a 16-pixel cross.
    const QRectF c = QRectF(closeFace).adjusted(7, 7, -7, -7);
    p.drawLine(c.topLeft(), c.bottomRight());
    p.drawLine(c.topRight(), c.bottomLeft());

    p.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 2));
    p.setBrush(Qt::NoBrush);
    // The 1-pixel inset keeps the 2-pixel border inside the pixmap.
    p.drawRect(QRectF(pm.rect()).adjusted(1, 1, -1, -1));
    return pm;
}

namespace {

// The main window's picture, drawn into an image (any thread may draw it).
QImage DrawMainArtwork(const QSize& size)
{
    // Expanding to at least 1 by 1 keeps an empty size paintable; the gradient then covers every
    // pixel, so the image needs no fill first.
    QImage pm(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = pm.width();
    const qreal h = pm.height();

    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, QColor(0xf4, 0xf8, 0xfc));
    bg.setColorAt(1, QColor(0xc9, 0xda, 0xec));
    p.fillRect(pm.rect(), bg);
    drawWaves(p, QRectF(0, h * 0.72, w, h * 0.25), QColor(0x2f, 0x6d, 0xa3, 70), 5);

    // A fan of forms: deposit slip, transfer voucher and a cheque on top.
    const qreal fw = qMin(w * 0.36, 480.0);
    // The forms are 36% of the width, never over 480 pixels, and 0.36 as high: 360 by 129.6 on a
    // 1000-wide picture.
    const qreal fh = fw * 0.36;
    const QPointF centre(w * 0.72, h * 0.45);
    const QColor tints[] = {QColor(0xfd, 0xe2, 0xe2), QColor(0xe2, 0xea, 0xfd), QColor(0xe4, 0xf0, 0xd8)};
    const qreal angles[] = {-9, 5, -2};
    for (int i = 0; i < 3; ++i) {
        p.save();
        // Each form is offset from the centre by (i - 1) steps and drawn in turn, so the third
        // form, the cheque, lies on top.
        p.translate(centre + QPointF((i - 1) * fw * 0.08, (i - 1) * fh * 0.35));
        p.rotate(angles[i]);
        const QRectF r(-fw / 2, -fh / 2, fw, fh);
        p.setPen(QPen(QColor(0x55, 0x66, 0x77), 1.2));
        p.setBrush(tints[i]);
        p.drawRoundedRect(r, 4, 4);
        if (i == 2) {
            drawChequeEmblem(p, r.adjusted(6, 6, -6, -6));
        } else {
            p.setPen(QPen(QColor(0x88, 0x99, 0xaa), 1));
            for (int k = 1; k <= 4; ++k)
                p.drawLine(QPointF(r.left() + 12, r.top() + r.height() * k / 5),
                           QPointF(r.right() - 12, r.top() + r.height() * k / 5));
        }
        p.restore();
    }

    QFont title = p.font();
    // The title size is a 22nd of the width, kept between 24 and 48: 40 pixels on an 880-wide
    // picture.
    title.setPixelSize(int(qBound(24.0, w / 22, 48.0)));
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0x1f, 0x4e, 0x79));
    p.drawText(QRectF(w * 0.06, h * 0.08, w * 0.9, title.pixelSize() * 1.6), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("澄川票据打印软件"));
    QFont line = p.font();
    line.setPixelSize(int(qBound(13.0, w / 60, 20.0)));
    line.setBold(false);
    p.setFont(line);
    p.setPen(QColor(0x33, 0x48, 0x60));
    const QStringList lines = {
        QStringLiteral("· 支票、进帐单、信汇\\电汇凭证、支票背书的填写与套打"),
        QStringLiteral("· 金额自动转换为中文大写"),
        QStringLiteral("· 按银行模板逐项微调打印位置"),
        QStringLiteral("· 打印记录查询、删除与导出"),
    };
    // The first feature line starts two title heights below the title's top, and each following
    // one 1.9 line heights lower.
    qreal y = h * 0.08 + title.pixelSize() * 2;
    for (const auto& s : lines) {
        p.drawText(QRectF(w * 0.07, y, w * 0.5, line.pixelSize() * 1.6), Qt::AlignLeft | Qt::AlignVCenter, s);
        y += line.pixelSize() * 1.9;
    }
    return pm;
}

// The picture being drawn ahead on a worker thread, and its size.
struct Ahead {
    QSize size;
    std::future<QImage> image;
};

// One slot, created on first use, shared by DrawMainArtworkAhead and MainArtwork.
Ahead& DrawnAhead()
{
    static Ahead ahead;
    return ahead;
}

// A drawing still running when the application object goes would outlive
// the fonts it draws with.
void WaitForDrawingAhead()
{
    // The future is invalid when nothing was started or MainArtwork has taken the result, and then
    // there is nothing to wait for.
    if (DrawnAhead().image.valid())
        DrawnAhead().image.wait();
}

} // namespace

void DrawMainArtworkAhead(const QSize& size)
{
    Ahead& ahead = DrawnAhead();
    // A drawing of the same size, pending or done, is kept rather than started again.
    if (ahead.image.valid() && ahead.size == size)
        return;
    // The static's initializer runs once, so the post routine is registered only on the first
    // call.
    static const bool waitsAtEnd = [] {
        qAddPostRoutine(WaitForDrawingAhead);
        return true;
    }();
    Q_UNUSED(waitsAtEnd);
    ahead.size = size;
    // Assigning releases any earlier future, and a future from std::async waits for its task
    // there, so a drawing of another size still running finishes before this one takes its place.
    ahead.image = std::async(std::launch::async, DrawMainArtwork, size);
}

QPixmap MainArtwork(const QSize& size)
{
    Ahead& ahead = DrawnAhead();
    if (ahead.image.valid()) {
        // get blocks while the drawing runs and leaves the future invalid, so a picture drawn
        // ahead is used at most once; one of another size is dropped.
        QImage image = ahead.image.get();
        if (ahead.size == size)
            return QPixmap::fromImage(std::move(image));
    }
    return QPixmap::fromImage(DrawMainArtwork(size));
}
