#include "plans/household.h"

#include "data/database.h"
#include "plans/doselog.h"
#include "plans/planstore.h"

#include <QSqlQuery>

namespace vantrel::plans {

int Household::savePlan(Plan& plan) {
    const int id = PlanStore(m_db).save(plan);
    emit changed({Plans, plan.PATIENTREF});
    return id;
}

void Household::removePlan(int apptId) {
    const auto plan = PlanStore(m_db).load(apptId);
    PlanStore(m_db).remove(apptId);
    emit changed({Plans, plan ? plan->PATIENTREF : -1});
}

ImportReport Household::importCalendar(const ParsedCalendar& calendar, int patientRef, double now) {
    ImportReport report;
    try {
        report = plans::importCalendar(m_db, calendar, patientRef, now);
    } catch (...) {
        // What was written before the fault stays, and is shown.
        emit changed({Plans | Lists, patientRef});
        throw;
    }
    if (report.written + report.updated > 0)
        emit changed({Plans | (report.doctorsAdded + report.medicinesAdded > 0 ? Lists : 0), patientRef});
    return report;
}

bool Household::answer(int logId, QChar state, double at) {
    const bool written = DoseLog(m_db).answer(logId, state, at);
    if (written) emit changed({Log, profileOfRow(logId)});
    return written;
}

bool Household::answer(int patientRef, const QString& planUid, double eventTime, QChar state, double at) {
    const auto plan = PlanStore(m_db).findByUid(patientRef, planUid);
    if (!plan) return false;
    DoseLog log(m_db);
    auto row = log.find(plan->APPTID, eventTime);
    if (!row) {
        ReminderOccurrence o;
        o.APPTID = plan->APPTID;
        o.PATIENTREF = plan->PATIENTREF;
        o.APPTTYPE = plan->APPTTYPE;
        o.itemName = plan->itemName;
        o.eventTime = eventTime;
        row = log.raise(o, at);
    }
    return answer(row->LOGID, state, at);
}

bool Household::setAnswer(int logId, QChar state, double at) {
    const bool written = DoseLog(m_db).setAnswer(logId, state, at);
    if (written) emit changed({Log, profileOfRow(logId)});
    return written;
}

void Household::snooze(int logId, double until, double at) {
    DoseLog(m_db).snooze(logId, until, at);
    emit changed({Log, profileOfRow(logId)});
}

void Household::setNote(int logId, const QString& note) {
    DoseLog(m_db).setNote(logId, note);
    emit changed({Log, profileOfRow(logId)});
}

int Household::profileOfRow(int logId) const {
    const auto row = DoseLog(m_db).row(logId);
    return row ? row->PATIENTREF : -1;
}

} // namespace vantrel::plans
