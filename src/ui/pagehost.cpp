/*
 * Forwards a page's requests to the hooks its window set, skipping any hook, or the data store,
 * that is not there yet.
 */
#include "ui/pagehost.h"

namespace vantrel {

void PageHost::calendarChanged() const {
    if (populateCalendar) populateCalendar();
}

void PageHost::tell(const QString& text) const {
    if (tellWithoutWaiting) tellWithoutWaiting(text);
}

void PageHost::followPlans() const {
    if (cursors) c().tbplanlist2.reopen();
    calendarChanged();
    ctx.NotifsLoaded = false;
}

} // namespace vantrel
