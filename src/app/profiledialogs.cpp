/*
 * Three small modal dialogs over the household: the first profile that start-up insists on, a
 * further profile placed where the caller asks, and one profile's caregiver e-mail. Each checks
 * its input on OK, writes through plans::Household and then accepts; the caller reads the name
 * with profileName after exec returns. The first-profile dialog cannot be dismissed until a name
 * has been saved, because reject and the close event both do nothing until m_done is set. The
 * caregiver dialog reads the stored addresses and minutes once, when it is built.
 */
#include "app/profiledialogs.h"

#include "core/colorschemes.h"
#include "core/placement.h"
#include "core/shared.h"

#include "data/table.h"
#include "plans/household.h"
#include "plans/recipients.h"
#include "session/context.h"
#include "ui/dialogs.h"
#include "ui/messages.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <limits>

namespace vantrel {

TfrmFirstProfile::TfrmFirstProfile(Context& ctx, plans::Household& household, QWidget* mainWindow)
    : QDialog(mainWindow), m_ctx(ctx), m_household(household) {
    makeFixedDialog(this, "TfrmFirstProfile", tr("Vantrel Planner Configuration"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Welcome to Vantrel Planner."), this);
    heading->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold; font-size: 14pt;").arg(inkName(ink::kHeading)));
    layout->addWidget(heading);
    auto* text = new QLabel(tr("Since Vantrel Planner features the ability to use multiple profiles, please "
                               "enter your name or the name of the person for the first profile:"),
                            this);
    text->setWordWrap(true);
    // A fixed width gives the wrapped text a set line length, so the sizeHint taken below yields a
    // steady dialog size.
    text->setFixedWidth(340);
    layout->addWidget(text);
    teName = new QLineEdit(this);
    teName->setObjectName(QStringLiteral("teName"));
    layout->addWidget(teName);
    QPushButton* ok = addDialogButtons(this, layout, "BitBtn1");
    connect(ok, &QPushButton::clicked, this, &TfrmFirstProfile::BitBtn1Click);
    setFixedSize(sizeHint());
    placeDialog(this, mainWindow, Placement::Centred);
}

QString TfrmFirstProfile::profileName() const {
    return teName->text();
}

void TfrmFirstProfile::BitBtn1Click() {
    // Only an empty field is refused; there is no duplicate check, since ProfileBar opens this
    // dialog only when the profile list is empty.
    if (teName->text().isEmpty()) {
        Messages::warning(this, tr("Please enter your name to create the first profile"));
        return;
    }
    m_household.addProfile(teName->text());
    // Set before accept, so that the reject and close guards below let the dialog go.
    m_done = true;
    accept();
}

void TfrmFirstProfile::reject() {
    // Escape and the cancel path end here and are ignored until a profile exists.
    if (m_done) QDialog::reject();
}

void TfrmFirstProfile::closeEvent(QCloseEvent* e) {
    if (m_done)
        e->accept();
    else
        e->ignore();
}

TfrmAddProfile::TfrmAddProfile(Context& ctx, plans::Household& household, QWidget* mainWindow,
                               const QPoint& place)
    : QDialog(mainWindow), m_ctx(ctx), m_household(household) {
    makeFixedDialog(this, "TfrmAddProfile", tr("Add Profile"));
    // The caller keeps the dialog on its stack and reads profileName after exec, so the dialog
    // must not delete itself on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Enter the person's name for the new profile:"), this));
    teProfileName = new QLineEdit(this);
    teProfileName->setObjectName(QStringLiteral("teProfileName"));
    layout->addWidget(teProfileName);
    QPushButton* ok = addDialogButtons(this, layout, "BitBtn1", "BitBtn2");
    connect(ok, &QPushButton::clicked, this, &TfrmAddProfile::BitBtn1Click);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
    // The given point is the middle of the top edge: with x 570 and a width of 300, the left edge
    // lands at 420.
    move(place.x() - width() / 2, place.y());
}

QString TfrmAddProfile::profileName() const {
    return teProfileName->text();
}

void TfrmAddProfile::BitBtn1Click() {
    const QString name = teProfileName->text();
    if (name.isEmpty()) {
        Messages::warning(this, tr("Please enter a name for the profile"));
        return;
    }
    // A table of its own on the same connection, opened fresh, so the check sees every row now
    // stored.
    data::Table tbpatient(m_ctx.db, QStringLiteral("patient"), QStringLiteral("tbpatient"));
    tbpatient.open();
    // "Anna" and "anna" count as two names, so both are allowed.
    if (tbpatient.locate(QStringLiteral("NAME"), name)) { // exact: letter case counts
        Messages::warning(this, tr("Profile name already exists"));
        return;
    }
    m_household.addProfile(name);
    accept();
}

TfrmCaregiver::TfrmCaregiver(Context& ctx, plans::Household& household, int patientRef, QWidget* mainWindow)
    : QDialog(mainWindow), m_ctx(ctx), m_household(household), m_patientRef(patientRef) {
    makeFixedDialog(this, "TfrmCaregiver", tr("Caregiver"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QString addresses;
    int minutes = 0;
    QSqlQuery& q = ctx.db.run(QStringLiteral("SELECT NAME, CAREGIVER, CAREGIVERMIN FROM patient WHERE PATIENTREF = ?"),
                              {patientRef});
    QString name;
    if (q.next()) {
        name = q.value(0).toString();
        addresses = q.value(1).toString();
        minutes = q.value(2).toInt();
    }
    // run hands back a reference to a query, so its result is finished here once the one row has
    // been read.
    q.finish();
    auto* layout = new QVBoxLayout(this);
    auto* whose = new QLabel(tr("Profile: %1").arg(displayText(name, kShortDisplay)), this);
    whose->setTextFormat(Qt::PlainText);
    layout->addWidget(whose);
    auto* row = new QHBoxLayout;
    auto* before = new QLabel(tr("When a dose is not answered &within"), this);
    seCaregiverMinutes = new QSpinBox(this);
    seCaregiverMinutes->setObjectName(QStringLiteral("seCaregiverMinutes"));
    // From 5 minutes up to one day (1440).
    seCaregiverMinutes->setRange(5, 24 * 60);
    // Zero or less means no caregiver is set: the field offers 60, and the address field below
    // starts empty.
    seCaregiverMinutes->setValue(minutes > 0 ? minutes : 60);
    seCaregiverMinutes->setAccessibleName(tr("Minutes to answer a dose"));
    before->setBuddy(seCaregiverMinutes);
    row->addWidget(before);
    row->addWidget(seCaregiverMinutes);
    row->addWidget(new QLabel(tr("minutes, e-mail:"), this));
    row->addStretch(1);
    layout->addLayout(row);
    // Stored addresses count only together with minutes above zero; otherwise the field starts
    // empty.
    teCaregiver = new QLineEdit(minutes > 0 ? addresses : QString(), this);
    teCaregiver->setObjectName(QStringLiteral("teCaregiver"));
    teCaregiver->setAccessibleName(tr("Caregiver's e-mail addresses"));
    // However many addresses a person pastes, none is cut: each is checked whole on OK.
    teCaregiver->setMaxLength(std::numeric_limits<int>::max());
    layout->addWidget(teCaregiver);
    auto* hint = new QLabel(tr("One or more addresses, separated by a semicolon. Leave it empty to tell nobody. "
                               "The message goes out with the e-mail settings in use."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    QPushButton* ok = addDialogButtons(this, layout, "BitBtn1", "BitBtn2");
    connect(ok, &QPushButton::clicked, this, &TfrmCaregiver::BitBtn1Click);
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
    placeDialog(this, mainWindow, Placement::SmallDialog);
}

void TfrmCaregiver::BitBtn1Click() {
    const QString to = teCaregiver->text().trimmed();
    if (!to.isEmpty()) {
        // Every one of them must be an address mail reaches: the message goes out by the e-mail
        // settings in use, where a name alone or an option-like word reaches nobody.
        if (const auto problem = plans::mailboxesProblem(to)) {
            Messages::warning(this, *problem);
            teCaregiver->setFocus();
            return;
        }
    }
    // An empty field stores 0 minutes, which the constructor reads back as no caregiver.
    m_household.setCaregiver(m_patientRef, to, to.isEmpty() ? 0 : seCaregiverMinutes->value());
    accept();
}

} // namespace vantrel
