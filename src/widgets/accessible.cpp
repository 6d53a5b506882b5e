/*
 * Installs an accessibility factory that describes some widgets to screen readers. It covers
 * widgets that implement PaintedItems, buttons marked with kPageTabProperty, plain top-level
 * windows of this namespace, and the NavBar. A painted widget gets a PaintedContainer, whose
 * children are PaintedItem objects made on first request, registered with QAccessible and cached
 * by index. Each item asks the widget, through PaintedItems, for its name, rectangle, role and
 * whether it is the current one. tellPaintedFocus sends a Focus event carrying a child index, so a
 * reader announces the item the keyboard moved to.
 */
#include "widgets/accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace vantrel {

namespace {

// PaintedItems is not a QObject, so a dynamic_cast cross-casts to it; widgets that do not
// implement it give null.
PaintedItems* paintedOf(QObject* o) {
    return dynamic_cast<PaintedItems*>(o);
}

// One item a widget paints: a day, a plan in the planner.
class PaintedItem : public QAccessibleInterface {
public:
    PaintedItem(QWidget* widget, int index) : m_widget(widget), m_index(index) {}

    // An item is valid only while its widget lives (the QPointer clears when it is deleted) and
    // its index is below the current count, so items left over after the list shrinks report
    // invalid instead of reading past the end.
    bool isValid() const override {
        const PaintedItems* items = m_widget ? paintedOf(m_widget) : nullptr;
        return items && m_index < items->paintedCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_widget ? m_widget->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_widget); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        return paintedOf(m_widget)->paintedName(m_index);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // paintedRect is in widget coordinates; accessibility rectangles are global, hence mapToGlobal
    // on the top-left corner.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = paintedOf(m_widget)->paintedRect(m_index);
        return QRect(m_widget->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return isValid() ? paintedOf(m_widget)->paintedRole() : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.readOnly = true;
        // Only the current item is selected, and it is focused only while the widget itself has
        // keyboard focus.
        if (paintedOf(m_widget)->paintedCurrent() == m_index) {
            s.selected = true;
            s.focused = m_widget->hasFocus();
        }
        if (!m_widget->isVisible()) s.invisible = true;
        return s;
    }
    int index() const { return m_index; }
    QWidget* widget() const { return m_widget; }

private:
    QPointer<QWidget> m_widget;
    int m_index;
};

// The widget that paints them: its children are its items.
class PaintedContainer : public QAccessibleWidget {
public:
    // Only built by the factory after paintedOf(w) has been checked, so w always implements
    // PaintedItems here.
    explicit PaintedContainer(QWidget* w) : QAccessibleWidget(w, paintedOf(w)->containerRole()) {}
    // The items were handed to QAccessible by registration, so they are released through their ids
    // rather than with delete.
    ~PaintedContainer() override {
        for (QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return paintedOf(widget())->paintedCount(); }
    // Each index gets one interface, made on first request and then found again by its registered
    // id; m_children is mutable because child() is const.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        auto it = m_children.constFind(index);
        if (it != m_children.constEnd()) return QAccessible::accessibleInterface(*it);
        auto* item = new PaintedItem(widget(), index);
        m_children.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only a PaintedItem of this same widget yields its index; an item of another painted
        // widget, or any other interface, gives -1.
        const auto* item = dynamic_cast<const PaintedItem*>(child);
        return item && item->widget() == widget() ? item->index() : -1;
    }
    // The point arrives in global coordinates; after mapping it to the widget, the first item
    // whose rectangle holds it wins.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        const PaintedItems* items = paintedOf(widget());
        for (int i = 0; i < items->paintedCount(); ++i)
            if (items->paintedRect(i).contains(p)) return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int current = paintedOf(widget())->paintedCurrent();
        return current >= 0 && widget()->hasFocus() ? child(current) : nullptr;
    }

private:
    mutable QHash<int, QAccessible::Id> m_children;
};

// A navigation item: a page tab that is pressed to show its page, selected while it is shown.
class PageTab : public QAccessibleWidget {
public:
    explicit PageTab(QWidget* w) : QAccessibleWidget(w, QAccessible::PageTab) {}
    // With no accessible name set, the button's caption is used with its ampersands removed, so
    // "&Plans" reads as "Plans".
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = qobject_cast<QAbstractButton*>(widget())->text().remove(QLatin1Char('&'));
        return s;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = qobject_cast<QAbstractButton*>(widget())->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            qobject_cast<QAbstractButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Tried in order: painted widgets, page-tab buttons, top-level windows of this program that are
// neither dialogs nor main windows, then the NavBar; nullptr leaves the object to Qt's own
// interfaces.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (paintedOf(object)) return new PaintedContainer(w);
    if (object->property(kPageTabProperty).toBool() && qobject_cast<QAbstractButton*>(object))
        return new PageTab(w);
    // A class name beginning with "vantrel::" marks a widget class of this program.
    const bool ours = QByteArray(object->metaObject()->className()).startsWith("vantrel::");
    if (ours && w->isWindow() && !object->inherits("QDialog") && !object->inherits("QMainWindow"))
        return new QAccessibleWidget(w, QAccessible::Dialog);
    if (object->inherits("vantrel::NavBar")) return new QAccessibleWidget(w, QAccessible::PageTabList);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

void tellPaintedFocus(QWidget* widget, int index) {
    // Nothing is sent when no assistive technology is listening or when there is no current item
    // (-1).
    if (!QAccessible::isActive() || index < 0) return;
    QAccessibleEvent focus(widget, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

} // namespace vantrel
