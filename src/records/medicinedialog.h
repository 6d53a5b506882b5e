#pragma once
// Adds a new medicine, takes one over from another profile, or edits the selected one, with this
// profile's prescription number for it.
#include "records/takeoverdialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

namespace vantrel {

class TfrmMedicine : public TakeOverDialog {
    Q_OBJECT
public:
    // selectedMedicine: the MEDREF to edit (edit mode only).
    TfrmMedicine(Context& ctx, plans::Household& household, Mode mode, int selectedMedicine, QWidget* mainWindow);
    // The medicine written by OK (its MEDREF), -1 before.
    int savedMedicine() const { return m_savedMedicine; }

public slots:
    void rbSelectMedicineClick();
    void rbAddMedicineClick();
    void cbMedicineChange(int index);
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    void fitScreen();
    void showRow() override;
    void writeRows();

    data::Table& tbmedicine = m_row;
    data::Table tbmedicinelist, tbmlref;

    QGroupBox *m_upper, *m_info, *m_pills;
    QGroupBox* m_needed = nullptr;
    QRadioButton *rbSelectMedicine, *rbAddMedicine;
    QComboBox* cbMedicine;
    QLineEdit *dbMedName, *DBEdit2, *DBEdit3, *DBEdit1;
    QLineEdit *tePillsOnHand, *tePillsPerDose, *teRefillDays;
    QCheckBox* chkAsNeeded;
    QSpinBox *seMaxPerDay, *seMinHours;
    QPlainTextEdit *DBMemo2, *DBMemo1;
    int m_savedMedicine = -1;
};

} // namespace vantrel
