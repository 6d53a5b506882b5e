#pragma once
// The two dialogs that create profiles: the first one, asked for when there is none, and any
// later one. Each writes the new patient row itself; the main window then switches to it.
#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace vantrel {

namespace plans {
class Household;
}

struct Context;

class TfrmFirstProfile : public QDialog {
    Q_OBJECT
public:
    TfrmFirstProfile(Context& ctx, plans::Household& household, QWidget* mainWindow);
    QString profileName() const;

public slots:
    void BitBtn1Click();
    void reject() override; // Escape does not dismiss it

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Context& m_ctx;
    plans::Household& m_household;
    QLineEdit* teName;
    bool m_done = false;
};

class TfrmAddProfile : public QDialog {
    Q_OBJECT
public:
    TfrmAddProfile(Context& ctx, plans::Household& household, QWidget* mainWindow, const QPoint& place);
    QString profileName() const;

public slots:
    void BitBtn1Click();

private:
    Context& m_ctx;
    plans::Household& m_household;
    QLineEdit* teProfileName;
};

// Who is told by e-mail when a dose of the profile is not answered in time: "When a dose is not
// answered within [60] minutes, e-mail:" and the addresses, checked as the To: box is.
class TfrmCaregiver : public QDialog {
    Q_OBJECT
public:
    TfrmCaregiver(Context& ctx, plans::Household& household, int patientRef, QWidget* mainWindow);

public slots:
    void BitBtn1Click();

private:
    Context& m_ctx;
    plans::Household& m_household;
    int m_patientRef;
    QSpinBox* seCaregiverMinutes;
    QLineEdit* teCaregiver;
};

} // namespace vantrel
