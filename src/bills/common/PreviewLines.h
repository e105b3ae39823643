#pragma once
// The preview controls of a form showing the lines the paper gets: the
// controls the form names and the sources of the print path's text steps.
// Each keeps its rectangle and takes clicks, focus and keys only there; what
// its text needs beyond the rectangle (a second line, a long name) is drawn
// by the TextOverlay of its container, above every control, in the same
// glyphs at the same places, and it never breaks a line the paper does not
// break. Its own text shows from its first line and character.
//
// The controls of two-line fields (WrapTwoLines on the paper: the text split
// after the template's characters per line, the second line one step lower)
// besides
// - hold their text split at that place (CR LF after the count), whatever put
//   the text there: a pick, a look-up, typing in the box itself (the cursor
//   stays where the operator types) or a copy from the other copy;
// - show their second line the print's step below the first (the step in
//   1/30 inch becomes the same length on the screen).
// Without a template in use their text is left as it is; a template without
// a count shows them on one line, as it prints them.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

struct PrintPath;
class QWidget;
class TemplateEngine;
class VbForm;

class PreviewLines : public QObject {
public:
    // The counts and steps come from the engine's template in use.
    PreviewLines(VbForm& form, const QStringList& previews, const PrintPath& path,
                 const TemplateEngine& templates);

    // Splits and steps every two-line preview anew, after the template in use changed.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TwoLineField {
        QWidget* control = nullptr;
        QString perLineColumn;
        double lineStep = 0;        // in 1/30 inch, or:
        QString lineStepColumn;     // this column's number ...
        double lineStepFactor = 0;  // ... times this factor
    };
    void apply(const TwoLineField& field);
    std::optional<double> number(const QString& column) const;

    const TemplateEngine& templates_;
    QList<TwoLineField> twoLineFields_;
};
