/*
 * Implements the take-over choice shared by the doctor and medicine dialogs. fillUnlinked fills a
 * combo box with the rows the current profile has no link to. The two radio handlers switch
 * between that list and the name edits. choose moves m_row onto the picked row and records its key
 * in m_takenOver, and the subclass's showRow then shows that row, or an empty form once typeNew
 * has dropped the choice.
 */
#include "records/takeoverdialog.h"

#include "core/shared.h"
#include "session/context.h"
#include "ui/dialogs.h"

#include <QComboBox>

namespace vantrel {

TakeOverDialog::TakeOverDialog(Context& ctx, plans::Household& household, Mode mode, const QString& table, const QString& keyField,
                               QWidget* mainWindow)
    : QDialog(mainWindow), m_ctx(ctx), m_household(household), m_mode(mode), m_row(ctx.db, table, QStringLiteral("tb") + table),
      m_keyField(keyField) {
    setFixedDialogFlags(this);
}

void TakeOverDialog::fillUnlinked(QComboBox* list, data::Table& all, data::Table& links, bool sorted,
                                  const std::function<QString(data::Table&)>& text) {
    QList<std::pair<QString, int>> entries;
    for (all.first(); !all.eof(); all.next()) {
        const int key = all.integer(m_keyField);
        // For each row of `all`, the link table is filtered to this profile and that key, and the
        // row is listed only when no link matches; the filter is lifted after the loop.
        links.setFilter(QStringLiteral("PATIENTREF = %1 AND %2 = %3")
                            .arg(m_ctx.CurrentPatientRef)
                            .arg(m_keyField)
                            .arg(key));
        links.setFiltered(true);
        if (links.isEmpty()) entries.append({text(all), key});
    }
    links.setFiltered(false);
    if (sorted)
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.first.localeAwareCompare(b.first) < 0;
        });
    for (const auto& [entry, key] : entries)
        list->addItem(displayText(entry, kShortDisplay), key);
    // No entry is preselected, so choose runs only once the user picks one.
    list->setCurrentIndex(-1);
}

void TakeOverDialog::chooseFromList(QComboBox* list, const QList<QWidget*>& nameEdits) {
    list->setEnabled(true);
    for (QWidget* e : nameEdits)
        e->setEnabled(false);
}

void TakeOverDialog::typeNew(QComboBox* list, const QList<QWidget*>& nameEdits) {
    list->setEnabled(false);
    for (QWidget* e : nameEdits)
        e->setEnabled(true);
    // Only in add mode is an earlier choice dropped; in edit mode the edited row stays.
    if (m_mode == Mode::Add && m_takenOver >= 0) {
        m_takenOver = -1;
        list->setCurrentIndex(-1);
        showRow();
    }
}

void TakeOverDialog::choose(QComboBox* list, int index) {
    // A cleared index, or a key no longer found in the table, leaves m_takenOver as it was.
    if (index < 0) return;
    const int key = list->itemData(index).toInt();
    if (!m_row.locate(m_keyField, key)) return;
    m_takenOver = key;
    showRow();
}

} // namespace vantrel
