/*
 * Builds a fixed-size dialog of program and reminder options and fills every control from the
 * context's settings when it is made. Nothing is written back until OK passes the checks. The
 * constructor lays out four plain checkboxes, a reminder group of three number boxes and a combo,
 * and a text-size and language group. btnOKClick first runs checkBoxes; on a problem it warns and
 * leaves the dialog open. Otherwise it accepts, copies each control into the settings, applies a
 * changed text size at once, saves, and tells of a changed language.
 */
#include "app/additionaloptions.h"

#include "ui/dialogs.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/textsize.h"
#include "widgets/textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {
// Makes an unlabelled line edit for a number, with a fixed width so the reminder rows keep their
// shape; the caller places it in a layout.
QLineEdit* number(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(grown(44, e));
    return e;
}

// Makes a checkbox and adds it to the given layout at once, so the four option boxes stack in the
// order they are made.
QCheckBox* box(const char* name, const QString& text, QWidget* parent, QLayout* layout) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    layout->addWidget(c);
    return c;
}
} // namespace

TfrmAdditionalOptions::TfrmAdditionalOptions(Context& ctx, QWidget* mainWindow)
    : QDialog(mainWindow), m_ctx(ctx) {
    makeFixedDialog(this, "TfrmAdditionalOptions", tr("Additional Options"));
    auto* layout = new QVBoxLayout(this);
    m_autoStart = box("chkAutoStart", tr("Auto-Start Vantrel Planner on Windows Startup"), this, layout);
    m_disable = box("chkDisableNotifs", tr("Disable All Notifications"), this, layout);
    m_usPhone = box("chkUSPhone", tr("Use U.S. Phone Format"), this, layout);
    m_wake = box("chkWake", tr("Wake System From Standby/Hybernation"), this, layout);
    // Reminded again: "Remind again every [10] minutes until a dose is marked taken or skipped,
    // at most [3] times".
    auto* again = new QGroupBox(tr("Reminders"), this);
    auto* al = new QVBoxLayout(again);
    // Each reminder sentence is spread over rows of widgets with the number boxes inside the text;
    // the second row is indented by a spacing so it reads as the continuation of the first.
    auto* first = new QHBoxLayout;
    chkRemindAgain = new QCheckBox(tr("Remind again every"), again);
    chkRemindAgain->setObjectName(QStringLiteral("chkRemindAgain"));
    teRemindMinutes = number("teRemindMinutes", again);
    first->addWidget(chkRemindAgain);
    first->addWidget(teRemindMinutes);
    first->addWidget(new QLabel(tr("minutes until a dose is marked taken"), again));
    first->addStretch(1);
    auto* second = new QHBoxLayout;
    teRemindTimes = number("teRemindTimes", again);
    second->addSpacing(22);
    second->addWidget(new QLabel(tr("or skipped, at most"), again));
    second->addWidget(teRemindTimes);
    second->addWidget(new QLabel(tr("times"), again));
    second->addStretch(1);
    auto* third = new QHBoxLayout;
    teCatchUpHours = number("teCatchUpHours", again);
    third->addWidget(new QLabel(tr("At start, show reminders missed in the last"), again));
    third->addWidget(teCatchUpHours);
    third->addWidget(new QLabel(tr("hours"), again));
    third->addStretch(1);
    auto* fourth = new QHBoxLayout;
    cbShowRemindersAs = new QComboBox(again);
    cbShowRemindersAs->setObjectName(QStringLiteral("cbShowRemindersAs"));
    // The item order is the index kept in ShowRemindersAs: 0 the window, 1 a notification, 2 both.
    cbShowRemindersAs->addItems({tr("the program's window"), tr("a desktop notification"), tr("both")});
    fourth->addWidget(new QLabel(tr("Show reminders as:"), again));
    fourth->addWidget(cbShowRemindersAs);
    fourth->addStretch(1);
    al->addLayout(first);
    al->addLayout(second);
    al->addLayout(third);
    al->addLayout(fourth);
    layout->addWidget(again);
    // How the windows read: their text size, and their language.
    auto* reading = new QGroupBox(tr("Text and Language"), this);
    reading->setObjectName(QStringLiteral("gbTextAndLanguage"));
    auto* rl = new QGridLayout(reading);
    cbTextSize = new QComboBox(reading);
    cbTextSize->setObjectName(QStringLiteral("cbTextSize"));
    cbTextSize->addItems({tr("Normal"), tr("Large"), tr("Larger")});
    rl->addWidget(new QLabel(tr("Text size:"), reading), 0, 0);
    rl->addWidget(cbTextSize, 0, 1);
    cbLanguage = new QComboBox(reading);
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    // The first entry carries no language code as its data and shows the language chosenLanguage
    // picks when none is chosen; the entries after it carry their codes, with en always listed
    // ahead of shippedLanguages.
    cbLanguage->addItem(tr("The desktop's (%1)").arg(languageName(chosenLanguage(QString()))), QString());
    for (const QString& language : QStringList{QStringLiteral("en")} + shippedLanguages())
        cbLanguage->addItem(languageName(language), language);
    rl->addWidget(new QLabel(tr("Language:"), reading), 1, 0);
    rl->addWidget(cbLanguage, 1, 1);
    rl->setColumnStretch(2, 1);
    layout->addWidget(reading);
    QPushButton* ok = addDialogButtons(this, layout, "btnOK", "btnCancel");
    // Fixed to the size hint only after every row and the buttons are in, so the dialog fits all
    // of them.
    setFixedSize(sizeHint());
    connect(ok, &QPushButton::clicked, this, &TfrmAdditionalOptions::btnOKClick);

    placeDialog(this, mainWindow, Placement::Centred);
    m_autoStart->setChecked(ctx.settings.AutoStart);
    m_disable->setChecked(ctx.settings.DisableNotifs);
    // Only 0 ticks the box, so any other stored value leaves it unticked and is written back as 1
    // on OK.
    if (ctx.settings.PhoneFormat == 0) m_usPhone->setChecked(true);
    m_wake->setChecked(ctx.settings.allowwake);
    chkRemindAgain->setChecked(ctx.settings.RemindAgain);
    teRemindMinutes->setText(QString::number(ctx.settings.RemindAgainMinutes));
    teRemindTimes->setText(QString::number(ctx.settings.RemindAgainTimes));
    teCatchUpHours->setText(QString::number(ctx.settings.CatchUpHours));
    // Clamped to the three items, so a stored 5 shows as both and a negative value as the
    // program's window.
    cbShowRemindersAs->setCurrentIndex(std::clamp(ctx.settings.ShowRemindersAs, 0, 2));
    cbTextSize->setCurrentIndex(static_cast<int>(textSizeOf(ctx.settings.TextSize)));
    // findData gives -1 for a stored code not in the list, and max turns that into entry 0, the
    // desktop's language.
    cbLanguage->setCurrentIndex(std::max(0, cbLanguage->findData(ctx.settings.Language)));
}

// What the reminder boxes hold, or the message of the first that is no whole number in its range.
std::optional<QString> TfrmAdditionalOptions::checkBoxes() const {
    // Parses as a 64-bit number, so text beyond int such as 9999999999 fails the range test
    // instead of wrapping. Empty or non-numeric text fails ok, while blanks around a number are
    // allowed, e.g. " 15 ".
    const auto whole = [](const QLineEdit* box, int lowest, int highest, const QString& what) -> std::optional<QString> {
        bool ok = false;
        const long long v = box->text().trimmed().toLongLong(&ok);
        if (ok && v >= lowest && v <= highest) return std::nullopt;
        return tr("%1 must be a whole number from %2 to %3.").arg(what).arg(lowest).arg(highest);
    };
    // Boxes are checked in screen order and the first failure is returned, so the user mends one
    // at a time; minutes and times start at 1, hours at 0.
    if (auto m =
            whole(teRemindMinutes, 1, Settings::kMostRemindAgainMinutes, tr("The minutes between reminders")))
        return m;
    if (auto m = whole(teRemindTimes, 1, Settings::kMostRemindAgainTimes, tr("The number of times")))
        return m;
    return whole(teCatchUpHours, 0, Settings::kMostCatchUpHours, tr("The hours of missed reminders"));
}

void TfrmAdditionalOptions::btnOKClick() {
    Settings& s = m_ctx.settings;
    // What was typed is checked first; the dialog stays open to mend it.
    if (const auto problem = checkBoxes()) {
        Messages::warning(this, *problem);
        return;
    }
    // The dialog closes whatever happens below; an error is shown by the application.
    accept();
    // The texts passed checkBoxes, so toInt gets a whole number inside each box's range.
    s.RemindAgain = chkRemindAgain->isChecked();
    s.RemindAgainMinutes = teRemindMinutes->text().trimmed().toInt();
    s.RemindAgainTimes = teRemindTimes->text().trimmed().toInt();
    s.CatchUpHours = teCatchUpHours->text().trimmed().toInt();
    s.ShowRemindersAs = cbShowRemindersAs->currentIndex();
    s.AutoStart = m_autoStart->isChecked();
    // Called only after AutoStart holds the new choice.
    m_ctx.syncAutoStart(false);
    s.DisableNotifs = m_disable->isChecked();
    s.PhoneFormat = m_usPhone->isChecked() ? 0 : 1;
    s.allowwake = m_wake->isChecked();
    // A new size shows at once; a new language from the next start, as every window is made in it.
    const int size = cbTextSize->currentIndex();
    // Comparing through textSizeOf means a stored value that maps to the shown entry counts as
    // unchanged.
    const bool sizeChanged = static_cast<int>(textSizeOf(s.TextSize)) != size;
    // A negative stored TextSize is kept when the user left the shown size alone; any other stored
    // value, or any change, is replaced by the index.
    if (sizeChanged || s.TextSize >= 0) s.TextSize = size;
    if (sizeChanged) applyTextSize(textSizeOf(size));
    const QString language = cbLanguage->currentData().toString();
    // Both sides go through chosenLanguage, so picking the desktop entry when it resolves to the
    // language already in effect counts as no change and brings no message.
    const bool languageChanged = chosenLanguage(language) != chosenLanguage(s.Language);
    s.Language = language;
    m_ctx.saveSettings();
    if (languageChanged)
        Messages::info(parentWidget(), tr("Vantrel Planner will speak %1 from its next start.")
                                           .arg(languageName(chosenLanguage(language))));
}

} // namespace vantrel
