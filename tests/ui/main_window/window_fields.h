// Reading and writing the main window's fields by name, as the engineer sees them.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <string_view>

#include "commands/window_fields.h"

#include "ui/main_window/form1.h"

namespace quarn::testing {

using commands::Field;

// The field's name as a test prints it.
inline QString nameOf(Field field)
{
    const std::string_view name = commands::NameOf(field);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The text of a text box or of a list's edit field.
inline QString fieldText(const Form1 &w, const char *name)
{
    if (const auto *box = w.control<QLineEdit>(name))
        return box->text();
    if (const auto *list = w.control<QComboBox>(name))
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
    if (auto *box = w.control<QLineEdit>(name))
        box->setText(text);
    else if (auto *list = w.control<QComboBox>(name))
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
    parts << QStringLiteral("tooltip=") + w.control<QLineEdit>("Textro")->toolTip();
    parts << QStringLiteral("jss=") + w.sheetText();
    return parts.join(u'\n');
}

// The whole calculation sheet for the window's defaults, lines ending in CRLF.
inline QString defaultSheet()
{
    QFile file(QStringLiteral(QUARN_TEST_DATA "/default_sheet.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// Its slab section: everything before the two CRLF that open the beam section.
inline QString defaultSlabSection()
{
    const QString sheet = defaultSheet();
    return sheet.left(sheet.indexOf(QStringLiteral("\r\n\r\n二、雨篷梁计算")));
}

} // namespace quarn::testing
