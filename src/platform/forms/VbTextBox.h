#pragma once
// A text box. Change is raised synchronously whenever the text changes, by
// typing or from code, also from inside a Change handler; setting the text it
// already has raises nothing. A multi-line box keeps CR LF in its text exactly
// and Enter types CR LF. The maximum length only stops growth. The box takes
// no dropped text and starts no drag of its selection (NoDragAndDrop.h).
//
// The box is a container around a line editor (single-line) or a text editor
// (multi-line); keys, input-method text and mouse events sent to the box itself
// reach that editor.
#include "platform/forms/VbControl.h"

#include <QList>
#include <QString>
#include <QTextLayout>
#include <QWidget>

class QLineEdit;
class MaxLengthValidator;
class MultiLineEdit;

class VbTextBox : public QWidget, public VbControl {
    Q_OBJECT
public:
    explicit VbTextBox(QWidget* parent, bool multiLine = false);
    ~VbTextBox() override;

    bool isMultiLine() const { return multi_ != nullptr; }

    QString text() const { return text_; }
    void setText(const QString& text);

    // 0 = none. Only stops growth; never shortens a text already there.
    void setMaxLength(int maxLength);
    int maxLength() const { return maxLength_; }

    // A null character shows the text in clear. Single-line boxes only.
    void setPasswordChar(QChar character);
    void setLocked(bool locked);
    bool isLocked() const;
    void setAlignment(Qt::Alignment alignment);
    void setBorder(bool border);

    void setFocusToBox();
    bool hasFocusInBox() const;

    // Sets a text that differs from the present one only in where its line
    // breaks (CR LF) lie; the cursor stays after the same characters, so
    // that typing goes on where it was.
    void setTextBreaks(const QString& text);

    // Multi-line boxes: the tops of two lines lie `twips` apart (0: the
    // font's own line spacing).
    void setLineStep(double twips);
    // A box whose text may need more room than its rectangle (a preview of
    // printed text). Its editor is then as large as the whole text needs
    // (the box has no frame, a multi-line box breaks its lines only where the
    // text does, CR LF), so the text never scrolls: the box shows from its
    // first line and first character, whatever put the text there and
    // wherever the cursor is, and what lies beyond its rectangle is left to
    // a TextOverlay (drawTextGlyphs). The box still takes clicks, focus and
    // keys only inside its rectangle, which stays as placed.
    void setTextOverflows(bool overflows);
    bool textOverflows() const { return textOverflows_; }

    // The text's glyphs, its selection highlighted as the box highlights it
    // and, while the box has the focus, its cursor.
    void drawTextGlyphs(QPainter& painter) const override;
    // The editor's rectangle: as large as the whole text needs when the text
    // overflows.
    QRectF textGlyphsBounds() const override;

    // The editor inside the box (a QLineEdit or a QPlainTextEdit).
    QWidget* editWidget() const;

signals:
    void Change();
    void Click();
    void DblClick();
    // What drawTextGlyphs draws may have changed: the text, its font or line
    // step, the cursor, the selection, the focus.
    void shownTextChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void onEditorTextChanged();
    QString editorText() const;
    QWidget* mouseTarget() const;
    bool forwardMouse(QEvent* event);
    void placeEditor();
    int lineTextWidth() const;
    QPointF lineTextOrigin(const QTextLine& line) const;
    QList<QTextLayout::FormatRange> lineSelection() const;

    QLineEdit* line_ = nullptr;
    MaxLengthValidator* validator_ = nullptr;
    MultiLineEdit* multi_ = nullptr;
    QString text_;
    int maxLength_ = 0;
    bool settingText_ = false;
    bool forwarding_ = false;
    bool textOverflows_ = false;
};
