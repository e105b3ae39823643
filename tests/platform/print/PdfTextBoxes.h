#pragma once
// Reads the words of a PDF with their boxes (in points, origin top-left) by
// running `pdftotext -bbox`. Header-only so that other test folders can use it.
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QXmlStreamReader>

#include <optional>

struct PdfWord {
    QString text; // with radical forms folded (see FoldCjkRadicals)
    QRectF box;
};

// Qt's PDF output names a glyph by the lowest code point the font maps to it,
// so characters whose glyph a radical shares come back as that radical
// (文 as the Kangxi radical U+2F42, 角 as U+2EC6). NFKC folds the Kangxi
// radicals; the supplement radicals that are whole characters are folded here.
inline QString FoldCjkRadicals(const QString& text)
{
    static const QString radicals = QStringLiteral("⻄⻅⻆⻉⻋⻓⻔⻘⻙⻚⻛⻜⻝⻢⻣⻤⻥⻦⻧⻨⻩⻪⻬⻮⻰⻳⻁");
    static const QString characters = QStringLiteral("西见角贝车长门青韦页风飞食马骨鬼鱼鸟卤麦黄黾齐齿龙龟虎");
    QString out = text.normalized(QString::NormalizationForm_KC);
    for (QChar& c : out) {
        const qsizetype i = radicals.indexOf(c);
        if (i >= 0)
            c = characters.at(i);
    }
    return out;
}

struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;
};

// Empty when pdftotext fails.
inline QList<PdfPage> ReadPdfWords(const QString& pdfFile, QString* error = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfFile, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    QList<PdfPage> pages;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            pages.append({QSizeF(a.value("width").toDouble(), a.value("height").toDouble()), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const double x0 = a.value("xMin").toDouble();
            const double y0 = a.value("yMin").toDouble();
            const double x1 = a.value("xMax").toDouble();
            const double y1 = a.value("yMax").toDouble();
            const QString text = FoldCjkRadicals(xml.readElementText());
            pages.last().words.append({text, QRectF(QPointF(x0, y0), QPointF(x1, y1))});
        }
    }
    if (xml.hasError() && error)
        *error = xml.errorString();
    return pages;
}

// The first word on the page whose text equals `text`.
inline std::optional<PdfWord> FindPdfWord(const PdfPage& page, const QString& text)
{
    for (const PdfWord& w : page.words)
        if (w.text == text)
            return w;
    return std::nullopt;
}

// Device pixels at a resolution, as PDF points.
inline double DeviceToPoints(int device, int dpi) { return device * 72.0 / dpi; }

// The document title a PDF carries (pdfinfo's "Title:"), empty when none.
inline QString PdfTitle(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    if (!p.waitForFinished(30000))
        return {};
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    return {};
}
