#pragma once
// The history page: the current profile's dose log over a chosen period, newest first, how many
// doses of each medicine were taken, a square a day, answers set afterwards, notes, and the rows
// written out as CSV.
#include "plans/doselog.h"
#include "ui/pagehost.h"
#include "widgets/listsection.h"

#include <QDialog>
#include <QWidget>
#include <optional>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace vantrel {

class DaySquares;
class HistoryGrid;

// The small dialog of a history row: the time a dose was taken, or the row's note.
class TfrmHistoryEntry : public QDialog {
    Q_OBJECT
public:
    enum class Mode { TakenAt, Note };
    static constexpr int kMostNote = 500;

    TfrmHistoryEntry(Mode mode, const plans::DoseLogRow& row, QWidget* mainWindow);
    double takenAt() const;
    QString note() const;

private:
    QDateTimeEdit* dtTakenAt = nullptr;
    QLineEdit* teNote = nullptr;
};

class HistoryPage : public QWidget {
    Q_OBJECT
public:
    HistoryPage(PageHost& host, QWidget* parent = nullptr);

    // The periods offered, in days; 0 is the whole history.
    static constexpr int kPeriods[] = {7, 30, 90, 0};

    void switchProfile(int patientRef);
    // Reads the profile's rows of the period again, and shows them with their summaries.
    void reload();
    void applyColorScheme(int scheme);
    int periodDays() const;
    HistoryGrid* grid() const { return m_grid; }
    DaySquares* days() const { return DoseDays; }
    // The row of the log at a shown row of the list (1-based).
    std::optional<plans::DoseLogRow> rowAt(int shownRow) const;

public slots:
    void cbHistoryPeriodChange();
    void btnHistoryTakenClick();
    void btnHistorySkippedClick();
    void btnHistoryNoteClick();
    void btnExportHistoryClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::optional<plans::DoseLogRow> selectedRow() const;
    void showSummaries();
    void updateButtons();
    void reloadKeepingSelection(int logId);
    QString dayTooltip(const QDate& day) const;

    PageHost& m_host;
    int m_patientRef = -1;
    ListSection m_list;
    HistoryGrid* m_grid;
    QComboBox* cbHistoryPeriod;
    QLabel* lblAdherence;
    DaySquares* DoseDays;
    QList<DaySquares*> m_legend;
    QScrollArea* m_detailsBox;
    double m_from = 0; // the period shown: from then until the end of time
};

} // namespace vantrel
