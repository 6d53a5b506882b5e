#pragma once
// The one writer of the household's plans and answers. Every front end (the windows, the command
// line, a calendar kept in step) writes through it: each call is one transaction, and ends in one
// change notice that says what changed and for whom. The notice needs no window: whoever shows
// the household (the lists, the calendar, the reminders, the History page) follows it.
#include "plans/calendarimport.h"
#include "plans/plan.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace vantrel::data {
class Database;
}

namespace vantrel::plans {

class Household : public QObject {
    Q_OBJECT
public:
    // What changed: the plans (and so the reminders and the calendar), a profile's lists of
    // doctors and medicines (and the pills on hand), the dose log (and with it the pills on
    // hand), the profiles themselves.
    enum What { Plans = 1, Lists = 2, Log = 4, Profiles = 8 };
    struct Change {
        int what = 0;
        int patientRef = -1; // -1: anyone's
    };

    explicit Household(data::Database& db, QObject* parent = nullptr) : QObject(parent), m_db(db) {}

    // A new profile of that name; returns its PATIENTREF.
    int addProfile(const QString& name);
    // Who is told by e-mail when a dose of the profile is not answered within `minutes` (0, or
    // no addresses: nobody).
    void setCaregiver(int patientRef, const QString& addresses, int minutes);
    // A dose of the person's medicine taken as needed at `at`, without a plan; its row's LOGID.
    int logAsNeeded(int patientRef, int medRef, double at);
    // A dosing of several times a day: one plan per time, the others tied to the first by its
    // APPTID; the plans of `removed` go. All land together, with one change notice.
    void saveGroup(QList<Plan>& plans, const QList<int>& removed);
    // A profile with its links, plans, reminder rows and dose log; doctors and medicines no
    // other profile links go with it.
    void removeProfile(int patientRef);
    // A doctor added (drRef -1) or changed: only the given fields are written. With `link`, the
    // doctor is linked to the profile. Returns the doctor's DRREF.
    int saveDoctor(int patientRef, int drRef, const QVariantMap& fields, bool link);
    // A medicine added (medRef -1) or changed, and the profile's link to it (prescription number,
    // pills on hand, per dose, refill days): made with `addLink`, else changed where there is one.
    // Returns the medicine's MEDREF.
    int saveMedicine(int patientRef, int medRef, const QVariantMap& fields, const QVariantMap& linkFields,
                     bool addLink);
    // A doctor or medicine link of the profile with the plans that hang on it; the row itself
    // goes when no other profile links it. Returns the doctor's or medicine's key.
    int removeDoctor(int patientRef, int dlref);
    int removeMedicine(int patientRef, int mlref);

    // Adds (APPTID -1) or rewrites a plan with its reminder; returns its APPTID.
    int savePlan(Plan& plan);
    // Removes a plan; its UID stays as a tombstone.
    void removePlan(int apptId);
    // The events of a calendar file as plans of the profile: by UID, updated or added.
    // `progress` is told between batches and may cancel the rest; the notice comes once, at the end.
    ImportReport importCalendar(const ParsedCalendar& calendar, int patientRef, double now,
                                const ImportProgress& progress = {});
    // A dose answered from a reminder: "T" or "S", written once.
    bool answer(int logId, Answer state, double at);
    // The same, for an occurrence as another device names it (its plan's UID and its time); the
    // occurrence gets its row if it has none yet, which keeps that the answer came from
    // elsewhere. False when the profile has no such plan, or the answer was given already.
    bool answer(int patientRef, const QString& planUid, double eventTime, Answer state, double at);
    // An answer set or corrected afterwards, whatever it was (`elsewhere`: by another device).
    bool setAnswer(int logId, Answer state, double at, bool elsewhere = false);
    void snooze(int logId, double until, double at);
    void setNote(int logId, const QString& note);

signals:
    void changed(const vantrel::plans::Household::Change& change);

private:
    int profileOfRow(int logId) const;
    data::Database& m_db;
};

} // namespace vantrel::plans
