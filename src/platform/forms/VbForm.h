#pragma once
// The base of every window: a dialog sized and placed in twips whose controls
// are built from a table and found by name. Unload() and the close box both
// close it through closeEvent; Escape and Enter do nothing by themselves.
// Red lines given in twips can be drawn on the window's own surface, beneath
// its controls.
#include "platform/forms/ControlRow.h"

#include <QDialog>
#include <QLineF>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class VbForm : public QDialog {
    Q_OBJECT
public:
    explicit VbForm(QWidget* parent = nullptr);

    void setClientSizeTwips(double width, double height);
    // Room a layer of preview text (a TextOverlay) needs to draw every
    // glyph, in the window's coordinates: the client area grows right and
    // down from the size set above to hold it, and goes back as the room is
    // no longer needed. An empty rectangle needs none. It widens no further
    // than the available width of the window's screen, and a window widened
    // past the screen's right edge moves left to stay on the screen.
    void setTextRoom(const QRect& room);
    void setLeftTwips(double left);
    void setTopTwips(double top);
    double leftTwips() const;
    double topTwips() const;

    // Builds the controls in table order; a row's parent must be a Frame or
    // PictureBox built by an earlier row.
    void buildControls(const QList<ControlSpec>& table);

    // The control of that name and class, or nullptr.
    template <class T>
    T* control(const QString& name) const
    {
        T* found = findChild<T*>(name);
        if (!found)
            warnMissing(name);
        return found;
    }

    int showModal() { return exec(); }
    void Unload();

    void addLine(double x1, double y1, double x2, double y2);
    void clearLines();
    QList<QLineF> lines() const { return lines_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void warnMissing(const QString& name) const;
    void keepWideningOnScreen();

    QList<QLineF> lines_;
    QSize clientSize_;
    QRect textRoom_;
    double left_ = 0;
    double top_ = 0;
    QPoint placedAt_;
    bool hasPlacement_ = false;
};
