/*
 * Runs the dosing wizard for one medicine of the current profile: a dose-time page, a repeat page
 * and an end page, followed by the reminder and finish pages that addReminderAndFinishPages adds.
 * In edit mode the constructor loads the stored plan into the widgets, while hostNext and
 * hostPrevious choose the next page and hostCheck validates everything before the wizard finishes.
 * Each list entry of times of day carries its QTime in Qt::UserRole, and the time box edits
 * whichever entry is current. When the wizard finishes, fillPlan turns the widgets into one plan,
 * and save splits it into one plan per time of day. It pairs those plans by index with the stored
 * ids in m_groupIds.
 */
#include "schedule/dosingwizard.h"

#include "core/datetime.h"
#include "data/profiles.h"
#include "plans/household.h"
#include "plans/planstore.h"
#include "session/context.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "widgets/arrowbox.h"
#include "widgets/textfit.h"
#include "widgets/timebox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>

namespace vantrel {

namespace {
// Returns the same pointer, so creating and naming a widget fit in one expression.
template <class T> T* named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Pickers start disabled; updateEnabling enables each one only while its radio button is checked.
QDateEdit* datePicker(QWidget* parent, const char* name) {
    auto* d = named(new QDateEdit(parent), name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    d->setEnabled(false);
    return d;
}

// The values follow the order in which buildPages adds its pages, so each is the stack index that
// hostNext returns; NotificationType, index 3, is the first page after the three built here.
enum Page { DoseTime, DoseRepeat, DoseEnd, NotificationType };
} // namespace

TfrmDosing::TfrmDosing(Context& ctx, plans::Household& household, Mode mode, int medRef, int apptId, QWidget* mainWindow)
    : PlanWizard(ctx, household, mode, false, mainWindow), m_medRef(medRef) {
    makeFixedDialog(this, "TfrmDosing", tr("Add Medicine Dosing"));
    buildPages();
    Label15->setText(mode == Mode::Add ? tr("The dose and notification have been configured.  Click the "
                                            "finish button to add the dose.")
                                       : tr("The dose and notification have been configured.  Click the "
                                            "finish button to update the record"));
    // A plan that is no longer there is entered anew.
    if (mode == Mode::Edit && loadPlan(apptId)) {
        // loadSchedule reads m_plan, so it runs only after loadPlan has succeeded.
        loadSchedule();
    } else {
        // A new dosing starts tomorrow: today's day value plus one.
        DateTimePicker2->setDate(dt::toQDateTime(ctx.clock->today() + 1).date());
        DateTimePicker1->setDate(DateTimePicker2->date()); // the end picker starts on the start date
        reminders()->prepareAdd();
    }
    // buildPages sets its default checks before the toggled connections exist, so this call is
    // what first matches the enabled state of the pickers to the radio buttons.
    updateEnabling();
    // The dialog is never smaller than 408 by 283.
    setFixedSize(sizeHint().expandedTo(QSize(408, 283)));
    placeDialog(this, mainWindow, Placement::SmallDialog);
}

void TfrmDosing::buildPages() {
    auto* time = new QGroupBox(tr("Dose Time"), this);
    auto* tl = new QVBoxLayout(time);
    // Whose dosing of which medicine this is: the list behind the wizard may have moved on.
    lblDosingFor = named(new QLabel(tr("A dosing of %1 for %2.")
                                        .arg(data::medicineName(m_ctx.db, m_medRef),
                                             data::profileName(m_ctx.db, m_ctx.CurrentPatientRef)),
                                    time),
                         "lblDosingFor");
    // Plain text makes a name that contains markup characters show literally.
    lblDosingFor->setTextFormat(Qt::PlainText);
    lblDosingFor->setWordWrap(true);
    QFont bold = lblDosingFor->font();
    bold.setBold(true);
    lblDosingFor->setFont(bold);
    tl->addWidget(lblDosingFor);
    tl->addWidget(new QLabel(tr("When will you begin taking the medication?"), time));
    rbtoday = named(new QRadioButton(tr("Today/Already Taking Medicine"), time), "rbtoday");
    rbselectdate = named(new QRadioButton(tr("On the selected date below:"), time), "rbselectdate");
    rbtoday->setChecked(true);
    DateTimePicker2 = datePicker(time, "DateTimePicker2");
    tl->addWidget(rbtoday);
    tl->addWidget(rbselectdate);
    tl->addWidget(DateTimePicker2);
    tl->addWidget(new QLabel(tr("What time of day will you take this dose?"), time));
    // The box starts at 8:00, and the first list entry copies that time below.
    DateTimePicker3 = named(new TimeBox(QTime(8, 0), time), "DateTimePicker3");
    DateTimePicker3->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    DateTimePicker3->setAccessibleName(tr("Time of the dose"));
    auto* timesRow = new QHBoxLayout;
    auto* timeColumn = new QVBoxLayout;
    timeColumn->addWidget(DateTimePicker3);
    timeColumn->addStretch(1);
    timesRow->addLayout(timeColumn);
    lstTimes = named(new QListWidget(time), "lstTimes");
    lstTimes->setAccessibleName(tr("Times of day"));
    lstTimes->setFixedHeight(grown(64, lstTimes));
    timesRow->addWidget(lstTimes, 1);
    auto* timeButtons = new QVBoxLayout;
    btnAddTime = named(new QPushButton(tr("A&dd Time"), time), "btnAddTime");
    btnRemoveTime = named(new QPushButton(tr("Re&move Time"), time), "btnRemoveTime");
    timeButtons->addWidget(btnAddTime);
    timeButtons->addWidget(btnRemoveTime);
    timeButtons->addStretch(1);
    timesRow->addLayout(timeButtons);
    tl->addLayout(timesRow);
    // The entry's text, in C locale "h:mm AP" (for example "8:00 AM"), is only for display;
    // chosenTimes reads the QTime kept in UserRole.
    const auto item = [](const QTime& t) {
        auto* i = new QListWidgetItem(QLocale::c().toString(t, QStringLiteral("h:mm AP")));
        i->setData(Qt::UserRole, t);
        return i;
    };
    lstTimes->addItem(item(DateTimePicker3->time()));
    lstTimes->setCurrentRow(0);
    // The time box edits the time chosen in the list; choosing another shows it in the box.
    connect(DateTimePicker3, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
        if (QListWidgetItem* i = lstTimes->currentItem()) {
            i->setData(Qt::UserRole, t);
            i->setText(QLocale::c().toString(t, QStringLiteral("h:mm AP")));
        }
    });
    connect(lstTimes, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        // The blocker keeps the timeChanged handler from writing the time back into the list while
        // the box is loaded from it.
        const QSignalBlocker quiet(DateTimePicker3);
        DateTimePicker3->setTime(lstTimes->item(row)->data(Qt::UserRole).toTime());
    });
    connect(btnAddTime, &QPushButton::clicked, this, &TfrmDosing::addTime);
    connect(btnRemoveTime, &QPushButton::clicked, this, &TfrmDosing::removeTime);
    // With the single starting entry, Remove is disabled.
    followTimes();
    auto* amountRow = new QHBoxLayout;
    auto* amountLabel = new QLabel(tr("&Amount of each dose:"), time);
    teAmount = named(new QLineEdit(QStringLiteral("1"), time), "teAmount");
    teAmount->setFixedWidth(grown(60, teAmount));
    teAmount->setAccessibleName(tr("Amount of each dose"));
    amountLabel->setBuddy(teAmount);
    cbUnit = named(new QComboBox(time), "cbUnit");
    cbUnit->setEditable(true);
    cbUnit->setAccessibleName(tr("Unit"));
    // Each entry shows the unit's text for an amount of 1 but keeps the raw unit as its data,
    // which loadSchedule searches with findData.
    for (const QString& unit : plans::commonUnits())
        cbUnit->addItem(plans::unitShown(unit, 1), unit);
    cbUnit->lineEdit()->setMaxLength(20);
    amountRow->addWidget(amountLabel);
    amountRow->addWidget(teAmount);
    amountRow->addWidget(cbUnit);
    amountRow->addStretch(1);
    tl->addLayout(amountRow);
    tl->addStretch(1);
    pages()->addWidget(time);

    auto* repeat = new QGroupBox(tr("Dose Repeat"), this);
    auto* rl = new QGridLayout(repeat);
    rl->addWidget(new QLabel(tr("How often will you repeat this dose:"), repeat), 0, 0, 1, 4);
    rbDaily = named(new QRadioButton(tr("Daily"), repeat), "rbDaily");
    rbNever = named(new QRadioButton(tr("Never"), repeat), "rbNever");
    rbXDays = named(new QRadioButton(tr("Every X Days"), repeat), "rbXDays");
    rbWeekly = named(new QRadioButton(tr("Weekly"), repeat), "rbWeekly");
    rbDaily->setChecked(true);
    rl->addWidget(rbDaily, 1, 0);
    rl->addWidget(rbNever, 2, 0);
    rl->addWidget(rbXDays, 3, 0);
    auto* days = new QHBoxLayout;
    teXDays = named(new QLineEdit(QStringLiteral("2"), repeat), "teXDays");
    teXDays->setFixedWidth(grown(40, teXDays));
    UpDown1 = named(new QSpinBox(repeat), "UpDown1");
    // The spin box allows 2 to 14; the text field beside it is what checkXDays and fillPlan read.
    UpDown1->setRange(2, 14);
    UpDown1->setWrapping(false);
    UpDown1->setFixedWidth(18);
    days->addWidget(teXDays);
    days->addWidget(UpDown1);
    days->addWidget(new QLabel(tr("(2 - 14 days)"), repeat));
    days->addStretch(1);
    rl->addLayout(days, 3, 1, 1, 3);
    rl->addWidget(rbWeekly, 4, 0);
    const char* names[] = {"chkSunday",   "chkMonday", "chkTuesday", "chkWednesday",
                           "chkThursday", "chkFriday", "chkSaturday"};
    for (int d = 0; d < 7; ++d) {
        // Sunday first; the day's name in the language of the windows ("Sunday" in English).
        const QString caption = QLocale().dayName(d == 0 ? 7 : d, QLocale::LongFormat);
        m_days[static_cast<size_t>(d)] = named(new QCheckBox(caption, repeat), names[d]);
        // Sunday through Wednesday go on row 5 in columns 0–3, and Thursday through Saturday on
        // row 6 in columns 0–2.
        rl->addWidget(m_days[static_cast<size_t>(d)], d < 4 ? 5 : 6, d < 4 ? d : d - 4);
    }
    rl->setRowStretch(7, 1);
    teXDays->setAccessibleName(tr("Days between doses"));
    joinArrows(teXDays, UpDown1);
    pages()->addWidget(repeat);

    auto* end = new QGroupBox(tr("Dose End"), this);
    auto* el = new QVBoxLayout(end);
    el->addWidget(new QLabel(tr("When will you stop taking this dose?:"), end));
    rbNoEnd = named(new QRadioButton(tr("No Scheduled End Date"), end), "rbNoEnd");
    rbEndDate = named(new QRadioButton(tr("Will Stop Dose On:"), end), "rbEndDate");
    rbNoEnd->setChecked(true);
    DateTimePicker1 = datePicker(end, "DateTimePicker1");
    el->addWidget(rbNoEnd);
    el->addWidget(rbEndDate);
    el->addWidget(DateTimePicker1);
    el->addStretch(1);
    pages()->addWidget(end);

    auto* finish = new QGroupBox(tr("Finish"), this);
    auto* fl = new QVBoxLayout(finish);
    Label15 = named(new QLabel(finish), "Label15");
    Label15->setWordWrap(true);
    fl->addWidget(Label15);
    fl->addStretch(1);
    addReminderAndFinishPages(finish);

    // One button per exclusive group is enough: toggled fires on both check and uncheck, so moving
    // between Daily and Never is the only change it misses, and that change enables nothing.
    for (QRadioButton* r : {rbselectdate, rbXDays, rbWeekly, rbEndDate})
        connect(r, &QRadioButton::toggled, this, &TfrmDosing::updateEnabling);
}

// A new time six hours after the last (the next free hour where that one is taken), chosen for
// the time box to set.
void TfrmDosing::addTime() {
    if (lstTimes->count() >= plans::kMostTimesADay) {
        Messages::warning(this, tr("A dosing has at most six times of day."));
        return;
    }
    const QList<QTime> taken = chosenTimes();
    // The new time is based on the last list entry, not on the latest time, and addSecs wraps past
    // midnight: a last entry of 20:00 gives 2:00, and if 2:00 is taken the loop tries 3:00, then
    // 4:00, for up to 24 tries.
    QTime t = lstTimes->item(lstTimes->count() - 1)->data(Qt::UserRole).toTime().addSecs(6 * 3600);
    for (int tries = 0; tries < 24 && taken.contains(t); ++tries)
        t = t.addSecs(3600);
    auto* i = new QListWidgetItem(QLocale::c().toString(t, QStringLiteral("h:mm AP")));
    i->setData(Qt::UserRole, t);
    lstTimes->addItem(i);
    // Making the entry current fires currentRowChanged, which loads the new time into the time
    // box.
    lstTimes->setCurrentItem(i);
    followTimes();
}

void TfrmDosing::removeTime() {
    if (lstTimes->count() <= 1) return; // a dosing keeps one time at least
    // takeItem hands the entry back to the caller, so it is deleted here.
    delete lstTimes->takeItem(lstTimes->currentRow());
    // This clamps the current row to the last remaining index; for example, removing the last of
    // three entries leaves the current row at most 1.
    lstTimes->setCurrentRow(std::min(lstTimes->currentRow(), lstTimes->count() - 1));
    followTimes();
}

void TfrmDosing::followTimes() {
    // Remove needs at least two entries, and Add needs the count to be below kMostTimesADay.
    btnRemoveTime->setEnabled(lstTimes->count() > 1);
    btnAddTime->setEnabled(lstTimes->count() < plans::kMostTimesADay);
}

QList<QTime> TfrmDosing::chosenTimes() const {
    QList<QTime> out;
    for (int i = 0; i < lstTimes->count(); ++i)
        out << lstTimes->item(i)->data(Qt::UserRole).toTime();
    // Sorting puts the times earliest first, the same order in which save pairs them with
    // m_groupIds.
    std::sort(out.begin(), out.end());
    return out;
}

void TfrmDosing::updateEnabling() {
    DateTimePicker2->setEnabled(rbselectdate->isChecked());
    teXDays->setEnabled(rbXDays->isChecked());
    UpDown1->setEnabled(rbXDays->isChecked());
    for (QCheckBox* c : m_days)
        c->setEnabled(rbWeekly->isChecked());
    DateTimePicker1->setEnabled(rbEndDate->isChecked());
}

void TfrmDosing::loadSchedule() {
    // The stored start is kept so that fillPlan can keep an every-X-days rhythm.
    m_storedStart = m_plan.STARTTIME;
    const QDateTime start = dt::toQDateTime(m_storedStart);
    // The start date is there to see (and to take) even while "Today" is chosen.
    DateTimePicker2->setDate(start.date());
    // A start that has already passed shows as "Today"; a future start shows as the selected date.
    if (m_ctx.clock->nowValue() > m_storedStart)
        rbtoday->setChecked(true);
    else
        rbselectdate->setChecked(true);
    // setTime fires timeChanged, which rewrites the current list entry, so a plan with a single
    // time shows its own time in its one entry.
    DateTimePicker3->setTime(start.time());
    // A dosing of several times a day shows them all; its edit changes them all.
    const QList<plans::Plan> group = plans::PlanStore(m_ctx.db).group(m_plan.APPTID);
    m_groupIds = {m_plan.APPTID};
    if (group.size() > 1) {
        m_groupIds.clear();
        lstTimes->clear();
        for (const plans::Plan& p : group) {
            m_groupIds << p.APPTID;
            const QTime t = dt::toQDateTime(p.STARTTIME).time();
            auto* i = new QListWidgetItem(QLocale::c().toString(t, QStringLiteral("h:mm AP")));
            i->setData(Qt::UserRole, t);
            lstTimes->addItem(i);
        }
        lstTimes->setCurrentRow(0);
        followTimes();
    }
    // A dosing written before amounts were kept says none, and is left so unless one is typed.
    teAmount->setText(m_plan.amount.said() ? QLocale::c().toString(m_plan.amount.value, 'g', 6) : QString());
    if (m_plan.amount.said()) {
        // The stored unit key is matched case-insensitively against the list's data; a unit that
        // is not in the list goes into the edit text instead.
        const int common = cbUnit->findData(m_plan.amount.unit, Qt::UserRole, Qt::MatchFixedString);
        if (common >= 0)
            cbUnit->setCurrentIndex(common);
        else
            cbUnit->setEditText(m_plan.amount.unit);
    }
    const plans::Repeat kind = m_plan.REPTYPE;
    const QString days = m_plan.repeatDays();
    // The final else covers Weekly and any other kind.
    if (kind == plans::Repeat::Daily) {
        rbDaily->setChecked(true);
    } else if (kind == plans::Repeat::Once) {
        rbNever->setChecked(true);
    } else if (kind == plans::Repeat::EveryNDays) {
        rbXDays->setChecked(true);
        UpDown1->setValue(days.toInt());
        teXDays->setText(days);
    } else {
        rbWeekly->setChecked(true);
        const auto chosen = plans::weekdaysFrom(days);
        for (int d = 0; d < 7; ++d)
            m_days[static_cast<size_t>(d)]->setChecked(chosen[static_cast<size_t>(d)]);
    }
    const double end = m_plan.REPEND;
    // An end of 0 means the dose has no end; the end picker still gets the start date, so choosing
    // an end later starts from it.
    if (end == 0) {
        rbNoEnd->setChecked(true);
        DateTimePicker1->setDate(DateTimePicker2->date());
    } else {
        rbEndDate->setChecked(true);
        DateTimePicker1->setDate(dt::toQDateTime(end).date());
    }
}

std::array<bool, 7> TfrmDosing::weekdays() const {
    std::array<bool, 7> out{};
    for (int d = 0; d < 7; ++d)
        out[static_cast<size_t>(d)] = m_days[static_cast<size_t>(d)]->isChecked();
    return out;
}

plans::Repeat TfrmDosing::repeatType() const {
    // If none of the other three buttons is checked, the dosing is daily.
    if (rbNever->isChecked()) return plans::Repeat::Once;
    if (rbXDays->isChecked()) return plans::Repeat::EveryNDays;
    if (rbWeekly->isChecked()) return plans::Repeat::Weekly;
    return plans::Repeat::Daily;
}

// An int moves to that page, while a string is a message that keeps the wizard on the current
// page. Once skips the end page, and every page from DoseEnd on goes to NotificationType.
std::variant<int, QString> TfrmDosing::hostNext(int page) {
    switch (page) {
    case DoseTime:
        if (auto m = plans::checkTimesOfDay(chosenTimes())) return *m;
        if (auto m = checkAmount()) return *m;
        return int(DoseRepeat);
    case DoseRepeat:
        if (repeatType() == plans::Repeat::Once) return int(NotificationType);
        if (repeatType() == plans::Repeat::EveryNDays)
            if (auto m = plans::checkXDays(teXDays->text())) return *m;
        if (repeatType() == plans::Repeat::Weekly)
            if (auto m = plans::checkWeekdays(weekdays())) return *m;
        return int(DoseEnd);
    default:
        return int(NotificationType);
    }
}

int TfrmDosing::hostPrevious(int page) {
    // Back always steps back one index.
    return page - 1;
}

std::optional<QString> TfrmDosing::checkAmount() const {
    // An empty amount is accepted: the dosing simply states no amount.
    if (teAmount->text().trimmed().isEmpty()) return std::nullopt;
    QString why;
    if (!plans::parseAmount(teAmount->text(), &why)) return why;
    // A unit is required only when an amount has been typed.
    if (cbUnit->currentText().trimmed().isEmpty()) return tr("Please choose or type the unit of each dose, such as tablet.");
    return std::nullopt;
}

std::optional<QString> TfrmDosing::hostCheck() {
    // The same checks as the pages run, so that finishing from any page still validates every
    // entry.
    if (auto m = plans::checkTimesOfDay(chosenTimes())) return m;
    if (auto m = checkAmount()) return m;
    if (repeatType() == plans::Repeat::EveryNDays) return plans::checkXDays(teXDays->text());
    if (repeatType() == plans::Repeat::Weekly) return plans::checkWeekdays(weekdays());
    return std::nullopt;
}

void TfrmDosing::fillPlan(plans::Plan& plan) {
    const plans::Repeat kind = repeatType();
    // The day is today, or the picked date at midnight.
    double day =
        rbtoday->isChecked() ? m_ctx.clock->today() : plans::dayAndTime(DateTimePicker2->date(), QTime(0, 0));
    // An every-X-days dosing that has begun keeps its days between doses when it is edited.
    if (kind == plans::Repeat::EveryNDays && rbtoday->isChecked() && m_mode == Mode::Edit && m_storedStart != 0)
        day = plans::rhythmDayOnOrBefore(m_storedStart, teXDays->text().trimmed().toInt(), day);
    const double start = plans::dayAndTime(dt::toQDateTime(day).date(), DateTimePicker3->time());
    plan.REPTYPE = kind;
    // The interval or the weekdays where the kind has them; another kind keeps what was stored.
    if (kind == plans::Repeat::EveryNDays) plan.REPDAYS = teXDays->text().trimmed().toInt();
    if (kind == plans::Repeat::Weekly) plan.REPDAYS = plans::weekdayDigits(weekdays()).toInt();
    // An end date is stored as the end of that day, so doses on the last day still count; 0 means
    // no end, which matches the check in loadSchedule.
    plan.REPEND = rbEndDate->isChecked()
                      ? plans::endOfDay(plans::dayAndTime(DateTimePicker1->date(), QTime(0, 0)))
                      : 0.0;
    plan.STARTTIME = start;
    // Each dose takes 15 minutes in the planner.
    plan.ENDTIME = start + 15 * dt::kMinute;
    plan.APPTTYPE = plans::Kind::Dose;
    plan.MEDREF = m_medRef;
    // Dose plans carry -1 as their doctor reference.
    plan.DRREF = -1;
    // Clearing the amount first means an emptied field also removes a stored amount.
    plan.amount = {};
    if (const auto value = plans::parseAmount(teAmount->text(), nullptr)) {
        plan.amount = {*value, plans::unitKey(cbUnit->currentText())};
    }
}

// One plan per time of day, tied together; the plans of times taken away go.
void TfrmDosing::save(plans::Plan& plan) {
    const QList<QTime> times = chosenTimes();
    // A single time with no stored group of several plans is saved as one plan by the base class.
    if (times.size() <= 1 && m_groupIds.size() <= 1) {
        PlanWizard::save(plan);
        return;
    }
    // Every time shares the start's date.
    const QDate day = dt::toQDateTime(plan.STARTTIME).date();
    QList<plans::Plan> group;
    // times[i] pairs with m_groupIds[i]: three stored plans and two times reuse the first two ids,
    // and the third id goes to saveGroup for removal; times beyond the stored ids become new plans
    // with APPTID -1.
    for (qsizetype i = 0; i < times.size(); ++i) {
        plans::Plan p = plan; // the schedule, reminder and amount of the wizard
        p.APPTID = -1;
        p.UID.clear();
        // The copied reminder reference is cleared, so a new plan does not share the reminder of
        // the plan it was copied from.
        p.NOTIFREF.reset();
        if (i < m_groupIds.size())
            if (const auto stored = plans::PlanStore(m_ctx.db).load(m_groupIds[i])) {
                p.APPTID = stored->APPTID;
                p.UID = stored->UID;
                p.NOTIFREF = stored->NOTIFREF;
            }
        p.STARTTIME = plans::dayAndTime(day, times[i]);
        p.ENDTIME = p.STARTTIME + 15 * dt::kMinute;
        group << p;
    }
    m_household.saveGroup(group, m_groupIds.mid(times.size()));
    // The caller's plan becomes the first and earliest plan of the group.
    plan = group.first();
    // The ids are rebuilt from the saved group, so a later save pairs with the plans as they now
    // are.
    m_groupIds.clear();
    for (const plans::Plan& p : group)
        m_groupIds << p.APPTID;
}

} // namespace vantrel
