/*
 * Adds a medicine, takes one over from another profile, or edits one, together with the current
 * profile's link to it, in a dialog built on TakeOverDialog. The constructor builds the controls
 * and opens the medicine list, the medicine row and the link table. In Add mode it fills the
 * picker with unlinked medicines; in Edit mode it locates the medicine and narrows the link table
 * to this profile and medicine. showRow copies the row and link into the controls, and fitScreen
 * may rearrange the groups for a short screen. OK checks the name and pill boxes, then writeRows
 * hands the medicine fields and link fields to the household in one save.
 */
#include "records/medicinedialog.h"

#include "plans/asneeded.h"
#include "plans/household.h"

#include "plans/pills.h"

#include "session/context.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "widgets/memoedit.h"
#include "widgets/textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vantrel {

TfrmMedicine::TfrmMedicine(Context& ctx, plans::Household& household, Mode mode, int selectedMedicine, QWidget* mainWindow)
    : TakeOverDialog(ctx, household, mode, QStringLiteral("medicine"), QStringLiteral("MEDREF"), mainWindow),
      tbmedicinelist(ctx.db, QStringLiteral("medicine"), QStringLiteral("tbmedicinelist")),
      tbmlref(ctx.db, QStringLiteral("mlref"), QStringLiteral("tbmlref")) {
    setObjectName(QStringLiteral("TfrmMedicine"));
    setWindowTitle(tr("Add Medicine"));
    buildControls();
    tbmedicinelist.open();
    tbmedicine.open();
    tbmlref.open();

    if (mode == Mode::Add) {
        // Every medicine the current profile has no link to, in table order.
        fillUnlinked(cbMedicine, tbmedicinelist, tbmlref, false,
                     [](data::Table& m) { return m.text(QStringLiteral("NAME")); });
    } else {
        // Found by its key: two medicines of one name are two rows, and only this one changes.
        tbmedicine.locate(QStringLiteral("MEDREF"), selectedMedicine);
        // After this filter the link table holds only this profile's link to this medicine, so
        // showRow can treat an empty table as no link.
        tbmlref.setFilter(QStringLiteral("PATIENTREF = %1 AND MEDREF = %2")
                              .arg(ctx.CurrentPatientRef)
                              .arg(selectedMedicine));
        tbmlref.setFiltered(true);
        // The name cannot change in Edit mode; writeRows only sends NAME for a new row.
        dbMedName->setReadOnly(true);
        dbMedName->setFocusPolicy(Qt::NoFocus);
        setWindowTitle(tr("Edit Medicine"));
        rbAddMedicine->setText(tr("Edit Medicine"));
        rbAddMedicine->setFocusPolicy(Qt::NoFocus);
        rbSelectMedicine->hide();
        cbMedicine->hide();
    }
    // Filled before fitScreen and the fixed size, so the size is measured on the final content and
    // the final layout.
    showRow();
    fitScreen();
    adjustSize();
    setFixedSize(sizeHint());
    placeDialog(this, mainWindow, Placement::SmallDialog);
}

// On a short screen (a large scale, a small laptop) the pills stand beside the medicine's
// information, so the dialog and its buttons stay on the screen.
void TfrmMedicine::fitScreen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Example: with 800 pixels available the limit is 740, so a 720-pixel dialog stays as built
    // and a 760-pixel one is rearranged.
    if (!s || sizeHint().height() <= s->availableGeometry().height() - 60) return;
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    // The new row goes where the information group stood, so it keeps its place above the buttons
    // added by addDialogButtons.
    const int at = layout->indexOf(m_info);
    layout->removeWidget(m_info);
    layout->removeWidget(m_pills);
    layout->removeWidget(m_needed);
    // The pills and the as-needed limits stand in a column beside the medicine's information.
    auto* row = new QHBoxLayout;
    auto* beside = new QVBoxLayout;
    beside->addWidget(m_pills);
    beside->addWidget(m_needed);
    beside->addStretch(1);
    row->addWidget(m_info, 1);
    row->addLayout(beside);
    layout->insertLayout(at, row);
}

void TfrmMedicine::buildControls() {
    auto* layout = new QVBoxLayout(this);
    m_upper = new QGroupBox(this);
    auto* ug = new QVBoxLayout(m_upper);
    rbSelectMedicine = new QRadioButton(tr("Select Medicine From Another Profile"), m_upper);
    rbSelectMedicine->setObjectName(QStringLiteral("rbSelectMedicine"));
    cbMedicine = new QComboBox(m_upper);
    cbMedicine->setObjectName(QStringLiteral("cbMedicine"));
    cbMedicine->setEditable(false); // pick-only, like the doctor dialog's list
    // Starts disabled, to match rbAddMedicine being the checked choice.
    cbMedicine->setEnabled(false);
    rbAddMedicine = new QRadioButton(tr("Add New Medicine"), m_upper);
    rbAddMedicine->setObjectName(QStringLiteral("rbAddMedicine"));
    rbAddMedicine->setChecked(true);
    dbMedName = new QLineEdit(m_upper);
    dbMedName->setObjectName(QStringLiteral("dbMedName"));
    ug->addWidget(rbSelectMedicine);
    ug->addWidget(cbMedicine);
    ug->addWidget(rbAddMedicine);
    ug->addWidget(dbMedName);
    layout->addWidget(m_upper);
    // Each radio button is a stop of its own for Tab (an exclusive pair would be one stop, its
    // checked button), so the two are kept exclusive by hand.
    for (QRadioButton* r : {rbSelectMedicine, rbAddMedicine})
        r->setAutoExclusive(false);
    // These two handlers do not loop. Checking rbSelectMedicine unchecks rbAddMedicine; that
    // handler then sets rbSelectMedicine to checked, which it already is, so no further toggled
    // signal follows.
    connect(rbSelectMedicine, &QRadioButton::toggled, this,
            [this](bool on) { rbAddMedicine->setChecked(!on); });
    connect(rbAddMedicine, &QRadioButton::toggled, this,
            [this](bool on) { rbSelectMedicine->setChecked(!on); });

    m_info = new QGroupBox(tr("Medicine Information"), this);
    auto* ig = new QGridLayout(m_info);
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(m_info);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto memo = [this](const char* name) {
        auto* m = new MemoEdit(m_info);
        m->setObjectName(QString::fromLatin1(name));
        m->setFixedHeight(grown(56, m));
        return m;
    };
    DBEdit2 = edit("DBEdit2");
    DBEdit3 = edit("DBEdit3");
    DBEdit1 = edit("DBEdit1");
    DBMemo2 = memo("DBMemo2");
    DBMemo1 = memo("DBMemo1");
    ig->addWidget(new QLabel(tr("Prescription #:"), m_info), 0, 0);
    ig->addWidget(DBEdit2, 0, 1);
    ig->addWidget(new QLabel(tr("Active Ingredient: "), m_info), 1, 0);
    ig->addWidget(DBEdit3, 1, 1);
    ig->addWidget(new QLabel(tr("Side Effects:"), m_info), 2, 0);
    ig->addWidget(DBEdit1, 2, 1);
    // Each label spans both columns, so the two memos below it take the full width.
    ig->addWidget(new QLabel(tr("Warnings:"), m_info), 3, 0, 1, 2);
    ig->addWidget(DBMemo2, 4, 0, 1, 2);
    ig->addWidget(new QLabel(tr("Comments:"), m_info), 5, 0, 1, 2);
    ig->addWidget(DBMemo1, 6, 0, 1, 2);
    layout->addWidget(m_info);
    // Pills on hand, for this person: left empty, they are not counted.
    auto* pills = m_pills = new QGroupBox(tr("Pills on Hand"), this);
    pills->setObjectName(QStringLiteral("PillsOnHand"));
    auto* pg = new QGridLayout(pills);
    auto small = [pills](const char* name) {
        auto* e = new QLineEdit(pills);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(grown(48, e));
        return e;
    };
    tePillsOnHand = small("tePillsOnHand");
    tePillsPerDose = small("tePillsPerDose");
    teRefillDays = small("teRefillDays");
    pg->addWidget(new QLabel(tr("Pills on hand:"), pills), 0, 0);
    pg->addWidget(tePillsOnHand, 0, 1);
    pg->addWidget(new QLabel(tr("Pills per dose:"), pills), 1, 0);
    pg->addWidget(tePillsPerDose, 1, 1);
    pg->addWidget(new QLabel(tr("Warn when fewer than"), pills), 2, 0);
    pg->addWidget(teRefillDays, 2, 1);
    pg->addWidget(new QLabel(tr("days left"), pills), 2, 2);
    // The stretch in the empty fourth column keeps the small boxes and their labels at the left.
    pg->setColumnStretch(3, 1);
    layout->addWidget(pills);
    // Taken only when needed, for this person: the advice "Log a Dose" says a dose against.
    auto* needed = m_needed = new QGroupBox(tr("As Needed"), this);
    needed->setObjectName(QStringLiteral("AsNeeded"));
    auto* ng = new QGridLayout(needed);
    chkAsNeeded = new QCheckBox(tr("Taken only &when needed"), needed);
    chkAsNeeded->setObjectName(QStringLiteral("chkAsNeeded"));
    const auto limit = [needed](const char* name, int most, const QString& accessible) {
        auto* box = new QSpinBox(needed);
        box->setObjectName(QString::fromLatin1(name));
        // 0 shows the special text "no limit", so a limit of 0 means no limit, not zero doses.
        box->setRange(0, most);
        box->setSpecialValueText(tr("no limit"));
        box->setAccessibleName(accessible);
        return box;
    };
    seMaxPerDay = limit("seMaxPerDay", plans::kMostAsNeededPerDay, tr("At most doses a day"));
    seMinHours = limit("seMinHours", plans::kMostAsNeededHours, tr("At least hours between doses"));
    auto* most = new QLabel(tr("At m&ost"), needed);
    most->setBuddy(seMaxPerDay);
    auto* least = new QLabel(tr("At &least"), needed);
    least->setBuddy(seMinHours);
    ng->addWidget(chkAsNeeded, 0, 0, 1, 3);
    ng->addWidget(most, 1, 0);
    ng->addWidget(seMaxPerDay, 1, 1);
    ng->addWidget(new QLabel(tr("doses a day"), needed), 1, 2);
    ng->addWidget(least, 2, 0);
    ng->addWidget(seMinHours, 2, 1);
    ng->addWidget(new QLabel(tr("hours between doses"), needed), 2, 2);
    ng->setColumnStretch(3, 1);
    // The limits can only be changed while the checkbox is ticked. The direct call sets the
    // starting state; later changes, including showRow's, arrive through toggled.
    const auto follow = [this] {
        seMaxPerDay->setEnabled(chkAsNeeded->isChecked());
        seMinHours->setEnabled(chkAsNeeded->isChecked());
    };
    connect(chkAsNeeded, &QCheckBox::toggled, this, follow);
    follow();
    layout->addWidget(needed);
    // Down the window as it reads: the choice of medicine, the name, then the fields under it.
    const QList<QWidget*> order{rbSelectMedicine, cbMedicine, rbAddMedicine, dbMedName, DBEdit2,
                                DBEdit3,          DBEdit1,    DBMemo2,       DBMemo1};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    QPushButton* ok = addDialogButtons(this, layout, "BitBtn1", "BitBtn2");
    setMinimumWidth(380);

    // clicked fires only on a user click, not on setChecked, so the paired toggling above does not
    // run these handlers.
    connect(rbSelectMedicine, &QRadioButton::clicked, this, &TfrmMedicine::rbSelectMedicineClick);
    connect(rbAddMedicine, &QRadioButton::clicked, this, &TfrmMedicine::rbAddMedicineClick);
    // activated fires only on a user choice, not when the list is filled or its index is set in
    // code.
    connect(cbMedicine, qOverload<int>(&QComboBox::activated), this, &TfrmMedicine::cbMedicineChange);
    connect(ok, &QPushButton::clicked, this, &TfrmMedicine::BitBtn1Click);
}

// The controls show the medicine being edited or taken over and this profile's prescription
// number; a new medicine starts empty.
void TfrmMedicine::showRow() {
    // Fields are read only when existingRow() reports a current row; otherwise each control starts
    // empty.
    auto field = [&](const char* f) {
        return existingRow() ? tbmedicine.text(QString::fromLatin1(f)) : QString();
    };
    dbMedName->setText(field("NAME"));
    DBEdit3->setText(field("ACTIVEIN"));
    DBEdit1->setText(field("SIDEEFFECTS"));
    DBMemo2->setPlainText(field("WARNINGS"));
    DBMemo1->setPlainText(field("COMMENTS"));
    // The prescription number is loaded only in Edit mode; while adding, whatever has been typed
    // stays put even when showRow runs again.
    if (m_mode == Mode::Edit)
        DBEdit2->setText(tbmlref.isEmpty() ? QString() : tbmlref.text(QStringLiteral("rxnum")));
    // A null PILLSONHAND shows as an empty box, which means the pills are not counted.
    const bool counted = m_mode == Mode::Edit && !tbmlref.isEmpty() && !tbmlref.isNull(QStringLiteral("PILLSONHAND"));
    tePillsOnHand->setText(counted ? QString::number(tbmlref.integer(QStringLiteral("PILLSONHAND"))) : QString());
    const bool linked = m_mode == Mode::Edit && !tbmlref.isEmpty();
    // Defaults when there is no link or the field is null: 1 pill per dose and a warning at 7 days
    // left.
    tePillsPerDose->setText(linked && !tbmlref.isNull(QStringLiteral("PILLSPERDOSE"))
                                ? QString::number(tbmlref.integer(QStringLiteral("PILLSPERDOSE")))
                                : QStringLiteral("1"));
    teRefillDays->setText(linked && !tbmlref.isNull(QStringLiteral("REFILLDAYS"))
                              ? QString::number(tbmlref.integer(QStringLiteral("REFILLDAYS")))
                              : QStringLiteral("7"));
    // The as-needed fields are read only when a link exists; otherwise the box is unticked and
    // both limits show "no limit".
    chkAsNeeded->setChecked(linked && tbmlref.integer(QStringLiteral("ASNEEDED")) != 0);
    seMaxPerDay->setValue(linked ? tbmlref.integer(QStringLiteral("MAXPERDAY")) : 0);
    seMinHours->setValue(linked ? tbmlref.integer(QStringLiteral("MINHOURS")) : 0);
}

void TfrmMedicine::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // In Edit mode the name has no focus, so focus starts on the first editable field.
    if (m_mode == Mode::Edit)
        DBEdit3->setFocus();
    else
        dbMedName->setFocus();
}

void TfrmMedicine::rbSelectMedicineClick() {
    chooseFromList(cbMedicine, {dbMedName});
}
void TfrmMedicine::rbAddMedicineClick() {
    typeNew(cbMedicine, {dbMedName});
}
// The prescription number typed so far stays with the chosen medicine.
void TfrmMedicine::cbMedicineChange(int index) {
    choose(cbMedicine, index);
}

// The medicine fields go into the medicine row, and the link fields into this profile's link. NAME
// is sent only for a new row, so taking over or editing never renames a shared medicine.
void TfrmMedicine::writeRows() {
    QVariantMap fields{{QStringLiteral("ACTIVEIN"), DBEdit3->text()},
                       {QStringLiteral("SIDEEFFECTS"), DBEdit1->text()},
                       {QStringLiteral("WARNINGS"), DBMemo2->toPlainText()},
                       {QStringLiteral("COMMENTS"), DBMemo1->toPlainText()}};
    if (newRow()) fields.insert(QStringLiteral("NAME"), dbMedName->text());
    // An empty pill count becomes a null value, so the count stays off; the other boxes have
    // already passed checkPillBoxes.
    const QString onHand = tePillsOnHand->text().trimmed();
    const QVariantMap link{{QStringLiteral("rxnum"), DBEdit2->text()},
                           {QStringLiteral("PILLSONHAND"), onHand.isEmpty() ? QVariant() : QVariant(onHand.toInt())},
                           {QStringLiteral("PILLSPERDOSE"), tePillsPerDose->text().trimmed().toInt()},
                           {QStringLiteral("REFILLDAYS"), teRefillDays->text().trimmed().toInt()},
                           {QStringLiteral("ASNEEDED"), chkAsNeeded->isChecked() ? 1 : 0},
                           {QStringLiteral("MAXPERDAY"), chkAsNeeded->isChecked() ? seMaxPerDay->value() : 0},
                           {QStringLiteral("MINHOURS"), chkAsNeeded->isChecked() ? seMinHours->value() : 0}};
    // The medicine, its link and the prescription number land together or not at all.
    m_savedMedicine = m_household.saveMedicine(m_ctx.CurrentPatientRef,
                                               newRow() ? -1 : tbmedicine.integer(QStringLiteral("MEDREF")),
                                               fields, link, m_mode == Mode::Add);
}

void TfrmMedicine::BitBtn1Click() {
    if (dbMedName->text().isEmpty()) {
        Messages::warning(this, tr("Warning: Medicine name is required"));
        return;
    }
    // checkPillBoxes takes the raw texts and returns a message only when one of them is
    // unacceptable.
    if (const auto problem =
            plans::checkPillBoxes(tePillsOnHand->text(), tePillsPerDose->text(), teRefillDays->text())) {
        Messages::warning(this, *problem);
        return;
    }
    writeRows();
    accept();
}

} // namespace vantrel
