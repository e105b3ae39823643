#pragma once
// A text box. Change is raised synchronously whenever the text changes, by
// typing or from code, also from inside a Change handler; setting the text it
// already has raises nothing. A multi-line box keeps CR LF in its text exactly
// and Enter types CR LF. The maximum length only stops growth.
//
// The box is a container around a line editor (single-line) or a text editor
// (multi-line); keys, input-method text and mouse events sent to the box itself
// reach that editor.
#include "platform/forms/VbControl.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class MaxLengthValidator;
class MultiLineEdit;

class VbTextBox : public QWidget, public VbControl {
    Q_OBJECT
public:
    explicit VbTextBox(QWidget* parent, bool multiLine = false);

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
    // While the text needs more than the box's width (or, multi-line, its
    // height), the box (without a frame) reaches right and down over its
    // siblings, covering them, until every line shows whole; its rectangle
    // in twips stays as placed. A multi-line box then breaks its lines only
    // where the text does (CR LF).
    void setGrowsToText(bool grows);

    // The editor inside the box (a QLineEdit or a QPlainTextEdit).
    QWidget* editWidget() const;

signals:
    void Change();
    void Click();
    void DblClick();

protected:
    bool event(QEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void onEditorTextChanged();
    QString editorText() const;
    QWidget* mouseTarget() const;
    bool forwardMouse(QEvent* event);
    void fitToText();
    int shownLineWidth() const;

    QLineEdit* line_ = nullptr;
    MaxLengthValidator* validator_ = nullptr;
    MultiLineEdit* multi_ = nullptr;
    QString text_;
    int maxLength_ = 0;
    bool settingText_ = false;
    bool forwarding_ = false;
    bool growsToText_ = false;
};
