#pragma once
// Raises what the scheduler finds due: it runs the reminder timer's tick, opens the pop-up
// windows and keeps them, and hands e-mail reminders to the mail transport.
#include "notify/mailsender.h"
#include "notify/scheduler.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QWidget;

namespace vantrel {

class TfrmActiveNotif;
class TfrmDoseGroup;
class TfrmMissedReminders;
namespace platform {
class DesktopNotifications;
}
namespace plans {
class DoseLog;
class DoseLogMemory;
class Household;
} // namespace plans

// Sends the e-mail of one reminder. Without a transport no e-mail goes out.
struct CaregiverMail;
class MailTransport {
public:
    virtual ~MailTransport() = default;
    virtual void sendReminder(const ReminderOccurrence& occurrence) = 0;
    // The message that tells a profile's caregiver of a dose not answered.
    virtual void sendCaregiver(const CaregiverMail& mail) { Q_UNUSED(mail); }
};

// The program's transport: the reminder's e-mail goes to the sending worker, and what failed is
// shown over the main window without holding anything up.
class ReminderMailer : public QObject, public MailTransport {
    Q_OBJECT
public:
    ReminderMailer(Context& ctx, QWidget* window);
    void sendReminder(const ReminderOccurrence& occurrence) override;
    void sendCaregiver(const CaregiverMail& mail) override;
    MailSender& sender() { return m_sender; }

private:
    void tell(const QString& message);

    Context& m_ctx;
    QWidget* m_window;
    MailSender m_sender;
};

class ReminderDispatcher : public QObject, public ReminderRaiser {
    Q_OBJECT
public:
    // ShowRemindersAs: the program's window, a desktop notification, or both.
    enum { kShowAsWindow = 0, kShowAsNotification = 1, kShowAsBoth = 2 };
    // A snooze from a notification: ten minutes, never past the plan's next occurrence.
    static constexpr int kNotificationSnooze = 10;

    // Errors of a tick are shown over `window`.
    ReminderDispatcher(Context& ctx, QWidget* window);
    ~ReminderDispatcher() override;

    // A new scheduler for the data store just opened.
    void attach();
    Scheduler* scheduler() const { return m_scheduler.get(); }

    // One tick of the reminder timer. A failing tick is shown once and marks the pending list
    // out of date, so the next tick rebuilds it; reminders go on.
    void tick();

    void showPopup(const ReminderOccurrence& occurrence) override;
    // At start: the reminders missed while the program was not running, in one window.
    void showMissed(const QList<ReminderOccurrence>& missed) override;
    TfrmMissedReminders* missedWindow() const;
    // What the person did in a reminder window, written to the dose log; every window of that
    // occurrence closes.
    void answer(const ReminderOccurrence& occurrence, plans::Answer state);
    void snooze(const ReminderOccurrence& occurrence, double until);
    // "Dismiss All Reminders": every reminder window and notification closes; the reminders
    // stay raised.
    void dismissAll();
    // The desktop's notifications, where the settings ask for them and a server is there.
    platform::DesktopNotifications* notifications() const { return m_notifier; }
    // The notifications shown now, by the server's id.
    QList<quint32> openNotifications() const { return m_notified.keys() + m_notifiedGroups.keys(); }
    plans::DoseLog* doseLog() const { return m_log.get(); }
    void SendRMail(const ReminderOccurrence& occurrence) override;
    void plansUnusable(const QList<QPair<int, QString>>& plans) override;
    // How a warning reaches the user without holding the tick up.
    std::function<void(const QString&)> tellWithoutWaiting;
    QList<TfrmActiveNotif*> openReminders() const;
    // The windows of doses of one person due in the same minute, shown together.
    QList<TfrmDoseGroup*> openGroups() const;
    bool anyReminderOpen() const { return !openReminders().isEmpty() || !openGroups().isEmpty(); }
    // Reminders still open for doses that another device has answered meanwhile: their windows
    // and notifications close, and a line says each ("Aspirin 8:00 AM: taken at 8:04 AM, from
    // another device").
    QStringList closeAnsweredElsewhere();

    void setMailTransport(std::unique_ptr<MailTransport> transport) { m_mail = std::move(transport); }
    // The household's writer: answers go through it, and its change notice tells the windows.
    void setHousehold(plans::Household* household) { m_household = household; }
    MailTransport* mailTransport() const { return m_mail.get(); }

signals:
    // A counted medicine runs low: said in the notification area, once a day.
    void refillNeeded(const QString& text);
    // A reminder was answered or snoozed: the log holds something new.
    void logChanged();
    // So many reminders came due while the program was not running: said in the notification area.
    void missedAtStart(int count);

private:
    static bool sameOccurrence(const ReminderOccurrence& a, const ReminderOccurrence& b);
    int profileCount() const;
    int logRowOf(const ReminderOccurrence& o);
    void closeWindowsOf(const ReminderOccurrence& o);
    // Sends the reminder as a desktop notification without waiting for the server; where it
    // cannot be shown and `windowIfNotShown`, the window comes instead.
    void notifyDesktop(const ReminderOccurrence& o, bool windowIfNotShown);
    void openWindow(const ReminderOccurrence& o);
    // A reminder as the settings ask: a window, a desktop notification or both.
    void deliver(const ReminderOccurrence& o);
    // The doses of a tick: those of one person due in the same minute come together.
    void deliverBatch();
    QList<ReminderOccurrence> takeWindowsOfMinute(const ReminderOccurrence& o);
    static qint64 minuteOf(const ReminderOccurrence& o);
    void deliverGroup(QList<ReminderOccurrence> doses);
    void openGroup(const QList<ReminderOccurrence>& doses);
    void notifyGroup(const QList<ReminderOccurrence>& doses, bool windowIfNotShown);
    bool isOpen(const ReminderOccurrence& o) const;
    void closeNotificationsOf(const ReminderOccurrence& o);
    void notificationAction(quint32 id, const QString& key);
    void notificationClosed(quint32 id, quint32 reason);
    bool snoozeAllowed(const ReminderOccurrence& o) const;
    void runOrSay(const std::function<void()>& work);
    std::optional<plans::PillCount> refillWarning(const ReminderOccurrence& o);

    Context& m_ctx;
    QWidget* m_window;
    std::unique_ptr<plans::DoseLog> m_log;
    std::unique_ptr<plans::DoseLogMemory> m_memory;
    std::unique_ptr<Scheduler> m_scheduler;
    QHash<QPair<int, int>, QDate> m_refillToldOn;
    std::unique_ptr<MailTransport> m_mail;
    QList<QPointer<TfrmActiveNotif>> m_reminders;
    QPointer<TfrmMissedReminders> m_missedWindow;
    platform::DesktopNotifications* m_notifier;
    QHash<quint32, ReminderOccurrence> m_notified;
    QHash<quint64, ReminderOccurrence> m_pending; // sent, the server's id not known yet
    QList<QPointer<TfrmDoseGroup>> m_groups;
    QHash<quint32, QList<ReminderOccurrence>> m_notifiedGroups;
    QHash<quint64, QList<ReminderOccurrence>> m_pendingGroups;
    // Caregivers are told of doses whose time to answer ended since the store was opened, looked
    // for twice a minute.
    void tellCaregivers();
    double m_caregiversSince = 0;
    double m_caregiversLooked = 0;
    bool m_batching = false; // in a tick: the doses raised wait for its end, to come together
    QList<ReminderOccurrence> m_batch;
    quint64 m_lastSerial = 0;
    bool m_tickErrorShown = false;
    bool m_ticked = false;
    plans::Household* m_household = nullptr; // a tick has run: what is found missed now came due while the computer slept
};

} // namespace vantrel
