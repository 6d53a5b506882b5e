/*
 * The strip above the pages where the current profile is picked, added and removed. The combo box
 * lists the patient table's rows by shortened name and carries each row's PATIENTREF as item data.
 * A pick locates that row, sets the context's current profile and emits profileChanged. At start,
 * selectFirstProfile either selects the first row or, with no rows, starts a 50 ms timer that
 * waits for the main window to be shown and then asks for the first profile. Adding or removing
 * goes through the household, then reopens tables and reloads the list before selecting again.
 */
#include "app/profilebar.h"

#include "app/profiledialogs.h"
#include "core/shared.h"
#include "plans/doselog.h"
#include "plans/household.h"
#include "ui/messages.h"
#include "widgets/textfit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace vantrel {

ProfileBar::ProfileBar(PageHost& host, QWidget* navigation, QWidget* parent)
    : QWidget(parent), m_host(host), m_navigation(navigation) {
    setObjectName(QStringLiteral("Panel40"));
    setFixedHeight(grown(23, this));
    auto* bar = new QHBoxLayout(this);
    bar->setContentsMargins(4, 0, 4, 0);
    Label24 = new QLabel(tr("Current Profile:"), this);
    Label24->setObjectName(QStringLiteral("Label24"));
    cbPatient = new QComboBox(this);
    cbPatient->setObjectName(QStringLiteral("cbPatient"));
    cbPatient->setEditable(false);
    cbPatient->setFixedWidth(grown(153, cbPatient));
    btnAddProfile = new QPushButton(tr("Add Profile"), this);
    btnAddProfile->setObjectName(QStringLiteral("btnAddProfile"));
    btnRemoveProfile = new QPushButton(tr("Remove Profile"), this);
    btnRemoveProfile->setObjectName(QStringLiteral("btnRemoveProfile"));
    bar->addWidget(Label24);
    bar->addWidget(cbPatient);
    bar->addWidget(btnAddProfile);
    bar->addWidget(btnRemoveProfile);
    bar->addStretch(1);
    // activated fires only on a person's pick, not on setCurrentIndex, so code that sets the index
    // itself calls cbPatientChange afterwards, as reloadAndSelect does.
    connect(cbPatient, qOverload<int>(&QComboBox::activated), this, &ProfileBar::cbPatientChange);
    connect(btnAddProfile, &QPushButton::clicked, this, &ProfileBar::btnAddProfileClick);
    connect(btnRemoveProfile, &QPushButton::clicked, this, &ProfileBar::btnRemoveProfileClick);

    TimerConfig = new QTimer(this);
    TimerConfig->setObjectName(QStringLiteral("TimerConfig"));
    // Stopped at each tick and restarted only while the main window is not yet shown, so it polls
    // every 50 ms until then.
    TimerConfig->setInterval(50);
    connect(TimerConfig, &QTimer::timeout, this, &ProfileBar::TimerConfigTimer);
}

void ProfileBar::setControlsVisible(bool visible) {
    for (QWidget* w : {static_cast<QWidget*>(btnRemoveProfile), static_cast<QWidget*>(btnAddProfile),
                       static_cast<QWidget*>(cbPatient), static_cast<QWidget*>(Label24)})
        w->setVisible(visible);
}

// Rebuilt from scratch in the table's own order; the shown text is shortened, but the item data
// holds the full key.
void ProfileBar::LoadPatientList() {
    cbPatient->clear();
    data::Table& p = m_host.c().tbpatient;
    for (p.first(); !p.eof(); p.next())
        cbPatient->addItem(displayText(p.text(QStringLiteral("NAME")), kShortDisplay),
                           p.integer(QStringLiteral("PATIENTREF")));
}

// With no profiles the first one is asked for, but only once: after that an empty list is left as
// it is.
void ProfileBar::selectFirstProfile() {
    LoadPatientList();
    if (cbPatient->count() > 0) {
        cbPatient->setCurrentIndex(0);
        cbPatientChange();
    } else if (!m_firstProfileAsked) {
        TimerConfig->start();
    }
}

void ProfileBar::cbPatientChange() {
    // An empty combo box gives -1.
    if (cbPatient->currentIndex() < 0) return;
    // Found by its key, so two profiles of the same name are still two profiles.
    const int key = cbPatient->currentData().toInt();
    // A key missing from the table leaves the current profile and the pages as they were, with no
    // signal.
    if (!m_host.c().tbpatient.locate(QStringLiteral("PATIENTREF"), key)) return;
    m_host.ctx.CurrentPatientRef = key;
    emit profileChanged(key);
}

void ProfileBar::reloadAndSelect(int index) {
    LoadPatientList();
    cbPatient->setCurrentIndex(index);
    cbPatientChange();
}

void ProfileBar::TimerConfigTimer() {
    // Stopped first, so further ticks cannot reach the dialog while its modal loop runs.
    TimerConfig->stop();
    if (!m_host.ctx.MainShown) {
        TimerConfig->start();
        return;
    }
    if (m_firstProfileAsked) return;
    // Set before exec, so a tick handled inside the dialog's event loop returns at the check
    // above.
    m_firstProfileAsked = true;
    TfrmFirstProfile dialog(m_host.ctx, *m_host.household, m_host.window);
    QCoreApplication::processEvents();
    dialog.exec();
    if (m_host.ctx.SessionEnding || !m_host.ctx.db.isOpen()) return; // the session ended meanwhile
    // Reopened so that the row the household just added is read into the list.
    m_host.c().tbpatient.reopen();
    reloadAndSelect(0);
}

void ProfileBar::btnAddProfileClick() {
    // Over the top of the window, its middle near the left end of the "Add Profile" button.
    const QWidget* w = window();
    // For example, a window at x 100 with a 150-wide navigation and the button at 320 gives x 570;
    // the dialog then centres its own width on that point.
    const QPoint place(w->x() + m_navigation->width() + btnAddProfile->x(), w->y() + 30);
    TfrmAddProfile dialog(m_host.ctx, *m_host.household, m_host.window, place);
    if (dialog.exec() != QDialog::Accepted) return;
    m_host.c().tbpatient.reopen();
    LoadPatientList();
    // The name typed in the dialog is looked up exactly, with case counting, as the dialog's own
    // duplicate check does.
    cbPatient->setCurrentIndex(
        cbPatient->findText(dialog.profileName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    cbPatientChange();
}

void ProfileBar::btnRemoveProfileClick() {
    // The last remaining profile is never removed.
    if (cbPatient->count() == 1) {
        Messages::warning(m_host.window, tr("At least one profile must be entered"));
        return;
    }
    QString question = tr("Are you sure you want to remove this profile?");
    // Its dose history goes with it; the question says so where there is any.
    if (const int logged = plans::DoseLog(m_host.ctx.db).rowsOf(m_host.ctx.CurrentPatientRef))
        question += tr(" Its dose history (%1 %2) is removed with it.")
                        .arg(logged)
                        .arg(logged == 1 ? QStringLiteral("entry") : QStringLiteral("entries"));
    if (!Messages::confirm(m_host.window, question)) return;
    m_host.household->removeProfile(m_host.ctx.CurrentPatientRef);
    // The removal reaches beyond the patient table (its dose history at least), so every table is
    // reopened before the list is read again.
    for (data::Table* t : m_host.c().inOpeningOrder())
        t->reopen();
    reloadAndSelect(0);
}

} // namespace vantrel
