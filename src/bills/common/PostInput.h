#pragma once
// The money-input control of the bank-form previews (PostInput_Money on the
// cheque): the amount in figures, one digit per box under the unit headings
// 亿 千 百 十 万 千 百 十 元 角 分, with "￥" in the box before the first digit.
// A click raises Click() (the position adjuster takes it as the request to
// adjust the amount in figures); a double-click raises Click() and then
// DblClick(), never a second Click().
#include <QString>
#include <QStringList>
#include <QWidget>

class PostInput : public QWidget {
    Q_OBJECT
public:
    explicit PostInput(QWidget* parent = nullptr);

    // The unit headings, left to right; one box each.
    static QString unitHeadings();
    static int boxCount();

    // The amount shown. A text is converted as the amount box gives it
    // ("12." gives 12); an empty or non-numeric text clears the boxes.
    void setAmount(double amount);
    void setAmount(const QString& text);
    void clear();
    double amount() const { return amount_; }
    bool hasAmount() const { return hasAmount_; }

    // What each box shows, left to right ("" for an empty box): for 1250.5
    // "", "", "", "", "￥", "1", "2", "5", "0", "5", "0"; an amount under one
    // shows a 0 in the 元 box. All empty without an amount, for a negative
    // amount and for one with more integer digits than the boxes hold.
    QStringList boxTexts() const;

    // Placement in twips inside the container (the preview picture).
    void setTwipsGeometry(double left, double top, double width, double height);
    double leftTwips() const { return leftTwips_; }
    double topTwips() const { return topTwips_; }
    double widthTwips() const { return widthTwips_; }
    double heightTwips() const { return heightTwips_; }

    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    double amount_ = 0;
    bool hasAmount_ = false;
    bool pressed_ = false;
    bool doublePress_ = false;
    double leftTwips_ = 0, topTwips_ = 0, widthTwips_ = 0, heightTwips_ = 0;
};
