#pragma once
// The "To:" box of an e-mail reminder, read once into its recipients: `"Smith, Ann"
// <ann@example.org>; ben@example.org` is two people. Recipients stand apart at a comma or a
// semicolon outside double quotes and angle brackets; each is an address, a name with its address
// in angle brackets, or a name alone (which a mail program may know from its address book).
// Sending by SMTP, handing over to the mail program and the calendar file all take this list.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel::plans {

struct Recipient {
    QString name;    // as shown, without quotes; may be empty
    QString address; // empty for a name alone
    // Written back as the box holds it: a name with a comma, a semicolon or a quote is quoted.
    QString text() const;
};

struct Recipients {
    QList<Recipient> people;
    QStringList unusable; // each piece that is no recipient (a bracket or quote left open, an
                          // address in brackets that is none), as it was typed
};

Recipients parseRecipients(const QString& box);
// The box that reads back as these recipients.
QString recipientsText(const QList<Recipient>& people);
// Why the box cannot be used, naming the first recipient it cannot use; nothing when it can.
std::optional<QString> recipientsProblem(const QString& box);
// Why mail cannot reach every recipient of the box (a name alone, an address that a server or a
// mail program would misread, like one beginning with "-"), naming the first; nothing when it
// can. An empty box has no problem.
std::optional<QString> mailboxesProblem(const QString& box);

} // namespace vantrel::plans
