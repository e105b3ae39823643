#pragma once
// An image: a picture without border, drawn at its own size from the top-left
// corner, or stretched over the whole control. Takes its clicks itself.
#include "platform/forms/VbControl.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class VbImage : public QWidget, public VbControl {
    Q_OBJECT
public:
    explicit VbImage(QWidget* parent);

    // As VbPictureBox::setPicture.
    bool setPicture(const QString& path);
    void setPicture(const QPixmap& picture);
    bool hasPicture() const { return !picture_.isNull(); }
    QPixmap picture() const { return picture_; }
    void setStretch(bool stretch);

signals:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
};
