#pragma once
// A clock that stands still until the test moves it.
#include "core/clock.h"

namespace vantrel::test {

class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0)))
        : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    qint64 awakeMs() const override { return m_awake; }
    // The clock moves as time passes with the computer awake; set back, it was set by hand.
    void set(const QDateTime& t);
    void setValue(double localValue);
    void advanceSecs(qint64 s) { set(m_now.addSecs(s)); }
    void advanceMSecs(qint64 ms) { set(m_now.addMSecs(ms)); }
    // The computer slept, or the clock was set forward, until then: no awake time passed.
    void sleepUntil(double localValue);

private:
    QDateTime m_now;
    qint64 m_awake = 0;
};

} // namespace vantrel::test

namespace vantrel {
using test::FakeClock;
}
