// Reading and writing the main window's fields by name, as the engineer sees them.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <string_view>

#include "controls/window_fields.h"
#include "ui/main_window/form1.h"

namespace quarn::testing {

using controls::Field;
using main_window::Form1;

// The field's name as a test prints it.
inline QString nameOf(Field field)
{
    const std::string_view name = controls::NameOf(field);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// A control by the name it is laid out under, or nullptr when the window holds none of that name
// and kind. The tests reach controls by their names, not through the window's own map of what it
// built, so that a control built under a wrong name is caught.
template <class T> T *controlNamed(const QWidget &window, QAnyStringView name)
{
    return window.findChild<T *>(name.toString());
}

// The text of a text box or of a list's edit field.
inline QString fieldText(const Form1 &w, const char *name)
{
    if (const auto *box = controlNamed<QLineEdit>(w, name))
        return box->text();
    if (const auto *list = controlNamed<QComboBox>(w, name))
        return list->currentText();
    return QStringLiteral("<no field %1>").arg(QLatin1String(name));
}

// The name of the control that holds the focus; a list's edit field counts as the list.
inline QString focusedControl()
{
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return w->objectName();
    return QStringLiteral("<none>");
}

inline QString fieldText(const Form1 &w, Field field)
{
    return fieldText(w, qPrintable(nameOf(field)));
}

inline void setFieldText(Form1 &w, const char *name, const QString &text)
{
    if (auto *box = controlNamed<QLineEdit>(w, name))
        box->setText(text);
    else if (auto *list = controlNamed<QComboBox>(w, name))
        list->setEditText(text);
}

inline void setFieldText(Form1 &w, Field field, const QString &text)
{
    setFieldText(w, qPrintable(nameOf(field)), text);
}

// "Text6=12.225 Textas=533.2565 …": the fields' texts in one line.
inline QString fieldTexts(const Form1 &w, std::initializer_list<Field> fields)
{
    QStringList parts;
    for (const Field field : fields)
        parts << nameOf(field) + u'=' + fieldText(w, field);
    return parts.join(u' ');
}

// Every text box and list of the window, the tooltip of Textro and the sheet, in one text: two
// snapshots are equal only when nothing in the window changed.
inline QString windowState(const Form1 &w)
{
    QStringList parts;
    for (const QLineEdit *box : w.centralWidget()->findChildren<QLineEdit *>())
        if (!box->objectName().isEmpty())
            parts << box->objectName() + u'=' + box->text();
    for (const QComboBox *list : w.centralWidget()->findChildren<QComboBox *>())
        parts << list->objectName() + u'=' + list->currentText();
    parts << QStringLiteral("tooltip=") + controlNamed<QLineEdit>(w, "Textro")->toolTip();
    parts << QStringLiteral("jss=") + w.sheetText();
    return parts.join(u'\n');
}

} // namespace quarn::testing
