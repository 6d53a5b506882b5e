/*
 * Builds the appointment wizard: a time page with a day, a time and a length, followed by the
 * reminder and finish pages that PlanWizard adds. In edit mode the controls are loaded from m_plan
 * once loadPlan finds the plan. Otherwise the wizard starts on tomorrow with the second length
 * item and a new reminder. The page hooks keep the wizard's own part to that single page,
 * hostCheck requires a valid length, and fillPlan turns the controls into the plan's start, end,
 * kind and references.
 */
#include "schedule/appointmentwizard.h"

#include "core/datetime.h"
#include "plans/occurrences.h"
#include "session/context.h"
#include "ui/dialogs.h"
#include "widgets/timebox.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>

namespace vantrel {

TfrmAppointment::TfrmAppointment(Context& ctx, plans::Household& household, Mode mode, int drRef, int apptId, QWidget* mainWindow)
    : PlanWizard(ctx, household, mode, true, mainWindow), m_drRef(drRef) {
    makeFixedDialog(this, "TfrmAppointment", tr("Doctor Appointment"));
    auto* time = new QGroupBox(tr("Appointment Time"), this);
    auto* tl = new QGridLayout(time);
    tl->addWidget(new QLabel(tr("Enter the date and time of the appointment:"), time), 0, 0, 1, 2);
    tl->addWidget(new QLabel(tr("Date:"), time), 1, 0);
    MonthCalendar1 = new QCalendarWidget(time);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    tl->addWidget(MonthCalendar1, 2, 0, 4, 1);
    tl->addWidget(new QLabel(tr("Time:"), time), 1, 1);
    DateTimePicker1 = new TimeBox(QTime(12, 0), time);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    tl->addWidget(DateTimePicker1, 2, 1);
    tl->addWidget(new QLabel(tr("Length:"), time), 3, 1);
    auto* length = new QHBoxLayout;
    cbLength = new QComboBox(time);
    cbLength->setObjectName(QStringLiteral("cbLength"));
    cbLength->addItems(plans::lengthItems());
    length->addWidget(cbLength);
    length->addWidget(new QLabel(tr("Hours"), time));
    length->addStretch(1);
    tl->addLayout(length, 4, 1);
    tl->setRowStretch(5, 1);
    // The time page is added before the reminder and finish pages, so hostNext and hostPrevious
    // treat it as page 0.
    pages()->addWidget(time);

    auto* finish = new QGroupBox(tr("Finish"), this);
    auto* fl = new QVBoxLayout(finish);
    auto* text = new QLabel(tr("The appointment and notification have been configured.  Click the "
                               "finish button to add the appointment."),
                            finish);
    text->setWordWrap(true);
    fl->addWidget(text);
    fl->addStretch(1);
    addReminderAndFinishPages(finish);

    const double today = ctx.clock->today();
    // A plan that is no longer there is entered anew.
    if (mode == Mode::Edit && loadPlan(apptId)) {
        const double start = m_plan.STARTTIME;
        MonthCalendar1->setSelectedDate(dt::toQDateTime(start).date());
        DateTimePicker1->setTime(dt::toQDateTime(start).time());
        // The stored duration, in days, is mapped back to the length item that matches it.
        cbLength->setCurrentIndex(plans::lengthItemFor(m_plan.ENDTIME - start));
        // An appointment another calendar made repeating keeps its repeat; the page says so.
        if (m_plan.REPTYPE != plans::Repeat::Once) {
            auto* repeat = new QLabel(tr("Repeats: %1. The repeat is kept.").arg(plans::scheduleInWords(m_plan, today)), time);
            repeat->setObjectName(QStringLiteral("lblRepeat"));
            repeat->setWordWrap(true);
            repeat->setTextFormat(Qt::PlainText);
            tl->addWidget(repeat, 6, 0, 1, 2);
        }
    } else {
        cbLength->setCurrentIndex(1); // one hour
        // Times are day numbers, so today + 1 is tomorrow.
        MonthCalendar1->setSelectedDate(dt::toQDateTime(today + 1).date());
        reminders()->prepareAdd();
    }
    // The wizard is at least 408 by 310, and larger when its pages need it.
    setFixedSize(sizeHint().expandedTo(QSize(408, 310)));
    placeDialog(this, mainWindow, Placement::SmallDialog);
}

std::variant<int, QString> TfrmAppointment::hostNext(int) {
    // Whatever page is asked about, the host is sent on to page 1.
    return 1;
}

int TfrmAppointment::hostPrevious(int) {
    return 0;
}

std::optional<QString> TfrmAppointment::hostCheck() {
    // lengthValue gives no value for text that is not a length, such as an empty selection, and
    // then the page is not left.
    if (!plans::lengthValue(cbLength->currentText())) return tr("Please select an appointment length");
    return std::nullopt;
}

void TfrmAppointment::fillPlan(plans::Plan& plan) {
    const double start = plans::dayAndTime(MonthCalendar1->selectedDate(), DateTimePicker1->time());
    plan.STARTTIME = start;
    // Times are day numbers, so the length in hours is divided by 24: a 1.5-hour appointment
    // starting at 10:00 ends 0.0625 days later, at 11:30.
    plan.ENDTIME = start + *plans::lengthValue(cbLength->currentText()) / 24.0;
    plan.APPTTYPE = plans::Kind::Appointment;
    plan.DRREF = m_drRef;
    plan.MEDREF = -1;
    // A new appointment happens once; an edited one keeps the repeat another calendar gave it.
    if (m_mode == Mode::Add) plan.REPTYPE = plans::Repeat::Once;
}

} // namespace vantrel
