#pragma once
// "Log a Dose": a dose a person took without a reminder (a medicine taken as needed), written
// to the log as taken. The person and the medicine are chosen, the time is now unless changed;
// a dose against the medicine's advice (too soon, or one too many) is said first.
#include <QDialog>

class QComboBox;
class QDateTimeEdit;

namespace vantrel {

struct Context;
namespace plans {
class Household;
}

class TfrmLogDose : public QDialog {
    Q_OBJECT
public:
    TfrmLogDose(Context& ctx, plans::Household& household, QWidget* mainWindow);

public slots:
    void BitBtn1Click();

private:
    void fillMedicines();

    Context& m_ctx;
    plans::Household& m_household;
    QComboBox* cbLogPerson;
    QComboBox* cbLogMedicine;
    QDateTimeEdit* dtLogTime;
};

} // namespace vantrel
