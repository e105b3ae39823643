#pragma once
// A picture box: a background picture drawn from its top-left corner, child
// controls placed in twips, and red line segments (guide lines) given in twips
// and drawn over the picture. Takes its clicks itself.
#include "platform/forms/VbControl.h"

#include <QLineF>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class VbPictureBox : public QWidget, public VbControl {
    Q_OBJECT
public:
    explicit VbPictureBox(QWidget* parent);

    // A missing or unreadable file keeps the previous picture and returns
    // false; the file name may differ from the file on disk in letter case.
    bool setPicture(const QString& path);
    void setPicture(const QPixmap& picture);
    bool hasPicture() const { return !picture_.isNull(); }
    QPixmap picture() const { return picture_; }

    void addLine(double x1, double y1, double x2, double y2);
    void clearLines();
    QList<QLineF> lines() const { return lines_; }
    // The width in pixels the lines are drawn with (1 unless set).
    void setDrawWidth(int pixels);
    int drawWidth() const { return drawWidth_; }

    void setBorder(bool border);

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
    QList<QLineF> lines_;
    int drawWidth_ = 1;
    bool border_ = false;
};
