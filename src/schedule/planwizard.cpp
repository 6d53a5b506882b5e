/*
 * Holds the navigation and saving shared by the appointment and dosing wizards, all over one
 * QStackedWidget. A host subclass adds its own pages and then calls addReminderAndFinishPages,
 * which splits the page indexes into host pages, four reminder pages and Finish. Next and Previous
 * ask the host about its own pages and ask plans::nextPage/previousPage about reminder pages,
 * checking only the page being left. Finish checks everything again, fills a copy of m_plan,
 * writes it through the virtual save and closes the dialog.
 */
#include "schedule/planwizard.h"

#include "core/datetime.h"
#include "plans/occurrences.h"

#include "base/errors.h"
#include "plans/household.h"
#include "plans/planstore.h"
#include "session/context.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "widgets/textfit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vantrel {

PlanWizard::PlanWizard(Context& ctx, plans::Household& household, Mode mode, bool appointment, QWidget* mainWindow)
    : QDialog(mainWindow), m_ctx(ctx), m_household(household), m_mode(mode) {
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    auto* strip = new QHBoxLayout;
    btnprevious = new QPushButton(tr("<< Previous"), this);
    btnprevious->setObjectName(QStringLiteral("btnprevious"));
    Button3 = new QPushButton(tr("Cancel"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    btnnext = new QPushButton(tr("Next >>"), this);
    btnnext->setObjectName(QStringLiteral("btnnext"));
    btnnext->setDefault(true);
    for (QPushButton* b : {btnprevious, Button3, btnnext})
        b->setFixedSize(std::max(grown(89, b), b->sizeHint().width()),
                        std::max(grown(25, b), b->sizeHint().height()));
    strip->addWidget(btnprevious);
    strip->addStretch(1);
    strip->addWidget(Button3);
    strip->addStretch(1);
    strip->addWidget(btnnext);
    layout->addLayout(strip);
    // Page 0 shows first and has nothing before it; updateButtons keeps this state in step after
    // each page change.
    btnprevious->setEnabled(false);
    connect(btnnext, &QPushButton::clicked, this, &PlanWizard::btnnextClick);
    connect(btnprevious, &QPushButton::clicked, this, &PlanWizard::btnpreviousClick);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    // The reminder pages get this dialog as their parent, so their group boxes belong to this
    // dialog.
    m_reminders = new ReminderPages(ctx, appointment, this);
}

void PlanWizard::addReminderAndFinishPages(QWidget* finish) {
    // Counted before the reminder pages go in, so reminderPageAt and indexOf can map stack indexes
    // to ReminderPage values; this needs pages() to list them in the order Type, Time, Popup,
    // Email.
    m_hostPages = PageControl1->count();
    for (QWidget* p : m_reminders->pages())
        PageControl1->addWidget(p);
    PageControl1->addWidget(finish);
    // The pages were made after the buttons; Tab goes through a page's fields first, then to
    // Next, Previous and Cancel, so that Tab and Return from the last field go on, never cancel.
    QWidget* last = this;
    // Walks the focus chain to its end, the widget just before the chain wraps back to the dialog.
    while (last->nextInFocusChain() != this)
        last = last->nextInFocusChain();
    setTabOrder(last, btnnext);
    setTabOrder(btnnext, btnprevious);
    setTabOrder(btnprevious, Button3);
    showPage(0);
}

bool PlanWizard::loadPlan(int apptId) {
    const auto plan = plans::PlanStore(m_ctx.db).load(apptId);
    if (!plan) return false;
    m_plan = *plan;
    // A plan whose reminder row is gone starts from the pages' defaults.
    if (m_plan.reminder)
        m_reminders->load(*m_plan.reminder);
    else if (m_plan.NOTIFREF)
        m_reminders->prepareAdd();
    // A plan with neither a reminder row nor NOTIFREF leaves the pages as they were built.
    return true;
}

int PlanWizard::currentPage() const {
    return PageControl1->currentIndex();
}

plans::ReminderPage PlanWizard::reminderPageAt(int page) const {
    // With three host pages, indexes 0–2 give HostLast, 3 Type, 4 Time, 5 Popup, 6 Email, and 7 or
    // more Finish.
    if (page < firstReminderPage()) return plans::ReminderPage::HostLast;
    if (page >= finishPage()) return plans::ReminderPage::Finish;
    return static_cast<plans::ReminderPage>(static_cast<int>(plans::ReminderPage::Type) + page -
                                            firstReminderPage());
}

int PlanWizard::indexOf(plans::ReminderPage page) const {
    // The inverse of reminderPageAt: with three host pages, Time gives 3 + 2 − 1 = 4.
    if (page == plans::ReminderPage::Finish) return finishPage();
    return firstReminderPage() + static_cast<int>(page) - static_cast<int>(plans::ReminderPage::Type);
}

void PlanWizard::showPage(int page) {
    PageControl1->setCurrentIndex(page);
    updateButtons();
}

void PlanWizard::updateButtons() {
    // The last page's Next button doubles as Finish, and btnnextClick sends it to finish().
    btnnext->setText(currentPage() == finishPage() ? tr("Finish") : tr("Next >>"));
    btnprevious->setEnabled(currentPage() != 0);
}

void PlanWizard::btnnextClick() {
    const int page = currentPage();
    // Host pages check themselves in hostNext; a message keeps the wizard on the current page.
    if (page < firstReminderPage()) {
        const auto next = hostNext(page);
        if (const auto* message = std::get_if<QString>(&next)) {
            Messages::warning(this, *message);
            return;
        }
        showPage(std::get<int>(next));
        return;
    }
    if (page == finishPage()) {
        finish();
        return;
    }
    const plans::ReminderPage on = reminderPageAt(page);
    // Only the page being left is checked here; pages the chosen type skips are checked at Finish
    // by checkAll.
    if (const auto message = m_reminders->check(on)) {
        Messages::warning(this, *message);
        return;
    }
    // The next page depends on the type checked right now, so changing the type on the Type page
    // changes the route.
    showPage(indexOf(plans::nextPage(on, m_reminders->type())));
}

void PlanWizard::btnpreviousClick() {
    const int page = currentPage();
    if (page == 0) return;
    if (page < firstReminderPage()) {
        showPage(hostPrevious(page));
        return;
    }
    const plans::ReminderPage back = plans::previousPage(reminderPageAt(page), m_reminders->type());
    // Going back from the Type page returns to the last host page.
    showPage(back == plans::ReminderPage::HostLast ? firstReminderPage() - 1 : indexOf(back));
}

void PlanWizard::finish() {
    // Everything that will be written is checked first, skipped pages included.
    std::optional<QString> problem = hostCheck();
    // Host checks run first, so a host problem is shown before any reminder problem.
    if (!problem) problem = plans::checkAll(m_reminders->values());
    if (problem) {
        Messages::warning(this, *problem);
        return;
    }
    // The old reminder row goes, the new one and the plan land: together or not at all.
    plans::Plan plan = m_plan;
    // A copy is filled, so a failed save leaves m_plan as it was loaded.
    fillPlan(plan);
    plan.reminder = plans::reminderFrom(m_reminders->values());
    plan.PATIENTREF = m_ctx.CurrentPatientRef;
    plan.CHANGEDAT = m_ctx.clock->nowValue(); // its reminders are caught up from now on only
    try {
        save(plan);
    } catch (const std::exception& e) {
        // The dialog stays open after the error, so the values can be changed and Finish pressed
        // again.
        Messages::error(this, errorText(e));
        return;
    }
    // Example for the check below: a dose at 10:00 with a 15-minute reminder, saved at 9:50, has
    // its reminder time 9:45 before the save time, so the message is shown before the dialog
    // closes.
    m_plan = plan;
    // Its reminder time has passed while the appointment or dose is still ahead: the reminder
    // comes at once (the scheduler sees that the plan was written after its reminder time).
    if (plan.reminder && !plan.reminder->none() && plan.reminder->NOTIFMIN > 0)
        if (const auto next = plans::firstOccurrenceFrom(plan, plan.CHANGEDAT);
            next && next->start - plan.reminder->NOTIFMIN * dt::kMinute < plan.CHANGEDAT)
            Messages::info(this, tr("The reminder time of %1 has passed; its reminder comes now.")
                                     .arg(dt::formatDateTime(dt::roundToSecond(next->start))));
    accept();
}

void PlanWizard::save(plans::Plan& plan) {
    // The default hands the single filled plan to the household; any exception it throws reaches
    // finish, which shows it.
    m_household.savePlan(plan);
}

void PlanWizard::done(int result) {
    // Stopping before QDialog::done clears the player's callbacks before the dialog is hidden.
    m_reminders->stopSound();
    QDialog::done(result);
}

} // namespace vantrel
