#include "notify/scheduler.h"

#include "base/logging.h"
#include "core/datetime.h"
#include "plans/doselog.h"
#include "plans/occurrences.h"
#include "plans/planstore.h"
#include "platform/osinfo.h"
#include "session/context.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
constexpr int kTrimAfterPlans = 500;
}

Scheduler::Scheduler(Context& ctx, ReminderRaiser& raiser, ReminderMemory* memory)
    : m_ctx(ctx), m_raiser(raiser), m_ownMemory(memory ? nullptr : std::make_unique<InMemoryReminders>()),
      m_memory(memory ? memory : m_ownMemory.get()) {}

bool Scheduler::listOutOfDate(double now) const {
    return now >= m_rebuiltAt + kRebuildEvery || std::abs(now - m_lastTick) > kClockJump;
}

void Scheduler::tick() {
    // The wall clock read once a tick. A sleep or a clock set forward: it went on further than the
    // computer was awake.
    const QDateTime wall = m_ctx.clock->now();
    const double now = dt::fromQDateTime(wall);
    const qint64 wallMs = wall.toMSecsSinceEpoch(), awakeMs = m_ctx.clock->awakeMs();
    if (m_started && m_lastSeen > 0 && (wallMs - m_lastWallMs) - (awakeMs - m_lastAwakeMs) > kClockJump * 86400000.0)
        m_away = true;
    m_lastSeen = now;
    m_lastWallMs = wallMs;
    m_lastAwakeMs = awakeMs;
    // While reminders are off nothing is raised; what falls due meanwhile comes once they are on.
    if (m_ctx.settings.DisableNotifs) return;
    if (m_ctx.NotifsLoaded) {
        const bool due =
            (m_list.NotifCount() > 0 && now > m_list[0].NotifTime) || (m_nextExtra > 0 && now >= m_nextExtra);
        if (!due && !listOutOfDate(now)) {
            // Nothing fell due before now: everything up to here is done.
            m_lastTick = now;
            m_memory->setDoneUntil(std::max(m_memory->doneUntil(), now));
            return;
        }
        m_ctx.NotifsLoaded = false;
    }
    rebuild();
    m_ctx.NotifsLoaded = true;
}

ReminderOccurrence Scheduler::occurrenceOf(const plans::Plan& plan, double eventTime, double due) const {
    ReminderOccurrence o;
    o.APPTID = plan.APPTID;
    o.due = due;
    o.eventTime = dt::roundToSecond(eventTime);
    o.PATIENTREF = plan.PATIENTREF;
    o.APPTTYPE = plan.APPTTYPE;
    o.personName = plan.personName;
    o.itemName = plan.itemName;
    o.itemFound = plan.itemFound;
    if (plan.dose()) o.amount = plan.amount;
    if (plan.dose()) o.MEDREF = plan.MEDREF;
    if (plan.reminder) o.reminder = *plan.reminder;
    const auto next = plans::firstOccurrenceFrom(plan, o.eventTime + dt::kSecond);
    o.nextEventTime = next ? next->start : 0;
    return o;
}

void Scheduler::rebuild() {
    const qsizetype plans = rebuildFromThePlans();
    // A rebuild over a large household reads every plan into memory and lets it go again: once
    // they are gone, the freed heap goes back to the system, so a program that runs all day does
    // not keep it.
    if (plans >= kTrimAfterPlans) platform::trimWorkingSet();
}

qsizetype Scheduler::rebuildFromThePlans() {
    const double now = m_ctx.clock->nowValue();
    const bool starting = !m_started;
    if (!m_started) {
        // Reminders due before the program started are not raised; a clock set back since the
        // last run never brings back what was raised then.
        m_memory->setDoneUntil(std::max(m_memory->doneUntil(), now));
        m_started = true;
    }
    ++m_rebuilds;
    const double doneUntil = m_memory->doneUntil();
    // A clock set back never brings back what was already raised.
    const double listFrom = std::max(now, doneUntil);
    struct Due {
        double at;
        int order;
        ReminderOccurrence occurrence;
        bool silent; // a plan without a reminder: its occurrence only goes into the log
    };
    QList<Due> due;
    NotifList list;
    QList<QPair<int, QString>> unusable;
    m_nextExtra = 0;
    const auto extraAt = [this](double at) {
        if (at > 0 && (m_nextExtra == 0 || at < m_nextExtra)) m_nextExtra = at;
    };
    // Every plan of every profile with its reminder row, in table order, so that of two
    // reminders at the same time the later plan is raised first.
    const QList<plans::Plan> all = plans::PlanStore(m_ctx.db).loadAll();
    // What came due while the program was not running is listed once, not raised.
    if (starting && m_log) catchUp(all, now);
    for (int order = 0; order < all.size(); ++order) {
        const plans::Plan& plan = all[order];
        if (const auto why = plans::unusableTimes(plan)) {
            // That plan gives nothing; the others go on. It is named once a run.
            if (!m_toldUnusable.contains(plan.APPTID)) unusable.append({plan.APPTID, *why});
            continue;
        }
        if (plan.reminder && plan.reminder->none()) {
            // No reminder: the occurrence has its row in the log at its own time.
            if (!m_log) continue;
            for (const plans::Occurrence& o : plans::occurrences(plan, doneUntil, now))
                due.append({o.start, order, occurrenceOf(plan, o.start, o.start), true});
            if (const auto next = plans::firstOccurrenceFrom(plan, listFrom)) extraAt(next->start);
            continue;
        }
        for (double at : plans::remindersBetween(plan, doneUntil, now))
            due.append(
                {at, order, occurrenceOf(plan, at + plan.reminder->NOTIFMIN * dt::kMinute, at), false});
        // A plan written inside its reminder's lead (at 1:58 a dose at 2:03, reminded a quarter
        // of an hour before): its reminder time passed before it existed, and it comes now. Only
        // a plan written within its lead can be one, so no other plan's occurrences are worked out.
        const double lead = plan.reminder->NOTIFMIN * dt::kMinute;
        if (lead > 0 && plan.CHANGEDAT > now - lead)
            if (const auto next = plans::firstOccurrenceFrom(plan, now)) {
                const double at = next->start - lead;
                if (at < doneUntil && plan.CHANGEDAT > at)
                    due.append({now, order, occurrenceOf(plan, next->start, at), false});
            }
        if (const auto at = plans::nextReminder(plan, listFrom)) list.AddNotif(plan.APPTID, *at);
    }
    for (const auto& [id, why] : unusable) {
        m_toldUnusable.insert(id);
        qCWarning(lcReminders) << "plan" << id << "gives no reminder:" << why;
    }
    if (!unusable.isEmpty()) m_raiser.plansUnusable(unusable);

    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.at != b.at ? a.at < b.at : a.order > b.order;
    });
    // After a sleep or a jump of the clock, what came due more than a few minutes ago is listed,
    // not raised: but the reminder the computer was woken for comes however late.
    const bool away = m_away && !starting;
    const auto wokenFor = [this](double at) { return m_wokeFor > 0 && std::abs(at - m_wokeFor) < dt::kSecond; };
    QList<ReminderOccurrence> missed;
    for (Due& d : due) {
        if (m_run.wasRaised(d.occurrence) || m_memory->wasRaised(d.occurrence)) continue;
        d.occurrence.raisedAt = now;
        if (away && !d.silent && d.at < now - kRaiseLateWithin && !wokenFor(d.at)) {
            missed << d.occurrence;
            continue;
        }
        remember(d.occurrence);
        if (!d.silent) raise(d.occurrence);
    }
    m_away = false;
    m_wokeFor = 0;
    if (!missed.isEmpty()) listMissed(missed, all, now);
    m_memory->setDoneUntil(std::max(doneUntil, now));
    m_run.setDoneUntil(std::max(doneUntil, now));
    if (m_log) followTheLog(all, now, extraAt);
    m_list = list;
    m_first = m_list.first();
    m_rebuiltAt = now;
    m_lastTick = now;
    qCDebug(lcReminders).noquote() << "rebuilt from" << all.size() << "plans:" << m_list.NotifCount()
                                   << "pending, first at"
                                   << (m_list.NotifCount() ? dt::formatDateTime(m_list.first())
                                                           : QStringLiteral("none"));
    return all.size();
}

// The occurrence is raised: remembered for the run, and in the log when there is one. A log that
// cannot be written (a full disk) never keeps a reminder from being raised.
void Scheduler::remember(ReminderOccurrence& o) {
    m_run.markRaised(o);
    try {
        m_memory->markRaised(o);
        if (m_log)
            if (const auto row = m_log->find(o.APPTID, o.eventTime)) o.LOGID = row->LOGID;
    } catch (const std::exception& e) {
        qCWarning(lcReminders) << "the raising of APPTID" << o.APPTID << "could not be logged:" << e.what();
    }
}

// Every occurrence that came due before the start and has no row in the log was never raised:
// it gets its "M" row, and those of the catch-up period with a reminder are listed, newest first.
// A plan is caught up from its last change only. Nothing is known before the log's first start.
void Scheduler::catchUp(const QList<plans::Plan>& all, double now) {
    if (m_ctx.db.createdTables().contains(QStringLiteral("doselog"))) return;
    QList<ReminderOccurrence> found;
    try {
        const auto logged = m_log->loggedFrom(now - kCatchUpDays);
        for (const plans::Plan& plan : all) {
            if (!plan.reminder || plans::unusableTimes(plan)) continue;
            const double from = std::max(now - kCatchUpDays, plan.CHANGEDAT);
            const bool silent = plan.reminder->none();
            const double before = silent ? 0 : plan.reminder->NOTIFMIN * dt::kMinute;
            QList<double> dues;
            if (silent)
                for (const plans::Occurrence& o : plans::occurrences(plan, from, now))
                    dues << o.start;
            else
                dues = plans::remindersBetween(plan, from, now);
            for (double due : dues) {
                ReminderOccurrence o = occurrenceOf(plan, due + before, due);
                if (logged.contains({o.APPTID, dt::roundToSecond(o.eventTime)})) continue;
                o.raisedAt = now;
                found << o;
            }
        }
    } catch (const std::exception& e) {
        qCWarning(lcReminders) << "what came due while the program was not running could not be read:"
                               << e.what();
    }
    listMissed(found, all, now);
}

// A reminder goes into the list when its plan reminds at all and it came due in the catch-up
// period; the older ones and those of plans without a reminder only get their rows.
bool Scheduler::listable(const ReminderOccurrence& o, double now) const {
    const int hours = std::clamp(m_ctx.settings.CatchUpHours, 0, Settings::kMostCatchUpHours);
    return !o.reminder.none() && o.due >= now - hours * dt::kHour;
}

void Scheduler::listMissed(QList<ReminderOccurrence> found, const QList<plans::Plan>& all, double now) {
    for (const ReminderOccurrence& o : found)
        m_run.markRaised(o);
    QList<ReminderOccurrence> missed;
    if (!m_log) {
        for (const ReminderOccurrence& o : found)
            if (listable(o, now)) missed << o;
    } else {
        try {
            // The rows and their mark as listed land together: every row that waits to be
            // listed, this run's and those of a run that ended before it could write the mark.
            const QList<plans::DoseLogRow> rows = m_log->missedForList(
                found, now, [&](const ReminderOccurrence& o) { return listable(o, now); });
            QHash<int, const plans::Plan*> byId;
            for (const plans::Plan& p : all)
                byId.insert(p.APPTID, &p);
            for (const plans::DoseLogRow& row : rows) {
                const plans::Plan* plan = byId.value(row.APPTID);
                if ((row.STATE != plans::Answer::Missed && row.STATE != plans::Answer::Raised) || !plan ||
                    !plan->reminder)
                    continue;
                ReminderOccurrence o = occurrenceOf(
                    *plan, row.EVENTTIME, row.EVENTTIME - plan->reminder->NOTIFMIN * dt::kMinute);
                o.LOGID = row.LOGID;
                o.raisedAt = row.RAISEDAT;
                missed << o;
            }
        } catch (const std::exception& e) {
            qCWarning(lcReminders) << "what came due unseen could not be logged:" << e.what();
            for (const ReminderOccurrence& o : found)
                if (listable(o, now)) missed << o;
        }
    }
    if (missed.isEmpty()) return;
    std::stable_sort(missed.begin(), missed.end(), [](const ReminderOccurrence& a, const ReminderOccurrence& b) {
        return a.due != b.due ? a.due > b.due : a.eventTime > b.eventTime;
    });
    for (const ReminderOccurrence& o : missed)
        qCDebug(lcReminders).noquote() << QStringLiteral("missed APPTID %1 due %2")
                                              .arg(o.APPTID)
                                              .arg(dt::formatDateTime(dt::roundToSecond(o.due)));
    m_raiser.showMissed(missed);
}

// What the log asks of the ticks: occurrences not answered in time become "M", a snoozed one
// comes back when its snooze is over, and a dose not answered is reminded again when asked.
void Scheduler::followTheLog(const QList<plans::Plan>& all, double now,
                             const std::function<void(double)>& extraAt) {
    QHash<int, const plans::Plan*> byId;
    for (const plans::Plan& p : all)
        byId.insert(p.APPTID, &p);
    try {
        double nextCheck = 0;
        m_log->markUnconfirmed(all, now, &nextCheck);
        extraAt(nextCheck);
        for (const plans::DoseLogRow& row : m_log->inState(plans::Answer::Snoozed)) {
            const plans::Plan* plan = byId.value(row.APPTID);
            if (!plan || !plan->reminder) continue;
            if (row.SNOOZEUNTIL > now) {
                extraAt(row.SNOOZEUNTIL);
                continue;
            }
            ReminderOccurrence o =
                occurrenceOf(*plan, row.EVENTTIME, row.EVENTTIME - plan->reminder->NOTIFMIN * dt::kMinute);
            o.LOGID = row.LOGID;
            o.raisedAt = now;
            m_log->raiseAgain(row.LOGID, now);
            m_repeats.erase(row.LOGID);
            qCDebug(lcReminders) << "snooze over for APPTID" << o.APPTID;
            m_raiser.showPopup(o);
        }
        if (!m_ctx.settings.RemindAgain) return;
        // Counted in whole milliseconds, as the ticks compare moments: a tick on a repeat's very
        // minute counts that repeat once, never a second time a moment later.
        const qint64 every = std::max(1, m_ctx.settings.RemindAgainMinutes) * qint64(60000);
        const int most = std::max(0, m_ctx.settings.RemindAgainTimes);
        const auto repeatsBy = [&](const plans::DoseLogRow& row) {
            const qint64 elapsed = std::llround((now - row.RAISEDAT) * 86400000.0);
            return static_cast<int>(std::clamp<qint64>(elapsed / every, 0, most));
        };
        const auto repeatAt = [&](const plans::DoseLogRow& row, int n) {
            return row.RAISEDAT + static_cast<double>(n * every) / 86400000.0;
        };
        for (const plans::DoseLogRow& row : m_log->inState(plans::Answer::Raised)) {
            const plans::Plan* plan = byId.value(row.APPTID);
            if (!plan || !plan->dose() || !plan->reminder || !plan->reminder->popup()) continue;
            // Repeats that fell due while the program was not running count as done.
            int& done = m_repeats.try_emplace(row.LOGID, repeatsBy(row)).first->second;
            if (done >= most) continue;
            const int by = repeatsBy(row);
            if (by <= done) {
                extraAt(repeatAt(row, done + 1));
                continue;
            }
            done = by;
            ReminderOccurrence o =
                occurrenceOf(*plan, row.EVENTTIME, row.EVENTTIME - plan->reminder->NOTIFMIN * dt::kMinute);
            o.LOGID = row.LOGID;
            o.raisedAt = now;
            qCDebug(lcReminders) << "reminded again of APPTID" << o.APPTID << "time" << done << "of" << most;
            m_raiser.showPopup(o);
            if (done < most) extraAt(repeatAt(row, done + 1));
        }
    } catch (const std::exception& e) {
        qCWarning(lcReminders) << "the dose log could not be followed:" << e.what();
    }
}

void Scheduler::snoozed(double until) {
    if (m_nextExtra == 0 || until < m_nextExtra) m_nextExtra = until;
}

void Scheduler::raise(const ReminderOccurrence& o) {
    const double now = m_ctx.clock->nowValue();
    qCDebug(lcReminders).noquote() << QStringLiteral("raised APPTID %1 due %2 at %3, %4 s late")
                                          .arg(o.APPTID)
                                          .arg(dt::formatDateTime(dt::roundToSecond(o.due)),
                                               dt::formatDateTime(dt::roundToSecond(now)))
                                          .arg(std::llround((now - o.due) * 86400.0));
    if (o.reminder.popup()) m_raiser.showPopup(o);
    if (o.reminder.mail()) m_raiser.SendRMail(o);
}

} // namespace vantrel
