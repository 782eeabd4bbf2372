/*
 * Converts a filter of the form "Description|patterns|Description|patterns" into the
 * ";;"-separated name filters a Qt file dialog takes, and turns a default extension into a bare
 * suffix.
 */
#include "gui/file_filter.h"

#include <QStringList>

namespace voz::gui {

QString qtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // Parts are taken in pairs of description and patterns, and a trailing description without
    // patterns is dropped. For example, "Text|*.TXT;*.log" gives "Text (*.TXT *.txt *.log)": each
    // pattern is kept and its lower-case form is added unless it is already present.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            if (!patterns.contains(trimmed)) patterns << trimmed;
            if (!patterns.contains(trimmed.toLower())) patterns << trimmed.toLower();
        }
        filters << parts[i].trimmed() + " (" + patterns.join(' ') + ")";
    }
    return filters.join(";;");
}

QString qtDefaultSuffix(const std::string& defaultExt) {
    QString suffix = QString::fromStdString(defaultExt).trimmed();
    while (suffix.startsWith('*') || suffix.startsWith('.')) suffix.remove(0, 1);
    return suffix;
}

}  // namespace voz::gui
