// The picture in the project's documentation, docs/cheque-print.png: a
// cheque filled in the window and printed with the mother template's factory
// layout ("针式打印机_横向靠左进纸") through the real print device, laid over
// the cheque picture so that a user sees what lands where. The picture's
// counterfoil has narrower date boxes than the paper the factory layout was
// measured on, so the three counterfoil date columns are moved onto them, as
// an operator would with the position adjuster. Made with
//   test_bills_cheque --gtest_also_run_disabled_tests --gtest_filter='*SavePrintPicture*'
// (needs pdftoppm from poppler-utils).
#include "ChequeWindowFixture.h"

#include "bills/cheque/ChequeArtwork.h"
#include "bills/cheque/ChequePrintCommand.h"
#include "platform/print/PrinterDialog.h"
#include "support/PdfPrinter.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace cheque_test {
namespace {

// The cheque picture is drawn at 100 pixels an inch (3 1/3 pixels a 1/30
// inch unit); the picture is made at twice that. The corner of the printed
// page lies at this point of the cheque picture, where the factory layout's
// fields meet the cheque's lines.
constexpr int kScale = 2;
constexpr int kPrintDpi = 100 * kScale;
const QPointF kPageOrigin(20, 2); // cheque picture pixels

// The digit grid of the amount in figures (亿 … 分), which the window draws
// with its money-input control: one box per spacing of the template
// (小写金额字符间距 4.6), the 分 box holding the digit printed at the anchor
// (票面小写金额与左 242.5).
void DrawDigitGrid(QPainter& p)
{
    const QColor ink(150, 32, 42);
    const double unit = 100.0 / 30.0;
    const double spacing = 4.6 * unit;
    const double right = kPageOrigin.x() + 242.5 * unit + spacing - 4;
    const QString units = QStringLiteral("亿千百十万千百十元角分");
    const double top = 98;
    const double bottom = 138;
    const double unitRow = 111;
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(9);
    p.setFont(font);
    for (int i = 0; i <= units.size(); ++i) {
        const double x = right - i * spacing;
        p.setPen(QPen(ink, i == 0 || i == units.size() ? 0.8 : 0.5));
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
        if (i < units.size()) {
            p.setPen(ink);
            p.drawText(QRectF(x - spacing, top, spacing, unitRow - top), Qt::AlignCenter,
                       units.mid(units.size() - 1 - i, 1));
        }
    }
    p.setPen(QPen(ink, 0.5));
    p.drawLine(QPointF(right - units.size() * spacing, unitRow), QPointF(right, unitRow));
}

// The printed page as an image at kPrintDpi, its corner at (0, 0).
QImage RenderPage(const QString& pdf, const QSize& size, QString* error)
{
    const QString prefix = QFileInfo(pdf).dir().filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(kPrintDpi), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), QStringLiteral("-aa"), QStringLiteral("yes"),
                   QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"),
                   QStringLiteral("-W"), QString::number(size.width()), QStringLiteral("-H"),
                   QString::number(size.height()), pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *error = QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QImage(prefix + QStringLiteral(".png"));
}

// Black print in the blue-black of a ribbon, white left white.
QImage Inked(const QImage& page)
{
    const QColor ink(18, 38, 120);
    QImage out = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const double white = qGray(line[x]) / 255.0;
            line[x] = qRgb(int(ink.red() + (255 - ink.red()) * white),
                           int(ink.green() + (255 - ink.green()) * white),
                           int(ink.blue() + (255 - ink.blue()) * white));
        }
    }
    return out;
}

using ChequePrintPicture = ChequeWindowTest;

TEST_F(ChequePrintPicture, DISABLED_SavePrintPicture)
{
    dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES "
                     "('华联建筑工程公司', '1100 1020 3040 5060', '中国建设银行北京海淀支行')");
    dir.db().execute("UPDATE checkformat SET 已用张数 = '127', 支票起始编号 = '20415300'");
    dir.db().execute("UPDATE checkformat SET 存根年与左 = 19, 存根月与左 = 34.8, 存根日与左 = 45.3");
    open();
    ChequePrintCommand::Attach(*window);
    Type(combo("Cmb_Payee"), QStringLiteral("华联建筑工程公司"));
    Pick(combo("Cmb_BankName"), QStringLiteral("中国建设银行北京海淀支行"));
    Pick(combo("Cmb_Purpose"), QStringLiteral("货款"));
    Type(box("Txt_Money"), QStringLiteral("12345.67"));
    Type(box("Txt_Psd"), QStringLiteral("371928465501"));
    Type(box("Txt_AppendInfo"), QStringLiteral("合同 HT-031"));
    Type(box("Txt_AppendInfo1"), QStringLiteral("三月材料款"));
    Click(check("Chk_BankName"));
    Click(check("Chk_Account"));
    dir.boxes.clear();

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pdf = tmp.filePath(QStringLiteral("cheque.pdf"));
    ScriptedPrinterDialog printers;
    printers.setNextAnswerOk(PdfPrintDevice(pdf, 600));
    dir.boxes.setNextAnswer(MsgResult::Cancel); // no log row
    Click(button("Img_Print"));
    ASSERT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否保存记录")});

    // The cheque picture at twice its size with the digit grid, and the
    // print multiplied over it like ink on paper.
    const QImage blank = ChequeArtwork::BlankCheque();
    QImage picture(blank.size() * kScale, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
    p.drawImage(QPointF(0, 0), blank);
    DrawDigitGrid(p);
    p.resetTransform();

    const QPoint origin = (kPageOrigin * kScale).toPoint();
    QString error;
    const QImage page = RenderPage(pdf, picture.size() - QSize(origin.x(), origin.y()), &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.drawImage(origin, Inked(page));
    p.end();

    const QString path = QDir(QStringLiteral(BP_SOURCE_DIR)).filePath(QStringLiteral("docs/cheque-print.png"));
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(picture.save(path));
}

} // namespace
} // namespace cheque_test
