/*
 * Answers accessibility queries for one list by reading the live widget each time, so nothing here
 * is cached or can go stale. Qt calls the factory, and the interface it returns hands out the
 * popup's view and the edit field as children through their own interfaces. Child indexes follow
 * one enum, which the count, the lookup and the reverse lookup must all agree on.
 */
#include "ui/main_window/drop_down_list_accessible.h"

#include <QAbstractItemView>
#include <QKeySequence>
#include <QLineEdit>

#include "ui/main_window/drop_down_list.h"

namespace quarn::main_window {
namespace {

// The children in the order Qt gives a combo box's: the drop-down, then the edit field.
enum ListChild { DropDown, EditField };
// Derived from the last enumerator: EditField is 1, so the count is 2.
constexpr int kListChildCount = EditField + 1;

} // namespace

DropDownListAccessible::DropDownListAccessible(DropDownList *list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{ }

QAccessibleInterface *DropDownListAccessible::create(const QString &className, QObject *object)
{
    auto *list = qobject_cast<DropDownList *>(object);
    // Qt may offer the object under its base class names too; the cast would succeed for those as
    // well, so the name must also match.
    if (!list || className != QLatin1String(DropDownList::staticMetaObject.className()))
        return nullptr;
    return new DropDownListAccessible(list);
}

DropDownList *DropDownListAccessible::list() const
{
    // The cast holds because the constructor accepts nothing but a DropDownList.
    return static_cast<DropDownList *>(widget());
}

int DropDownListAccessible::childCount() const
{
    return kListChildCount;
}

QAccessibleInterface *DropDownListAccessible::child(int index) const
{
    switch (index) {
    case DropDown:
        return QAccessible::queryAccessibleInterface(list()->view());
    case EditField:
        return QAccessible::queryAccessibleInterface(list()->lineEdit());
    default:
        return nullptr;
    }
}

int DropDownListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == list()->view())
        return DropDown;
    if (child->object() == list()->lineEdit())
        return EditField;
    return -1;
}

QAccessibleInterface *DropDownListAccessible::childAt(int x, int y) const
{
    const QLineEdit *edit = list()->lineEdit();
    // Accessibility points are in screen coordinates. An edit field 80 wide at x = 100 covers 100
    // to 179; a point over the arrow yields no child.
    const QRect onScreen(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    return onScreen.contains(x, y) ? child(EditField) : nullptr;
}

QString DropDownListAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value:
        // Taken from the edit field, so typed text that matches no entry is still reported.
        return list()->lineEdit()->text();
    case QAccessible::Accelerator:
        // The key that opens the drop-down.
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default:
        // The name request ends up here, where the base class supplies the widget's accessible
        // name.
        return QAccessibleWidget::text(t);
    }
}

QStringList DropDownListAccessible::actionNames() const
{
    return { showMenuAction(), pressAction() };
}

void DropDownListAccessible::doAction(const QString &actionName)
{
    // Both actions toggle the list, so pressing an open one closes it.
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (list()->view()->isVisible())
        list()->hidePopup();
    else
        list()->showPopup();
}

QStringList DropDownListAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

} // namespace quarn::main_window
