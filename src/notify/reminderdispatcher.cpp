/*
 * Routes raised reminders to windows, desktop notifications or both, and writes the answers.
 * ReminderMailer turns a reminder or a caregiver message into a MailSender job and shows send
 * failures as warnings. attach() must run before tick(), because it creates the log and the
 * scheduler. During tick() the scheduler raises occurrences through showPopup. Doses are held in
 * m_batch until the tick ends, then grouped by person and minute. A notification waits in
 * m_pending or m_pendingGroups, keyed by a serial, until the server returns its id, and then moves
 * to m_notified or m_notifiedGroups. answer() and snooze() write to the household or the log and
 * close every window and notification for that occurrence.
 */
#include "notify/reminderdispatcher.h"

#include "data/profiles.h"
#include "base/errors.h"
#include "base/logging.h"
#include "core/datetime.h"
#include "core/shared.h"
#include "notify/activenotif.h"
#include "notify/caregiver.h"
#include "notify/dosegroup.h"
#include "notify/missedreminders.h"
#include "plans/doselog.h"
#include "plans/household.h"
#include "plans/pills.h"
#include "plans/planstore.h"
#include "platform/notifications.h"
#include "session/context.h"
#include "ui/texts.h"
#include "ui/messages.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QSqlQuery>

namespace vantrel {

ReminderMailer::ReminderMailer(Context& ctx, QWidget* window) : m_ctx(ctx), m_window(window) {
    // MailSender emits `failed` from the worker's job by posting back to its own thread, so the
    // box is shown on the UI side.
    connect(&m_sender, &MailSender::failed, this, &ReminderMailer::tell);
}

void ReminderMailer::sendReminder(const ReminderOccurrence& occurrence) {
    // An empty job means the reminder was refused up front and `tell` has already shown why. Only
    // real jobs are queued.
    if (auto job = mailJobFor(m_ctx, occurrence, [this](const QString& m) { tell(m); })) m_sender.queue(job);
}

void ReminderMailer::sendCaregiver(const CaregiverMail& mail) {
    if (auto job = caregiverJobFor(m_ctx, mail, [this](const QString& m) { tell(m); })) m_sender.queue(job);
}

void ReminderMailer::tell(const QString& message) {
    Messages::warningWithoutWaiting(m_window, message);
}

ReminderDispatcher::ReminderDispatcher(Context& ctx, QWidget* window)
    : QObject(nullptr), m_ctx(ctx), m_window(window), m_mail(std::make_unique<ReminderMailer>(ctx, window)),
      m_notifier(platform::makeDesktopNotifications(this)) {
    connect(m_notifier, &platform::DesktopNotifications::actionInvoked, this,
            &ReminderDispatcher::notificationAction);
    connect(m_notifier, &platform::DesktopNotifications::closed, this, &ReminderDispatcher::notificationClosed);
}

ReminderDispatcher::~ReminderDispatcher() {
    // QPointer entries of windows already deleted hold nullptr, and deleting that is a no-op.
    for (const auto& w : m_reminders)
        delete w.data();
    for (const auto& g : m_groups)
        delete g.data();
    // A notification left behind could no longer be answered.
    for (quint32 id : m_notified.keys() + m_notifiedGroups.keys())
        m_notifier->close(id);
}

void ReminderDispatcher::attach() {
    // The log and memory are created first, because the scheduler is given pointers to both.
    m_log = std::make_unique<plans::DoseLog>(m_ctx.db);
    m_memory = std::make_unique<plans::DoseLogMemory>(m_ctx.db);
    m_scheduler = std::make_unique<Scheduler>(m_ctx, *this, m_memory.get());
    m_scheduler->setDoseLog(m_log.get());
    m_caregiversSince = m_ctx.clock->nowValue();
    // Zero makes the first tellCaregivers call look at once instead of waiting 30 seconds.
    m_caregiversLooked = 0;
}

void ReminderDispatcher::tellCaregivers() {
    const double now = m_ctx.clock->nowValue();
    // The check runs at most every 30 seconds. For example, looked at 10:00:00, a tick at 10:00:20
    // returns and one at 10:00:31 looks. A clock set back below the last look fails the first test
    // and looks at once.
    if (now >= m_caregiversLooked && now < m_caregiversLooked + 30 * dt::kSecond) return;
    m_caregiversLooked = now;
    for (const CaregiverMail& mail : caregiverMailsDue(m_ctx.db, now, m_caregiversSince)) {
        qCDebug(lcReminders) << "telling the caregiver of PATIENTREF" << mail.patientRef;
        if (m_mail) m_mail->sendCaregiver(mail);
    }
}

void ReminderDispatcher::tick() {
    m_batching = true;
    // The guard delivers the batch even when the tick throws, so doses raised before the failure
    // are still shown.
    const auto deliverRaised = qScopeGuard([this] {
        m_batching = false;
        deliverBatch();
    });
    try {
        m_scheduler->tick();
        tellCaregivers();
        // A successful tick re-arms the error box, so a later, new failure is shown again.
        m_tickErrorShown = false;
        m_ticked = true;
    } catch (const std::exception& e) {
        // One failing tick must not end the reminders: the next one rebuilds the list, and the
        // same error is not shown again every second.
        m_ctx.NotifsLoaded = false;
        if (!m_tickErrorShown) {
            m_tickErrorShown = true;
            // The tick goes on; reminder windows stay above the box.
            if (QMessageBox* box = Messages::errorWithoutWaiting(m_window, errorText(e))) {
                box->setObjectName(QStringLiteral("tickError"));
                // Open reminder windows are raised above the new box so they stay in view.
                for (TfrmActiveNotif* w : openReminders())
                    w->raise();
            }
        }
    }
}

void ReminderDispatcher::showPopup(const ReminderOccurrence& raised) {
    ReminderOccurrence o = raised;
    // The person is named only when there is more than one profile.
    o.showPerson = profileCount() > 1;
    if (o.dose()) o.lowOnPills = refillWarning(o);
    // The window, a desktop notification or both, as the settings ask; without a notification
    // the window is always shown, so no choice can lose a reminder. The server is never waited
    // for: the window comes at once, or, for a notification alone, once the server has failed.
    if (m_batching && o.dose()) {
        m_batch << o;
        return;
    }
    deliver(o);
}

void ReminderDispatcher::deliver(const ReminderOccurrence& o) {
    // An out-of-range setting is clamped into 0 to 2 instead of being refused.
    const int as = std::clamp(m_ctx.settings.ShowRemindersAs, 0, 2);
    const bool notifying = as != kShowAsWindow && m_notifier->available();
    // With notification only, the window is opened later by the notify callback, and only if the
    // server shows nothing.
    if (notifying) notifyDesktop(o, as == kShowAsNotification);
    if (!notifying || as == kShowAsBoth) openWindow(o);
}

// Windows, groups and shown notifications are all checked. Notifications still pending are not.
bool ReminderDispatcher::isOpen(const ReminderOccurrence& o) const {
    for (TfrmActiveNotif* w : openReminders())
        if (sameOccurrence(w->occurrence(), o)) return true;
    for (TfrmDoseGroup* g : openGroups())
        if (g->holds(o)) return true;
    for (const auto& list : m_notifiedGroups)
        for (const ReminderOccurrence& d : list)
            if (sameOccurrence(d, o)) return true;
    for (const ReminderOccurrence& d : m_notified)
        if (sameOccurrence(d, o)) return true;
    return false;
}

void ReminderDispatcher::deliverBatch() {
    // The batch is emptied before delivery, so anything raised while delivering cannot be lost in
    // it or delivered twice.
    const QList<ReminderOccurrence> batch = std::exchange(m_batch, {});
    // By person and the minute they fell due; one already shown (reminded again) goes alone.
    QList<QList<ReminderOccurrence>> groups;
    for (const ReminderOccurrence& o : batch) {
        // A dose already on screen is re-raised where it is, not regrouped.
        if (isOpen(o)) {
            deliver(o);
            continue;
        }
        // A group is matched on its first dose. For example, three doses for one person at 9:20
        // and one for another person at 9:20 form two groups.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const QList<ReminderOccurrence>& g) {
            return g.first().PATIENTREF == o.PATIENTREF && minuteOf(g.first()) == minuteOf(o);
        });
        if (it == groups.end())
            groups.append({o});
        else
            it->append(o);
    }
    for (QList<ReminderOccurrence> g : groups) {
        // Doses still open in windows of the same minute are pulled in before the new ones. A
        // group that ends up with one dose goes to a single window.
        g = takeWindowsOfMinute(g.first()) + g;
        if (g.size() == 1)
            deliver(g.first());
        else
            deliverGroup(g);
    }
}

// Doses of one minute need not come in one tick (an imported or synced time may say 9:20:30): a
// window already open for a dose of that person and minute is closed, and its doses still open
// come back to join the new ones in one window.
QList<ReminderOccurrence> ReminderDispatcher::takeWindowsOfMinute(const ReminderOccurrence& o) {
    QList<ReminderOccurrence> open;
    const auto sameMinute = [&o](const ReminderOccurrence& a) {
        return a.dose() && a.PATIENTREF == o.PATIENTREF && minuteOf(a) == minuteOf(o);
    };
    for (TfrmActiveNotif* w : openReminders())
        if (sameMinute(w->occurrence())) {
            open << w->occurrence();
            w->close();
        }
    for (TfrmDoseGroup* g : openGroups())
        if (!g->doses().isEmpty() && sameMinute(g->doses().first())) {
            open << g->doses();
            g->close();
        }
    return open;
}

qint64 ReminderDispatcher::minuteOf(const ReminderOccurrence& o) {
    // Times count in days, so multiplying by 1440 gives minutes. For example, a due time of 0.5
    // gives minute 720. The 1e-6 keeps a whole minute stored as 719.9999999 from falling to 719.
    return std::llround(std::floor(dt::roundToSecond(o.due) * 1440.0 + 1e-6));
}

void ReminderDispatcher::deliverGroup(QList<ReminderOccurrence> doses) {
    // By medicine, as a person looks for one.
    std::stable_sort(doses.begin(), doses.end(), [](const ReminderOccurrence& a, const ReminderOccurrence& b) {
        return a.itemName.compare(b.itemName, Qt::CaseInsensitive) < 0;
    });
    qCDebug(lcReminders) << doses.size() << "doses together for PATIENTREF" << doses.first().PATIENTREF;
    const int as = std::clamp(m_ctx.settings.ShowRemindersAs, 0, 2);
    const bool notifying = as != kShowAsWindow && m_notifier->available();
    if (notifying) notifyGroup(doses, as == kShowAsNotification);
    if (!notifying || as == kShowAsBoth) openGroup(doses);
}

void ReminderDispatcher::openGroup(const QList<ReminderOccurrence>& doses) {
    // Groups that have been deleted leave null pointers, and these are dropped before adding the
    // new one.
    m_groups.removeAll(nullptr);
    // The count of windows and groups already open is passed to the new group.
    auto* g = TfrmDoseGroup::open(m_ctx, doses, static_cast<int>(openReminders().size() + openGroups().size()));
    connect(g, &TfrmDoseGroup::answered, this, &ReminderDispatcher::answer);
    connect(g, &TfrmDoseGroup::snoozed, this, &ReminderDispatcher::snooze);
    m_groups.append(g);
}

// Only visible groups count as open. A hidden group that is still alive is left out.
QList<TfrmDoseGroup*> ReminderDispatcher::openGroups() const {
    QList<TfrmDoseGroup*> out;
    for (const auto& g : m_groups)
        if (g && g->isVisible()) out << g.data();
    return out;
}

void ReminderDispatcher::openWindow(const ReminderOccurrence& o) {
    // Deleted windows are pruned first, as in openGroup.
    m_reminders.removeAll(nullptr);
    // The same occurrence again (reminded again, back from a snooze): its window, if it is open.
    for (TfrmActiveNotif* w : openReminders())
        if (sameOccurrence(w->occurrence(), o)) {
            w->raiseAgain();
            return;
        }
    for (TfrmDoseGroup* g : openGroups())
        if (g->holds(o)) {
            g->raiseAgain();
            return;
        }
    // The count passed here covers single windows only, not groups.
    auto* w = TfrmActiveNotif::open(m_ctx, o, static_cast<int>(openReminders().size()));
    connect(w, &TfrmActiveNotif::answered, this, &ReminderDispatcher::answer);
    connect(w, &TfrmActiveNotif::snoozed, this, &ReminderDispatcher::snooze);
    m_reminders.append(w);
}

void ReminderDispatcher::showMissed(const QList<ReminderOccurrence>& missed) {
    // The new occurrences come first, and the unanswered ones from the open list follow, without
    // repeats.
    QList<ReminderOccurrence> shown = missed;
    // A list still open keeps what was not answered in it, below the newer ones.
    if (m_missedWindow) {
        for (const ReminderOccurrence& o : m_missedWindow->unanswered())
            if (std::none_of(shown.begin(), shown.end(), [&](const ReminderOccurrence& n) { return sameOccurrence(n, o); }))
                shown << o;
        m_missedWindow->close();
    }
    const bool several = profileCount() > 1;
    for (ReminderOccurrence& o : shown)
        o.showPerson = several;
    // A previously successful tick means the program was already running, so the missed reminders
    // came due during sleep.
    m_missedWindow = new TfrmMissedReminders(shown, m_ctx.clock->nowValue(), m_ticked);
    connect(m_missedWindow, &TfrmMissedReminders::answered, this, [this](int logId, plans::Answer state, double at) {
        // An answer that fails to save is reported by runOrSay, and logChanged is still emitted.
        runOrSay([&] { m_household ? m_household->setAnswer(logId, state, at) : m_log->setAnswer(logId, state, at); });
        qCDebug(lcReminders) << "missed log row" << logId << "answered" << plans::letter(state);
        emit logChanged();
    });
    m_missedWindow->show();
    m_missedWindow->raise();
    emit missedAtStart(static_cast<int>(shown.size()));
}

TfrmMissedReminders* ReminderDispatcher::missedWindow() const {
    return m_missedWindow.data();
}

bool ReminderDispatcher::sameOccurrence(const ReminderOccurrence& a, const ReminderOccurrence& b) {
    // Times are compared to the second, so float noise in eventTime does not split one occurrence
    // into two.
    return a.APPTID == b.APPTID && dt::roundToSecond(a.eventTime) == dt::roundToSecond(b.eventTime);
}

int ReminderDispatcher::profileCount() const {
    return data::profileCount(m_ctx.db);
}

// The row of the occurrence in the log: the one it was raised with, or found (or made) now.
int ReminderDispatcher::logRowOf(const ReminderOccurrence& o) {
    // A LOGID below zero means the occurrence was never written. raise() gives it a row now.
    if (o.LOGID >= 0) return o.LOGID;
    return m_log->raise(o, m_ctx.clock->nowValue()).LOGID;
}

void ReminderDispatcher::answer(const ReminderOccurrence& o, plans::Answer state) {
    runOrSay([&] {
        const int row = logRowOf(o);
        const double now = m_ctx.clock->nowValue();
        // `written` is false when the row had been answered before. The windows close either way.
        const bool written = m_household ? m_household->answer(row, state, now) : m_log->answer(row, state, now);
        qCDebug(lcReminders) << "APPTID" << o.APPTID << "answered" << plans::letter(state)
                             << (written ? "" : "(answered before)");
        closeWindowsOf(o);
        // The refill check runs only for a dose newly marked taken.
        if (written && state == plans::Answer::Taken && o.dose()) refillWarning(o);
    });
    emit logChanged();
}

void ReminderDispatcher::snooze(const ReminderOccurrence& o, double until) {
    runOrSay([&] {
        const int row = logRowOf(o);
        if (m_household)
            m_household->snooze(row, until, m_ctx.clock->nowValue());
        else
            m_log->snooze(row, until, m_ctx.clock->nowValue());
        qCDebug(lcReminders).noquote()
            << "APPTID" << o.APPTID << "snoozed until" << dt::formatDateTime(until);
        closeWindowsOf(o);
        // The scheduler is told the snooze end so it can wake then.
        if (m_scheduler) m_scheduler->snoozed(until);
    });
    emit logChanged();
}

// An answer that cannot be written (a full disk) is said; the window it came from is gone, and
// the reminder stays raised.
void ReminderDispatcher::runOrSay(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Messages::errorWithoutWaiting(m_window, errorText(e));
    }
}

void ReminderDispatcher::closeWindowsOf(const ReminderOccurrence& o) {
    for (TfrmActiveNotif* w : openReminders())
        if (sameOccurrence(w->occurrence(), o)) w->close();
    for (TfrmDoseGroup* g : openGroups())
        if (g->holds(o)) g->remove(o);
    closeNotificationsOf(o);
}

// Collects every occurrence on screen or waiting for the server, then closes those the log says
// were taken or skipped on another device. It returns one line for each such occurrence for the
// caller to show.
QStringList ReminderDispatcher::closeAnsweredElsewhere() {
    QList<ReminderOccurrence> open;
    for (TfrmActiveNotif* w : openReminders())
        open << w->occurrence();
    for (TfrmDoseGroup* g : openGroups())
        open << g->doses();
    for (const auto& list : m_notifiedGroups)
        open << list;
    for (const auto& list : m_pendingGroups)
        open << list;
    open << m_notified.values() << m_pending.values();
    QStringList lines;
    QSet<QPair<int, double>> seen;
    for (const ReminderOccurrence& o : open) {
        // Duplicates are dropped by exact APPTID and eventTime. A dose in both a window and a
        // notification is reported once.
        if (seen.contains({o.APPTID, o.eventTime})) continue;
        seen.insert({o.APPTID, o.eventTime});
        const auto row = m_log->find(o.APPTID, o.eventTime);
        if (!row || !row->elsewhere || (row->STATE != plans::Answer::Taken && row->STATE != plans::Answer::Skipped)) continue;
        closeWindowsOf(o);
        const QLocale c = QLocale::c();
        // Times are formatted in the C locale, so AM and PM do not follow the user's language.
        const QString due = c.toString(dt::toQDateTime(o.eventTime).time(), QStringLiteral("h:mm AP"));
        const QString at = c.toString(dt::toQDateTime(row->ACTEDAT).time(), QStringLiteral("h:mm AP"));
        lines << (row->STATE == plans::Answer::Taken
                      ? tr("%1 %2: taken at %3, from another device").arg(o.itemName, due, at)
                      : tr("%1 %2: skipped, from another device").arg(o.itemName, due));
    }
    return lines;
}

void ReminderDispatcher::dismissAll() {
    for (TfrmActiveNotif* w : openReminders())
        w->close();
    for (TfrmDoseGroup* g : openGroups())
        g->close();
    for (quint32 id : m_notified.keys() + m_notifiedGroups.keys())
        m_notifier->close(id);
    // Clearing the pending maps makes any server answer that arrives later close its own
    // notification.
    m_notified.clear();
    m_pending.clear();
    m_notifiedGroups.clear();
    m_pendingGroups.clear();
}

// One notification for the doses due together, as the window says them: a line for each, and
// "Take All" and a snooze for all of them where the server shows actions.
void ReminderDispatcher::notifyGroup(const QList<ReminderOccurrence>& doses, bool windowIfNotShown) {
    platform::DesktopNotification n;
    n.appName = QString::fromLatin1(kAppTitle);
    n.iconName = QStringLiteral("vantrel-planner");
    n.desktopEntry = QStringLiteral("vantrel-planner");
    n.summary = TfrmDoseGroup::headline(doses);
    QStringList body;
    for (const ReminderOccurrence& o : doses)
        body << TfrmDoseGroup::doseLine(o);
    n.body = body.join(QLatin1Char('\n'));
    n.critical = true;
    n.actions = {{QStringLiteral("takeall"), tr("Take All")}};
    if (std::all_of(doses.begin(), doses.end(), [this](const ReminderOccurrence& o) { return snoozeAllowed(o); }))
        n.actions.append({QStringLiteral("snooze"), tr("Snooze 10 min")});
    // The serial keys the wait, because the id is unknown until the server replies. An id of 0
    // means nothing was shown.
    const quint64 serial = ++m_lastSerial;
    m_pendingGroups.insert(serial, doses);
    m_notifier->notify(n, [this, serial, windowIfNotShown](quint32 id) {
        // The group was answered or cut down while waiting. A late notification is closed at once.
        if (!m_pendingGroups.contains(serial)) {
            if (id) m_notifier->close(id);
            return;
        }
        const QList<ReminderOccurrence> doses = m_pendingGroups.take(serial);
        if (!id) {
            // A window stands in only when one was asked for. For a re-sent remainder it is not,
            // since the window already exists.
            if (windowIfNotShown) openGroup(doses);
            return;
        }
        m_notifiedGroups.insert(id, doses);
    });
}

bool ReminderDispatcher::snoozeAllowed(const ReminderOccurrence& o) const {
    return o.snoozeRoom(m_ctx.clock->nowValue());
}

// The notification says what the window says: its first line, then whom it is for, the time
// and the reminder's text, as plain text. A dose can be taken, skipped or snoozed from it, an
// appointment snoozed, where the server shows actions.
void ReminderDispatcher::notifyDesktop(const ReminderOccurrence& o, bool windowIfNotShown) {
    // An earlier notification for the same occurrence goes first, so a repeated reminder replaces
    // it instead of stacking.
    closeNotificationsOf(o);
    platform::DesktopNotification n;
    n.appName = QString::fromLatin1(kAppTitle);
    n.iconName = QStringLiteral("vantrel-planner");
    n.desktopEntry = QStringLiteral("vantrel-planner");
    n.summary = reminderHeadline(o);
    QStringList body;
    if (!o.personName.isEmpty()) body << tr("For: %1").arg(displayText(o.personName, kShortDisplay));
    const double at = dt::roundToSecond(o.eventTime);
    // A time of exactly midnight shows the date alone.
    body << tr("At %1").arg(dt::timeOf(at) == 0.0 ? dt::shownDate(at)
                                                  : dt::shownDate(at) + QLatin1Char(' ') +
                                                        dt::shownTime(at, QStringLiteral("hh:mm:ss AP")));
    if (o.dose() && o.amount.said()) body << tr("Dose: %1").arg(displayText(o.amount.text(), kShortDisplay));
    if (!o.reminder.NOTIFTEXT.isEmpty()) body << displayText(o.reminder.NOTIFTEXT, kLongDisplay);
    if (o.lowOnPills) body << refillText(o.itemName, displayText(o.personName, kShortDisplay), *o.lowOnPills);
    n.body = body.join(QLatin1Char('\n'));
    // Only doses are marked critical. Appointments are not.
    n.critical = o.dose();
    if (o.dose()) n.actions = {{QStringLiteral("taken"), tr("Taken")}, {QStringLiteral("skip"), tr("Skip")}};
    if (snoozeAllowed(o)) n.actions.append({QStringLiteral("snooze"), tr("Snooze 10 min")});
    const quint64 serial = ++m_lastSerial;
    m_pending.insert(serial, o);
    m_notifier->notify(n, [this, serial, windowIfNotShown](quint32 id) {
        // Answered, dismissed or sent again while the server took its time: this one is done.
        if (!m_pending.contains(serial)) {
            if (id) m_notifier->close(id);
            return;
        }
        const ReminderOccurrence o = m_pending.take(serial);
        if (!id) {
            qCDebug(lcReminders) << "no desktop notification for APPTID" << o.APPTID;
            if (windowIfNotShown) openWindow(o);
            return;
        }
        m_notified.insert(id, o);
    });
}

void ReminderDispatcher::closeNotificationsOf(const ReminderOccurrence& o) {
    // A dose of a notification for several: the notification says the others anew.
    const auto without = [&](QList<ReminderOccurrence> list) {
        list.removeIf([&](const ReminderOccurrence& d) { return sameOccurrence(d, o); });
        return list;
    };
    for (auto it = m_pendingGroups.begin(); it != m_pendingGroups.end();) {
        // Pending groups have nothing on screen yet, so they are trimmed in place and removed once
        // empty.
        it.value() = without(it.value());
        it = it.value().isEmpty() ? m_pendingGroups.erase(it) : std::next(it);
    }
    QList<QList<ReminderOccurrence>> again;
    for (auto it = m_notifiedGroups.begin(); it != m_notifiedGroups.end();) {
        const QList<ReminderOccurrence> rest = without(it.value());
        if (rest.size() == it.value().size()) {
            ++it;
            continue;
        }
        // A shown group holding the dose is closed and re-sent with the rest. For example, three
        // doses with one answered become a new group of two, and two with one answered become a
        // single notification.
        m_notifier->close(it.key());
        it = m_notifiedGroups.erase(it);
        if (!rest.isEmpty()) again << rest;
    }
    for (const QList<ReminderOccurrence>& rest : again)
        if (rest.size() == 1)
            notifyDesktop(rest.first(), false);
        else
            notifyGroup(rest, false);
    for (auto it = m_pending.begin(); it != m_pending.end();)
        it = sameOccurrence(it.value(), o) ? m_pending.erase(it) : std::next(it);
    for (auto it = m_notified.begin(); it != m_notified.end();) {
        if (sameOccurrence(it.value(), o)) {
            m_notifier->close(it.key());
            it = m_notified.erase(it);
        } else {
            ++it;
        }
    }
}

// An action on one of our notifications answers as the window's button does.
void ReminderDispatcher::notificationAction(quint32 id, const QString& key) {
    if (m_notifiedGroups.contains(id)) {
        // The group is removed from the map before answering. That way closeNotificationsOf cannot
        // find it, and does not re-send the shrinking remainder after each dose.
        const QList<ReminderOccurrence> doses = m_notifiedGroups.take(id);
        for (const ReminderOccurrence& o : doses) {
            if (key == QLatin1String("takeall")) answer(o, plans::Answer::Taken);
            // Each dose is snoozed only where it still has room to snooze. The others stay as they
            // are.
            if (key == QLatin1String("snooze") && snoozeAllowed(o))
                snooze(o, o.snoozeUntil(m_ctx.clock->nowValue(), kNotificationSnooze));
        }
        return;
    }
    if (!m_notified.contains(id)) return;
    // The entry is not taken out here. answer() and snooze() remove it through
    // closeNotificationsOf.
    const ReminderOccurrence o = m_notified.value(id);
    if (key == QLatin1String("taken") && o.dose()) {
        answer(o, plans::Answer::Taken);
    } else if (key == QLatin1String("skip") && o.dose()) {
        answer(o, plans::Answer::Skipped);
    } else if (key == QLatin1String("snooze") && snoozeAllowed(o)) {
        snooze(o, o.snoozeUntil(m_ctx.clock->nowValue(), kNotificationSnooze));
    }
}

// The person dismissed the notification (or it expired): its window goes too.
void ReminderDispatcher::notificationClosed(quint32 id, quint32 reason) {
    if (m_notifiedGroups.contains(id)) {
        const QList<ReminderOccurrence> doses = m_notifiedGroups.take(id);
        // Windows close only when the person dismissed the notification or it expired. A
        // notification closed for another reason leaves its windows open.
        if (reason == platform::DesktopNotifications::Expired || reason == platform::DesktopNotifications::Dismissed)
            for (TfrmDoseGroup* g : openGroups())
                for (const ReminderOccurrence& o : doses)
                    if (g->holds(o)) g->close();
        return;
    }
    if (!m_notified.contains(id)) return;
    const ReminderOccurrence o = m_notified.take(id);
    if (reason == platform::DesktopNotifications::Expired || reason == platform::DesktopNotifications::Dismissed)
        for (TfrmActiveNotif* w : openReminders())
            if (sameOccurrence(w->occurrence(), o)) w->close();
}

// Below its warning, a counted medicine says so: in the dose's window, and once a day in the
// notification area.
std::optional<plans::PillCount> ReminderDispatcher::refillWarning(const ReminderOccurrence& o) {
    // With the database closed, no count is read.
    const int medRef = m_ctx.db.isOpen() ? o.MEDREF : -1;
    if (medRef < 0) return {};
    const auto count = plans::pillCount(m_ctx.db, o.PATIENTREF, medRef);
    if (!count || !count->low()) return {};
    const QString text = refillText(o.itemName, displayText(o.personName, kShortDisplay), *count);
    const QDate today = m_ctx.clock->now().date();
    const auto key = qMakePair(o.PATIENTREF, medRef);
    // The refill signal goes out at most once per day for each person and medicine pair. The count
    // is still returned each time so the window can show it.
    if (m_refillToldOn.value(key) != today) {
        m_refillToldOn.insert(key, today);
        emit refillNeeded(text);
    }
    return count;
}

void ReminderDispatcher::SendRMail(const ReminderOccurrence& occurrence) {
    if (m_mail) m_mail->sendReminder(occurrence);
}

void ReminderDispatcher::plansUnusable(const QList<QPair<int, QString>>& plans) {
    QStringList lines;
    for (const auto& [apptId, why] : plans) {
        QString what = tr("A plan");
        // A plan that can no longer be loaded is named only as "A plan".
        if (const auto plan = plans::PlanStore(m_ctx.db).load(apptId)) {
            const QString person = displayText(plan->personName, kShortDisplay);
            what = plan->dose()
                       ? tr("The dosing of %1 for %2").arg(displayText(plan->itemName, kShortDisplay), person)
                       : tr("The appointment with Dr. %1 for %2")
                             .arg(displayText(plan->itemName, kShortDisplay), person);
        }
        lines << tr("%1 gives no reminder: %2.").arg(what, why);
    }
    // One message for them all, however many: a start with fifteen such plans is one box.
    const QString text =
        lines.size() == 1
            ? lines[0] + tr(" Edit the plan or remove it.")
            : tr("%n plans give no reminder. Edit them or remove them:", nullptr, int(lines.size())) +
                  QStringLiteral("\n") + lines.mid(0, 20).join(QLatin1Char('\n')) +
                  (lines.size() > 20
                       ? QStringLiteral("\n") + tr("and %n more.", nullptr, int(lines.size() - 20))
                       : QString());
    // A callback, where one is set, takes the place of the warning box.
    if (tellWithoutWaiting)
        tellWithoutWaiting(text);
    else
        Messages::warningWithoutWaiting(m_window, text);
}

QList<TfrmActiveNotif*> ReminderDispatcher::openReminders() const {
    QList<TfrmActiveNotif*> out;
    // Closed and deleted windows hold nullptr and are skipped. Hidden windows that are still alive
    // are kept.
    for (const auto& w : m_reminders)
        if (w) out << w.data();
    return out;
}

} // namespace vantrel
