/*
 * Builds the four reminder pages (type, time, pop-up text and sound, e-mail) as group boxes
 * parented to the wizard's dialog, and reads them back as one plans::ReminderValues snapshot. The
 * wizard puts the boxes in its page stack and calls check for the page being left; the checks and
 * conversions themselves are those of planrules. load fills the widgets from a stored row, and
 * prepareAdd fills only the From box. A test sound plays through one player held in m_player,
 * which stopSound drops together with its callbacks.
 */
#include "schedule/reminderpages.h"

#include "core/colorschemes.h"
#include "platform/osinfo.h"
#include "session/context.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "widgets/arrowbox.h"
#include "widgets/textfit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace vantrel {

namespace {
// Sets the object name and hands the same pointer back, so a widget can be created, named and
// stored in one expression.
template <class T> T* named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
} // namespace

ReminderPages::ReminderPages(Context& ctx, bool appointment, QWidget* dialog)
    : QObject(dialog), m_ctx(ctx), m_appointment(appointment), m_dialog(dialog) {
    // Inserted into the "At the ... time" and "X Minutes before" captions.
    const QString what = appointment ? QStringLiteral("appointment") : QStringLiteral("dose");

    // How.
    QGroupBox* type = page(tr("Notification Type"));
    auto* tl = new QVBoxLayout(type);
    auto* question =
        new QLabel(appointment ? tr("Select how you would like to be notified of your appointment:")
                               : tr("Select how you would like to be notified of this dose:"),
                   type);
    // Only the dosing question takes the heading colour.
    if (!appointment) question->setStyleSheet(QStringLiteral("color: %1;").arg(inkName(ink::kHeading)));
    tl->addWidget(question);
    rbpopup = named(new QRadioButton(tr("Display a pop-up window"), type), "rbpopup");
    rbemail = named(new QRadioButton(tr("Send an email/page"), type), "rbemail");
    rbemailpop =
        named(new QRadioButton(tr("Send an email/page and display a pop-up window"), type), "rbemailpop");
    // The object name differs between the two wizards.
    rbnone = named(new QRadioButton(tr("None"), type), appointment ? "rbnone" : "rbNone");
    // Pop-up and "X Minutes before" start checked, matching the defaults of ReminderValues.
    rbpopup->setChecked(true);
    for (QRadioButton* r : {rbpopup, rbemail, rbemailpop, rbnone})
        tl->addWidget(r);
    tl->addStretch(1);

    // When.
    QGroupBox* time = page(tr("Notification Time"));
    auto* ml = new QVBoxLayout(time);
    ml->addWidget(new QLabel(tr("When would you like the notification to occur:"), time));
    rbNotifAt = named(new QRadioButton(tr("At the %1 time").arg(what), time), "rbNotifAt");
    rbNotifBefore =
        named(new QRadioButton(tr("X Minutes before the %1 time").arg(what), time), "rbNotifBefore");
    rbNotifBefore->setChecked(true);
    ml->addWidget(rbNotifAt);
    ml->addWidget(rbNotifBefore);
    auto* minutes = new QHBoxLayout;
    // values() reads this text box, not the spin box; its "15" matches the spin box's starting
    // value.
    teNotifXMinutes = named(new QLineEdit(QStringLiteral("15"), time), "teNotifXMinutes");
    teNotifXMinutes->setFixedWidth(grown(48, teNotifXMinutes));
    udNotifXMinutes = named(new QSpinBox(time), "udNotifXMinutes");
    // The same range that checkMinutes accepts.
    udNotifXMinutes->setRange(1, 60);
    udNotifXMinutes->setValue(15);
    udNotifXMinutes->setWrapping(false);
    udNotifXMinutes->setFixedWidth(18); // its arrows only: the box beside it holds the text
    minutes->addWidget(teNotifXMinutes);
    minutes->addWidget(udNotifXMinutes);
    minutes->addWidget(new QLabel(QStringLiteral("(1-60)"), time));
    minutes->addStretch(1);
    ml->addLayout(minutes);
    ml->addStretch(1);
    teNotifXMinutes->setAccessibleName(tr("Minutes before"));
    joinArrows(teNotifXMinutes, udNotifXMinutes);

    // The pop-up's text and sound.
    QGroupBox* popup = page(tr("Pop Up Window and Audio Settings"));
    auto* pl = new QVBoxLayout(popup);
    pl->addWidget(new QLabel(tr("Enter Text To Be Displayed in Pop-Up Window"), popup));
    Memo2 = named(new QPlainTextEdit(popup), "Memo2");
    Memo2->setFixedHeight(grown(60, Memo2));
    pl->addWidget(Memo2);
    chkPlayAudio = named(new QCheckBox(tr("Play Audio File"), popup), "chkPlayAudio");
    pl->addWidget(chkPlayAudio);
    pl->addWidget(new QLabel(tr("Select the audio file to play:"), popup));
    auto* file = new QHBoxLayout;
    teAudioFile = named(new QLineEdit(popup), "teAudioFile");
    teAudioFile->setEnabled(false); // it follows "Play Audio File", in both wizards
    Button4 = named(new QPushButton(tr("Browse..."), popup), "Button4");
    // Starts disabled like the file box; updateEnabling at the end of the constructor sets both
    // from the check box.
    Button4->setEnabled(false);
    file->addWidget(teAudioFile, 1);
    file->addWidget(Button4);
    pl->addLayout(file);
    // Holds the play and stop buttons and is shown only while "Play Audio File" is checked.
    MediaPlayer1 = named(new QWidget(popup), "MediaPlayer1");
    auto* player = new QHBoxLayout(MediaPlayer1);
    player->setContentsMargins(0, 0, 0, 0);
    m_play =
        named(new QPushButton(popup->style()->standardIcon(QStyle::SP_MediaPlay), QString(), MediaPlayer1),
              "btnPlay");
    m_play->setToolTip(tr("Play"));
    m_play->setAccessibleName(tr("Play"));
    m_stop =
        named(new QPushButton(popup->style()->standardIcon(QStyle::SP_MediaStop), QString(), MediaPlayer1),
              "btnStop");
    m_stop->setToolTip(tr("Stop"));
    m_stop->setAccessibleName(tr("Stop"));
    // Stop is enabled only while a sound plays; playClick and the player's callbacks switch the
    // two buttons.
    m_stop->setEnabled(false);
    player->addWidget(m_play);
    player->addWidget(m_stop);
    player->addStretch(1);
    MediaPlayer1->hide();
    pl->addWidget(MediaPlayer1);
    pl->addStretch(1);
    connect(chkPlayAudio, &QCheckBox::toggled, this, &ReminderPages::updateEnabling);
    connect(Button4, &QPushButton::clicked, this, &ReminderPages::Button4Click);
    connect(m_play, &QPushButton::clicked, this, &ReminderPages::playClick);
    connect(m_stop, &QPushButton::clicked, this, &ReminderPages::stopClick);

    // The e-mail.
    QGroupBox* mail = page(tr("email Settings"));
    auto* el = new QGridLayout(mail);
    teFrom = named(new QLineEdit(mail), "teFrom");
    teTo = named(new QLineEdit(mail), "teTo");
    teSubject = named(new QLineEdit(mail), "teSubject");
    memMsg = named(new QPlainTextEdit(mail), "memMsg");
    el->addWidget(new QLabel(tr("From: "), mail), 0, 0);
    el->addWidget(teFrom, 0, 1);
    el->addWidget(new QLabel(tr("To:"), mail), 1, 0);
    el->addWidget(teTo, 1, 1);
    // Counts grid rows: the hint takes a row only in the appointment wizard, so Subject lands on
    // row 3 there and on row 2 otherwise.
    int row = 2;
    if (appointment) {
        auto* hint = new QLabel(tr("Seperate multiple addresses with semi-colans"), mail);
        hint->setStyleSheet(QStringLiteral("color: %1;").arg(inkName(ink::kHint)));
        el->addWidget(hint, row++, 1);
    }
    el->addWidget(new QLabel(tr("Subject:"), mail), row, 0);
    el->addWidget(teSubject, row++, 1);
    el->addWidget(new QLabel(tr("Message Text:"), mail), row++, 0, 1, 2);
    el->addWidget(memMsg, row, 0, 1, 2);

    // The minutes box follows its radio button in both wizards.
    connect(rbNotifAt, &QRadioButton::toggled, this, &ReminderPages::updateEnabling);
    // Runs once, after the connections, so the enabled state matches the starting check marks:
    // minutes on, audio file off.
    updateEnabling();
}

ReminderPages::~ReminderPages() {
    // Drops the player and its callbacks, which capture this, before the object goes.
    stopSound();
}

QGroupBox* ReminderPages::page(const QString& caption) {
    // Parented to the dialog rather than to this QObject. The order of calls fixes the order in
    // m_pages, which PlanWizard maps to Type, Time, Popup, Email.
    auto* box = new QGroupBox(caption, m_dialog);
    m_pages << box;
    return box;
}

void ReminderPages::updateEnabling() {
    const bool audio = chkPlayAudio->isChecked();
    teAudioFile->setEnabled(audio);
    Button4->setEnabled(audio);
    MediaPlayer1->setVisible(audio);
    teNotifXMinutes->setEnabled(!rbNotifAt->isChecked());
    // The text box and its arrows both follow "At the ... time"; a disabled text box keeps its
    // text, and values() still reads it.
    udNotifXMinutes->setEnabled(!rbNotifAt->isChecked());
}

void ReminderPages::prepareAdd() {
    // Only From is filled; every other widget keeps what the constructor set.
    teFrom->setText(m_ctx.settings.ReplyToAddress);
}

void ReminderPages::load(const plans::Reminder& r) {
    using plans::ReminderType;
    // A type outside these four leaves the radio buttons as they were.
    if (r.NOTIFTYPE == ReminderType::Popup) rbpopup->setChecked(true);
    if (r.NOTIFTYPE == ReminderType::Email) rbemail->setChecked(true);
    if (r.NOTIFTYPE == ReminderType::Both) rbemailpop->setChecked(true);
    if (r.NOTIFTYPE == ReminderType::None) rbnone->setChecked(true);
    Memo2->setPlainText(r.NOTIFTEXT);
    chkPlayAudio->setChecked(r.PLAYAUDIO);
    teAudioFile->setText(r.AUDIOFILE);
    teFrom->setText(r.EMAILFROM);
    teTo->setText(r.EMAILTO);
    teSubject->setText(r.EMAILSUBJECT);
    memMsg->setPlainText(r.EMAILMESSAGE);
    // An empty stored From falls back to the settings' reply-to address, as in prepareAdd.
    if (teFrom->text().isEmpty()) teFrom->setText(m_ctx.settings.ReplyToAddress);
    if (r.NOTIFMIN == 0) {
        rbNotifAt->setChecked(true);
    } else {
        rbNotifBefore->setChecked(true);
        // The arrows and the text are both set so they agree; the text is what values() reads.
        udNotifXMinutes->setValue(r.NOTIFMIN);
        teNotifXMinutes->setText(QString::number(r.NOTIFMIN));
    }
    updateEnabling();
}

plans::ReminderType ReminderPages::type() const {
    // Popup is returned whenever none of the other three is checked.
    if (rbemail->isChecked()) return plans::ReminderType::Email;
    if (rbemailpop->isChecked()) return plans::ReminderType::Both;
    if (rbnone->isChecked()) return plans::ReminderType::None;
    return plans::ReminderType::Popup;
}

plans::ReminderValues ReminderPages::values() const {
    plans::ReminderValues v;
    v.type = type();
    v.atTime = rbNotifAt->isChecked();
    v.minutesText = teNotifXMinutes->text();
    v.popupText = Memo2->toPlainText();
    v.playAudio = chkPlayAudio->isChecked();
    v.audioFile = teAudioFile->text();
    v.from = teFrom->text();
    v.to = teTo->text();
    v.subject = teSubject->text();
    v.message = memMsg->toPlainText();
    return v;
}

std::optional<QString> ReminderPages::check(plans::ReminderPage page) const {
    const plans::ReminderValues v = values();
    switch (page) {
    case plans::ReminderPage::Time:
        // "At the ... time" needs no minutes, so the box is not checked then.
        return v.atTime ? std::nullopt : plans::checkMinutes(v.minutesText);
    case plans::ReminderPage::Popup:
        if (auto m = plans::checkPopupText(v.popupText)) return m;
        return plans::checkAudio(v.playAudio, v.audioFile);
    case plans::ReminderPage::Email:
        return plans::checkEmail(v.from, v.to, v.subject, v.message);
    // The Type and Finish pages have nothing to check.
    default:
        return std::nullopt;
    }
}

void ReminderPages::Button4Click() {
    // The two wizards' filters differ only in one caption.
    const QString filter = m_appointment
                               ? QStringLiteral("WAV Audio Files|*.wav|MP3 Audio Files|*.mp3|All Files|*.*")
                               : QStringLiteral("WAV Audio Files|*.wav|MP3 Audio File|*.mp3|All Files|*.*");
    const QString file = openFileName(m_dialog, QString::fromStdString(platform::systemSoundDir()), filter);
    // An empty name leaves the current path in the box.
    if (!file.isEmpty()) teAudioFile->setText(file);
}

void ReminderPages::playClick() {
    if (teAudioFile->text().isEmpty()) {
        Messages::warning(m_dialog, tr("Please select an audio file"));
        return;
    }
    // Any earlier player is dropped with its callbacks first, so only the new one can change the
    // buttons.
    stopSound();
    // When the context's hooks hold a player factory, it takes the place of the platform player.
    m_player = m_ctx.hooks.playerFactory ? m_ctx.hooks.playerFactory() : platform::makeAudioPlayer();
    const auto closed = [this] {
        m_play->setEnabled(true);
        m_stop->setEnabled(false);
    };
    m_player->onFinished = closed;
    m_player->onError = [this, closed](const std::string& text) {
        closed();
        Messages::warning(m_dialog, QString::fromStdString(text));
    };
    // The buttons switch before play starts, so a callback that runs during play is not undone
    // afterwards.
    m_play->setEnabled(false);
    m_stop->setEnabled(true);
    m_player->play(teAudioFile->text().toStdString());
}

void ReminderPages::stopClick() {
    // Unlike stopSound, this keeps the player and its callbacks, so the player can still report
    // back through them.
    if (m_player) m_player->stop();
}

void ReminderPages::stopSound() {
    if (m_player) {
        // The callbacks are cleared before stop, so stopping cannot call back into these widgets
        // while the wizard closes or is destroyed.
        m_player->onFinished = nullptr;
        m_player->onError = nullptr;
        m_player->stop();
        m_player.reset();
    }
}

} // namespace vantrel
