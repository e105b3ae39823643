#pragma once
// Holds a single-line box to its growth-only maximum length (see GrowthLimit.h).
// The box tells the validator the length of its present text before every
// change it makes itself, so that a text set by code is always accepted.
#include <QValidator>

class MaxLengthValidator : public QValidator {
    Q_OBJECT
public:
    explicit MaxLengthValidator(QObject* parent);

    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    int maxLength() const { return maxLength_; }
    void setCurrentLength(int length) { currentLength_ = length; }

    State validate(QString& input, int& position) const override;

private:
    int maxLength_ = 0;
    int currentLength_ = 0;
};
