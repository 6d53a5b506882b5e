#include "core/clock.h"

#include "core/datetime.h"

#include <QElapsedTimer>
#include <cmath>

namespace vantrel {

double Clock::nowValue() const {
    return dt::fromQDateTime(now());
}
double Clock::today() const {
    return std::floor(nowValue());
}

// Qt's monotonic clock is CLOCK_MONOTONIC on Linux, which does not count a suspend.
qint64 SystemClock::awakeMs() const {
    static QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since.elapsed();
}

} // namespace vantrel
