/*
 * Edits the e-mail sending settings. Two radio buttons choose SMTP or MAPI and switch a stacked
 * widget between page 0 (server, reply-to, user and password) and page 1 (reply-to only). The
 * constructor loads the stored values from the context. OK writes back only the fields of the
 * chosen method, saves the settings and accepts. Each page has its own reply-to edit, both filled
 * from the one stored address, and the edit on the chosen page decides the saved value.
 */
#include "notify/emaildialog.h"

#include "session/context.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "widgets/textfit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vantrel {

namespace {
// Creates a line edit whose object name is the given Latin-1 name, so the fields can be found by
// name.
QLineEdit* edit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}
} // namespace

Tfrmemail::Tfrmemail(Context& ctx, QWidget* mainWindow) : QDialog(mainWindow), m_ctx(ctx) {
    makeFixedDialog(this, "Tfrmemail", tr("email Settings"));
    auto* layout = new QVBoxLayout(this);
    auto* method = new QGroupBox(tr("email Method"), this);
    auto* ml = new QVBoxLayout(method);
    rbSMTP = new QRadioButton(tr("Use SMTP connection"), method);
    rbSMTP->setObjectName(QStringLiteral("rbSMTP"));
    rbMAPI = new QRadioButton(tr("Use MAPI connection"), method);
    rbMAPI->setObjectName(QStringLiteral("rbMAPI"));
    ml->addWidget(rbSMTP);
    ml->addWidget(dialogNote(tr("Allows Vantrel Planner to send email or page directly."), method));
    ml->addWidget(rbMAPI);
    ml->addWidget(dialogNote(
        tr("Sends message via a MAPI-compliant email program such as Outlook or Outlook Express."), method));
    layout->addWidget(method);

    // The page order matters: rbSMTPClick shows index 0 and rbMAPIClick index 1, so smtp must be
    // added before mapi.
    m_pages = new QStackedWidget(this);
    auto* smtp = new QGroupBox(tr("Mail Server (SMTP)"), m_pages);
    smtp->setObjectName(QStringLiteral("SMTP"));
    auto* sl = new QFormLayout(smtp);
    teHost = edit("teHost", smtp);
    teReply = edit("teReply", smtp);
    teSMTPUser = edit("teSMTPUser", smtp);
    teSMTPPass = edit("teSMTPPass", smtp);
    teSMTPPass->setEchoMode(QLineEdit::Password);
    sl->addRow(tr("SMTP Server Name:"), teHost);
    sl->addRow(
        dialogNote(tr("Please enter the name of your SMTP server.  You can find this setting by either "
                      "checking your email program or by contacting your Internet provider."),
                   smtp));
    sl->addRow(tr("Reply-To Address:"), teReply);
    sl->addRow(dialogNote(tr("Enter your email address which you would like use as the default reply-to "
                             "address."),
                          smtp));
    sl->addRow(dialogNote(tr("If your SMTP server requires a login, enter your username and password below:"),
                          smtp));
    sl->addRow(tr("SMTP User Name:"), teSMTPUser);
    sl->addRow(tr("SMTP Password:"), teSMTPPass);
    auto* mapi = new QGroupBox(tr("MAPI Settings"), m_pages);
    mapi->setObjectName(QStringLiteral("MAPI"));
    auto* mpl = new QFormLayout(mapi);
    teReplyToM = edit("teReplyToM", mapi);
    mpl->addRow(tr("Reply-To Address:"), teReplyToM);
    mpl->addRow(dialogNote(tr("Enter your email address which you would like use as the default reply-to "
                              "address."),
                           mapi));
    m_pages->addWidget(smtp);
    m_pages->addWidget(mapi);
    layout->addWidget(m_pages);
    // Only OK is connected here.
    QPushButton* ok = addDialogButtons(this, layout, "BitBtn1", "BitBtn2");
    connect(ok, &QPushButton::clicked, this, &Tfrmemail::BitBtn1Click);
    connect(rbSMTP, &QRadioButton::clicked, this, &Tfrmemail::rbSMTPClick);
    connect(rbMAPI, &QRadioButton::clicked, this, &Tfrmemail::rbMAPIClick);

    // FormCreate: the stored settings.
    const Settings& s = ctx.settings;
    // setChecked does not emit clicked, so the click slot is called directly; otherwise the stack
    // would stay on its first page whatever the stored method is.
    if (s.UseSMTP) {
        rbSMTP->setChecked(true);
        rbSMTPClick();
    } else {
        rbMAPI->setChecked(true);
        rbMAPIClick();
    }
    teHost->setText(s.SMTPServer);
    teReply->setText(s.ReplyToAddress);
    teReplyToM->setText(s.ReplyToAddress);
    teSMTPUser->setText(s.SMTPUser);
    teSMTPPass->setText(s.SMTPPass);
    setFixedWidth(grown(440, this));
    fitWrappedLabels(this);
    placeDialog(this, mainWindow, Placement::Centred);
}

void Tfrmemail::rbSMTPClick() {
    m_pages->setCurrentIndex(0);
}

void Tfrmemail::rbMAPIClick() {
    m_pages->setCurrentIndex(1);
}

void Tfrmemail::BitBtn1Click() {
    Settings& s = m_ctx.settings;
    if (rbSMTP->isChecked()) {
        // An empty server name keeps the dialog open and saves nothing. Only emptiness is tested,
        // so a name made of spaces passes.
        if (teHost->text().isEmpty()) {
            Messages::warning(this, tr("Please enter the SMTP server"));
            return;
        }
        s.UseSMTP = true;
        s.SMTPServer = teHost->text();
        s.SMTPUser = teSMTPUser->text();
        s.SMTPPass = teSMTPPass->text();
        s.ReplyToAddress = teReply->text();
    } else {
        // The SMTP values stay stored for a later switch back.
        s.UseSMTP = false;
        // The MAPI page's reply-to replaces the address the SMTP page would use too, since both
        // read the same stored value.
        s.ReplyToAddress = teReplyToM->text();
    }
    // Settings are saved before the dialog is accepted, so the caller sees them stored.
    m_ctx.saveSettings();
    accept();
}

} // namespace vantrel
