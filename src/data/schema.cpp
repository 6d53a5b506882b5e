#include "data/schema.h"

#include "base/errors.h"

#include <algorithm>

namespace vantrel::data {

namespace {

using FT = FieldType;

// The local time now as the tables keep date-times: days since 1899-12-30 (Julian day 2415018.5).
const QString kNowAsDateTime = QStringLiteral("julianday('now', 'localtime') - 2415018.5");

std::vector<TableDef> makeTables() {
    return {
        // CAREGIVER: the addresses told by e-mail when a dose is not answered within CAREGIVERMIN
        // minutes (0: nobody is told).
        {"patient",
         {{"PATIENTREF", FT::AutoInc},
          {"NAME", FT::Text},
          {"CAREGIVER", FT::Text, 0, 2},
          {"CAREGIVERMIN", FT::Integer, 0, 2, "0"}},
         "PATIENTREF"},
        {"doctor",
         {{"DRREF", FT::AutoInc},
          {"LASTNAME", FT::String, 20},
          {"FIRSTNAME", FT::String, 15},
          {"MINITIAL", FT::String, 1},
          {"SPECIALTY", FT::String, 35},
          {"POFFICE", FT::String, 15},
          {"PMOBILE", FT::String, 15},
          {"PHOME", FT::String, 15},
          {"PFAX", FT::String, 15},
          {"COMMENTS", FT::Memo}},
         "DRREF"},
        {"dlref", {{"DLREF", FT::AutoInc}, {"PATIENTREF", FT::Integer}, {"DRREF", FT::Integer}}, "DLREF"},
        {"medicine",
         {{"MEDREF", FT::AutoInc},
          {"NAME", FT::Text},
          {"ACTIVEIN", FT::Text},
          {"SIDEEFFECTS", FT::Text},
          {"WARNINGS", FT::Memo},
          {"COMMENTS", FT::Memo}},
         "MEDREF"},
        {"mlref",
         {{"MLREF", FT::AutoInc},
          {"PATIENTREF", FT::Integer},
          {"MEDREF", FT::Integer},
          {"rxnum", FT::Text},
          // Pills on hand: empty when not counted; the dose in pills; the days left that warn.
          {"PILLSONHAND", FT::Integer, 0, 2},
          {"PILLSPERDOSE", FT::Integer, 0, 2, "1"},
          {"REFILLDAYS", FT::Integer, 0, 2, "7"},
          // Taken only when needed (1), at most MAXPERDAY doses a day and at least MINHOURS hours
          // apart (0: no such limit).
          {"ASNEEDED", FT::Integer, 0, 3, "0"},
          {"MAXPERDAY", FT::Integer, 0, 3, "0"},
          {"MINHOURS", FT::Integer, 0, 3, "0"}},
         "MLREF"},
        {"planlist",
         {{"APPTID", FT::AutoInc},
          {"PATIENTREF", FT::Integer},
          {"APPTTYPE", FT::String, 1},
          {"DRREF", FT::Integer},
          {"MEDREF", FT::Integer},
          {"STARTTIME", FT::DateTime},
          {"ENDTIME", FT::DateTime},
          {"REPTYPE", FT::String, 1},
          {"REPDAYS", FT::Integer},
          {"REPEND", FT::DateTime},
          {"NOTIFREF", FT::Integer},
          // When the plan was last written; a plan of an earlier file counts from the upgrade.
          // Reminders that came due before it are never caught up.
          {"CHANGEDAT", FT::DateTime, 0, 2, "", kNowAsDateTime},
          // The plan's identity outside these tables (an iCalendar event's UID), unique within a
          // profile. The plans of an earlier file get the UID their export already wrote.
          {"UID", FT::Text, 0, 3, "", "'vantrel-plan-' || APPTID || '@vantrel-planner'"},
          // What another calendar called the event ("Dentist check-up"), shown in place of the
          // doctor's name; empty for the plans made here.
          {"TITLE", FT::Text, 0, 4},
          // The amount of each dose ("1 tablet": 1 and "tablet"): empty for a dosing written
          // before amounts were kept, and for appointments.
          {"AMOUNT", FT::Real, 0, 5},
          {"UNIT", FT::Text, 0, 5},
          // The dosings of several times a day are one plan per time: the first has GROUPID 0,
          // as a plan of its own has, and the others the first one's APPTID.
          {"GROUPID", FT::Integer, 0, 6, "0", "0"}},
         "APPTID",
         true,
         {},
         {{3, "CREATE INDEX IF NOT EXISTS %1.planlist_uid ON planlist (PATIENTREF, UID)"}},
         "UPDATE %1.planlist SET UID = 'vantrel-plan-' || APPTID || '@vantrel-planner' WHERE UID IS NULL OR "
         "UID = ''"},
        // A plan removed leaves its UID and when it went, for 90 days: a calendar kept in step
        // can tell a plan removed here from one never seen.
        {"planremoved",
         // APPTID (version 2): the key its dose-log rows keep, so that an answer that comes for
         // one of its doses after the removal finds its row.
         {{"UID", FT::Text},
          {"PATIENTREF", FT::Integer},
          {"REMOVEDAT", FT::DateTime},
          {"APPTID", FT::Integer, 0, 2}},
         "",
         true,
         {"CREATE INDEX %1.planremoved_uid ON planremoved (PATIENTREF, UID)"}},
        // The calendar server as the last sync left it, one file for all (the store attaches
        // at most ten): a row without a UID is a profile's calendar (HREF its address, ETAG its
        // sync token); a row with one is a plan's object, with its address and ETag, a hash of
        // the text last sent or taken (so that only what changed is sent), and HELD where the
        // server's copy is one no plan can keep (it is then never written over) or is gone, with
        // what it is called (SUMMARY) for the person to know which; KEPT holds what other calendar
        // programs wrote into the object (their alarms and marks), sent back with the plan; SOURCE
        // a fingerprint of what the object was written from, so an unchanged plan is not exported.
        // A row with TASKFOR is a dose's task, TASKFOR the UID of the dose's plan.
        {"syncstate",
         {{"PATIENTREF", FT::Integer},
          {"UID", FT::Text},
          {"HREF", FT::Text},
          {"ETAG", FT::Text},
          {"HASH", FT::Text},
          {"HELD", FT::Text},
          {"SUMMARY", FT::Text, 0, 2},
          {"KEPT", FT::Text, 0, 2},
          {"SOURCE", FT::Text, 0, 2},
          {"TASKFOR", FT::Text, 0, 2}},
         "",
         true,
         {"CREATE INDEX %1.syncstate_uid ON syncstate (PATIENTREF, UID)"}},
        {"notif",
         {{"NOTIFREF", FT::AutoInc},
          {"NOTIFTYPE", FT::String, 1},
          {"NOTIFMIN", FT::Integer},
          {"NOTIFTEXT", FT::Text},
          {"PLAYAUDIO", FT::Boolean},
          {"AUDIOFILE", FT::Text},
          {"SENDEMAIL", FT::Boolean},
          {"EMAILFROM", FT::Text},
          {"EMAILTO", FT::Text},
          {"EMAILSUBJECT", FT::Text},
          {"EMAILMESSAGE", FT::Text}},
         "NOTIFREF"},
        // What happened to each occurrence of a plan: one row each, its names copied so that the
        // history outlives a rename or a removal.
        {"doselog",
         {{"LOGID", FT::AutoInc},
          {"PATIENTREF", FT::Integer},
          {"APPTID", FT::Integer},
          {"APPTTYPE", FT::String, 1},
          {"ITEMNAME", FT::Text},
          {"EVENTTIME", FT::DateTime},
          {"RAISEDAT", FT::DateTime},
          {"STATE", FT::String, 1},
          {"ACTEDAT", FT::DateTime},
          {"SNOOZEUNTIL", FT::DateTime},
          {"NOTE", FT::Memo},
          // 0 while a reminder found missed waits to be shown in the list of missed reminders:
          // a start cut short after writing its rows lists them at the next one.
          {"LISTED", FT::Integer, 0, 2, "1"},
          // The pills that the answer "taken" took off the count, so that a corrected answer
          // gives back what was taken and no more.
          {"PILLSTAKEN", FT::Integer, 0, 2},
          // When the row was last written, whatever changed (a note too, which ACTEDAT is not).
          {"CHANGEDAT", FT::DateTime, 0, 3, "", "coalesce(nullif(ACTEDAT, 0), RAISEDAT)"},
          // Where the answer was given: empty here, "another device" for one taken from the
          // calendar server (a task ticked off on a phone, or another computer's answer).
          {"ANSWERFROM", FT::Text, 0, 4},
          // The amount of the dose as its dosing said it then ("1 tablet"), so that the history
          // outlives a change of the dosing; empty where it said none.
          {"AMOUNT", FT::Real, 0, 5},
          {"UNIT", FT::Text, 0, 5},
          // When the profile's caregiver was told that the dose was not answered: once only.
          {"CAREGIVERTOLD", FT::DateTime, 0, 6},
          // "N" for a dose taken as needed, logged by hand without a plan (APPTID empty; MEDREF
          // its medicine); empty for a scheduled dose or an appointment.
          {"KIND", FT::Text, 0, 7},
          {"MEDREF", FT::Integer, 0, 7}},
         "LOGID",
         true,
         {"CREATE UNIQUE INDEX %1.doselog_occurrence ON doselog (APPTID, EVENTTIME)",
          "CREATE INDEX %1.doselog_patient ON doselog (PATIENTREF, EVENTTIME)"},
         // The History page counts a long log by medicine from the index alone.
         {{2, "CREATE INDEX IF NOT EXISTS %1.doselog_summary ON doselog (PATIENTREF, APPTTYPE, ITEMNAME, "
              "EVENTTIME, STATE)"},
          // Every write of a row, by this program or another, sets when it was changed.
          {3, "CREATE TRIGGER IF NOT EXISTS %1.doselog_added AFTER INSERT ON doselog FOR EACH ROW "
              "BEGIN UPDATE doselog SET CHANGEDAT = " +
                  kNowAsDateTime + " WHERE LOGID = NEW.LOGID; END"},
          {3, "CREATE TRIGGER IF NOT EXISTS %1.doselog_changed AFTER UPDATE ON doselog FOR EACH ROW "
              "WHEN NEW.CHANGEDAT IS OLD.CHANGEDAT "
              "BEGIN UPDATE doselog SET CHANGEDAT = " +
                  kNowAsDateTime + " WHERE LOGID = NEW.LOGID; END"},
          // The counts of scheduled doses alone, from an index still.
          {7, "CREATE INDEX IF NOT EXISTS %1.doselog_scheduled ON doselog (PATIENTREF, APPTTYPE, KIND, "
              "ITEMNAME, "
              "EVENTTIME, STATE)"}}},
        {"drplanner",
         {{"PLANNERKEY", FT::Text},
          {"STARTTIME", FT::DateTime},
          {"ENDTIME", FT::DateTime},
          {"SUBJECT", FT::Text},
          {"COLOR", FT::Integer},
          {"APPTTYPE", FT::String, 1},
          {"DRREF", FT::Integer},
          {"MEDREF", FT::Integer}},
         ""},
    };
}

QString sqlType(const FieldDef& f) {
    switch (f.type) {
    case FT::AutoInc:
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case FT::Integer:
    case FT::Boolean:
        return QStringLiteral("INTEGER");
    case FT::DateTime:
    case FT::Real:
        return QStringLiteral("REAL");
    case FT::String:
        return QStringLiteral("VARCHAR(%1)").arg(f.width);
    case FT::Text:
        return QStringLiteral("TEXT");
    case FT::Memo:
        return QStringLiteral("MEMO");
    }
    return {};
}

} // namespace

int TableDef::fieldIndex(const QString& field) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(field, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

QString TableDef::createSql(const QString& schema) const {
    QStringList cols;
    for (const FieldDef& f : fields)
        if (f.since <= 1) cols << f.name + QLatin1Char(' ') + sqlType(f);
    return QStringLiteral("CREATE TABLE %1.%2 (%3)").arg(schema, name, cols.join(QStringLiteral(", ")));
}

std::vector<Migration> programMigrations() {
    std::vector<Migration> out;
    for (const TableDef& t : allTables())
        for (const FieldDef& f : t.fields) {
            if (f.since <= 1) continue;
            QString column = f.name + QLatin1Char(' ') + sqlType(f);
            if (!f.defaultValue.isEmpty()) column += QStringLiteral(" DEFAULT ") + f.defaultValue;
            const QString statement =
                QStringLiteral("ALTER TABLE %1.") + t.name + QStringLiteral(" ADD COLUMN ") + column;
            auto step = std::find_if(out.begin(), out.end(), [&](const Migration& m) {
                return m.table == t.name && m.version == f.since;
            });
            QStringList statements{statement};
            if (!f.upgradeValue.isEmpty())
                statements << QStringLiteral("UPDATE %1.") + t.name + QStringLiteral(" SET ") + f.name +
                                  QStringLiteral(" = ") + f.upgradeValue;
            if (step == out.end())
                out.push_back({t.name, f.since, statements});
            else
                step->statements << statements;
        }
    for (const TableDef& t : allTables())
        for (const auto& [version, statement] : t.later) {
            auto step = std::find_if(out.begin(), out.end(), [&](const Migration& m) {
                return m.table == t.name && m.version == version;
            });
            if (step == out.end())
                out.push_back({t.name, version, {statement}});
            else
                step->statements << statement;
        }
    std::sort(out.begin(), out.end(),
              [](const Migration& a, const Migration& b) { return a.version < b.version; });
    return out;
}

int latestVersion(const QString& table, const std::vector<Migration>& migrations) {
    int v = 1;
    for (const Migration& m : migrations)
        if (m.table.compare(table, Qt::CaseInsensitive) == 0) v = std::max(v, m.version);
    return v;
}

const std::vector<TableDef>& allTables() {
    static const std::vector<TableDef> tables = makeTables();
    return tables;
}

const TableDef& tableDef(const QString& name) {
    for (const TableDef& t : allTables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return t;
    throw DataError(QStringLiteral("Table '%1' does not exist").arg(name));
}

QString sqlNow() {
    return QStringLiteral("(") + kNowAsDateTime + QStringLiteral(")");
}

bool isTextType(FieldType t) {
    return t == FT::String || t == FT::Text || t == FT::Memo;
}

} // namespace vantrel::data
