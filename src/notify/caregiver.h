#pragma once
// A caregiver told of a missed dose: where a profile names addresses and minutes, a dose of it
// that was raised here and is still not answered (taken or skipped, here or on another device)
// that many minutes after its time is said in one e-mail, once, with the other doses of the same
// person and minute in the same message. A dose that fell due while the program was not running
// is never told (the catch-up lists it); each row keeps when it was told, so a clock set back, a
// restart or a crash tells nobody twice.
#include <QList>
#include <QString>

namespace vantrel::data {
class Database;
}

namespace vantrel {

struct CaregiverMail {
    int patientRef = -1;
    QString to; // the addresses, as the profile has them
    QString subject;
    QString body;
};

// The e-mails due at `now` for the doses whose time to answer ended at `since` or later; their
// rows are marked told before they are returned (at most once, never twice).
QList<CaregiverMail> caregiverMailsDue(data::Database& db, double now, double since);

// "Alice has not answered Aspirin 1 tablet of 8:00 AM (Monday, December 14)."
QString caregiverSentence(const QString& person, const QStringList& doses, double eventTime);

} // namespace vantrel
