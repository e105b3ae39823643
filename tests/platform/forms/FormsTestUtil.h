#pragma once
// Small helpers shared by the control tests.
#include <QApplication>
#include <QInputMethodEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Types text through the input method (QTest::keyClicks only takes Latin text).
inline void CommitText(QWidget* widget, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

inline void TurnWheel(QWidget* widget, int steps)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Records the named signals of controls in the order they are raised.
class EventLog {
public:
    template <class Sender, class Signal>
    void watch(Sender* sender, Signal signal, const QString& name)
    {
        QObject::connect(sender, signal, [this, name] { entries.append(name); });
    }
    QString joined() const { return entries.join(QLatin1Char(',')); }
    QStringList entries;
};
