// Conversions between the class library's values and Qt's; used inside platform/ and by forms/.
#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/graphics.h"

inline QString ToQString(const AnsiString& s) {
    return QString::fromUtf8(s.c_str(), s.Length());
}
inline AnsiString FromQString(const QString& s) {
    return AnsiString(s.toUtf8().toStdString());
}

inline QColor ToQColor(TColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline TColor FromQColor(const QColor& q) {
    return RGB(q.red(), q.green(), q.blue());
}

// The old dialog fonts are not on Linux desktops; their metrics come close to DejaVu Sans.
QFont ToQFont(const TFont& f);

// "desc|*.EXT|desc2|*.A;*.B| " as Qt name filters, each pattern in both cases.
QStringList QtNameFilters(const AnsiString& filter);
