#pragma once
// A label. It takes its clicks itself (they do not fall through to the window
// or picture box beneath it) and raises Click and DblClick. A CR LF in the
// caption shows as a line break; the caption is kept exactly.
#include "platform/forms/VbControl.h"

#include <QLabel>
#include <QString>

class VbLabel : public QLabel, public VbControl {
    Q_OBJECT
public:
    explicit VbLabel(QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // A transparent label shows what lies beneath it instead of its back colour.
    void setTransparent(bool transparent);
    void setBorder(bool border);

signals:
    void Click();
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString caption_;
};
