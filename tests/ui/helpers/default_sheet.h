// The calculation sheet for the window's defaults, as the shared test data holds it. A test that
// includes this names the data folder in QUARN_TEST_DATA.
#pragma once

#include <QFile>
#include <QString>

namespace quarn::testing {

// The whole sheet, lines ending in CRLF.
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
