#pragma once
// The window of the reminders that came due while the program was not running: whom each was for,
// the doctor or medicine, its time and its reminder text, newest first. A dose can be marked
// taken (at a chosen time, at first its own) or skipped; Close leaves the rest not confirmed. A
// dose whose reminder came but whose time is still ahead is shown as due, taken now at first.
#include "plans/reminderoccurrence.h"

#include <QList>
#include <QWidget>

class QDateTimeEdit;
class QLabel;
class QTableWidget;

namespace vantrel {

class TfrmMissedReminders : public QWidget {
    Q_OBJECT
public:
    // Columns of the list.
    enum Column { ColFor, ColItem, ColTime, ColText, ColTakenAt, ColAnswer, ColCount };

    // `now` is the default "Taken at" of a dose whose time is still ahead. `afterSleep`: they came
    // due while the computer slept or its clock was set forward, not while the program was off.
    TfrmMissedReminders(const QList<ReminderOccurrence>& missed, double now, bool afterSleep = false);
    const QList<ReminderOccurrence>& missed() const { return m_missed; }
    // The rows not answered here yet.
    QList<ReminderOccurrence> unanswered() const;
    QTableWidget* list() const { return grdMissed; }
    // Marks a row's dose: "T" taken at the time in its row, or "S" skipped.
    void answerRow(int row, plans::Answer state);

signals:
    void answered(int logId, plans::Answer state, double at);

private:
    QList<ReminderOccurrence> m_missed;
    QTableWidget* grdMissed;
    QList<QDateTimeEdit*> m_takenAt;
    QList<bool> m_answered;
};

} // namespace vantrel
