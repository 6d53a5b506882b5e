#pragma once
// The window of the doses of one person that come due in the same minute: its first line says
// how many and when ("3 doses for Alice at 8:00 AM"), a row for each dose with its amount and its
// own Taken and Skip, "Take All" for every dose still open, and "Snooze" for the rest. Its sound
// plays once. A dose answered (here or anywhere) leaves its row; the last one closes the window.
#include "plans/reminderoccurrence.h"
#include "platform/audio.h"

#include <QWidget>
#include <memory>

class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;

namespace vantrel {

struct Context;

class TfrmDoseGroup : public QWidget {
    Q_OBJECT
public:
    TfrmDoseGroup(Context& ctx, const QList<ReminderOccurrence>& doses);
    ~TfrmDoseGroup() override;

    // Shown near the bottom-left corner of the screen, `stacked` windows above the first.
    static TfrmDoseGroup* open(Context& ctx, const QList<ReminderOccurrence>& doses, int stacked = 0);
    // The doses still open in it.
    QList<ReminderOccurrence> doses() const { return m_doses; }
    bool holds(const ReminderOccurrence& o) const;
    // The dose answered or snoozed elsewhere: its row goes; with the last, the window closes.
    void remove(const ReminderOccurrence& o);
    void raiseAgain();
    // "3 doses for Alice at 8:00 AM".
    static QString headline(const QList<ReminderOccurrence>& doses);
    // "Aspirin, 1 tablet".
    static QString doseLine(const ReminderOccurrence& o);

signals:
    void answered(const ReminderOccurrence& occurrence, plans::Answer state);
    void snoozed(const ReminderOccurrence& occurrence, double until);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    void updateSnooze();
    void answerAll(plans::Answer state);
    void snoozeAll(int minutes);

    Context& m_ctx;
    QList<ReminderOccurrence> m_doses;
    QList<int> m_rowOf; // the grid row of each dose still open
    QLabel* lblGroupHeadline = nullptr;
    QGridLayout* m_rows = nullptr;
    QPushButton* btnSnooze = nullptr;
    QMenu* m_snoozeMenu = nullptr;
    std::unique_ptr<platform::AudioPlayer> m_player;
};

} // namespace vantrel
