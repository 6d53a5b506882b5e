#pragma once
// What a page of the main window needs of the window that holds it, without knowing that window.
#include "data/maincursors.h"
#include "session/context.h"

#include <functional>

class QWidget;

namespace vantrel {

namespace plans {
class Household;
}

struct PageHost {
    explicit PageHost(Context& context) : ctx(context) {}

    Context& ctx;
    data::MainCursors* cursors = nullptr;   // set once the data store is open
    plans::Household* household = nullptr;  // the one writer of the household
    QWidget* window = nullptr;              // dialogs and message boxes place themselves by it
    std::function<void()> populateCalendar; // the calendar page's rebuild
    // The scheduling wizards, which the shell opens for the pages: add (apptId -1) or edit a plan
    // of the doctor or medicine with the given key. True when the wizard was finished.
    std::function<bool(int drRef, int apptId)> openAppointmentWizard;
    std::function<bool(int medRef, int apptId)> openDosingWizard;
    // Says something without holding anything up: at start after the first tick, later at once.
    std::function<void(const QString& text)> tellWithoutWaiting;

    data::MainCursors& c() const { return *cursors; }
    void calendarChanged() const;
    void tell(const QString& text) const;

    // After plans or their reminder rows changed: the calendar's and the scheduler's plan cursor
    // reads them anew, the calendar is rebuilt, and the scheduler rebuilds its pending reminders
    // at its next tick.
    void followPlans() const;
};

} // namespace vantrel
