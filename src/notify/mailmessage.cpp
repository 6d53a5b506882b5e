/*
 * Builds and sends plain-text e-mail over SMTP. Recipient text is split into entries, each entry
 * is parsed into a display name and an address, and the whole mail is refused before any
 * connection if any header field holds a line break or a bad address. buildMessage writes RFC 2047
 * encoded headers and a quoted-printable UTF-8 body. sendSmtp makes up to `attempts` tries through
 * a function loaded from the mail module. Each try builds a fresh SmtpTry and wipes the login
 * bytes afterwards. TLS becomes required from the first try when a login is given, or from the try
 * after the server offered it.
 */
#include "notify/mailmessage.h"

#include "base/logging.h"
#include "notify/smtptry.h"
#include "platform/mailaddress.h"
#include "plans/recipients.h"
#include "platform/qt/module.h"

#include <QLocale>
#include <QUuid>
#include <cstring>

namespace vantrel::mail {

// Entries that parse as people come first, in their order, and the unusable entries follow them. A
// mixed list therefore keeps every entry, although not always in the typed order.
QStringList splitSmtpRecipients(const QString& text) {
    // What cannot be a recipient stays in the list as it was typed: the check before sending
    // names it, and nothing is sent.
    const plans::Recipients r = plans::parseRecipients(text);
    QStringList out;
    for (const plans::Recipient& person : r.people)
        out << person.text();
    return out + r.unusable;
}

QString addressOf(const QString& recipient) {
    // The last brackets are used, so in a text with no brackets the whole trimmed text counts as
    // the address.
    const int open = recipient.lastIndexOf(QLatin1Char('<'));
    const int close = recipient.lastIndexOf(QLatin1Char('>'));
    if (open >= 0 && close > open) return recipient.mid(open + 1, close - open - 1).trimmed();
    return recipient.trimmed();
}

namespace {
// A CR or LF in a header value would end that header line early and begin another one, so such
// values are refused before sending.
bool hasBreak(const QString& s) {
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// Only printable ASCII (32 to 126) and tab count here. Any other control character, DEL or
// non-ASCII letter sends the text through encoding.
bool isAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 126 || (c.unicode() < 32 && c != u'\t')) return false;
    return true;
}

// RFC 2047: words of base64 UTF-8, each at most 75 characters, never splitting a character.
QByteArray encodedWords(const QString& text) {
    // Plain text goes out unchanged and is never encoded.
    if (isAscii(text)) return text.toUtf8();
    QByteArrayList words;
    QString chunk;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        QString next = chunk + c;
        if (c.isHighSurrogate() && i + 1 < text.size()) next += text[++i];
        // A word holds at most 45 UTF-8 bytes. Base64 turns that into 60 characters, and with
        // "=?UTF-8?B?" and "?=" the word is 72 characters, which is within 75. A surrogate pair is
        // added as one unit, so a character is never split between words.
        if (next.toUtf8().size() > 45) {
            words << "=?UTF-8?B?" + chunk.toUtf8().toBase64() + "?=";
            // The new chunk starts with the character or characters that overflowed, not with an
            // empty string, so nothing is lost.
            chunk = next.mid(chunk.size());
        } else {
            chunk = next;
        }
    }
    if (!chunk.isEmpty()) words << "=?UTF-8?B?" + chunk.toUtf8().toBase64() + "?=";
    // The words are folded onto continuation lines, each starting with a space.
    return words.join("\r\n ");
}

// A display name as a header holds it: as it is when it is plain, quoted when it has specials,
// encoded when it is not ASCII.
QByteArray displayName(const QString& name) {
    // Non-ASCII names are encoded whole, so no quoting is needed.
    if (!isAscii(name)) return encodedWords(name);
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    bool plain = true;
    for (QChar c : name)
        plain = plain && !specials.contains(c);
    // A name with none of the specials, such as a first and last name, goes out bare.
    if (plain) return name.toUtf8();
    QString quoted = name;
    // Backslashes are escaped before quotes. Doing it the other way round would double the
    // backslash that was just added for each quote.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return '"' + quoted.toUtf8() + '"';
}

QByteArray headerMailbox(const QString& text) {
    const auto box = parseMailbox(text);
    // This fallback only runs for text that headerProblem would reject, and sendSmtp returns
    // before building a message in that case.
    if (!box) return text.toUtf8(); // refused before sending; never reaches a server
    if (box->display.isEmpty()) return box->address.toUtf8();
    return displayName(box->display) + " <" + box->address.toUtf8() + ">";
}

// CRLF is turned into LF first, so that a Windows line end becomes one break rather than two.
QString lineEnds(const QString& text) {
    QString t = text;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
} // namespace

// Returns nullopt for malformed brackets or an address that mailboxProblem objects to. An empty
// string from mailboxProblem means no problem was found.
std::optional<Mailbox> parseMailbox(const QString& text) {
    const QString t = text.trimmed();
    Mailbox box;
    const int open = t.indexOf(QLatin1Char('<'));
    // With no '<', the whole trimmed text is the address and the display name stays empty.
    if (open < 0) {
        box.address = t;
    } else {
        // Nothing may follow the closing bracket, and the name holds no bracket of its own.
        if (!t.endsWith(QLatin1Char('>')) || t.indexOf(QLatin1Char('>')) != t.size() - 1 ||
            t.lastIndexOf(QLatin1Char('<')) != open)
            return std::nullopt;
        // This takes what lies between the brackets. The checks above guarantee that '>' is the
        // last character.
        box.address = t.mid(open + 1, t.size() - open - 2).trimmed();
        box.display = t.left(open).trimmed();
        // A display name in double quotes loses the quotes, and each escaped quote inside it
        // becomes a plain quote.
        if (box.display.size() >= 2 && box.display.startsWith(QLatin1Char('"')) &&
            box.display.endsWith(QLatin1Char('"')))
            box.display = box.display.mid(1, box.display.size() - 2)
                              .replace(QStringLiteral("\\\""), QStringLiteral("\""));
    }
    if (!platform::mailboxProblem(box.address.toStdString()).empty()) return std::nullopt;
    return box;
}

std::optional<QString> headerProblem(const Mail& m) {
    // Line breaks are checked first, across the sender, every recipient and the subject, and are
    // reported as a single message.
    bool broken = hasBreak(m.from) || hasBreak(m.subject);
    for (const QString& r : m.to)
        broken = broken || hasBreak(r);
    if (broken) return QStringLiteral("a line break in the sender, a recipient or the subject");
    // The sender is checked first, then each recipient. Only the first bad mailbox is reported.
    for (const QString& a : QStringList{m.from} + m.to)
        if (!parseMailbox(a)) {
            // If the bare address passes on its own, the fault lies in the text around it, and the
            // fallback wording below is used. The quoted entry is cut to 200 characters.
            const std::string why = platform::mailboxProblem(addressOf(a).toStdString());
            return QStringLiteral("\"%1\" is not an e-mail address (%2)")
                .arg(a.left(200), why.empty() ? QStringLiteral("there is more than the address")
                                              : QString::fromStdString(why));
        }
    return std::nullopt;
}

QByteArray quotedPrintable(const QString& text) {
    QByteArrayList out;
    // Each source line is encoded separately, and the results are joined with CRLF as hard breaks.
    for (const QString& line : lineEnds(text).split(QLatin1Char('\n'))) {
        const QByteArray bytes = line.toUtf8();
        QByteArray encoded;
        int column = 0;
        for (int i = 0; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            const bool last = i == bytes.size() - 1;
            QByteArray piece;
            // Blanks are kept but at a line's end, where a server may drop them.
            if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last))
                piece = QByteArray(1, static_cast<char>(c));
            else
                piece = '=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            // A "=XX" piece is never cut by a soft break, because the break is placed before the
            // whole piece.
            if (column + piece.size() > 75) { // a soft break keeps each line at 76 with its "="
                encoded += "=\r\n";
                column = 0;
            }
            encoded += piece;
            column += static_cast<int>(piece.size());
        }
        out << encoded;
    }
    return out.join("\r\n");
}

QByteArray buildMessage(const Mail& m, const QDateTime& now) {
    QByteArray out;
    // The Message-ID domain comes from the part of the From address after '@'.
    const QString host = addressOf(m.from).section(QLatin1Char('@'), 1).trimmed();
    // The weekday is formatted in the C locale, so it uses English names whatever the user's
    // locale is.
    out += "Date: " + QLocale::c().toString(now, QStringLiteral("ddd, ")).toUtf8() +
           now.toString(Qt::RFC2822Date).toUtf8() + "\r\n";
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8() + "@" +
           (host.isEmpty() || !isAscii(host) ? QByteArray("vantrel-planner") : host.toUtf8()) + ">\r\n";
    out += "From: " + headerMailbox(m.from) + "\r\n";
    QByteArrayList to;
    for (const QString& r : m.to)
        to << headerMailbox(r);
    // Recipients are folded one per continuation line.
    out += "To: " + to.join(",\r\n ") + "\r\n";
    out += "Subject: " + encodedWords(m.subject) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n";
    out += "\r\n";
    out += quotedPrintable(m.body);
    // The message always ends with CRLF, even when the body is empty.
    if (!out.endsWith("\r\n")) out += "\r\n";
    return out;
}

// Exactly one colon splits the text into host and port. For example, "host:587" gives host "host"
// and port 587. A port that is not a number becomes -1. Text with no colon or several colons is
// taken whole as the host, and the port keeps the default set by Server.
Server parseServer(const QString& text) {
    Server s;
    const QString t = text.trimmed();
    if (t.count(QLatin1Char(':')) == 1) {
        bool ok = false;
        const int port = t.section(QLatin1Char(':'), 1).toInt(&ok);
        s.host = t.section(QLatin1Char(':'), 0, 0);
        s.port = ok ? port : -1;
    } else {
        s.host = t;
    }
    return s;
}

namespace {

// The copies of a secret are overwritten before their memory goes back.
void wipe(QByteArray& bytes) {
    // Only a buffer that owns its memory alone is zeroed, so bytes shared with another QByteArray
    // are left intact. It is cleared in both cases.
    if (!bytes.isEmpty() && bytes.isDetached()) bytes.fill('\0');
    bytes.clear();
}

// One try, handed to the mail module. With `requireTls` STARTTLS must succeed; a probe only greets
// the server and learns what it offers.
SmtpOutcome tryOnce(const Server& server, const Login& login, const Mail& m, bool requireTls, bool probe,
                    int connectSeconds, int transferSeconds, const std::atomic<bool>* stop) {
    SmtpOutcome out;
    QString why;
    // The function is looked up on every try. If it cannot be found, the reason is returned as the
    // try's error and no connection is made.
    const auto send = reinterpret_cast<SmtpTryFunction>(
        platform::moduleFunction(QString::fromLatin1(kSmtpModule), kSmtpTryFunction, &why));
    if (!send) {
        out.error = QStringLiteral("the mail library cannot start: ") + why;
        return out;
    }
    SmtpTry t;
    // Port 465 uses TLS from the first byte (smtps). Any other port connects in the clear, and
    // STARTTLS is left to `requireTls`.
    t.implicitTls = server.port == 465;
    t.url = (t.implicitTls ? QByteArray("smtps://") : QByteArray("smtp://")) + server.host.toUtf8() + ":" +
            QByteArray::number(server.port);
    t.requireTls = requireTls;
    t.probe = probe;
    // The envelope addresses are dereferenced without a check. sendSmtp has already run
    // headerProblem, which parsed each of them.
    t.from = "<" + parseMailbox(m.from)->address.toUtf8() + ">";
    for (const QString& r : m.to)
        t.recipients << "<" + parseMailbox(r)->address.toUtf8() + ">";
    // A probe carries no message. It only greets the server and reports what the server offers.
    if (!probe) t.message = buildMessage(m, QDateTime::currentDateTime());
    // The login only where TLS is required: it is never tried in the clear.
    if (login.given() && requireTls && !probe) {
        t.user = login.user.toUtf8();
        t.password = login.password.toUtf8();
    }
    t.caFile = server.caFile.toLocal8Bit();
    t.connectSeconds = connectSeconds;
    t.transferSeconds = transferSeconds;
    t.stop = stop;
    // The outcome is filled in by the module. The login copies are wiped right after, whether the
    // try succeeded or not.
    send(t, out);
    wipe(t.password);
    wipe(t.user);
    return out;
}

// Like tryOnce, this relies on every address having passed headerProblem.
bool needsUtf8(const Mail& m) {
    for (const QString& a : QStringList{m.from} + m.to)
        if (!platform::isAsciiAddress(parseMailbox(a)->address.toStdString())) return true;
    return false;
}
} // namespace

QString sendSmtp(const Server& server, const Login& login, const Mail& m, int attempts, int connectSeconds,
                 int transferSeconds, const std::atomic<bool>* stop) {
    // All checks run before any connection, in this order: the server, at least one recipient,
    // then the header fields.
    if (!server.valid())
        return QStringLiteral("the SMTP server \"%1\" is not a host name or host:port").arg(server.host);
    if (m.to.isEmpty()) return QStringLiteral("no recipient");
    if (auto problem = headerProblem(m)) return *problem;
    // With a login, TLS from the first try; without one, from the try after the server offered it.
    bool requireTls = login.given();
    bool utf8Checked = !needsUtf8(m);
    QString error;
    // The stop flag is checked before each try, so a program that is ending starts no new try.
    for (int i = 0; i < attempts && !(stop && *stop); ++i) {
        if (!utf8Checked) {
            // An address beyond ASCII goes only where the server says it takes one.
            const SmtpOutcome probe =
                tryOnce(server, login, m, requireTls, true, connectSeconds, transferSeconds, stop);
            error = probe.error;
            // Once any try sees TLS offered, TLS stays required for every later try.
            requireTls = requireTls || probe.offeredTls;
            // A failed probe uses up an attempt and leaves utf8Checked false, so the next attempt
            // probes again.
            if (!probe.ok) continue;
            if (!probe.offeredUtf8)
                return QStringLiteral(
                    "the server takes no address with letters beyond ASCII (it does not offer "
                    "SMTPUTF8)");
            // The probe runs at most once per successful check. Later attempts go straight to
            // sending.
            utf8Checked = true;
        }
        const SmtpOutcome sent = tryOnce(server, login, m, requireTls, false, connectSeconds, transferSeconds, stop);
        // An empty string means the mail was sent.
        if (sent.ok) return {};
        error = sent.error;
        requireTls = requireTls || sent.offeredTls;
    }
    if (stop && *stop) return QStringLiteral("the sending was stopped as the program ended");
    // This is the error of the last try that failed, probe or send.
    return error;
}

} // namespace vantrel::mail
