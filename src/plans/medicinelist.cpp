/*
 * Builds a person's printable medicine list and flattens it into text lines. It has four sections:
 * doctors, medicines with their dosings and pill counts, appointments ahead, and doses taken.
 * medicineList loads the person's plans once and hands them to the medicines and appointments
 * sections, while doctors and taken query the database themselves. Each section carries a heading,
 * its lines with an indent level, and a text shown when it has no lines. listLines renders each
 * line with two spaces plus four per indent level.
 */
#include "plans/medicinelist.h"

#include "core/datetime.h"
#include "data/database.h"
#include "data/profiles.h"
#include "plans/doselog.h"
#include "plans/history.h"
#include "plans/occurrences.h"
#include "plans/pills.h"
#include "plans/planstore.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <algorithm>

namespace vantrel::plans {

namespace {

// Parts that are empty or only spaces are dropped and the rest are trimmed. So a doctor without a
// middle initial reads "Ann Lee", not "Ann  Lee".
QString joined(const QStringList& parts, const QString& by) {
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty()) kept << p.trimmed();
    return kept.join(by);
}

// A name as a person typed it, set in its own direction: a Hebrew or Arabic name keeps its words
// in order and never pulls the English around it (commas, "Rx", parentheses) out of place.
QString isolated(const QString& text) {
    // U+2068 is FIRST STRONG ISOLATE and U+2069 is POP DIRECTIONAL ISOLATE. An empty text is
    // returned as it is, so no invisible marks wrap nothing.
    return text.isEmpty() ? text : QChar(0x2068) + text + QChar(0x2069);
}

// Takes the doctors linked to the person through dlref. They are ordered by last name, then first
// name, then DRREF, so doctors with equal names keep a fixed order.
ListSection doctors(data::Database& db, int patientRef) {
    ListSection s{QCoreApplication::translate("vantrel::medicinelist", "Doctors"),
                  {},
                  QCoreApplication::translate("vantrel::medicinelist", "No doctors.")};
    QSqlQuery& q = db.run(
        QStringLiteral("SELECT d.FIRSTNAME, d.MINITIAL, d.LASTNAME, d.SPECIALTY, d.POFFICE, d.PMOBILE, d.PHOME, "
                       "d.PFAX FROM doctor d JOIN dlref l ON l.DRREF = d.DRREF WHERE l.PATIENTREF = ? "
                       "ORDER BY d.LASTNAME, d.FIRSTNAME, d.DRREF"),
        {patientRef});
    while (q.next()) {
        const QString initial = q.value(1).toString().trimmed();
        // The middle initial gets its period only when there is one: "Ann", "B", "Lee" gives "Ann
        // B. Lee".
        const QString name =
            joined({q.value(0).toString(), initial.isEmpty() ? QString() : initial + QLatin1Char('.'), q.value(2).toString()},
                   QStringLiteral(" "));
        const QString specialty = q.value(3).toString().trimmed();
        s.lines.append({QStringLiteral("Dr. ") + isolated(name) +
                        (specialty.isEmpty() ? QString() : QStringLiteral(", ") + isolated(specialty))});
        QStringList phones;
        // Query columns 4 to 7 are the office, mobile, home and fax numbers, matched to these
        // labels by index. The labels are not translated.
        const char* labels[] = {"Office", "Mobile", "Home", "Fax"};
        for (int i = 0; i < 4; ++i) {
            const QString phone = q.value(4 + i).toString().trimmed();
            if (!phone.isEmpty()) phones << QStringLiteral("%1: %2").arg(QString::fromLatin1(labels[i]), isolated(phone));
        }
        // The phones go on a second line, indented one level, and only when at least one number is
        // there.
        if (!phones.isEmpty()) s.lines.append({phones.join(QStringLiteral("   ")), 1});
    }
    q.finish();
    return s;
}

ListSection medicines(data::Database& db, int patientRef, const QList<Plan>& plans) {
    ListSection s{QCoreApplication::translate("vantrel::medicinelist", "Medicines"),
                  {},
                  QCoreApplication::translate("vantrel::medicinelist", "No medicines.")};
    QSqlQuery& q = db.run(QStringLiteral("SELECT m.MEDREF, m.NAME, l.rxnum, m.ACTIVEIN FROM medicine m JOIN mlref l "
                                         "ON l.MEDREF = m.MEDREF WHERE l.PATIENTREF = ? ORDER BY m.NAME, m.MEDREF"),
                          {patientRef});
    struct Row {
        int medRef;
        QString name, rx, active;
    };
    QList<Row> rows;
    // All rows are read and the query finished before the loop, because the loop calls pillCount,
    // which runs its own query on the same database.
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString().trimmed(),
                     q.value(3).toString().trimmed()});
    q.finish();
    for (const Row& r : rows) {
        QString line = isolated(r.name);
        if (!r.active.isEmpty()) line += QStringLiteral(" (%1)").arg(isolated(r.active));
        // A missing prescription number is written out rather than left off the line.
        line += r.rx.isEmpty()
                    ? QCoreApplication::translate("vantrel::medicinelist", ", no prescription number")
                    : QStringLiteral(", Rx %1").arg(isolated(r.rx));
        s.lines.append({line});
        bool dosed = false;
        for (const Plan& p : plans) {
            // Each dosing plan of this medicine adds one indented line, while plans of other
            // medicines and appointments are skipped. When the amount is not said, only the
            // schedule is shown.
            if (!p.dose() || p.MEDREF != r.medRef) continue;
            // "1 tablet, daily at 8:00 AM": how much, then when.
            s.lines.append({p.amount.said() ? QStringLiteral("%1, %2").arg(isolated(p.amount.text()), scheduleWithTime(p))
                                            : scheduleWithTime(p),
                            1});
            dosed = true;
        }
        // A medicine without any dosing plan is still listed, with an indented "No dosing".
        if (!dosed) s.lines.append({QCoreApplication::translate("vantrel::medicinelist", "No dosing"), 1});
        // The on-hand line appears only when the medicine has a count; pillCount gives nothing
        // when PILLSONHAND is null.
        if (const auto count = pillCount(db, patientRef, r.medRef))
            s.lines.append(
                {QCoreApplication::translate("vantrel::medicinelist", "On hand: ") + onHandText(*count), 1});
    }
    return s;
}

// Takes every appointment plan's occurrences from now to kListDaysAhead days later, merged into
// one list and ordered by start.
ListSection appointments(const QList<Plan>& plans, double now) {
    ListSection s{QCoreApplication::translate("vantrel::medicinelist", "Appointments in the next %1 days")
                      .arg(kListDaysAhead),
                  {},
                  QCoreApplication::translate("vantrel::medicinelist", "No appointments.")};
    struct Item {
        double at;
        QString what;
    };
    QList<Item> items;
    for (const Plan& p : plans) {
        if (p.dose()) continue;
        // When the doctor's row is gone, itemName cannot be used, so the appointment is named with
        // a general phrase instead of an empty name.
        const QString who =
            p.itemFound ? QStringLiteral("Dr. ") + isolated(p.itemName)
                        : QCoreApplication::translate("vantrel::medicinelist", "A doctor no longer listed");
        for (const Occurrence& o : occurrences(p, now, now + kListDaysAhead))
            items.append({o.start, who});
    }
    // stable_sort keeps appointments at the same moment in the order their plans were loaded.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    for (const Item& i : items)
        s.lines.append({QStringLiteral("%1  %2  %3")
                            .arg(dt::formatDate(i.at),
                                 QLocale::c().toString(dt::toQDateTime(i.at).time(), QStringLiteral("h:mm AP")), i.what)});
    return s;
}

// Takes dose log rows from kListDaysBack days before now up to now. Appointment rows are removed
// before adherence is counted.
ListSection taken(data::Database& db, int patientRef, double now) {
    ListSection s{QCoreApplication::translate("vantrel::medicinelist", "Doses taken in the last %1 days")
                      .arg(kListDaysBack),
                  {},
                  QCoreApplication::translate("vantrel::medicinelist", "No doses came due.")};
    QList<DoseLogRow> rows = DoseLog(db).history(patientRef, now - kListDaysBack, now);
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const DoseLogRow& r) { return r.APPTTYPE != Kind::Dose; }),
               rows.end());
    for (Adherence a : adherence(rows)) {
        // Only the name in this copy is wrapped, after adherence has worked on the plain rows.
        a.medicine = isolated(a.medicine);
        s.lines.append({adherenceLine(a, kListDaysBack)});
    }
    return s;
}

} // namespace

MedicineList medicineList(data::Database& db, int patientRef, double now) {
    MedicineList list;
    list.person = data::profileName(db, patientRef);
    list.printedOn =
        QCoreApplication::translate("vantrel::medicinelist", "Printed on ") + dt::formatDate(now);
    // The plans are loaded once and shared by the medicines and appointments sections.
    const QList<Plan> plans = PlanStore(db).loadAll(patientRef);
    list.sections = {doctors(db, patientRef), medicines(db, patientRef, plans), appointments(plans, now),
                     taken(db, patientRef, now)};
    return list;
}

QStringList listLines(const MedicineList& list) {
    QStringList out{QCoreApplication::translate("vantrel::medicinelist", "Medicine list of ") + list.person,
                    list.printedOn};
    for (const ListSection& s : list.sections) {
        // An empty line comes before each heading. A section without lines prints its empty text,
        // indented two spaces.
        out << QString() << s.heading;
        if (s.lines.isEmpty()) out << QStringLiteral("  ") + s.empty;
        for (const ListLine& l : s.lines)
            out << QString(2 + 4 * l.indent, QLatin1Char(' ')) + l.text;
    }
    return out;
}

} // namespace vantrel::plans
