/*
 * Shows the current profile's medicines on the records view, built on RecordsPage. An upper list
 * holds the medicines, a lower list holds the selected medicine's dosings, and a details pane
 * shows its fields. Choosing a medicine moves the shared medicine and link cursors and narrows the
 * dosing cursor to that medicine's first plans, then refreshes dosings and details. The buttons
 * open TfrmMedicine, TfrmLogDose or the host's dosing wizard, or remove the link, running through
 * change() with the row to select afterwards. preparePlanCells reads the other times of multi-time
 * dosings once per load, so that planCells can show a whole group on one line.
 */
#include "records/medicinespage.h"

#include "core/datetime.h"
#include "data/database.h"
#include "data/listquery.h"
#include "data/table.h"
#include "plans/occurrences.h"
#include "plans/pills.h"
#include "plans/planstore.h"
#include "records/logdose.h"
#include "records/medicinedialog.h"
#include "ui/messages.h"
#include "ui/texts.h"
#include "widgets/datagrid.h"
#include "widgets/detailsform.h"

#include <QPushButton>
#include <QSqlQuery>

namespace vantrel {

MedicinesPage::MedicinesPage(PageHost& host, QWidget* parent) : RecordsPage(host, parent) {
    setObjectName(QStringLiteral("TabSheet2"));
    m_page = buildTwoListPage(this, tr("Medicines"),
                              {"Panel32",
                               "Panel34",
                               "Panel33",
                               "Panel35",
                               tr(" Medicine List:"),
                               "DBAdvStringGrid3",
                               {{QStringLiteral("BitBtn10"), tr("Add Medicine")},
                                {QStringLiteral("btnEditMedicine"), tr("Edit Medicine")},
                                {QStringLiteral("BitBtn12"), tr("Remove Medicine")},
                                {QStringLiteral("btnLogDose"), tr("Log a Dose...")}}},
                              {"Panel13",
                               "Panel28",
                               "Panel14",
                               "Panel29",
                               tr(" Medicine Dosings:"),
                               "DBAdvStringGrid4",
                               {{QStringLiteral("btnAddMedicine"), tr("Add Dosing")},
                                {QStringLiteral("btnMedicineEdit"), tr("Edit Dosing")},
                                {QStringLiteral("btnMedicineRemove"), tr("Remove Dosing")}}},
                              QStringLiteral("ScrollBox1"), tr(" Medicine Details:"));
    // The indices follow the order of the buttons given to buildTwoListPage above.
    BitBtn10 = m_page.upper.buttons[0];
    btnEditMedicine = m_page.upper.buttons[1];
    BitBtn12 = m_page.upper.buttons[2];
    // A dose taken without a reminder (as needed), of any person of the household.
    btnLogDose = m_page.upper.buttons[3];
    btnLogDose->setText(tr("&Log a Dose..."));
    connect(btnLogDose, &QPushButton::clicked, this, [this] {
        TfrmLogDose dialog(m_host.ctx, *m_host.household, m_host.window);
        dialog.exec();
    });
    btnAddMedicine = m_page.lower.buttons[0];
    btnMedicineEdit = m_page.lower.buttons[1];
    btnMedicineRemove = m_page.lower.buttons[2];
    // These stay disabled until a medicine row is chosen; DBAdvStringGrid3RowChanging enables
    // them.
    for (QPushButton* b : {btnEditMedicine, BitBtn12, btnAddMedicine, btnMedicineEdit, btnMedicineRemove})
        b->setEnabled(false);

    listGrid()->setColumns({{tr("Medicine"), QStringLiteral("name"), 450}});
    planGrid()->setColumns({{tr("Dose Time"), QStringLiteral("STARTTIME"), 158},
                            {tr("Schedule"), QStringLiteral("REPTYPE"), 200}});
    listGrid()->onRowChanging = [this](int row) { return DBAdvStringGrid3RowChanging(row); };
    connect(listGrid(), &DataGrid::clickSort, this, &MedicinesPage::DBAdvStringGrid3ClickSort);
    connect(listGrid(), &DataGrid::dblClickCell, this, &MedicinesPage::DBAdvStringGrid3DblClickCell);
    connect(BitBtn10, &QPushButton::clicked, this, &MedicinesPage::BitBtn10Click);
    connect(btnEditMedicine, &QPushButton::clicked, this, &MedicinesPage::btnEditMedicineClick);
    connect(BitBtn12, &QPushButton::clicked, this, &MedicinesPage::BitBtn12Click);
    connect(btnAddMedicine, &QPushButton::clicked, this, &MedicinesPage::btnAddMedicineClick);
    connect(btnMedicineEdit, &QPushButton::clicked, this, &MedicinesPage::btnMedicineEditClick);
    connect(btnMedicineRemove, &QPushButton::clicked, this, &MedicinesPage::btnMedicineRemoveClick);
    connect(planGrid(), &DataGrid::dblClickCell, this, [this] {
        if (btnMedicineEdit->isEnabled()) btnMedicineEditClick();
    });

    m_details = std::make_unique<DetailsForm>(m_page.details);
    m_details->addLine(tr("Medicine Name:"), QStringLiteral("NAME"));
    m_details->addLine(tr("Active Ingredients:"), QStringLiteral("ACTIVEIN"));
    m_details->addLine(tr("Side Effects:"), QStringLiteral("SIDEEFFECTS"));
    m_details->addLine(tr("On hand:"), QStringLiteral("ONHAND"));
    m_details->addMemo(tr("Warnings:"), QStringLiteral("WARNINGS"));
    m_details->addMemo(tr("Comments:"), QStringLiteral("COMMENTS"));
}

MedicinesPage::~MedicinesPage() = default;

data::Table& MedicinesPage::linkCursor() const {
    return m_host.c().tbmlref;
}
data::ListQuery& MedicinesPage::listQuery() const {
    return m_host.c().qrymedicine;
}
QString MedicinesPage::listSql(int patientRef) const {
    return data::medicineListSql(patientRef);
}

bool MedicinesPage::DBAdvStringGrid3RowChanging(int newRow) {
    data::MainCursors& c = m_host.c();
    // With no active list query, the row change is allowed and nothing else is touched.
    if (!c.qrymedicine.active()) return true;
    const int r = queryRowOf(listGrid(), newRow, c.qrymedicine);
    // Without a medicine row, the dosings, medicine cursor and details are cleared and every
    // medicine and dosing button is disabled.
    if (r < 0) {
        planGrid()->loadRows({});
        c.tbmedicine.close();
        m_details->clear();
        for (QPushButton* b : {btnAddMedicine, btnMedicineEdit, btnMedicineRemove, btnEditMedicine, BitBtn12})
            b->setEnabled(false);
        return true;
    }
    c.tbmedicine.open();
    // Editing and removing a dosing are not enabled here; they depend on a dosing being selected.
    for (QPushButton* b : {btnAddMedicine, btnEditMedicine, BitBtn12})
        b->setEnabled(true);
    c.tbmedicine.locate(QStringLiteral("MEDREF"),
                        c.qrymedicine.value(r, QStringLiteral("MEDREF")).toString());
    // The link is located by its own key, so Remove Medicine removes this profile's link to the
    // medicine.
    c.tbmlref.locate(QStringLiteral("MLREF"), c.qrymedicine.value(r, QStringLiteral("MLREF")).toInt());
    // Closed before the filter changes and reopened after, so the dosing cursor reads only this
    // medicine's plans.
    c.tbplanlist3.close();
    // A dosing of several times a day is one line: its first plan's.
    c.tbplanlist3.setFilter(QStringLiteral("PATIENTREF = %1 and MEDREF = %2 and GROUPID = 0")
                                .arg(m_host.ctx.CurrentPatientRef)
                                .arg(c.tbmedicine.integer(QStringLiteral("MEDREF"))));
    c.tbplanlist3.setFiltered(true);
    c.tbplanlist3.open();
    // The first dosing row is selected after the cursor is reopened.
    dosingRowChange(1);
    showDetails();
    return true;
}

void MedicinesPage::showDetails() {
    data::Table& m = m_host.c().tbmedicine;
    QMap<QString, QString> values;
    if (m.active() && !m.isEmpty()) {
        for (const char* f : {"NAME", "ACTIVEIN", "SIDEEFFECTS", "WARNINGS", "COMMENTS"})
            values.insert(QString::fromLatin1(f), m.text(QString::fromLatin1(f)));
        // The person's count of it, where one is kept.
        const auto count = plans::pillCount(m_host.ctx.db, m_host.ctx.CurrentPatientRef, m.integer(QStringLiteral("MEDREF")));
        values.insert(QStringLiteral("ONHAND"), count ? plans::onHandText(*count) : tr("not counted"));
    }
    m_details->show(values);
}

void MedicinesPage::dosingRowChange(int row) {
    showPlans(m_host.c().tbplanlist3, row);
}

void MedicinesPage::DBAdvStringGrid3ClickSort(int) {
    // After a sort the same row number may show a different medicine, so the row change is run
    // again.
    DBAdvStringGrid3RowChanging(listGrid()->selectedRow());
}

void MedicinesPage::DBAdvStringGrid3DblClickCell(int row, int) {
    // A double-click on row 0 is ignored.
    if (row != 0 && btnEditMedicine->isEnabled()) btnEditMedicineClick();
}

void MedicinesPage::BitBtn10Click() {
    runDialog(false);
}
void MedicinesPage::btnEditMedicineClick() {
    runDialog(true);
}

void MedicinesPage::runDialog(bool editMode) {
    // Taken before the dialog runs, so an edit can return to the same row number.
    const int remembered = listGrid()->selectedRow();
    const int selected = editMode ? m_host.c().tbmedicine.integer(QStringLiteral("MEDREF")) : -1;
    TfrmMedicine dialog(m_host.ctx, *m_host.household, editMode ? TfrmMedicine::Mode::Edit : TfrmMedicine::Mode::Add, selected,
                        m_host.window);
    // After editing, the same row number; after adding, the medicine just added, so that the
    // dosing added next is for it.
    change(editMode ? remembered : 1, [&] { dialog.exec(); });
    // A cancelled dialog leaves savedMedicine at -1, and the selection is not moved.
    if (!editMode && dialog.savedMedicine() >= 0) showRowOf(QStringLiteral("MEDREF"), dialog.savedMedicine());
}

void MedicinesPage::BitBtn12Click() {
    if (!Messages::confirm(m_host.window, tr("Are you sure you want to remove the selected medicine?")))
        return;
    // The link key is read before change() runs, so the removal uses the link that was selected
    // when confirmed.
    const int link = m_host.c().tbmlref.integer(QStringLiteral("MLREF"));
    change(1, [&] { m_host.household->removeMedicine(m_host.ctx.CurrentPatientRef, link); });
}

void MedicinesPage::btnAddMedicineClick() {
    addPlan();
}
void MedicinesPage::btnMedicineEditClick() {
    editPlan();
}
void MedicinesPage::btnMedicineRemoveClick() {
    removePlan(tr("Are you sure you want to remove the selected dose?"));
}

// A dosing shows its time of day, sorted as a time of day whatever day it starts, and its
// schedule in words, so two dosings of one medicine can be told apart.
RecordsPage::PlanCells MedicinesPage::planCells(const data::Row& plan) const {
    plans::Plan p;
    // Only the fields that scheduleInWords needs are copied into the plan.
    p.STARTTIME = plan.number(QStringLiteral("STARTTIME"));
    p.REPTYPE = plans::fromLetter<plans::Repeat>(plan.text(QStringLiteral("REPTYPE")));
    p.REPDAYS = plan.value(QStringLiteral("REPDAYS"));
    p.REPEND = plan.number(QStringLiteral("REPEND"));
    const double start = p.STARTTIME;
    const QString schedule = plans::scheduleInWords(p, m_host.ctx.clock->today());
    // Several times a day: all of them, "08:00:00 AM, 02:00:00 PM and 08:00:00 PM".
    QList<double> starts = m_groupStarts.value(plan.integer(QStringLiteral("APPTID")));
    starts << start;
    // Sorted by time of day alone: a group with 20:00 on one day and 08:00 on the next lists 08:00
    // first.
    std::sort(starts.begin(), starts.end(), [](double a, double b) {
        return dt::timeOf(dt::roundToSecond(a)) < dt::timeOf(dt::roundToSecond(b));
    });
    QStringList times;
    for (double at : starts)
        times << dt::formatTimeOfDay(at);
    QString shown = dt::formatTimeOfDay(start);
    // Three times read "A, B and C" and two read "A and B"; a single plan keeps just its own time.
    if (times.size() > 1) shown = tr("%1 and %2").arg(times.mid(0, times.size() - 1).join(QStringLiteral(", ")), times.last());
    // The second set of values holds what each column sorts on: the start's time of day rather
    // than its full date.
    return {{shown, schedule}, {dt::timeOf(dt::roundToSecond(start)), schedule}};
}

// The other times of each dosing of several times a day, read in one go for the whole list.
void MedicinesPage::preparePlanCells(const std::vector<data::Row>&) {
    // Cleared first, so a previous medicine's groups never show under another medicine or an empty
    // list.
    m_groupStarts.clear();
    data::Table& medicine = m_host.c().tbmedicine;
    if (!medicine.active() || medicine.isEmpty()) return;
    QSqlQuery& q = m_host.ctx.db.run(
        QStringLiteral(
            "SELECT GROUPID, STARTTIME FROM planlist WHERE PATIENTREF = ? AND MEDREF = ? AND GROUPID > 0"),
        {m_host.ctx.CurrentPatientRef, medicine.integer(QStringLiteral("MEDREF"))});
    while (q.next())
        m_groupStarts[q.value(0).toInt()] << q.value(1).toDouble();
    q.finish();
}

data::Table& MedicinesPage::rowCursor() const {
    return m_host.c().tbmedicine;
}

data::Table& MedicinesPage::planCursor() const {
    return m_host.c().tbplanlist3;
}

void MedicinesPage::openWizard(bool edit, int apptId) {
    // Without a dosing wizard from the host, add and edit do nothing.
    if (!m_host.openDosingWizard) return;
    const int key = m_host.c().tbmedicine.integer(QStringLiteral("MEDREF"));
    // A new dosing passes -1 as its plan key.
    change(0, [&] { m_host.openDosingWizard(key, edit ? apptId : -1); });
}

} // namespace vantrel
