/*
 * Declares a records page that plugs into RecordsPage through its cursor, query, plan-cell and
 * wizard overrides. It exposes slots for the doctor grid's row change, sort and double click, and
 * for the doctor and appointment buttons. The base class's rowChanging hook is answered by the
 * doctor grid's own row-change slot, so both paths decide the same way.
 */
#pragma once
// The doctors page: the current profile's doctors, the appointments with the selected doctor,
// and the selected doctor's details.
#include "records/recordspage.h"

class QLabel;
class QPushButton;

namespace vantrel {

class DetailsForm;

class DoctorsPage : public RecordsPage {
    Q_OBJECT
public:
    DoctorsPage(PageHost& host, QWidget* parent = nullptr);
    // Declared here and defined out of line because DetailsForm is only forward-declared, and
    // std::unique_ptr needs the complete type where it is destroyed.
    ~DoctorsPage() override;
    QWidget* appointmentPanel() const { return planPanel(); } // Panel17

    // Forwards the shown row unchanged, so the base class gets the same bool answer as the grid's
    // own row-change slot.
    bool rowChanging(int shownRow) override { return DBAdvStringGrid1RowChanging(shownRow); }

public slots:
    bool DBAdvStringGrid1RowChanging(int newRow);
    void DBAdvStringGrid1ClickSort(int column);
    void DBAdvStringGrid1DblClickCell(int row, int column);
    void BitBtn5Click();
    void btnEditDoctorClick();
    void BitBtn7Click();
    // The appointment list follows the selected doctor.
    void appointmentRowChange(int row);
    void BitBtn1Click();
    void btnEditDrApptClick();
    void btnRemoveDrApptClick();

protected:
    data::Table& linkCursor() const override;
    data::Table& rowCursor() const override;
    PlanCells planCells(const data::Row& plan) const override;
    data::ListQuery& listQuery() const override;
    QString listSql(int patientRef) const override;
    data::Table& planCursor() const override;
    void openWizard(bool edit, int apptId) override;

private:
    void showDetails();
    void runDialog(bool editMode);

    // Created and parented by the page's widget tree; only m_details is owned through a smart
    // pointer.
    QPushButton *BitBtn5, *btnEditDoctor, *BitBtn7, *BitBtn1, *btnEditDrAppt, *btnRemoveDrAppt;
    QLabel* lblDrName;
    // Sole owner of the details form; it is destroyed together with the page.
    std::unique_ptr<DetailsForm> m_details;
};

} // namespace vantrel
