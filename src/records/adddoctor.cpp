/*
 * A TakeOverDialog over the doctor table, keyed by DRREF, that either links an existing doctor or
 * writes a new one in add mode, or edits the doctor located by DRREF in edit mode. showRow copies
 * the current row into the controls and keeps a snapshot of what they show. On OK, BitBtn1Click
 * checks the names and phones, and writeRow sends to Household::saveDoctor only the fields that
 * differ from that snapshot. The DRREF it returns is kept for savedDoctor(). The radio buttons and
 * cbDoctor switch between picking a listed doctor and typing a new name through the base class's
 * chooseFromList, typeNew and choose.
 */
#include "records/adddoctor.h"

#include "plans/household.h"

#include "session/context.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "widgets/memoedit.h"
#include "widgets/phoneedit.h"
#include "widgets/textfit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// Shared by the focus-leave check and the OK check, so both show the same warning.
QString invalidPhone() {
    return TfrmAddDoctor::tr("Invalid input value.  Use escape key to abandon changes");
}

// The object name is set so that each edit can be found by name, like the other controls.
QLineEdit* lineEdit(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    return e;
}

} // namespace

// Suggestions only: DBComboBox1 is editable, so any other text of up to 35 characters can be
// typed. The list is built once, on first use.
const QStringList& TfrmAddDoctor::specialties() {
    static const QStringList list{"General Practitioner", "Allergist",      "Cardiologist",
                                  "Chiropractor",         "Dermatologist",  "Ear, Nose, and Throat",
                                  "Endocrinologist",      "Epidemiologist", "Gastroenterologist",
                                  "Hematologist",         "Immunologist",   "Internal Medicine",
                                  "Neurologist",          "Ob/Gyn",         "Oncologist",
                                  "Ophthalmologist",      "Optometrist",    "Pediatrician",
                                  "Podiatrist",           "Psychologist",   "Psychiatrist",
                                  "Radiologist",          "Urologist"};
    return list;
}

TfrmAddDoctor::TfrmAddDoctor(Context& ctx, plans::Household& household, Mode mode, int selectedDoctor, QWidget* mainWindow)
    : TakeOverDialog(ctx, household, mode, QStringLiteral("doctor"), QStringLiteral("DRREF"), mainWindow),
      tbdoctorlist(ctx.db, QStringLiteral("doctor"), QStringLiteral("tbdoctorlist")),
      tbdlref(ctx.db, QStringLiteral("dlref"), QStringLiteral("tbdlref")) {
    setObjectName(QStringLiteral("TfrmAddDoctor"));
    setWindowTitle(tr("Add Doctor"));
    buildControls();

    tbdoctorlist.open();
    tbdoctor.open();
    tbdlref.open();
    // PhoneFormat 0 puts all four phone edits in US format; any other value turns it off for all
    // of them.
    const bool us = ctx.settings.PhoneFormat == 0;
    for (PhoneEdit* e : {m_office, m_fax, m_mobile, m_home})
        e->setUsFormat(us);

    if (mode == Mode::Add) {
        // Every doctor the current profile has no link to, sorted by "Last, First".
        fillUnlinked(cbDoctor, tbdoctorlist, tbdlref, true, [](data::Table& d) {
            return d.text(QStringLiteral("LASTNAME")) + QStringLiteral(", ") +
                   d.text(QStringLiteral("FIRSTNAME"));
        });
        // With no existing row, showRow blanks every control and leaves the snapshot empty.
        showRow();
    } else {
        // tbdoctor must stand on the edited doctor before showRow reads it.
        tbdoctor.locate(QStringLiteral("drref"), selectedDoctor);
        showRow();
        // In edit mode the dialog serves one known doctor, so the list of other doctors is hidden.
        rbSelectDoctor->hide();
        cbDoctor->hide();
        rbAddDoctor->setText(tr("Edit Doctor"));
        setWindowTitle(tr("Edit Doctor"));
        // A doctor's name is kept; everything else may change.
        for (QWidget* w : {static_cast<QWidget*>(rbAddDoctor), static_cast<QWidget*>(m_nameGroup)})
            w->setFocusPolicy(Qt::NoFocus);
        for (QLineEdit* e : {dbLastName, dbFirstName, dbMI}) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
    }
    // Sized after the edit-mode controls are hidden, then fixed, so the dialog cannot be resized.
    adjustSize();
    setFixedSize(sizeHint());
    placeDialog(this, mainWindow, Placement::SmallDialog);
}

// The dialog opens in typing mode: rbAddDoctor is checked and cbDoctor is disabled until
// rbSelectDoctor is clicked.
void TfrmAddDoctor::buildControls() {
    auto* layout = new QVBoxLayout(this);
    m_nameGroup = new QGroupBox(tr("Doctor Name"), this);
    auto* ng = new QGridLayout(m_nameGroup);
    rbSelectDoctor = new QRadioButton(tr("Select Doctor From Another Profile"), m_nameGroup);
    rbSelectDoctor->setObjectName(QStringLiteral("rbSelectDoctor"));
    cbDoctor = new QComboBox(m_nameGroup);
    cbDoctor->setObjectName(QStringLiteral("cbDoctor"));
    cbDoctor->setEditable(false);
    cbDoctor->setEnabled(false);
    rbAddDoctor = new QRadioButton(tr("Add New Doctor"), m_nameGroup);
    rbAddDoctor->setObjectName(QStringLiteral("rbAddDoctor"));
    rbAddDoctor->setChecked(true);
    dbLastName = lineEdit(m_nameGroup, "dbLastName", 20);
    dbFirstName = lineEdit(m_nameGroup, "dbFirstName", 15);
    dbMI = lineEdit(m_nameGroup, "dbMI", 1);
    dbMI->setFixedWidth(grown(36, dbMI));
    ng->addWidget(rbSelectDoctor, 0, 0, 1, 6);
    ng->addWidget(cbDoctor, 1, 0, 1, 6);
    ng->addWidget(rbAddDoctor, 2, 0, 1, 6);
    ng->addWidget(new QLabel(tr("Last Name:"), m_nameGroup), 3, 0);
    ng->addWidget(dbLastName, 3, 1);
    ng->addWidget(new QLabel(tr("First Name:"), m_nameGroup), 3, 2);
    ng->addWidget(dbFirstName, 3, 3);
    ng->addWidget(new QLabel(tr("M.I.:"), m_nameGroup), 3, 4);
    ng->addWidget(dbMI, 3, 5);
    layout->addWidget(m_nameGroup);

    m_infoGroup = new QGroupBox(tr("Doctor Information"), this);
    auto* ig = new QGridLayout(m_infoGroup);
    DBComboBox1 = new QComboBox(m_infoGroup);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->setEditable(true);
    DBComboBox1->addItems(specialties());
    // Matches the 35-character cut that writeRow applies to a changed specialty.
    DBComboBox1->lineEdit()->setMaxLength(35);
    // Typed text is used as it stands and is never added to the list.
    DBComboBox1->setInsertPolicy(QComboBox::NoInsert);
    auto phone = [this](const char* name) {
        auto* e = new PhoneEdit(m_infoGroup);
        e->setObjectName(QString::fromLatin1(name));
        // Each phone edit passes itself along, so focus can be sent back to that field.
        connect(e, &PhoneEdit::leftIncomplete, this, [this, e] { phoneLeftIncomplete(e); });
        return e;
    };
    m_office = phone("dbOfficePhone");
    m_fax = phone("dbOfficeFax");
    m_mobile = phone("dbMobilePhone");
    m_home = phone("dbHomePhone");
    ig->addWidget(new QLabel(tr("Specialization:"), m_infoGroup), 0, 0);
    ig->addWidget(DBComboBox1, 0, 1, 1, 3);
    ig->addWidget(new QLabel(tr("Office Phone:"), m_infoGroup), 1, 0);
    ig->addWidget(m_office, 1, 1);
    ig->addWidget(new QLabel(tr("Office Fax:"), m_infoGroup), 1, 2);
    ig->addWidget(m_fax, 1, 3);
    ig->addWidget(new QLabel(tr("Mobile Phone:"), m_infoGroup), 2, 0);
    ig->addWidget(m_mobile, 2, 1);
    ig->addWidget(new QLabel(tr("Home Phone:"), m_infoGroup), 2, 2);
    ig->addWidget(m_home, 2, 3);
    layout->addWidget(m_infoGroup);

    layout->addWidget(new QLabel(tr("Comments:"), this));
    m_comments = new MemoEdit(this);
    m_comments->setObjectName(QStringLiteral("DBMemo1"));
    m_comments->setFixedHeight(grown(70, m_comments));
    layout->addWidget(m_comments);

    // OK's click goes to BitBtn1Click, which checks the input and writes the row before accept().
    QPushButton* ok = addDialogButtons(this, layout, "BitBtn1", "BitBtn2");

    connect(rbSelectDoctor, &QRadioButton::clicked, this, &TfrmAddDoctor::rbSelectDoctorClick);
    connect(rbAddDoctor, &QRadioButton::clicked, this, &TfrmAddDoctor::rbAddDoctorClick);
    connect(cbDoctor, qOverload<int>(&QComboBox::activated), this, &TfrmAddDoctor::cbDoctorChange);
    connect(ok, &QPushButton::clicked, this, &TfrmAddDoctor::BitBtn1Click);
}

void TfrmAddDoctor::showRow() {
    // For a new row every field reads as empty, which clears what an earlier row left in the
    // controls.
    auto field = [&](const char* f) {
        return existingRow() ? tbdoctor.text(QString::fromLatin1(f)) : QString();
    };
    dbLastName->setText(field("LASTNAME"));
    dbFirstName->setText(field("FIRSTNAME"));
    dbMI->setText(field("MINITIAL"));
    DBComboBox1->setCurrentText(field("SPECIALTY"));
    m_office->setStoredText(field("POFFICE"));
    m_fax->setStoredText(field("PFAX"));
    m_mobile->setStoredText(field("PMOBILE"));
    m_home->setStoredText(field("PHOME"));
    m_comments->setPlainText(field("COMMENTS"));
    // What each field shows now; a field still showing it on OK was not touched.
    m_shownAtLoad.clear();
    // A new row gets no snapshot, so untouched() is false for every field and all of them are
    // written.
    if (existingRow())
        for (const auto& [name, value] : fieldValues())
            m_shownAtLoad.insert(name, value);
}

// The name fields are left out; writeRow adds them itself, and only for a new row.
QList<std::pair<QString, QString>> TfrmAddDoctor::fieldValues() const {
    return {{QStringLiteral("SPECIALTY"), DBComboBox1->currentText()},
            {QStringLiteral("POFFICE"), m_office->storedText()},
            {QStringLiteral("PFAX"), m_fax->storedText()},
            {QStringLiteral("PMOBILE"), m_mobile->storedText()},
            {QStringLiteral("PHOME"), m_home->storedText()},
            {QStringLiteral("COMMENTS"), m_comments->toPlainText()}};
}

// Compares against what the control showed, not the stored text. For example, a stored office
// phone still shown as it was on OK counts as untouched, even if the control formats it.
bool TfrmAddDoctor::untouched(const QString& field, const QString& value) const {
    return existingRow() && m_shownAtLoad.contains(field) && m_shownAtLoad.value(field) == value;
}

// In edit mode the name is read-only, so focus starts on the specialty; in add mode it starts on
// the choice of mode.
void TfrmAddDoctor::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_mode == Mode::Edit)
        DBComboBox1->setFocus();
    else
        rbAddDoctor->setFocus();
}

QList<QWidget*> TfrmAddDoctor::nameEdits() const {
    return {dbLastName, dbFirstName, dbMI};
}
void TfrmAddDoctor::rbSelectDoctorClick() {
    chooseFromList(cbDoctor, nameEdits());
}
void TfrmAddDoctor::rbAddDoctorClick() {
    typeNew(cbDoctor, nameEdits());
}
void TfrmAddDoctor::cbDoctorChange(int index) {
    choose(cbDoctor, index);
}

// Also called from BitBtn1Click, so an incomplete number found on OK warns the same way.
void TfrmAddDoctor::phoneLeftIncomplete(PhoneEdit* edit) {
    Messages::warning(this, invalidPhone());
    // Back to the field once the focus change that left it has finished.
    QTimer::singleShot(0, edit, [edit] { edit->setFocus(Qt::OtherFocusReason); });
}

// Editing only the fax of an existing doctor sends a map with PFAX alone. A new doctor sends the
// three name fields plus all six others.
void TfrmAddDoctor::writeRow() {
    QVariantMap fields;
    if (newRow()) {
        fields.insert(QStringLiteral("LASTNAME"), dbLastName->text());
        fields.insert(QStringLiteral("FIRSTNAME"), dbFirstName->text());
        fields.insert(QStringLiteral("MINITIAL"), dbMI->text());
    }
    // A field the user did not touch keeps what is stored, to the letter, even where it is
    // longer than the field now allows.
    for (const auto& [name, value] : fieldValues())
        if (!untouched(name, value)) fields.insert(name, name == QLatin1String("SPECIALTY") ? value.left(35) : value);
    // A new row passes -1 as its key. The returned DRREF is what savedDoctor() later reports.
    m_savedDoctor = m_household.saveDoctor(m_ctx.CurrentPatientRef,
                                           newRow() ? -1 : tbdoctor.integer(QStringLiteral("DRREF")), fields,
                                           m_mode == Mode::Add);
}

// The checks run in order: last name, then first name, then phones. The first one that fails shows
// its warning and leaves the dialog open with nothing written.
void TfrmAddDoctor::BitBtn1Click() {
    if (dbLastName->text().isEmpty()) {
        Messages::warning(this, tr("Warning: Last name is required"));
        return;
    }
    if (dbFirstName->text().isEmpty()) {
        Messages::warning(this, tr("Warning: First name is required"));
        return;
    }
    const QList<std::pair<QString, PhoneEdit*>> phones{{QStringLiteral("POFFICE"), m_office},
                                                       {QStringLiteral("PFAX"), m_fax},
                                                       {QStringLiteral("PMOBILE"), m_mobile},
                                                       {QStringLiteral("PHOME"), m_home}};
    // An incomplete number that is still shown as loaded passes; only one the user changed must be
    // complete.
    for (const auto& [name, e] : phones)
        if (!untouched(name, e->storedText()) && !e->isComplete()) {
            phoneLeftIncomplete(e);
            return;
        }
    // The doctor and its link land together or not at all.
    writeRow();
    accept();
}

} // namespace vantrel
