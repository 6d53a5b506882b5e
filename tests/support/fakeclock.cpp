/*
 * Moving the clock forward adds the gap to awake time, setting it back adds nothing, and
 * sleepUntil moves it without adding any.
 */
#include "support/fakeclock.h"

#include "core/datetime.h"

namespace vantrel::test {

void FakeClock::set(const QDateTime& t) {
    m_awake += std::max<qint64>(0, m_now.msecsTo(t));
    m_now = t;
}

void FakeClock::setValue(double localValue) {
    set(dt::toQDateTime(localValue));
}

void FakeClock::sleepUntil(double localValue) {
    m_now = dt::toQDateTime(localValue);
}

} // namespace vantrel::test
