// The program folder's pictures, as the picture suites load them.
#pragma once
#include <QDir>
#include <QImage>
#include <QString>

inline const QDir DOSSIER(DALVOR_PROGRAM_DIR);
inline const char* const PREFIXES[5] = {"pv", "pb", "db", "pn", "dn"};

inline QImage charger(const QString& nom) {
    return QImage(DOSSIER.filePath(nom)).convertToFormat(QImage::Format_RGB32);
}
