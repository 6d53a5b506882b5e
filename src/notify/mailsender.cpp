#include "notify/mailsender.h"

#include "base/errors.h"
#include "base/logging.h"
#include "core/shared.h"
#include "notify/caregiver.h"
#include "notify/tmail.h"
#include "plans/recipients.h"
#include "session/context.h"

#include <QCoreApplication>

namespace vantrel {

MailSender::MailSender() : m_worker(new QObject) {
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

MailSender::~MailSender() {
    // A message still being tried gives up at once: the end of the program never waits on a
    // slow server.
    m_stop = true;
    m_thread.quit();
    m_thread.wait();
}

void MailSender::queue(Job job) {
    QMetaObject::invokeMethod(m_worker, [this, job] {
        const QString message = job(m_stop);
        if (!message.isEmpty() && !m_stop)
            QMetaObject::invokeMethod(this, [this, message] { emit failed(message); });
    });
}

namespace {
QString forWhich(const QString& message, const QString& about) {
    return message + QStringLiteral("\n(%1)").arg(about);
}

// The job for one message, by the settings' method; `about` says what it was for ("the reminder
// of ...") in a failure and in the trace.
MailSender::Job messageJob(const Context& ctx, const QString& from, const QString& to, const QString& subject,
                           const QString& body, const QString& about, const std::function<void(const QString&)>& tell) {
    const Settings& s = ctx.settings;
    if (s.UseSMTP) {
        const mail::Server server = mail::parseServer(s.SMTPServer);
        const mail::Login login{s.SMTPUser, s.SMTPPass};
        const mail::Mail m{from, mail::splitSmtpRecipients(to), subject, body};
        return [server, login, m, about](const std::atomic<bool>& stop) {
            qCDebug(lcMail).noquote() << "sending" << about << "by SMTP to" << server.host << "port" << server.port
                                      << "for" << m.to.size() << "recipients";
            const QString error = mail::sendSmtp(server, login, m, 5, 20, 60, &stop);
            if (error.isEmpty()) {
                qCDebug(lcMail).noquote() << "sent" << about;
                return QString();
            }
            qCWarning(lcMail).noquote() << about << "was not sent:" << error;
            return forWhich(MailSender::tr("Error sending message: ") + error, about);
        };
    }
    if (to.isEmpty()) {
        tell(MailSender::tr("There must be at least one name in the To box."));
        return {};
    }
    // Each recipient as the mail program can find it: by its address where it has one.
    QStringList recipients;
    for (const plans::Recipient& person : plans::parseRecipients(to).people)
        recipients << (person.address.isEmpty() ? person.name : person.address);
    return [recipients, subject, body, about](const std::atomic<bool>&) {
        auto handOff = platform::makeMailHandOff();
        TEmail email(*handOff);
        email.Recipient = recipients;
        email.Subject = subject;
        email.Text = body;
        QString failure;
        try {
            if (email.SendMail() != platform::kMapiSuccess) failure = MailSender::tr("MAPI Sendmail failed.");
        } catch (const Error& e) {
            failure = e.message();
        }
        qCDebug(lcMail).noquote() << "handed" << about
                                  << "to the mail program:" << (failure.isEmpty() ? QStringLiteral("done") : failure);
        return failure.isEmpty() ? QString() : forWhich(failure, about);
    };
}
} // namespace

MailSender::Job mailJobFor(const Context& ctx, const ReminderOccurrence& o,
                           const std::function<void(const QString&)>& tell) {
    const plans::Reminder& n = o.reminder;
    // The message as typed, and below it how much to take, where the dosing says.
    const QString body = o.dose() && o.amount.said()
                             ? n.EMAILMESSAGE + QStringLiteral("\n\n") +
                                   QCoreApplication::translate("Mail", "Dose: %1").arg(o.amount.text())
                             : n.EMAILMESSAGE;
    return messageJob(ctx, n.EMAILFROM, n.EMAILTO, n.EMAILSUBJECT, body,
                      MailSender::tr("the reminder of %1").arg(o.describe()), tell);
}

MailSender::Job caregiverJobFor(const Context& ctx, const CaregiverMail& mail,
                                const std::function<void(const QString&)>& tell) {
    // From the account that sends (its user name where that is an address), else from the
    // caregiver's own first address, so that the message has a sender a server takes.
    const QString user = ctx.settings.SMTPUser.trimmed();
    QString from = user.contains(QLatin1Char('@')) ? user : QString();
    if (from.isEmpty())
        for (const plans::Recipient& r : plans::parseRecipients(mail.to).people)
            if (from.isEmpty() && !r.address.isEmpty()) from = r.address;
    return messageJob(ctx, from, mail.to, mail.subject, mail.body,
                      MailSender::tr("the message to the caregiver"), tell);
}

} // namespace vantrel
