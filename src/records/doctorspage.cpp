/*
 * A records-page tab that lists the current patient's doctors in the upper grid, the selected
 * doctor's appointments in the lower grid, and the doctor's fields in a details form. A row change
 * in the doctor grid drives the host's shared cursors. It places tbdoctor and tbdlref on the
 * chosen doctor, filters tbplanlist to that patient and doctor, and enables the buttons. Adding
 * and editing run TfrmAddDoctor inside change(); removal goes through the household. Appointment
 * buttons use the base class's plan handling, which reaches openWizard.
 */
#include "records/doctorspage.h"

#include "core/shared.h"

#include "data/listquery.h"
#include "data/table.h"
#include "plans/occurrences.h"
#include "records/adddoctor.h"
#include "ui/messages.h"
#include "widgets/datagrid.h"
#include "widgets/detailsform.h"

#include <QLabel>
#include <QPushButton>

namespace vantrel {

DoctorsPage::DoctorsPage(PageHost& host, QWidget* parent) : RecordsPage(host, parent) {
    setObjectName(QStringLiteral("TabSheet3"));
    m_page = buildTwoListPage(this, tr("Doctors"),
                              {"Panel24",
                               "Panel26",
                               "Panel25",
                               "Panel27",
                               tr(" Doctor List:"),
                               "DBAdvStringGrid1",
                               {{QStringLiteral("BitBtn5"), tr("Add Doctor")},
                                {QStringLiteral("btnEditDoctor"), tr("Edit Doctor")},
                                {QStringLiteral("BitBtn7"), tr("Remove Doctor")}}},
                              {"Panel17",
                               "Panel21",
                               "Panel20",
                               "Panel22",
                               tr(" Appointments For Selected Doctor:"),
                               "DBAdvStringGrid2",
                               {{QStringLiteral("BitBtn1"), tr("Add Appointment")},
                                {QStringLiteral("btnEditDrAppt"), tr("Edit Appointment")},
                                {QStringLiteral("btnRemoveDrAppt"), tr("Remove Appt.")}}},
                              QStringLiteral("ScrollBox2"), tr(" Doctor Details:"));
    // The indexes follow the order in which the buttons were listed above.
    BitBtn5 = m_page.upper.buttons[0];
    btnEditDoctor = m_page.upper.buttons[1];
    BitBtn7 = m_page.upper.buttons[2];
    BitBtn1 = m_page.lower.buttons[0];
    btnEditDrAppt = m_page.lower.buttons[1];
    btnRemoveDrAppt = m_page.lower.buttons[2];
    // Only Add Doctor works before a doctor row is chosen.
    for (QPushButton* b : {btnEditDoctor, BitBtn7, BitBtn1, btnEditDrAppt, btnRemoveDrAppt})
        b->setEnabled(false);

    listGrid()->setColumns({{tr("Last Name"), QStringLiteral("lastname"), 83},
                            {tr("First Name"), QStringLiteral("firstname"), 86},
                            {tr("Specialization"), QStringLiteral("specialty"), 122}});
    planGrid()->setColumns({{tr("Start Time"), QStringLiteral("STARTTIME"), 135},
                            {tr("End Time"), QStringLiteral("ENDTIME"), 146},
                            {tr("Schedule"), QStringLiteral("REPTYPE"), 150}});
    // Returning false from this callback reports that the row holds no doctor.
    listGrid()->onRowChanging = [this](int row) { return DBAdvStringGrid1RowChanging(row); };
    connect(listGrid(), &DataGrid::clickSort, this, &DoctorsPage::DBAdvStringGrid1ClickSort);
    connect(listGrid(), &DataGrid::dblClickCell, this, &DoctorsPage::DBAdvStringGrid1DblClickCell);
    connect(BitBtn5, &QPushButton::clicked, this, &DoctorsPage::BitBtn5Click);
    connect(btnEditDoctor, &QPushButton::clicked, this, &DoctorsPage::btnEditDoctorClick);
    connect(BitBtn7, &QPushButton::clicked, this, &DoctorsPage::BitBtn7Click);
    connect(BitBtn1, &QPushButton::clicked, this, &DoctorsPage::BitBtn1Click);
    connect(btnEditDrAppt, &QPushButton::clicked, this, &DoctorsPage::btnEditDrApptClick);
    connect(btnRemoveDrAppt, &QPushButton::clicked, this, &DoctorsPage::btnRemoveDrApptClick);
    // A double click does only what the Edit Appointment button allows at that moment.
    connect(planGrid(), &DataGrid::dblClickCell, this, [this] {
        if (btnEditDrAppt->isEnabled()) btnEditDrApptClick();
    });

    // The names given here match the keys that showDetails fills; lblDrName is filled separately
    // by the row change.
    m_details = std::make_unique<DetailsForm>(m_page.details);
    lblDrName = m_details->addLine(tr("Doctor Name:"), QStringLiteral("lblDrName"));
    m_details->addLine(tr("Specialty:"), QStringLiteral("SPECIALTY"));
    m_details->addLine(tr("Office Phone:"), QStringLiteral("POFFICE"));
    m_details->addBeside(tr("Office Fax:"), QStringLiteral("PFAX"));
    m_details->addLine(tr("Mobile Phone:"), QStringLiteral("PMOBILE"));
    m_details->addLine(tr("Home Phone:"), QStringLiteral("PHOME"));
    m_details->addMemo(tr("Comments:"), QStringLiteral("COMMENTS"));
}

DoctorsPage::~DoctorsPage() = default;

data::Table& DoctorsPage::linkCursor() const {
    return m_host.c().tbdlref;
}
data::ListQuery& DoctorsPage::listQuery() const {
    return m_host.c().qrydoctor;
}
QString DoctorsPage::listSql(int patientRef) const {
    return data::doctorListSql(patientRef);
}

// Maps the grid row to a query row. A row with no doctor behind it (r < 0) empties the appointment
// grid, disables every button but Add Doctor, closes tbdoctor, clears the details and returns
// false.
bool DoctorsPage::DBAdvStringGrid1RowChanging(int newRow) {
    data::MainCursors& c = m_host.c();
    // With no list loaded there is nothing to follow, so the change is allowed.
    if (!c.qrydoctor.active()) return true;
    const int r = queryRowOf(listGrid(), newRow, c.qrydoctor);
    if (r < 0) {
        planGrid()->loadRows({});
        for (QPushButton* b : {BitBtn1, btnEditDrAppt, btnRemoveDrAppt, btnEditDoctor, BitBtn7})
            b->setEnabled(false);
        c.tbdoctor.close();
        m_details->clear();
        return false;
    }
    c.tbdoctor.open();
    for (QPushButton* b : {BitBtn1, btnEditDoctor, BitBtn7})
        b->setEnabled(true);
    c.tbdoctor.locate(QStringLiteral("DRREF"), c.qrydoctor.value(r, QStringLiteral("DRREF")).toString());
    c.tbplanlist.close();
    c.tbdlref.locate(QStringLiteral("DLREF"), c.qrydoctor.value(r, QStringLiteral("DLREF")).toInt());
    // Built from tbdoctor's DRREF, so tbdoctor is located first. For patient 7 and doctor 12 this
    // gives "PATIENTREF = 7 and DRREF = 12".
    c.tbplanlist.setFilter(QStringLiteral("PATIENTREF = %1 and DRREF = %2")
                               .arg(m_host.ctx.CurrentPatientRef)
                               .arg(c.tbdoctor.integer(QStringLiteral("DRREF"))));
    c.tbplanlist.setFiltered(true);
    c.tbplanlist.open();
    // Selects the first appointment row of the newly filtered list.
    appointmentRowChange(1);
    showDetails();
    // The first name comes from tbdoctor and the last name from the query row, giving, for
    // example, "Dr. Ann Lee", cut to kShortDisplay.
    lblDrName->setText(displayText(QStringLiteral("Dr. ") + c.tbdoctor.text(QStringLiteral("FIRSTNAME")) +
                                       QLatin1Char(' ') +
                                       c.qrydoctor.value(r, QStringLiteral("LASTNAME")).toString(),
                                   kShortDisplay));
    return true;
}

// When tbdoctor is closed or empty, the form is given an empty map.
void DoctorsPage::showDetails() {
    data::Table& d = m_host.c().tbdoctor;
    QMap<QString, QString> values;
    if (d.active() && !d.isEmpty())
        for (const char* f : {"SPECIALTY", "POFFICE", "PFAX", "PMOBILE", "PHOME", "COMMENTS"})
            values.insert(QString::fromLatin1(f), d.text(QString::fromLatin1(f)));
    m_details->show(values);
}

void DoctorsPage::appointmentRowChange(int row) {
    showPlans(m_host.c().tbplanlist, row);
}

// After a sort, the same grid row may hold another doctor, so the row change is rerun to make the
// cursors follow the grid.
void DoctorsPage::DBAdvStringGrid1ClickSort(int) {
    DBAdvStringGrid1RowChanging(listGrid()->selectedRow());
}

// A double click on row 0 is ignored.
void DoctorsPage::DBAdvStringGrid1DblClickCell(int row, int) {
    if (row != 0 && btnEditDoctor->isEnabled()) btnEditDoctorClick();
}

void DoctorsPage::BitBtn5Click() {
    runDialog(false);
}
void DoctorsPage::btnEditDoctorClick() {
    runDialog(true);
}

void DoctorsPage::runDialog(bool editMode) {
    // Read before the dialog runs, because the dialog and the change it makes can move the
    // selection.
    const int remembered = listGrid()->selectedRow();
    const int selected = editMode ? m_host.c().tbdoctor.integer(QStringLiteral("DRREF")) : -1;
    TfrmAddDoctor dialog(m_host.ctx, *m_host.household, editMode ? TfrmAddDoctor::Mode::Edit : TfrmAddDoctor::Mode::Add,
                         selected, m_host.window);
    // After editing, the same row number; after adding, the doctor just added, so that the
    // appointment added next is with them.
    change(editMode ? remembered : 1, [&] { dialog.exec(); });
    // Only a doctor that was actually saved is reselected; a cancelled dialog leaves savedDoctor()
    // at -1.
    if (!editMode && dialog.savedDoctor() >= 0) showRowOf(QStringLiteral("DRREF"), dialog.savedDoctor());
}

void DoctorsPage::BitBtn7Click() {
    if (!Messages::confirm(m_host.window, tr("Are you sure you want to remove the selected doctor?"))) return;
    // The link key is read before change() runs, and the removal is done by that key, not by
    // DRREF.
    const int link = m_host.c().tbdlref.integer(QStringLiteral("DLREF"));
    change(1, [&] { m_host.household->removeDoctor(m_host.ctx.CurrentPatientRef, link); });
}

void DoctorsPage::BitBtn1Click() {
    addPlan();
}
void DoctorsPage::btnEditDrApptClick() {
    editPlan();
}
void DoctorsPage::btnRemoveDrApptClick() {
    removePlan(tr("Are you sure you want to remove the selected appointment?"));
}

// An appointment shows its start, its end and its schedule: "Once", or the repeat another
// calendar gave it.
RecordsPage::PlanCells DoctorsPage::planCells(const data::Row& plan) const {
    // Adds a schedule column to the base cells. The same string is used as the sort key, so the
    // column sorts by its words.
    PlanCells cells = RecordsPage::planCells(plan);
    plans::Plan p;
    p.STARTTIME = plan.number(QStringLiteral("STARTTIME"));
    p.REPTYPE = plans::fromLetter<plans::Repeat>(plan.text(QStringLiteral("REPTYPE")));
    p.REPDAYS = plan.value(QStringLiteral("REPDAYS"));
    p.REPEND = plan.number(QStringLiteral("REPEND"));
    // A one-off appointment reads "Once"; any repeat is put in words against today's date from the
    // context's clock.
    const QString schedule = p.REPTYPE == plans::Repeat::Once ? tr("Once") : plans::scheduleInWords(p, m_host.ctx.clock->today());
    cells.text << schedule;
    cells.keys << schedule;
    return cells;
}

data::Table& DoctorsPage::rowCursor() const {
    return m_host.c().tbdoctor;
}

data::Table& DoctorsPage::planCursor() const {
    return m_host.c().tbplanlist;
}

void DoctorsPage::openWizard(bool edit, int apptId) {
    // Without a wizard set on the host, the add and edit buttons do nothing.
    if (!m_host.openAppointmentWizard) return;
    const int key = m_host.c().tbdoctor.integer(QStringLiteral("DRREF"));
    // Passes the selected doctor's DRREF, with -1 as the appointment when a new one is added.
    change(0, [&] { m_host.openAppointmentWizard(key, edit ? apptId : -1); });
}

} // namespace vantrel
