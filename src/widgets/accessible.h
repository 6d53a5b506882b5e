#pragma once
// What a screen reader is told of the widgets that paint their own contents (the day planner,
// the day squares) and of the navigation bar's items, which are page tabs to a person.
#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

namespace vantrel {

// A widget that paints items of its own tells a screen reader of them through this; each item
// becomes a child of the widget's accessible interface, named by its text.
class PaintedItems {
public:
    virtual ~PaintedItems() = default;
    virtual int paintedCount() const = 0;
    virtual QString paintedName(int index) const = 0;
    // Where the item is drawn, in the widget's own coordinates.
    virtual QRect paintedRect(int index) const = 0;
    // The item the keyboard is on, -1 for none.
    virtual int paintedCurrent() const { return -1; }
    virtual QAccessible::Role paintedRole() const { return QAccessible::Cell; }
    virtual QAccessible::Role containerRole() const { return QAccessible::Table; }
};

// The dynamic property that makes a button a page tab (a navigation item) to a screen reader.
inline constexpr char kPageTabProperty[] = "vantrelPageTab";

// Installs the interfaces above, and one more: a window of our own that is a plain widget (a
// reminder, Missed Reminders) is a dialog, not a pane. Once per process, before those widgets
// are shown; a second call does nothing.
void installAccessibleInterfaces();

// Tells a screen reader that the keyboard moved to painted item `index` of `widget`.
void tellPaintedFocus(QWidget* widget, int index);

} // namespace vantrel
