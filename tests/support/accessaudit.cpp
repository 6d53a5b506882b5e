#include "support/accessaudit.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMetaEnum>
#include <QWidget>

namespace vantrel::test {

namespace {

// The roles a person moves to and acts on; labels, panes and fillers need no name of their own.
bool wantsAName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::MenuItem:
    case QAccessible::Cell:
    case QAccessible::ListItem:
    case QAccessible::Dialog:
    case QAccessible::Window:
        return true;
    default:
        return false;
    }
}

QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// The fields a person types into or chooses in: two of one window with one name cannot be told
// apart by ear (a field inside a group box takes the box's title when nothing names it).
bool isField(QAccessible::Role role) {
    return role == QAccessible::EditableText || role == QAccessible::ComboBox || role == QAccessible::SpinBox;
}

void walk(QAccessibleInterface* iface, const QString& windowName, QStringList& out, QStringList& fieldNames,
          int depth) {
    if (!iface || !iface->isValid() || depth > 40) return;
    const QAccessible::State state = iface->state();
    if (state.invisible) return;
    const QAccessible::Role role = iface->role();
    // A list's or table's rows and cells are named by their text; an empty cell is no fault.
    const bool item = role == QAccessible::Cell || role == QAccessible::ListItem;
    if (wantsAName(role) && !item && iface->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject* o = iface->object();
        out << QStringLiteral("%1: %2 '%3' (%4)")
                   .arg(windowName, roleName(role), o ? o->objectName() : QString(),
                        o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("-"));
    } else if (isField(role) && !(iface->parent() && iface->parent()->role() == QAccessible::ComboBox)) {
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (fieldNames.contains(name)) {
            QObject* o = iface->object();
            out << QStringLiteral("%1: %2 '%3' shares the name \"%4\"")
                       .arg(windowName, roleName(role), o ? o->objectName() : QString(), name);
        }
        fieldNames << name;
    }
    // The rows of a long list say nothing new; their count would only slow the walk.
    if (role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree) return;
    const int n = iface->childCount();
    for (int i = 0; i < n; ++i)
        walk(iface->child(i), windowName, out, fieldNames, depth + 1);
}

} // namespace

QStringList unnamedControls(QWidget* window, const QString& windowName) {
    QStringList out, fieldNames;
    walk(QAccessible::queryAccessibleInterface(window), windowName, out, fieldNames, 0);
    return out;
}

} // namespace vantrel::test
