// A filled endorsement printed from the window through the real print device
// into a PDF at 600 dots per inch: the left endorsee, the right date and the
// authority's second line stand where the template puts them (read back with
// pdftotext -bbox), on the laser path turned by 180 degrees about their
// anchors.
#include "EndorsementWindowFixture.h"

#include "platform/print/PdfTextBoxes.h"
#include "support/PdfPrinter.h"

#include <QLineF>
#include <QTemporaryDir>

namespace endorsement_test {
namespace {

// 1/30 inch in points.
constexpr double kPointsPerUnit = 72.0 / 30.0;

struct Expected {
    QString text;
    double left;
    double top;
};

struct PdfCase {
    const char* printerType;
    bool inverted;
    QSizeF page; // points
    QList<Expected> words;
};

void PrintTo(const PdfCase& c, std::ostream* os) { *os << (c.inverted ? "inverted" : "upright"); }

class EndorsementPrintPdf : public EndorsementWindowTest, public ::testing::WithParamInterface<PdfCase> {};

TEST_P(EndorsementPrintPdf, TheFilledEndorsementStandsWhereTheTemplatePutsIt)
{
    const PdfCase c = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pdf = tmp.filePath(QStringLiteral("endorsement.pdf"));

    open();
    Pick(combo("Com_Printer"), QString::fromUtf8(c.printerType)); // the type's factory layout
    Type(combo("Cmb_RemitterFullName"), QStringLiteral("北京华联"));
    Type(box("Txt_Auth"), QStringLiteral("北京市公安局朝阳分局八里庄所"));
    Type(combo("Cmb_ID"), QStringLiteral("3201"));
    dir.boxes.clear();

    printers.setNextAnswerOk(PdfPrintDevice(pdf, 600));
    Click(button("Img_Print"));
    ASSERT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否保存记录")});

    QString error;
    const QList<PdfPage> pages = ReadPdfWords(pdf, &error);
    ASSERT_EQ(pages.size(), 1) << error.toStdString();
    EXPECT_EQ(PdfTitle(pdf), QStringLiteral("支票背书"));
    const PdfPage& page = pages.first();
    EXPECT_NEAR(page.size.width(), c.page.width(), 1.0);
    EXPECT_NEAR(page.size.height(), c.page.height(), 1.0);

    for (const Expected& e : c.words) {
        SCOPED_TRACE(e.text.toStdString());
        const QPointF anchor(e.left * kPointsPerUnit, e.top * kPointsPerUnit);
        // Upright the word's top-left corner lies at the anchor, turned its
        // bottom-right; of several equal words take the one nearest to it.
        auto corner = [&](const PdfWord& w) { return c.inverted ? w.box.bottomRight() : w.box.topLeft(); };
        std::optional<PdfWord> word;
        for (const PdfWord& w : page.words)
            if (w.text == e.text
                && (!word || QLineF(corner(w), anchor).length() < QLineF(corner(*word), anchor).length()))
                word = w;
        ASSERT_TRUE(word.has_value());
        EXPECT_NEAR(corner(*word).x(), anchor.x(), 1.0);
        EXPECT_NEAR(corner(*word).y(), anchor.y(), 1.0);
        if (c.inverted) {
            // Turned: the word runs to the left of its anchor, above it.
            EXPECT_LT(word->box.left(), anchor.x() - 10);
            EXPECT_LT(word->box.top(), anchor.y() - 5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EndorsementPrintPdf,
    ::testing::Values(
        // 针式_横向靠左 on A4 portrait: 左被背书人 (30, 15), 右年 (142, 65),
        // the authority's line 2 at 66.3 + 4.2.
        PdfCase{"针式打印机_横向靠左进纸", false, QSizeF(595.28, 841.89),
                {{"北京华联", 30, 15}, {"2024", 142, 65}, {"八里庄所", 150, 70.5}}},
        // 激光_纵向居中 on A4 landscape, line 2 at 98 − 4.2.
        PdfCase{"激光打印机_纵向居中进纸", true, QSizeF(841.89, 595.28),
                {{"北京华联", 308.3, 146}, {"2024", 199, 96}, {"八里庄所", 188.3, 93.8}}}));

} // namespace
} // namespace endorsement_test
