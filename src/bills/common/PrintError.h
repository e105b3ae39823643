#pragma once
// A failure while a bank form is being drawn on the printer.
#include <QString>

#include <stdexcept>

class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};
