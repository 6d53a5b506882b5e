/*
 * Records one dose taken outside any reminder, for any person in the household. The constructor
 * fills the person list from the patient table and preselects the current profile; each change of
 * person refills the medicine list through fillMedicines. OK runs BitBtn1Click, which requires a
 * chosen medicine and a time no more than five minutes ahead. If plans::asNeededWarning returns a
 * warning, the user must confirm it. The dose then goes to the household as an as-needed dose and
 * the dialog accepts.
 */
#include "records/logdose.h"

#include "core/datetime.h"
#include "core/placement.h"
#include "core/shared.h"
#include "data/profiles.h"
#include "plans/asneeded.h"
#include "plans/household.h"
#include "session/context.h"
#include "ui/dialogs.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace vantrel {

TfrmLogDose::TfrmLogDose(Context& ctx, plans::Household& household, QWidget* mainWindow)
    : QDialog(mainWindow), m_ctx(ctx), m_household(household) {
    makeFixedDialog(this, "TfrmLogDose", tr("Log a Dose"));
    // Kept off so that closing the dialog does not delete it; the medicines page creates it on the
    // stack and runs exec on it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cbLogPerson = new QComboBox(this);
    cbLogPerson->setObjectName(QStringLiteral("cbLogPerson"));
    cbLogMedicine = new QComboBox(this);
    cbLogMedicine->setObjectName(QStringLiteral("cbLogMedicine"));
    dtLogTime = new QDateTimeEdit(dt::toQDateTime(ctx.clock->nowValue()), this);
    dtLogTime->setObjectName(QStringLiteral("dtLogTime"));
    dtLogTime->setDisplayFormat(QStringLiteral("M/d/yyyy h:mm AP"));
    dtLogTime->setCalendarPopup(true);
    form->addRow(tr("&Person:"), cbLogPerson);
    form->addRow(tr("&Medicine:"), cbLogMedicine);
    form->addRow(tr("Taken &at:"), dtLogTime);
    layout->addLayout(form);
    QSqlQuery& q = ctx.db.run(QStringLiteral("SELECT PATIENTREF, NAME FROM patient ORDER BY NAME, PATIENTREF"));
    while (q.next())
        cbLogPerson->addItem(displayText(q.value(1).toString(), kShortDisplay), q.value(0).toInt());
    q.finish();
    // findData gives -1 when the current profile is not in the list, so std::max falls back to the
    // first person.
    cbLogPerson->setCurrentIndex(std::max(0, cbLogPerson->findData(ctx.CurrentPatientRef)));
    // Connected only after the list is filled and the index is set, so filling does not trigger a
    // refill; the explicit call below fills the medicines once for the starting person.
    connect(cbLogPerson, &QComboBox::currentIndexChanged, this, &TfrmLogDose::fillMedicines);
    fillMedicines();
    QPushButton* ok = addDialogButtons(this, layout, "BitBtn1", "BitBtn2");
    connect(ok, &QPushButton::clicked, this, &TfrmLogDose::BitBtn1Click);
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
    placeDialog(this, mainWindow, Placement::SmallDialog);
}

// The person's medicines, those taken as needed first.
void TfrmLogDose::fillMedicines() {
    cbLogMedicine->clear();
    // ASNEEDED DESC puts the as-needed medicines first, and the loop below marks them in their
    // label; the stored item data is the MEDREF.
    QSqlQuery& q = m_ctx.db.run(QStringLiteral("SELECT m.MEDREF, m.NAME, l.ASNEEDED FROM medicine m JOIN mlref l ON "
                                               "l.MEDREF = m.MEDREF WHERE l.PATIENTREF = ? ORDER BY l.ASNEEDED DESC, m.NAME"),
                                {cbLogPerson->currentData()});
    while (q.next()) {
        const QString name = displayText(q.value(1).toString(), kShortDisplay);
        cbLogMedicine->addItem(q.value(2).toInt() ? tr("%1 (as needed)").arg(name) : name, q.value(0).toInt());
    }
    q.finish();
}

void TfrmLogDose::BitBtn1Click() {
    // The index is -1 when the chosen person has no linked medicines.
    if (cbLogMedicine->currentIndex() < 0) {
        Messages::warning(this, tr("Please choose the medicine that was taken."));
        return;
    }
    const double at = dt::fromQDateTime(dtLogTime->dateTime());
    // The five-minute allowance covers the clock moving on while the dialog is open: with now at
    // 9:00, 9:04 is accepted and 9:06 is refused.
    if (at > m_ctx.clock->nowValue() + 5 * dt::kMinute) {
        Messages::warning(this, tr("A dose cannot be logged for a time still to come."));
        return;
    }
    const int patientRef = cbLogPerson->currentData().toInt(), medRef = cbLogMedicine->currentData().toInt();
    const QString medicine = data::medicineName(m_ctx.db, medRef);
    // A warning the user declines leaves the dialog open and logs nothing.
    if (const auto warning = plans::asNeededWarning(m_ctx.db, patientRef, medRef, displayText(medicine, kShortDisplay), at))
        if (!Messages::confirm(this, *warning)) return;
    m_household.logAsNeeded(patientRef, medRef, at);
    accept();
}

} // namespace vantrel
