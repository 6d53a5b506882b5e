/*
 * Each Household method writes through the shared database handle and then emits one changed
 * signal. That signal carries the kinds of data touched, as What flags combined with |, and the
 * profile concerned. Plain rows of the patient, doctor, medicine and link tables go through
 * writeRow, which builds an INSERT or UPDATE from a field map. Plans go through PlanStore,
 * answers, snoozes and notes through DoseLog, and removals of profiles and links through the data
 * helpers. Writes of several rows run inside m_db.transaction, and the signal is emitted only
 * after the write has returned.
 */
#include "plans/household.h"

#include "data/database.h"
#include "data/profiles.h"
#include "data/removal.h"
#include "plans/doselog.h"
#include "plans/planstore.h"

#include <QSqlQuery>

namespace vantrel::plans {

namespace {

// Writes the given fields of one row: a new row where `key` is -1. Returns the row's key.
int writeRow(data::Database& db, const QString& table, const QString& keyField, int key,
             const QVariantMap& fields) {
    // The map's keys go into the SQL text as column names, so each must be a column of `table`;
    // only the values are bound. QVariantMap iterates in key order, so cols, marks and values stay
    // aligned.
    QStringList cols, marks;
    QVariantList values;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        cols << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    if (key < 0) {
        // An empty field map still makes a row, filled from the table's defaults: for "patient"
        // that is "INSERT INTO patient DEFAULT VALUES".
        QSqlQuery& q = db.run(cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                   .arg(table, cols.join(QStringLiteral(", ")),
                                                        marks.join(QStringLiteral(", "))),
                              values);
        // The returned query belongs to db, so the new key is read from it before finish()
        // releases it.
        const int made = q.lastInsertId().toInt();
        q.finish();
        return made;
    }
    // An update with no fields touches nothing and hands back the key it was given.
    if (cols.isEmpty()) return key;
    for (QString& c : cols)
        c += QStringLiteral(" = ?");
    // The key is appended last so it binds to the WHERE placeholder. For example, fields {NAME,
    // PHONE} give "UPDATE doctor SET NAME = ?, PHONE = ? WHERE DRREF = ?" with values name, phone,
    // key.
    db.run(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, cols.join(QStringLiteral(", ")), keyField),
           values << key)
        .finish();
    return key;
}

} // namespace

int Household::addProfile(const QString& name) {
    const int ref = writeRow(m_db, QStringLiteral("patient"), QStringLiteral("PATIENTREF"), -1,
                             {{QStringLiteral("NAME"), name}});
    emit changed({Profiles, ref});
    return ref;
}

void Household::setCaregiver(int patientRef, const QString& addresses, int minutes) {
    writeRow(m_db, QStringLiteral("patient"), QStringLiteral("PATIENTREF"), patientRef,
             {{QStringLiteral("CAREGIVER"), addresses.trimmed()}, {QStringLiteral("CAREGIVERMIN"), minutes}});
    emit changed({Profiles, patientRef});
}

int Household::logAsNeeded(int patientRef, int medRef, double at) {
    const int logId =
        DoseLog(m_db).logAsNeeded(patientRef, medRef, data::medicineName(m_db, medRef), at).LOGID;
    emit changed({Log, patientRef});
    return logId;
}

void Household::removeProfile(int patientRef) {
    data::removeProfile(m_db, patientRef);
    emit changed({Profiles | Plans | Lists | Log, patientRef});
}

int Household::saveDoctor(int patientRef, int drRef, const QVariantMap& fields, bool link) {
    m_db.transaction([&] {
        // drRef is overwritten inside the transaction, so a doctor created here is linked, and
        // returned, by its new key.
        drRef = writeRow(m_db, QStringLiteral("doctor"), QStringLiteral("DRREF"), drRef, fields);
        if (link)
            writeRow(m_db, QStringLiteral("dlref"), QStringLiteral("DLREF"), -1,
                     {{QStringLiteral("PATIENTREF"), patientRef}, {QStringLiteral("DRREF"), drRef}});
    });
    // A doctor's name is shown with every appointment of it: the calendar follows.
    emit changed({Lists | Plans, patientRef});
    return drRef;
}

int Household::saveMedicine(int patientRef, int medRef, const QVariantMap& fields, const QVariantMap& linkFields,
                            bool addLink) {
    m_db.transaction([&] {
        medRef = writeRow(m_db, QStringLiteral("medicine"), QStringLiteral("MEDREF"), medRef, fields);
        // The new link takes this patient's and medicine's keys, whatever PATIENTREF or MEDREF
        // linkFields held.
        if (addLink) {
            QVariantMap link = linkFields;
            link.insert(QStringLiteral("PATIENTREF"), patientRef);
            link.insert(QStringLiteral("MEDREF"), medRef);
            writeRow(m_db, QStringLiteral("mlref"), QStringLiteral("MLREF"), -1, link);
        } else if (!linkFields.isEmpty()) {
            QStringList sets;
            QVariantList values;
            for (auto it = linkFields.cbegin(); it != linkFields.cend(); ++it) {
                sets << it.key() + QStringLiteral(" = ?");
                values << it.value();
            }
            m_db.run(QStringLiteral("UPDATE mlref SET %1 WHERE PATIENTREF = ? AND MEDREF = ?")
                         .arg(sets.join(QStringLiteral(", "))),
                     values << patientRef << medRef)
                .finish();
        }
    });
    emit changed({Lists | Plans, patientRef});
    return medRef;
}

int Household::removeDoctor(int patientRef, int dlref) {
    const int drRef = data::removeDoctorLink(m_db, patientRef, dlref);
    emit changed({Lists | Plans, patientRef});
    return drRef;
}

int Household::removeMedicine(int patientRef, int mlref) {
    const int medRef = data::removeMedicineLink(m_db, patientRef, mlref);
    emit changed({Lists | Plans, patientRef});
    return medRef;
}

int Household::savePlan(Plan& plan) {
    const int id = PlanStore(m_db).save(plan);
    emit changed({Plans, plan.PATIENTREF});
    return id;
}

void Household::removePlan(int apptId) {
    // The plan is loaded before anything goes, so the notice can still name its profile; if it is
    // not found, -1 (anyone's) is sent. The group's ids are gathered before the transaction
    // starts.
    const auto plan = PlanStore(m_db).load(apptId);
    // A dosing of several times a day goes whole.
    QList<int> ids;
    for (const Plan& p : PlanStore(m_db).group(apptId))
        ids << p.APPTID;
    m_db.transaction([&] {
        for (int id : ids)
            PlanStore(m_db).remove(id);
    });
    emit changed({Plans, plan ? plan->PATIENTREF : -1});
}

void Household::saveGroup(QList<Plan>& plans, const QList<int>& removed) {
    // An empty list writes nothing and sends no notice, and `removed` is then left untouched as
    // well.
    if (plans.isEmpty()) return;
    m_db.transaction([&] {
        Plan& first = plans.first();
        // The head is saved first because each later plan takes first.APPTID as its GROUPID; for a
        // new head, that key exists only after its save.
        first.GROUPID = 0;
        PlanStore(m_db).save(first);
        for (qsizetype i = 1; i < plans.size(); ++i) {
            plans[i].GROUPID = first.APPTID;
            PlanStore(m_db).save(plans[i]);
        }
        for (int id : removed)
            PlanStore(m_db).remove(id);
    });
    emit changed({Plans, plans.first().PATIENTREF});
}

ImportReport Household::importCalendar(const ParsedCalendar& calendar, int patientRef, double now,
                                       const ImportProgress& progress) {
    ImportReport report;
    // If the import throws, a notice still goes out for whatever it had written, and the exception
    // reaches the caller unchanged.
    try {
        report = plans::importCalendar(m_db, calendar, patientRef, now, progress);
    } catch (...) {
        // What was written before the fault stays, and is shown.
        emit changed({Plans | Lists, patientRef});
        throw;
    }
    // No notice goes out when nothing was written or updated, and Lists is added only when doctors
    // or medicines were created. For example, 3 plans written with none added gives {Plans,
    // patientRef}.
    if (report.written + report.updated > 0)
        emit changed({Plans | (report.doctorsAdded + report.medicinesAdded > 0 ? Lists : 0), patientRef});
    return report;
}

bool Household::answer(int logId, Answer state, double at) {
    const bool written = DoseLog(m_db).answer(logId, state, at);
    if (written) emit changed({Log, profileOfRow(logId)});
    return written;
}

bool Household::answer(int patientRef, const QString& planUid, double eventTime, Answer state, double at) {
    const auto plan = PlanStore(m_db).findByUid(patientRef, planUid);
    // An unknown UID for this profile returns false without writing anything.
    if (!plan) return false;
    DoseLog log(m_db);
    auto row = log.find(plan->APPTID, eventTime);
    // An occurrence with no log row yet gets one raised from its plan's fields at `at`, so the
    // answer has a row to land on.
    if (!row) {
        ReminderOccurrence o;
        o.APPTID = plan->APPTID;
        o.PATIENTREF = plan->PATIENTREF;
        o.APPTTYPE = plan->APPTTYPE;
        o.itemName = plan->itemName;
        o.amount = plan->amount;
        o.eventTime = eventTime;
        row = log.raise(o, at);
    }
    const bool written = log.answer(row->LOGID, state, at, true);
    if (written) emit changed({Log, plan->PATIENTREF});
    return written;
}

bool Household::setAnswer(int logId, Answer state, double at, bool elsewhere) {
    const bool written = DoseLog(m_db).setAnswer(logId, state, at, elsewhere);
    if (written) emit changed({Log, profileOfRow(logId)});
    return written;
}

void Household::snooze(int logId, double until, double at) {
    // Unlike answer and setAnswer, snooze and setNote send their notice whether or not a row
    // changed.
    DoseLog(m_db).snooze(logId, until, at);
    emit changed({Log, profileOfRow(logId)});
}

void Household::setNote(int logId, const QString& note) {
    DoseLog(m_db).setNote(logId, note);
    emit changed({Log, profileOfRow(logId)});
}

int Household::profileOfRow(int logId) const {
    const auto row = DoseLog(m_db).row(logId);
    // A missing log row gives -1, which the notice reads as anyone's.
    return row ? row->PATIENTREF : -1;
}

} // namespace vantrel::plans
