#pragma once
// The preview controls as the position adjuster sees them, whatever their
// kind (text box, label, money-input control): their text, corner, font size
// and height, and the preview side of the two-line wrap.
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;
class QWidget;
class VbForm;

// Passes on the Click and DblClick of each named preview control of a form
// (a text box or a label) with the control's name; `context` ends the links.
void ConnectPreviewClicks(VbForm& form, const QStringList& names, QObject* context,
                          const std::function<void(const QString&)>& click,
                          const std::function<void(const QString&)>& dblClick);

// A text box's text or a label's caption; empty for any other control.
QString PreviewText(const QWidget* control);
void SetPreviewText(QWidget* control, const QString& text);

// The control's left and top in twips within its container.
QPointF PreviewCorner(const QWidget* control);

// A size of 0 or less leaves the font as it was.
void SetPreviewFontSize(QWidget* control, double points);
// Keeps left, top and width.
void SetPreviewHeight(QWidget* control, double twips);

// The preview text split anew: every CR LF removed, then, when the text has
// more characters than the count (rounded, halves to even), the first count
// characters, CR LF and the rest. No count keeps one line; a count of 0 or
// less puts the whole text on the second line.
struct PreviewWrap {
    QString text;
    bool twoLines = false;
};
PreviewWrap WrapPreviewText(const QString& text, std::optional<double> charsPerLine);
