#pragma once
// What the bill forms' pictures share: the face their texts are drawn in,
// and the small drawings of printer and paper feed shown beside each
// window's printer-type list (one size for every form).
#include <QFont>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>

namespace BillArtwork {

// The Chinese face of the pictures at a pixel size.
QFont CjkFont(double pixelSize, bool bold = false);

// How a form goes into the printer; the suffix of the illustration file.
enum class Feed { HL, ZL, ZM, ZR };

// "HL", "ZL", "ZM" or "ZR".
QString FeedSuffix(Feed feed);

// The size of every feed illustration.
QSize FeedIllustrationSize();

// The form's size on the feed tray: fed crosswise (HL) and lengthwise.
struct FeedPaper {
    QSizeF crosswise;
    QSize lengthwise;
};

// The printer seen from above with the form laid on its tray as the feed says.
QImage FeedIllustration(Feed feed, const QImage& form, const FeedPaper& paper);

// "<stem>_<suffix>.jpg".
QString FeedIllustrationFileName(const QString& stem, Feed feed);

// Writes the four illustrations drawn by `draw` into a folder as
// <stem>_<suffix>.jpg; false when a file cannot be written.
bool WriteFeedIllustrations(const QString& folder, const QString& stem, const std::function<QImage(Feed)>& draw);

} // namespace BillArtwork
