/*
 * Reads the To box of an e-mail reminder into recipients and writes them back as text.
 * parseRecipients walks the text once, splitting at commas and semicolons outside quotes and angle
 * brackets, and hands each piece to recipientOf, which accepts an address, a name with an address
 * in brackets, or a name alone. recipientsProblem and mailboxesProblem turn that parse into a
 * message naming the first piece that fails; the second also rejects control characters and names
 * without an address.
 */
#include "plans/recipients.h"

#include "platform/mailaddress.h"

#include <QCoreApplication>
#include <algorithm>

namespace vantrel::plans {

namespace {

// Strips one pair of surrounding quotes and turns each \" inside back into a quote; for example,
// "Smith, Ann" gives Smith, Ann. Other backslashes stay.
QString unquoted(QString name) {
    name = name.trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return name.trimmed();
}

bool isMailbox(const QString& address) {
    return platform::mailboxProblem(address.toStdString()).empty();
}

// One recipient as typed, or nothing when it is none.
std::optional<Recipient> recipientOf(const QString& piece) {
    const QString t = piece.trimmed();
    const int open = t.lastIndexOf(QLatin1Char('<'));
    if (open >= 0) {
        if (!t.endsWith(QLatin1Char('>')) || t.indexOf(QLatin1Char('>')) != t.size() - 1) return std::nullopt;
        const QString address = t.mid(open + 1, t.size() - open - 2).trimmed();
        if (!isMailbox(address) || t.left(open).contains(QLatin1Char('<'))) return std::nullopt;
        return Recipient{unquoted(t.left(open)), address};
    }
    // Without brackets, a stray '>' or text with '@' that fails the mailbox check makes the piece
    // unusable; any other text is a name alone.
    if (t.contains(QLatin1Char('>'))) return std::nullopt;
    if (t.contains(QLatin1Char('@'))) {
        if (!isMailbox(t)) return std::nullopt;
        return Recipient{QString(), t};
    }
    return Recipient{unquoted(t), QString()};
}

} // namespace

QString Recipient::text() const {
    if (address.isEmpty()) return name;
    if (name.isEmpty()) return address;
    static const QString needsQuotes = QStringLiteral(",;\"<>@()[]:\\");
    bool plain = true;
    for (QChar c : name)
        plain = plain && !needsQuotes.contains(c);
    QString shown = name;
    if (!plain) shown = QLatin1Char('"') + QString(name).replace(QStringLiteral("\""), QStringLiteral("\\\"")) + QLatin1Char('"');
    return shown + QStringLiteral(" <") + address + QLatin1Char('>');
}

Recipients parseRecipients(const QString& box) {
    Recipients out;
    QString piece;
    // A piece flushed while a quote or a bracket is still open was left unclosed and counts as
    // unusable.
    bool quoted = false, bracketed = false;
    const auto flush = [&] {
        if (!piece.trimmed().isEmpty()) {
            if (quoted || bracketed) {
                out.unusable << piece.trimmed();
            } else if (const auto r = recipientOf(piece)) {
                out.people << *r;
            } else {
                out.unusable << piece.trimmed();
            }
        }
        piece.clear();
    };
    for (int i = 0; i < box.size(); ++i) {
        const QChar c = box[i];
        // Inside quotes, a backslash and the character after it are kept as a pair, so an escaped
        // quote does not end the quoted part.
        if (c == u'\\' && quoted && i + 1 < box.size()) {
            piece += c;
            piece += box[++i];
            continue;
        }
        // A quote inside brackets does not toggle quoting, and brackets inside quotes do not
        // count.
        if (c == u'"' && !bracketed) quoted = !quoted;
        if (!quoted && c == u'<') bracketed = true;
        if (!quoted && c == u'>') bracketed = false;
        if (!quoted && !bracketed && (c == u',' || c == u';')) {
            flush();
            continue;
        }
        piece += c;
    }
    // The text after the last separator is flushed as well; empty pieces, as from ";;" or a
    // trailing comma, are dropped.
    flush();
    return out;
}

QString recipientsText(const QList<Recipient>& people) {
    QStringList texts;
    for (const Recipient& r : people)
        texts << r.text();
    return texts.join(QStringLiteral("; "));
}

std::optional<QString> recipientsProblem(const QString& box) {
    const Recipients r = parseRecipients(box);
    if (!r.unusable.isEmpty())
        return QCoreApplication::translate("vantrel::recipients",
                                           "The recipient \"%1\" in the To box is no e-mail address or name.")
            .arg(r.unusable.first());
    return std::nullopt;
}

std::optional<QString> mailboxesProblem(const QString& box) {
    if (const auto problem = recipientsProblem(box)) return problem;
    // Any character below 0x20, such as a tab or a line break, fails the box.
    if (std::any_of(box.cbegin(), box.cend(), [](QChar c) { return c.unicode() < 0x20; }))
        return QCoreApplication::translate("vantrel::recipients", "The addresses must stand on one line.");
    // A name alone has no address, so it fails here and is named in the message.
    for (const Recipient& person : parseRecipients(box).people)
        if (person.address.isEmpty() || !platform::mailboxProblem(person.address.toStdString()).empty())
            return QCoreApplication::translate("vantrel::recipients",
                                               "\"%1\" is no e-mail address that mail can reach.")
                .arg(person.address.isEmpty() ? person.name : person.address);
    return std::nullopt;
}

} // namespace vantrel::plans
