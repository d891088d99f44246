// What a screen reader meets in a drop-down list of the main window.
#pragma once

#include <QAccessibleWidget>

namespace quarn::main_window {

class DropDownList;

// The list as a combo box named by its caption (its accessible name), with what it holds as its
// value. Qt's own interface for a combo box gives the list's text as its name on Linux, and
// leaves the caption to a labelled-by relation that a caption box, being a text box, does not
// give: the screen reader would say "C20" where the eye reads 混凝土强度. Everything else reads as
// Qt's does: the drop-down and the edit field as its children, and opening and closing the
// drop-down as its action.
class DropDownListAccessible final : public QAccessibleWidget
{
public:
    explicit DropDownListAccessible(DropDownList *list);

    // The interface factory, for QAccessible::installFactory: this interface for a DropDownList,
    // none for anything else.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    DropDownList *list() const;
};

} // namespace quarn::main_window
