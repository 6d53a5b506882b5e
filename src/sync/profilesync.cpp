#include "sync/profilesync.h"

#include "base/logging.h"
#include "data/database.h"
#include "data/profiles.h"
#include "plans/household.h"
#include "plans/icalendar.h"
#include "plans/occurrences.h"
#include "plans/planstore.h"
#include "sync/foreignparts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSqlQuery>

namespace vantrel::sync {

namespace {

// The UID an object names, read from its text (also where no plan can be made of it).
QString uidIn(const QByteArray& ics) {
    static const QRegularExpression uid(QStringLiteral("^UID:(.*)$"), QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(QByteArray(ics).replace("\r\n ", "").replace("\n ", "")).remove(QLatin1Char('\r'));
    const QRegularExpressionMatch m = uid.match(text);
    // As the import keeps it: a plan's identity is compared as it is stored.
    return m.hasMatch() ? m.captured(1).trimmed().left(plans::kMostUid) : QString();
}

// The longest line an object may have, unfolded: no plan needs more, and a reader of the
// calendar library takes seconds over a line of megabytes.
constexpr qsizetype kMostLine = 64 * 1024;

bool hasOverlongLine(const QByteArray& ics) {
    qsizetype line = 0;
    for (qsizetype i = 0; i < ics.size(); ++i) {
        const char c = ics[i];
        if (c == '\n') {
            // A fold (a line break before a blank or a tab) goes on with the same line.
            const bool folds = i + 1 < ics.size() && (ics[i + 1] == ' ' || ics[i + 1] == '\t');
            if (!folds) line = 0;
            continue;
        }
        if (c != '\r' && ++line > kMostLine) return true;
    }
    return false;
}

QString overlongReason() {
    return QCoreApplication::translate("vantrel::profilesync", "a line of it is longer than 64 KB");
}

// What the person is told of an object never read for its length: its name and why.
QString overlongNote(const QUrl& url) {
    return QStringLiteral("%1: %2").arg(url.fileName(), overlongReason());
}

QString etagOf(const HttpResponse& r) {
    return QString::fromUtf8(r.header("etag")).trimmed();
}

} // namespace

QString ProfileSync::sourceOf(const plans::Plan& p) const {
    // Every value the export reads, and what it is written with. Raised when the export writes
    // a plan differently, so that every object is written out again once.
    constexpr int kExportRevision = 1;
    QStringList parts{QString::number(kExportRevision), m_zoneId, QString::number(static_cast<int>(alarmsFor(p))),
                      QString::number(p.APPTID), QString::number(p.PATIENTREF), plans::letter(p.APPTTYPE),
                      QString::number(p.DRREF), QString::number(p.MEDREF), QString::number(p.STARTTIME, 'g', 17),
                      QString::number(p.ENDTIME, 'g', 17), plans::letter(p.REPTYPE), p.repeatDays(),
                      QString::number(p.REPEND, 'g', 17), QString::number(p.CHANGEDAT, 'g', 17), p.UID, p.TITLE,
                      p.personName, p.itemName, QString::number(p.itemFound),
                      QString::number(p.amount.value, 'g', 17), p.amount.unit};
    if (const auto& r = p.reminder)
        parts << QStringLiteral("reminder") << plans::letter(r->NOTIFTYPE) << QString::number(r->NOTIFMIN) << r->NOTIFTEXT
              << QString::number(r->PLAYAUDIO) << r->AUDIOFILE << QString::number(r->SENDEMAIL) << r->EMAILFROM
              << r->EMAILTO << r->EMAILSUBJECT << r->EMAILMESSAGE;
    return QString::fromLatin1(
        QCryptographicHash::hash(parts.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha256).toHex());
}

QByteArray ProfileSync::textOf(const plans::Plan& plan, int* leftOut) const {
    QByteArray text = markOurAlarms(plans::exportCalendar({plan}, m_zoneId, leftOut, alarmsFor(plan)));
    if (m_tasks && alarmsFor(plan) == plans::Alarms::None && plan.reminder && !plan.reminder->none()) {
        // The alarm rides on the dose's tasks; the event still says what the reminder is, so
        // that another computer of the household reminds the dose as this one does.
        const plans::Reminder& r = *plan.reminder;
        QString note = r.NOTIFTEXT;
        note.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        note.replace(QLatin1Char(','), QStringLiteral("\\,")).replace(QLatin1Char(';'), QStringLiteral("\\;"));
        const QByteArray lines = "X-VANTREL-REMINDER:" + plans::letter(r.NOTIFTYPE).toLatin1() +
                                 "\r\nX-VANTREL-REMINDERMINUTES:" + QByteArray::number(r.NOTIFMIN) +
                                 "\r\nX-VANTREL-REMINDERTEXT:" + note.toUtf8() + "\r\n";
        text.replace("END:VEVENT", lines + "END:VEVENT");
    }
    return text;
}

namespace {
// The reminder an event names for a dose whose alarm rides on its tasks, if it names one.
std::optional<plans::Reminder> namedReminder(const QByteArray& ics) {
    static const QRegularExpression kind(QStringLiteral("^X-VANTREL-REMINDER:([PEB])\\s*$"), QRegularExpression::MultilineOption);
    static const QRegularExpression minutes(QStringLiteral("^X-VANTREL-REMINDERMINUTES:(\\d{1,6})\\s*$"),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression text(QStringLiteral("^X-VANTREL-REMINDERTEXT:(.*)$"), QRegularExpression::MultilineOption);
    const QString unfolded = QString::fromUtf8(QByteArray(ics).replace("\r\n ", "").replace("\n ", "")).remove(QLatin1Char('\r'));
    const QRegularExpressionMatch k = kind.match(unfolded);
    if (!k.hasMatch()) return std::nullopt;
    plans::Reminder r;
    r.NOTIFTYPE = plans::fromLetter<plans::ReminderType>(k.captured(1));
    r.NOTIFMIN = std::min(minutes.match(unfolded).captured(1).toInt(), plans::kMaxMinutesBefore);
    r.SENDEMAIL = r.mail();
    QString note = text.match(unfolded).captured(1);
    QString plain;
    for (qsizetype i = 0; i < note.size(); ++i) {
        if (note[i] == QLatin1Char('\\') && i + 1 < note.size()) {
            const QChar c = note[++i];
            plain += c == QLatin1Char('n') || c == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : c;
        } else {
            plain += note[i];
        }
    }
    r.NOTIFTEXT = plain;
    return r;
}
} // namespace

QByteArray objectText(const QByteArray& ics) {
    QByteArray out;
    for (const QByteArray& line : QByteArray(ics).replace("\r\n ", "").split('\n'))
        if (!line.startsWith("DTSTAMP")) out += line.trimmed() + '\n';
    return out;
}

QString textHash(const QByteArray& ics) {
    return QString::fromLatin1(QCryptographicHash::hash(objectText(ics), QCryptographicHash::Sha256).toHex());
}

ProfileSync::ProfileSync(data::Database& db, plans::Household& household, CalDav& server, int patientRef,
                         const QUrl& calendar, const QString& zoneId, bool reminders, int taskDays)
    : m_db(db), m_household(household), m_server(server), m_patientRef(patientRef), m_calendar(calendar),
      m_zoneId(zoneId), m_alarms(reminders ? plans::Alarms::WithoutMail : plans::Alarms::None), m_taskDays(taskDays) {
    if (!m_calendar.path().endsWith(QLatin1Char('/'))) m_calendar.setPath(m_calendar.path() + QLatin1Char('/'));
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT HREF FROM syncstate WHERE PATIENTREF = ? AND UID = ?"), {patientRef, kTaskListRow});
    if (q.next()) m_taskList = QUrl(q.value(0).toString());
    q.finish();
    if (m_taskDays > 0)
        m_tasks = std::make_unique<DoseTasks>(db, household, server, patientRef, m_taskList.isEmpty() ? m_calendar : m_taskList,
                                              m_taskDays, reminders);
}

plans::Alarms ProfileSync::alarmsFor(const plans::Plan& plan) const {
    if (m_tasks && plan.dose() && plan.reminder && !plan.reminder->none()) return plans::Alarms::None;
    return m_alarms;
}

QHash<QString, ProfileSync::Item> ProfileSync::items() const {
    QHash<QString, Item> out;
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT UID, HREF, ETAG, HASH, HELD, SUMMARY, KEPT, SOURCE FROM syncstate WHERE PATIENTREF = ? AND UID <> '' "
                                           "AND UID <> ? AND TASKFOR IS NULL"),
                            {m_patientRef, kTaskListRow});
    while (q.next())
        out.insert(q.value(0).toString(), {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                           q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                                           q.value(6).toString(), q.value(7).toString()});
    q.finish();
    return out;
}

void ProfileSync::keep(const Item& item) {
    m_db.transaction([&] {
        m_db.run(QStringLiteral("DELETE FROM syncstate WHERE PATIENTREF = ? AND UID = ?"), {m_patientRef, item.uid}).finish();
        m_db.run(QStringLiteral("INSERT INTO syncstate (PATIENTREF, UID, HREF, ETAG, HASH, HELD, SUMMARY, KEPT, SOURCE) VALUES "
                                "(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {m_patientRef, item.uid, item.href, item.etag, item.hash, item.held, item.summary,
                  item.kept.isEmpty() ? QVariant() : QVariant(item.kept), item.source})
            .finish();
    });
}

QString ProfileSync::storedToken(bool taskList) const {
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT ETAG FROM syncstate WHERE PATIENTREF = ? AND UID = ?"),
                            {m_patientRef, taskList ? kTaskListRow : QStringLiteral("")});
    const QString token = q.next() ? q.value(0).toString() : QString();
    q.finish();
    return token;
}

void ProfileSync::keepToken(const QString& token, bool taskList) {
    m_db.run(QStringLiteral("UPDATE syncstate SET ETAG = ? WHERE PATIENTREF = ? AND UID = ?"),
             {token.isEmpty() ? QVariant() : QVariant(token), m_patientRef, taskList ? kTaskListRow : QStringLiteral("")})
        .finish();
}

void ProfileSync::forget(const QString& uid) {
    m_db.run(QStringLiteral("DELETE FROM syncstate WHERE PATIENTREF = ? AND UID = ?"), {m_patientRef, uid}).finish();
}

std::optional<HttpResponse> ProfileSync::fetch(const QUrl& url) {
    HttpResponse got = m_server.send("GET", url);
    if (got.status == 404) return std::nullopt; // gone meanwhile: the next listing says so
    if (got.status != 200)
        throw SyncError(
            QCoreApplication::translate("vantrel::profilesync", "The server did not give %1 (%2).")
                .arg(url.toString())
                .arg(got.status));
    return got;
}

void ProfileSync::readEach(const QUrl& collection, const QList<std::pair<QUrl, QString>>& listed,
                           const Use& use, SyncReport& report) {
    constexpr qsizetype kBatch = 100;
    for (qsizetype at = 0; at < listed.size(); at += kBatch) {
        const QList<std::pair<QUrl, QString>> batch = listed.mid(at, kBatch);
        const QHash<QUrl, CalDav::Object> got = readBatch(collection, batch, report);
        m_db.transaction([&] {
            for (const auto& [url, etag] : batch)
                if (const auto it = got.constFind(url); it != got.cend())
                    use(url, it->etag.isEmpty() ? etag : it->etag, it->text);
        });
    }
}

QHash<QUrl, CalDav::Object> ProfileSync::readBatch(const QUrl& collection,
                                                   const QList<std::pair<QUrl, QString>>& batch,
                                                   SyncReport& report) {
    QList<QUrl> urls;
    for (const auto& [url, etag] : batch)
        urls << url;
    std::optional<QHash<QUrl, CalDav::Object>> got;
    if (!m_oneByOne) {
        try {
            got = m_server.objects(collection, urls);
            m_oneByOne = !got;
        } catch (const SyncError& e) {
            if (e.kind() != SyncError::Kind::TooLarge) throw;
            if (batch.size() > 1) {
                QHash<QUrl, CalDav::Object> halves =
                    readBatch(collection, batch.mid(0, batch.size() / 2), report);
                halves.insert(readBatch(collection, batch.mid(batch.size() / 2), report));
                return halves;
            }
        }
    }
    if (!got) got.emplace();
    // One the answer left out (or a server without the report): asked for alone.
    for (const auto& [url, etag] : batch) {
        if (got->contains(url)) continue;
        try {
            if (const std::optional<HttpResponse> one = fetch(url))
                got->insert(url, {etagOf(*one), one->body});
        } catch (const SyncError& e) {
            if (e.kind() != SyncError::Kind::TooLarge) throw;
            report.leftOut << QCoreApplication::translate("vantrel::profilesync",
                                                          "%1: it is too large to be read")
                                  .arg(url.fileName());
        }
    }
    return *got;
}

void ProfileSync::readTaskList(double now, SyncReport& report) {
    const QString token = storedToken(true);
    const std::optional<CalDav::Changes> changes = m_server.changesSince(m_taskList, token);
    const bool whole = !changes || token.isEmpty();
    const QHash<QUrl, QString> listed = changes ? changes->changed : m_server.listing(m_taskList);
    const QHash<QString, QString> known = m_tasks->knownEtags();
    QSet<QString> present, removed;
    QList<std::pair<QUrl, QString>> toRead;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        present.insert(it.key().toString());
        if (known.value(it.key().toString()) != it.value()) toRead.append({it.key(), it.value()});
    }
    readEach(
        m_taskList, toRead,
        [&](const QUrl& url, const QString& etag, const QByteArray& text) {
            if (!DoseTasks::isTask(text)) return;
            if (hasOverlongLine(text)) {
                report.leftOut << overlongNote(url);
                return;
            }
            m_tasks->take(url, etag, text, now, report);
            ++report.tasksTaken;
        },
        report);
    if (changes && !whole)
        for (const QUrl& url : changes->removed)
            removed.insert(url.toString());
    m_tasks->forgetGone(whole ? present : removed, whole);
    keepToken(changes ? changes->token : QString(), true);
}

// An object of the server read as the import reads it, and written here through the household's
// writer: the plan of its UID updated, or a plan added.
void ProfileSync::take(const QUrl& url, const QString& etag, const QHash<QString, Item>& known, double now,
                       SyncReport& report) {
    const std::optional<HttpResponse> fetched = fetch(url);
    if (fetched) takeObject(url, etagOf(*fetched).isEmpty() ? etag : etagOf(*fetched), fetched->body, known, now, report);
}

void ProfileSync::takeObject(const QUrl& url, const QString& current, const QByteArray& text,
                             const QHash<QString, Item>& known, double now, SyncReport& report) {
    const QString uid = uidIn(text);
    const QString href = url.toString();
    if (hasOverlongLine(text)) {
        // Never read: the plan stays as it was, the server's copy too.
        report.leftOut << overlongNote(url);
        if (!DoseTasks::isTask(text))
            keep({uid.isEmpty() ? href : uid, href, current, QString(), overlongReason(), url.fileName()});
        return;
    }
    if (DoseTasks::isTask(text)) {
        if (m_tasks) {
            m_tasks->take(url, current, text, now, report);
            ++report.tasksTaken;
        }
        return;
    }
    // Other programs' alarms and marks are no part of the plan: kept aside, and sent back with it.
    // Where the plan's event carries no alarm of ours (a dose whose alarm rides on its tasks, or
    // reminders kept off the server), every alarm there is another program's.
    const auto mine = plans::PlanStore(m_db).findByUid(m_patientRef, uid);
    const ForeignSplit split = splitForeign(text, mine && alarmsFor(*mine) == plans::Alarms::None);
    const plans::ParsedCalendar parsed = plans::parseCalendar(split.ours);
    const plans::CalendarEvent* event = parsed.events.size() == 1 ? &parsed.events.first() : nullptr;
    if (!event || !event->plan) {
        // Never half-taken, never written over: the plan stays as it was, the server's copy too.
        const QString why = !parsed.problem.isEmpty() ? parsed.problem
                            : !event
                                ? QCoreApplication::translate("vantrel::profilesync", "it holds %1 events")
                                      .arg(parsed.events.size())
                                : event->refusal;
        report.leftOut << QStringLiteral("%1: %2").arg(event ? event->summary : uid, why);
        keep({uid.isEmpty() ? href : uid, href, current, QString(), why, event ? event->summary : QString()});
        return;
    }
    if (mine && known.contains(uid) && textHash(textOf(*mine)) != known.value(uid).hash) {
        // Changed on both sides since the last sync: the later change wins, and the person is told
        // which was replaced. The change here stays to be sent over the server's (ETag known now).
        if (mine->CHANGEDAT > event->lastModified) {
            report.notes
                << QCoreApplication::translate(
                       "vantrel::profilesync",
                       "%1 was changed here and on the server; the later change, made here, was kept.")
                       .arg(event->summary);
            keep({uid, href, current, known.value(uid).hash, QString(), QString(), split.foreign});
            return;
        }
        report.notes << QCoreApplication::translate(
                            "vantrel::profilesync",
                            "%1 was changed here and on the server; the later change, made on the "
                            "server, was kept.")
                            .arg(event->summary);
    }
    // The requests wait with the event loop turning: a profile removed meanwhile gets nothing.
    if (data::profileName(m_db, m_patientRef).isNull())
        throw SyncError(
            QCoreApplication::translate("vantrel::profilesync", "The profile was removed during the sync."));
    plans::ParsedCalendar taken = parsed;
    plans::Plan& theirs = *taken.events.first().plan;
    if (const auto named = namedReminder(split.ours); named && (!theirs.reminder || theirs.reminder->none()))
        theirs.reminder = named;
    if (mine) keepWhatTheServerHasNot(*mine, theirs);
    m_household.importCalendar(taken, m_patientRef, now);
    const auto written = plans::PlanStore(m_db).findByUid(m_patientRef, uid);
    keep({uid, href, current, written ? textHash(textOf(*written)) : QString(), QString(), QString(), split.foreign,
          written ? sourceOf(*written) : QString()});
    ++report.taken;
}

// What the server's copy never carries stays as the plan has it: the e-mail reminder (never
// written there), and the whole reminder where the events carry none.
void ProfileSync::keepWhatTheServerHasNot(const plans::Plan& mine, plans::Plan& theirs) const {
    if (!mine.reminder) return;
    if (alarmsFor(mine) == plans::Alarms::None || !theirs.reminder) {
        theirs.reminder = mine.reminder;
        return;
    }
    const plans::Reminder& here = *mine.reminder;
    plans::Reminder& there = *theirs.reminder;
    if (!here.mail()) return;
    there.SENDEMAIL = true;
    there.EMAILFROM = here.EMAILFROM;
    there.EMAILTO = here.EMAILTO;
    there.EMAILSUBJECT = here.EMAILSUBJECT;
    there.EMAILMESSAGE = here.EMAILMESSAGE;
    if (there.popup()) {
        there.NOTIFTYPE = plans::ReminderType::Both;
    } else {
        there.NOTIFTYPE = plans::ReminderType::Email;
        there.NOTIFMIN = here.NOTIFMIN; // no alarm there to say the minutes
    }
}

SyncReport ProfileSync::run(double now) {
    SyncReport report;
    // In: what changed on the server since the last sync. A listing that fails throws before
    // anything is taken as deleted.
    QHash<QString, Item> known = items();
    QHash<QString, QString> uidOfHref;
    for (const Item& i : known)
        uidOfHref.insert(i.href, i.uid);
    // What changed since the kept sync token (RFC 6578); without one, or where the server has no
    // such report or forgot the token, the whole listing of ETags.
    const QString token = storedToken();
    std::optional<CalDav::Changes> changes = m_server.changesSince(m_calendar, token);
    const bool whole = !changes || token.isEmpty();
    QHash<QUrl, QString> listed;
    if (changes)
        listed = changes->changed;
    else
        listed = m_server.listing(m_calendar);
    QSet<QString> present, removedThere;
    const QHash<QString, QString> taskEtags = m_tasks ? m_tasks->knownEtags() : QHash<QString, QString>();
    QList<std::pair<QUrl, QString>> toRead;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        const QString href = it.key().toString();
        present.insert(href);
        const QString uid = uidOfHref.value(href);
        if (!uid.isEmpty() && known.value(uid).etag == it.value()) continue;
        if (taskEtags.contains(href) && taskEtags.value(href) == it.value()) continue;
        toRead.append({it.key(), it.value()});
    }
    // Two objects of one UID: the one kept (or the first read) is the plan; the other is left as
    // it is and said, so that the plan never flips between them from one sync to the next.
    // Addresses compared as paths: a server may spell one address two ways ("@" or "%40").
    const auto pathOf = [](const QUrl& url) { return url.path(QUrl::FullyDecoded); };
    QSet<QString> presentPaths, removedPaths;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it)
        presentPaths.insert(pathOf(it.key()));
    if (changes)
        for (const QUrl& url : changes->removed)
            removedPaths.insert(pathOf(url));
    QHash<QString, QString> takenHref;
    const auto stillThere = [&](const QString& href) {
        return whole ? presentPaths.contains(pathOf(QUrl(href))) : !removedPaths.contains(pathOf(QUrl(href)));
    };
    readEach(
        m_calendar, toRead,
        [&](const QUrl& url, const QString& etag, const QByteArray& text) {
            const QString uid = DoseTasks::isTask(text) ? QString() : uidIn(text);
            if (!uid.isEmpty()) {
                const QString kept = takenHref.contains(uid) ? takenHref.value(uid) : known.value(uid).href;
                if (!kept.isEmpty() && pathOf(QUrl(kept)) != pathOf(url) &&
                    (takenHref.contains(uid) || stillThere(kept))) {
                    report.leftOut
                        << QCoreApplication::translate(
                               "vantrel::profilesync",
                               "%1: another object on the server has the same UID (%2); that one is kept")
                               .arg(url.fileName(), QUrl(kept).fileName());
                    return;
                }
                takenHref.insert(uid, url.toString());
            }
            takeObject(url, etag, text, known, now, report);
        },
        report);
    if (changes && !whole)
        for (const QUrl& url : changes->removed)
            removedThere.insert(url.toString());
    if (m_tasks && m_taskList.isEmpty()) m_tasks->forgetGone(whole ? present : removedThere, whole);
    known = items();
    for (const Item& i : known) {
        if (i.etag.isEmpty() && i.held.isEmpty()) continue; // to be sent anew (kept by the person)
        const bool gone = whole ? !present.contains(i.href) : removedThere.contains(i.href);
        if (!gone) continue;
        if (const auto plan = plans::PlanStore(m_db).findByUid(m_patientRef, i.uid)) {
            // A slip on a phone must not silently stop a medicine: the plan stays until the
            // person removes it here.
            if (i.held.isEmpty())
                report.notes << QCoreApplication::translate(
                                    "vantrel::profilesync",
                                    "%1 was removed on the server; it is kept here until you remove it.")
                                    .arg(plan->subject());
            keep({i.uid, i.href, QString(), i.hash, kRemovedThere, plan->subject(), i.kept});
        } else {
            forget(i.uid);
        }
    }
    keepToken(changes ? changes->token : QString());
    if (m_tasks && !m_taskList.isEmpty()) readTaskList(now, report);

    // Out: each plan that changed since it was last sent, and each plan removed here.
    known = items();
    for (const plans::Plan& plan : plans::PlanStore(m_db).loadAll(m_patientRef)) {
        const Item item = known.value(plan.UID);
        if (!item.held.isEmpty()) continue;
        // Nothing the export reads changed since the object was last sent or taken: nothing to
        // write out, nor to send.
        const QString source = sourceOf(plan);
        if (!item.uid.isEmpty() && !item.hash.isEmpty() && item.source == source) continue;
        int leftOut = 0;
        const QByteArray ours = textOf(plan, &leftOut);
        if (leftOut > 0) continue; // a plan without any occurrence has nothing to show there
        const QString hash = textHash(ours);
        const QByteArray text = withForeign(ours, item.kept.toUtf8());
        if (!item.uid.isEmpty() && item.hash == hash) {
            Item same = item;
            same.source = source;
            keep(same);
            continue;
        }
        const QUrl url = item.href.isEmpty() ? CalDav::objectUrl(m_calendar, plan.UID) : QUrl(item.href);
        const auto putWith = [&](const QString& etag, const QByteArray& body) {
            const QList<QPair<QByteArray, QByteArray>> condition{
                {"Content-Type", "text/calendar; charset=utf-8"},
                etag.isEmpty() ? QPair<QByteArray, QByteArray>{"If-None-Match", "*"}
                               : QPair<QByteArray, QByteArray>{"If-Match", etag.toUtf8()}};
            return m_server.send("PUT", url, body, condition);
        };
        HttpResponse put = putWith(item.etag, text);
        Item current = item;
        if (put.status == 412) {
            // The server's copy changed meanwhile (or another device made it): it is read, the
            // later change wins, and where that is the change here it is sent again, once.
            take(url, QString(), known, now, report);
            current = items().value(plan.UID);
            const auto after = plans::PlanStore(m_db).findByUid(m_patientRef, plan.UID);
            if (!after || !current.held.isEmpty() || current.hash == textHash(textOf(*after))) continue; // the server's was kept
            put = putWith(current.etag, withForeign(textOf(*after), current.kept.toUtf8()));
            if (put.status == 412) {
                report.leftOut << QCoreApplication::translate(
                                      "vantrel::profilesync",
                                      "%1: it changed on the server again while it was sent; it is sent at "
                                      "the next sync")
                                      .arg(plan.subject());
                continue;
            }
        }
        if (put.status < 200 || put.status > 299) {
            // One object the server will not take never stops the others: it is tried again at
            // the next sync, and said until then.
            report.notSent << QCoreApplication::translate("vantrel::profilesync",
                                                          "The server did not take %1 (%2).")
                                  .arg(plan.subject())
                                  .arg(put.status);
            continue;
        }
        QString etag = etagOf(put);
        if (etag.isEmpty()) etag = m_server.listing(m_calendar).value(url); // some servers send none
        keep({plan.UID, url.toString(), etag, hash, QString(), QString(), current.kept, source});
        ++report.sent;
    }
    QSqlQuery& gone = m_db.run(QStringLiteral("SELECT DISTINCT UID FROM planremoved WHERE PATIENTREF = ?"), {m_patientRef});
    QStringList removed;
    while (gone.next())
        removed << gone.value(0).toString();
    gone.finish();
    known = items();
    for (const QString& uid : removed) {
        if (!known.contains(uid) || plans::PlanStore(m_db).findByUid(m_patientRef, uid)) continue;
        const Item item = known.value(uid);
        if (item.held == kRemovedThere) { // gone there already
            forget(uid);
            continue;
        }
        const HttpResponse del = m_server.send("DELETE", QUrl(item.href), {}, {{"If-Match", item.etag.toUtf8()}});
        if (del.status == 412) {
            report.notes
                << QCoreApplication::translate(
                       "vantrel::profilesync",
                       "A plan removed here (%1) was changed on the server meanwhile; it was taken back.")
                       .arg(uid);
            take(QUrl(item.href), QString(), known, now, report);
            continue;
        }
        if ((del.status < 200 || del.status > 299) && del.status != 404) {
            report.notSent << QCoreApplication::translate("vantrel::profilesync",
                                                          "The server did not remove %1 (%2).")
                                  .arg(item.summary.isEmpty() ? uid : item.summary)
                                  .arg(del.status);
            continue;
        }
        forget(uid);
        ++report.sent;
    }
    if (m_tasks) {
        SyncReport tasks;
        m_tasks->send(now, tasks);
        report.tasksSent += tasks.sent;
        report.notes << tasks.notes;
        report.leftOut << tasks.leftOut;
        report.notSent << tasks.notSent;
    }
    qCDebug(lcSync) << "profile" << m_patientRef << "sent" << report.sent << "taken" << report.taken << "left out"
                    << report.leftOut.size();
    return report;
}

QList<HeldObject> heldObjects(data::Database& db) {
    QList<HeldObject> out;
    QSqlQuery& q = db.run(QStringLiteral("SELECT s.PATIENTREF, p.NAME, s.UID, s.SUMMARY, s.HELD FROM syncstate s JOIN patient p "
                                         "ON p.PATIENTREF = s.PATIENTREF WHERE s.UID <> '' AND s.HELD <> '' "
                                         // a plan removed here since waits for nothing
                                         "AND (s.HELD <> ? OR EXISTS (SELECT 1 FROM planlist l WHERE "
                                         "l.PATIENTREF = s.PATIENTREF AND l.UID = s.UID)) ORDER BY p.NAME, s.SUMMARY"),
                          {kRemovedThere});
    while (q.next()) {
        HeldObject h{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toString()};
        h.removedThere = h.reason == kRemovedThere;
        if (h.summary.isEmpty()) h.summary = h.uid;
        out << h;
    }
    q.finish();
    return out;
}

void sendAgain(data::Database& db, int patientRef, const QString& uid) {
    // Without an ETag or a hash, the next sync sends the plan with If-None-Match: * to where it was.
    db.run(QStringLiteral("UPDATE syncstate SET ETAG = NULL, HASH = NULL, HELD = NULL WHERE PATIENTREF = ? AND UID = ? "
                          "AND HELD = ?"),
           {patientRef, uid, kRemovedThere})
        .finish();
}

QStringList connectProfiles(data::Database& db, CalDav& server) {
    const QList<RemoteCalendar> calendars = server.calendars();
    QList<std::pair<int, QString>> profiles;
    QSqlQuery& q = db.run(QStringLiteral("SELECT PATIENTREF, NAME FROM patient ORDER BY PATIENTREF"));
    while (q.next())
        profiles.append({q.value(0).toInt(), q.value(1).toString()});
    q.finish();
    QStringList lines;
    // The address kept for a profile's calendar, or for its task list.
    const auto keptAt = [&](int ref, bool list) {
        QSqlQuery& was = db.run(QStringLiteral("SELECT HREF FROM syncstate WHERE PATIENTREF = ? AND UID = ?"),
                                {ref, list ? kTaskListRow : QStringLiteral("")});
        const QString before = was.next() ? was.value(0).toString() : QString();
        was.finish();
        return before;
    };
    for (const auto& [ref, name] : profiles) {
        const QString wanted = QStringLiteral("%1 (Vantrel Planner)").arg(name);
        RemoteCalendar found;
        for (const RemoteCalendar& c : calendars)
            if (c.name == wanted && c.events) found = c;
        const bool made = found.url.isEmpty();
        if (made) found = {server.makeCalendar(wanted), wanted};
        // A calendar that keeps tasks apart from events (one made so by another program, or a
        // server that makes them so): the doses' tasks go to a task list of their own beside it.
        QUrl taskList;
        bool listMade = false;
        const QString listName = QStringLiteral("%1 (Vantrel Planner) doses").arg(name);
        if (!found.tasks) {
            for (const RemoteCalendar& c : calendars)
                if (c.name == listName && c.tasks) taskList = c.url;
            listMade = taskList.isEmpty();
            if (listMade) taskList = server.makeCalendar(listName, CalDav::Takes::TasksAlone);
        }
        db.transaction([&] {
            // Another calendar than before (the old one was removed, say): what was kept of the old
            // one goes, so that every plan is sent to the new one. So with the task list and
            // the tasks kept of it.
            if (keptAt(ref, false) != found.url.toString())
                db.run(QStringLiteral("DELETE FROM syncstate WHERE PATIENTREF = ?"), {ref}).finish();
            else if (keptAt(ref, true) != taskList.toString())
                db.run(QStringLiteral("DELETE FROM syncstate WHERE PATIENTREF = ? AND TASKFOR IS NOT NULL"), {ref}).finish();
            db.run(QStringLiteral("DELETE FROM syncstate WHERE PATIENTREF = ? AND UID IN ('', ?)"), {ref, kTaskListRow})
                .finish();
            db.run(QStringLiteral("INSERT INTO syncstate (PATIENTREF, UID, HREF) VALUES (?, '', ?)"), {ref, found.url.toString()})
                .finish();
            if (!taskList.isEmpty())
                db.run(QStringLiteral("INSERT INTO syncstate (PATIENTREF, UID, HREF) VALUES (?, ?, ?)"),
                       {ref, kTaskListRow, taskList.toString()})
                    .finish();
        });
        lines << QStringLiteral("%1: %2 (%3)").arg(name, found.url.toString(), made ? QStringLiteral("made") : QStringLiteral("found"));
        if (!taskList.isEmpty())
            lines << QCoreApplication::translate("vantrel::profilesync", "%1's doses: %2 (%3)")
                         .arg(name, taskList.toString(),
                              listMade ? QStringLiteral("made") : QStringLiteral("found"));
    }
    return lines;
}

QList<ProfileOutcome> syncProfiles(data::Database& db, plans::Household& household, CalDav& server,
                                   const QString& zoneId, double now, bool reminders, int taskDays) {
    QList<std::tuple<int, QString, QString>> calendars;
    QSqlQuery& q = db.run(QStringLiteral("SELECT s.PATIENTREF, s.HREF, p.NAME FROM syncstate s JOIN patient p "
                                         "ON p.PATIENTREF = s.PATIENTREF WHERE s.UID = '' ORDER BY s.PATIENTREF"));
    while (q.next())
        calendars.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    q.finish();
    QList<ProfileOutcome> out;
    for (const auto& [ref, url, name] : calendars) {
        ProfileOutcome o;
        o.name = name;
        try {
            o.report = ProfileSync(db, household, server, ref, QUrl(url), zoneId, reminders, taskDays).run(now);
        } catch (const SyncError& e) {
            if (e.kind() == SyncError::Kind::Cancelled) throw; // the program is ending: nothing more
            o.error = e.text();
            o.refused = e.kind() == SyncError::Kind::Refused;
        }
        out.append(o);
    }
    return out;
}

} // namespace vantrel::sync
