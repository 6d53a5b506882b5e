#pragma once
// Every "now" and "today" of the program comes from one clock, so tests can set the time.
#include <QDateTime>

namespace vantrel {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds the computer has been awake, from any start: it stands still while the
    // computer sleeps and never follows the wall clock when that is set. Beside now(), it tells
    // a sleep or a clock set forward from time that passed with the program at work.
    virtual qint64 awakeMs() const = 0;
    // Now as a local date-time value.
    double nowValue() const;
    double today() const;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 awakeMs() const override;
};

} // namespace vantrel
